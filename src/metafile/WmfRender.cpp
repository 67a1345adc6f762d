// Windows metafiles, drawn by libwmf's bitmap device. libwmf's headers define macros
// such as U8 and U16 that clash with Qt's, so they come last and stay in this file.
#include <QImage>
#include <QString>
#include <cstring>

#include "metafile/MetafileRender.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace {

constexpr double kDpi = 96.0;

// Releases the API on each return path. The device and its gd image belong to the API, so their
// pixels must be copied out while the guard lives.
struct ApiGuard {
  wmfAPI* api = nullptr;
  ~ApiGuard() {
    if (api) wmf_api_destroy(api);
  }
};

}  // namespace

QImage RenderWmf(const QByteArray& Data, QString& Error) {
  if (Data.size() < 18) {
    Error = QStringLiteral("the file is too short");
    return {};
  }
  // Zeroed so that fields not set here hold null; the flags tell libwmf which ones to read.
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  ApiGuard guard;
  if (wmf_api_create(&guard.api, flags, &options) != wmf_E_None) {
    Error = QStringLiteral("the metafile renderer cannot start");
    return {};
  }
  wmfAPI* api = guard.api;
  // libwmf wants a writable buffer and reads the records from it in both the scan and the play, so
  // it must outlive wmf_play.
  QByteArray input = Data;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(input.data()), static_cast<long>(input.size())) !=
      wmf_E_None) {
    Error = QStringLiteral("no metafile header");
    return {};
  }
  wmfD_Rect bbox;
  // The scan finds the bounding box, which the size calculation and the device depend on.
  if (wmf_scan(api, 0, &bbox) != wmf_E_None) {
    Error = QStringLiteral("its records cannot be read");
    return {};
  }
  unsigned int width = 0;
  unsigned int height = 0;
  if (wmf_display_size(api, &width, &height, kDpi, kDpi) != wmf_E_None || width == 0 || height == 0) {
    Error = QStringLiteral("it has no size");
    return {};
  }
  // Checked before playing, because wmf_play is what makes the device allocate its picture.
  if (static_cast<qint64>(width) * height > kMaxPicturePixels) {
    Error = QStringLiteral("it is too large (%1 x %2)").arg(width).arg(height);
    return {};
  }
  // These fields must be set before wmf_play, which creates the gd image from them.
  wmf_gd_t* device = WMF_GD_GetData(api);
  device->type = wmf_gd_image;
  device->bbox = bbox;
  device->width = width;
  device->height = height;
  if (wmf_play(api, 0, &bbox) != wmf_E_None || !device->gd_image) {
    Error = QStringLiteral("its records cannot be drawn");
    return {};
  }
  // gd's true-color pixels: 0x00RRGGBB with a 7-bit transparency in the top byte.
  const int* pixels = wmf_gd_image_pixels(device->gd_image);
  if (!pixels) {
    Error = QStringLiteral("its records cannot be drawn");
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  for (unsigned int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<quint32*>(image.scanLine(static_cast<int>(y)));
    // The pixels lie row after row without padding, hence y * width + x. The top byte is replaced
    // because gd counts transparency, not opacity: 0x00336699 becomes 0xFF336699.
    for (unsigned int x = 0; x < width; ++x) row[x] = 0xFF000000u | (static_cast<quint32>(pixels[y * width + x]) & 0xFFFFFFu);
  }
  return image;
}

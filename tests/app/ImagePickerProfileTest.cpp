// The Image Picker on pictures that carry a color profile: shown converted to sRGB,
// picked as the profile means the pixel.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "FakeDialogs.h"
#include "app/ImagePickerPage.h"
#include "app/PictureFile.h"
#include "core/CssColorFormats.h"
#include "core/EmbeddedProfile.h"
#include "platform/Image.h"
#include "swatches/mbColorPreview.h"

namespace {

QByteArray Encoded(const QImage& img, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  // Quality 100 keeps the JPEG loss small enough for the tolerances used below; PNG is lossless at
  // any quality.
  img.save(&buffer, format, 100);
  return data;
}

// The picture's cells, in its own channels: red, green, blue, an orange, white.
const QRgb kPixels[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(200, 100, 50), qRgb(255, 255, 255)};
constexpr int kCell = 16;  // each pixel fills whole JPEG blocks, so its color stays whole

// setColorSpace only tags the picture and leaves the pixel numbers alone, so the same channels can
// be given different meanings. An invalid space, as from {}, leaves the picture untagged.
QImage Swatches(const QColorSpace& Space) {
  QImage img(kCell * 5, kCell, QImage::Format_RGB32);
  for (int i = 0; i < 5; ++i)
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x) img.setPixel(i * kCell + x, y, kPixels[i]);
  if (Space.isValid()) img.setColorSpace(Space);
  return img;
}

// The middle of cell i, away from its edges, where JPEG could mix in the neighbor: cell 3 gives
// (56, 8).
QPoint Cell(int i) { return QPoint(i * kCell + kCell / 2, kCell / 2); }

// Callers test the result for emptiness alone, so a compressed profile is not unpacked; a fixed
// non-empty text stands for it.
QByteArray ProfileIn(const QByteArray& File) {
  TEmbeddedProfile p;
  if (!FindEmbeddedProfile(reinterpret_cast<const unsigned char*>(File.constData()), File.size(), p)) return {};
  if (!p.Compressed) return QByteArray(p.Bytes.data(), p.Bytes.size());
  return "deflated";
}

// PNG stores its integers with the high byte first, whatever the host's order: 45455 becomes 00 00
// B1 8F.
QByteArray Be32(quint32 v) {
  const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  return QByteArray(b, 4);
}

// A PNG of Picture (written without a profile) with a chunk of Type and Body added.
QByteArray PngWithChunk(const QImage& Picture, const char* Type, const QByteArray& Body) {
  QImage plain = Picture;
  // Without its tag the picture is encoded with no profile of its own that could compete with the
  // added chunk.
  plain.setColorSpace(QColorSpace());
  QByteArray png = Encoded(plain, "PNG");
  const QByteArray body = Type + Body;
  // A PNG chunk's CRC covers the type and the data but not the length field, while the length
  // counts the data alone. That is why the CRC takes body and the length takes Body.
  const quint32 crc = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size());
  const QByteArray chunk = Be32(Body.size()) + body + Be32(crc);
  // The first 33 bytes are the 8-byte signature and IHDR: 4 length, 4 type, 13 data and 4 CRC.
  // Color chunks must come before the image data, so this is a valid place for them.
  return png.left(33) + chunk + png.mid(33);  // after the signature and IHDR
}

// The same with Icc in its iCCP chunk.
QByteArray PngWithProfile(const QImage& Picture, const QByteArray& Icc) {
  // compressBound gives the largest size the output can need; compress2 then overwrites size with
  // the length really used, and the buffer is cut to it.
  uLongf size = compressBound(Icc.size());
  QByteArray z(static_cast<qsizetype>(size), '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(Icc.constData()), Icc.size(), 9);
  z.resize(static_cast<qsizetype>(size));
  // The explicit length 5 keeps both zero bytes: the first ends the profile name "icc", the second
  // is the compression method, deflate.
  return PngWithChunk(Picture, "iCCP", QByteArray("icc\0\0", 5) + z);
}

// A JPEG of Picture with Icc in one APP2 segment.
QByteArray JpegWithProfile(const QImage& Picture, const QByteArray& Icc) {
  QImage plain = Picture;
  plain.setColorSpace(QColorSpace());
  const QByteArray jpg = Encoded(plain, "JPG");
  // The 14 bytes are the 11 letters, their terminating zero, and the segment's number and the
  // segment count, both 1.
  const QByteArray body = QByteArray("ICC_PROFILE\0\x01\x01", 14) + Icc;
  // A JPEG segment length counts its own two bytes but not the marker. As it has 16 bits, Icc can
  // be at most 65535 - 2 - 14 = 65519 bytes long.
  const int len = body.size() + 2;
  // The segment goes right after the two-byte start-of-image marker, its length high byte first.
  return jpg.left(2) + QByteArray("\xFF\xE2") + char(len >> 8) + char(len & 0xFF) + body + jpg.mid(2);
}

// The sRGB bytes core gives for a color in Space.
TColor CoreSrgb(TValueSpace Space, QRgb Pixel) {
  TColorValue v;
  EXPECT_TRUE(MakeColorValue(Space, qRed(Pixel) / 255.0, qGreen(Pixel) / 255.0, qBlue(Pixel) / 255.0, v));
  const TColorValue s = ColorValueIn(v, TValueSpace::Srgb);
  auto byte = [](double c) { return std::clamp(static_cast<int>(c * 255 + 0.5), 0, 255); };
  return RGB(byte(s.C[0]), byte(s.C[1]), byte(s.C[2]));
}

struct ImagePickerProfileFixture : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  TmbColorPreview preview;
  TImagePickerPage page{preview};

  void Load(const char* Name, const QByteArray& Data) {
    QFile f(dir.filePath(Name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Data);
    // QFile buffers its writes, so it has to be closed before the page opens the same file.
    f.close();
    page.LoadPicture(dir.filePath(Name));
  }
  // Reads the picture as displayed, converted to sRGB, whereas Pick goes through a mouse click to
  // the preview, which holds the color in the profile's terms. The tests compare the two
  // separately.
  TColor Shown(int i) {
    const QRgb px = page.imgLoaded->Picture().Image().pixel(Cell(i));
    return RGB(qRed(px), qGreen(px), qBlue(px));
  }
  void Pick(int i) { QTest::mouseClick(page.imgLoaded, Qt::LeftButton, {}, Cell(i)); }
};

void ExpectNear(TColor Got, TColor Want, int Tolerance) {
  EXPECT_NEAR(GetRValue(Got), GetRValue(Want), Tolerance);
  EXPECT_NEAR(GetGValue(Got), GetGValue(Want), Tolerance);
  EXPECT_NEAR(GetBValue(Got), GetBValue(Want), Tolerance);
}

}  // namespace

TEST_F(ImagePickerProfileFixture, DisplayP3PngIsShownInSrgbAndPickedAsItsP3Channels) {
  const QByteArray png = Encoded(Swatches(QColorSpace::DisplayP3), "PNG");
  // If the encoder left the profile out, the checks below would fail for a reason that has nothing
  // to do with the page.
  ASSERT_FALSE(ProfileIn(png).isEmpty()) << "Qt wrote no iCCP chunk";
  Load("p3.png", png);
  EXPECT_TRUE(dialogs->messages.isEmpty());

  Pick(0);
  EXPECT_EQ(CssValueText(preview.Value(), preview.Value().Space), "color(display-p3 1 0 0)");
  // CSS maps P3's red into sRGB by its own method; that is the color shown for it.
  TColorValue red;
  ASSERT_TRUE(MakeColorValue(TValueSpace::DisplayP3, 1, 0, 0, red));
  EXPECT_EQ(preview.Color(), red.Color);
  EXPECT_TRUE(preview.Value().OutsideSrgb);

  Pick(3);
  EXPECT_EQ(preview.Value().Space, TValueSpace::DisplayP3);
  // Exact to a double: the pick must take the stored byte over 255, not a value converted to sRGB
  // and back.
  EXPECT_DOUBLE_EQ(preview.Value().C[0], 200 / 255.0);
  EXPECT_DOUBLE_EQ(preview.Value().C[1], 100 / 255.0);
  EXPECT_DOUBLE_EQ(preview.Value().C[2], 50 / 255.0);
  // The orange lies inside sRGB: the screen shows what core converts it to.
  ExpectNear(Shown(3), CoreSrgb(TValueSpace::DisplayP3, kPixels[3]), 1);
  // These are the stored channels; seeing them unchanged would mean that the profile was ignored
  // for display.
  EXPECT_NE(Shown(3), RGB(200, 100, 50));
  ExpectNear(Shown(0), RGB(255, 0, 0), 1);  // beyond sRGB: clipped on screen
  EXPECT_EQ(Shown(4), clWhite);
}

TEST_F(ImagePickerProfileFixture, DisplayP3JpegIsPickedAsTheDecodedChannels) {
  const QByteArray jpg = Encoded(Swatches(QColorSpace::DisplayP3), "JPG");
  ASSERT_FALSE(ProfileIn(jpg).isEmpty()) << "Qt wrote no APP2 profile";
  Load("p3.jpg", jpg);
  // JPEG changes the pixels a little, so the expected channels come from decoding the same bytes,
  // not from kPixels. Loading does not convert them, so they are still in the profile's space.
  QImage decoded;
  ASSERT_TRUE(decoded.loadFromData(jpg, "JPG"));
  for (int i : {1, 3}) {
    SCOPED_TRACE(i);
    Pick(i);
    const QRgb px = decoded.pixel(Cell(i));
    const TColorValue& v = preview.Value();
    EXPECT_EQ(v.Space, TValueSpace::DisplayP3);
    EXPECT_DOUBLE_EQ(v.C[0], qRed(px) / 255.0);
    EXPECT_DOUBLE_EQ(v.C[1], qGreen(px) / 255.0);
    EXPECT_DOUBLE_EQ(v.C[2], qBlue(px) / 255.0);
    ExpectNear(Shown(i), CoreSrgb(TValueSpace::DisplayP3, px), 1);
  }
}

TEST_F(ImagePickerProfileFixture, AdobeRgbPngIsA98Rgb) {
  Load("adobe.png", Encoded(Swatches(QColorSpace::AdobeRgb), "PNG"));
  Pick(1);
  EXPECT_EQ(CssValueText(preview.Value(), preview.Value().Space), "color(a98-rgb 0 1 0)");
  Pick(3);
  EXPECT_EQ(preview.Value().Space, TValueSpace::A98Rgb);
  EXPECT_DOUBLE_EQ(preview.Value().C[0], 200 / 255.0);
  ExpectNear(Shown(3), CoreSrgb(TValueSpace::A98Rgb, kPixels[3]), 1);
}

TEST_F(ImagePickerProfileFixture, SrgbOrNoProfileIsPickedAsThePlainColor) {
  const QByteArray files[] = {
      Encoded(Swatches(QColorSpace::SRgb), "PNG"), Encoded(Swatches({}), "PNG"),
      // Only a gamma chunk, as old programs wrote on plain pictures: no profile.
      PngWithChunk(Swatches({}), "gAMA", Be32(45455)),
  };
  for (const QByteArray& file : files) {
    Load("plain.png", file);
    Pick(3);
    EXPECT_TRUE(IsPlainColorValue(preview.Value()));
    EXPECT_EQ(preview.Color(), RGB(200, 100, 50));
    EXPECT_EQ(Shown(3), RGB(200, 100, 50));
  }
}

TEST_F(ImagePickerProfileFixture, ProfilesQtLeavesAsideAreReadOrReported) {
  const QByteArray p3 = QColorSpace(QColorSpace::DisplayP3).iccProfile();
  // An ICC header is 128 bytes long, so the edits at offset 12 below fall inside it.
  ASSERT_GT(p3.size(), 128);
  // Qt reads display profiles only; a camera's (input) profile is read with LittleCMS,
  // which shows and picks it the same.
  QByteArray camera = p3;
  // Bytes 12 to 15 hold the profile's device class. The replacement has the same length, so the
  // offsets in the profile's tag table stay right.
  camera.replace(12, 4, "scnr");
  for (const char* file : {"camera.png", "camera.jpg"}) {
    SCOPED_TRACE(file);
    const bool png = QString(file).endsWith(".png");
    Load(file, png ? PngWithProfile(Swatches({}), camera) : JpegWithProfile(Swatches({}), camera));
    EXPECT_TRUE(dialogs->messages.isEmpty());
    Pick(2);
    // The exact text is checked for the PNG only, since JPEG loss can move the channels off 0 and
    // 1.
    if (png) {
      EXPECT_EQ(CssValueText(preview.Value(), preview.Value().Space), "color(display-p3 0 0 1)");
    }
    EXPECT_EQ(preview.Value().Space, TValueSpace::DisplayP3);
    ExpectNear(Shown(3), CoreSrgb(TValueSpace::DisplayP3, kPixels[3]), png ? 1 : 3);
  }

  QByteArray printer = p3;
  printer.replace(12, 4, "prtr");
  QByteArray link = p3;
  link.replace(12, 4, "link");
  // The containers are well formed in all five cases, as chunk CRC and segment length are computed
  // over the broken body; just the profile is wrong. The 100 bytes in cut.jpg do not even fill a
  // header, while the printer and link profiles are whole but of another class.
  const struct {
    const char* file;
    QByteArray data;
    const char* says;
  } cases[] = {
      {"cut.png", PngWithProfile(Swatches({}), p3.left(p3.size() / 2)), "damaged or not an ICC profile"},
      {"cut.jpg", JpegWithProfile(Swatches({}), p3.left(100)), "damaged or not an ICC profile"},
      {"printer.png", PngWithProfile(Swatches({}), printer), "not a profile for pictures"},
      {"link.jpg", JpegWithProfile(Swatches({}), link), "not a profile for pictures"},
      {"noise.png", PngWithProfile(Swatches({}), QByteArray(3000, 'x')), "damaged or not an ICC profile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Messages pile up in the fake, so they are cleared for the count of one to belong to this
    // load.
    dialogs->messages.clear();
    Load(c.file, c.data);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains(c.says)) << dialogs->messages[0].toStdString();
    EXPECT_TRUE(dialogs->messages[0].contains(c.file));
    EXPECT_TRUE(dialogs->messages[0].contains("shown and picked as sRGB"));
    // Shown and picked as sRGB; the message is not repeated by a pick.
    Pick(3);
    ExpectNear(preview.Color(), RGB(200, 100, 50), QString(c.file).endsWith(".jpg") ? 3 : 0);
    EXPECT_TRUE(IsPlainColorValue(preview.Value()));
    EXPECT_EQ(dialogs->messages.size(), 1);
  }
}

TEST_F(ImagePickerProfileFixture, AProfileOfNoCssSpaceIsPickedConvertedToDisplayP3) {
  // Display P3's primaries with a plain 2.2 gamma.
  Load("gamma.png", Encoded(Swatches(QColorSpace(QColorSpace::Primaries::DciP3D65, 2.2f)), "PNG"));
  // The expected channel: undo the 2.2 gamma, then apply Display P3's own curve, which is the sRGB
  // one. The primaries are the same, so no channel mixing is needed. Byte 200 gives 0.586 linear
  // and then 0.789; unconverted it would be 0.784, outside the 2e-3 tolerance.
  auto p3 = [](int byte) {
    const double v = std::pow(byte / 255.0, 2.2);
    return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  };
  Pick(3);
  const TColorValue& v = preview.Value();
  EXPECT_EQ(v.Space, TValueSpace::DisplayP3);
  EXPECT_NEAR(v.C[0], p3(200), 2e-3);
  EXPECT_NEAR(v.C[1], p3(100), 2e-3);
  EXPECT_NEAR(v.C[2], p3(50), 2e-3);
  ExpectNear(Shown(3), v.Color, 1);
}

// A 24-megapixel photograph with a color profile shown on the Image Picker page: the
// whole load (PNG decode, profile, conversion to sRGB) and the conversion alone, by
// Qt for profiles it reads and by LittleCMS for the others. Target: the conversion
// within 1 s.
#include <QBuffer>
#include <QColorSpace>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/ImagePickerPage.h"
#include "app/PictureFileProfile.h"
#include "swatches/mbColorPreview.h"

namespace {

// 6000 x 4000, smooth gradients as a photograph's large areas are.
QImage Photo() {
  QImage img(6000, 4000, QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) row[x] = qRgb(x * 255 / 5999, y * 255 / 3999, (x + y) & 0xFF);
  }
  return img;
}

void QtConversion(benchmark::State& state) {
  QImage photo = Photo();
  photo.setColorSpace(QColorSpace::DisplayP3);
  for (auto _ : state) {
    QImage shown = photo;
    shown.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(QtConversion)->Unit(benchmark::kMillisecond)->Iterations(3);

void LittleCmsConversion(benchmark::State& state) {
  const QImage photo = Photo();
  QString problem;
  const auto profile = TPictureProfile::Read(QColorSpace(QColorSpace::DisplayP3).iccProfile(), problem);
  if (!profile) {
    state.SkipWithError(problem.toStdString().c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(profile->ToSrgb(photo).constBits());
}
BENCHMARK(LittleCmsConversion)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole load, with a Display P3 profile (argument 1) or none (0) to compare.
void LoadOnPage(benchmark::State& state) {
  QTemporaryDir dir;
  QImage photo = Photo();
  if (state.range(0)) photo.setColorSpace(QColorSpace::DisplayP3);
  const QString file = dir.filePath("photo.png");
  photo.save(file, "PNG", 90);  // fast to write, still a real decode
  TmbColorPreview preview;
  TImagePickerPage page(preview);
  for (auto _ : state) page.LoadPicture(file);
}
BENCHMARK(LoadOnPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

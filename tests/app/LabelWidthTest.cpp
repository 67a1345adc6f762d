// No label cuts its text: for the widest values each label of the Contrast page can
// show, and for every label of every page as it first shows, the text fits the
// label at desktop scales 1, 1.5 and 2 (the font grows with the scale, and its hinted
// widths do not grow exactly in step).
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>

#include "app/ContrastPage.h"
#include "app/MainForm.h"
#include "core/ColorVision.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr double kScales[] = {1, 1.5, 2};

// What of Label's text does not fit it at Scale ("" when all of it fits).
std::string Clipped(const QLabel& Label, double Scale) {
  if (Label.text().isEmpty() || !Label.pixmap().isNull()) return {};
  QFont font = Label.font();
  if (font.pixelSize() > 0)
    font.setPixelSize(qRound(font.pixelSize() * Scale));
  else
    font.setPointSizeF(font.pointSizeF() * Scale);
  const QFontMetricsF metrics(font);
  const QRectF room = QRectF(Label.contentsRect()).adjusted(Label.indent() > 0 ? Label.indent() : 0, 0, 0, 0);
  const double width = room.width() * Scale, height = room.height() * Scale;
  std::string why;
  if (Label.wordWrap()) {
    const QRectF used = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, Label.text());
    if (used.height() > height + 0.5 || used.width() > width + 0.5)
      why = "wrapped into " + std::to_string(used.width()) + " x " + std::to_string(used.height());
  } else {
    const QStringList lines = Label.text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
      if (metrics.horizontalAdvance(line) > width + 0.5)
        why += "'" + line.toStdString() + "' needs " + std::to_string(metrics.horizontalAdvance(line)) + " ";
    if (lines.size() * metrics.height() > height + 0.5 + (lines.size() > 1 ? metrics.leading() : 0))
      why += std::to_string(lines.size()) + " lines need " + std::to_string(lines.size() * metrics.height()) + " ";
  }
  if (why.empty()) return {};
  return Label.objectName().toStdString() + " \"" + Label.text().toStdString() + "\" at scale " +
         std::to_string(Scale) + " (room " + std::to_string(width) + " x " + std::to_string(height) + "): " + why;
}

void ExpectNoneClipped(QWidget& Page, const std::string& What) {
  for (QLabel* label : Page.findChildren<QLabel*>()) {
    if (label->isHidden()) continue;
    for (double scale : kScales) {
      const std::string clipped = Clipped(*label, scale);
      EXPECT_TRUE(clipped.empty()) << What << ": " << clipped;
    }
  }
}

}  // namespace

TEST(LabelWidth, TheContrastPageShowsItsWidestValuesWhole) {
  TmbColorPreview preview;
  TContrastPage page(preview);
  page.resize(page.sizeHint().expandedTo(QSize(420, 300)));
  preview.OnColorChange = [&](QObject*) { page.CurrentColorChange(); };
  preview.OnOpacityChange = [&](QObject*) { page.CurrentColorChange(); };
  struct TPair {
    const char* Name;
    TColor Text, Back;
    int Opacity;
  };
  // The largest magnitudes of both measures, the longest usage levels, both kinds of
  // suggestion labels ("none", a starred reduced chroma), wide hex digits.
  const TPair pairs[] = {
      {"white on black: Lc -107.9", clWhite, clBlack, 100},
      {"black on white: Lc 106.0, 21.00:1", clBlack, clWhite, 100},
      {"equal: not readable", RGB(0x77, 0x77, 0x77), RGB(0x77, 0x77, 0x77), 100},
      {"blue on black: reduced chroma", clBlue, clBlack, 100},
      {"light gray on white", RGB(0xDD, 0xDD, 0xDD), clWhite, 100},
      {"translucent", RGB(0xDB, 0xDB, 0xDB), RGB(0x0D, 0x0D, 0x0D), 5},
      {"transparent", clBlack, RGB(0xBD, 0xDB, 0xDD), 0},
      {"dark on dark: -, none lighter", RGB(0x10, 0x10, 0x10), RGB(0x80, 0x80, 0x80), 100},
  };
  for (const TPair& p : pairs) {
    for (int vision = 0; vision < ColorVisionCount; ++vision) {
      page.cmbVision->setCurrentIndex(vision);
      page.SetBackground(p.Back);
      preview.SetOpacity(p.Opacity);
      preview.SetColor(p.Text);
      ExpectNoneClipped(page, std::string(p.Name) + ", vision " + std::to_string(vision));
    }
  }
}

TEST(LabelWidth, EveryPageShowsItsLabelsWhole) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  for (int i = 0; i < form.PageControl->count(); ++i) {
    QWidget* page = form.PageControl->widget(i);
    ExpectNoneClipped(*page, form.PageControl->tabText(i).toStdString());
  }
}

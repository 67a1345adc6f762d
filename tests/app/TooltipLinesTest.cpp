// The hovering hints of the pickers and the swatch show their template's lines: each
// line end of the template ("\r", or "\n\r" on the HSV wheel) is one line break, and no
// line starts with a blank.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include "FakeDialogs.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/SLHBoxPage.h"
#include "app/WebColorsPage.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/SLColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

QString HintAt(QWidget* w, QPoint at) {
  QTest::mouseMove(w, at);
  QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
  QApplication::sendEvent(w, &e);
  return QToolTip::text();
}

TEST(TooltipLines, EveryHintShowsItsTemplatesLines) {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  struct Case {
    const char* name;
    QWidget* page;
    QWidget* control;
    QPoint at;
    QStringList starts;  // how each line starts (the swatch's first line is the color's name)
  } cases[] = {
      {"HSV wheel", form.shHSVCircle, form.shHSVCircle->HSVCircle, {125, 125},
       {"Hex #", "RGB[", "HSL[", "HSV[", "CMYK[", "L*a*b*[", "XYZ["}},
      {"SL square", form.shSLHBox, form.shSLHBox->SLHBox->findChild<TSLColorPicker*>(), {60, 60}, {"S: ", "Hex: "}},
      {"RGB box", form.shRGBBox, form.shRGBBox->RBox, {60, 60}, {"G: ", "Hex: "}},
      {"hexagon", form.shHexaPicker, form.shHexaPicker->HexaPicker, {102, 100}, {"RGB(", "Hex: #"}},
      {"web colors", form.shWebCols, form.shWebCols->WebCols, {12, 12}, {"RGB(", "Hex: "}},
      {"swatch", nullptr, form.ColorPreview, {40, 40},
       {"", "Hex #", "RGB[", "HSL[", "HSV[", "CMYK[", "L*a*b*[", "XYZ[", "Opacity: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.control, nullptr);
    if (c.page) form.PageControl->SetActivePage(c.page);
    const QString hint = HintAt(c.control, c.at);
    EXPECT_FALSE(hint.contains(QLatin1Char('\r'))) << hint.toStdString();
    const QStringList lines = hint.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), c.starts.size()) << hint.toStdString();
    for (int i = 0; i < lines.size(); ++i)
      EXPECT_TRUE(lines[i].startsWith(c.starts[i])) << i << ": \"" << lines[i].toStdString() << "\"";
    QToolTip::hideText();
  }
}

}  // namespace

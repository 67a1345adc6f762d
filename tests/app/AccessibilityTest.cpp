// What a screen reader reads of the custom controls, through QAccessible: every one
// has a name, a role and a value that follows the control ("Hue slider, 210").
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QTemporaryDir>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "pickers/HColorPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/OkLchPlanePicker.h"
#include "pickers/OkLchSliderPicker.h"
#include "pickers/SLColorPicker.h"
#include "platform/AccessibleControl.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

// The marker text makes a control without an interface fail a comparison readably instead of
// crashing on a null pointer.
QString Read(QWidget* w, QAccessible::Text t) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(t) : QStringLiteral("<no interface>");
}

// Gives a test its own main form over a temporary folder. The form is declared last, so it is
// destroyed first, while the folder and the fake dialogs still exist.
struct AccessibilityTest : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  void SetUp() override {
    // Written before the form is constructed, so that the file is already in the folder the form
    // is given.
    WriteFile(dir.filePath(QStringLiteral("default.cls")), "Sky|16711680\n");
    form = std::make_unique<TfrmMain>(dir.path());
  }
};

TEST_F(AccessibilityTest, EveryCustomControlHasANameARoleAndAValue) {
  // Offending class names are collected instead of failing one at a time, so a single run lists
  // them together.
  QStringList unnamed, silent;
  int controls = 0;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    // The cast picks out the custom controls; ordinary Qt widgets in the form bring their own
    // accessibility and are passed over.
    if (!dynamic_cast<TAccessibleSource*>(w)) continue;
    ++controls;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(i, nullptr) << w->objectName().toStdString();
    if (i->text(QAccessible::Name).isEmpty()) unnamed << w->metaObject()->className();
    // Pictures and an empty list have no value; every picker and swatch has one.
    if (i->role() != QAccessible::Graphic && i->role() != QAccessible::List && i->text(QAccessible::Value).isEmpty())
      silent << w->metaObject()->className();
  }
  // Without a minimum count, a search that found no custom controls would leave both lists empty
  // and pass.
  EXPECT_GE(controls, 20);
  EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
  EXPECT_TRUE(silent.isEmpty()) << silent.join(", ").toStdString();
}

// Uses controls standing alone, without a main form, so names and values must come from the
// controls themselves.
TEST(Accessibility, ValuesFollowTheControls) {
  THColorPicker hue;
  hue.SetHue(210);
  TSLColorPicker square;
  square.SetSaturation(120);
  square.SetLuminance(200);
  THSVColorPicker wheel;
  wheel.SetHue(90);
  wheel.SetSaturation(30);
  TmbColorPreview swatch;
  // The swatch is the one control here whose name the test supplies; the other names in the table
  // are expected without any setup.
  swatch.setAccessibleName(QStringLiteral("Current color"));
  swatch.SetColor(RGB(255, 128, 0));
  swatch.SetOpacity(40);
  TOkLchPlanePicker plane;
  plane.SetLch({0.5, 0.1, 200});
  TOkLchSliderPicker strip(okHue);
  strip.SetValue(210);
  TmbColorList list;
  list.AddColor(QStringLiteral("Sky"), RGB(0, 0, 255), true);
  list.SetItemIndex(0);

  // The strings pin the number format as well as the number: a lightness of 0.5 reads "50.00 %"
  // and a chroma of 0.1 reads "0.100".
  struct Case {
    const char* name;
    QWidget* control;
    QAccessible::Role role;
    const char* value;
  } cases[] = {
      {"Hue slider", &hue, QAccessible::Slider, "210"},
      {"Saturation and luminance square", &square, QAccessible::ColorChooser, "saturation 120, luminance 200"},
      {"HSV wheel", &wheel, QAccessible::ColorChooser, "hue 90, saturation 30"},
      {"OKLCH chroma and lightness plane", &plane, QAccessible::ColorChooser, "lightness 50.00 %, chroma 0.100, hue 200.0"},
      {"OKLCH hue", &strip, QAccessible::Slider, "210.0 degrees"},
      {"Current color", &swatch, QAccessible::Graphic, "#FF8000, red 255, green 128, blue 0, opacity 40%"},
      {"Colors", &list, QAccessible::List, "Sky, #0000FF, red 0, green 0, blue 255"},
  };
  for (const Case& c : cases) {
    // Names the failing row, since the expectations below are shared by the whole table.
    SCOPED_TRACE(c.name);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c.control);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromLatin1(c.name));
    EXPECT_EQ(i->role(), c.role);
    EXPECT_EQ(i->text(QAccessible::Value), QString::fromLatin1(c.value));
    // Readers on Linux find the value in the description.
    EXPECT_EQ(i->text(QAccessible::Description), QString::fromLatin1(c.value));
  }

  // The slider's number, with its range.
  QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(&hue)->valueInterface();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->currentValue().toInt(), 210);
  EXPECT_EQ(v->minimumValue().toInt(), 0);
  EXPECT_EQ(v->maximumValue().toInt(), 360);
  // The interface fetched earlier is kept over this change, which shows that it reads the
  // control's present value and not a copy taken when it was queried.
  hue.SetHue(15);
  EXPECT_EQ(v->currentValue().toInt(), 15);
  EXPECT_EQ(Read(&hue, QAccessible::Value), QStringLiteral("15"));
  // The square moves in two directions, so it reports its numbers as text and offers no single
  // value with a range.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&square)->valueInterface(), nullptr) << "two numbers are no range";
}

}  // namespace

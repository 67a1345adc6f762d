// The swatch's popup menu: lighten/darken steps, the six clipboard texts, the color
// dialog through the dialogs seam, and the menu opening from any attached swatch.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/MainForm.h"
#include "app/PreviewMenu.h"
#include "core/CopyTemplates.h"
#include "platform/Dialogs.h"
#include "platform/SysColors.h"
#include "swatches/mbColorPreview.h"

namespace {

// Menu is declared last because it takes the other two members at construction: members are built
// in declaration order and destroyed in reverse, so the swatch and the format list exist for the
// whole life of the menu.
struct Fixture : ::testing::Test {
  TmbColorPreview Preview;
  TCopyTemplates UserFormats;
  TPreviewMenu Menu{Preview, UserFormats, nullptr};
  int changes = 0;
  void SetUp() override {
    Preview.SetColor(clBlack);
    // Hooked up only after the starting color is set, so that first SetColor is not counted and
    // each test begins with changes at 0.
    Preview.OnColorChange = [this](QObject*) { ++changes; };
  }
};

// Answers the color dialog from the test and remembers what it was shown.
class FakeColorDialog : public TDialogs {
 public:
  // Shown is borrowed, not owned: the variable behind it must live as long as the fake can still
  // be asked for a color.
  FakeColorDialog(bool Accept, TColor Answer, TColor* Shown) : accept_(Accept), answer_(Answer), shown_(Shown) {}
  // Color goes both ways. What the caller passed in is recorded before the answer can overwrite
  // it, and a refused dialog leaves it as it came.
  bool ExecuteColor(QWidget*, TColor& Color) override {
    *shown_ = Color;
    if (accept_) Color = answer_;
    return accept_;
  }

 private:
  bool accept_;
  TColor answer_;
  TColor* shown_;
};

using PreviewMenuTest = Fixture;

TEST_F(PreviewMenuTest, CopyItemsPutTheSixTextsOnTheClipboard) {
  Preview.SetColor(RGB(255, 128, 0));
  // 45 turns up in the rgba text alone; the other five formats have no place for an opacity.
  Preview.SetOpacity(45);
  const struct {
    QAction* item;
    const char* text;
  } cases[] = {
      {Menu.CopyHexRRGGBB1, "#FF8000"},         {Menu.CopyHexrrggbb2, "#ff8000"},
      {Menu.CopyRGBRGBrgb1, "RGB(255, 128, 0)"}, {Menu.CopyRGBrgbrgb2, "rgb(255, 128, 0)"},
      {Menu.Copyrgb1, "255, 128, 0"},            {Menu.Copyrgba1, "255, 128, 0, 45"},
  };
  for (const auto& c : cases) {
    // Overwrites what the previous item left, so an item that copies nothing fails instead of
    // passing on old text.
    QApplication::clipboard()->setText(QStringLiteral("stale"));
    c.item->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.text) << c.item->text().toStdString();
  }
  // The one change is the SetColor at the top of this test, from black to orange; neither
  // SetOpacity nor the six copies add to it.
  EXPECT_EQ(changes, 1);  // copying never touches the color
}

TEST_F(PreviewMenuTest, TheCopyAsSubmenuListsEveryFormatTheUsersOwnLast) {
  // Assigned after the menu was built, so the submenu must read the list when it opens and not
  // keep what it saw at construction.
  UserFormats = {{"tw", "oklch(%oklchL %oklchC %oklchH)"}};
  Preview.SetColor(RGB(255, 0, 0));
  Preview.SetOpacity(50);
  // Stands in for opening the submenu, which is when its items are filled in; the actions are
  // therefore fetched after this line.
  emit Menu.CopyAs1->aboutToShow();
  const QList<QAction*> items = Menu.CopyAs1->actions();
  const std::vector<TCopyFormatItem> list = CopyFormatList(UserFormats);
  ASSERT_EQ(items.size(), static_cast<int>(list.size()));
  // Each item shows what it copies; its pattern is its tooltip; the user's own forms
  // carry their name.
  EXPECT_EQ(items.first()->text(), "#FF0000");
  EXPECT_EQ(items.first()->toolTip(), "#RRGGBB");
  EXPECT_EQ(items.last()->text(), "oklch(0.627955 0.257683 29.2339)\ttw");
  for (QAction* a : items) {
    a->trigger();
    // The label may hold a tab and the format's name after the copied text, as in the "tw" item,
    // so only the part before the tab is compared.
    EXPECT_EQ(QApplication::clipboard()->text(), a->text().section(QLatin1Char('\t'), 0, 0)) << a->toolTip().toStdString();
  }
  // Items are looked up by tooltip, which for the user's own form is its name. The opacity of 50
  // set above appears as "/ 0.5".
  const struct {
    const char* caption;
    const char* text;
  } cases[] = {
      {"lab(L a b)", "lab(54.2905 80.8049 69.891 / 0.5)"},
      {"lch(L C h)", "lch(54.2905 106.837 40.8577 / 0.5)"},
      {"oklab(L a b)", "oklab(0.627955 0.224863 0.125846 / 0.5)"},
      {"hwb(h w% b%)", "hwb(0 0% 0% / 0.5)"},
      {"color(display-p3 r g b)", "color(display-p3 0.917488 0.200287 0.138561 / 0.5)"},
      {"oklch(L% C h)", "oklch(62.7955% 0.257683 29.2339)"},
      {"tw", "oklch(0.627955 0.257683 29.2339)"},
  };
  for (const auto& c : cases) {
    QAction* item = nullptr;
    for (QAction* a : items)
      if (a->toolTip() == QString::fromLatin1(c.caption)) item = a;
    ASSERT_NE(item, nullptr) << c.caption;
    item->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.text);
  }
}

// One step is 64 per channel, held within 0 to 255: 200 + 64 = 264 stops at 255, while 100 becomes
// 164 and 0 becomes 64. Going down, 200 gives 136, 100 gives 36 and 0 stays 0.
TEST(LightenDarken, Steps) {
  const struct {
    TColor in, lighter, darker;
  } cases[] = {
      {RGB(200, 100, 0), RGB(255, 164, 64), RGB(136, 36, 0)},
      {clWhite, clWhite, RGB(191, 191, 191)},
      {clNone, clWhite, RGB(191, 191, 191)},  // "no color" counts as its low bytes
      {clBlack, RGB(64, 64, 64), clBlack},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LightenColor(c.in), c.lighter) << std::hex << c.in;
    EXPECT_EQ(DarkenColor(c.in), c.darker) << std::hex << c.in;
  }
  // Four steps add up to 256, enough to take any channel from one end to the other: 1 goes 65,
  // 129, 193, 255, and back down 255 goes 191, 127, 63, 0.
  TColor c = RGB(1, 130, 254);
  for (int i = 0; i < 4; ++i) c = LightenColor(c);
  EXPECT_EQ(c, clWhite);
  for (int i = 0; i < 4; ++i) c = DarkenColor(c);
  EXPECT_EQ(c, clBlack);
}

TEST(LightenDarken, SystemColorIsResolvedFirst) {
  EXPECT_EQ(DarkenColor(clBtnFace), DarkenColor(ColorToRGB(clBtnFace)));
  // A clear top byte means the result is a plain RGB value and no longer a system color.
  EXPECT_EQ(LightenColor(clBtnFace) & 0xFF000000, 0);
}

TEST_F(PreviewMenuTest, LightenAndDarkenChangeThePreviewOnlyOnRealChange) {
  Preview.SetColor(RGB(200, 100, 0));
  changes = 0;
  Menu.Lighter1->trigger();
  EXPECT_EQ(Preview.Color(), RGB(255, 164, 64));
  Preview.SetColor(clWhite);
  // Setting white was itself a change, so the count starts again before the step that must do
  // nothing.
  changes = 0;
  Menu.Lighter1->trigger();
  EXPECT_EQ(changes, 0);
  Menu.Darken1->trigger();
  EXPECT_EQ(Preview.Color(), RGB(191, 191, 191));
  EXPECT_EQ(changes, 1);
}

TEST_F(PreviewMenuTest, SetColorGoesThroughTheColorDialog) {
  Preview.SetColor(RGB(10, 20, 30));
  // Starts at a value the swatch does not have, so the check below passes only if the dialog was
  // really handed the current color.
  TColor shown = clNone;
  // The dialogs in place before are kept, as the replacement is global and would otherwise reach
  // later tests.
  auto old = SetDialogs(std::make_unique<FakeColorDialog>(false, clRed, &shown));
  changes = 0;
  Menu.SetColor1->trigger();
  EXPECT_EQ(shown, RGB(10, 20, 30));
  EXPECT_EQ(Preview.Color(), RGB(10, 20, 30));  // cancelled: untouched
  EXPECT_EQ(changes, 0);
  SetDialogs(std::make_unique<FakeColorDialog>(true, clRed, &shown));
  Menu.SetColor1->trigger();
  EXPECT_EQ(Preview.Color(), clRed);
  EXPECT_EQ(changes, 1);
  // Must happen before the test returns, since the fake still points at the local variable shown.
  SetDialogs(std::move(old));
}

TEST(PreviewPopup, OpensFromTheMainSwatchAndAnyAttachedSwatch) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  ASSERT_NE(form.PreviewPopup, nullptr);
  // Has the form as parent yet lives on the stack: declared after the form, it is destroyed first
  // and leaves the form's child list, so the form does not delete it again.
  TmbColorPreview other(&form);  // e.g. the mixer's swatch
  form.PreviewPopup->AttachTo(other);
  for (QWidget* swatch : {static_cast<QWidget*>(form.ColorPreview), static_cast<QWidget*>(&other)}) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), swatch->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(swatch, &e);
    EXPECT_TRUE(form.PreviewPopup->isVisible());
    // Closed after each swatch, or the menu opened by the first would satisfy the check for the
    // second.
    form.PreviewPopup->hide();
  }
  // Items act on the current color whichever swatch opened the menu.
  other.SetColor(clBlack);
  // The menu was last opened from the other swatch. If it followed its opener, this color would
  // stay at 200, 100, 0 instead of dropping by 64 to 136, 36, 0, which is #882400.
  form.ColorPreview->SetColor(RGB(200, 100, 0));
  form.PreviewPopup->Darken1->trigger();
  EXPECT_EQ(form.ColorPreview->Color(), RGB(136, 36, 0));
  EXPECT_EQ(other.Color(), clBlack);
  EXPECT_EQ(form.lblHex->text(), "Hex: #882400");
}

}  // namespace

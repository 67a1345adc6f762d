// The main window from the keyboard: Alt+digit shows a page with the focus on its
// first control, Tab goes through each page in reading order and on to the right
// panel and the bottom buttons, every button has a mnemonic no other button shown
// with it shares, and Enter in the repository list takes the entry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "app/SettingsForm.h"
#include "platform/PageControl.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

struct KeyboardTest : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;

  void SetUp() override {
    WriteFile(dir.filePath(QStringLiteral("default.cls")), "Sky|16711680\nLeaf|65280\n");
    form = std::make_unique<TfrmMain>(dir.path());
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  QString Focused() const {
    QWidget* w = QApplication::focusWidget();
    // A spin box's line edit or the page control's tab bar stands for its owner.
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))) w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("<none>");
  }

  // The objects Tab reaches, from the focused one up to the first one reached again;
  // the parts of one composite count once.
  QStringList TabChain() {
    QStringList chain{Focused()};
    for (int i = 0; i < 40; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      const QString now = Focused();
      if (now == chain.last()) continue;  // the square and the slider inside one composite
      if (chain.contains(now)) break;
      chain << now;
    }
    return chain;
  }
};

const QStringList kRightAndBottom{"ColorPreview", "tbOpacity", "Button1", "btnGrab", "lblHex", "HistoryStrip",
                                  "btnSettings", "btnAbout",   "btnClose"};

TEST_F(KeyboardTest, AltDigitShowsAPageAndTabFollowsItsReadingOrder) {
  struct Page {
    Qt::Key key;
    const char* page;
    QStringList order;  // from the page's first control
  } pages[] = {
      {Qt::Key_1, "shSLHBox", {"SLHBox", "sedtSLHBoxS", "sedtSLHBoxL", "sedtSLHBoxH"}},
      {Qt::Key_2, "shRGBBox", {"RBox", "RPicker", "cmbRGBBoxType", "cbRGBBoxSafe", "sedtRGBBoxR", "sedtRGBBoxG", "sedtRGBBoxB"}},
      {Qt::Key_3, "shHexaPicker", {"HexaPicker"}},
      {Qt::Key_4, "shHSLRing", {"HSLRing", "sedtHSLRingH", "sedtHSLRingS", "sedtHSLRingL"}},
      {Qt::Key_5, "shHSVCircle", {"HSVCircle", "VPicker", "sedtHSVCircleH", "sedtHSVCircleS", "sedtHSVCircleV"}},
      {Qt::Key_6, "shImagePicker", {"ScrollBox", "btnLoad", "btnPaste", "btnExtract", "seExtractColors"}},
      {Qt::Key_7, "shWebCols", {"WebCols", "cmbPalette"}},
      {Qt::Key_8, "shCMYK", {"btnCorrect", "Button4", "Button5", "scrC", "scrM", "scrY", "scrK"}},
      {Qt::Key_9, "shRepository", {"ColorTree", "btnRename", "btnDelete", "cbPalette", "btnPalette", "btnAddFromFile", "btnImport", "btnExport"}},
      {Qt::Key_0, "shContrast",
       {"btnSetBackground", "btnSwap", "btnGrabBackground", "cmbVision", "SuggestDarkerAA", "SuggestDarkerAAA"}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.page);
    QTest::keyClick(form.get(), p.key, Qt::AltModifier);
    EXPECT_EQ(form->PageControl->ActivePage()->objectName(), QString::fromLatin1(p.page));
    // The page's controls, then the right panel and the bottom buttons, then the tabs.
    QStringList expected = p.order + kRightAndBottom;
    expected << "PageControl";
    EXPECT_EQ(TabChain().join(' ').toStdString(), expected.join(' ').toStdString());
  }
}

TEST_F(KeyboardTest, EveryButtonHasAMnemonicNoButtonBesideItShares) {
  // The CMYK mixer's arrows and the page list's have no letters (the keyboard reaches
  // pages with Alt+digit and Ctrl+Tab); dialogs take Enter and Escape for their OK and
  // Cancel.
  const QStringList without{"Button4", "Button5", "btnGrabBackground", "btnMixGrab", "PageListButton"};
  auto check = [&](QWidget* top) {
    // Buttons shown together: the window's own and those of one page at a time.
    std::map<QWidget*, std::map<QString, QString>> keysByPage;
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
      if (b->objectName().isEmpty() || without.contains(b->objectName())) continue;
      if (qobject_cast<QTabBar*>(b->parentWidget())) continue;  // the tab bar's scroll arrows
      if (b->objectName() == QLatin1String("btnOk") || b->objectName() == QLatin1String("btnCancel")) continue;
      const QKeySequence key = QKeySequence::mnemonic(b->text());
      EXPECT_FALSE(key.isEmpty()) << b->objectName().toStdString() << " \"" << b->text().toStdString() << "\"";
      if (key.isEmpty()) continue;
      QWidget* page = nullptr;
      for (int i = 0; i < form->PageControl->PageCount(); ++i)
        if (form->PageControl->Pages(i)->isAncestorOf(b)) page = form->PageControl->Pages(i);
      keysByPage[page][key.toString()] += b->objectName() + QLatin1Char(' ');
    }
    for (auto& [page, keys] : keysByPage) {
      for (auto& [key, names] : keys) {
        // Window buttons clash with a page's too.
        QString all = names + (page ? keysByPage[nullptr][key] : QString());
        EXPECT_EQ(all.count(QLatin1Char(' ')), 1) << key.toStdString() << ": " << all.toStdString();
      }
    }
  };
  check(form.get());
  TfrmSettings settings(form.get());
  check(&settings);
}

TEST_F(KeyboardTest, EnterInTheRepositoryListTakesTheEntry) {
  QTest::keyClick(form.get(), Qt::Key_9, Qt::AltModifier);
  TmbColorList* list = form->shRepository->ColorTree;
  ASSERT_EQ(QApplication::focusWidget(), list);
  QTest::keyClick(list, Qt::Key_Home);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_NE(form->ColorPreview->Color(), RGB(0, 255, 0)) << "moving the selection takes nothing";
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0, 255, 0));
  QTest::keyClick(list, Qt::Key_Up);
  QTest::keyClick(list, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0, 0, 255));
  // With a modifier it is no double click.
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0, 0, 255));
}

TEST_F(KeyboardTest, CtrlCInANumberFieldWithNothingSelectedCopiesTheCurrentColor) {
  form->ColorPreview->SetColor(RGB(0x12, 0x34, 0x56));
  QTest::keyClick(form.get(), Qt::Key_5, Qt::AltModifier);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* field = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
  ASSERT_NE(field, nullptr);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(field, Qt::Key_End);  // no selection
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("#123456"));
  // With the number selected, the selection is copied.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), field->text());
}

}  // namespace

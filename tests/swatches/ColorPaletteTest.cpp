/*
 * Tests the color grid from the outside: cells are filled in, synthetic mouse events, keys and
 * hint requests are sent, and the selection, hot cell, texts and pixels are read back.
 * PaletteFixture holds the grid in a shown window and counts its selection and list events, so
 * tests can check how often an event is raised as well as the result. Events go through sendEvent
 * or QTest and are handled before the call returns, which lets a check follow directly. Cells are
 * numbered row by row from 0, and -1 stands for none.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "core/ColorNames.h"
#include "core/Exceptions.h"
#include "platform/SysColors.h"
#include "support/WidgetTestUtils.h"
#include "swatches/mbColorPalette.h"

using testutil::Grab;
using testutil::PixelAt;

namespace {

// The using declaration makes CMHintShow callable from the tests, which ask for a hint directly
// instead of waiting for one to pop up.
class TestPalette : public TmbColorPalette {
 public:
  using TmbColorPalette::TmbColorPalette;
  using TmbColorPalette::CMHintShow;
};

// A TColor keeps red in its low byte, while PixelAt gives red in the highest of three, so 0x336699
// becomes 0x996633 here.
std::uint32_t Px(TColor c) { return ColorToQRgb(c) & 0x00FFFFFFu; }

// Texts of i * 0x010101 wrapped to 24 bits: greys up to 255, which gives 0xFFFFFF, while 256 would
// give 0x010100. The numbers differ from cell to cell for the counts used here, so a cell can be
// told by its color.
QStringList Numbers(int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l.append(QString::number(i * 0x010101 % 0x1000000));
  return l;
}

// As in real Qt events, the held buttons are those after the event, so a release reports none
// while a press includes its own button.
void Send(QWidget& w, QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::NoButton) {
  const QPointF local(x, y);
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent e(type, local, w.mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}
void Enter(QWidget& w, int x, int y) {
  QEnterEvent e(QPointF(x, y), QPointF(x, y), w.mapToGlobal(QPointF(x, y)));
  QApplication::sendEvent(&w, &e);
  Send(w, QEvent::MouseMove, x, y);
}
void Leave(QWidget& w) {
  QEvent e(QEvent::Leave);
  QApplication::sendEvent(&w, &e);
}
void Click(QWidget& w, int x, int y) {
  Send(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
  Send(w, QEvent::MouseButtonRelease, x, y, Qt::LeftButton);
}

// The grid as a child of a shown window, so size changes reach it at once.
struct PaletteFixture : ::testing::Test {
  QWidget host;
  // Owned by host, which deletes it; made before host is shown, it becomes visible along with it.
  TestPalette* p = new TestPalette(&host);
  int selChanges = 0;
  int listChanges = 0;
  void SetUp() override {
    host.resize(400, 300);
    host.show();
    p->OnSelColorChange = [this](QObject*) { ++selChanges; };
    p->OnColorsChange = [this](QObject*) { ++listChanges; };
  }
  // n numbered cells on a grid of 18 columns.
  void Fill(int n) {
    // 324 / 18 gives the 18 columns and 216 / 18 gives 12 rows, so 216 cells fill the grid
    // exactly.
    p->SetBounds(0, 0, 324, 216);
    p->SetColors(Numbers(n));
  }
};

}  // namespace

TEST_F(PaletteFixture, StartsEmptyWithItsDefaults) {
  TestPalette fresh;
  // 10 columns by 7 rows of 18-pixel cells.
  EXPECT_EQ(fresh.size(), QSize(180, 126));
  EXPECT_EQ(fresh.CellSize(), 18);
  EXPECT_EQ(fresh.SelectedCell(), -1);
  EXPECT_EQ(fresh.SelectedColor(), clNone);
  EXPECT_EQ(fresh.LastIndex(), -1);
  EXPECT_TRUE(fresh.TabStop());
  EXPECT_FALSE(fresh.ShowHint());
  EXPECT_EQ(fresh.HintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHex: %hex"));
  EXPECT_TRUE(fresh.Palette().isEmpty());
}

TEST_F(PaletteFixture, LayoutSnapsTheWidthAndFollowsTheRows) {
  Fill(216);
  EXPECT_EQ(p->Columns(), 18);
  // Column 40 / 18 = 2 in row 20 / 18 = 1 makes 18 + 2 = 20; x 324 is the first pixel past the
  // last column.
  EXPECT_EQ(p->CellAt(40, 20), 20);
  EXPECT_EQ(p->CellAt(323, 215), 215);
  EXPECT_EQ(p->CellAt(324, 0), -1);

  // 330 holds 18 whole columns, and the 6 pixels left over are cut off.
  p->SetBounds(0, 0, 330, 100);
  EXPECT_EQ(p->Width(), 324);

  // Rows are rounded up, so 19 cells take two, and an empty grid keeps the height of one.
  struct Case {
    int count, height;
  } cases[] = {{19, 36}, {0, 18}, {18, 18}, {36, 36}, {216, 216}};
  p->SetAutoHeight(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    p->SetColors(Numbers(c.count));
    EXPECT_EQ(p->Height(), c.height);
  }
  p->SetCellSize(0);  // ignored: a zero cell cannot be laid out
  EXPECT_EQ(p->CellSize(), 18);
  // The 216 cells of the last case now stand in 324 / 36 = 9 columns, which makes 24 rows.
  p->SetCellSize(36);
  EXPECT_EQ(p->Columns(), 9);
  EXPECT_EQ(p->Height(), 24 * 36);
}

TEST_F(PaletteFixture, SelectedCellKeepsValuesBelowTheCount) {
  Fill(10);
  // An index at or past the count becomes -1, but a negative one is kept as given, -5 included. A
  // value turned into -1 raises the event too.
  struct Case {
    int value, stored;
  } cases[] = {{9, 9}, {10, -1}, {0, 0}, {-1, -1}, {-5, -5}, {1000, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const int before = selChanges;
    p->SetSelectedCell(c.value);
    EXPECT_EQ(p->SelectedCell(), c.stored);
    EXPECT_EQ(selChanges, before + 1);
  }
}

TEST_F(PaletteFixture, ArrowKeysMoveThroughTheGridAndWrap) {
  // Up and Down that leave the grid also shift by one column. From 210, column 12, Down lands on
  // 13; from 5, Up aims at 198 + 5 - 1 = 202. With 200 cells the last row holds just 198 and 199,
  // so 202 does not exist and the row above gives 184. From cell 0 the same sum gives 197, and in
  // a single row it gives -1, so nothing is selected.
  struct Case {
    const char* name;
    int count, start, key, expected;
  } cases[] = {
      {"left from the first cell", 216, 0, Qt::Key_Left, 215},
      {"right from the last cell", 216, 215, Qt::Key_Right, 0},
      {"up from the top row", 216, 5, Qt::Key_Up, 202},
      {"down from the bottom row", 216, 210, Qt::Key_Down, 13},
      {"plain moves", 216, 20, Qt::Key_Up, 2},
      {"plain down", 216, 20, Qt::Key_Down, 38},
      {"plain left", 216, 20, Qt::Key_Left, 19},
      {"up past a short last row", 200, 5, Qt::Key_Up, 184},
      {"up onto a short last row", 200, 1, Qt::Key_Up, 198},
      {"down off a short last row", 200, 190, Qt::Key_Down, 11},
      {"down from the last column goes to the second row", 216, 215, Qt::Key_Down, 18},
      {"down from the last column of a short grid", 200, 197, Qt::Key_Down, 18},
      {"up from the first cell goes to the end of the next-to-last row", 216, 0, Qt::Key_Up, 197},
      {"up from the first column past a short last row", 200, 0, Qt::Key_Up, 197},
      {"up from the first cell of a single row selects nothing", 5, 0, Qt::Key_Up, -1},
      {"down in a single row", 5, 2, Qt::Key_Down, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.count);
    p->SetSelectedCell(c.start);
    QTest::keyClick(p, Qt::Key(c.key));
    EXPECT_EQ(p->SelectedCell(), c.expected);
  }
}

TEST_F(PaletteFixture, HandledKeysRaiseTheirEvents) {
  Fill(20);
  int arrows = 0, keys = 0, lastArrow = 0;
  p->OnArrowKey = [&](int Key, TShiftState) {
    ++arrows;
    lastArrow = Key;
  };
  p->OnKeyDown = [&](QObject*, int&, TShiftState) { ++keys; };
  p->SetSelectedCell(3);
  // Cleared because SetSelectedCell above has counted already.
  selChanges = 0;
  QTest::keyClick(p, Qt::Key_Right);
  EXPECT_EQ(p->SelectedCell(), 4);
  EXPECT_EQ(arrows, 1);
  EXPECT_EQ(lastArrow, int(Qt::Key_Right));
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(selChanges, 2);  // the new selection, then the key

  // Return and Space move nothing, yet raise the selection event as often as the arrow key did,
  // and leave OnArrowKey out.
  for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) {
    selChanges = 0;
    QTest::keyClick(p, k);
    EXPECT_EQ(selChanges, 2);
    EXPECT_EQ(p->SelectedCell(), 4);
  }
  EXPECT_EQ(arrows, 1);
  EXPECT_EQ(keys, 3);
  QTest::keyClick(p, Qt::Key_A);
  EXPECT_EQ(keys, 4);  // other keys go the ordinary way
  EXPECT_EQ(selChanges, 2);
}

TEST_F(PaletteFixture, MinAndMaxColorsPadAndCut) {
  p->SetMinColors(5);
  EXPECT_EQ(p->Colors(), QStringList(5, QStringLiteral("clNone")));
  EXPECT_EQ(listChanges, 5);  // one change per entry padded
  p->SetMaxColors(3);
  EXPECT_EQ(p->Colors().size(), 3);
  // 5 from padding and one for each of the two entries cut; MinColors is pulled down along with
  // the limit.
  EXPECT_EQ(listChanges, 7);
  EXPECT_EQ(p->MinColors(), 3);
  EXPECT_EQ(p->LastIndex(), 2);

  p->SetMinColors(7);  // never above MaxColors
  EXPECT_EQ(p->MinColors(), 3);
  p->SetColors({"clRed", "clBlue", "clLime", "clAqua"});
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "clBlue", "clLime"}));
  p->SetColors({"clRed"});
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "clNone", "clNone"}));
  p->SetColorNames({"a", "b", "c", "d"});
  EXPECT_EQ(p->ColorNames(), (QStringList{"a", "b", "c"}));
  // A negative limit is stored as 0, which means no limit: the six colors set next all stay.
  p->SetMaxColors(-4);
  EXPECT_EQ(p->MaxColors(), 0);
  p->SetColors(Numbers(6));
  EXPECT_EQ(p->Colors().size(), 6);
}

TEST_F(PaletteFixture, SelectedColorFindsTheCellByText) {
  p->SetColors({"255", "clRed", "clBlue", "clred"});
  selChanges = 0;
  p->SetSelectedColor(clRed);
  EXPECT_EQ(p->SelectedCell(), 1);  // "255" is red too, but not its text
  EXPECT_EQ(p->SelectedColor(), clRed);
  EXPECT_EQ(selChanges, 1);

  p->SetSelectedColor(0x123456);
  EXPECT_EQ(p->SelectedCell(), -1);
  EXPECT_EQ(p->SelectedColor(), 0x123456);  // without a cell, the value assigned

  // A color without a constant name is found under its text of $ and eight hex digits.
  p->SetColors({"$00123456", "clCustom"});
  p->SetSelectedColor(0x123456);
  EXPECT_EQ(p->SelectedCell(), 0);
  p->SetSelectedColor(clCustom);
  EXPECT_EQ(p->SelectedCell(), 1);
  EXPECT_EQ(p->SelectedColor(), clCustom);
}

TEST_F(PaletteFixture, MousePicksCellsAndClickHandlersCanRefuse) {
  Fill(20);  // a full row of 18 and two cells on the second
  int clicks = 0, clickedIndex = -2;
  TColor clickedColor = 0;
  bool refuse = false;
  // Stays installed to the end of the test, so its button check would also fail if a right click
  // reached it. Setting DontCheck turns the click down after the press has already selected the
  // cell.
  p->OnCellClick = [&](TMouseButton Button, TShiftState, int Index, TColor AColor, bool& DontCheck) {
    EXPECT_EQ(Button, mbLeft);
    ++clicks;
    clickedIndex = Index;
    clickedColor = AColor;
    DontCheck = refuse;
  };
  Enter(*p, 1, 1);
  Click(*p, 25, 20);  // row 1, column 1
  EXPECT_EQ(p->SelectedCell(), 19);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(clickedIndex, 19);
  EXPECT_EQ(clickedColor, TextToColor(p->Colors()[19].toStdString()));
  EXPECT_EQ(selChanges, 1);

  Click(*p, 60, 20);  // right of the last cell of the short row
  EXPECT_EQ(p->SelectedCell(), 19);

  refuse = true;
  Click(*p, 5, 5);
  EXPECT_EQ(p->SelectedCell(), 19);  // back to what the press replaced
  Click(*p, 25, 20);                 // a click on the selected cell keeps it
  EXPECT_EQ(p->SelectedCell(), 19);

  int rightDowns = 0;
  p->OnMouseDown = [&](QObject*, TMouseButton Button, TShiftState, int, int) { rightDowns += Button == mbRight; };
  Send(*p, QEvent::MouseButtonPress, 5, 5, Qt::RightButton);
  Send(*p, QEvent::MouseButtonRelease, 5, 5, Qt::RightButton);
  EXPECT_EQ(p->SelectedCell(), 19);  // only the left button selects
  EXPECT_EQ(rightDowns, 1);

  // The cell to go back to is the one before the last press that changed the
  // selection: a press on the selected cell leaves it as it was.
  refuse = false;
  // Cell 0 replaces 19 and cell 5 replaces 0; the refused press on 5 changes nothing, so the way
  // back still leads to 0.
  Click(*p, 5, 5);
  Click(*p, 95, 5);
  EXPECT_EQ(p->SelectedCell(), 5);
  refuse = true;
  Click(*p, 95, 5);
  EXPECT_EQ(p->SelectedCell(), 0);
}

TEST_F(PaletteFixture, HotCellFollowsThePointer) {
  Fill(20);
  Enter(*p, 5, 5);
  EXPECT_EQ(p->HotCell(), 0);
  Send(*p, QEvent::MouseMove, 25, 20);
  EXPECT_EQ(p->HotCell(), 19);
  Send(*p, QEvent::MouseMove, 60, 20);  // beyond the last cell
  EXPECT_EQ(p->HotCell(), -1);
  Send(*p, QEvent::MouseMove, 20, 0);
  EXPECT_EQ(p->HotCell(), 1);
  Leave(*p);
  EXPECT_EQ(p->HotCell(), -1);
}

TEST_F(PaletteFixture, HintsNameTheCellUnderThePointer) {
  p->SetBounds(0, 0, 90, 18);
  p->SetColors({"clRed", "clTransparent", "CLCUSTOM", "$00336699", "clNone"});
  p->SetShowHint(true);
  // Points at the middle of an 18-pixel cell and hands in a request with text already set, so text
  // that was replaced can be told from text that was left.
  const auto hintAt = [&](int cell) {
    Enter(*p, cell * 18 + 9, 9);
    THintInfo info;
    info.HintStr = "prepared";
    EXPECT_TRUE(p->CMHintShow(info));
    return info;
  };
  const THintInfo red = hintAt(0);
  EXPECT_EQ(red.HintStr, QStringLiteral("RGB(255, 0, 0)\rHex: FF0000"));
  EXPECT_EQ(red.ReshowTimeout, 1);
  EXPECT_EQ(red.HideTimeout, 5000);
  // Constants such as clTransparent and clCustom are named instead of formatted, with the cl
  // prefix dropped in either case of letters and the rest kept as written.
  EXPECT_EQ(hintAt(1).HintStr, QStringLiteral("Transparent"));
  EXPECT_EQ(hintAt(2).HintStr, QStringLiteral("CUSTOM"));

  // Two names for five cells: cell 1 takes its name, cell 3 has none and falls back to the format.
  // The low byte of 0x336699 is red, 0x99 or 153.
  p->SetColorNames({"Warm", "Clear"});
  EXPECT_EQ(hintAt(1).HintStr, QStringLiteral("Clear"));
  EXPECT_EQ(hintAt(3).HintStr, QStringLiteral("RGB(153, 102, 51)\rHex: 996633"));

  int asked = 0;
  p->OnGetHintText = [&](TColor AColor, int Index, QString& HintStr, bool& Handled) {
    ++asked;
    EXPECT_EQ(AColor, 0x336699);
    EXPECT_EQ(Index, 3);
    HintStr = "own text";
    Handled = Index == 3;
  };
  EXPECT_EQ(hintAt(3).HintStr, QStringLiteral("own text"));
  EXPECT_EQ(asked, 1);

  Leave(*p);
  THintInfo none;
  none.HintStr = "prepared";
  EXPECT_TRUE(p->CMHintShow(none));  // no hot cell: the request stays as prepared
  EXPECT_EQ(none.HintStr, QStringLiteral("prepared"));
  // The handler accepts cell 3 alone and would fail its checks on the cell entered next.
  p->OnGetHintText = nullptr;
  p->SetShowHint(false);
  Enter(*p, 9, 9);
  THintInfo off;
  EXPECT_FALSE(p->CMHintShow(off));
}

TEST_F(PaletteFixture, SortingKeepsTheSelectedColor) {
  p->SetColors({"clBlue", "clRed", "$00000080", "clLime"});
  p->SetSelectedCell(1);
  selChanges = listChanges = 0;
  // With no sort mode set yet, the order alone changes nothing; the counts below come from
  // SetSortMode.
  p->SetSortOrder(soDescending);
  p->SetSortMode(smRed);
  // The red values are 255, 128, 0 and 0; blue and lime tie and keep the order they had.
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "$00000080", "clBlue", "clLime"}));
  EXPECT_EQ(p->SelectedCell(), 0);
  EXPECT_EQ(p->SelectedColor(), clRed);
  EXPECT_EQ(selChanges, 1);
  EXPECT_EQ(listChanges, 5);  // emptied, then each entry added back

  p->SetSortMode(smNone);  // the order stays
  EXPECT_EQ(p->Colors()[0], QStringLiteral("clRed"));
  p->SetSortMode(smBlue);
  p->SetColors({"clRed", "clBlue", "$00800000"});  // new colors are sorted as they come
  EXPECT_EQ(p->Colors(), (QStringList{"clBlue", "$00800000", "clRed"}));

  // Sorting is off first, so the unreadable text gets into the list; it is met when sorting
  // starts, and the exception must leave the list as it was.
  p->SetSortMode(smNone);
  p->SetColors({"clRed", "nonsense"});
  EXPECT_THROW(p->SetSortMode(smGreen), EConvertError);
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "nonsense"}));
}

// Cells given as colors keep them as they are: their texts are made when asked for,
// the names come from one store, and sorting, selection and hints work on the values.
TEST_F(PaletteFixture, CellsGivenAsColorsKeepTheirValues) {
  p->SetBounds(0, 0, 90, 18);
  p->SetShowHint(true);
  TPaletteNames names;
  for (const char* n : {"Gr\xC3\xBCn", "", "Trans"}) names.push_back(n);
  // Four cells but three names, so the hint of cell 3 falls back to the format. With true the
  // cells' texts are decimal numbers, 0x336699 giving 3368601, where false further down gives
  // constant names.
  p->SetColorValues({0x008000, clRed, clTransparent, 0x336699}, names, true);
  EXPECT_EQ(p->Colors(), (QStringList{"32768", "255", QString::number(clTransparent), "3368601"}));
  EXPECT_EQ(p->ColorCount(), 4);
  EXPECT_EQ(p->ColorNames(), (QStringList{QString::fromUtf8("Gr\xC3\xBCn"), "", "Trans"}));
  EXPECT_EQ(p->ColorName(3), QString());
  EXPECT_EQ(p->IndexOfColor(clRed), 1);
  EXPECT_EQ(p->IndexOfColor(0x123456), -1);
  p->SetSelectedCell(3);
  EXPECT_EQ(p->SelectedColor(), 0x336699);
  const auto hintAt = [&](int cell) {
    Enter(*p, cell * 18 + 9, 9);
    THintInfo info;
    EXPECT_TRUE(p->CMHintShow(info));
    return info.HintStr;
  };
  EXPECT_EQ(hintAt(0), QString::fromUtf8("Gr\xC3\xBCn"));
  EXPECT_EQ(hintAt(3), QStringLiteral("RGB(153, 102, 51)\rHex: 996633"));

  // Constant texts match a selected color by value, as their texts would; a cell that
  // stands for transparency draws its glyph, not a color.
  p->SetColorValues({clBlue, clRed, clTransparent}, TPaletteNames(), false);
  EXPECT_EQ(p->Colors(), (QStringList{"clBlue", "clRed", "clTransparent"}));
  EXPECT_TRUE(p->ColorNames().isEmpty());
  p->SetSelectedColor(clRed);
  EXPECT_EQ(p->SelectedCell(), 1);
  EXPECT_EQ(hintAt(2), QStringLiteral("Transparent"));
  p->SetSortMode(smRed);
  EXPECT_EQ(p->Colors(), (QStringList{"clBlue", "clRed", "clTransparent"}));
  EXPECT_EQ(p->SelectedCell(), 1);
  p->SetSortOrder(soDescending);  // red 255 twice: their order stays
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "clTransparent", "clBlue"}));
  EXPECT_EQ(p->SelectedColor(), clRed);
  EXPECT_EQ(p->SelectedCell(), 0);

  // MinColors pads with clNone cells, MaxColors cuts cells and names alike.
  p->SetSortMode(smNone);
  p->SetMinColors(4);
  EXPECT_EQ(p->ColorValues().back(), clNone);
  p->SetMinColors(0);
  p->SetMaxColors(2);
  p->SetColorValues({1, 2, 3}, names, true);
  EXPECT_EQ(p->Colors(), (QStringList{"1", "2"}));
  EXPECT_EQ(p->ColorNameCount(), 2);
}

TEST_F(PaletteFixture, PaletteFilesReplaceTheCells) {
  QTemporaryDir dir;
  // Writes a file into the temporary directory, which is removed with its files when the test
  // ends, and returns its path for SetPalette.
  const auto write = [&](const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  };
  p->SetMinColors(10);
  p->SetColorNames({"old"});
  selChanges = 0;
  p->SetPalette(write("a.PAL", "JASC-PAL\r\n0100\r\n2\r\n255 0 0\r\n0 0 255\r\n"));
  EXPECT_EQ(p->Colors(), (QStringList{"clRed", "clBlue"}));  // MinColors does not pad a palette
  EXPECT_TRUE(p->ColorNames().isEmpty());
  EXPECT_EQ(selChanges, 1);
  EXPECT_EQ(p->LastIndex(), 1);

  const QByteArray aco = QByteArray::fromHex("00020001" "0000ffff00000000" "0000" "0000" "0003" "00480069" "0000");
  p->SetPalette(write("b.aco", aco));
  EXPECT_EQ(p->Colors(), QStringList{"clRed"});
  EXPECT_EQ(p->ColorNames(), QStringList{"Hi"});

  // 256 entries of 3 bytes; byte 3 is the first of entry 1, its red.
  QByteArray act(768, '\0');
  act[3] = char(0xFF);
  p->SetPalette(write("c.act", act));
  EXPECT_EQ(p->Colors().size(), 256);
  EXPECT_EQ(p->Colors()[1], QStringLiteral("clRed"));
  EXPECT_TRUE(p->ColorNames().isEmpty());

  // A loaded palette keeps its length under MaxColors, and MinColors only pads.
  p->SetMinColors(0);
  p->SetMaxColors(3);
  p->SetPalette(write("c.act", act));
  p->SetMinColors(2);
  EXPECT_EQ(p->Colors().size(), 256);
  p->SetMaxColors(0);

  // Nothing changes on any failure.
  p->SetMinColors(0);
  // Known cells and names to compare with after each failed load; with MinColors at 0 the list
  // stays at one entry.
  p->SetColors({"clLime"});
  p->SetColorNames({"kept"});
  const struct {
    QString file;
    QString message;
  } failures[] = {
      {write("d.gpl", "GIMP Palette\n"),
       "The file format you are trying to load is not supported in this version of the palette\rPlease send a "
       "request to Orvex along with the files of this format so\rloading support for this file can be added too"},
      {dir.filePath("missing.pal"), "File not found"},
      {write("e.pal", "1 2 x\n"), "'x' is not a valid integer value"},
      {write("f.act", QByteArray(700, '\0')),
       "Read beyond end of file: a color table needs 768 bytes, this file has 700"},
      {write("g.aco", QByteArray::fromHex("0001ffff")),
       "Read beyond end of file: the swatch file claims 65535 colors but holds at most 0"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.file.toStdString());
    try {
      p->SetPalette(f.file);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(QString::fromStdString(e.what()), f.message);
    }
    EXPECT_EQ(p->Colors(), QStringList{"clLime"});
    EXPECT_EQ(p->ColorNames(), QStringList{"kept"});
  }
}

TEST_F(PaletteFixture, CellsShowTheirColorsAndStates) {
  p->SetBounds(0, 0, 72, 18);
  p->SetColors({"clRed", "clLime", "clBlue", "clTransparent"});
  p->SetTransparentStyle(tsPhotoshop);
  QImage img = Grab(*p);
  // Cells are 18 wide, so their middles are at x 9, 27, 45 and 63; x 59 is 5 pixels into the
  // fourth.
  EXPECT_EQ(PixelAt(img, 9, 9), Px(clRed));
  EXPECT_EQ(PixelAt(img, 3, 9), Px(clBtnShadow));  // the swatch outline, three pixels in
  EXPECT_EQ(PixelAt(img, 27, 9), Px(clLime));
  EXPECT_EQ(PixelAt(img, 59, 13), Px(clSilver));  // lower left quarter of the glyph
  EXPECT_EQ(PixelAt(img, 59, 5), Px(clWhite));    // upper left quarter

  p->SetCellStyle(csCorel);
  img = Grab(*p);
  EXPECT_EQ(PixelAt(img, 0, 9), Px(clBlack));   // grid line left of the first cell
  EXPECT_EQ(PixelAt(img, 9, 0), Px(clBlack));   // top line
  EXPECT_EQ(PixelAt(img, 9, 17), Px(clBlack));  // bottom line
  EXPECT_EQ(PixelAt(img, 1, 1), Px(clRed));     // the color reaches the lines

  p->SetSelectedCell(1);
  img = Grab(*p);
  EXPECT_EQ(PixelAt(img, 27, 9), Px(clLime));
  EXPECT_NE(PixelAt(img, 19, 9), Px(clLime));  // the selection's face shows around it
  EXPECT_NE(PixelAt(img, 18, 9), Px(clBlack));

  p->setEnabled(false);
  img = Grab(*p);
  EXPECT_EQ(PixelAt(img, 9, 9), 0x808080u);
  p->setEnabled(true);

  TRect passed;
  // The handler returns without setting Handled for cells other than 2, so those are left to the
  // grid.
  p->OnPaintCell = [&](TCanvas& c, TRect R, TColor AColor, int Index, TColorCellState, TTransparentStyle&,
                       bool& Handled) {
    if (Index != 2) return;
    EXPECT_EQ(AColor, clBlue);
    passed = R;
    c.Brush.Color = clYellow;
    c.FillRect(R);
    Handled = true;
  };
  img = Grab(*p);
  // Cell 2 starts at 2 * 18 = 36, and its right edge is 36 + 18 + 1 = 55.
  EXPECT_EQ(passed, (TRect{36, 0, 55, 18}));  // one pixel wider on a joined grid
  EXPECT_EQ(PixelAt(img, 45, 9), Px(clYellow));
}

// Both cell styles with every transparency glyph, a selected cell (red), a hot cell
// (lime) and a disabled grid per style. TINTORA_SCREENSHOT_DIR keeps the picture.
TEST(ColorPaletteLook, EveryGlyphAndStateDraws) {
  // tsNone comes last because index 4 is the picture the other four are compared with, besides
  // each other.
  const TTransparentStyle glyphs[] = {tsPhotoshop, tsPhotoshop2, tsCorel, tsMicroangelo, tsNone};
  const int cell = 24, cols = 6;
  QWidget host;
  host.resize(2 * (cols * cell + 16), 6 * (cell + 8));
  host.show();
  // The style's number also serves as the column in the window and the first index of shots, so it
  // has to be 0 or 1. show() is needed because a child added to a window already visible stays
  // hidden.
  const auto makeGrid = [&](TCellStyle style, TTransparentStyle glyph, int col, int row) {
    auto* g = new TmbColorPalette(&host);
    g->SetCellSize(cell);
    g->SetBounds(col * (cols * cell + 16) + 4, row * (cell + 8) + 4, cols * cell, cell);
    g->SetCellStyle(style);
    g->SetTransparentStyle(glyph);
    g->SetColors({"clRed", "clLime", "clBlue", "clTransparent", "clCustom", "$00336699"});
    g->SetSelectedCell(0);
    g->show();
    return g;
  };
  QImage shots[2][5];
  for (TCellStyle style : {csDefault, csCorel}) {
    for (int i = 0; i < 5; ++i) {
      TmbColorPalette* g = makeGrid(style, glyphs[i], style, i);
      Enter(*g, cell + cell / 2, cell / 2);  // lime is hot
      // Cuts out cell 3, the clTransparent one, from x 72 to 95; the selection and the hot state
      // are on other cells, so the glyph is what differs.
      shots[style][i] = Grab(*g).copy(3 * cell, 0, cell, cell);
    }
    makeGrid(style, tsPhotoshop, style, 5)->setEnabled(false);
  }
  for (int style = 0; style < 2; ++style)
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "cell style " << style << " glyph " << i);
      EXPECT_NE(shots[style][i], shots[style][4]);
      for (int j = 0; j < i; ++j) EXPECT_NE(shots[style][i], shots[style][j]);
    }
  if (const char* dir = std::getenv("TINTORA_SCREENSHOT_DIR"))
    Grab(host).save(QDir(QString::fromLocal8Bit(dir)).filePath("palette-grid.png"));
}

// The window that may be resized: at its one size nothing differs from the window
// that may not (every control in place, every page's pixels the same), and larger,
// every page's main picture grows while nothing overlaps or leaves the window. The
// option and the size are kept in the settings file.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>

#include "app/CMYKMixerPage.h"
#include "app/ContrastPage.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/RepositoryPage.h"
#include "app/SLHBoxPage.h"
#include "app/SettingsForm.h"
#include "app/WebColorsPage.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "pickers/VColorPicker.h"
#include "platform/Dialogs.h"
#include "platform/PageControl.h"
#include "swatches/ContrastSample.h"
#include "swatches/HistoryStrip.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

struct RecordingDialogs : TDialogs {
  QStringList* errors;
  explicit RecordingDialogs(QStringList* e) : errors(e) {}
  void ShowError(QWidget*, const QString& Text) override { errors->append(Text); }
};

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The main pictures of the pages and the directions each grows in.
struct TPicture {
  const char* name;
  std::function<QWidget*(TfrmMain&)> page;
  std::function<QWidget*(TfrmMain&)> picture;
  bool across, down;
};
const TPicture kPictures[] = {
    {"SLH box", [](TfrmMain& f) { return f.shSLHBox; }, [](TfrmMain& f) { return f.shSLHBox->SLHBox; }, true, true},
    {"RGB box", [](TfrmMain& f) { return f.shRGBBox; }, [](TfrmMain& f) { return f.shRGBBox->RBox; }, true, true},
    {"red slider", [](TfrmMain& f) { return f.shRGBBox; }, [](TfrmMain& f) { return f.shRGBBox->RPicker; }, false,
     true},
    {"honeycomb", [](TfrmMain& f) { return f.shHexaPicker; }, [](TfrmMain& f) { return f.shHexaPicker->HexaPicker; },
     true, true},
    {"HSL ring", [](TfrmMain& f) { return f.shHSLRing; }, [](TfrmMain& f) { return f.shHSLRing->HSLRing; }, true,
     true},
    {"HSV wheel", [](TfrmMain& f) { return f.shHSVCircle; }, [](TfrmMain& f) { return f.shHSVCircle->HSVCircle; },
     true, true},
    {"value slider", [](TfrmMain& f) { return f.shHSVCircle; }, [](TfrmMain& f) { return f.shHSVCircle->VPicker; },
     false, true},
    {"image view", [](TfrmMain& f) { return f.shImagePicker; }, [](TfrmMain& f) { return f.shImagePicker->ScrollBox; },
     true, true},
    {"palette grid", [](TfrmMain& f) { return f.shWebCols; }, [](TfrmMain& f) { return f.shWebCols->WebCols; }, true,
     true},
    {"mixed swatch", [](TfrmMain& f) { return f.shCMYK; }, [](TfrmMain& f) { return f.shCMYK->CMYKPreview; }, true,
     true},
    {"cyan bar", [](TfrmMain& f) { return f.shCMYK; }, [](TfrmMain& f) { return f.shCMYK->scrC; }, true, false},
    {"black bar", [](TfrmMain& f) { return f.shCMYK; }, [](TfrmMain& f) { return f.shCMYK->scrK; }, true, false},
    {"repository list", [](TfrmMain& f) { return f.shRepository; },
     [](TfrmMain& f) { return f.shRepository->ColorTree; }, true, true},
    {"contrast sample", [](TfrmMain& f) { return f.shContrast; }, [](TfrmMain& f) { return f.shContrast->Sample; },
     true, true},
};

// The bounds of what W draws other than the page's background.
QRect DrawnBounds(QWidget& W) {
  const QImage img = W.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRgb back = W.palette().color(QPalette::Window).rgb() & 0xFFFFFF;
  QRect r;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if ((row[x] & 0xFFFFFF) != back) r |= QRect(x, y, 1, 1);
  }
  return r;
}

// Whether W lies inside a scrolling area's view, where it may reach past the view.
bool Scrolled(const QWidget* W) {
  for (const QWidget* p = W->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
      return true;
  return false;
}

std::string Named(const QWidget* W) {
  return std::string(W->metaObject()->className()) + " " + W->objectName().toStdString() +
         (qobject_cast<const QLabel*>(W) ? " \"" + static_cast<const QLabel*>(W)->text().toStdString() + "\"" : "");
}

// The controls shown on Page (its direct children), and the pairs of them that overlap.
std::vector<QWidget*> ShownControls(QWidget& Page) {
  std::vector<QWidget*> shown;
  for (QWidget* w : Page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isWindow() && w->isVisibleTo(&Page)) shown.push_back(w);
  return shown;
}
std::vector<std::pair<QWidget*, QWidget*>> Overlaps(QWidget& Page) {
  const std::vector<QWidget*> shown = ShownControls(Page);
  std::vector<std::pair<QWidget*, QWidget*>> out;
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b)
      if (shown[a]->geometry().intersects(shown[b]->geometry())) out.emplace_back(shown[a], shown[b]);
  return out;
}

struct ResizableWindow : ::testing::Test {
  QStringList errors;
  std::unique_ptr<TDialogs> previous;
  QTemporaryDir dir;
  QString iniPath = dir.filePath(QStringLiteral("Tintora.ini"));

  void SetUp() override { previous = SetDialogs(std::make_unique<RecordingDialogs>(&errors)); }
  void TearDown() override {
    SetDialogs(std::move(previous));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void WriteIni(const QByteArray& Text) {
    QFile f(iniPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Text);
  }
  QByteArray ReadIni() {
    QFile f(iniPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // The window's pixels and every control's place, with each page shown in turn.
  struct TShots {
    std::vector<QImage> pages;
    std::map<const QWidget*, QRect> places;
  };
  static TShots Shoot(TfrmMain& Form) {
    TShots s;
    for (int i = 0; i < Form.PageControl->PageCount(); ++i) {
      Form.PageControl->SetActivePageIndex(i);
      Settle();
      s.pages.push_back(Form.grab().toImage());
    }
    Form.PageControl->SetActivePageIndex(0);
    Settle();
    for (const QWidget* w : Form.findChildren<QWidget*>()) s.places[w] = w->geometry();
    return s;
  }
  static void ExpectSame(const TShots& A, const TShots& B, const TfrmMain& Form, const char* What) {
    ASSERT_EQ(A.pages.size(), B.pages.size());
    for (std::size_t i = 0; i < A.pages.size(); ++i)
      EXPECT_TRUE(A.pages[i] == B.pages[i])
          << What << ": page " << Form.PageControl->tabText(int(i)).toStdString() << " looks different";
    for (const auto& [w, place] : A.places) {
      const auto it = B.places.find(w);
      ASSERT_NE(it, B.places.end());
      EXPECT_EQ(it->second, place) << What << ": " << w->metaObject()->className() << " "
                                   << w->objectName().toStdString() << " moved";
    }
  }
};

}  // namespace

TEST_F(ResizableWindow, AtItsOneSizeTheWindowIsTheSameWithTheOptionOnOrOff) {
  TfrmMain form(dir.path());
  EXPECT_FALSE(form.Resizable());
  form.show();
  Settle();
  const TShots fixed = Shoot(form);

  form.SetResizable(true);
  Settle();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.size(), TfrmMain::DefaultClientSize());
  EXPECT_EQ(form.minimumSize(), TfrmMain::DefaultClientSize());
  EXPECT_GT(form.maximumSize().width(), 10000);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  ExpectSame(fixed, Shoot(form), form, "option on");

  // Grown and brought back: every control at its place again, every pixel as it was.
  form.resize(TfrmMain::DefaultClientSize() * 2);
  Shoot(form);
  form.resize(TfrmMain::DefaultClientSize());
  Settle();
  ExpectSame(fixed, Shoot(form), form, "grown and back");

  // Turned off while large: back to the one size.
  form.resize(TfrmMain::DefaultClientSize() * 1.5);
  Settle();
  form.SetResizable(false);
  Settle();
  EXPECT_EQ(form.size(), TfrmMain::DefaultClientSize());
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  ExpectSame(fixed, Shoot(form), form, "option off again");
}

TEST_F(ResizableWindow, LargerPagesGrowTheirPicturesWithoutOverlapOrLeavingTheWindow) {
  TfrmMain form(dir.path());
  form.SetResizable(true);
  form.show();
  Settle();
  // The pictures and what they draw at the one size.
  std::vector<QRect> designPlace, designDrawn;
  for (const TPicture& p : kPictures) {
    form.PageControl->SetActivePage(p.page(form));
    Settle();
    designPlace.push_back(p.picture(form)->geometry());
    designDrawn.push_back(DrawnBounds(*p.picture(form)));
  }
  // Labels whose box reaches under their field, as the controls are placed at the usual size.
  std::set<std::pair<QWidget*, QWidget*>> designOverlaps;
  for (int k = 0; k < form.PageControl->PageCount(); ++k) {
    form.PageControl->SetActivePageIndex(k);
    Settle();
    for (const auto& pair : Overlaps(*form.PageControl->Pages(k))) designOverlaps.insert(pair);
  }
  // At the one size some tabs are behind the scroll arrows.
  QTabBar* tabs = form.PageControl->tabBar();
  const auto arrowsShown = [tabs] {
    for (const QToolButton* b : tabs->findChildren<QToolButton*>())
      if (b->isVisible()) return true;
    return false;
  };
  EXPECT_TRUE(arrowsShown());

  for (const double factor : {1.6, 2.5}) {
    SCOPED_TRACE(factor);
    form.resize(TfrmMain::DefaultClientSize() * factor);
    Settle();
    ASSERT_EQ(form.size(), TfrmMain::DefaultClientSize() * factor);
    const QSize growth = form.size() - TfrmMain::DefaultClientSize();

    // The right panel and the opacity bar keep to the right edge, the window buttons
    // to the bottom right, the page area takes the rest.
    EXPECT_EQ(form.pnlRight->geometry().right(), form.width() - 1);
    EXPECT_EQ(form.tbOpacity->geometry(), QRect(466 + growth.width(), 133, 99, 20));
    EXPECT_EQ(form.btnClose->mapTo(&form, QPoint()), QPoint(480, 360 + 11) + QPoint(growth.width(), growth.height()));
    EXPECT_EQ(form.PageControl->size(), QSize(420, 327) + growth);
    // The history strip keeps its left end and reaches the first window button.
    EXPECT_EQ(form.HistoryStrip->geometry().left(), 14);
    EXPECT_EQ(form.HistoryStrip->geometry().right() + 1 + 8, form.btnSettings->x());

    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
      const TPicture& p = kPictures[i];
      QWidget* page = p.page(form);
      form.PageControl->SetActivePage(page);
      Settle();
      QWidget* picture = p.picture(form);
      const QRect place = picture->geometry(), drawn = DrawnBounds(*picture);
      const double least = 0.9 * factor;
      if (p.across) {
        EXPECT_GE(place.width(), designPlace[i].width() * least) << p.name;
        EXPECT_GE(drawn.width(), designDrawn[i].width() * least) << p.name << " draws no wider";
      } else {
        EXPECT_EQ(place.width(), designPlace[i].width()) << p.name;
      }
      if (p.down) {
        EXPECT_GE(place.height(), designPlace[i].height() * least) << p.name;
        EXPECT_GE(drawn.height(), designDrawn[i].height() * least) << p.name << " draws no taller";
      } else {
        EXPECT_EQ(place.height(), designPlace[i].height()) << p.name;
      }
    }

    // Every page: its controls inside the page and apart from each other (as apart as
    // at the usual size), the page and everything shown inside the window.
    for (int k = 0; k < form.PageControl->PageCount(); ++k) {
      QWidget* page = form.PageControl->Pages(k);
      const std::string name = form.PageControl->tabText(k).toStdString();
      form.PageControl->SetActivePage(page);
      Settle();
      for (QWidget* w : ShownControls(*page))
        EXPECT_TRUE(page->rect().contains(w->geometry())) << name << ": " << Named(w) << " leaves the page";
      for (const auto& [a, b] : Overlaps(*page))
        EXPECT_TRUE(designOverlaps.count({a, b}))
            << name << ": " << Named(a) << " overlaps " << Named(b) << " (apart at the usual size)";
      for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&form) || Scrolled(w)) continue;
        EXPECT_TRUE(form.rect().contains(QRect(w->mapTo(&form, QPoint()), w->size())))
            << name << ": " << Named(w) << " leaves the window";
      }
    }
  }
  // As wide as this, every tab shows.
  EXPECT_FALSE(arrowsShown());
  for (int i = 0; i < tabs->count(); ++i) EXPECT_TRUE(tabs->rect().contains(tabs->tabRect(i))) << i;
}

TEST_F(ResizableWindow, TheOptionAndTheSizeAreKeptInTheSettingsFile) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSize def = TfrmMain::DefaultClientSize();
  struct Case {
    const char* name;
    QByteArray stored;
    bool resizable;
    QSize size;
  } cases[] = {
      {"no key: the one size", "[Settings]\nWidth=700\nHeight=500\n", false, def},
      {"resizable at a stored size", "[Settings]\nResizable=1\nWidth=700\nHeight=500\n", true, {700, 500}},
      {"resizable without a size", "[Settings]\nResizable=1\n", true, def},
      {"never smaller than the one size", "[Settings]\nResizable=1\nWidth=100\nHeight=-5\n", true, def},
      {"never larger than the screen", "[Settings]\nResizable=1\nWidth=100000\nHeight=100000\n", true,
       screen.expandedTo(def)},
  };
  for (const Case& c : cases) {
    WriteIni(c.stored);
    TfrmMain form(dir.path());
    EXPECT_EQ(form.Resizable(), c.resizable) << c.name;
    EXPECT_EQ(form.size(), c.size) << c.name;
  }

  // A window never made resizable writes none of the keys.
  QFile::remove(iniPath);
  {
    TfrmMain form(dir.path());
    form.close();
  }
  EXPECT_FALSE(ReadIni().contains("Resizable")) << ReadIni().constData();
  EXPECT_FALSE(ReadIni().contains("Width")) << ReadIni().constData();

  // Turned on in View Settings and resized: the option and the size are written.
  {
    TfrmMain form(dir.path());
    QTimer::singleShot(0, &form, [&] {
      EXPECT_FALSE(form.frmSettings->cbResizable->isChecked());
      EXPECT_EQ(form.frmSettings->cbResizable->text(), QStringLiteral("Let the window be &resized"));
      form.frmSettings->cbResizable->setChecked(true);
      form.frmSettings->accept();
    });
    form.btnSettingsClick(nullptr);
    EXPECT_TRUE(form.Resizable());
    form.resize(650, 450);
    form.close();
  }
  EXPECT_TRUE(ReadIni().contains("Resizable=1\n")) << ReadIni().constData();
  EXPECT_TRUE(ReadIni().contains("Width=650\n")) << ReadIni().constData();
  EXPECT_TRUE(ReadIni().contains("Height=450\n")) << ReadIni().constData();

  // Turned off: the window is back at its one size, the stored size waits for next time.
  {
    TfrmMain form(dir.path());
    EXPECT_EQ(form.size(), QSize(650, 450));
    form.SetResizable(false);
    EXPECT_EQ(form.size(), def);
    form.close();
  }
  EXPECT_TRUE(ReadIni().contains("Resizable=0\n")) << ReadIni().constData();
  EXPECT_TRUE(ReadIni().contains("Width=650\n")) << ReadIni().constData();
}

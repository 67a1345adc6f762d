// The window's part of the settings file: its own keys in [Settings], and the walk
// over its pages, each of which reads and writes its own section.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>
#include <vector>

#include "app/CopyFormatSettings.h"
#include "app/HistoryKeeper.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "grab/mbDeskPickerButton.h"
#include "app/SettingsFile.h"
#include "core/ColorHistory.h"
#include "core/ColorText.h"
#include "core/CssColorFormats.h"
#include "core/SettingsPlace.h"
#include "core/WindowPlacement.h"
#include "platform/IniFile.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPreview.h"

namespace {

const QString kSettings = QString::fromLatin1(kSettingsSection);

// A place saved at another desktop scale, or on a screen since removed, could leave
// the window partly out of reach: it opens fully on the screen that holds most of it.
QPoint VisiblePosition(QPoint pos, QSize size) {
  std::vector<TRect> screens;
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect a = s->availableGeometry();
    screens.push_back(Bounds(a.x(), a.y(), a.width(), a.height()));
  }
  const TPoint p = PlaceOnScreen(TPoint{pos.x(), pos.y()}, size.width(), size.height(), screens);
  return {p.X, p.Y};
}

// A stored window size: no smaller than the window's one size, no larger than the
// free area of the screen the window opens on.
QSize StoredClientSize(QSize stored, QPoint pos) {
  QSize size = stored.expandedTo(TfrmMain::DefaultClientSize());
  const QScreen* screen = QGuiApplication::screenAt(pos);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) size = size.boundedTo(screen->availableGeometry().size().expandedTo(TfrmMain::DefaultClientSize()));
  return size;
}

}  // namespace

void TfrmMain::ApplySettings(const TIniFile& Ini, const QString& DefaultRepo) {
  const TSettingsReader settings(Ini, kSettings);
  // First, so that no page follows the colors the other pages' settings report.
  FollowColor = settings.Bool("FollowColor", true);
  SetShowLoupe(settings.Bool(kShowLoupeKey, kShowLoupeDefault));
  btnGrab->SetRawColors(settings.Bool(kRawScreenColorsKey, kRawScreenColorsDefault));
  SetHistoryOptions(settings.Bool(kKeepHistoryKey, kKeepHistoryDefault), settings.Int(kHistorySizeKey, kHistorySizeDefault),
                    settings.Bool("NameKeptColors", false));
  shRepository->ConfirmKeep = settings.Bool("ConfirmKeep", true);
  CopyAfterPick = settings.Text("CopyAfterPick");
  const QPoint pos(settings.Int("Left", 10), settings.Int("Top", 10));
  SetResizable(settings.Bool("Resizable", false));
  if (Resizable()) {
    const QSize def = DefaultClientSize();
    resize(StoredClientSize(QSize(settings.Int("Width", def.width()), settings.Int("Height", def.height())), pos));
  }
  move(VisiblePosition(pos, frameGeometry().size()));

  // A page made later takes its keys then, as the file held them now. Its tab is
  // shown and placed at once; the default place is the page's in the initial order.
  for (int i = 0; i < int(sheets_.size()); ++i) {
    const TSettingsReader s(Ini, sheets_[i].Section);
    WhenPageMade(sheets_[i].Name, [s](QWidget& Page) {
      if (auto* page = dynamic_cast<TPageSettings*>(&Page)) page->ReadSettings(s);
    });
    QWidget* tab = PageTab(sheets_[i].Name);
    PageControl->SetTabVisible(tab, s.Bool("Visible", true));
    // A list move: the pages in between shift by one place; out-of-range positions clamp.
    PageControl->SetPageIndex(tab, s.Int("Pos", i));
  }

  ColorPreview->SetColor(settings.Int("Color", 0));
  // The value the color was given, when it says more than Color; one that no longer
  // gives Color (the file edited by hand) is left out.
  const TColorText value = ParseColorText(settings.Text("ColorValue").toStdString());
  if (value.Ok && value.Value.Color == ColorPreview->Color()) ColorPreview->SetColorValue(value.Value);
  tbOpacity->setValue(settings.Int("Opacity", 100));
  int active = settings.Int("Active", 0);
  if (active < 0 || active >= PageControl->PageCount()) active = 0;
  PageControl->SetActivePageIndex(active);

  UserCopyFormats = LoadUserCopyFormats(Ini);
  // An empty path names no file; a relative one is taken from the folder the default
  // lives in rather than from wherever the program happened to be started.
  const QString repo = Ini.ReadString(kSettings, QStringLiteral("Repo"), DefaultRepo);
  RepoFileName = repo.isEmpty() ? DefaultRepo : QFileInfo(QFileInfo(DefaultRepo).dir(), repo).absoluteFilePath();
}

void TfrmMain::StoreSettings(TIniFile& Ini) const {
  StoreUserCopyFormats(Ini, UserCopyFormats);
  TSettingsWriter settings(Ini, kSettings);
  settings.Int("Left", x());
  settings.Int("Top", y());
  // Only a file that was ever given a resizable window holds these keys; a window of
  // the one size leaves the stored size for the next time it may be resized.
  if (Resizable() || !settings.Stored("Resizable").isEmpty()) settings.Bool("Resizable", Resizable());
  if (Resizable()) {
    settings.Int("Width", width());
    settings.Int("Height", height());
  }
  settings.Int("Color", ColorPreview->Color());
  const TColorValue& value = ColorPreview->Value();
  if (!IsPlainColorValue(value))
    settings.Text("ColorValue", QString::fromStdString(CssValueText(value, value.Space)));
  else if (!settings.Stored("ColorValue").isEmpty())
    settings.Text("ColorValue", QString());
  settings.Int("Opacity", tbOpacity->value());
  settings.Bool("FollowColor", FollowColor);
  settings.Bool(kShowLoupeKey, ShowLoupe());
  if (btnGrab->RawColors() || !settings.Stored(kRawScreenColorsKey).isEmpty())
    settings.Bool(kRawScreenColorsKey, btnGrab->RawColors());
  settings.Bool(kKeepHistoryKey, History->Enabled());
  settings.Int(kHistorySizeKey, History->Capacity());
  settings.Bool("NameKeptColors", shRepository->NameKeptColors);
  settings.Bool("ConfirmKeep", shRepository->ConfirmKeep);
  settings.Text("CopyAfterPick", CopyAfterPick);
  // A page never made keeps in the file the values it was given from there.
  for (const TSheet& sheet : sheets_) {
    TSettingsWriter s(Ini, sheet.Section);
    QWidget* tab = PageTab(sheet.Name);
    auto* slot = qobject_cast<TPageSlot*>(tab);
    QWidget* page = slot ? (slot->Made() ? slot->Page() : nullptr) : tab;
    if (const auto* own = dynamic_cast<const TPageSettings*>(page)) own->WriteSettings(s);
    s.Bool("Visible", PageControl->TabVisible(tab));
    s.Int("Pos", PageControl->PageIndex(tab));
  }
  settings.Int("Active", PageControl->ActivePageIndex());
  Ini.WriteString(kSettings, QStringLiteral("Repo"), RepoFileName);
}

#include "app/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/CMYKMixerPage.h"
#include "app/CopyFormatSettings.h"
#include "app/ContrastPage.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/HistoryKeeper.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/OkLchPage.h"
#include "app/RGBBoxPage.h"
#include "app/RepositoryPage.h"
#include "app/SchemesPage.h"
#include "app/SLHBoxPage.h"
#include "app/WebColorsPage.h"
#include "core/ColorHistory.h"
#include "core/WindowPlacement.h"
#include "platform/IniFile.h"
#include "platform/PageControl.h"
#include "pickers/BAxisColorPicker.h"
#include "pickers/BColorPicker.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/GColorPicker.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "pickers/VColorPicker.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

const QString kSettings = QStringLiteral("Settings");

// The keys of one section.
class TSectionReader {
 public:
  TSectionReader(const TIniFile& ini, const char* section) : ini_(ini), section_(QString::fromLatin1(section)) {}
  int Int(const char* key, int def) const { return ini_.ReadInteger(section_, QString::fromLatin1(key), def); }
  bool Bool(const char* key, bool def) const { return ini_.ReadBool(section_, QString::fromLatin1(key), def); }
  QString Text(const char* key) const { return ini_.ReadString(section_, QString::fromLatin1(key), QString()); }

 private:
  const TIniFile& ini_;
  QString section_;
};

class TSectionWriter {
 public:
  TSectionWriter(TIniFile& ini, const char* section) : ini_(ini), section_(QString::fromLatin1(section)) {}
  void Int(const char* key, int value) { ini_.WriteInteger(section_, QString::fromLatin1(key), value); }
  void Bool(const char* key, bool value) { ini_.WriteBool(section_, QString::fromLatin1(key), value); }
  void Text(const char* key, const QString& value) { ini_.WriteString(section_, QString::fromLatin1(key), value); }
  // What the file holds now (empty when the key is missing).
  QString Stored(const char* key) const { return ini_.ReadString(section_, QString::fromLatin1(key), QString()); }

 private:
  TIniFile& ini_;
  QString section_;
};

// Every page section ends with the page's tab visibility and its position; the
// default position is the page's place in the window's initial order.
void ApplyPage(TfrmMain& f, const TSectionReader& s, const char* name, int initialIndex) {
  QWidget* page = f.PageTab(QString::fromLatin1(name));
  f.PageControl->SetTabVisible(page, s.Bool("Visible", true));
  // A list move: the pages in between shift by one place; out-of-range positions clamp.
  f.PageControl->SetPageIndex(page, s.Int("Pos", initialIndex));
}

void StorePage(const TfrmMain& f, TSectionWriter& s, const char* name) {
  QWidget* page = f.PageTab(QString::fromLatin1(name));
  s.Bool("Visible", f.PageControl->TabVisible(page));
  s.Int("Pos", f.PageControl->PageIndex(page));
}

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

void ApplySettings(TfrmMain& Form, const TIniFile& Ini, const QString& DefaultRepo) {
  const TSectionReader settings(Ini, "Settings");
  // First, so that no page follows the colors the other pages' settings report.
  Form.FollowColor = settings.Bool("FollowColor", true);
  Form.SetShowLoupe(settings.Bool("ShowLoupe", true));
  Form.SetHistoryOptions(settings.Bool("KeepHistory", true), settings.Int("HistorySize", kDefaultHistorySize),
                         settings.Bool("NameKeptColors", false));
  Form.shRepository->ConfirmKeep = settings.Bool("ConfirmKeep", true);
  Form.CopyAfterPick = settings.Text("CopyAfterPick");
  const QPoint pos(settings.Int("Left", 10), settings.Int("Top", 10));
  Form.SetResizable(settings.Bool("Resizable", false));
  if (Form.Resizable()) {
    const QSize def = TfrmMain::DefaultClientSize();
    Form.resize(StoredClientSize(QSize(settings.Int("Width", def.width()), settings.Int("Height", def.height())), pos));
  }
  Form.move(VisiblePosition(pos, Form.frameGeometry().size()));

  // A page made later takes these values then: each block reads its section now and
  // hands the page what to set.
  {
    const TSectionReader s(Ini, "SLH Box");
    const int sat = s.Int("S", 0), lum = s.Int("L", 0), hue = s.Int("H", 0);
    Form.WhenPageMade(QStringLiteral("shSLHBox"), [&Form, sat, lum, hue] {
      TSLHColorPicker& p = *Form.shSLHBox->SLHBox;
      p.SetSaturation(sat);
      p.SetLuminance(lum);
      p.SetHue(hue);
    });
    ApplyPage(Form, s, "shSLHBox", 0);
  }
  {
    // Each box's fixed channel goes through its slider, which passes it on to the box.
    const TSectionReader s(Ini, "RGB Box");
    const std::array<int, 9> v = {s.Int("RBox R", 0), s.Int("RBox G", 0), s.Int("RBox B", 0),
                      s.Int("GBox R", 0), s.Int("GBox G", 0), s.Int("GBox B", 0),
                      s.Int("BBox R", 0), s.Int("BBox G", 0), s.Int("BBox B", 0)};
    const int type = s.Int("Type", 0);
    Form.WhenPageMade(QStringLiteral("shRGBBox"), [&Form, v, type] {
      TRGBBoxPage& p = *Form.shRGBBox;
      p.RPicker->SetRed(v[0]);
      p.RBox->SetGValue(v[1]);
      p.RBox->SetBValue(v[2]);
      p.GBox->SetRValue(v[3]);
      p.GPicker->SetGreen(v[4]);
      p.GBox->SetBValue(v[5]);
      p.BBox->SetRValue(v[6]);
      p.BBox->SetGValue(v[7]);
      p.BPicker->SetBlue(v[8]);
      // An index outside the three items leaves the combo box without selection.
      p.cmbRGBBoxType->setCurrentIndex(type);
    });
    ApplyPage(Form, s, "shRGBBox", 1);
  }
  {
    const TSectionReader s(Ini, "Hexa Picker");
    const int intensity = s.Int("Intensity", 0), color = s.Int("Color", 0);
    Form.WhenPageMade(QStringLiteral("shHexaPicker"), [&Form, intensity, color] {
      Form.shHexaPicker->HexaPicker->SetIntensity(intensity);
      Form.shHexaPicker->HexaPicker->SetSelectedColor(color);
    });
    ApplyPage(Form, s, "shHexaPicker", 2);
  }
  {
    const TSectionReader s(Ini, "HSL Ring");
    const int hue = s.Int("H", 0), sat = s.Int("S", 0), lum = s.Int("L", 0);
    Form.WhenPageMade(QStringLiteral("shHSLRing"), [&Form, hue, sat, lum] {
      THSLRingPicker& p = *Form.shHSLRing->HSLRing;
      p.SetHue(hue);
      p.SetSaturation(sat);
      p.SetLuminance(lum);
    });
    ApplyPage(Form, s, "shHSLRing", 3);
  }
  {
    const TSectionReader s(Ini, "HSV Circle");
    const int hue = s.Int("H", 0), sat = s.Int("S", 0), value = s.Int("V", 0);
    Form.WhenPageMade(QStringLiteral("shHSVCircle"), [&Form, hue, sat, value] {
      THSVCirclePage& p = *Form.shHSVCircle;
      p.HSVCircle->SetHue(hue);
      p.HSVCircle->SetSaturation(sat);
      p.VPicker->SetValue(value);  // reaches the wheel through the slider's handler
    });
    ApplyPage(Form, s, "shHSVCircle", 4);
  }
  ApplyPage(Form, TSectionReader(Ini, "Image Picker"), "shImagePicker", 5);
  {
    const TSectionReader s(Ini, "Web Colors");
    const QString palette = s.Text("Palette");
    const int cell = s.Int("Color", 0);  // a cell index
    Form.WhenPageMade(QStringLiteral("shWebCols"), [&Form, palette, cell] {
      // The palette first (none: the web-safe colors), so the cell index is one of its cells.
      Form.shWebCols->RestorePalette(palette);
      Form.shWebCols->WebCols->SetSelectedCell(cell);
    });
    ApplyPage(Form, s, "shWebCols", 6);
  }
  {
    const TSectionReader s(Ini, "CMYK Mixer");
    const int c = s.Int("C", 0), m = s.Int("M", 0), y = s.Int("Y", 0), k = s.Int("K", 0);
    Form.WhenPageMade(QStringLiteral("shCMYK"), [&Form, c, m, y, k] {
      TCMYKMixerPage& p = *Form.shCMYK;
      p.scrC->setValue(c);
      p.scrM->setValue(m);
      p.scrY->setValue(y);
      p.scrK->setValue(k);
    });
    ApplyPage(Form, s, "shCMYK", 7);
  }
  {
    // The folder the file dialogs last chose a file in (an installed copy only).
    const TSectionReader s(Ini, "Repository");
    Form.shRepository->FileDialogFolders.SetLast(s.Text("FileFolder"));
    ApplyPage(Form, s, "shRepository", 8);
  }
  {
    const TSectionReader s(Ini, "Contrast");
    const int background = s.Int("Background", clWhite);
    Form.WhenPageMade(QStringLiteral("shContrast"), [&Form, background] { Form.shContrast->SetBackground(background); });
    ApplyPage(Form, s, "shContrast", 9);
  }
  {
    // Lightness in percent, chroma, hue in degrees, as the page's fields show them.
    const TSectionReader s(Ini, "OKLCH");
    const QString l = s.Text("L"), c = s.Text("C"), h = s.Text("H");
    Form.WhenPageMade(QStringLiteral("shOKLCH"), [&Form, l, c, h] {
      const TOkLch shown = Form.shOKLCH->Lch();
      const auto number = [](const QString& text, double def) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok && std::isfinite(v) ? v : def;
      };
      Form.shOKLCH->SetLch({number(l, shown.L * 100) / 100, number(c, shown.C), number(h, shown.H)});
    });
    ApplyPage(Form, s, "shOKLCH", 10);
  }
  {
    const TSectionReader s(Ini, "Schemes");
    const QString harmony = s.Text("Harmony"), steps = s.Text("MixSteps"), mixColor = s.Text("MixColor");
    const QString rampName = s.Text("RampName");  // empty: the ramp follows the color's name
    const bool hueShift = s.Bool("HueShift", false);
    const int mixSpace = s.Int("MixSpace", 0);
    Form.WhenPageMade(QStringLiteral("shSchemes"), [&Form, harmony, steps, mixColor, hueShift, mixSpace, rampName] {
      TSchemesPage& p = *Form.shSchemes;
      // A key that is missing or no number leaves the page's own default.
      const auto whole = [](const QString& text, int def) {
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? v : def;
      };
      p.cmbHarmony->setCurrentIndex(std::clamp(whole(harmony, p.cmbHarmony->currentIndex()), 0, HarmonyCount - 1));
      p.cbHueShift->setChecked(hueShift);
      p.cmbMixSpace->setCurrentIndex(std::clamp(mixSpace, 0, MixSpaceCount - 1));
      p.sedtMixSteps->setValue(whole(steps, p.sedtMixSteps->value()));
      p.SetSecondColor(whole(mixColor, int(p.SecondColor())));
      p.SetUserRampName(rampName);
    });
    ApplyPage(Form, s, "shSchemes", 11);
  }

  Form.ColorPreview->SetColor(settings.Int("Color", 0));
  Form.tbOpacity->setValue(settings.Int("Opacity", 100));
  int active = settings.Int("Active", 0);
  if (active < 0 || active >= Form.PageControl->PageCount()) active = 0;
  Form.PageControl->SetActivePageIndex(active);

  Form.UserCopyFormats = LoadUserCopyFormats(Ini);
  // An empty path names no file; a relative one is taken from the folder the default
  // lives in rather than from wherever the program happened to be started.
  const QString repo = Ini.ReadString(kSettings, QStringLiteral("Repo"), DefaultRepo);
  Form.RepoFileName =
      repo.isEmpty() ? DefaultRepo : QFileInfo(QFileInfo(DefaultRepo).dir(), repo).absoluteFilePath();
}

void StoreSettings(const TfrmMain& Form, TIniFile& Ini) {
  StoreUserCopyFormats(Ini, Form.UserCopyFormats);
  TSectionWriter settings(Ini, "Settings");
  settings.Int("Left", Form.x());
  settings.Int("Top", Form.y());
  // Only a file that was ever given a resizable window holds these keys; a window of
  // the one size leaves the stored size for the next time it may be resized.
  if (Form.Resizable() || !settings.Stored("Resizable").isEmpty()) settings.Bool("Resizable", Form.Resizable());
  if (Form.Resizable()) {
    settings.Int("Width", Form.width());
    settings.Int("Height", Form.height());
  }
  settings.Int("Color", Form.ColorPreview->Color());
  settings.Int("Opacity", Form.tbOpacity->value());
  settings.Bool("FollowColor", Form.FollowColor);
  settings.Bool("ShowLoupe", Form.ShowLoupe());
  settings.Bool("KeepHistory", Form.History->Enabled());
  settings.Int("HistorySize", Form.History->Capacity());
  settings.Bool("NameKeptColors", Form.shRepository->NameKeptColors);
  settings.Bool("ConfirmKeep", Form.shRepository->ConfirmKeep);
  settings.Text("CopyAfterPick", Form.CopyAfterPick);
  // A page never made keeps in the file the values it was given from there.
  {
    TSectionWriter s(Ini, "SLH Box");
    if (Form.shSLHBox) {
      const TSLHColorPicker& p = *Form.shSLHBox->SLHBox;
      s.Int("S", p.Saturation());
      s.Int("L", p.Luminance());
      s.Int("H", p.Hue());
    }
    StorePage(Form, s, "shSLHBox");
  }
  {
    TSectionWriter s(Ini, "RGB Box");
    if (Form.shRGBBox) {
      const TRGBBoxPage& p = *Form.shRGBBox;
      s.Int("RBox R", p.RPicker->Red());
      s.Int("RBox G", p.RBox->GValue());
      s.Int("RBox B", p.RBox->BValue());
      s.Int("GBox R", p.GBox->RValue());
      s.Int("GBox G", p.GPicker->Green());
      s.Int("GBox B", p.GBox->BValue());
      s.Int("BBox R", p.BBox->RValue());
      s.Int("BBox G", p.BBox->GValue());
      s.Int("BBox B", p.BPicker->Blue());
      s.Int("Type", p.cmbRGBBoxType->currentIndex());
    }
    StorePage(Form, s, "shRGBBox");
  }
  {
    TSectionWriter s(Ini, "Hexa Picker");
    if (Form.shHexaPicker) {
      s.Int("Intensity", Form.shHexaPicker->HexaPicker->Intensity());
      s.Int("Color", Form.shHexaPicker->HexaPicker->SelectedColor());
    }
    StorePage(Form, s, "shHexaPicker");
  }
  {
    TSectionWriter s(Ini, "HSL Ring");
    if (Form.shHSLRing) {
      const THSLRingPicker& p = *Form.shHSLRing->HSLRing;
      s.Int("H", p.Hue());
      s.Int("S", p.Saturation());
      s.Int("L", p.Luminance());
    }
    StorePage(Form, s, "shHSLRing");
  }
  {
    TSectionWriter s(Ini, "HSV Circle");
    if (Form.shHSVCircle) {
      const THSVCirclePage& p = *Form.shHSVCircle;
      s.Int("H", p.HSVCircle->Hue());
      s.Int("S", p.HSVCircle->Saturation());
      s.Int("V", p.VPicker->Value());
    }
    StorePage(Form, s, "shHSVCircle");
  }
  {
    TSectionWriter s(Ini, "Image Picker");
    StorePage(Form, s, "shImagePicker");
  }
  {
    TSectionWriter s(Ini, "Web Colors");
    if (Form.shWebCols) {
      s.Int("Color", Form.shWebCols->WebCols->SelectedCell());
      // Only a file that names a palette, or named one, holds the key.
      const QString& palette = Form.shWebCols->PaletteFile();
      if (!palette.isEmpty() || !s.Stored("Palette").isEmpty()) s.Text("Palette", palette);
    }
    StorePage(Form, s, "shWebCols");
  }
  {
    TSectionWriter s(Ini, "CMYK Mixer");
    if (Form.shCMYK) {
      const TCMYKMixerPage& p = *Form.shCMYK;
      s.Int("C", p.scrC->value());
      s.Int("M", p.scrM->value());
      s.Int("Y", p.scrY->value());
      s.Int("K", p.scrK->value());
    }
    StorePage(Form, s, "shCMYK");
  }
  {
    TSectionWriter s(Ini, "Repository");
    const QString folder = Form.shRepository->FileDialogFolders.Last();
    if (!folder.isEmpty()) s.Text("FileFolder", folder);
    StorePage(Form, s, "shRepository");
  }
  {
    TSectionWriter s(Ini, "Contrast");
    if (Form.shContrast) s.Int("Background", Form.shContrast->Background());
    StorePage(Form, s, "shContrast");
  }
  {
    TSectionWriter s(Ini, "OKLCH");
    if (Form.shOKLCH) {
      const TOkLch lch = Form.shOKLCH->Lch();
      s.Text("L", QString::number(lch.L * 100, 'f', 2));
      s.Text("C", QString::number(lch.C, 'f', 3));
      s.Text("H", QString::number(lch.H, 'f', 1));
    }
    StorePage(Form, s, "shOKLCH");
  }
  {
    TSectionWriter s(Ini, "Schemes");
    if (Form.shSchemes) {
      const TSchemesPage& p = *Form.shSchemes;
      s.Int("Harmony", p.cmbHarmony->currentIndex());
      s.Bool("HueShift", p.cbHueShift->isChecked());
      s.Int("MixSpace", p.cmbMixSpace->currentIndex());
      s.Int("MixSteps", p.sedtMixSteps->value());
      s.Int("MixColor", int(p.SecondColor()));
      s.Text("RampName", p.UserRampName());
    }
    StorePage(Form, s, "shSchemes");
  }
  settings.Int("Active", Form.PageControl->ActivePageIndex());
  Ini.WriteString(kSettings, QStringLiteral("Repo"), Form.RepoFileName);
}

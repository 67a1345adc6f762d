#include "app/SettingsFile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "app/CMYKMixerPage.h"
#include "app/ContrastPage.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/OkLchPage.h"
#include "app/RGBBoxPage.h"
#include "app/RepositoryPage.h"
#include "app/SchemesPage.h"
#include "app/SLHBoxPage.h"
#include "app/WebColorsPage.h"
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
void ApplyPage(TfrmMain& f, const TSectionReader& s, QWidget* page, int initialIndex) {
  f.PageControl->SetTabVisible(page, s.Bool("Visible", true));
  // A list move: the pages in between shift by one place; out-of-range positions clamp.
  f.PageControl->SetPageIndex(page, s.Int("Pos", initialIndex));
}

void StorePage(const TfrmMain& f, TSectionWriter& s, QWidget* page) {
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

}  // namespace

void ApplySettings(TfrmMain& Form, const TIniFile& Ini, const QString& DefaultRepo) {
  const TSectionReader settings(Ini, "Settings");
  // First, so that no page follows the colors the other pages' settings report.
  Form.FollowColor = settings.Bool("FollowColor", true);
  Form.SetShowLoupe(settings.Bool("ShowLoupe", true));
  Form.move(VisiblePosition(QPoint(settings.Int("Left", 10), settings.Int("Top", 10)), Form.frameGeometry().size()));

  {
    const TSectionReader s(Ini, "SLH Box");
    TSLHColorPicker& p = *Form.shSLHBox->SLHBox;
    p.SetSaturation(s.Int("S", 0));
    p.SetLuminance(s.Int("L", 0));
    p.SetHue(s.Int("H", 0));
    ApplyPage(Form, s, Form.shSLHBox, 0);
  }
  {
    // Each box's fixed channel goes through its slider, which passes it on to the box.
    const TSectionReader s(Ini, "RGB Box");
    TRGBBoxPage& p = *Form.shRGBBox;
    p.RPicker->SetRed(s.Int("RBox R", 0));
    p.RBox->SetGValue(s.Int("RBox G", 0));
    p.RBox->SetBValue(s.Int("RBox B", 0));
    p.GBox->SetRValue(s.Int("GBox R", 0));
    p.GPicker->SetGreen(s.Int("GBox G", 0));
    p.GBox->SetBValue(s.Int("GBox B", 0));
    p.BBox->SetRValue(s.Int("BBox R", 0));
    p.BBox->SetGValue(s.Int("BBox G", 0));
    p.BPicker->SetBlue(s.Int("BBox B", 0));
    // An index outside the three items leaves the combo box without selection.
    p.cmbRGBBoxType->setCurrentIndex(s.Int("Type", 0));
    ApplyPage(Form, s, Form.shRGBBox, 1);
  }
  {
    const TSectionReader s(Ini, "Hexa Picker");
    THexaPickerPage& p = *Form.shHexaPicker;
    p.HexaPicker->SetIntensity(s.Int("Intensity", 0));
    p.HexaPicker->SetSelectedColor(s.Int("Color", 0));
    ApplyPage(Form, s, Form.shHexaPicker, 2);
  }
  {
    const TSectionReader s(Ini, "HSL Ring");
    THSLRingPicker& p = *Form.shHSLRing->HSLRing;
    p.SetHue(s.Int("H", 0));
    p.SetSaturation(s.Int("S", 0));
    p.SetLuminance(s.Int("L", 0));
    ApplyPage(Form, s, Form.shHSLRing, 3);
  }
  {
    const TSectionReader s(Ini, "HSV Circle");
    THSVCirclePage& p = *Form.shHSVCircle;
    p.HSVCircle->SetHue(s.Int("H", 0));
    p.HSVCircle->SetSaturation(s.Int("S", 0));
    p.VPicker->SetValue(s.Int("V", 0));  // reaches the wheel through the slider's handler
    ApplyPage(Form, s, Form.shHSVCircle, 4);
  }
  ApplyPage(Form, TSectionReader(Ini, "Image Picker"), Form.shImagePicker, 5);
  {
    const TSectionReader s(Ini, "Web Colors");
    // The palette first (none: the web-safe colors), so the cell index is one of its cells.
    Form.shWebCols->RestorePalette(s.Text("Palette"));
    Form.shWebCols->WebCols->SetSelectedCell(s.Int("Color", 0));  // a cell index
    ApplyPage(Form, s, Form.shWebCols, 6);
  }
  {
    const TSectionReader s(Ini, "CMYK Mixer");
    TCMYKMixerPage& p = *Form.shCMYK;
    p.scrC->setValue(s.Int("C", 0));
    p.scrM->setValue(s.Int("M", 0));
    p.scrY->setValue(s.Int("Y", 0));
    p.scrK->setValue(s.Int("K", 0));
    ApplyPage(Form, s, Form.shCMYK, 7);
  }
  {
    // The folder the file dialogs last chose a file in (an installed copy only).
    const TSectionReader s(Ini, "Repository");
    Form.shRepository->FileDialogFolders.SetLast(s.Text("FileFolder"));
    ApplyPage(Form, s, Form.shRepository, 8);
  }
  {
    const TSectionReader s(Ini, "Contrast");
    Form.shContrast->SetBackground(s.Int("Background", clWhite));
    ApplyPage(Form, s, Form.shContrast, 9);
  }
  {
    // Lightness in percent, chroma, hue in degrees, as the page's fields show them.
    const TSectionReader s(Ini, "OKLCH");
    const TOkLch shown = Form.shOKLCH->Lch();
    const auto number = [&s](const char* key, double def) {
      bool ok = false;
      const double v = s.Text(key).toDouble(&ok);
      return ok && std::isfinite(v) ? v : def;
    };
    Form.shOKLCH->SetLch({number("L", shown.L * 100) / 100, number("C", shown.C), number("H", shown.H)});
    ApplyPage(Form, s, Form.shOKLCH, 10);
  }
  {
    const TSectionReader s(Ini, "Schemes");
    TSchemesPage& p = *Form.shSchemes;
    p.cmbHarmony->setCurrentIndex(std::clamp(s.Int("Harmony", p.cmbHarmony->currentIndex()), 0, HarmonyCount - 1));
    p.cbHueShift->setChecked(s.Bool("HueShift", false));
    p.cmbMixSpace->setCurrentIndex(std::clamp(s.Int("MixSpace", 0), 0, MixSpaceCount - 1));
    p.sedtMixSteps->setValue(s.Int("MixSteps", p.sedtMixSteps->value()));
    p.SetSecondColor(s.Int("MixColor", int(p.SecondColor())));
    ApplyPage(Form, s, Form.shSchemes, 11);
  }

  Form.ColorPreview->SetColor(settings.Int("Color", 0));
  Form.tbOpacity->setValue(settings.Int("Opacity", 100));
  int active = settings.Int("Active", 0);
  if (active < 0 || active >= Form.PageControl->PageCount()) active = 0;
  Form.PageControl->SetActivePageIndex(active);

  // An empty path names no file; a relative one is taken from the folder the default
  // lives in rather than from wherever the program happened to be started.
  const QString repo = Ini.ReadString(kSettings, QStringLiteral("Repo"), DefaultRepo);
  Form.RepoFileName =
      repo.isEmpty() ? DefaultRepo : QFileInfo(QFileInfo(DefaultRepo).dir(), repo).absoluteFilePath();
}

void StoreSettings(const TfrmMain& Form, TIniFile& Ini) {
  TSectionWriter settings(Ini, "Settings");
  settings.Int("Left", Form.x());
  settings.Int("Top", Form.y());
  settings.Int("Color", Form.ColorPreview->Color());
  settings.Int("Opacity", Form.tbOpacity->value());
  settings.Bool("FollowColor", Form.FollowColor);
  settings.Bool("ShowLoupe", Form.ShowLoupe());
  {
    TSectionWriter s(Ini, "SLH Box");
    const TSLHColorPicker& p = *Form.shSLHBox->SLHBox;
    s.Int("S", p.Saturation());
    s.Int("L", p.Luminance());
    s.Int("H", p.Hue());
    StorePage(Form, s, Form.shSLHBox);
  }
  {
    TSectionWriter s(Ini, "RGB Box");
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
    StorePage(Form, s, Form.shRGBBox);
  }
  {
    TSectionWriter s(Ini, "Hexa Picker");
    s.Int("Intensity", Form.shHexaPicker->HexaPicker->Intensity());
    s.Int("Color", Form.shHexaPicker->HexaPicker->SelectedColor());
    StorePage(Form, s, Form.shHexaPicker);
  }
  {
    TSectionWriter s(Ini, "HSL Ring");
    const THSLRingPicker& p = *Form.shHSLRing->HSLRing;
    s.Int("H", p.Hue());
    s.Int("S", p.Saturation());
    s.Int("L", p.Luminance());
    StorePage(Form, s, Form.shHSLRing);
  }
  {
    TSectionWriter s(Ini, "HSV Circle");
    const THSVCirclePage& p = *Form.shHSVCircle;
    s.Int("H", p.HSVCircle->Hue());
    s.Int("S", p.HSVCircle->Saturation());
    s.Int("V", p.VPicker->Value());
    StorePage(Form, s, Form.shHSVCircle);
  }
  {
    TSectionWriter s(Ini, "Image Picker");
    StorePage(Form, s, Form.shImagePicker);
  }
  {
    TSectionWriter s(Ini, "Web Colors");
    s.Int("Color", Form.shWebCols->WebCols->SelectedCell());
    // Only a file that names a palette, or named one, holds the key.
    const QString& palette = Form.shWebCols->PaletteFile();
    if (!palette.isEmpty() || !s.Stored("Palette").isEmpty()) s.Text("Palette", palette);
    StorePage(Form, s, Form.shWebCols);
  }
  {
    TSectionWriter s(Ini, "CMYK Mixer");
    const TCMYKMixerPage& p = *Form.shCMYK;
    s.Int("C", p.scrC->value());
    s.Int("M", p.scrM->value());
    s.Int("Y", p.scrY->value());
    s.Int("K", p.scrK->value());
    StorePage(Form, s, Form.shCMYK);
  }
  {
    TSectionWriter s(Ini, "Repository");
    const QString folder = Form.shRepository->FileDialogFolders.Last();
    if (!folder.isEmpty()) s.Text("FileFolder", folder);
    StorePage(Form, s, Form.shRepository);
  }
  {
    TSectionWriter s(Ini, "Contrast");
    s.Int("Background", Form.shContrast->Background());
    StorePage(Form, s, Form.shContrast);
  }
  {
    TSectionWriter s(Ini, "OKLCH");
    const TOkLch lch = Form.shOKLCH->Lch();
    s.Text("L", QString::number(lch.L * 100, 'f', 2));
    s.Text("C", QString::number(lch.C, 'f', 3));
    s.Text("H", QString::number(lch.H, 'f', 1));
    StorePage(Form, s, Form.shOKLCH);
  }
  {
    TSectionWriter s(Ini, "Schemes");
    const TSchemesPage& p = *Form.shSchemes;
    s.Int("Harmony", p.cmbHarmony->currentIndex());
    s.Bool("HueShift", p.cbHueShift->isChecked());
    s.Int("MixSpace", p.cmbMixSpace->currentIndex());
    s.Int("MixSteps", p.sedtMixSteps->value());
    s.Int("MixColor", int(p.SecondColor()));
    StorePage(Form, s, Form.shSchemes);
  }
  settings.Int("Active", Form.PageControl->ActivePageIndex());
  Ini.WriteString(kSettings, QStringLiteral("Repo"), Form.RepoFileName);
}

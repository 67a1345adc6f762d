#pragma once
// The "Image Picker" page: a picture loaded from a file or pasted from the clipboard,
// shown unscaled in a scrolling box; a press with any mouse button on it makes the
// pixel under the pointer the current color. A file that cannot be decoded is
// reported and the picture shown before stays.
//
// A picture with a color profile (ICC) is shown converted to sRGB and picked as the
// profile means its pixels: in the picture's own space when that is a CSS space
// (Display P3, Adobe 98 RGB, Rec. 2020, ProPhoto RGB; sRGB gives a plain color), else
// converted to Display P3. A profile that cannot be used is reported once and the
// picture is shown and picked as sRGB.

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>
#include <memory>

#include "platform/CustomControl.h"

class TImage;
class TmbColorPreview;
class TPictureProfile;

class TImagePickerPage : public QWidget {
  Q_OBJECT
 public:
  explicit TImagePickerPage(TmbColorPreview& ColorPreview, QWidget* Parent = nullptr);
  ~TImagePickerPage() override;

  QScrollArea* ScrollBox = nullptr;
  TImage* imgLoaded = nullptr;
  QPushButton* btnLoad = nullptr;
  QPushButton* btnPaste = nullptr;

  // Handlers; failures are raised as exceptions with the user's message.
  void btnLoadClick(QObject* Sender);
  void btnPasteClick(QObject* Sender);
  void imgLoadedMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

  // The part of btnLoadClick after the dialog: decodes FileName and shows it.
  void LoadPicture(const QString& FileName);

 private:
  // Shows Picture; a profile that cannot be used is left in Problem.
  void ShowPicture(const QImage& Picture, const QByteArray& Profile, QString& Problem);
  const TPictureProfile* Profile();

  TmbColorPreview& colorPreview_;
  QString lastDir_;
  // For a picture with a profile: its pixels in its own channels over white, the
  // profile's bytes and, once read (at the first pick, or at load when Qt could not
  // read the profile), the profile.
  QImage source_;
  QByteArray profileBytes_;
  std::unique_ptr<TPictureProfile> profile_;
  bool profileRead_ = false;
};

// The file filter of the "Load Image" dialog, in the program's "text|patterns" form.
extern const char* const kLoadImageFilter;

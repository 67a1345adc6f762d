#pragma once
// The "Image Picker" page: a picture loaded from a file or pasted from the clipboard,
// shown unscaled in a scrolling box; a press with any mouse button on it makes the
// pixel under the pointer the current color. A file that cannot be decoded is
// reported and the picture shown before stays.

#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "platform/CustomControl.h"

class TImage;
class TmbColorPreview;

class TImagePickerPage : public QWidget {
  Q_OBJECT
 public:
  explicit TImagePickerPage(TmbColorPreview& ColorPreview, QWidget* Parent = nullptr);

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
  void ShowPicture(const QImage& Picture);

  TmbColorPreview& colorPreview_;
  QString lastDir_;
};

// The file filter of the "Load Image" dialog, in the program's "text|patterns" form.
extern const char* const kLoadImageFilter;

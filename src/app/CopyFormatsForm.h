#pragma once
// The "Copy formats" dialog: the built-in copy forms (shown, not editable), then the
// user's own, which can be added, edited, moved and removed. Each has a name (what
// `--pick --format NAME` takes) and a template of text and placeholders (%r, %hex,
// %oklch, ...); the preview shows the selected format for the current color. While an
// entry is broken the line under it says why and OK is disabled, so a broken entry is
// never saved.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/Color.h"
#include "core/CopyTemplates.h"

class TCopyFormatsForm : public QDialog {
  Q_OBJECT
 public:
  // Starts with Formats (the user's own); Color and Opacity are what the preview shows.
  TCopyFormatsForm(QWidget* Parent, const TCopyTemplates& Formats, TColor Color, int Opacity);

  QListWidget* lstFormats = nullptr;  // built-in rows first, then the user's
  QLineEdit* edtName = nullptr;
  QLineEdit* edtTemplate = nullptr;
  QLabel* lblPreview = nullptr;
  QLabel* lblError = nullptr;  // why the selected entry cannot be saved; empty when it can
  QPushButton* btnAdd = nullptr;
  QPushButton* btnRemove = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

  // The user's formats as edited (valid whenever OK is enabled).
  const TCopyTemplates& Formats() const { return formats_; }

  void btnAddClick(QObject* Sender);
  void btnRemoveClick(QObject* Sender);
  void btnUpClick(QObject* Sender);
  void btnDownClick(QObject* Sender);

 private:
  int BuiltInCount() const;
  int SelectedOwn() const;  // index into formats_, -1 when a built-in row or none
  void Reload(int SelectOwn);
  void ShowSelected();
  void EditChanged();
  void UpdateState();
  QString RowText(int Own) const;

  TColor color_;
  int opacity_;
  TCopyTemplates formats_;
  bool loading_ = false;
};

#pragma once
// The View Settings dialog: one checkable row per tab page, in page order; the check
// mark is the tab's visibility, and rows move up and down to reorder the pages.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

class TPageControl;

class TfrmSettings : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmSettings(QWidget* Parent = nullptr);

  QListWidget* chlTabs = nullptr;
  QPushButton* btnUp = nullptr;
  QPushButton* btnDown = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
  QCheckBox* cbFollowColor = nullptr;  // "Pickers follow the current color"
  QCheckBox* cbShowLoupe = nullptr;    // "Show a loupe while grabbing a color"
  QCheckBox* cbResizable = nullptr;    // "Let the window be resized"
  QCheckBox* cbKeepHistory = nullptr;  // "Keep a history of the colors taken"
  QLabel* lblHistorySize = nullptr;
  QSpinBox* spHistorySize = nullptr;   // how many colors the history keeps
  QCheckBox* cbNameKeptColors = nullptr;  // "Name kept colors"
  QCheckBox* cbConfirmKeep = nullptr;     // "Confirm each kept color"
  QCheckBox* cbCopyAfterPick = nullptr;   // "After a pick, copy as:"
  QComboBox* cmbCopyAfterPick = nullptr;  // the copy formats' captions
  QLabel* lblScreenColors = nullptr;
  QComboBox* cmbScreenColors = nullptr;   // 0: as the display shows them, 1: as the pixels are

  // Moves the selected row one place up (down), keeping its check mark and the
  // selection; nothing happens on the first (last) row or without a selection.
  void btnUpClick(QObject* Sender);
  void btnDownClick(QObject* Sender);

  // One row per page of Pages in page order (hidden pages too), checked when the
  // page's tab is visible; the first row selected.
  void LoadPages(const TPageControl& Pages);
  // For every row in order: the page whose caption equals the row's text (letter case
  // included) takes the row's check mark as its tab visibility and the row's index as
  // its position, so the pages end up in the order of the rows.
  void ApplyPages(TPageControl& Pages) const;

 private:
  void MoveSelected(int Delta);
};

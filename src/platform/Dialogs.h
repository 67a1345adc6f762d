#pragma once
// The one seam through which the program asks the user something or tells them
// something. The program uses Qt's dialogs; tests install their own answers.

#include <QString>
#include <memory>

#include "core/Color.h"

class QWidget;

class TDialogs {
 public:
  virtual ~TDialogs() = default;
  // The standard error box (failures raised by handlers end here).
  virtual void ShowError(QWidget* Parent, const QString& Text);
  // A plain information box with an OK button.
  virtual void ShowMessage(QWidget* Parent, const QString& Text);
  // The same box with a check box (OptOut, "Do not show this again"); true when the
  // user ticked it.
  virtual bool ShowMessageOptOut(QWidget* Parent, const QString& Text, const QString& OptOut);
  // Yes/No question; true for Yes.
  virtual bool Confirm(QWidget* Parent, const QString& Caption, const QString& Text);
  // The color dialog, starting at Color; on OK Color holds the choice.
  virtual bool ExecuteColor(QWidget* Parent, TColor& Color);
  // File dialogs; Filter uses the "Text (*.ext)|*.ext" pairs of the program's filters
  // converted to Qt's form by the caller. On OK FileName holds the chosen path.
  virtual bool ExecuteOpen(QWidget* Parent, const QString& Title, const QString& Filter, QString& FileName);
  virtual bool ExecuteSave(QWidget* Parent, const QString& Title, const QString& Filter,
                           const QString& DefaultSuffix, QString& FileName);
  // A save dialog that says which filter the file was saved under. SelectedFilter is
  // the filter shown first (Qt's form, "Text (*.ext)") and, on OK, the one chosen; a
  // name typed without an extension gets the chosen filter's.
  virtual bool ExecuteSaveAs(QWidget* Parent, const QString& Title, const QString& Filter, QString& SelectedFilter,
                             QString& FileName);
  // A one-line text question; on OK Value holds the answer.
  virtual bool InputQuery(QWidget* Parent, const QString& Caption, const QString& Prompt, QString& Value);
};

// Qt's form of a file filter written as description and pattern pairs separated by
// "|", patterns separated by ";" ("Lists (*.cls)|*.cls|All|*.a;*.b"): each pair becomes
// "description (patterns separated by blanks)", pairs joined by ";;". Empty
// patterns (a trailing ";") are dropped.
QString QtFileFilter(const QString& Filter);

// The dialogs in use.
TDialogs& Dialogs();
// Replaces the dialogs in use (tests); returns the previous ones.
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> Value);

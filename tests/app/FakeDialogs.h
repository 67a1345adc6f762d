#pragma once
// Dialogs that record what the program says and answer from scripted queues.

#include <QQueue>
#include <QStringList>

#include "platform/Dialogs.h"

struct FakeDialogs : TDialogs {
  QStringList messages;
  QStringList errors;
  // Answers of InputQuery: a null QString means the box is cancelled.
  QQueue<QString> inputs;
  QStringList inputPrefills;
  // File names chosen in the file dialogs; an empty queue cancels.
  QQueue<QString> openNames;
  QQueue<QString> saveNames;
  QStringList openTitles, openFilters, openStarts;
  QStringList saveTitles;

  void ShowError(QWidget*, const QString& Text) override { errors << Text; }
  void ShowMessage(QWidget*, const QString& Text) override { messages << Text; }
  // The answer of the box's "Do not show this again"; the boxes shown are recorded in
  // messages too.
  bool optOut = false;
  QStringList optOutTexts;
  bool ShowMessageOptOut(QWidget*, const QString& Text, const QString& OptOut) override {
    messages << Text;
    optOutTexts << OptOut;
    return optOut;
  }
  // Answers of Confirm (an empty queue says No); the questions asked.
  QQueue<bool> confirms;
  QStringList questions;
  bool Confirm(QWidget*, const QString&, const QString& Text) override {
    questions << Text;
    return !confirms.isEmpty() && confirms.dequeue();
  }
  bool InputQuery(QWidget*, const QString&, const QString&, QString& Value) override {
    inputPrefills << Value;
    if (inputs.isEmpty()) return false;
    const QString answer = inputs.dequeue();
    if (answer.isNull()) return false;
    Value = answer;
    return true;
  }
  bool ExecuteOpen(QWidget*, const QString& Title, const QString& Filter, QString& FileName) override {
    openTitles << Title;
    openFilters << Filter;
    openStarts << FileName;
    if (openNames.isEmpty()) return false;
    FileName = openNames.dequeue();
    return true;
  }
  // ExecuteSaveAs: the filters offered and shown first; the filter chosen with each
  // saved name (none left: the one shown first).
  QStringList saveFilters, saveStartFilters, saveStarts;
  QQueue<QString> saveChosenFilters;
  bool ExecuteSaveAs(QWidget*, const QString& Title, const QString& Filter, QString& SelectedFilter,
                     QString& FileName) override {
    saveTitles << Title;
    saveFilters << Filter;
    saveStartFilters << SelectedFilter;
    saveStarts << FileName;
    if (saveNames.isEmpty()) return false;
    FileName = saveNames.dequeue();
    if (!saveChosenFilters.isEmpty()) SelectedFilter = saveChosenFilters.dequeue();
    return true;
  }
  bool ExecuteSave(QWidget*, const QString& Title, const QString&, const QString&, QString& FileName) override {
    saveTitles << Title;
    if (saveNames.isEmpty()) return false;
    FileName = saveNames.dequeue();
    return true;
  }
};

// Installs a FakeDialogs for the lifetime of the object.
struct ScopedFakeDialogs {
  FakeDialogs* fake;
  std::unique_ptr<TDialogs> previous;
  ScopedFakeDialogs() {
    auto d = std::make_unique<FakeDialogs>();
    fake = d.get();
    previous = SetDialogs(std::move(d));
  }
  ~ScopedFakeDialogs() { SetDialogs(std::move(previous)); }
  FakeDialogs* operator->() { return fake; }
};

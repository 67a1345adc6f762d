#pragma once
// A tabbed page control: pages keep their place while their tab is hidden, and
// moving a page (SetPageIndex) moves its tab with it.

#include <QTabWidget>

class TPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* Parent = nullptr);

  int PageCount() const { return count(); }
  QWidget* Pages(int Index) const { return widget(Index); }
  // Adds a page with the given caption at the end.
  QWidget* AddPage(QWidget* Page, const QString& Caption);
  QString Caption(QWidget* Page) const;

  int PageIndex(QWidget* Page) const { return indexOf(Page); }
  // Moves Page to Index (clamped to 0..PageCount-1), shifting the pages in between.
  void SetPageIndex(QWidget* Page, int Index);

  bool TabVisible(QWidget* Page) const;
  void SetTabVisible(QWidget* Page, bool Visible);

  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int Index);
  QWidget* ActivePage() const { return currentWidget(); }
  void SetActivePage(QWidget* Page);

  // Alt+1 ... Alt+9 and Alt+0 show the first to tenth page whose tab is shown, and
  // the keyboard focus goes to that page's first control.
  void AddPageShortcuts();
  // The N-th (from 0) page whose tab is shown becomes the active one, with the focus
  // on its first control; false when there is no such page.
  bool ShowShownPage(int N);
};

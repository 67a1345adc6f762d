#pragma once
// A tabbed page control: pages keep their place while their tab is hidden, and
// moving a page (SetPageIndex) moves its tab with it.

#include <QTabWidget>
#include <functional>

class QMenu;
class QToolButton;

// The tab of a page made only when the tab is first shown, so that a page nobody
// opens costs nothing at start-up. Once made, the page fills the slot.
class TPageSlot : public QWidget {
  Q_OBJECT
 public:
  explicit TPageSlot(std::function<QWidget*()> Make, QWidget* Parent = nullptr);
  // The page, made now if it was not yet.
  QWidget* Page();
  bool Made() const { return page_ != nullptr; }

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  std::function<QWidget*()> make_;
  QWidget* page_ = nullptr;
};

class TPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TPageControl(QWidget* Parent = nullptr);

  int PageCount() const { return count(); }
  QWidget* Pages(int Index) const { return widget(Index); }
  // Adds a page with the given caption at the end.
  QWidget* AddPage(QWidget* Page, const QString& Caption);
  // Adds a page made by Make when its tab is first shown (or ActivePage asks for it);
  // returns the tab's slot, which the functions below take in place of the page.
  TPageSlot* AddDeferredPage(std::function<QWidget*()> Make, const QString& Caption);
  QString Caption(QWidget* Page) const;

  // Page is a page, a deferred page's slot, or the page made in a slot.
  int PageIndex(QWidget* Page) const { return TabIndex(Page); }
  // Moves Page to Index (clamped to 0..PageCount-1), shifting the pages in between.
  void SetPageIndex(QWidget* Page, int Index);

  bool TabVisible(QWidget* Page) const;
  void SetTabVisible(QWidget* Page, bool Visible);

  int ActivePageIndex() const { return currentIndex(); }
  void SetActivePageIndex(int Index);
  // The shown page, made now if it was deferred.
  QWidget* ActivePage() const;
  void SetActivePage(QWidget* Page);

  // Alt+1 ... Alt+9 and Alt+0 show the first to tenth page whose tab is shown, and
  // the keyboard focus goes to that page's first control.
  void AddPageShortcuts();
  // The N-th (from 0) page whose tab is shown becomes the active one, with the focus
  // on its first control; false when there is no such page.
  bool ShowShownPage(int N);

  // The button at the end of the tab strip that lists every page whose tab is shown,
  // the active one checked, so each is one click away however many tabs scroll out of
  // sight; the same list opens on a right click on the tabs.
  QToolButton* PageListButton() const { return listButton_; }
  // Fills Menu with that list (and, when OnArrangePages is assigned, an item that
  // raises it, so the user learns where pages are shown, hidden and ordered).
  void FillPageList(QMenu& Menu);
  std::function<void(QObject* Sender)> OnArrangePages;

 protected:
  void contextMenuEvent(QContextMenuEvent* Event) override;

 private:
  int TabIndex(QWidget* Page) const;
  QToolButton* listButton_ = nullptr;
};

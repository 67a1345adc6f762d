#pragma once
// Anchors: the children of a container keep their distances to the edges of the
// container that they are anchored to while the container grows past the size its
// children were placed for (its design size). A child anchored to both edges of an
// axis stretches along it; to the far edge only (right, bottom), it moves; otherwise
// it stays where it was placed. At the design size, and below it, every child is
// exactly where it was placed: the helper touches nothing until the container grows.
//
// Use: place the children in design coordinates as always, then
//
//   TAnchorLayout& a = TAnchorLayout::Of(Page);
//   a.Anchor(Picture, akAll);                           // grows with the page
//   a.AnchorWithin(QRect(326, 0, 100, 400), akTopRight); // everything placed in there
//   a.OnGrow = [..](QSize Growth) { ... };               // own rules (aspect, followers)
//
// The design size of a container is, in this order: the one given by SetDesignSize;
// the size it was placed at, when it is itself anchored in its parent's layout; for a
// page of a tab widget, the page's size less what the tab widget has grown by. A
// container with none of these never moves its children.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

#include <QWidget>

enum TAnchorKind : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
// A set of TAnchorKind.
using TAnchors = unsigned;
constexpr TAnchors akTopLeft = akLeft | akTop;
constexpr TAnchors akTopRight = akTop | akRight;
constexpr TAnchors akBottomLeft = akLeft | akBottom;
constexpr TAnchors akBottomRight = akRight | akBottom;
constexpr TAnchors akAll = akLeft | akTop | akRight | akBottom;

// The rectangle Design takes when its container has grown by Growth, anchored by Sides.
QRect AnchoredRect(const QRect& Design, TAnchors Sides, QSize Growth);
// The largest rectangle of Design's aspect inside Room, at Room's top left (Design
// itself when Room has Design's size).
QRect AspectRect(const QSize& Design, const QRect& Room);

class TAnchorLayout : public QObject {
  Q_OBJECT
 public:
  // The container's layout, made on first use; it lives as long as the container.
  static TAnchorLayout& Of(QWidget* Container);
  // The layout Container has, or null.
  static TAnchorLayout* Find(const QWidget* Container);

  // Records Child's place (as it is now) as its design place, anchored by Sides.
  // Anchoring a child again replaces its sides and keeps its design place.
  void Anchor(QWidget* Child, TAnchors Sides);
  // Anchors, by Sides, every direct child whose place lies wholly inside Area (in the
  // container's design coordinates) and that is not anchored yet.
  void AnchorWithin(const QRect& Area, TAnchors Sides);
  // The place Child was anchored at; an invalid rectangle when it is not anchored.
  QRect DesignRect(const QWidget* Child) const;

  void SetDesignSize(QSize Value) { designSize_ = Value; }
  // The design size as the rules above give it; invalid when unknown.
  QSize DesignSize() const;
  // How far the container is past its design size in each direction (never negative).
  QSize Growth() const;

  // Runs after the anchored children have been placed, with the growth; also with
  // (0, 0) when the container shrinks back to its design size. A rule here must place
  // its children exactly at their design places for a growth of (0, 0).
  std::function<void(QSize Growth)> OnGrow;

  // Places the children for the container's present size (the container's resizes
  // call it); nothing happens while the growth is what it was when last placed.
  void Arrange();

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  explicit TAnchorLayout(QWidget* Container);

  struct TItem {
    QPointer<QWidget> Child;
    QRect Design;
    TAnchors Sides;
  };
  QWidget* container_;
  std::vector<TItem> items_;
  QSize designSize_;
  QSize placedFor_{0, 0};  // the growth the children were last placed for
};

/*
 * Builds plain child widgets at fixed page pixels. Each is created with the page as its Qt parent,
 * which owns and deletes it, so callers may keep the returned pointer without freeing it. The
 * number row joins a label and a spin field and hands both to the page's anchor layout.
 */
#include "app/PageParts.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Anchors.h"
#include "platform/SpinEdit.h"

QPushButton* AddPageButton(QWidget* Page, const QString& Caption, int X, int Y) {
  auto* b = new QPushButton(Caption, Page);
  b->setGeometry(X, Y, 80, 22);
  return b;
}

QLabel* AddPageLabel(QWidget* Page, const QString& Text, int X, int Y) {
  auto* l = new QLabel(Text, Page);
  l->move(X, Y);
  l->adjustSize();
  return l;
}

namespace {

TSpinEdit* AddPageSpinEdit(QWidget* Page, const char* Name, int X, int Y, int MaxValue) {
  auto* e = new TSpinEdit(Page);
  e->setObjectName(QString::fromLatin1(Name));
  e->setGeometry(X, Y, 44, 22);
  e->SetMinValue(0);
  e->SetMaxValue(MaxValue);
  e->SetValue(0);
  return e;
}

}  // namespace

TSpinEdit* AddPageNumberRow(QWidget* Page, int Row, const char* Name, const QString& Label, int MaxValue) {
  // Rows are 24 pixels apart for fields 22 high: row 2 starts at 201 + 24 * 2 = 249.
  const int y = 201 + 24 * Row;
  QLabel* label = AddPageLabel(Page, Label, 328, y + 4);
  TSpinEdit* edit = AddPageSpinEdit(Page, Name, 344, y, MaxValue);
  label->setBuddy(edit);  // a screen reader names the field after its label
  TAnchorLayout& anchors = TAnchorLayout::Of(Page);
  anchors.Anchor(label, akBottomRight);
  anchors.Anchor(edit, akBottomRight);
  return edit;
}

#include "app/PageParts.h"

#include <QLabel>

#include "platform/SpinEdit.h"

QLabel* AddPageLabel(QWidget* Page, const QString& Text, int X, int Y) {
  auto* l = new QLabel(Text, Page);
  l->move(X, Y);
  l->adjustSize();
  return l;
}

TSpinEdit* AddPageSpinEdit(QWidget* Page, const char* Name, int X, int Y, int MaxValue) {
  auto* e = new TSpinEdit(Page);
  e->setObjectName(QString::fromLatin1(Name));
  e->setGeometry(X, Y, 44, 22);
  e->SetMinValue(0);
  e->SetMaxValue(MaxValue);
  e->SetValue(0);
  return e;
}

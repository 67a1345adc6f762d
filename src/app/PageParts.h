#pragma once
// Small builders shared by the picker pages: the caption labels and the number
// fields beside a picker, placed in page pixels.

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class TSpinEdit;

// A push button of the program's usual 80 x 22 with its top-left corner at (X, Y).
QPushButton* AddPageButton(QWidget* Page, const QString& Caption, int X, int Y);
// A label showing Text with its top-left corner at (X, Y).
QLabel* AddPageLabel(QWidget* Page, const QString& Text, int X, int Y);
// Row 0, 1 or 2 of the three number fields right of a picker: a 44 x 22 field for
// 0..MaxValue showing 0 at (344, 201 + 24 * Row), with its caption Label left of it.
// Field and label keep their distances to the page's right and bottom edges as the
// page grows.
TSpinEdit* AddPageNumberRow(QWidget* Page, int Row, const char* Name, const QString& Label, int MaxValue);

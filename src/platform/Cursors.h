#pragma once
// Cursor numbers as controls store them: 0 is the default (arrow) cursor; other values
// are the toolkit's cursor shapes (Qt::CursorShape). Unknown numbers give the default.

#include <QWidget>

using TCursor = int;
constexpr TCursor crDefault = 0;

void SetControlCursor(QWidget* Control, TCursor Cursor);

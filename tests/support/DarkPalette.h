/*
 * Replaces the application-wide palette with a dark one while an object lives and puts the saved
 * one back in the destructor. Because the whole application shares that palette, nested objects
 * must end in reverse order, as scopes do, to restore the right one.
 */
#pragma once
// A dark desktop palette for the length of a test, as a dark theme gives it.
#include <QApplication>
#include <QPalette>

namespace testutil {

class TDarkPalette {
 public:
  TDarkPalette() : saved_(QApplication::palette()) {
    QPalette p;
    // Without a color group, setColor sets active, inactive and disabled alike, so disabled text
    // is as bright as the rest.
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    p.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x28));
    p.setColor(QPalette::Dark, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::Shadow, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF));
    QApplication::setPalette(p);
  }
  ~TDarkPalette() { QApplication::setPalette(saved_); }
  TDarkPalette(const TDarkPalette&) = delete;
  TDarkPalette& operator=(const TDarkPalette&) = delete;

 private:
  QPalette saved_;
};

}  // namespace testutil

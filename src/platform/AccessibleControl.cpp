/*
 * Connects custom-drawn widgets to Qt's accessibility system. Once InstallAccessibleControls has
 * registered the factory, a widget that is also a TAccessibleSource gets an interface that
 * forwards role, value and range questions to it and keeps no copy of the answers. In the other
 * direction, AnnounceValueChange compares the current text with the last announced one and sends
 * events to a listening reader.
 */
#include "platform/AccessibleControl.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QWidget>

#include "core/HTMLColors.h"

namespace {

class TAccessibleControl : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  TAccessibleControl(QWidget* Widget, const TAccessibleSource& Source)
      : QAccessibleWidget(Widget, Source.AccessibleRole()), source_(Source) {}

  // Asked each time: an interface made while a derived control was still being built
  // (a base constructor naming the widget) would otherwise keep the base's role.
  QAccessible::Role role() const override { return source_.AccessibleRole(); }

  QString text(QAccessible::Text T) const override {
    if (T == QAccessible::Value) return source_.AccessibleValue();
    // Readers on Linux (AT-SPI) take no value text: the description carries it there.
    if (T == QAccessible::Description && widget()->accessibleDescription().isEmpty())
      return source_.AccessibleValue();
    return QAccessibleWidget::text(T);
  }

  void* interface_cast(QAccessible::InterfaceType T) override {
    int v, lo, hi;
    // The numeric interface is offered only while the source reports a range, so a color, which
    // has just text, is not presented as a number.
    if (T == QAccessible::ValueInterface && source_.AccessibleRange(v, lo, hi))
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(T);
  }

  QVariant currentValue() const override { return Range(0); }
  // Values are set with the control's own keys and mouse, never from outside.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Range(2); }
  QVariant minimumValue() const override { return Range(1); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  // Which picks 0 for the value, 1 for the minimum and 2 for the maximum; without a range the
  // result is an invalid QVariant.
  QVariant Range(int Which) const {
    int v = 0, lo = 0, hi = 0;
    if (!source_.AccessibleRange(v, lo, hi)) return QVariant();
    return Which == 0 ? v : (Which == 1 ? lo : hi);
  }

  const TAccessibleSource& source_;
};

QAccessibleInterface* MakeAccessible(const QString&, QObject* Object) {
  auto* widget = qobject_cast<QWidget*>(Object);
  auto* source = dynamic_cast<TAccessibleSource*>(Object);
  // Null tells Qt that this factory does not handle the object, so it goes on to its other ones.
  if (!widget || !source) return nullptr;
  return new TAccessibleControl(widget, *source);
}

}  // namespace

void TAccessibleSource::AnnounceValueChange(QWidget* Self) {
  // Returns before announced_ is touched, so it keeps the last text really sent, and a reader
  // started later still hears the current value at the next call.
  if (!QAccessible::isActive()) return;
  const QString value = AccessibleValue();
  if (value == announced_) return;
  announced_ = value;
  int v = 0, lo = 0, hi = 0;
  if (AccessibleRange(v, lo, hi)) {
    QAccessibleValueChangeEvent e(Self, v);
    QAccessible::updateAccessibility(&e);
  }
  // Mirrors the fallback in text(): a description set on the widget itself does not change with
  // the value.
  if (Self->accessibleDescription().isEmpty()) {
    QAccessibleEvent e(Self, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
  }
}

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeAccessible);
    return true;
  }();
  Q_UNUSED(installed);
}

QString AccessibleColorText(TColor Color) {
  if (Color == clNone) return QStringLiteral("none");
  return QStringLiteral("#%1, red %2, green %3, blue %4")
      .arg(QString::fromStdString(ColorToHex(Color)))
      .arg(GetRValue(Color))
      .arg(GetGValue(Color))
      .arg(GetBValue(Color));
}

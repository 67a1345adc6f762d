// The floor the program's start-up is measured against (bench/compare-startup.sh): the
// least a Qt Widgets program with the same window does before its window is mapped.
// The window's size and flags, its twelve page tabs, a swatch, a line edit and two
// buttons; no pages behind the tabs, no settings, files, tray or second instance.
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Tintora floor"));
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  window.setFixedSize(579, 406);
  QFont font = window.font();
  font.setPixelSize(11);
  window.setFont(font);

  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(14, 17, 420, 327);
  for (const char* caption : {"SLH Box", "RGB Box", "Hexa Picker", "HSL Ring", "HSV Circle", "Image Picker",
                              "Web Colors", "CMYK Mixer", "Repository", "Contrast", "OKLCH", "Schemes"})
    tabs->addTab(new QWidget, QString::fromLatin1(caption));

  auto* swatch = new QFrame(&window);
  swatch->setGeometry(469, 27, 90, 90);
  swatch->setFrameShape(QFrame::Box);
  swatch->setAutoFillBackground(true);
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor(0x1e, 0x90, 0xff));
  swatch->setPalette(palette);

  auto* hex = new QLineEdit(QStringLiteral("#1E90FF"), &window);
  hex->setGeometry(471, 270, 106, hex->sizeHint().height());

  auto* keep = new QPushButton(QStringLiteral("&Keep Color"), &window);
  keep->setGeometry(475, 177, 80, 22);
  auto* close = new QPushButton(QStringLiteral("&Close"), &window);
  close->setGeometry(480, 371, 80, 22);
  QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

  window.show();
  return app.exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of start-up: a Qt Widgets window with nothing in it, of the size given (Candora's
// main window's, so the toolkit does the same work to map and paint it), and the same title.
//
//   bare_window WIDTH HEIGHT

#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Candora"));
  window.resize(argc > 2 ? std::atoi(argv[1]) : 640, argc > 2 ? std::atoi(argv[2]) : 480);
  window.show();
  return app.exec();
}

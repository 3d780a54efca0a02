#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(QStringLiteral("credits"));
  QWidget window;
  window.setWindowTitle(QStringLiteral("test"));
  window.show();
  return QApplication::exec();
}

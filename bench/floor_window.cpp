// The floor the game's figures are measured against: the least a Qt 6 Widgets program does to
// show one window of the game's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(312, 213);
    window.show();
    return application.exec();
}

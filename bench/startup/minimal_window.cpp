// The reference for the game's start-up cost: the least a Qt Widgets program does to show one
// window of the game's size.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("zuk start-up reference");
    window.resize(435, 600);
    window.show();
    return QApplication::exec();
}

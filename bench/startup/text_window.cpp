// A second reference for the game's start-up cost: the least Qt Widgets window that shows text,
// a menu bar and one label. The plain reference draws nothing, so it never starts the font
// machinery that any window with text pays for; comparing against both shows what is the game's
// own and what is the price of text.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("zuk start-up reference with text");
    window.menuBar()->addMenu("File")->addAction("Quit", &app, &QApplication::quit);
    window.setCentralWidget(new QLabel("Your turn - click a letter"));
    window.resize(435, 600);
    window.show();
    return QApplication::exec();
}

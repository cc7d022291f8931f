#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Quendara");
    QMainWindow window;
    window.setWindowTitle("Quendara");
    window.resize(800, 600);
    window.show();
    return app.exec();
}

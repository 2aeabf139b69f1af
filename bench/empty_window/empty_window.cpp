// The least that a program of the station costs: an empty main window and a timer of 20 ms, as the programs' own
// cycles run, that does nothing. Its processor time and memory are what the programs are measured against.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    const QApplication application{argc, argv};
    QWidget window;
    window.setWindowTitle("Empty");
    window.resize(640, 480);
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(20);
    return QApplication::exec();
}

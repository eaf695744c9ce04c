// The floor of the start-up: a minimal Qt Widgets program that opens one
// empty window and quits after its first paint.
#include <QApplication>
#include <QWidget>

#include "firstpaint.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::QuitAfterFirstPaint quit(app);
    QWidget window;
    window.show();
    return QApplication::exec();
}

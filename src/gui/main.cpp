// Vidizozad with its windows on screen.
#include <QApplication>

#include "gui/windowedprogram.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return gui::runVidizozad();
}

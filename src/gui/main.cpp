// Vidizozad with its windows on screen.
#include <QApplication>

#include "gui/fontpreload.h"
#include "gui/windowedprogram.h"

int main(int argc, char* argv[]) {
    gui::FontPreload fonts;
    QApplication app(argc, argv);
    fonts.wait();
    return gui::runVidizozad();
}

// Vidizozad with its windows on screen.
#include <QApplication>

#include "app/program.h"
#include "gui/look.h"
#include "gui/formdialog.h"
#include "gui/formwindow.h"
#include "gui/hosts.h"
#include "gui/programicon.h"
#include "platform/application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    gui::applyLook();
    QApplication::setWindowIcon(gui::programIcon());

    gui::MessageBoxSink sink;
    gui::DialogHost host;
    plat::application().setMessageSink(&sink);
    plat::application().setModalHost(&host);
    plat::setTextMeasure(gui::labelMeasure());

    // The start-up reads the language files and the settings file from the
    // working directory.
    Brigdar::Program program;
    gui::FormWindow mainWindow(program.hovudvindauge());
    gui::FormDialog about(program.omBoks(), &mainWindow);
    host.add(&about);
    mainWindow.show();
    const int status = QApplication::exec();

    plat::application().setModalHost(nullptr);
    return status;
}

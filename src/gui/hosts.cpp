#include "gui/hosts.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/qtext.h"

namespace gui {

void MessageBoxSink::showMessage(const std::string& title, const std::string& text, plat::MessageIcon icon) {
    QMessageBox box(icon == plat::MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information,
                    toQt(title), toQt(text), QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void DialogHost::runModal(plat::Form& form) {
    for (FormDialog* dialog : dialogs_)
        if (&dialog->form() == &form) return dialog->runModal();
}

}  // namespace gui

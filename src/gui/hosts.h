#pragma once
// The application object's hooks on screen: message boxes and modal forms.

#include <vector>

#include "gui/formdialog.h"
#include "platform/application.h"

namespace gui {

// Shows each message in a message box with its title and icon.
class MessageBoxSink : public plat::MessageSink {
public:
    void showMessage(const std::string& title, const std::string& text, plat::MessageIcon icon) override;
};

// Runs a form modally in its dialog; a form without one is left open.
class DialogHost : public plat::ModalHost {
public:
    void add(FormDialog* dialog) { dialogs_.push_back(dialog); }
    void runModal(plat::Form& form) override;

private:
    std::vector<FormDialog*> dialogs_;
};

}  // namespace gui

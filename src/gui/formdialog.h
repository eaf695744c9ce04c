#pragma once
// A fixed-size form shown modally as a dialog. Its controls stand in a
// scroll area, so that scroll bars appear when they reach beyond the client
// area; the arrow and page keys on a push button scroll them too, so that
// what lies beyond can be read without the mouse. The dialog ends when the
// form is closed: by a control's event (an OK button) or by the close box of
// the title bar; Escape does nothing.
//
// Must be destroyed before its form.

#include <QDialog>
#include <QScrollArea>
#include <memory>
#include <string>

#include "gui/formmirrors.h"
#include "platform/form.h"

namespace gui {

class FormDialog : public QDialog {
public:
    FormDialog(plat::Form& form, QWidget* parent);
    ~FormDialog() override;

    plat::Form& form() const { return form_; }
    QWidget* widget(const std::string& controlName) const { return mirrors_->widget(controlName); }
    QScrollArea* scrollArea() const { return scroll_; }

    // Runs the dialog until the form is closed; returns at once when it is not open.
    void runModal();

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncForm();
    void fitContent();
    plat::Form& form_;
    QScrollArea* scroll_;
    QWidget* content_;
    std::unique_ptr<FormMirrors> mirrors_;
};

}  // namespace gui

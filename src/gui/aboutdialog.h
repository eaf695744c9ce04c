#pragma once
// The about box as a dialog of a fixed size over the main window: its lines
// beside the program's icon and an OK button, in a scroll area, so that
// scroll bars appear when the lines reach beyond the box; the arrow and page
// keys on the button scroll them too, so that what lies beyond can be read
// without the mouse. It opens at its place for the language's size on the
// work area of the main window's screen and ends by its OK button or the
// close box of its title bar; Escape does nothing.

#include <QDialog>

#include "session/session.h"

class QScrollArea;

namespace gui {

class AboutDialog : public QDialog {
public:
    explicit AboutDialog(QWidget* parent);

    QScrollArea* scrollArea() const { return scroll_; }

    // Shows the box as it opened and runs it until it is closed; then the
    // window that had the focus is active again with the focus where it was.
    void run(const session::AboutBox& box);

protected:
    void reject() override {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange(const session::AboutBox& box);

    QScrollArea* scroll_;
    QWidget* content_;
};

}  // namespace gui

#include "gui/formwindow.h"

#include <QResizeEvent>
#include <algorithm>

#include "gui/look.h"
#include "gui/programicon.h"
#include "gui/qtext.h"
#include "platform/application.h"

namespace gui {

void styleFormWidget(QWidget& widget) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
    widget.setFont(windowFont());
    widget.setWindowIcon(programIcon());
}

FormWindow::FormWindow(plat::Form& form, QWidget* parent) : QWidget(parent), form_(form), mirrors_(form, this) {
    setObjectName(toQt(form_.name()));
    styleFormWidget(*this);
    move(form_.left(), form_.top());
    resize(form_.clientWidth(), form_.clientHeight());
    syncForm();
    form_.setObserver([this] { syncForm(); });
}

FormWindow::~FormWindow() { form_.setObserver(nullptr); }

void FormWindow::syncForm() {
    setWindowTitle(toQt(form_.caption()));
    setMinimumSize(std::max(form_.minWidth() - plat::Form::kFrameWidth, 0),
                   std::max(form_.minHeight() - plat::Form::kFrameHeight, 0));
    const QSize client(form_.clientWidth(), form_.clientHeight());
    if (size() != client) resize(client);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize size = event->size();
    plat::application().guard([&] { form_.setClientSize(size.width(), size.height()); });
}

// The first control in the tab order takes the focus when the window opens.
void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownBefore_) return;
    shownBefore_ = true;
    if (QWidget* first = mirrors_.firstInTabOrder()) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace gui

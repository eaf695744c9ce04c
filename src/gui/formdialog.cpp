#include "gui/formdialog.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "gui/formwindow.h"
#include "gui/qtext.h"

namespace gui {

FormDialog::FormDialog(plat::Form& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      form_(form),
      scroll_(new QScrollArea(this)),
      content_(new QWidget) {
    setObjectName(toQt(form_.name()));
    styleFormWidget(*this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    mirrors_ = std::make_unique<FormMirrors>(form_, content_);
    scroll_->setWidget(content_);
    mirrors_->setAfterSync([this] { fitContent(); });
    fitContent();
    move(form_.left(), form_.top());
    syncForm();
    form_.setObserver([this] { syncForm(); });
}

FormDialog::~FormDialog() { form_.setObserver(nullptr); }

void FormDialog::syncForm() {
    setWindowTitle(toQt(form_.caption()));
    setFixedSize(form_.clientWidth(), form_.clientHeight());
    scroll_->setGeometry(rect());
    if (!form_.visible() && isVisible()) done(QDialog::Rejected);
}

void FormDialog::fitContent() { content_->resize(mirrors_->extent()); }

void FormDialog::runModal() {
    syncForm();
    if (form_.visible()) exec();
}

// The close box closes the form, which ends the dialog.
void FormDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    form_.close();
}

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The scroll bars were last fitted to the size of the previous showing.
    QEvent fit(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &fit);
    scroll_->ensureVisible(0, 0);
    if (QWidget* first = mirrors_->firstInTabOrder()) first->setFocus(Qt::OtherFocusReason);
}

}  // namespace gui

#include "gui/aboutdialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include "core/layout.h"
#include "gui/look.h"
#include "gui/mainwindow.h"
#include "gui/programicon.h"
#include "gui/qtext.h"

namespace gui {
namespace {

bool scrollsTheArea(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: return true;
        default: return false;
    }
}

// The available area of the screen that the widget is on; without a screen,
// one of 1280 x 1024 that windows may fill.
core::Bounds workAreaOf(const QWidget& widget) {
    const QScreen* screen = widget.screen();
    if (screen == nullptr) return {0, 0, 1280, 1024};
    const QRect area = screen->availableGeometry();
    return {area.x(), area.y(), area.width(), area.height()};
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      scroll_(new QScrollArea(this)),
      content_(new QWidget) {
    const core::FormDesign& form = core::aboutForm();
    setObjectName(toQt(std::string(form.name)));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(windowFont(devicePixelRatio()));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setAutoFillBackground(false);
    content_->setAutoFillBackground(false);
    for (const core::ControlDesign& entry : form.controls) {
        QWidget* widget = nullptr;
        if (entry.kind == core::Kind::Button) {
            auto* ok = new QPushButton(QStringLiteral("OK"), content_);
            ok->setAutoDefault(true);
            connect(ok, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
            ok->installEventFilter(this);
            widget = ok;
        } else {
            auto* label = new QLabel(content_);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setTextFormat(Qt::PlainText);
            label->setFocusPolicy(Qt::NoFocus);
            if (entry.kind == core::Kind::Image) label->setPixmap(iconPixmap(32));
            widget = label;
        }
        widget->setObjectName(toQt(std::string(entry.name)));
        widget->setFont(qtFont(core::fontOf(form, entry), devicePixelRatio()));
    }
    // A push button covers the lines that lie under it.
    content_->findChild<QPushButton*>()->raise();
    scroll_->setWidget(content_);
}

void AboutDialog::arrange(const session::AboutBox& box) {
    setWindowTitle(toQt(box.caption));
    const core::Bounds outer = core::placeAbout(box.about.width, box.about.height, workAreaOf(*this));
    const core::Size client{outer.width - core::kFrameWidth, outer.height - core::kFrameHeight};
    setFixedSize(client.width, client.height);
    scroll_->setGeometry(rect());
    QRect extent;
    for (const core::ControlDesign& entry : core::aboutForm().controls) {
        auto* widget = content_->findChild<QWidget*>(toQt(std::string(entry.name)));
        std::string caption = entry.kind == core::Kind::Button ? "OK" : std::string();
        if (entry.name.starts_with("Label")) {
            caption = box.about.lines[std::stoul(std::string(entry.name.substr(5))) - 1];
            static_cast<QLabel*>(widget)->setText(toQt(caption));
        }
        const core::Bounds b = core::placeInAbout(entry, caption, client, true);
        widget->setGeometry(b.left, b.top, b.width, b.height);
        extent = extent.united(widget->geometry());
    }
    content_->resize(std::max(extent.right() + 1, 0), std::max(extent.bottom() + 1, 0));
    move(openingPlace(outer));
}

void AboutDialog::run(const session::AboutBox& box) {
    arrange(box);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    exec();
    if (focus.isNull()) return;
    focus->activateWindow();
    focus->setFocus(Qt::ActiveWindowFocusReason);
}

// The close box ends the box as its OK button does.
void AboutDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    done(QDialog::Rejected);
}

// A push button would take the arrow keys to move the focus; here the scroll
// area takes them, and the page keys, before the button sees them.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && scrollsTheArea(static_cast<QKeyEvent*>(event)->key())) {
        QCoreApplication::sendEvent(scroll_, event);
        return event->isAccepted();
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The scroll bars were last fitted to the size of the previous showing.
    QEvent fit(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroll_, &fit);
    scroll_->ensureVisible(0, 0);
    // The button shows whole, even where a scroll bar would cover its edge.
    auto* ok = content_->findChild<QPushButton*>();
    ok->setFocus(Qt::OtherFocusReason);
    scroll_->ensureWidgetVisible(ok, 0, 0);
}

}  // namespace gui

// Push buttons, check boxes and radio buttons.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <type_traits>

#include "gui/mirrors.h"
#include "gui/qtext.h"

namespace gui {
namespace {

// A click of the widget (mouse, space bar, Enter on a default button) is the
// control's user click; the widget then shows the control's state again.
// A mark that changes without a click, as an assistive tool's toggle action
// changes it, is a user click too once the change leaves the widget and its
// control apart; a click's own change, and the control's shown, do not.
template <class Widget, class Control>
class ButtonMirror : public ControlMirror {
public:
    ButtonMirror(Control& control, Widget* widget) : ControlMirror(control, widget), button_(control), view_(widget) {
        QObject::connect(view_, &QAbstractButton::clicked, view_, [this] { click(); });
        if constexpr (!std::is_same_v<Control, plat::Button>)
            QObject::connect(view_, &QAbstractButton::toggled, view_, [this] {
                QMetaObject::invokeMethod(
                    view_,
                    [this] {
                        if (view_->isChecked() != button_.checked()) click();
                    },
                    Qt::QueuedConnection);
            });
    }

protected:
    void syncState() override {
        view_->setText(toQt(button_.caption()));
        if constexpr (!std::is_same_v<Control, plat::Button>) showChecked(button_.checked());
    }

private:
    void click() {
        button_.userClick();
        sync();
    }

    // An auto-exclusive radio button refuses to be unchecked on its own.
    void showChecked(bool on) {
        const bool exclusive = view_->autoExclusive();
        view_->setAutoExclusive(false);
        view_->setChecked(on);
        view_->setAutoExclusive(exclusive);
    }

    Control& button_;
    Widget* view_;
};

// The whole box of a check box or radio button takes the mouse, not only
// its mark and its text.
template <class Base>
class WholeBox : public Base {
public:
    using Base::Base;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

template <class Widget, class Control>
std::unique_ptr<ControlMirror> make(Control& control, QWidget* parent) {
    return std::make_unique<ButtonMirror<Widget, Control>>(control, new Widget(parent));
}

}  // namespace

std::unique_ptr<ControlMirror> mirrorButton(plat::Button& button, QWidget* parent) {
    auto mirror = make<QPushButton>(button, parent);
    // Enter clicks the button that has the focus.
    static_cast<QPushButton*>(mirror->widget())->setAutoDefault(true);
    return mirror;
}

std::unique_ptr<ControlMirror> mirrorCheckBox(plat::CheckBox& box, QWidget* parent) {
    return make<WholeBox<QCheckBox>>(box, parent);
}

std::unique_ptr<ControlMirror> mirrorRadioButton(plat::RadioButton& radio, QWidget* parent) {
    return make<WholeBox<QRadioButton>>(radio, parent);
}

}  // namespace gui

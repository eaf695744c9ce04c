// Edits: typing is the user's change of the text.
#include <QLineEdit>

#include "gui/mirrors.h"
#include "gui/qtext.h"

namespace gui {
namespace {

class EditMirror : public ControlMirror {
public:
    EditMirror(plat::Edit& edit, QLineEdit* view) : ControlMirror(edit, view), edit_(edit), view_(view) {
        QObject::connect(view_, &QLineEdit::textEdited, view_, [this](const QString& text) {
            edit_.userSetText(fromQt(text));
            sync();
        });
    }

protected:
    void syncState() override {
        view_->setReadOnly(edit_.readOnly());
        // Leaves the cursor alone while the text the user typed stands.
        const QString text = toQt(edit_.text());
        if (view_->text() != text) view_->setText(text);
    }

private:
    plat::Edit& edit_;
    QLineEdit* view_;
};

}  // namespace

std::unique_ptr<ControlMirror> mirrorEdit(plat::Edit& edit, QWidget* parent) {
    return std::make_unique<EditMirror>(edit, new QLineEdit(parent));
}

}  // namespace gui

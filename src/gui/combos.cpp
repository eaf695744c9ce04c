// Drop-down lists, editable or not. Choosing an item (mouse, keys, wheel) is
// the user's selection; typing into an editable one is the user's text.
#include <QComboBox>
#include <QLineEdit>

#include "gui/itemsync.h"
#include "gui/mirrors.h"
#include "gui/qtext.h"

namespace gui {
namespace {

class ComboMirror : public ControlMirror {
public:
    ComboMirror(plat::ComboBox& box, QComboBox* view)
        : ControlMirror(box, view),
          box_(box),
          view_(view),
          items_({[view](int i, const QStringList& texts) { view->insertItems(i, texts); },
                  [view](int from) {
                      while (view->count() > from) view->removeItem(view->count() - 1);
                  }}) {
        QObject::connect(view_, &QComboBox::activated, view_, [this](int index) { chosen(index); });
        if (!editable()) return;
        // A line edit of its own makes the box editable without building its
        // drop-down list before it is first opened.
        view_->setLineEdit(new QLineEdit(view_));
        view_->setInsertPolicy(QComboBox::NoInsert);
        view_->setCompleter(nullptr);
        QObject::connect(view_->lineEdit(), &QLineEdit::textEdited, view_, [this](const QString& text) {
            box_.userSetText(fromQt(text));
            sync();
        });
    }

protected:
    void syncState() override {
        items_.apply(box_.count(), [this](int i) -> const std::string& { return box_.item(i); });
        if (!editable()) {
            view_->setCurrentIndex(box_.itemIndex());
            return;
        }
        QLineEdit* edit = view_->lineEdit();
        const QSignalBlocker blocker(edit);
        const QString typed = edit->text();
        const int cursor = edit->cursorPosition();
        // Leaving an item empties the edit, so its text is put back after.
        view_->setCurrentIndex(box_.itemIndex());
        const QString text = toQt(box_.text());
        if (view_->currentText() != text) view_->setEditText(text);
        if (text == typed) edit->setCursorPosition(cursor);
    }

private:
    bool editable() const { return box_.style() == plat::ComboBox::Style::DropDown; }

    // Enter in an editable box re-chooses the item its text already names;
    // that is no new choice.
    void chosen(int index) {
        if (!(editable() && index == box_.itemIndex())) box_.userSelect(index);
        sync();
    }

    plat::ComboBox& box_;
    QComboBox* view_;
    ItemSync items_;
};

}  // namespace

std::unique_ptr<ControlMirror> mirrorComboBox(plat::ComboBox& box, QWidget* parent) {
    return std::make_unique<ComboMirror>(box, new QComboBox(parent));
}

}  // namespace gui

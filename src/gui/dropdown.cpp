#include "gui/dropdown.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "gui/qtext.h"

namespace gui {

DropDown::DropDown(ItemModel::Source items, bool editable, QWidget* parent)
    : QComboBox(parent), model_(new ItemModel(std::move(items), this)) {
    setModel(model_);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (onPick) onPick(index);
    });
    if (!editable) return;
    setLineEdit(new QLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (onText) onText(fromQt(text));
    });
    lineEdit()->installEventFilter(this);
}

void DropDown::follow(int index, const std::string& text) {
    const QSignalBlocker blocker(this);
    model_->follow();
    QLineEdit* edit = lineEdit();
    if (edit == nullptr) return setCurrentIndex(index);
    const QSignalBlocker editBlocker(edit);
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    // Leaving an item empties the edit, so its text is put back after.
    setCurrentIndex(index);
    const QString shown = toQt(text);
    if (edit->text() != shown) edit->setText(shown);
    if (shown == typed) edit->setCursorPosition(cursor);
}

// Enter in the line edit is the user's Enter, not the combo box's own.
bool DropDown::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QComboBox::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (onEnter) onEnter();
    return true;
}

}  // namespace gui

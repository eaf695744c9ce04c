#include "gui/access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>
#include <mutex>

#include "gui/editdropdown.h"
#include "gui/itemlist.h"

namespace gui {
namespace {

class RowAccess : public QAccessibleInterface {
public:
    RowAccess(ItemList* list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ != nullptr && row_ < list_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ == nullptr ? nullptr : list_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return isValid() && kind == QAccessible::Name ? list_->text(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect row = list_->visualRect(row_);
        return QRect(list_->viewport()->mapToGlobal(row.topLeft()), row.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = state.focusable = true;
        if (!isValid()) return state;
        state.selected = row_ == list_->currentRow();
        state.focused = state.selected && list_->hasFocus();
        state.invisible = !list_->viewport()->rect().intersects(list_->visualRect(row_));
        return state;
    }
    int row() const { return row_; }

private:
    QPointer<ItemList> list_;
    int row_;
};

// The rows' interfaces are made as they are asked for and kept, so that a
// row is always the same interface; they go with the list's.
class ListAccess : public QAccessibleWidget {
public:
    explicit ListAccess(ItemList* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccess() override {
        for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return list()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= list()->count()) return nullptr;
        auto known = rows_.find(index);
        if (known == rows_.end())
            known = rows_.emplace(index, QAccessible::registerAccessibleInterface(new RowAccess(list(), index))).first;
        return QAccessible::accessibleInterface(known->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* row = dynamic_cast<const RowAccess*>(child);
        return row != nullptr && row->isValid() ? row->row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int row = 0; row < list()->count(); ++row)
            if (list()->visualRect(row).contains(at)) return child(row);
        return nullptr;
    }

private:
    ItemList* list() const { return static_cast<ItemList*>(widget()); }
    mutable std::map<int, QAccessible::Id> rows_;
};

QAccessibleInterface* accessFor(const QString&, QObject* object) {
    if (auto* list = dynamic_cast<ItemList*>(object)) return new ListAccess(list);
    if (auto* box = dynamic_cast<EditDropDown*>(object)) return new QAccessibleWidget(box, QAccessible::ComboBox);
    return nullptr;
}

}  // namespace

void installAccess() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(accessFor); });
}

void announceSelection(ItemList* list, int row) {
    if (!QAccessible::isActive() || row < 0) return;
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(row);
    QAccessible::updateAccessibility(&selection);
    if (!list->hasFocus()) return;
    QAccessibleEvent focus(list, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace gui

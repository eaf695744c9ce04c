// List boxes with single selection, in the control's item order, shown
// through a model over the control's items. Selecting an item with the left
// mouse button, the keys or by typing the start of its text (Qt's keyboard
// search) is the user's selection; so is a left click on the item that is
// already selected. The pointer resting on an item shows the control's hint
// for it, which the model makes when asked.
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <unordered_map>

#include "gui/itemmodel.h"
#include "gui/mirrors.h"
#include "gui/qtext.h"

namespace gui {
namespace {

// Every row is as wide as the widest text, so that a text wider than the
// list brings a scroll bar across it rather than being cut short. With
// uniform sizes the view asks the size of one sample row, once per layout;
// the names come back at every refill, so each text is measured once.
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(const plat::ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize own = QStyledItemDelegate::sizeHint(option, index);
        if (!index.isValid() || index.row() >= list_.count()) return own;
        return QSize(own.width() - textWidth(option, list_.itemText(index.row())) + widest(option), own.height());
    }

private:
    int widest(const QStyleOptionViewItem& option) const {
        if (option.font != font_) {
            widths_.clear();
            font_ = option.font;
        } else if (widestOf_ == list_.itemsVersion()) {
            return widest_;
        }
        widest_ = 0;
        for (int row = 0; row < list_.count(); ++row)
            widest_ = std::max(widest_, textWidth(option, list_.itemText(row)));
        widestOf_ = list_.itemsVersion();
        return widest_;
    }

    int textWidth(const QStyleOptionViewItem& option, const std::string& text) const {
        auto known = widths_.find(text);
        if (known == widths_.end())
            known = widths_.emplace(text, option.fontMetrics.horizontalAdvance(toQt(text))).first;
        return known->second;
    }

    const plat::ListBox& list_;
    mutable QFont font_;
    mutable std::unordered_map<std::string, int> widths_;  // in font_
    mutable int widest_ = 0;
    mutable unsigned widestOf_ = 0;  // the items version that widest_ was found for
};

class ListView : public QListView {
public:
    using QListView::QListView;
    std::function<void(int row)> onReselect;

protected:
    // Qt tells a screen reader that the new current item has the focus even
    // when the list does not have it, as when a change of category refills
    // the list while the focus stays in the drop-down; the reader would then
    // speak a unit as if the focus had moved there.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (hasFocus())
            QListView::currentChanged(current, previous);
        else
            QAbstractItemView::currentChanged(current, previous);
    }

    // Tells of a left press on the item that is already selected, which
    // changes no selection and so raises no selection signal. The other
    // buttons select nothing, as in the classic list box.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return event->accept();
        const QModelIndex hit = indexAt(event->position().toPoint());
        const int row = hit.isValid() && selectionModel()->isSelected(hit) ? hit.row() : -1;
        QListView::mousePressEvent(event);
        if (row >= 0 && onReselect) onReselect(row);
    }
};

ItemModel::Source itemsOf(const plat::ListBox& list) {
    return {[&list] { return list.count(); }, [&list](int row) -> const std::string& { return list.itemText(row); },
            [&list](int row) { return list.itemHint(row); }, [&list] { return list.itemsVersion(); }};
}

class ListMirror : public ControlMirror {
public:
    ListMirror(plat::ListBox& list, ListView* view)
        : ControlMirror(list, view), list_(list), view_(view), model_(new ItemModel(itemsOf(list), view)) {
        view_->setSelectionMode(QAbstractItemView::SingleSelection);
        view_->setUniformItemSizes(true);
        view_->setItemDelegate(new RowDelegate(list, view));
        view_->setModel(model_);
        // The selection model's signals are not blocked with the widget's
        // while the view follows the control, so they are passed over then.
        QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_, [this] {
            if (!following_) selected();
        });
        view_->onReselect = [this](int row) { select(row); };
    }

protected:
    void syncState() override {
        following_ = true;
        model_->follow();
        showSelection();
        following_ = false;
    }

private:
    void showSelection() {
        const int index = list_.itemIndex();
        if (index < 0) {
            view_->clearSelection();
            view_->setCurrentIndex(QModelIndex());
            return;
        }
        const QModelIndex item = model_->index(index);
        if (item == view_->currentIndex() && view_->selectionModel()->isSelected(item)) return;
        // Selects it and scrolls it into view, or, while the list is hidden,
        // when it is shown.
        view_->setCurrentIndex(item);
    }

    void selected() {
        const QModelIndexList rows = view_->selectionModel()->selectedIndexes();
        if (rows.size() == 1)
            select(rows.front().row());
        else
            sync();  // a deselection (Ctrl with a click or the space bar), which the control does not know
    }

    void select(int row) {
        list_.userSelect(row);
        sync();
    }

    plat::ListBox& list_;
    ListView* view_;
    ItemModel* model_;  // owned by the view
    bool following_ = false;
};

}  // namespace

std::unique_ptr<ControlMirror> mirrorListBox(plat::ListBox& list, QWidget* parent) {
    return std::make_unique<ListMirror>(list, new ListView(parent));
}

}  // namespace gui

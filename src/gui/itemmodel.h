#pragma once
// The items of a list or a drop-down as Qt's list model: the view asks for
// the rows it shows, and each text is converted when asked for, never
// copied. A refill is one reset of the model.

#include <QAbstractListModel>
#include <functional>
#include <string>

namespace gui {

class ItemModel : public QAbstractListModel {
public:
    // What the model reads of its items: their number, an item's text, its
    // hint (empty for none) and the version of the items, which grows at
    // every refill.
    struct Source {
        std::function<int()> count;
        std::function<const std::string&(int row)> text;
        std::function<std::string(int row)> hint;
        std::function<unsigned()> version;
    };
    ItemModel(Source source, QObject* parent);

    // Resets the model when the items changed since the last call; returns whether it did.
    bool follow();
    const Source& source() const { return source_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The text for the display and edit roles, the hint for the tooltip and
    // the accessible description.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    Source source_;
    int rows_;  // as the views were last told
    unsigned version_;
};

}  // namespace gui

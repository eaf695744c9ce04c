#pragma once
// A drop-down over a model of the session's items, editable or not.
// Choosing an item (mouse, keys, wheel) is the user's pick; typing into an
// editable one is the user's text, and Enter in it the user's Enter.
// Typed texts are never added as items, and nothing completes them.

#include <QComboBox>
#include <functional>
#include <string>

#include "gui/itemmodel.h"

namespace gui {

class DropDown : public QComboBox {
public:
    DropDown(ItemModel::Source items, bool editable, QWidget* parent);

    std::function<void(int index)> onPick;
    std::function<void(const std::string& text)> onText;  // CP1252
    std::function<void()> onEnter;

    // Follows the items and shows the index selected, and in an editable
    // drop-down the text, keeping the cursor where the user typed it.
    void follow(int index, const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ItemModel* model_;  // owned by the box
};

}  // namespace gui

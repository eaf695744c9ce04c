#pragma once
// What assistive tools (screen readers and the like) learn of an ItemList:
// a list whose children are its rows, each with its text and whether it is
// selected.

namespace gui {

class ItemList;

// Makes the lists known to Qt's accessibility; repeated calls add nothing.
void installItemListAccess();

// Tells the tools that a row has become the selected one.
void announceSelection(ItemList* list, int row);

}  // namespace gui

#pragma once
// What assistive tools (screen readers and the like) learn of the widgets
// drawn here: an ItemList is a list whose children are its rows, each with
// its text and whether it is selected; an EditDropDown is a combo box whose
// child is its line edit.

namespace gui {

class ItemList;

// Makes these widgets known to Qt's accessibility; repeated calls add
// nothing.
void installAccess();

// Tells the tools that a row has become the selected one.
void announceSelection(ItemList* list, int row);

}  // namespace gui

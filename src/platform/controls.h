#pragma once
// Headless controls. They keep their state and fire their events by the
// rules the window code relies on; a view may mirror them on screen.
//
// Changes made from code:
//  - selecting an item of a list box or a drop-down fires nothing;
//  - setting a check box fires its click event when the state changes;
//  - checking a radio button fires its click event when it becomes checked;
//  - setting an edit's text fires its change event when the text differs.
// The user* methods are what a user's action does; they run under the
// application's exception guard.

#include <functional>
#include <string>
#include <vector>

#include "platform/object.h"

namespace plat {

class Form;
using Event = std::function<void(Object* sender)>;

// A font by name and height in pixels (negative: character height, as in
// the design values), with its weight.
// The pixel size of a font whose height is 0.
inline constexpr int kDefaultFontPixels = 11;

struct Font {
    std::string name = "MS Sans Serif";
    int height = -11;
    bool bold = false;
};

class Control : public Object {
public:
    Control(Form& owner, std::string name, int left, int top, int width, int height);

    const std::string& name() const { return name_; }
    Form& owner() const { return owner_; }
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top_, width_, height_); }
    void setTop(int v) { setBounds(left_, v, width_, height_); }
    void setWidth(int v) { setBounds(left_, top_, v, height_); }
    void setHeight(int v) { setBounds(left_, top_, width_, v); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Place in the keyboard tab order; -1 for controls that take no focus.
    int tabOrder() const { return tabOrder_; }
    void setTabOrder(int order) { tabOrder_ = order; }
    const Font& font() const { return font_; }
    void setFont(const Font& font);

    // Called after every change of state, so that a view can follow; while
    // an UpdateBlock holds the control, once at its end.
    void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

protected:
    void notify() const;
    virtual void boundsChanged() {}
    virtual void fontChanged() {}

private:
    friend class UpdateBlock;
    Form& owner_;
    std::string name_;
    int left_, top_, width_, height_;
    bool enabled_ = true;
    int tabOrder_ = -1;
    Font font_;
    std::function<void()> observer_;
    int updating_ = 0;
    mutable bool changed_ = false;
};

// Holds back the notifications of a control while many changes are made to
// it (a refill of its items); the observer hears of them once, at the end.
// Blocks may nest; the outermost one notifies.
class UpdateBlock {
public:
    explicit UpdateBlock(Control& control) : control_(control) { ++control_.updating_; }
    ~UpdateBlock();
    UpdateBlock(const UpdateBlock&) = delete;
    UpdateBlock& operator=(const UpdateBlock&) = delete;

private:
    Control& control_;
};

class Label : public Control {
public:
    Label(Form& owner, std::string name, int left, int top, int width, int height, std::string caption);
    const std::string& caption() const { return caption_; }
    // A label sizes itself to its caption in its font (platform/textwidth.h),
    // its left edge fixed, whenever the caption or the font changes.
    void setCaption(const std::string& caption);
    // The control that the label names: its caption is that control's name
    // for assistive tools.
    Control* focusControl() const { return focusControl_; }
    void setFocusControl(Control* control) { focusControl_ = control; }
    // The buttons that the label heads as a group: its caption is their
    // group's name for assistive tools.
    const std::vector<Control*>& groupControls() const { return groupControls_; }
    void setGroupControls(std::vector<Control*> controls) { groupControls_ = std::move(controls); }

protected:
    void fontChanged() override;

private:
    void autoSize();
    std::string caption_;
    Control* focusControl_ = nullptr;
    std::vector<Control*> groupControls_;
};

// Shows the program's icon.
class Image : public Control {
public:
    using Control::Control;
};

class Edit : public Control {
public:
    using Control::Control;
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    void userSetText(const std::string& text);
    Event onChange;

private:
    std::string text_;
    bool readOnly_ = false;
};

// An edit with a caption that stands to its left, centred on it vertically.
class LabeledEdit : public Edit {
public:
    LabeledEdit(Form& owner, std::string name, int left, int top, int width, int height, std::string caption,
                int captionWidth, int captionHeight, int spacing);
    Label& editLabel() { return label_; }
    const Label& editLabel() const { return label_; }
    void setCaption(const std::string& caption);

private:
    void boundsChanged() override;
    void placeLabel();
    Label label_;
    int spacing_;
};

class Button : public Control {
public:
    Button(Form& owner, std::string name, int left, int top, int width, int height, std::string caption);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    virtual void userClick();
    Event onClick;

private:
    std::string caption_;
};

// A button with a checked state.
class StateButton : public Button {
public:
    StateButton(Form& owner, std::string name, int left, int top, int width, int height, std::string caption,
                bool checked);
    bool checked() const { return checked_; }

protected:
    // Changes the state and tells the view; false when it was already so.
    bool changeState(bool on);

private:
    bool checked_;
};

class CheckBox : public StateButton {
public:
    using StateButton::StateButton;
    void setChecked(bool on);
    void userClick() override;
};

// Radio buttons of one form form one group.
class RadioButton : public StateButton {
public:
    using StateButton::StateButton;
    void setChecked(bool on);
    void userClick() override;
};

class ComboBox : public Control {
public:
    enum class Style { DropDownList, DropDown };
    ComboBox(Form& owner, std::string name, int left, int top, int width, int height, Style style);

    Style style() const { return style_; }
    int count() const { return static_cast<int>(items_.size()); }
    const std::string& item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    // The selected item's text; an editable box shows its own edit text.
    const std::string& text() const { return editText_; }
    void clear();
    void add(const std::string& item);
    // Grows at every change of the items, so that a view can tell a refill
    // from a change of the selection alone.
    unsigned itemsVersion() const { return itemsVersion_; }

    // The user chooses an item; in an editable box, choosing the item that
    // it already shows is no change and fires nothing.
    void userSelect(int index);
    void userSetText(const std::string& text);
    // Enter in an editable box chooses the item that its text names: the
    // item with that very text, else the first whose text differs only in
    // the case of its letters.
    void userEnter();
    Event onChange;

private:
    int indexNamedBy(const std::string& text) const;
    Style style_;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string editText_;
    unsigned itemsVersion_ = 0;
};

class ListBox : public Control {
public:
    using Control::Control;

    int count() const { return static_cast<int>(items_.size()); }
    const std::string& itemText(int index) const { return items_.at(static_cast<size_t>(index)).text; }
    Object* itemObject(int index) const { return items_.at(static_cast<size_t>(index)).object; }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    void clear();
    // Appends, or in sorted mode inserts after the last item that does not sort after it.
    void add(const std::string& text, Object* object);
    // Takes the items of another list, in this list's mode; no item is selected.
    void copyItems(const ListBox& source);
    bool sorted() const { return sorted_; }
    // Entering sorted mode orders the items; leaving it keeps their order.
    // The selection stays at its position either way.
    void setSorted(bool on);
    // Grows at every change of the items or their order, so that a view can
    // tell a refill from a change of the selection alone.
    unsigned itemsVersion() const { return itemsVersion_; }

    void userSelect(int index);
    Event onClick;

    // The hint over an item (a view shows it as a tooltip), made when asked
    // for by the hint source from the item's object; empty without a source.
    using HintSource = std::function<std::string(const Object* object)>;
    void setHintSource(HintSource source) { hintSource_ = std::move(source); }
    std::string itemHint(int index) const;

private:
    struct Item {
        std::string text;
        Object* object;
    };
    void sortItems();

    std::vector<Item> items_;
    int itemIndex_ = -1;
    bool sorted_ = false;
    unsigned itemsVersion_ = 0;
    HintSource hintSource_;
};

}  // namespace plat

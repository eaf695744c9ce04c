#include "platform/controls.h"

#include <algorithm>
#include <numeric>

#include "platform/application.h"
#include "platform/collation.h"
#include "platform/form.h"
#include "platform/textwidth.h"

namespace plat {
namespace {

void fire(const Event& event, Object* sender) {
    if (event) event(sender);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

}  // namespace

Control::Control(Form& owner, std::string name, int left, int top, int width, int height)
    : owner_(owner), name_(std::move(name)), left_(left), top_(top), width_(width), height_(height) {
    owner.addControl(this);
}

void Control::setBounds(int left, int top, int width, int height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    boundsChanged();
    notify();
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    notify();
}

void Control::setFont(const Font& font) {
    font_ = font;
    fontChanged();
    notify();
}

void Control::notify() const {
    if (updating_ > 0)
        changed_ = true;
    else if (observer_)
        observer_();
}

UpdateBlock::~UpdateBlock() {
    if (--control_.updating_ > 0 || !control_.changed_) return;
    control_.changed_ = false;
    control_.notify();
}

Label::Label(Form& owner, std::string name, int left, int top, int width, int height, std::string caption)
    : Control(owner, std::move(name), left, top, width, height), caption_(std::move(caption)) {
    autoSize();
}

void Label::setCaption(const std::string& caption) {
    caption_ = caption;
    autoSize();
    notify();
}

void Label::fontChanged() { autoSize(); }

void Label::autoSize() { setBounds(left(), top(), textWidth(font(), caption_), lineHeight(font())); }

void Edit::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    notify();
    fire(onChange, this);
}

void Edit::userSetText(const std::string& text) {
    application().guard([&] { setText(text); });
}

LabeledEdit::LabeledEdit(Form& owner, std::string name, int left, int top, int width, int height, std::string caption,
                         int captionWidth, int captionHeight, int spacing)
    : Edit(owner, std::move(name), left, top, width, height),
      label_(owner, this->name() + ".EditLabel", 0, 0, captionWidth, captionHeight, std::move(caption)),
      spacing_(spacing) {
    label_.setFocusControl(this);
    placeLabel();
}

void LabeledEdit::setCaption(const std::string& caption) {
    label_.setCaption(caption);
    placeLabel();
}

void LabeledEdit::boundsChanged() { placeLabel(); }

void LabeledEdit::placeLabel() {
    label_.setBounds(left() - label_.width() - spacing_, top() + (height() - label_.height()) / 2, label_.width(),
                     label_.height());
}

Button::Button(Form& owner, std::string name, int left, int top, int width, int height, std::string caption)
    : Control(owner, std::move(name), left, top, width, height), caption_(std::move(caption)) {}

void Button::setCaption(const std::string& caption) {
    caption_ = caption;
    notify();
}

void Button::userClick() {
    application().guard([&] { fire(onClick, this); });
}

StateButton::StateButton(Form& owner, std::string name, int left, int top, int width, int height, std::string caption,
                         bool checked)
    : Button(owner, std::move(name), left, top, width, height, std::move(caption)), checked_(checked) {}

bool StateButton::changeState(bool on) {
    if (on == checked_) return false;
    checked_ = on;
    notify();
    return true;
}

void CheckBox::setChecked(bool on) {
    if (changeState(on)) fire(onClick, this);
}

void CheckBox::userClick() {
    application().guard([&] { setChecked(!checked()); });
}

void RadioButton::setChecked(bool on) {
    if (!changeState(on) || !on) return;
    for (Control* c : owner().controls()) {
        auto* other = dynamic_cast<RadioButton*>(c);
        if (other != nullptr && other != this) other->setChecked(false);
    }
    fire(onClick, this);
}

void RadioButton::userClick() {
    application().guard([&] { setChecked(true); });
}

ComboBox::ComboBox(Form& owner, std::string name, int left, int top, int width, int height, Style style)
    : Control(owner, std::move(name), left, top, width, height), style_(style) {}

void ComboBox::setItemIndex(int index) {
    itemIndex_ = (index >= 0 && index < count()) ? index : -1;
    if (itemIndex_ >= 0)
        editText_ = items_[static_cast<size_t>(itemIndex_)];
    else if (style_ == Style::DropDownList)
        editText_.clear();
    notify();
}

void ComboBox::clear() {
    items_.clear();
    ++itemsVersion_;
    itemIndex_ = -1;
    if (style_ == Style::DropDownList) editText_.clear();
    notify();
}

void ComboBox::add(const std::string& item) {
    items_.push_back(item);
    ++itemsVersion_;
    notify();
}

void ComboBox::userSelect(int index) {
    application().guard([&] {
        if (style_ == Style::DropDown && index >= 0 && index == itemIndex_) return;
        setItemIndex(index);
        fire(onChange, this);
    });
}

void ComboBox::userEnter() {
    if (style_ != Style::DropDown) return;
    const int named = indexNamedBy(editText_);
    if (named >= 0) userSelect(named);
}

int ComboBox::indexNamedBy(const std::string& text) const {
    const auto exact = std::find(items_.begin(), items_.end(), text);
    if (exact != items_.end()) return static_cast<int>(exact - items_.begin());
    const auto folded = std::find_if(items_.begin(), items_.end(),
                                     [&](const std::string& item) { return equalIgnoringCase(item, text); });
    return folded == items_.end() ? -1 : static_cast<int>(folded - items_.begin());
}

void ComboBox::userSetText(const std::string& text) {
    application().guard([&] {
        if (style_ != Style::DropDown || text == editText_) return;
        editText_ = text;
        const auto it = std::find(items_.begin(), items_.end(), text);
        itemIndex_ = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
        notify();
        fire(onChange, this);
    });
}

void ListBox::setItemIndex(int index) {
    itemIndex_ = (index >= 0 && index < count()) ? index : -1;
    notify();
}

void ListBox::clear() {
    items_.clear();
    ++itemsVersion_;
    itemIndex_ = -1;
    notify();
}

void ListBox::add(const std::string& text, Object* object) {
    auto place = items_.end();
    if (sorted_)
        place = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](const std::string& t, const Item& item) { return collate(t, item.text) < 0; });
    const auto at = place - items_.begin();
    items_.insert(place, Item{text, object});
    ++itemsVersion_;
    if (itemIndex_ >= at) ++itemIndex_;
    notify();
}

void ListBox::copyItems(const ListBox& source) {
    items_ = source.items_;
    if (sorted_ && !source.sorted_) sortItems();
    ++itemsVersion_;
    itemIndex_ = -1;
    notify();
}

void ListBox::sortItems() {
    // The positions are sorted, so that each item moves once, not at every merge.
    std::vector<size_t> order(items_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return collate(items_[a].text, items_[b].text) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(items_.size());
    for (const size_t i : order) sorted.push_back(std::move(items_[i]));
    items_ = std::move(sorted);
}

void ListBox::setSorted(bool on) {
    if (on == sorted_) return;
    sorted_ = on;
    if (on) {
        sortItems();
        ++itemsVersion_;
    }
    notify();
}

std::string ListBox::itemHint(int index) const { return hintSource_ ? hintSource_(itemObject(index)) : std::string(); }

void ListBox::userSelect(int index) {
    application().guard([&] {
        setItemIndex(index);
        fire(onClick, this);
    });
}

}  // namespace plat

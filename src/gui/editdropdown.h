#pragma once
// An editable drop-down list: a line edit with a button that opens the list
// of items under it, in the style's combo box look. Qt's editable combo box
// does the same with a completer and proxy models, whose code is a share of
// a start-up's memory; here the list is an ItemList, made when first opened.
//
// The user chooses an item in the opened list (a click, or Enter on the
// highlighted row), with the Up and Down keys, with the wheel, or with Enter
// on a text that names an item (case ignored); each choice is told through
// onChoose. Typing belongs to the line edit. Nothing done from code is told.

#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QStyleOptionComboBox;

namespace gui {

class ItemList;

class EditDropDown : public QWidget {
public:
    explicit EditDropDown(QWidget* parent = nullptr);
    ~EditDropDown() override;

    QLineEdit* lineEdit() const { return edit_; }
    QString currentText() const { return edit_->text(); }

    int count() const { return static_cast<int>(items_.size()); }
    const QString& itemText(int index) const { return items_.at(index); }
    void insertItems(int index, const QStringList& texts);
    // Removes the items from this one on.
    void removeFrom(int index);

    // The item shown, or -1. Showing an item puts its text into the line
    // edit; showing none empties it.
    int currentIndex() const { return current_; }
    void setCurrentIndex(int index);

    void showPopup();
    void hidePopup();
    bool popupShown() const;

    std::function<void(int index)> onChoose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void initStyleOption(QStyleOptionComboBox& option) const;
    bool handleKey(const QKeyEvent& key);
    int indexNamedBy(const QString& text) const;
    void keepPressOnArrow(const QEvent& event);
    bool chooseOnRelease(const QEvent& event);
    bool handlePopupKey(const QEvent& event);
    void step(int by);
    void choose(int index);
    void makePopup();

    QLineEdit* edit_;
    QStringList items_;
    int current_ = -1;
    std::unique_ptr<QFrame> popup_;
    ItemList* list_ = nullptr;
};

}  // namespace gui

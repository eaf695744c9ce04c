#pragma once
// A list box: texts in rows, at most one of them selected, drawn by the
// list itself in the look of the classic list box (sunken frame, selection
// in the highlight colour, a focus rectangle, scroll bars where needed). Qt's
// item views would do the same through models, selection models and
// delegates, whose code is a sizeable share of a start-up's memory.
//
// The user selects with the mouse, the arrow, page, Home and End keys, and
// by typing the start of a text; each such selection, and a click on the
// row already selected, is told through onUserSelect. Selections from code
// tell nothing.

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

namespace gui {

class ItemList : public QAbstractScrollArea {
public:
    explicit ItemList(QWidget* parent = nullptr);

    int count() const { return static_cast<int>(items_.size()); }
    const QString& text(int row) const { return items_.at(row); }
    // The row with exactly this text, or -1.
    int findRow(const QString& text) const { return static_cast<int>(items_.indexOf(text)); }

    void insertItems(int row, const QStringList& texts);
    // Removes the rows from this one on.
    void removeFrom(int row);

    // The selected row, or -1.
    int currentRow() const { return current_; }
    // Selects a row (-1 for none) and scrolls it into view.
    void setCurrentRow(int row);
    void scrollToRow(int row);

    // A row's place in the viewport, whether in view or not.
    QRect visualRect(int row) const;

    std::function<void(int row)> onUserSelect;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int rowHeight() const;
    int rowsInView() const;
    int rowAt(int y) const;
    int movedBy(int key) const;
    int searched(const QString& typed);
    void paintRow(QPainter& painter, int row) const;
    void measureWidest();
    void updateScrollBars();
    void userSelect(int row);

    QStringList items_;
    int current_ = -1;
    int widest_ = 0;
    QString search_;
    QElapsedTimer lastTyped_;
};

}  // namespace gui

// A reference beside figure 5: a bare Qt Widgets program with the controls
// of the main window, of the same kinds and numbers, in a window of its
// size with the Windows style, that quits after its first paint. Nothing is
// behind them: no catalogue, no language or settings file, no mirrors, and
// Qt's default font. It shows what the window costs in Qt alone.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QWidget>

#include "firstpaint.h"

namespace {

// Places the widgets in columns of the window, top to bottom.
class Columns {
public:
    explicit Columns(QWidget& window) : window_(window) {}

    template <class W>
    W* add(W* widget, int width, int height) {
        if (top_ + height > window_.height()) {
            left_ += columnWidth_ + 8;
            top_ = 8;
            columnWidth_ = 0;
        }
        widget->setGeometry(left_, top_, width, height);
        top_ += height + 4;
        columnWidth_ = std::max(columnWidth_, width);
        return widget;
    }

private:
    QWidget& window_;
    int left_ = 8, top_ = 8, columnWidth_ = 0;
};

QStringList numbered(const QString& stem, int count) {
    QStringList items;
    for (int i = 1; i <= count; ++i) items.append(stem + QString::number(i));
    return items;
}

void addControls(QWidget& window) {
    Columns columns(window);
    for (int i = 0; i < 12; ++i) columns.add(new QLabel(QStringLiteral("Label:"), &window), 60, 13);
    for (const bool editable : {false, false, true}) {
        auto* box = columns.add(new QComboBox(&window), 123, 21);
        box->setEditable(editable);
        box->addItems(numbered(QStringLiteral("Item "), 14));
    }
    for (int i = 0; i < 2; ++i) {
        auto* list = columns.add(new QListView(&window), 191, 171);
        list->setUniformItemSizes(true);
        list->setModel(new QStringListModel(numbered(QStringLiteral("Unit "), 40), list));
        list->setCurrentIndex(list->model()->index(0, 0));
    }
    for (int i = 0; i < 2; ++i) columns.add(new QRadioButton(QStringLiteral("Option"), &window), 130, 17);
    for (int i = 0; i < 17; ++i) columns.add(new QCheckBox(QStringLiteral("Choice"), &window), 97, 17);
    columns.add(new QPushButton(QStringLiteral("About"), &window), 123, 21);
    for (int i = 0; i < 2; ++i) columns.add(new QLineEdit(QStringLiteral("1"), &window), 200, 21);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bench::QuitAfterFirstPaint quit(app);
    QApplication::setStyle(QStringLiteral("Windows"));
    QWidget window;
    window.resize(668, 315);
    addControls(window);
    window.show();
    return QApplication::exec();
}

// The error box on screen, and the program's icon.
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

#include "gui/notices.h"
#include "gui/programicon.h"

namespace {

TEST(ErrorBox, ShowsTitleTextAndIcon) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no modal message box";
            return;
        }
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    // A box that was not found above is closed all the same, so that the
    // test fails instead of waiting for ever.
    QTimer::singleShot(2000, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget)) box->reject();
    });
    gui::showError("Flytetalsoverflyt i \xE5 rekne.");
    EXPECT_EQ(title, "Vidizozad 3.1");
    EXPECT_EQ(text, QString::fromUtf8("Flytetalsoverflyt i å rekne."));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(ProgramIcon, HoldsEverySizeAsARoundedTile) {
    const QIcon icon = gui::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(size).toImage();
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;  // rounded corner
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    }
}

}  // namespace

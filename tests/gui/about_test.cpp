// The about box as a real modal dialog: place, size, contents, scroll bars,
// and the ways it closes.
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <memory>

#include "core/language.h"
#include "core/layout.h"
#include "core/version.h"
#include "gui/aboutdialog.h"

namespace {

class AboutTest : public testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<gui::AboutDialog>(nullptr);
        box.caption = "Om Vidizozad";
    }

    // Shows the box; `during` runs while it is up and must close it.
    void showWhile(const std::function<void()>& during) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            during();
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the about box is still open";
                dialog->done(0);
            }
        });
        dialog->run(box);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(dialog->isVisible());
    }

    template <class W>
    W* widget(const char* name) const {
        auto* w = dialog->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    session::AboutBox box{true, true, "", core::builtInLanguage().about};
    std::unique_ptr<gui::AboutDialog> dialog;
};

TEST_F(AboutTest, ShowsModallyAtItsPlaceWithItsLinesIconAndButton) {
    showWhile([&] {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), dialog.get());
        EXPECT_EQ(dialog->size(), QSize(249 - core::kFrameWidth, 260 - core::kFrameHeight));
        EXPECT_EQ(dialog->pos(), QPoint(584, 541));
        EXPECT_EQ(dialog->windowTitle(), "Om Vidizozad");
        EXPECT_EQ(widget<QLabel>("Label1")->text(), core::kProgramTitle);
        EXPECT_EQ(widget<QLabel>("Label1")->pos(), QPoint(48, 8));
        EXPECT_TRUE(widget<QLabel>("Label1")->font().bold());
        EXPECT_EQ(widget<QLabel>("Label1")->font().pixelSize(), 13);
        EXPECT_EQ(widget<QLabel>("Label17")->pos(), QPoint(48, 226));
        EXPECT_EQ(widget<QLabel>("BrigdIco")->geometry(), QRect(8, 11, 33, 33));
        EXPECT_FALSE(widget<QLabel>("BrigdIco")->pixmap().isNull());
        EXPECT_EQ(widget<QPushButton>("BtnOK")->geometry(), QRect(88, 191, 65, 21));
        QTest::mouseClick(widget<QPushButton>("BtnOK"), Qt::LeftButton);
    });
}

// The lines and the button are in Wine's Tahoma, the title line in its bold
// face, as designed.
TEST_F(AboutTest, LinesAreInTahoma) {
    showWhile([&] {
        for (const char* name : {"Label1", "Label2", "Label13", "BtnOK"}) {
            const QFontInfo face(widget<QWidget>(name)->font());
            EXPECT_EQ(face.family(), "Tahoma") << name;
            EXPECT_EQ(face.bold(), std::string_view(name) == "Label1") << name;
        }
        dialog->done(0);
    });
}

TEST_F(AboutTest, EveryLabelShowsItsWholeLine) {
    box.about.lines[12] = "A rather long line of thanks that reaches far to the right";
    showWhile([&] {
        const QLabel* label = widget<QLabel>("Label13");
        EXPECT_EQ(label->text(), QString::fromStdString(box.about.lines[12]));
        EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text()));
        EXPECT_TRUE(dialog->scrollArea()->horizontalScrollBar()->isVisible());
        dialog->done(0);
    });
}

TEST_F(AboutTest, LinesBelowTheClientAreaBringAScrollBar) {
    showWhile([&] {
        EXPECT_TRUE(dialog->scrollArea()->verticalScrollBar()->isVisible());
        dialog->done(0);
    });
    box.about.width = 600;
    box.about.height = 400;
    showWhile([&] {
        EXPECT_FALSE(dialog->scrollArea()->verticalScrollBar()->isVisible());
        dialog->done(0);
    });
}

// The lines beyond the client area can be read without the mouse: the arrow
// and page keys on the OK button scroll them into view. The box opens at the
// top, scrolled no further than OK needs to show whole.
TEST_F(AboutTest, KeysScrollTheLinesIntoView) {
    box.about.lines[12] = "A rather long line of thanks that reaches far to the right";
    showWhile([&] {
        auto* ok = widget<QPushButton>("BtnOK");
        const QScrollBar* down = dialog->scrollArea()->verticalScrollBar();
        const QScrollBar* across = dialog->scrollArea()->horizontalScrollBar();
        // Scrolled just far enough for the horizontal scroll bar to leave OK whole.
        const int start = down->value();
        EXPECT_LE(start, ok->height());
        QTest::keyClick(ok, Qt::Key_Down);
        EXPECT_GT(down->value(), start);
        QTest::keyClick(ok, Qt::Key_Up);
        EXPECT_EQ(down->value(), start);
        QTest::keyClick(ok, Qt::Key_PageDown);
        EXPECT_EQ(down->value(), down->maximum());
        QTest::keyClick(ok, Qt::Key_Right);
        EXPECT_GT(across->value(), 0);
        QTest::keyClick(ok, Qt::Key_Left);
        EXPECT_EQ(across->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Space);
    });
}

TEST_F(AboutTest, SizeAndButtonFollowTheLanguage) {
    box.about.width = 300;
    box.about.height = 200;
    showWhile([&] {
        EXPECT_EQ(dialog->size(), QSize(300 - core::kFrameWidth, 200 - core::kFrameHeight));
        EXPECT_EQ(widget<QPushButton>("BtnOK")->geometry(), QRect(146 - 32, 166 - 35, 65, 21));
        dialog->done(0);
    });
}

// Whatever size the language gives, the box lies within the work area of
// its screen, as large as the model says, with BtnOK whole in view (beside
// the scroll bars of a small box), and Return on BtnOK closes it. The
// language's values stay as given.
TEST_F(AboutTest, AnySizeStaysOnTheScreenAndReturnCloses) {
    const QRect screen = dialog->screen()->availableGeometry();
    const std::pair<int32_t, int32_t> sizes[] = {
        {99999, 99999}, {0, -5}, {INT32_MAX, INT32_MIN}, {screen.width() + 1, 200}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        box.about.width = width;
        box.about.height = height;
        showWhile([&] {
            const core::Bounds placed =
                core::placeAbout(width, height, {screen.x(), screen.y(), screen.width(), screen.height()});
            EXPECT_EQ(dialog->size(), QSize(placed.width - core::kFrameWidth, placed.height - core::kFrameHeight));
            EXPECT_EQ(dialog->pos(), QPoint(placed.left, placed.top));
            const QRect outer(placed.left, placed.top, placed.width, placed.height);
            EXPECT_TRUE(screen.contains(outer))
                << outer.x() << "," << outer.y() << " " << outer.width() << " x " << outer.height();
            auto* ok = widget<QPushButton>("BtnOK");
            const QWidget* viewport = dialog->scrollArea()->viewport();
            EXPECT_TRUE(viewport->rect().contains(QRect(ok->mapTo(viewport, QPoint(0, 0)), ok->size())));
            QTest::keyClick(ok, Qt::Key_Return);
        });
        EXPECT_EQ(box.about.width, width);
        EXPECT_EQ(box.about.height, height);
    }
}

TEST_F(AboutTest, OkHasTheFocusAndEnterCloses) {
    showWhile([&] {
        EXPECT_EQ(QApplication::focusWidget(), widget<QPushButton>("BtnOK"));
        QTest::keyClick(widget<QPushButton>("BtnOK"), Qt::Key_Return);
    });
}

TEST_F(AboutTest, EscapeDoesNothingAndTheCloseBoxClosesTheForm) {
    showWhile([&] {
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        dialog->close();
        EXPECT_FALSE(dialog->isVisible());
    });
}

TEST_F(AboutTest, ASecondShowingShowsTheNewTexts) {
    showWhile([&] { dialog->done(0); });
    box.about.lines[0] = "Vidizozad 3.1";
    box.caption = "About Vidizozad";
    showWhile([&] {
        EXPECT_EQ(widget<QLabel>("Label1")->text(), "Vidizozad 3.1");
        EXPECT_EQ(dialog->windowTitle(), "About Vidizozad");
        dialog->done(0);
    });
}

}  // namespace

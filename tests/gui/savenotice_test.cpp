// The notice that the settings cannot be saved: it shows over the window
// while the user goes on typing, and says so again when saving works again.
#include <QLineEdit>
#include <QMessageBox>

#include "gui/notices.h"
#include "platform/file_size_limit.h"
#include "program_fixture.h"

namespace {

TEST_F(ProgramViewTest, ASaveNoticeLeavesTheKeyboardInTheValueField) {
    gui::SaveNotice notice;
    notice.setParent(window.get());
    window.reset();
    session = std::make_unique<session::Session>(
        true, session::Notices{nullptr, [&notice](const std::string& line) { notice.show(line); }});
    window = std::make_unique<gui::MainWindow>(*session);
    notice.setParent(window.get());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto* edit = widget<QLineEdit>("EdtVerdi");
    edit->setFocus();
    edit->selectAll();
    {
        testutil::FileSizeLimit full(16);
        QTest::keyClicks(edit, "2");
        ASSERT_NE(notice.box(), nullptr);
        EXPECT_TRUE(notice.box()->isVisible());
        EXPECT_TRUE(notice.box()->text().startsWith("Vidizozad cannot save its settings in "))
            << notice.box()->text().toStdString();
        QApplication::processEvents();
        QApplication::processEvents();
        // Typing goes on where it was, and no box waits for an answer.
        QTest::keyClicks(edit, "5");
        EXPECT_EQ(edit->text(), "25");
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QTest::keyClicks(edit, "0");
    ASSERT_NE(notice.box(), nullptr);
    EXPECT_EQ(notice.box()->text(), "Vidizozad can save its settings again.");
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

}  // namespace

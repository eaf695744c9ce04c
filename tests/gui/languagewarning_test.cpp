// A start without a language file it can read: the window says so in one
// warning box over it, naming the folder, once the event loop runs.
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/notices.h"
#include "program_fixture.h"

namespace {

class NoLanguageViewTest : public ProgramViewTest {
protected:
    void copyLanguages() override {}
};

struct Box {
    QString text;
    QWidget* parent;
};

// The boxes shown while the event loop runs for a while, each read and
// closed as soon as it shows.
std::vector<Box> boxesShown() {
    std::vector<Box> boxes;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.push_back({box->text(), box->parentWidget()});
            box->accept();
        }
    });
    reader.start(20);
    QTest::qWait(600);
    return boxes;
}

TEST_F(NoLanguageViewTest, OneWarningBoxOverTheWindowNamesTheFolder) {
    const std::string warning = session->languageWarning();
    EXPECT_NE(warning.find(std::filesystem::current_path().string()), std::string::npos) << warning;
    EXPECT_FALSE(widget<QComboBox>("ComBoxSpra")->isEnabled());

    gui::warnWhenShown(window.get(), warning);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "nothing shows before the event loop runs";
    const std::vector<Box> boxes = boxesShown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text.toStdString(), warning);
    EXPECT_EQ(boxes.front().parent, window.get());
}

TEST_F(ProgramViewTest, WithALanguageFileThereIsNoWarning) {
    EXPECT_EQ(session->languageWarning(), "");
    gui::warnWhenShown(window.get(), session->languageWarning());
    EXPECT_TRUE(boxesShown().empty());
}

}  // namespace

#pragma once
// The whole program behind its real widgets: a session started in a working
// directory with the two shipped language files (English is chosen), its
// main window shown and active. Every error box the session would show is
// recorded instead.

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gui/aboutdialog.h"
#include "gui/mainwindow.h"
#include "platform/scratch_dir.h"
#include "session/session.h"

class ProgramViewTest : public testing::Test {
protected:
    void SetUp() override {
        copyLanguages();
        session = std::make_unique<session::Session>(
            true, session::Notices{[this](const std::string& text) { errors.push_back(text); },
                                   [this](const std::string& line) { notices.push_back(line); }});
        window = std::make_unique<gui::MainWindow>(*session);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override {
        window.reset();
        session.reset();
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    // The shipped language files the working directory starts with.
    virtual void copyLanguages() {
        for (const char* name : {"vidizozad_english.lng", "vidizozad_nynorsk.lng"})
            std::filesystem::copy_file(std::filesystem::path(VZ_SOURCE_DIR) / "languages" / name, name);
    }

    template <class W>
    W* widget(const char* name) const {
        auto* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Clicks the item with the text, as a user would.
    void clickUnit(const char* listName, const char* unit) const {
        auto* list = widget<QListView>(listName);
        const QModelIndexList found = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                           QString::fromUtf8(unit), -1, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << unit;
        list->scrollTo(found.front());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.front()).center());
    }

    // The about box while it is open, modal over the window.
    static gui::AboutDialog* openAbout() { return dynamic_cast<gui::AboutDialog*>(QApplication::activeModalWidget()); }

    // Chooses the language by its display name in the language drop-down, as
    // a user does with the keys.
    void chooseLanguage(const char* name) const {
        auto* language = widget<QComboBox>("ComBoxSpra");
        const int wanted = language->findText(name);
        ASSERT_GE(wanted, 0) << name;
        while (language->currentIndex() != wanted)
            QTest::keyClick(language, language->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }

    testutil::ScratchDir dir;
    std::vector<std::string> errors;
    std::vector<std::string> notices;
    std::unique_ptr<session::Session> session;
    std::unique_ptr<gui::MainWindow> window;
};

#pragma once
// A session started in a fresh working directory, with the desktop's locale
// unset, the notices it gives collected and the writes of the settings file
// counted.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/write_counter.h"
#include "core/settings.h"
#include "platform/scratch_dir.h"
#include "session/session.h"

namespace session_test {

inline std::string lines(std::initializer_list<std::string_view> texts) {
    std::string text;
    for (std::string_view line : texts) text.append(line).append("\r\n");
    return text;
}

class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::unsetenv("LANG");
    }
    static void copyLanguage(const char* name) {
        std::filesystem::copy_file(std::filesystem::path(VZ_SOURCE_DIR) / "languages" / name, name);
    }
    static void withLanguages() {
        copyLanguage("vidizozad_english.lng");
        copyLanguage("vidizozad_nynorsk.lng");
    }
    static void saved(std::initializer_list<std::string_view> texts) {
        testutil::writeBytes(core::kSettingsFile, lines(texts));
    }
    static std::string written() { return testutil::readBytes(core::kSettingsFile); }
    session::Session& start(bool mayWrite = true) {
        current.reset();
        writes.take();
        notices.clear();
        errors.clear();
        current = std::make_unique<session::Session>(
            mayWrite, session::Notices{[this](const std::string& e) { errors.push_back(e); },
                                       [this](const std::string& n) { notices.push_back(n); }});
        return *current;
    }
    // The id of the unit selected on the side, -1 for none.
    int32_t selected(session::Side side) const {
        const int row = current->row(side);
        if (row < 0 || row >= static_cast<int>(current->unitItems().size())) return -1;
        return current->unitItems()[static_cast<std::size_t>(row)].id.value;
    }
    std::vector<int32_t> listedIds() const {
        std::vector<int32_t> ids;
        for (const core::ListItem& item : current->unitItems()) ids.push_back(item.id.value);
        return ids;
    }
    // The row of the unit with the id, -1 when it is not listed.
    int rowOf(int32_t id) const {
        const auto& items = current->unitItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].id.value == id) return static_cast<int>(i);
        return -1;
    }

    testutil::ScratchDir folder;
    app_test::WriteCounter writes{core::kSettingsFile};
    std::vector<std::string> notices;
    std::vector<std::string> errors;
    std::unique_ptr<session::Session> current;
};

}  // namespace session_test

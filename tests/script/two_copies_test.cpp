// Two copies of the program in one folder: what the second one saves between
// two commands of the first does not change the first one's category or units.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/scratch_dir.h"
#include "script_program.h"

namespace {

namespace fs = std::filesystem;

std::string Command(const std::string& output) {
    return "env -u LC_ALL -u LC_MESSAGES -u LANG '" + scripttest::kScriptProgram.string() + "' >'" + output + "' 2>&1";
}

// Waits until the settings file holds the text, for up to ten seconds.
bool WaitForSettings(const std::string& text) {
    for (int i = 0; i < 1000; ++i) {
        std::error_code error;
        if (fs::exists("vidizozad.brg", error) && testutil::readBytes("vidizozad.brg").find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(TwoCopies, TheSecondCopysSaveDoesNotMoveTheFirstCopysUnits) {
    testutil::ScratchDir dir;
    ASSERT_TRUE(fs::exists(scripttest::kScriptProgram)) << "not built: " << scripttest::kScriptProgram;
    for (const char* name : {"vidizozad_english.lng", "vidizozad_nynorsk.lng"})
        fs::copy_file(fs::path(VZ_SOURCE_DIR) / "languages" / name, name);
    FILE* first = ::popen(Command("first.out").c_str(), "w");
    ASSERT_NE(first, nullptr);
    // Mass, kilogram to pound, saved; then a value that does not convert.
    std::fputs("pick ComBoxKateg 6\nunit LstBoxFraEining 644\nunit LstBoxTilEining 647\ntype EdtVerdi 1\n", first);
    std::fflush(first);
    const bool saved = WaitForSettings("\r\n6\r\n644\r\n647\r\n");
    std::fputs("type EdtVerdi abc\n", first);
    std::fflush(first);
    // The second copy saves the first two area units.
    EXPECT_EQ(std::system(("printf 'pick ComBoxKateg 0\\ntype EdtVerdi 3\\n' | " + Command("second.out")).c_str()), 0);
    EXPECT_TRUE(WaitForSettings("3\r\n0\r\n"));
    std::fputs("click CheBoxFleir\npick ComBoxSpra 1\ntype EdtVerdi 1\nshow EdtResultat\n", first);
    EXPECT_EQ(::pclose(first), 0);
    ASSERT_TRUE(saved);
    EXPECT_NE(testutil::readBytes("first.out").find("text=\"2.204622621849\""), std::string::npos)
        << testutil::readBytes("first.out");
    EXPECT_EQ(testutil::readBytes("vidizozad.brg").rfind("1\r\n6\r\n644\r\n647\r\nNynorsk\r\n", 0), 0U)
        << testutil::readBytes("vidizozad.brg");
}

}  // namespace

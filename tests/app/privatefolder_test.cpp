// The private temporary folder: its name, its removal at exit, and the
// removal of those that ended processes left.

#include "app/privatefolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/scratch_dir.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

// A folder as the program leaves it: the marker naming the process (its id,
// start and boot), the settings file and a link to a language file.
void leftByTheProgram(const fs::path& folder, const std::string& marker) {
    fs::create_directory(folder);
    testutil::writeBytes(folder / ".vidizozad-private", marker + "\n");
    testutil::writeBytes(folder / "vidizozad.brg", "1\r\n");
    testutil::writeBytes(folder / "vidizozad.brg.4194304.tmp", "1\r");
    fs::create_symlink("/nonexistent/vidizozad_english.lng", folder / "vidizozad_english.lng");
}

// Process 1 always runs; no process has an id of 2^22 or more.
TEST(PrivateFolder, OnlyTheProgramsFoldersOfEndedProcessesAreRemoved) {
    testutil::ScratchDir scratch;
    const fs::path base = scratch.path();
    const std::string self = std::to_string(::getpid());
    const std::string identity = plat::processIdentity(::getpid()).value();
    const std::string boot = identity.substr(identity.find(' ') + 1);
    // Removed: ended processes, and an id that a later process now has.
    leftByTheProgram(base / "vidizozad-4194304-abcdef", "4194304 7 " + boot);
    leftByTheProgram(base / "vidizozad-1-Zz09ab", "1 0 an-earlier-boot");
    // Kept: a user's own folders of the same look, with or without their files.
    fs::create_directories(base / "vidizozad-2024-backup");
    testutil::writeBytes(base / "vidizozad-2024-backup" / "notes.txt", "mine");
    fs::create_directories(base / "vidizozad-300000-thesis" / "chapter");
    // Kept: a marked folder that holds more than the program puts there.
    leftByTheProgram(base / "vidizozad-4194305-extra1", "4194305 7 " + boot);
    testutil::writeBytes(base / "vidizozad-4194305-extra1" / "notes.txt", "mine");
    leftByTheProgram(base / "vidizozad-4194306-extra2", "4194306 7 " + boot);
    fs::create_directory(base / "vidizozad-4194306-extra2" / "sub");
    // Kept: a marker of another process, this process's own folder, a link,
    // names that mkdtemp does not make.
    leftByTheProgram(base / "vidizozad-4194307-others", "4194308 7 " + boot);
    leftByTheProgram(base / ("vidizozad-" + self + "-mine00"), self + " " + identity);
    fs::create_directory_symlink(base / "vidizozad-2024-backup", base / "vidizozad-4194309-aLink");
    for (const char* name : {"vidizozad-4194310-Zz09_.", "vidizozad-04194311-abcdef", "vidizozad-abcdef"})
        leftByTheProgram(base / name, std::string(name).substr(10, 7) + " 7 " + boot);
    // A link in a removed folder is removed itself, never what it leads to.
    fs::create_directory(base / "outside");
    testutil::writeBytes(base / "outside" / "kept.txt", "kept");
    fs::remove(base / "vidizozad-4194304-abcdef" / "vidizozad_english.lng");
    fs::create_directory_symlink(base / "outside", base / "vidizozad-4194304-abcdef" / "vidizozad_english.lng");

    app::removeAbandonedFolders(base);

    const std::set<std::string> expected = {"outside",
                                            "vidizozad-2024-backup",
                                            "vidizozad-300000-thesis",
                                            "vidizozad-4194305-extra1",
                                            "vidizozad-4194306-extra2",
                                            "vidizozad-4194307-others",
                                            "vidizozad-" + self + "-mine00",
                                            "vidizozad-4194309-aLink",
                                            "vidizozad-4194310-Zz09_.",
                                            "vidizozad-04194311-abcdef",
                                            "vidizozad-abcdef"};
    EXPECT_EQ(testutil::entryNames(base), expected);
    EXPECT_TRUE(fs::exists(base / "vidizozad-2024-backup" / "notes.txt"));
    EXPECT_TRUE(fs::exists(base / "outside" / "kept.txt"));
}

// A folder of another user is left alone, marker or not.
TEST(PrivateFolder, AnotherUsersFolderIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the folder away";
    testutil::ScratchDir scratch;
    leftByTheProgram(scratch.path() / "vidizozad-4194304-theirs", "4194304 7 x");
    ASSERT_EQ(::lchown((scratch.path() / "vidizozad-4194304-theirs").c_str(), 2000000001, 0), 0);
    app::removeAbandonedFolders(scratch.path());
    EXPECT_TRUE(fs::exists(scratch.path() / "vidizozad-4194304-theirs"));
}

// The marker names this process as the one that made the folder.
TEST(PrivateFolder, TheMarkerNamesTheProcess) {
    testutil::ScratchDir scratch;
    std::string why;
    const fs::path folder = app::makePrivateFolder(scratch.path(), why);
    ASSERT_FALSE(folder.empty()) << why;
    EXPECT_EQ(testutil::readBytes(folder / ".vidizozad-private"),
              std::to_string(::getpid()) + " " + plat::processIdentity(::getpid()).value() + "\n");
    app::removeAbandonedFolders(scratch.path());
    EXPECT_TRUE(fs::exists(folder)) << "the folder of a running process stays";
    app::removePrivateFolder(folder);
}

TEST(PrivateFolder, NamedByTheProcessClosedToOthersAndRemovedAtExit) {
    testutil::ScratchDir scratch;
    std::string why;
    const fs::path folder = app::makePrivateFolder(scratch.path(), why);
    ASSERT_FALSE(folder.empty()) << why;
    EXPECT_EQ(folder.parent_path(), scratch.path());
    EXPECT_TRUE(folder.filename().string().starts_with("vidizozad-" + std::to_string(::getpid()) + "-"));
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    app::removePrivateFolder(folder);
    EXPECT_FALSE(fs::exists(folder));

    EXPECT_TRUE(app::makePrivateFolder(scratch.path() / "missing", why).empty());
    EXPECT_EQ(why, "No such file or directory");

    // A process that ends by exit(), as Qt ends one that lost its X connection.
    EXPECT_EXIT(
        {
            const fs::path made = app::makePrivateFolder(scratch.path(), why);
            testutil::writeBytes(made / "vidizozad.brg", "settings");
            std::exit(made.empty() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(scratch.path()));
}

}  // namespace
}  // namespace app_test

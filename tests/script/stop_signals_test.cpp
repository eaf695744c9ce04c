// A stop signal ends the script whatever it waits on: a write to a pipe that
// nobody reads, or the listing into a pipe whose reader has gone. No further
// command is carried out, and the process ends by the same signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/scratch_dir.h"
#include "script_program.h"

namespace stop_signals_test {
namespace {

namespace fs = std::filesystem;

// Starts the program with the arguments, its input and output on the
// descriptors given; returns its process id.
pid_t start(const std::vector<std::string>& args, int in, int out) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(scripttest::kScriptProgram.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

// The wait status of the process once it has ended, within the time; none when it runs on.
std::optional<int> endedWithin(pid_t pid, std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return std::nullopt;
}

class StopSignals : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(scripttest::kScriptProgram)) << "not built: " << scripttest::kScriptProgram;
        fs::copy_file(fs::path(VZ_SOURCE_DIR) / "languages" / "vidizozad_english.lng", "vidizozad_english.lng");
    }
    testutil::ScratchDir dir;
};

TEST_F(StopSignals, EndTheScriptBlockedOnAPipeNobodyReads) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        fs::remove("vidizozad.brg");
        // The script: a value, more output than a pipe holds, then a value that must never be typed.
        std::string script = "pick ComBoxKateg 5\ntype EdtVerdi 5\n";
        for (int i = 0; i < 400; ++i) script += "show\n";
        script += "type EdtVerdi 7\n";
        testutil::writeBytes("script.vzs", script);
        int output[2];
        ASSERT_EQ(::pipe(output), 0);
        const int in = ::open("script.vzs", O_RDONLY);
        const pid_t pid = start({"-C", "."}, in, output[1]);
        ::close(in);
        ::close(output[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(pid, signal);
        const std::optional<int> status = endedWithin(pid, std::chrono::seconds(2));
        ::close(output[0]);
        ASSERT_TRUE(status) << "still running a while after the signal";
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << *status;
        EXPECT_EQ(testutil::readBytes("vidizozad.brg").substr(0, 3), "5\r\n");
    }
}

// The reader of the listing goes before the end: the program ends by SIGPIPE.
TEST_F(StopSignals, AListingIntoAClosedPipeEndsBySigpipe) {
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    ::close(output[0]);
    const int in = ::open("/dev/null", O_RDONLY);
    const pid_t pid = start({"-C", ".", "--list"}, in, output[1]);
    ::close(in);
    ::close(output[1]);
    const std::optional<int> status = endedWithin(pid, std::chrono::seconds(5));
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGPIPE) << *status;
}

}  // namespace
}  // namespace stop_signals_test

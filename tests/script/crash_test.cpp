// The settings file under kill -9: vidizozad-script types value after value,
// each keystroke writing the file, and is killed at a random moment, a few
// hundred times over. After every kill the file holds one of the complete
// states that were written, and the next start leaves no temporary file of
// the killed process behind.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "platform/scratch_dir.h"
#include "script_program.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
// Each round of typing writes the values 1, 12, ..., 123456789.
constexpr char kDigits[] = "123456789";
constexpr char kRestOfState[] = "\r\n5\r\n522\r\n520\r\nEnglish\r\nFALSE\r\n";
constexpr auto kLongestWait = std::chrono::seconds(30);

// vidizozad-script in the working directory, its standard input and output on pipes.
class Session {
public:
    Session() {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
            ::execl(scripttest::kScriptProgram.c_str(), scripttest::kScriptProgram.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        if (pid_ > 0) kill();
        ::close(input_);
        ::close(output_);
    }

    void send(const std::string& lines) {
        if (::write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size()))
            throw std::runtime_error("the script front end took no input");
    }
    // Waits for the next line of output: the start-up is over once one comes.
    std::string readLine() {
        std::string line;
        char c = 0;
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{output_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            if (::read(output_, &c, 1) != 1) break;
            if (c == '\n') return line;
            line += c;
        }
        throw std::runtime_error("no line from the script front end");
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    // Ends the input, as closing the window does, and waits for the exit.
    int finish() {
        ::close(input_);
        input_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
};

std::string stateWithValue(const std::string& value) { return value + kRestOfState; }

// The value of the settings file when it holds one of the states typed, else "".
std::string typedValue(const std::string& file) {
    for (std::size_t length = 1; length < sizeof kDigits; ++length) {
        const std::string value(kDigits, length);
        if (file == stateWithValue(value)) return value;
    }
    return "";
}

// Entries of the working directory that are temporary files of the settings file.
std::set<std::string> temporaryFiles() {
    std::set<std::string> names = testutil::entryNames(fs::current_path());
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("vidizozad.brg."); });
    return names;
}

std::string typing(int rounds) {
    std::string lines;
    for (int i = 0; i < rounds; ++i) lines += std::string("type EdtVerdi 1\nkey EdtVerdi ") + (kDigits + 1) + "\n";
    return lines;
}

TEST(KillDuringTyping, SettingsFileIsAlwaysACompleteStateAndTemporaryFilesGo) {
    ASSERT_TRUE(fs::exists(scripttest::kScriptProgram)) << "not built: " << scripttest::kScriptProgram;
    ::signal(SIGPIPE, SIG_IGN);
    testutil::ScratchDir dir;
    fs::copy_file(fs::path(VZ_SOURCE_DIR) / "languages" / "vidizozad_english.lng", "vidizozad_english.lng");
    testutil::writeBytes("vidizozad.brg", stateWithValue("1"));

    // A fixed seed: the same moments in every run, as far as the machine allows.
    std::mt19937 random(15);
    std::uniform_int_distribution<int> moment(0, 3000);
    const std::string batch = typing(200);
    std::set<std::string> valuesSeen;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Session session;
        session.send("show EdtVerdi\n");
        session.readLine();
        ASSERT_EQ(temporaryFiles(), std::set<std::string>{}) << "left by the process killed before";
        session.send(batch);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        session.kill();
        const std::string value = typedValue(testutil::readBytes("vidizozad.brg"));
        ASSERT_NE(value, "") << "not a complete state: " << testutil::readBytes("vidizozad.brg");
        valuesSeen.insert(value);
    }
    // The kills fell at different moments of the typing.
    EXPECT_GE(valuesSeen.size(), 2u);

    // A last start clears up after the last kill; typing to the end then
    // writes the last state, and the program leaves nothing behind.
    Session last;
    last.send("show EdtVerdi\n");
    last.readLine();
    EXPECT_EQ(temporaryFiles(), std::set<std::string>{});
    last.send(typing(1));
    EXPECT_EQ(last.finish(), 0);
    EXPECT_EQ(testutil::readBytes("vidizozad.brg"), stateWithValue(kDigits));
    EXPECT_EQ(temporaryFiles(), std::set<std::string>{});
}

}  // namespace

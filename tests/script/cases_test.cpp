// End-to-end cases: each tests/script/cases/NAME.vzs runs through the built
// vidizozad-script in a fresh working directory, and its standard output,
// exit status and files must be those of NAME.out.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/cp1252.h"
#include "platform/scratch_dir.h"
#include "script_case.h"
#include "script_program.h"

namespace scripttest {
namespace {

namespace fs = std::filesystem;

const fs::path kCaseDir = fs::path(VZ_SOURCE_DIR) / "tests" / "script" / "cases";

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCaseDir))
        if (entry.path().extension() == ".vzs") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A temporary folder holding the working directory of the run and its
// redirected streams; removed afterwards.
class RunDir {
public:
    RunDir() {
        std::string pattern = (fs::temp_directory_path() / "vz-script-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        base_ = pattern;
        fs::create_directory(work());
    }
    RunDir(const RunDir&) = delete;
    RunDir& operator=(const RunDir&) = delete;
    ~RunDir() {
        std::error_code ignored;
        fs::remove_all(base_, ignored);
    }
    fs::path work() const { return base_ / "work"; }
    fs::path file(const char* name) const { return base_ / name; }

private:
    fs::path base_;
};

void prepare(const RunDir& dir, const CaseInput& input) {
    for (const auto& name : input.removes) fs::remove(dir.work() / name);
    for (const auto& name : input.copies)
        fs::copy_file(fs::path(VZ_SOURCE_DIR) / "languages" / name, dir.work() / name);
    for (const auto& file : input.files) testutil::writeBytes(dir.work() / file.name, fileBytes(file.lines));
    for (const auto& name : input.dirs) fs::create_directory(dir.work() / name);
    for (const auto& size : input.sizes) fs::resize_file(dir.work() / size.name, size.bytes);
    testutil::writeBytes(dir.file("stdin"), input.script);
}

// The text in single quotes for the shell, each quote in it as '\''.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::size_t linesIn(const fs::path& path) {
    const std::string bytes = fs::exists(path) ? testutil::readBytes(path) : std::string();
    return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

// Waits up to ten seconds for the program to have printed so many lines
// since the run began with the given count.
void awaitLines(const fs::path& out, std::size_t before, std::size_t printed) {
    for (int tries = 0; tries < 1000 && linesIn(out) < before + printed; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// The start of the line with the index in the script, or its end.
std::size_t lineStart(const std::string& script, std::size_t line) {
    std::size_t at = 0;
    for (std::size_t n = 0; n < line && at < script.size(); ++n) at = script.find('\n', at) + 1;
    return std::min(at, script.size());
}

// Feeds the script through a pipe, making each midway change once the
// program has printed its lines, before the script goes on.
int feedInPieces(const RunDir& dir, const std::string& command, const CaseInput& run) {
    const std::size_t before = linesIn(dir.file("stdout"));
    FILE* in = ::popen(command.c_str(), "w");
    if (in == nullptr) throw std::runtime_error("cannot start " + command);
    std::size_t fed = 0;
    for (const Midway& midway : run.midways) {
        const std::size_t until = lineStart(run.script, midway.line);
        std::fwrite(run.script.data() + fed, 1, until - fed, in);
        std::fflush(in);
        fed = until;
        awaitLines(dir.file("stdout"), before, midway.printed);
        if (midway.remove)
            fs::remove(dir.work() / midway.file.name);
        else
            testutil::writeBytes(dir.work() / midway.file.name, fileBytes(midway.file.lines));
    }
    std::fwrite(run.script.data() + fed, 1, run.script.size() - fed, in);
    return ::pclose(in);
}

// Runs the program once on the prepared folder, its standard output appended
// to that of the runs before. The desktop's locale is the case's alone.
int runProgram(const RunDir& dir, const CaseInput& run) {
    std::string command = "cd " + shellQuoted(dir.work().string()) + " && env -u LC_ALL -u LC_MESSAGES -u LANG";
    for (const auto& setting : run.env) command += " " + shellQuoted(setting);
    command += " " + shellQuoted(scripttest::kScriptProgram.string());
    for (const std::string& arg : run.args) command += " " + shellQuoted(arg);
    command += " >>" + shellQuoted(dir.file("stdout").string()) + " 2>>" + shellQuoted(dir.file("stderr").string());
    const int status = run.midways.empty()
                           ? std::system((command + " <" + shellQuoted(dir.file("stdin").string())).c_str())
                           : feedInPieces(dir, command, run);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// With VZ_UPDATE_CASES=1 in the environment a case writes what the program
// did into its NAME.out (the same files and absent files), for a developer
// to review with git diff after a change that alters the output on purpose.
void updateExpectation(const fs::path& out, const RunDir& dir, int status, const CaseExpectation& expected) {
    std::string text = "@@ exit " + std::to_string(status) + "\n@@ stdout\n";
    text += testutil::readBytes(dir.file("stdout"));
    if (expected.stderrLines) text += "@@ stderr\n" + testutil::readBytes(dir.file("stderr"));
    for (const auto& file : expected.files) {
        text += "@@ file " + file.name + "\n";
        const fs::path path = dir.work() / file.name;
        if (!fs::exists(path)) continue;
        for (std::string line : splitLines(plat::cp1252ToUtf8(testutil::readBytes(path)))) {
            if (line.ends_with('\r')) line.pop_back();
            text += line + "\n";
        }
    }
    for (const auto& name : expected.absentFiles) text += "@@ nofile " + name + "\n";
    testutil::writeBytes(out, text);
}

bool updating() {
    const char* update = std::getenv("VZ_UPDATE_CASES");
    return update != nullptr && std::string(update) == "1";
}

// Every run of the case in turn; the highest exit status.
int runAll(const RunDir& dir, const CaseInput& input) {
    prepare(dir, input);
    int status = runProgram(dir, input);
    for (const CaseInput& run : input.next) {
        prepare(dir, run);
        status = std::max(status, runProgram(dir, run));
    }
    return status;
}

class ScriptCase : public ::testing::TestWithParam<std::string> {};

TEST_P(ScriptCase, GivesTheExpectedOutputAndFiles) {
    const fs::path vzs = kCaseDir / (GetParam() + ".vzs");
    const fs::path out = kCaseDir / (GetParam() + ".out");
    ASSERT_TRUE(fs::exists(out)) << "no expected output " << out;
    ASSERT_TRUE(fs::exists(scripttest::kScriptProgram)) << "not built: " << scripttest::kScriptProgram;
    const CaseInput input = readCaseInput(vzs);
    const CaseExpectation expected = readCaseExpectation(out);

    RunDir dir;
    const int status = runAll(dir, input);
    if (updating()) updateExpectation(out, dir, status, expected);
    const auto actual = splitLines(testutil::readBytes(dir.file("stdout")));
    const std::string errors = testutil::readBytes(dir.file("stderr"));

    EXPECT_EQ(actual, expected.stdoutLines) << vzs.string() << ": standard output differs (- expected, + actual):\n"
                                            << lineDiff(expected.stdoutLines, actual) << "standard error:\n"
                                            << errors;
    if (expected.stderrLines) {
        EXPECT_EQ(splitLines(errors), *expected.stderrLines)
            << vzs.string() << ": standard error differs (- expected, + actual):\n"
            << lineDiff(*expected.stderrLines, splitLines(errors));
    }
    EXPECT_EQ(status, expected.exitStatus) << vzs.string() << ": exit status";
    for (const auto& file : expected.files) {
        const fs::path path = dir.work() / file.name;
        ASSERT_TRUE(fs::exists(path)) << vzs.string() << ": " << file.name << " was not written";
        const std::string bytes = testutil::readBytes(path);
        EXPECT_EQ(bytes, fileBytes(file.lines))
            << vzs.string() << ": " << file.name << " differs (- expected, + actual; shown as UTF-8):\n"
            << lineDiff(file.lines, splitLines(plat::cp1252ToUtf8(bytes)));
    }
    for (const auto& name : expected.absentFiles)
        EXPECT_FALSE(fs::exists(dir.work() / name)) << vzs.string() << ": " << name << " should not exist";
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptCase, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
}  // namespace scripttest

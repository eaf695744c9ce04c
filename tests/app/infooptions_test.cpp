// --help and --version, answered before the program starts.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/infooptions.h"
#include "core/version.h"

namespace {

constexpr char Usage[] = "usage: p [-C FOLDER]\n";

struct Answer {
    std::optional<int> status;
    std::string out;
};

Answer Ask(std::vector<std::string> args) {
    args.insert(args.begin(), "p");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out;
    const auto status = app::answerInfoOption(static_cast<int>(args.size()), argv.data(), Usage, out);
    return {status, out.str()};
}

TEST(AnswerInfoOption, AnswersHelpAndVersionAsTheFirstArgument) {
    const std::string version = std::string(core::kProgramTitle) + "\n";
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--help"}, Usage},
        {{"--version"}, version},
        {{"--version", "--help"}, version},
        {{"--help", "-C", "x"}, Usage},
    };
    for (const auto& c : cases) {
        const Answer a = Ask(c.args);
        EXPECT_EQ(a.status, 0) << c.args[0];
        EXPECT_EQ(a.out, c.out) << c.args[0];
    }
}

TEST(AnswerInfoOption, LeavesEveryOtherCommandLineToTheProgram) {
    const std::vector<std::string> cases[] = {{}, {"-C", "x"}, {"-C", "--help"}, {"--helpx"}, {"-help"}, {"--Version"}};
    for (const auto& args : cases) {
        const Answer a = Ask(args);
        EXPECT_FALSE(a.status.has_value()) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(a.out, "");
    }
}

TEST(AnswerInfoOption, AnOutputThatFailsGivesStatusOne) {
    std::string arg0 = "p", arg1 = "--version";
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    std::ostringstream out;
    out.setstate(std::ios::badbit);
    EXPECT_EQ(app::answerInfoOption(2, argv, Usage, out), 1);
}

}  // namespace

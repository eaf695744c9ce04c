// Qt's own options are known before Qt starts: what is left after them is
// what the windowed program reads as its own arguments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/qtoptions.h"

namespace {

std::vector<std::string> left(std::vector<std::string> words) {
    std::vector<char*> args;
    for (std::string& word : words) args.push_back(word.data());
    std::vector<std::string> texts;
    for (const char* arg : gui::withoutQtOptions(args)) texts.emplace_back(arg);
    return texts;
}

TEST(QtOptions, QtsOwnOptionsAndTheirValuesAreLeftToQt) {
    using Words = std::vector<std::string>;
    const struct {
        Words args;
        Words left;
    } cases[] = {
        {{}, {}},
        {{"-C", "folder"}, {"-C", "folder"}},
        {{"--bogus"}, {"--bogus"}},
        {{"-platform", "offscreen", "-C", "x"}, {"-C", "x"}},
        {{"--platform", "xcb", "-style", "Fusion", "-reverse"}, {}},
        {{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}, {}},
        {{"-display", ":1", "-geometry", "10x10", "-name", "n", "-title", "t", "-widgetcount"}, {}},
        // A value is taken whatever it looks like; one that is missing leaves the option.
        {{"-platform", "--bogus"}, {}},
        {{"-C", "x", "-platform"}, {"-C", "x", "-platform"}},
        {{"-style="}, {"-style="}},
        {{"-platformx", "-Style", "---style", "x"}, {"-platformx", "-Style", "---style", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(left(c.args), c.left) << ::testing::PrintToString(c.args);
}

}  // namespace

// The reading of case files and the diff shown when a case fails.

#include <gtest/gtest.h>

#include <fstream>

#include "script_case.h"

namespace scripttest {
namespace {

// Reads TEXT through READ as a case file named NAME in the temporary folder,
// which is removed again, also when READ throws.
template <class Read>
auto readText(Read read, const char* name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / name;
    struct Removal {
        std::filesystem::path path;
        ~Removal() { std::filesystem::remove(path); }
    } removal{path};
    std::ofstream(path) << text;
    return read(path);
}

TEST(LineDiffTest, MarksMissingAndExtraLinesAndShortensEqualRuns) {
    std::vector<std::string> expected, actual;
    for (int i = 0; i < 20; ++i) expected.push_back("line " + std::to_string(i));
    actual = expected;
    actual[10] = "changed";
    actual.push_back("extra");
    EXPECT_EQ(lineDiff(expected, actual),
              "  ... 7 equal lines\n  line 7\n  line 8\n  line 9\n+ changed\n- line 10\n  line 11\n  line 12\n"
              "  line 13\n  ... 3 equal lines\n  line 17\n  line 18\n  line 19\n+ extra\n");
    EXPECT_EQ(lineDiff({"a"}, {"a"}), "  ... 1 equal lines\n");
}

TEST(CaseFileTest, SetupLinesAreSeparatedFromTheScript) {
    const CaseInput input =
        readText(readCaseInput, "vz-case-file-test.vzs",
                 "@copy vidizozad_english.lng\n# note\n@file vidizozad.brg\n\xC3\xA5\n5\n@end\n"
                 "@dir vidizozad_x.lng\n@size vidizozad.brg 65537\n@arg --list\n@arg alen (Denmark) 'x'\n"
                 "type EdtVerdi  @x\n");
    EXPECT_EQ(input.copies, std::vector<std::string>{"vidizozad_english.lng"});
    ASSERT_EQ(input.files.size(), 1u);
    EXPECT_EQ(input.files[0].name, "vidizozad.brg");
    EXPECT_EQ(fileBytes(input.files[0].lines), "\xE5\r\n5\r\n");
    EXPECT_EQ(input.dirs, std::vector<std::string>{"vidizozad_x.lng"});
    ASSERT_EQ(input.sizes.size(), 1u);
    EXPECT_EQ(input.sizes[0].name, "vidizozad.brg");
    EXPECT_EQ(input.sizes[0].bytes, 65537u);
    EXPECT_EQ(input.args, (std::vector<std::string>{"--list", "alen (Denmark) 'x'"}));
    EXPECT_EQ(input.script, "\n# note\n\n\n\n\n\n\n\n\ntype EdtVerdi  @x\n");
}

TEST(CaseFileTest, RunLinesStartLaterRunsWithTheirOwnSetup) {
    const CaseInput input = readText(readCaseInput, "vz-case-runs-test.vzs",
                                     "@env LANG=de_DE.UTF-8\nshow\n@run\n@remove vidizozad.brg\n@env LANG=C\nshow A\n"
                                     "@run\nshow B\n");
    EXPECT_EQ(input.env, std::vector<std::string>{"LANG=de_DE.UTF-8"});
    EXPECT_EQ(input.script, "\nshow\n");
    ASSERT_EQ(input.next.size(), 2u);
    EXPECT_EQ(input.next[0].removes, std::vector<std::string>{"vidizozad.brg"});
    EXPECT_EQ(input.next[0].env, std::vector<std::string>{"LANG=C"});
    EXPECT_EQ(input.next[0].script, "\n\n\n\n\nshow A\n");
    EXPECT_EQ(input.next[1].script, "\n\n\n\n\n\n\nshow B\n");
    EXPECT_TRUE(input.next[0].next.empty());
}

TEST(CaseFileTest, MidwayLinesChangeAFileOnceLinesArePrinted) {
    const CaseInput input = readText(readCaseInput, "vz-case-midway-test.vzs",
                                     "show\n@midway 3 remove a.lng\nshow A\n@midway 5 file b.lng\nx\n@end\nshow B\n");
    ASSERT_EQ(input.midways.size(), 2u);
    EXPECT_EQ(input.midways[0].line, 1u);
    EXPECT_EQ(input.midways[0].printed, 3u);
    EXPECT_TRUE(input.midways[0].remove);
    EXPECT_EQ(input.midways[0].file.name, "a.lng");
    EXPECT_EQ(input.midways[1].line, 3u);
    EXPECT_FALSE(input.midways[1].remove);
    EXPECT_EQ(fileBytes(input.midways[1].file.lines), "x\r\n");
    EXPECT_EQ(input.script, "show\n\nshow A\n\n\n\nshow B\n");
    for (const char* wrong : {"@midway 3 rename a.lng\n", "@midway x remove a.lng\n", "@midway 3 file b.lng\n"})
        EXPECT_THROW(readText(readCaseInput, "vz-case-midway-test.vzs", wrong), std::runtime_error) << wrong;
}

TEST(CaseFileTest, ExpectationsHaveSections) {
    const CaseExpectation expected =
        readText(readCaseExpectation, "vz-case-file-test.out",
                 "@@ exit 1\n@@ stdout\nerror line=1\n\n@@ file vidizozad.brg\n1\n@@ nofile x\n"
                 "@@ stderr\nwhy\n");
    EXPECT_EQ(expected.exitStatus, 1);
    EXPECT_EQ(expected.stdoutLines, (std::vector<std::string>{"error line=1", ""}));
    EXPECT_EQ(expected.stderrLines, std::vector<std::string>{"why"});
    ASSERT_EQ(expected.files.size(), 1u);
    EXPECT_EQ(expected.files[0].lines, std::vector<std::string>{"1"});
    EXPECT_EQ(expected.absentFiles, std::vector<std::string>{"x"});
}

TEST(CaseFileTest, StandardErrorIsLeftUncheckedWithoutItsSection) {
    const CaseExpectation expected = readText(readCaseExpectation, "vz-case-file-test.out", "@@ exit 0\n@@ stdout\n");
    EXPECT_FALSE(expected.stderrLines.has_value());
}

}  // namespace
}  // namespace scripttest

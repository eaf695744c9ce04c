// The settings file: reading it at the start, its option lines, and the
// lines written for a state, fitted to what the reader takes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "platform/scratch_dir.h"

namespace {

using testutil::writeBytes;

struct Saved {
    std::string value;
    int32_t category;
    int32_t from;
    int32_t to;
    std::string language;
    std::string ordering;
};

class SettingsFile : public ::testing::Test {
protected:
    core::SavedSettings read(std::string_view bytes) {
        writeBytes(core::kSettingsFile, bytes);
        return core::readSettings();
    }
    testutil::ScratchDir folder;
};

TEST_F(SettingsFile, SixLinesAsTheStartReadsThem) {
    const struct {
        std::string bytes;
        Saved expected;
    } cases[] = {
        {"2.5\r\n5\r\n522\r\n520\r\nEnglish\r\nFALSE\r\n", {"2.5", 5, 522, 520, "English", "FALSE"}},
        {"", {"1", 0, 1, 2, "English", "FALSE"}},
        {"only\r\n", {"only", 0, 1, 2, "English", "FALSE"}},
        {"x\r\nabc\r\n12 zz\r\n520\r\nNorsk\r\ntrue\r\n", {"x", 0, 12, 520, "Norsk", "true"}},
        // A blank line 2: every later line is read one line late.
        {"x\r\n\r\n5\r\n7\r\n", {"x", 5, 7, 7, "English", "FALSE"}},
        {"v\r\n3\r\n\x1A"
         "301\r\n302\r\nEnglish\r\nTRUE\r\n",
         {"v", 3, 4, 5, "English", "FALSE"}},
        {"\r\n-1\r\n-1\r\n0\r\n\r\nFALSE\r\n", {"", -1, -1, 0, "", "FALSE"}},
        {"a\r\n$1F\r\n0x1F\r\n-$1F\r\n", {"a", 31, 31, 33, "English", "FALSE"}},
        {"a\r\n2147483647\r\n", {"a", 2147483647, 2147483647, 2147483647, "English", "FALSE"}},
        {"a\r\n1.5\r\n+8\r\n", {"a", 0, 8, 2, "English", "FALSE"}},
        {"f\xF8rste\r\n4\r5\n6\n", {"f\xF8rste", 4, 6, 6, "English", "FALSE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        const core::SavedSettings s = read(c.bytes);
        EXPECT_TRUE(s.found);
        EXPECT_EQ(s.value, c.expected.value);
        EXPECT_EQ(s.category, c.expected.category);
        EXPECT_EQ(s.fromId, c.expected.from);
        EXPECT_EQ(s.toId, c.expected.to);
        EXPECT_EQ(s.language, c.expected.language);
        EXPECT_EQ(s.ordering, c.expected.ordering);
        EXPECT_TRUE(s.optionLines.empty());
    }
}

TEST_F(SettingsFile, WithoutAFileTheDefaults) {
    const core::SavedSettings s = core::readSettings();
    EXPECT_FALSE(s.found);
    EXPECT_EQ(s.value, "1");
    EXPECT_EQ(s.category, 0);
    EXPECT_EQ(s.fromId, 1);
    EXPECT_EQ(s.toId, 2);
    EXPECT_EQ(s.language, "English");
    EXPECT_EQ(s.ordering, "FALSE");
}

TEST_F(SettingsFile, LinesAfterTheSixAreOptionLines) {
    const core::SavedSettings s =
        read("2.5\r\n5\r\n522\r\n520\r\nEnglish\r\nTRUE\r\nDecimals=4\r\n\r\nPlural=TRUE\r\nend\x1Alost\r\n");
    EXPECT_EQ(s.ordering, "TRUE");
    EXPECT_EQ(s.optionLines, (std::vector<std::string>{"Decimals=4", "", "Plural=TRUE", "end"}));
}

// Only a regular file of up to 64 KiB is a settings file; anything else is
// read as a missing one, without being read.
TEST_F(SettingsFile, OnlyARegularFileWithinTheLimit) {
    writeBytes(core::kSettingsFile, "2.5\r\n5\r\n522\r\n520\r\nNynorsk\r\nTRUE\r\n");
    std::filesystem::resize_file(core::kSettingsFile, core::kSettingsMax);
    core::SavedSettings s = core::readSettings();
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.value, "2.5");
    EXPECT_EQ(s.ordering, "TRUE");
    for (const std::uintmax_t size : {std::uintmax_t{core::kSettingsMax} + 1, std::uintmax_t{1} << 40}) {
        std::filesystem::resize_file(core::kSettingsFile, size);
        s = core::readSettings();
        EXPECT_FALSE(s.found);
        EXPECT_EQ(s.value, "1");
        EXPECT_EQ(s.language, "English");
    }
    std::filesystem::remove(core::kSettingsFile);
    ASSERT_EQ(::mkfifo(core::kSettingsFile, 0666), 0);
    EXPECT_FALSE(core::readSettings().found);  // refused, not waited on
}

core::State lengthState() {
    core::State state;
    state.value = "2.5";
    state.category = 5;
    state.from = core::UnitId{522};
    state.to = core::UnitId{520};
    state.language = "English";
    return state;
}

const std::vector<std::string> kSixLines = {"2.5", "5", "522", "520", "English", "FALSE"};

TEST(SettingsLines, SixLinesOfTheState) {
    core::State state = lengthState();
    EXPECT_EQ(core::settingsLines(state), kSixLines);
    state.value = "-1e3 \xE6\xF8\xE5";  // written byte for byte, whatever it holds
    state.from = core::UnitId{501};
    state.language = "Nynorsk";
    state.orderBySize = true;
    EXPECT_EQ(core::settingsLines(state),
              (std::vector<std::string>{"-1e3 \xE6\xF8\xE5", "5", "501", "520", "Nynorsk", "TRUE"}));
}

// A line cannot hold a line end or the end-of-file byte: a CR or LF of the
// value is written as a blank, which the conversion reads alike, the
// end-of-file byte as "?"; the start then reads the file's six lines in order.
TEST_F(SettingsFile, AValueWithLineEndsKeepsTheFileReadable) {
    const std::pair<std::string, std::string> cases[] = {
        {"12.5\r\n", "12.5  "}, {"\n\t2,5\r", " \t2,5 "}, {"1\n2", "1 2"}, {"1\x1A", "1?"}, {"\r\n\x1A\n", "  ? "},
    };
    for (const auto& [value, line] : cases) {
        SCOPED_TRACE(::testing::PrintToString(value));
        EXPECT_EQ(core::valueLine(value), line);
        core::State state = lengthState();
        state.value = value;
        std::string bytes;
        for (const std::string& l : core::settingsLines(state)) bytes += l + "\r\n";
        const core::SavedSettings s = read(bytes);
        EXPECT_EQ(s.value, line);
        EXPECT_EQ(s.category, 5);
        EXPECT_EQ(s.fromId, 522);
        EXPECT_EQ(s.toId, 520);
        EXPECT_EQ(s.language, "English");
    }
}

TEST(SettingsLines, FallbacksWithoutUnitsOrCategory) {
    core::State state;
    state.value = "";
    state.category = 5;
    EXPECT_EQ(core::settingsLines(state), (std::vector<std::string>{"", "5", "5", "6", "", "FALSE"}));
    state.from = core::UnitId{520};  // each falls back on its own
    EXPECT_EQ(core::settingsLines(state), (std::vector<std::string>{"", "5", "520", "6", "", "FALSE"}));
    core::State none;
    none.value = "1";
    none.category = -1;
    EXPECT_EQ(core::settingsLines(none), (std::vector<std::string>{"1", "-1", "-1", "0", "", "FALSE"}));
}

TEST(SettingsLines, OptionsThatDifferFromTheFirstStateFollowTheSixLines) {
    const struct {
        const char* name;
        void (*change)(core::Options&);
        std::vector<std::string> lines;
    } cases[] = {
        {"first state", [](core::Options&) {}, {}},
        {"decimals", [](core::Options& o) { o.decimals = "3"; }, {"Decimals=3"}},
        {"empty decimals", [](core::Options& o) { o.decimals = ""; }, {"Decimals="}},
        {"decimals with a control byte", [](core::Options& o) { o.decimals = "3\x1A"; }, {}},
        {"standard form", [](core::Options& o) { o.decimalForm = false; }, {"ResultForm=Standard"}},
        {"name forms",
         [](core::Options& o) {
             o.power = false;
             o.shortForm = true;
             o.plural = true;
             o.showCountries = true;
         },
         {"Power=FALSE", "Short=TRUE", "Plural=TRUE", "ShowCountries=TRUE"}},
        {"countries",
         [](core::Options& o) {
             o.toggleCountry(0);
             o.toggleCountry(1);
             o.toggleCountry(12);
         },
         {"CountryAll=FALSE", "CountryInt=TRUE", "CountryUSA=TRUE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        core::State state = lengthState();
        c.change(state.options);
        std::vector<std::string> expected = kSixLines;
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        EXPECT_EQ(core::settingsLines(state), expected);
    }
}

TEST(OptionLines, EachLineSetsItsOption) {
    core::Options o;
    core::applyOptionLines({"Decimals=5", "ResultForm=Standard", "Power=FALSE", "Short=TRUE", "Plural=FALSE",
                            "ShowCountries=TRUE", "CountryAll=FALSE", "CountrySve=TRUE", "CountryAll=TRUE"},
                           o);
    EXPECT_EQ(o.decimals, "5");
    EXPECT_FALSE(o.decimalForm);
    EXPECT_FALSE(o.power);
    EXPECT_TRUE(o.shortForm);
    EXPECT_FALSE(o.plural);
    EXPECT_TRUE(o.showCountries);
    EXPECT_TRUE(o.country(0));  // the later line wins
    EXPECT_TRUE(o.country(11));
    EXPECT_EQ(o.countries, (1U << 0) | (1U << 11));
    core::applyOptionLines({"ResultForm=Decimal", "CountryAll=FALSE", "CountryAll=FALSE"}, o);
    EXPECT_TRUE(o.decimalForm);
    EXPECT_FALSE(o.country(0));
}

// A CR inside an option line is no line end: the line is malformed, and
// the lines around it count.
TEST_F(SettingsFile, ALoneCrMakesAnOptionLineMalformed) {
    const core::SavedSettings s =
        read("2.5\r\n5\r\n522\r\n520\r\nEnglish\r\nFALSE\r\nDecimals=3\r5\r\nPlural=TRUE\nShort=TRUE\r\n");
    EXPECT_EQ(s.optionLines, (std::vector<std::string>{"Decimals=3\r5", "Plural=TRUE", "Short=TRUE"}));
    core::Options o;
    core::applyOptionLines(s.optionLines, o);
    EXPECT_EQ(o.decimals, "Auto");
    EXPECT_EQ(core::optionLines(o), (std::vector<std::string>{"Short=TRUE", "Plural=TRUE"}));
}

TEST(OptionLines, ALineThatIsMalformedOrUnknownChangesNothing) {
    core::Options o;
    core::applyOptionLines({"Power", "Power=false", "Power =FALSE", "Powr=FALSE", "=TRUE", "ResultForm=standard",
                            "ResultForm=", "Decimals", "CountryXyz=TRUE", "", "Short=TRUE "},
                           o);
    EXPECT_EQ(core::optionLines(o), std::vector<std::string>{});
    core::applyOptionLines({"Plural=TRUE", "Garbage", "Short=TRUE"}, o);
    EXPECT_EQ(core::optionLines(o), (std::vector<std::string>{"Short=TRUE", "Plural=TRUE"}));
}

// The lines written are a file the reader takes: at the limit whole; past it
// the longer of the value and the language is not kept, the rest is.
TEST_F(SettingsFile, NeverLargerThanTheReaderTakes) {
    const struct {
        std::size_t value, language;  // lengths of the texts
        bool valueKept, languageKept;
    } cases[] = {
        {core::kSettingsMax - 31, 7, true, true},
        {core::kSettingsMax - 30, 7, false, true},
        {70000, 7, false, true},
        {3, 66000, true, false},
        {40001, 40000, false, true},
        {40000, 40001, true, false},
        {70000, 70000, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.language));
        core::State state = lengthState();
        state.value = std::string(c.value, '1');
        state.language = std::string(c.language, 'S');
        const std::vector<std::string> lines = core::settingsLines(state);
        ASSERT_EQ(lines.size(), 6u);
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        EXPECT_LE(bytes.size(), core::kSettingsMax);
        EXPECT_EQ(bytes.size() == core::kSettingsMax, c.value == core::kSettingsMax - 31);
        writeBytes(core::kSettingsFile, bytes);
        const core::SavedSettings s = core::readSettings();
        ASSERT_TRUE(s.found);
        EXPECT_EQ(s.value, c.valueKept ? state.value : "");
        EXPECT_EQ(s.language, c.languageKept ? state.language : "");
        EXPECT_EQ(s.category, 5);
        EXPECT_EQ(s.fromId, 522);
    }
}

// The options never take a file past the limit: a value text that leaves
// no room for them leaves them out.
TEST(SettingsLines, OptionsAreLeftOutRatherThanPassTheLimit) {
    core::State state = lengthState();
    state.options.plural = true;
    const std::size_t others = std::string_view("5\r\n522\r\n520\r\nEnglish\r\nFALSE\r\n").size();
    const std::size_t room = core::kSettingsMax - others - 2;  // room for line 1 alone
    for (const std::size_t length : {room - std::string_view("Plural=TRUE\r\n").size(), room}) {
        state.value = std::string(length, '7');
        const std::vector<std::string> lines = core::settingsLines(state);
        EXPECT_EQ(lines.back() == "Plural=TRUE", length < room) << length;
        EXPECT_EQ(lines[0], state.value);
    }
}

// Every line counts, lines added after the six too; lines that cannot be
// made to fit give nothing to write.
TEST(FitSettings, MeasuresEveryLine) {
    const std::string large(core::kSettingsMax, 'x');
    std::vector<std::string> with = kSixLines;
    with.push_back("extra=1");
    EXPECT_EQ(core::fitSettings(with), with);
    with[0] = large;
    std::vector<std::string> without = with;
    without[0].clear();
    EXPECT_EQ(core::fitSettings(with), without);
    with[0] = "2.5";
    with.back() = "extra=" + large;
    EXPECT_TRUE(core::fitSettings(with).empty());
}

}  // namespace

// Units and categories named on the command line, in the names of the
// language loaded by the program's start-up.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "catalogue/katalog.h"
#include "lang/tabellar.h"
#include "platform/cp1252.h"
#include "platform/scratch_dir.h"
#include "script/unitnames.h"

namespace scripttest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::string cp(const char* utf8) { return plat::utf8ToCp1252(utf8); }

// The program started in a folder that holds one language file, so that
// this language is the one loaded; the language tables are put back after.
class StartedIn {
public:
    explicit StartedIn(const std::string& languageFile) {
        std::filesystem::copy_file(std::filesystem::path(VZ_SOURCE_DIR) / "languages" / languageFile, languageFile);
        program_ = std::make_unique<Brigdar::Program>();
    }
    StartedIn(const StartedIn&) = delete;
    StartedIn& operator=(const StartedIn&) = delete;
    ~StartedIn() {
        program_.reset();
        tables_.Set();
    }

private:
    testutil::ScratchDir folder_;
    sprak_test::Tabellar tables_ = sprak_test::Tabellar::No();
    std::unique_ptr<Brigdar::Program> program_;
};

std::vector<int32_t> idsNamed(const char* utf8) {
    std::vector<int32_t> ids;
    for (const int index : script::unitsNamed(cp(utf8)))
        ids.push_back(Kategori_Eining::Einingar.at(static_cast<size_t>(index)).Id);
    return ids;
}

struct NameCase {
    const char* name;  // UTF-8
    int32_t id;
};

void expectNames(const char* languageFile, std::initializer_list<NameCase> cases) {
    const StartedIn started(languageFile);
    for (const NameCase& c : cases) EXPECT_THAT(idsNamed(c.name), ElementsAre(c.id)) << languageFile << ": " << c.name;
}

TEST(UnitNamesTest, EveryFormOfANameInEnglish) {
    expectNames("vidizozad_english.lng", {{"kilometre", 522},
                                          {"kilometres", 522},
                                          {"km", 522},
                                          {"KiloMetres", 522},
                                          {"square kilometre", 3},
                                          {"  square   kilometres ", 3},
                                          {"kilometre ²", 3},
                                          {"kilometres²", 3},
                                          {"km2", 3},
                                          {"km^2", 3},
                                          {"KM ^2", 3},
                                          {"sq km", 3},
                                          {"kg/mm3", 701},
                                          {"kilograms/cubic millimetre", 701},
                                          {"m3", 1206},
                                          {"alen (Denmark)", 543},
                                          {"alen (norway)", 544},
                                          {"ft2 (Norway)", 37},
                                          {"square feet (Great Britain, USA)", 38},
                                          {"sq ft (usa)", 38},
                                          {"ÅNGSTRÖM", 575},
                                          {"å", 575},
                                          {"543", 543},
                                          {"1302", 1302}});
}

TEST(UnitNamesTest, EveryFormOfANameInNynorsk) {
    expectNames("vidizozad_nynorsk.lng", {{"kvadratkilometer", 3},
                                          {"kvkm", 3},
                                          {"kilometer ²", 3},
                                          {"KM2", 3},
                                          {"km^2", 3},
                                          {"kg/kbmm", 701},
                                          {"stykke", 814},
                                          {"kbit", 116},
                                          {"kbit (SI)", 134},
                                          {"famnar (gamle)", 1203},
                                          {"kg/mm^3", 701},
                                          {"alen (danmark)", 543},
                                          {"ALEN (Noreg)", 544},
                                          {"famn (gamal)", 1203},
                                          {"ÅNGSTRØM", 575},
                                          {"miles", 520},
                                          {"Celsius", 901},
                                          {"522", 522}});
}

TEST(UnitNamesTest, EveryFormOfANameInGerman) {
    expectNames("vidizozad_deutsch.lng", {{"Quadratkilometer", 3},
                                          {"qkm", 3},
                                          {"kilometer²", 3},
                                          {"KM^2", 3},
                                          {"Meilen", 520},
                                          {"ELLEN (dänemark)", 543},
                                          {"Elle (Norwegen)", 544},
                                          {"Quadratfuß (Norwegen)", 37},
                                          {"ft2 (Großbritannien, USA)", 38},
                                          {"grad celsius", 901},
                                          {"°c", 901},
                                          {"KLAFTER (ALT)", 1203},
                                          {"kg/cmm", 701}});
}

TEST(UnitNamesTest, ANameOfSeveralUnitsNamesThemAll) {
    const StartedIn started("vidizozad_english.lng");
    EXPECT_THAT(idsNamed("alen"), ElementsAre(543, 544));
    EXPECT_THAT(idsNamed("FEET"), ElementsAre(547, 548));
    EXPECT_THAT(idsNamed("pc"), ElementsAre(501, 814));  // of two categories
    EXPECT_THAT(idsNamed("b").size(), 2u);  // barn and bit, both written "b"
}

TEST(UnitNamesTest, WhereSeveralUnitsMatchThoseThatMatchInCaseTooWin) {
    const StartedIn started("vidizozad_english.lng");
    const auto singular = [](const char* name) {
        const std::vector<int> units = script::unitsNamed(name);
        return units.size() == 1 ? Kategori_Eining::Einingar.at(static_cast<size_t>(units[0])).Eintal : "";
    };
    EXPECT_EQ(singular("kB"), "kilobyte");
    EXPECT_EQ(singular("ps"), "picosecond");
    EXPECT_EQ(singular("PS"), "metric horsepower");
    EXPECT_EQ(singular("B"), "byte");
    EXPECT_EQ(script::unitsNamed("Ps").size(), 2u);  // matches neither in case
}

TEST(UnitNamesTest, NamesOfNoUnit) {
    const StartedIn started("vidizozad_english.lng");
    for (const char* name : {"", "kilometr", "9999", "0", "99999999999999999999", "alen (Sweden)", "alen ()", "km 2"})
        EXPECT_THAT(idsNamed(name), IsEmpty()) << name;
}

TEST(UnitNamesTest, TheNearestNamesComeByEditDistanceAndAsTheBeginningOfAName) {
    const StartedIn started("vidizozad_english.lng");
    const std::vector<std::string> near = script::nearestNames("kilometr");
    ASSERT_FALSE(near.empty());
    EXPECT_EQ(near[0], "kilometre");
    EXPECT_THAT(near, Contains("kilometres"));
    EXPECT_LE(near.size(), 5u);
    EXPECT_THAT(script::nearestNames("BINARY"), ElementsAre("binary system"));
    EXPECT_THAT(script::nearestNames("qqqqqqqq"), IsEmpty());
    EXPECT_THAT(script::nearestNames(std::string(5000, 'k')), IsEmpty());
}

TEST(UnitNamesTest, CategoriesByIndexOrName) {
    const StartedIn started("vidizozad_english.lng");
    const std::pair<const char*, int> cases[] = {{"5", 5},      {"0", 0},       {"13", 13},    {"14", -1},
                                                 {"length", 5}, {"LENGTH ", 5}, {"Lengd", -1}, {"number systems", 13},
                                                 {"", -1},      {"-1", -1}};
    for (const auto& [text, index] : cases) EXPECT_EQ(script::categoryNamed(text), index) << text;
}

TEST(NameKeyTest, PowersBlanksAndCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"km2", "km²"}, {"km^3", "km³"},       {"km ²", "km²"},          {"kg/m3", "kg/m³"},
        {"m 2", "m 2"}, {"x22", "x22"},        {"m2s", "m2s"},           {"2", "2"},
        {"^2", "²"},    {"  a \t  b ", "a b"}, {"Ångström", "Ångström"}, {"kvadratkm", "kvadratkm"}};
    for (const auto& [text, key] : cases) EXPECT_EQ(script::nameKey(cp(text), false), cp(key)) << text;
    EXPECT_EQ(script::nameKey(cp("ÅNGSTRÖM KM^2"), true), cp("ångström km²"));
}

}  // namespace
}  // namespace scripttest

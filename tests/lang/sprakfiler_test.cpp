// The language files that ship with the program.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "forms/versjon.h"
#include "lang/sprak.h"
#include "sprak_fixture.h"

namespace sprak_test {
namespace {

const std::string Mappe = VZ_SOURCE_DIR "/languages/";
const std::string Engelsk = Mappe + "vidizozad_english.lng";
const std::string Nynorsk = Mappe + "vidizozad_nynorsk.lng";

// Marks every text a language file may supply, so that what it leaves out shows.
const std::string Merke =
    "\x7F"
    "ikkje lese";

void LesAlt(const std::string& fil) {
    LesMed(Sprak::LesMeldingar, fil);
    Sprak::SetjeTekstar();
    LesMed(Sprak::LesKategoriar, fil);
    LesMed(Sprak::LesEiningar, fil);
    LesMed(Sprak::LesOm, fil);
}

std::set<int> IkkjeTommeFormer(const std::array<std::string, 8>& former) {
    std::set<int> tal;
    for (int f = 0; f < 8; ++f)
        if (!former[static_cast<size_t>(f)].empty()) tal.insert(f + 1);
    return tal;
}

// Every caption that the messages reach, in slot order.
std::vector<std::string> Tekstar(Brigdar::TFrmBrigdar& v) {
    std::vector<std::string> t = {
        v.BtnOmBrigd.caption(), v.CheBoxFleir.caption(), v.CheBoxKort.caption(), v.CheBoxPotens.caption(),
        v.LblDesi.caption(),    v.LblEining.caption(),   v.LblFra.caption(),     v.EdtVerdi.editLabel().caption(),
        v.LblKateg.caption(),   v.LblSpra.caption(),     v.LblTil.caption(),     v.EdtResultat.editLabel().caption(),
        v.LblVis.caption(),     v.RdBtDesi.caption(),    v.RdBtStand.caption(),  v.LblLandVis.caption(),
        v.CheBoxLand.caption(), v.LblLokEin.caption(),   Brigdar::FeilTekst};
    for (plat::CheckBox* boks : v.landBoksar()) t.push_back(boks->caption());
    t.push_back(v.LblSort.caption());
    t.push_back(v.CheBoxSortVerdi.caption());
    return t;
}

class Sprakfiler : public SprakTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(Sprakfiler, CoversEveryTextOfTheCatalogue) {
    ASSERT_TRUE(std::filesystem::is_regular_file(GetParam()));
    Brigdar::Meldingar.fill(Merke);
    Kategori_Eining::Kategoriar.fill(Merke);
    AlleFormer merka = forUt.former;
    for (auto& former : merka) former.fill(Merke);
    SetjeNamneformer(merka);

    LesAlt(GetParam());

    for (size_t k = 0; k < Brigdar::Meldingar.size(); ++k) EXPECT_NE(Brigdar::Meldingar[k], Merke) << "slot " << k;
    for (size_t i = 0; i < Kategori_Eining::Kategoriar.size(); ++i) {
        EXPECT_NE(Kategori_Eining::Kategoriar[i], Merke) << "category " << i;
        EXPECT_FALSE(Kategori_Eining::Kategoriar[i].empty()) << "category " << i;
    }
    const AlleFormer lesne = NamneformerNo();
    for (int i = 1; i <= Kategori_Eining::AntalEiningar; ++i) {
        const auto& former = lesne[static_cast<size_t>(i)];
        const int32_t id = Kategori_Eining::Einingar[static_cast<size_t>(i)].Id;
        EXPECT_NE(former[0], Merke) << "unit " << id << " has no entry";
        // A file may give forms that the built-in table lacks (plurals), but none it has may go missing.
        const std::set<int> fil = IkkjeTommeFormer(former);
        const std::set<int> innebygd = IkkjeTommeFormer(forUt.former[static_cast<size_t>(i)]);
        EXPECT_TRUE(std::includes(fil.begin(), fil.end(), innebygd.begin(), innebygd.end())) << "unit " << id;
    }
}

TEST_P(Sprakfiler, IsCp1252WithCrLf) {
    const std::string innhald = testutil::readBytes(GetParam());
    ASSERT_FALSE(innhald.empty());
    EXPECT_FALSE(innhald.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(innhald.ends_with("\r\n"));
    for (size_t i = 0; i < innhald.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(innhald[i]);
        if (c == '\n') {
            EXPECT_TRUE(i > 0 && innhald[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (c == '\r') {
            EXPECT_TRUE(i + 1 < innhald.size() && innhald[i + 1] == '\n') << "bare CR at byte " << i;
        }
        EXPECT_FALSE(c == 26 || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) << "byte " << i;
        // "Ã" before a continuation byte is how UTF-8 letters look in CP1252.
        if (c == 0xC3 && i + 1 < innhald.size()) {
            EXPECT_FALSE((static_cast<unsigned char>(innhald[i + 1]) & 0xC0) == 0x80) << "UTF-8 at byte " << i;
        }
    }
}

// The lines of the file, without their CR LF ends.
std::vector<std::string> FilLinjer(const std::string& fil) {
    const std::string innhald = testutil::readBytes(fil);
    std::vector<std::string> linjer;
    size_t start = 0;
    for (size_t slutt; (slutt = innhald.find("\r\n", start)) != std::string::npos; start = slutt + 2)
        linjer.push_back(innhald.substr(start, slutt - start));
    return linjer;
}

// The [Units] reader takes every line to the end of the file, so no other
// section may follow it.
TEST_P(Sprakfiler, UnitsAreTheLastSection) {
    std::vector<std::string> hovud;
    for (const std::string& linje : FilLinjer(GetParam()))
        if (linje.starts_with("[")) hovud.push_back(linje);
    EXPECT_EQ(hovud, (std::vector<std::string>{"[Language]", "[Messages]", "[Categories]", "[About]", "[Units]"}));
}

// After the 34 message slots comes the overflow text, keyed "Overflow=".
TEST_P(Sprakfiler, MessagesEndWithTheOverflowText) {
    const std::vector<std::string> linjer = FilLinjer(GetParam());
    const auto hovud = std::find(linjer.begin(), linjer.end(), "[Messages]");
    ASSERT_NE(hovud, linjer.end());
    const auto neste = std::find_if(hovud + 1, linjer.end(), [](const std::string& l) { return l.starts_with("["); });
    ASSERT_EQ(neste - hovud, 36);
    EXPECT_TRUE(hovud[35].starts_with("Overflow=")) << hovud[35];
    EXPECT_GT(hovud[35].size(), std::string("Overflow=").size());
}

INSTANTIATE_TEST_SUITE_P(Sendt, Sprakfiler, ::testing::Values(Engelsk, Nynorsk),
                         [](const auto& info) { return info.index == 0 ? std::string("English") : "Nynorsk"; });

// Every language file that ships, by its path.
std::vector<std::string> AlleSendte() {
    std::vector<std::string> filer;
    for (const auto& f : std::filesystem::directory_iterator(Mappe))
        if (f.path().extension() == ".lng") filer.push_back(f.path().string());
    std::sort(filer.begin(), filer.end());
    return filer;
}

// An e-mail or web address in an about line.
bool NemnerAdresse(const std::string& linje) {
    return linje.find('@') != std::string::npos || linje.find("www.") != std::string::npos ||
           linje.find("://") != std::string::npos;
}

class SendteOm : public SprakTest, public ::testing::WithParamInterface<std::string> {};

// The first about line carries the version of the build; the contact lines
// name no address, since the project has none of its own.
TEST_P(SendteOm, TitleLineHasTheProgramVersionAndNoLineNamesAnAddress) {
    OmBrigd::OmTekstar.fill(Merke);
    LesMed(Sprak::LesOm, GetParam());
    EXPECT_EQ(OmBrigd::OmTekstar[0], Brigdar::ProgramTittel);
    for (const std::string& linje : OmBrigd::OmTekstar) {
        EXPECT_NE(linje, Merke);
        EXPECT_FALSE(NemnerAdresse(linje)) << linje;
    }
}

INSTANTIATE_TEST_SUITE_P(Sendt, SendteOm, ::testing::ValuesIn(AlleSendte()), [](const auto& info) {
    return std::filesystem::path(info.param).stem().string().substr(std::string("vidizozad_").size());
});

TEST_F(SprakTest, BuiltInAboutLinesHaveTheProgramVersionAndNoAddress) {
    EXPECT_EQ(forUt.omTekstar[0], Brigdar::ProgramTittel);
    for (const std::string& linje : forUt.omTekstar) EXPECT_FALSE(NemnerAdresse(linje)) << linje;
}

// The Nynorsk file mends some unit names of the built-in table and fills the
// plurals it lacks; SprakfilNynorsk (tests/catalogue) holds its unit lines to
// the built-in forms and to those mends. Every other text is the built-in one.
TEST_F(SprakTest, NynorskLeavesTheBuiltInTextsButTheUnitNamesItMends) {
    ASSERT_TRUE(std::filesystem::is_regular_file(Nynorsk));
    const std::vector<std::string> designTekstar = Tekstar(vindauge);
    LesAlt(Nynorsk);
    EXPECT_EQ(Tekstar(vindauge), designTekstar);
    EXPECT_EQ(Kategori_Eining::Kategoriar, forUt.kategoriar);
    EXPECT_EQ(Kategori_Eining::Land, forUt.land);
    EXPECT_EQ(Eining(814).Eintal, "stykke");
    EXPECT_EQ(OmBrigd::OmTekstar, forUt.omTekstar);
    EXPECT_EQ(OmBrigd::OmBreidd, forUt.omBreidd);
    EXPECT_EQ(OmBrigd::OmHogd, forUt.omHogd);
    EXPECT_EQ(KategoriPunkt(), std::vector<std::string>(forUt.kategoriar.begin(), forUt.kategoriar.end()));
}

TEST_F(SprakTest, ShippedFilesAreFoundUnderTheirNames) {
    for (const std::string& fil : {Engelsk, Nynorsk})
        std::filesystem::copy_file(fil, std::filesystem::path(fil).filename());
    Sprak::FinnSprak("Nynorsk");
    EXPECT_EQ(SprakPunkt(), (std::vector<std::string>{"English", "Nynorsk"}));
    EXPECT_EQ(vindauge.ComBoxSpra.itemIndex(), 1);
    EXPECT_TRUE(vindauge.ComBoxSpra.enabled());
    vindauge.ComBoxSpra.setItemIndex(0);
    Sprak::ByttSprak();
    EXPECT_EQ(Brigdar::Meldingar[0], "About Vidizozad");
    EXPECT_EQ(vindauge.ComBoxKateg.item(0), "Area");
}

}  // namespace
}  // namespace sprak_test

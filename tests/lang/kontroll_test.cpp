// The check of language files for translators: every shipped file is sound,
// and each kind of fault in an otherwise sound file is found and named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "lang/kontroll.h"
#include "platform/scratch_dir.h"

namespace {

const std::filesystem::path Sprakmappe = std::filesystem::path(VZ_SOURCE_DIR) / "languages";

std::string Engelsk() { return testutil::readBytes(Sprakmappe / "vidizozad_english.lng"); }

// The text with its first occurrence of `gammal` replaced.
std::string Byt(std::string tekst, const std::string& gammal, const std::string& ny) {
    const std::size_t stad = tekst.find(gammal);
    EXPECT_NE(stad, std::string::npos) << gammal;
    if (stad != std::string::npos) tekst.replace(stad, gammal.size(), ny);
    return tekst;
}

TEST(Sprakkontroll, EveryShippedFileIsSound) {
    int filer = 0;
    for (const auto& fil : std::filesystem::directory_iterator(Sprakmappe)) {
        if (fil.path().extension() != ".lng") continue;
        ++filer;
        EXPECT_EQ(Sprak::KontrollerSprakfil(fil.path().string()), std::vector<std::string>{}) << fil.path();
    }
    EXPECT_GE(filer, 2);
}

TEST(Sprakkontroll, TheLocaleLineIsOptional) {
    testutil::ScratchDir mappe;
    for (const char* lokale : {"", "Locale=nb,no\r\n", "Locale=eng\r\n"}) {
        testutil::writeBytes("other.lng", Byt(Engelsk(), "Locale=en\r\n", lokale));
        EXPECT_EQ(Sprak::KontrollerSprakfil("other.lng"), std::vector<std::string>{}) << lokale;
    }
}

struct Feilfil {
    const char* namn;
    std::function<std::string(const std::string&)> lag;
    const char* feil;  // a fault the check must name
};

class SprakkontrollFeil : public testing::TestWithParam<Feilfil> {};

TEST_P(SprakkontrollFeil, NamesTheFault) {
    testutil::ScratchDir mappe;
    testutil::writeBytes("broken.lng", GetParam().lag(Engelsk()));
    const auto feil = Sprak::KontrollerSprakfil("broken.lng");
    std::string alle;
    for (const auto& f : feil) alle += f + "\n";
    EXPECT_NE(alle.find(GetParam().feil), std::string::npos) << alle;
}

const Feilfil Feilfiler[] = {
    {"Bom", [](const std::string& s) { return "\xEF\xBB\xBF" + s; }, "line 1: begins with a UTF-8 byte-order mark"},
    {"Utf8", [](const std::string& s) { return Byt(s, "Name=English", "Name=Engl\xC3\xB8sh"); },
     "line 2: holds UTF-8 text"},
    {"UdefinertByte", [](const std::string& s) { return Byt(s, "Name=English", "Name=Eng\x81lish"); },
     "line 2: byte 0x81 is no character of code page 1252"},
    {"Kontrollbyte", [](const std::string& s) { return Byt(s, "Name=English", "Name=Eng\x01lish"); },
     "line 2: control byte 0x01"},
    {"EinsamCr", [](const std::string& s) { return Byt(s, "Name=English\r\n", "Name=English\r"); }, "a CR without LF"},
    {"LokaleStoreBokstavar", [](const std::string& s) { return Byt(s, "Locale=en", "Locale=EN"); },
     "line 3: Locale= takes language codes"},
    {"LokaleTomtLedd", [](const std::string& s) { return Byt(s, "Locale=en", "Locale=en,"); },
     "line 3: Locale= takes language codes"},
    {"LokaleTom", [](const std::string& s) { return Byt(s, "Locale=en", "Locale="); },
     "line 3: Locale= takes language codes"},
    {"LokaleMedLandsdel", [](const std::string& s) { return Byt(s, "Locale=en", "Locale=en_GB"); },
     "line 3: Locale= takes language codes"},
    {"UtanOverflow",
     [](const std::string& s) { return Byt(s, "Overflow=A floating-point overflow occurred.\r\n", ""); },
     "line 39: lacks the Overflow= line"},
    {"KortMeldingar", [](const std::string& s) { return Byt(s, "Sorting=Sorting:\r\nByValue=By size\r\n", ""); },
     "line 38: [Messages] ends after 33 of its 34 lines"},
    {"TomMelding", [](const std::string& s) { return Byt(s, "Sorting=Sorting:", "Sorting="); },
     "line 37: message 32 has no text"},
    {"ToKategoriar", [](const std::string& s) { return Byt(s, "1 Data\r\n", "0 Data\r\n"); },
     "line 42: category 0 is named twice"},
    {"ManglandeKategori", [](const std::string& s) { return Byt(s, "1 Data\r\n", "x Data\r\n"); },
     "[Categories] lacks category 1"},
    {"UkjendKategori", [](const std::string& s) { return Byt(s, "1 Data\r\n", "14 Data\r\n"); },
     "category 14 does not exist"},
    {"EiningToGonger",
     [](const std::string& s) { return s + "3 square kilometre, kilometre \xB2, , , sq km, km \xB2, , ,\r\n"; },
     "unit 3 again"},
    {"UkjendEining", [](const std::string& s) { return s + "48 nothing, , , , , , , ,\r\n"; },
     "not an entry of a unit id"},
    {"ManglandeEining", [](const std::string& s) { return Byt(s, "\r\n1302 ", "\r\n# "); }, "[Units] lacks unit 1302"},
    {"ManglandeKortform",
     [](const std::string& s) { return Byt(s, "9 hectare, , hectares, , ha,", "9 hectare, , hectares, , ,"); },
     "unit 9 lacks its short form"},
    {"ManglandePotensform",
     [](const std::string& s) { return Byt(s, "3 square kilometre, kilometre \xB2,", "3 square kilometre, ,"); },
     "unit 3 lacks its singular power form"},
    {"FleirtalUtanPotens",
     [](const std::string& s) { return Byt(s, "square kilometres, kilometres \xB2,", "square kilometres, ,"); },
     "unit 3 has a plural but lacks its plural power form"},
    {"ForFaaKomma", [](const std::string& s) { return Byt(s, "1 shili, , shili, , , , , ,", "1 shili, , shili,"); },
     "unit 1 has 3 of its 8 commas"},
    {"SeksjonEtterEiningar", [](const std::string& s) { return s + "[Language]\r\nName=Again\r\n"; },
     "a second [Language] header"},
    {"ToHovud", [](const std::string& s) { return Byt(s, "[Units]", "[Categories]\r\n[Units]"); },
     "a second [Categories] header"},
    {"ForBreiKnapp", [](const std::string& s) { return Byt(s, "Plural=Plural", "Plural=Plural forms always"); },
     "\"Plural forms always\" (CheBoxFleir) is"},
    {"ForBreiLabel", [](const std::string& s) { return Byt(s, "Value=Value:", "Value=The value to convert:"); },
     "(EdtVerdi.EditLabel) is"},
    {"ForBreiKategori",
     [](const std::string& s) { return Byt(s, "8 Counting units", "8 Counting units and other words"); },
     "\"Counting units and other words\" (ComBoxKateg) is"},
    {"ForBreiOmLinje",
     [](const std::string& s) {
         return Byt(s, "For all who convert units", "For all who convert units from one into another");
     },
     "(Label3) is"},
};

INSTANTIATE_TEST_SUITE_P(Feil, SprakkontrollFeil, testing::ValuesIn(Feilfiler),
                         [](const auto& info) { return std::string(info.param.namn); });

TEST(Sprakkontroll, AnAboutSectionShortOfTwentyLinesTakesTheNextHeader) {
    testutil::ScratchDir mappe;
    std::string fil = "[About]\r\nWidth=249\r\nHeight=260\r\nVidizozad 3.1\r\n[Units]\r\n";
    testutil::writeBytes("short.lng", fil);
    const auto feil = Sprak::KontrollerSprakfil("short.lng");
    EXPECT_NE(
        std::find(feil.begin(), feil.end(),
                  "line 5: [About] takes this header as an about line; give it 20 lines or put it before [Units]"),
        feil.end());
}

TEST(Sprakkontroll, AFileThatIsNoRegularFileIsNamedSo) {
    testutil::ScratchDir mappe;
    std::filesystem::create_directory("folder.lng");
    EXPECT_EQ(Sprak::KontrollerSprakfil("folder.lng"), std::vector<std::string>{"is no regular file that can be read"});
    EXPECT_EQ(Sprak::KontrollerSprakfil("missing.lng"),
              std::vector<std::string>{"is no regular file that can be read"});
}

}  // namespace

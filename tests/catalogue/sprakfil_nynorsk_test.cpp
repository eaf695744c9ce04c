// The shipped Nynorsk language file carries the built-in texts, but for the
// unit names it mends and the plurals it fills.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "forms/versjon.h"
#include "katalog_test_hjelp.h"

namespace {

using namespace katalog_test;
using Kategori_Eining::AntalEiningar;
using Kategori_Eining::Einingar;
using Kategori_Eining::Namneform;

std::string LesBytar() {
    std::ifstream fil(VZ_SOURCE_DIR "/languages/vidizozad_nynorsk.lng", std::ios::binary);
    return {std::istreambuf_iterator<char>(fil), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Linjer(const std::string& bytar) {
    std::vector<std::string> linjer;
    size_t start = 0;
    for (size_t slutt; (slutt = bytar.find("\r\n", start)) != std::string::npos; start = slutt + 2)
        linjer.push_back(bytar.substr(start, slutt - start));
    if (start < bytar.size()) linjer.push_back(bytar.substr(start));
    return linjer;
}

// The lines after a header, up to the next header line.
std::vector<std::string> Seksjon(const std::vector<std::string>& linjer, const std::string& hovud) {
    std::vector<std::string> innhald;
    bool inne = false;
    for (const auto& l : linjer) {
        if (!l.empty() && l.front() == '[') {
            inne = l == hovud;
            continue;
        }
        if (inne) innhald.push_back(l);
    }
    return innhald;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

class SprakfilNynorsk : public ::testing::Test {
protected:
    void SetUp() override {
        bytar = LesBytar();
        ASSERT_FALSE(bytar.empty()) << "languages/vidizozad_nynorsk.lng is missing";
        linjer = Linjer(bytar);
    }
    std::string bytar;
    std::vector<std::string> linjer;
};

TEST_F(SprakfilNynorsk, LinesEndInCrLf) {
    for (size_t i = 0; i < bytar.size(); ++i) {
        if (bytar[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytar[i - 1] == '\r') << "byte " << i;
        }
        if (bytar[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytar.size() && bytar[i + 1] == '\n') << "byte " << i;
        }
    }
    EXPECT_EQ(bytar.substr(bytar.size() - 2), "\r\n");
}

TEST_F(SprakfilNynorsk, LanguageAndMessages) {
    EXPECT_EQ(Seksjon(linjer, "[Language]"), (std::vector<std::string>{"Name=Nynorsk", "Locale=nn"}));
    const auto meldingar = Seksjon(linjer, "[Messages]");
    ASSERT_EQ(meldingar.size(), 35u);
    std::vector<std::string> verdiar;
    for (const auto& l : meldingar) {
        ASSERT_NE(l.find('='), std::string::npos) << l;
        verdiar.push_back(l.substr(l.find('=') + 1));
    }
    const char* venta[] = {"Om Vidizozad", "Fleirtal",  "Kortform",         "Potens",      "Desimalar:",
                           "Einingsform:", "Frå:",      "Verdi:",           "Kategori:",   "Språk:",
                           "Til:",         "Resultat:", "Resultatform:",    "Desimalform", "Standardform",
                           "Landvising:",  "Vis land",  "Lokale einingar:", "Feil"};
    for (int slot = 0; slot <= 18; ++slot) EXPECT_EQ(verdiar[slot], cp(venta[slot])) << "slot " << slot;
    for (int land = 0; land < Kategori_Eining::AntalLand; ++land)
        EXPECT_EQ(verdiar[19 + land], Kategori_Eining::Land[land]) << "slot " << 19 + land;
    EXPECT_EQ(verdiar[32], "Sortering:");
    EXPECT_EQ(verdiar[33], "Etter verdi");
    EXPECT_EQ(meldingar[34], "Overflow=Det oppstod ein flyttalsoverflyt.");
}

TEST_F(SprakfilNynorsk, CategoriesMatchTheBuiltInNames) {
    const auto kategoriar = Seksjon(linjer, "[Categories]");
    ASSERT_EQ(kategoriar.size(), 14u);
    for (int i = 0; i < Kategori_Eining::AntalKategoriar; ++i)
        EXPECT_EQ(kategoriar[i], std::to_string(i) + " " + Kategori_Eining::Kategoriar[i]);
}

TEST_F(SprakfilNynorsk, AboutSection) {
    const auto om = Seksjon(linjer, "[About]");
    ASSERT_EQ(om.size(), 22u);
    EXPECT_EQ(om[0], "Width=249");
    EXPECT_EQ(om[1], "Height=260");
    EXPECT_EQ(om[2], Brigdar::ProgramTittel);
    EXPECT_EQ(om[14], "Takk for feilmeldingar og tips");
    for (size_t i = 15; i < om.size(); ++i) EXPECT_EQ(om[i], "") << "about line " << i - 2;
}

// The unit lines of the file, each as its eight trimmed forms, by id.
std::map<int32_t, std::vector<std::string>> FormerEtterId(const std::vector<std::string>& einingar) {
    std::map<int32_t, std::vector<std::string>> felt_for_id;
    for (const auto& l : einingar) {
        const size_t rom = l.find(' ');
        EXPECT_NE(rom, std::string::npos) << l;
        if (rom == std::string::npos) continue;
        const int32_t id = std::stoi(l.substr(0, rom));
        std::vector<std::string> felt;
        size_t start = rom + 1;
        for (size_t komma; (komma = l.find(',', start)) != std::string::npos; start = komma + 1)
            felt.push_back(Trim(l.substr(start, komma - start)));
        EXPECT_EQ(felt.size(), 8u) << l;
        EXPECT_EQ(Trim(l.substr(start)), "") << "text after the last comma: " << l;
        EXPECT_TRUE(felt_for_id.emplace(id, felt).second) << "id " << id << " twice";
    }
    return felt_for_id;
}

struct Form {
    int32_t id;
    int form;  // 1..8, as in the file
    const char* tekst;  // UTF-8
};

// The names the file mends in the built-in table: an English word for the
// piece, a garbled Dutch name, romanizations that are no system, the imperial
// tierce called the older one, a bare English word and a bare "standard", the
// binary bits written "Yb" beside the SI "Ybit (SI)", temperature symbols
// without their degree sign, Swedish and Danish units under Norwegian names.
const Form Retta[] = {
    {814, 1, "stykke"},
    {814, 5, "stk"},
    {25, 1, "vierkante roede"},
    {4, 1, "fang gongli"},
    {45, 1, "fang limi"},
    {524, 1, "gongli"},
    {568, 1, "limi"},
    {505, 1, "du"},
    {533, 1, "gong"},
    {537, 1, "bu"},
    {525, 1, "li (gamal)"},
    {526, 1, "li (ny)"},
    {1, 1, "shili"},
    {652, 1, "liang (ny)"},
    {26, 1, "se"},
    {613, 1, "hyakume"},
    {619, 1, "hyakkin"},
    {1275, 1, "go"},
    {1214, 1, "tierce (imperial)"},
    {504, 1, "bunch (lingarn)"},
    {1246, 1, "Petrograd-standard"},
    {1246, 3, "Petrograd-standardar"},
    {102, 5, "Ybit"},
    {104, 5, "Zbit"},
    {106, 5, "Ebit"},
    {108, 5, "Pbit"},
    {110, 5, "Tbit"},
    {112, 5, "Gbit"},
    {114, 5, "Mbit"},
    {116, 5, "kbit"},
    {28, 1, "kvadratrode"},
    {28, 2, "rode ²"},
    {901, 5, "°C"},
    {903, 5, "°F"},
    {904, 5, "°Ré"},
    {602, 1, "nyläst"},
    {606, 1, "skeppsläst"},
    {629, 1, "otting"},
    {630, 1, "åtting"},
    {556, 1, "palme"},
};

// Short forms are written kvm and kbm, not half a word: "kvadratkm" is "kvkm".
std::string KortKvKb(std::string tekst) {
    for (const auto& [lang, kort] : {std::pair<std::string, std::string>{"kvadrat", "kv"}, {"kubikk", "kb"}})
        for (size_t stad; (stad = tekst.find(lang)) != std::string::npos;) tekst.replace(stad, lang.size(), kort);
    return tekst;
}

TEST_F(SprakfilNynorsk, EveryUnitLineCarriesTheBuiltInFormsOrTheirMends) {
    const auto felt_for_id = FormerEtterId(Seksjon(linjer, "[Units]"));
    ASSERT_EQ(felt_for_id.size(), static_cast<size_t>(AntalEiningar));
    std::map<std::pair<int32_t, int>, std::string> retta;
    for (const Form& r : Retta) retta[{r.id, r.form}] = cp(r.tekst);
    for (int i = 1; i <= AntalEiningar; ++i) {
        const auto& e = Kategori_Eining::InnebygdeEiningar()[static_cast<size_t>(i)];
        const auto it = felt_for_id.find(e.Id);
        ASSERT_NE(it, felt_for_id.end()) << "id " << e.Id << " missing";
        ASSERT_EQ(it->second.size(), 8u);
        for (int form = 1; form <= 8; ++form) {
            const std::string& fil = it->second[static_cast<size_t>(form - 1)];
            const std::string& innebygd = e.*Namneform[form];
            const bool fleirtal = form == 3 || form == 4 || form == 7 || form == 8;
            if (const auto r = retta.find({e.Id, form}); r != retta.end())
                EXPECT_EQ(fil, r->second) << "id " << e.Id << " form " << form;
            else if (fleirtal && innebygd.empty())
                continue;  // a plural the table lacks is the file's own
            else if (form >= 5)
                EXPECT_EQ(fil, KortKvKb(innebygd)) << "id " << e.Id << " form " << form;
            else
                EXPECT_EQ(fil, innebygd) << "id " << e.Id << " form " << form;
        }
    }
}

// Plurals a Nynorsk reader writes after a number: masculine -ar, feminine -er,
// and measure nouns that stay as they are ("3 meter", "3 sekund", "3 stykke").
TEST_F(SprakfilNynorsk, PluralsAsAReaderWritesThemAfterANumber) {
    const auto felt_for_id = FormerEtterId(Seksjon(linjer, "[Units]"));
    const Form tilfelle[] = {
        {30, 3, "kvadratfamnar"},
        {30, 4, "famnar ²"},
        {534, 3, "famnar"},
        {1203, 3, "famnar (gamle)"},
        {628, 3, "laupar"},
        {809, 3, "bøker"},
        {812, 3, "tylfter"},
        {1101, 3, "atmosfærar (standard)"},
        {28, 3, "kvadratrodar"},
        {28, 4, "rodar ²"},
        {503, 3, "astronomiske einingar"},
        {1003, 3, "timar"},
        {560, 3, "tommar"},
        {539, 3, ""},
        {1005, 3, ""},
        {814, 3, ""},
        {116, 3, ""},
        {647, 3, ""},
        {1002, 3, ""},
    };
    for (const Form& t : tilfelle) {
        const auto it = felt_for_id.find(t.id);
        ASSERT_NE(it, felt_for_id.end()) << "id " << t.id;
        EXPECT_EQ(it->second.at(static_cast<size_t>(t.form - 1)), cp(t.tekst)) << "id " << t.id << " form " << t.form;
    }
}

}  // namespace

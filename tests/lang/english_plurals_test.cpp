// The plural forms of the shipped English file, as the reader takes them in
// and as the unit lists show them.

#include <set>
#include <string>

#include "lang/sprak.h"
#include "lists/einingslister.h"
#include "platform/cp1252.h"
#include "sprak_fixture.h"

namespace sprak_test {
namespace {

const std::string Engelsk = VZ_SOURCE_DIR "/languages/vidizozad_english.lng";

// Names that are no countable noun: a speed constant and the two number systems.
const std::set<int32_t> UtanFleirtal = {401, 1301, 1302};

// Units whose English plural is the singular itself.
const std::set<int32_t> FleirtalLiktEintal = {
    // Japanese and Chinese units, which take no plural ending in English (but the picul and the catty)
    1, 4, 11, 13, 21, 26, 31, 36, 39, 45, 505, 517, 524, 525, 526, 533, 537, 550, 559, 568, 570, 613, 619, 620, 641,
    646, 652, 662, 663, 1207, 1215, 1225, 1231, 1232, 1259, 1263, 1264, 1275,
    // Scandinavian units whose own plural is the singular (mål, mil, alen, spann, kvint, ort, es, ol, fat, kvarter, ...)
    15, 20, 22, 34, 507, 508, 511, 513, 543, 544, 633, 640, 656, 660, 661, 667, 806, 1208, 1217, 1229, 1243, 1244, 1250,
    1256,
    // horsepower, dozen, thou, stone, gross, score and torr keep their form after a number
    206, 207, 506, 572, 639, 801, 805, 810, 811, 1107};

class EngelskFleirtal : public SprakTest {
protected:
    void SetUp() override {
        SprakTest::SetUp();
        LesMed(Sprak::LesEiningar, Engelsk);
    }
};

std::string Potensteikn(const std::string& namn) {
    for (const char* teikn : {" \xB2", " \xB3"})
        if (namn.ends_with(teikn)) return teikn;
    return "";
}

TEST_F(EngelskFleirtal, EveryCountableUnitHasItsPlural) {
    for (int i = 1; i <= Kategori_Eining::AntalEiningar; ++i) {
        const auto& e = Kategori_Eining::Einingar[static_cast<size_t>(i)];
        SCOPED_TRACE(testing::Message() << "unit " << e.Id << " " << e.Eintal);
        if (UtanFleirtal.count(e.Id)) continue;
        ASSERT_FALSE(e.Fleirtal.empty());
        if (FleirtalLiktEintal.count(e.Id)) {
            EXPECT_EQ(e.Fleirtal, e.Eintal);
        } else {
            EXPECT_NE(e.Fleirtal, e.Eintal);
        }
    }
}

TEST_F(EngelskFleirtal, EveryPowerFormHasItsPluralWithTheSameExponent) {
    int potensformer = 0;
    for (int i = 1; i <= Kategori_Eining::AntalEiningar; ++i) {
        const auto& e = Kategori_Eining::Einingar[static_cast<size_t>(i)];
        if (e.EintalPotens.empty()) {
            EXPECT_TRUE(e.FleirtalPotens.empty()) << "unit " << e.Id;
            continue;
        }
        ++potensformer;
        SCOPED_TRACE(testing::Message() << "unit " << e.Id << " " << e.EintalPotens);
        EXPECT_NE(Potensteikn(e.EintalPotens), "");
        EXPECT_EQ(Potensteikn(e.FleirtalPotens), Potensteikn(e.EintalPotens));
        EXPECT_EQ(Potensteikn(e.Fleirtal), "");
    }
    EXPECT_GT(potensformer, 0);
}

struct Visning {
    uint8_t kategori;
    bool kort, fleir, potens;
    int32_t id;
    const char* tekst;  // UTF-8
};

// The text of the list item that carries the unit, or a marker when none does.
std::string TekstFor(const plat::ListBox& liste, int32_t id) {
    for (int i = 0; i < liste.count(); ++i)
        if (Kategori_Eining::EiningsId(liste, i) == id) return liste.itemText(i);
    return "(not listed)";
}

// The built-in table has no plural for most of these units; the list shows
// the forms that the file gives.
TEST_F(EngelskFleirtal, TheListsShowTheFilesPlurals) {
    const Visning tilfelle[] = {
        {5, false, true, false, 522, "kilometres"},
        {5, false, true, true, 548, "feet"},
        {10, false, true, false, 1004, "minutes"},
        {1, false, true, true, 118, "bits"},
        {9, false, true, false, 901, "degrees Celsius"},
        {0, false, true, false, 3, "square kilometres"},
        {0, false, true, true, 3, "kilometres ²"},
        {0, false, false, true, 3, "kilometre ²"},
        {12, false, true, true, 1230, "feet ³"},
        {11, false, true, true, 1105, "pounds-force per inch ²"},
        {5, true, true, false, 522, "km"},  // a symbol takes no plural
        {4, true, true, false, 409, "in/s"},
    };
    for (const Visning& t : tilfelle) {
        SCOPED_TRACE(testing::Message() << "unit " << t.id << " kort " << t.kort << " fleir " << t.fleir << " potens "
                                        << t.potens);
        vindauge.CheBoxKort.setChecked(t.kort);
        vindauge.CheBoxFleir.setChecked(t.fleir);
        vindauge.CheBoxPotens.setChecked(t.potens);
        Kategori_Eining::FyllEiningsliste(vindauge.LstBoxFraEining, t.kategori);
        EXPECT_EQ(TekstFor(vindauge.LstBoxFraEining, t.id), plat::utf8ToCp1252(t.tekst));
    }
}

}  // namespace
}  // namespace sprak_test

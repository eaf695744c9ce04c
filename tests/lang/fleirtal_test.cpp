// The plurals of the shipped files as the unit lists show them: where a
// language writes the singular after a number the file leaves the plural
// empty and the list falls back to the singular's form.

#include <string>

#include "lang/sprak.h"
#include "lists/einingslister.h"
#include "platform/cp1252.h"
#include "sprak_fixture.h"

namespace sprak_test {
namespace {

struct Listevising {
    const char* fil;
    uint8_t kategori;
    bool kort, fleir, potens;
    int32_t id;
    const char* tekst;  // UTF-8
};

std::string ListeTekst(const plat::ListBox& liste, int32_t id) {
    for (int i = 0; i < liste.count(); ++i)
        if (Kategori_Eining::EiningsId(liste, i) == id) return liste.itemText(i);
    return "(not listed)";
}

class FleirtalISprakfiler : public SprakTest {};

TEST_F(FleirtalISprakfiler, TheListsShowThePluralANumberTakes) {
    const Listevising tilfelle[] = {
        {"nynorsk", 0, false, true, false, 30, "kvadratfamnar"},
        {"nynorsk", 0, false, true, true, 30, "famnar ²"},
        {"nynorsk", 5, false, true, false, 534, "famnar"},
        {"nynorsk", 8, false, true, false, 814, "stykke"},  // neuter: "12 stykke"
        {"nynorsk", 8, true, true, false, 814, "stk"},
        {"nynorsk", 5, false, true, false, 539, "meter"},
        {"nynorsk", 1, true, true, false, 116, "kbit"},
        {"nynorsk", 1, true, true, false, 134, "kbit (SI)"},
        {"deutsch", 1, false, true, false, 115, "Kibibyte"},
        {"deutsch", 1, false, true, false, 117, "Byte"},
        {"deutsch", 5, false, true, false, 540, "Yard"},
        {"deutsch", 10, false, true, false, 1005, "Sekunden"},
        {"nederlands", 10, false, true, false, 1007, "juliaanse jaar"},
        {"nederlands", 10, false, true, false, 1003, "uur"},
        {"nederlands", 10, false, true, false, 1004, "minuten"},
        {"nederlands", 0, false, true, true, 3, "kilometer ²"},
        {"english", 6, false, true, false, 645, "catties (old jin)"},
        {"english", 6, false, true, false, 667, "es"},
        {"bokmal", 12, false, true, false, 1246, "Petrograd-standarder"},
        {"espanol", 12, false, true, false, 1222, "runlets (nuevos)"},
    };
    for (const Listevising& t : tilfelle) {
        SCOPED_TRACE(testing::Message() << t.fil << " unit " << t.id << " kort " << t.kort << " fleir " << t.fleir
                                        << " potens " << t.potens);
        LesMed(Sprak::LesEiningar, std::string(VZ_SOURCE_DIR "/languages/vidizozad_") + t.fil + ".lng");
        vindauge.CheBoxKort.setChecked(t.kort);
        vindauge.CheBoxFleir.setChecked(t.fleir);
        vindauge.CheBoxPotens.setChecked(t.potens);
        Kategori_Eining::FyllEiningsliste(vindauge.LstBoxFraEining, t.kategori);
        EXPECT_EQ(ListeTekst(vindauge.LstBoxFraEining, t.id), plat::utf8ToCp1252(t.tekst));
    }
}

}  // namespace
}  // namespace sprak_test

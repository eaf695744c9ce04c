#include "lists/einingslister.h"

#include "catalogue/katalog.h"
#include "forms/brigdar.h"
#include "recalc/reknut.h"

namespace Kategori_Eining {

uint16_t ValdeLand = 1;  // {0}, as the country check boxes start
int32_t LagraKategori = 0;

namespace {

constexpr int AntalBitarILandsett = 16;

bool LandErValt(uint8_t land) { return land < AntalBitarILandsett && ((ValdeLand >> land) & 1U) != 0; }

bool PasserLandfilter(const Einingsinformasjon& eining) {
    return LandErValt(0) || LandErValt(eining.Land1) || (eining.Land2 != 0 && LandErValt(eining.Land2));
}

const std::string& Landnamn(uint8_t land) {
    static const std::string ukjent;
    return land < Land.size() ? Land[land] : ukjent;
}

}  // namespace

unsigned ValdeFormbitar() {
    const Brigdar::TFrmBrigdar& vindauge = *Brigdar::FrmBrigdar;
    return (vindauge.CheBoxKort.checked() ? 4U : 0U) | (vindauge.CheBoxFleir.checked() ? 2U : 0U) |
           (vindauge.CheBoxPotens.checked() ? 1U : 0U);
}

// The sub-masks of the chosen bits, counted downwards, are exactly the forms
// whose properties are all chosen, from the highest down.
const std::string& Einingsnamn(const Einingsinformasjon& eining, unsigned formbitar) {
    for (unsigned bitar = formbitar;; bitar = (bitar - 1) & formbitar) {
        const std::string& namn = eining.*Namneform[bitar + 1];
        if (!namn.empty() || bitar == 0) return namn;
    }
}

std::string MedLand(const std::string& tekst, const Einingsinformasjon& eining) {
    const std::string& land1 = Landnamn(eining.Land1);
    const std::string& land2 = Landnamn(eining.Land2);
    std::string merka;
    merka.reserve(tekst.size() + land1.size() + land2.size() + 5);
    merka.append(tekst).append(" (").append(land1);
    if (eining.Land2 != 0) merka.append(", ").append(land2);
    merka.push_back(')');
    return merka;
}

namespace {

void VelEining(plat::ListBox& liste, int32_t id) {
    for (int i = 0; i < liste.count(); ++i) {
        if (EiningsId(liste, i) == id) {
            liste.setItemIndex(i);
            return;
        }
    }
}

}  // namespace

void FyllKategoriar(int32_t index) {
    plat::ComboBox& boks = Brigdar::FrmBrigdar->ComBoxKateg;
    const plat::UpdateBlock oppdatering(boks);
    boks.clear();
    for (const std::string& namn : Kategoriar) boks.add(namn);
    boks.setItemIndex(index);
}

int32_t VistKategori() {
    const plat::ComboBox& boks = Brigdar::FrmBrigdar->ComBoxKateg;
    return boks.count() > 0 ? boks.itemIndex() : LagraKategori;
}

void VekslaLand(uint8_t n) {
    if (n < AntalBitarILandsett) ValdeLand ^= static_cast<uint16_t>(1U << n);
    const Brigdar::TFrmBrigdar& vindauge = *Brigdar::FrmBrigdar;
    const int fra = vindauge.LstBoxFraEining.itemIndex();
    const int til = vindauge.LstBoxTilEining.itemIndex();
    if (fra >= 0 && til >= 0)
        FyllEiningar(EiningsId(vindauge.LstBoxFraEining, fra), EiningsId(vindauge.LstBoxTilEining, til), false);
    else
        FyllEiningar(0, 1, false);
}

void LeggTilEining(const std::string& tekst, int index, uint8_t kategori, plat::ListBox& liste) {
    if (index < 1 || index > AntalEiningar) return;
    const Einingsinformasjon& eining = Einingar[static_cast<size_t>(index)];
    if (eining.Kategori != kategori || !PasserLandfilter(eining)) return;
    liste.add(Brigdar::FrmBrigdar->CheBoxLand.checked() ? MedLand(tekst, eining) : tekst, eining.IdObj);
}

void FyllEiningsliste(plat::ListBox& liste, uint8_t kategori) {
    // A sorted list is filled unsorted and sorted once at the end: the sort is
    // stable, so the order is that of inserting each unit in its place, without
    // moving the items behind every insertion.
    const plat::UpdateBlock oppdatering(liste);
    const bool sortert = liste.sorted();
    liste.setSorted(false);
    liste.clear();
    const unsigned formbitar = ValdeFormbitar();
    for (int index = 1; index <= AntalEiningar; ++index)
        LeggTilEining(Einingsnamn(Einingar[static_cast<size_t>(index)], formbitar), index, kategori, liste);
    liste.setSorted(sortert);
}

void FyllEiningar(int32_t fraId, int32_t tilId, bool flagg) {
    Brigdar::TFrmBrigdar& vindauge = *Brigdar::FrmBrigdar;
    {
        // The view follows each list once, with its new items and selection.
        const plat::UpdateBlock fra(vindauge.LstBoxFraEining), til(vindauge.LstBoxTilEining);
        const int kategori = vindauge.ComBoxKateg.itemIndex();
        if (kategori < 0) {
            vindauge.LstBoxFraEining.clear();
            vindauge.LstBoxTilEining.clear();
        } else {
            // Both lists hold the same units: the second takes the first's.
            FyllEiningsliste(vindauge.LstBoxFraEining, static_cast<uint8_t>(kategori));
            vindauge.LstBoxTilEining.copyItems(vindauge.LstBoxFraEining);
        }
        vindauge.LstBoxFraEining.setItemIndex(0);
        vindauge.LstBoxTilEining.setItemIndex(1);
        if (!flagg) {
            VelEining(vindauge.LstBoxFraEining, fraId);
            VelEining(vindauge.LstBoxTilEining, tilId);
        }
    }
    Rekning::ReknUt();
}

ValdePar ValdeEiningar() {
    const Brigdar::TFrmBrigdar& vindauge = *Brigdar::FrmBrigdar;
    return {ValdEiningsId(vindauge.LstBoxFraEining, 0), ValdEiningsId(vindauge.LstBoxTilEining, 0)};
}

void EndreEiningsform(ValdePar valde) { FyllEiningar(valde.fraId, valde.tilId, false); }

}  // namespace Kategori_Eining

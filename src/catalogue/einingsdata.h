#pragma once
// The built-in unit table, one row per unit, in catalogue order.

#include <cstdint>
#include <span>

namespace Kategori_Eining::data {

// Country indexes of the catalogue records (0, all countries, is a filter choice only).
enum LandKode : uint8_t { Int = 1, Dan, Eng, Jap, Kin, Ned, Nor, Rus, Spa, Sto, Sve, USA };

// namn holds the UTF-8 name forms separated by "|", in the order Eintal, EintalPotens,
// Fleirtal, FleirtalPotens, Kortform, KortformPotens, KortFleirtal; forms left out at
// the end are empty. faktor and tillegg take a value in the unit to the category's
// base unit: v * faktor + tillegg.
struct Rad {
    int32_t id;
    const char* namn;
    long double faktor;
    uint8_t land1 = Int;
    uint8_t land2 = 0;
    long double tillegg = 0.0L;
};

// Each span covers whole categories; together, in this order, they are the catalogue.
std::span<const Rad> RaderAreal();
std::span<const Rad> RaderDataTilFart();
std::span<const Rad> RaderLengd();
std::span<const Rad> RaderMasseOgTettleik();
std::span<const Rad> RaderTalordTilTrykk();
std::span<const Rad> RaderVolumOgTalsystem();

}  // namespace Kategori_Eining::data

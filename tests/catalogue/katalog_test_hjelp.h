#pragma once
// Helpers shared by the catalogue tests.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/katalog.h"
#include "platform/cp1252.h"

namespace katalog_test {

inline std::string cp(const char* utf8) { return plat::utf8ToCp1252(utf8); }

// Expands {first, last} pairs into the ids they cover.
inline std::vector<int32_t> Idar(std::initializer_list<std::pair<int32_t, int32_t>> spenn) {
    std::vector<int32_t> idar;
    for (const auto& [fyrste, siste] : spenn)
        for (int32_t id = fyrste; id <= siste; ++id) idar.push_back(id);
    return idar;
}

// The record with the id, by a plain walk of the table (no IdObjects needed).
inline const Kategori_Eining::Einingsinformasjon& Post(int32_t id) {
    for (int i = 1; i <= Kategori_Eining::AntalEiningar; ++i)
        if (Kategori_Eining::Einingar[i].Id == id) return Kategori_Eining::Einingar[i];
    return Kategori_Eining::Einingar[0];
}

// The recalculation's formula, (v * f1 + (t1 - t2)) / f2, in extended precision.
inline long double Konverter(long double v, int32_t fra, int32_t til) {
    Kategori_Eining::LagIdObjekt();
    const int a = Kategori_Eining::FinnEining(fra);
    const int b = Kategori_Eining::FinnEining(til);
    using Kategori_Eining::Faktor;
    using Kategori_Eining::Tillegg;
    return (v * Faktor(a) + (Tillegg(a) - Tillegg(b))) / Faktor(b);
}

}  // namespace katalog_test

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/ombrigd.h"
#include "files/filar.h"
#include "lang/seksjon.h"
#include "lang/sprak.h"

namespace Sprak {
namespace {

const std::string StandardBreidd = "Width=249";
const std::string StandardHogd = "Height=247";

int HeksSiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::size_t HeksPrefiks(std::string_view s) {
    if (s.starts_with("0x") || s.starts_with("0X")) return 2;
    if (s.starts_with('$') || s.starts_with('x') || s.starts_with('X')) return 1;
    return 0;
}

// Up to eight hexadecimal digits, their 32 bits taken as two's complement.
int32_t HeksTal(std::string_view s) {
    uint32_t bitar = 0;
    for (std::size_t i = 0; i < s.size() && i < 8 && HeksSiffer(s[i]) >= 0; ++i)
        bitar = (bitar << 4) | static_cast<uint32_t>(HeksSiffer(s[i]));
    return static_cast<int32_t>(bitar);
}

// Decimal digits after an optional sign, held within the 32-bit range.
int32_t DesimalTal(std::string_view s) {
    const bool negativt = s.starts_with('-');
    if (negativt || s.starts_with('+')) s.remove_prefix(1);
    const int64_t grense = negativt ? -int64_t{std::numeric_limits<int32_t>::min()}
                                    : int64_t{std::numeric_limits<int32_t>::max()};
    int64_t mengd = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        mengd = std::min(mengd * 10 + (c - '0'), grense);
    }
    return static_cast<int32_t>(negativt ? -mengd : mengd);
}

// A size value: leading spaces passed over, then the number as far as it
// goes by the integer syntax of the text files; 0 without digits.
int32_t Storleik(std::string_view verdi) {
    while (verdi.starts_with(' ')) verdi.remove_prefix(1);
    const std::size_t prefiks = HeksPrefiks(verdi);
    return prefiks > 0 ? HeksTal(verdi.substr(prefiks)) : DesimalTal(verdi);
}

// The size line's value; a line without "=" counts as its default.
int32_t StorleikFraLinje(const std::string& linje, const std::string& standard) {
    return Storleik(VerdiEtterLik(linje).value_or(*VerdiEtterLik(standard)));
}

}  // namespace

void LesOm(const std::string& filnamn) {
    plat::TextFile fil;
    if (!fil.openRead(filnamn)) return;
    if (FinnSeksjon(fil, "[About]")) {
        std::string breidd = StandardBreidd;
        std::string hogd = StandardHogd;
        Filar::LesLinje(fil, breidd, StandardBreidd);
        Filar::LesLinje(fil, hogd, StandardHogd);
        for (std::string& linje : OmBrigd::OmTekstar) {
            if (fil.eof()) break;
            fil.readLine(linje);
        }
        OmBrigd::OmBreidd = StorleikFraLinje(breidd, StandardBreidd);
        OmBrigd::OmHogd = StorleikFraLinje(hogd, StandardHogd);
    }
    fil.close();
}

}  // namespace Sprak

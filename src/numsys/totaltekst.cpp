#include "calc/rekning.h"
#include "numsys/talsystem.h"

namespace Talsystem {

namespace {

constexpr int32_t MaksEksponent = 1023;
constexpr int32_t MinEksponent = -1022;

void LeggTilBitar(std::string& tekst, int32_t fra, int32_t til, double x) {
    for (int32_t j = fra; j < til; ++j) tekst += static_cast<char>('0' + HentBit(j, x));
}

}  // namespace

std::string TitalTilTotal(double x) {
    if (x == 0.0) return "0";
    std::string tekst;
    tekst.reserve(MaksEksponent + BrokBitar + 4);
    if (ErNegativ(x)) tekst += '-';
    const int32_t e = Eksponent(x);
    if (e < 0) {
        // A subnormal has no leading 1; its fraction starts right after
        // the place of the smallest normal exponent.
        const bool subnormal = e < MinEksponent;
        tekst += "0.";
        tekst.append(static_cast<size_t>(subnormal ? -MinEksponent : -e - 1), '0');
        if (!subnormal) tekst += '1';
        LeggTilBitar(tekst, 0, BrokBitar, x);
    } else {
        tekst += '1';
        LeggTilBitar(tekst, 0, e, x);
        tekst += '.';
        LeggTilBitar(tekst, e, BrokBitar, x);
    }
    return tekst;
}

std::optional<double> TotalTilTital(std::string_view tekst) {
    std::string kopi;
    tekst = Rekning::MedDesimalpunkt(tekst, kopi);
    double x = 0.0;
    const bool negativ = tekst.starts_with('-');
    int64_t forsteEin = 0;  // position of the leading 1, counting from 1
    int64_t punkt = 0;
    int64_t k = 0;  // digits seen after the leading 1
    for (size_t i = negativ ? 1 : 0; i < tekst.size(); ++i) {
        const int64_t pos = static_cast<int64_t>(i) + 1;
        const char c = tekst[i];
        if ((c == '.' && punkt != 0) || (c != '.' && c != '0' && c != '1')) return std::nullopt;
        if (c == '.')
            punkt = pos;
        else if (c == '1' && forsteEin == 0)
            forsteEin = pos;
        else if (forsteEin != 0) {
            if (c == '1' && k < BrokBitar) SetjeBit(x, static_cast<int32_t>(k));
            ++k;
        }
    }
    if (forsteEin == 0) return 0.0;
    if (punkt == 0) punkt = static_cast<int64_t>(tekst.size()) + 1;
    const int64_t e = punkt < forsteEin ? punkt - forsteEin : punkt - forsteEin - 1;
    if (e > MaksEksponent) return std::nullopt;
    if (e < MinEksponent) return 0.0;
    if (negativ) SetjeForteikn(x);
    SetjeEksponent(x, static_cast<int32_t>(e));
    return x;
}

}  // namespace Talsystem

#include <algorithm>
#include <cmath>

#include "calc/rekning.h"
#include "calc/siffer.h"

namespace Rekning {

namespace {

constexpr int32_t MaksBreidd = 255;
constexpr int32_t MaksDesimalar = 216;

std::string HoegreJuster(std::string_view Tekst, int32_t w)
{
    std::string Res(static_cast<size_t>(std::max<int32_t>(static_cast<int32_t>(Tekst.size()), w)), ' ');
    Res.replace(Res.size() - Tekst.size(), Tekst.size(), Tekst);
    return Res;
}

std::string Fastform(long double x, int32_t w, int32_t d)
{
    const long double Storleik = std::fabs(x);
    Detalj::Sifferrekkje S = Storleik < 10.0L ? Detalj::FastSiffer(Storleik) : Detalj::SignifikanteSiffer(Storleik);
    Detalj::RundAv(S, S.Eksponent + 1 + d);
    const bool Negativ = x < 0.0L;
    const int Heiltal = S.Eksponent + 1;
    const int Lengd = (Negativ ? 1 : 0) + Heiltal + (d > 0 ? d + 1 : 0);
    std::string Tekst(static_cast<size_t>(std::max(Lengd, w)), ' ');
    char* p = Tekst.data() + (Tekst.size() - static_cast<size_t>(Lengd));
    if (Negativ)
        *p++ = '-';
    for (int i = 0; i < Heiltal; ++i)
        *p++ = S.Ved(i);
    if (d > 0) {
        *p++ = '.';
        for (int i = 0; i < d; ++i)
            *p++ = S.Ved(Heiltal + i);
    }
    return Tekst;
}

}  // namespace

std::string TalTilTekst(long double x, int32_t w, int32_t d)
{
    w = std::clamp(w, 0, MaksBreidd);
    if (std::isnan(x))
        return HoegreJuster("Nan", w);
    if (std::isinf(x))
        return HoegreJuster(x < 0.0L ? "-Inf" : "+Inf", w);
    if (d >= 0 && !Detalj::ErForStorForFast(x))
        return Fastform(x, w, std::min(d, MaksDesimalar));
    const int n = std::clamp(w - 8, 2, 18);
    Detalj::Sifferrekkje S = Detalj::SignifikanteSiffer(std::fabs(x));
    Detalj::RundAv(S, n);
    return Detalj::Eksponentform(S, x < 0.0L, n, w);
}

}  // namespace Rekning

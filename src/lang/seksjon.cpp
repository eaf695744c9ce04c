#include "lang/seksjon.h"

namespace Sprak {
namespace {

bool ErBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

bool FinnSeksjon(plat::TextFile& fil, std::string_view hovud) {
    std::string linje;
    while (!fil.eof()) {
        fil.readLine(linje);
        if (linje == hovud) return !fil.eof();
    }
    return false;
}

std::optional<std::string> VerdiEtterLik(std::string_view linje) {
    const std::size_t lik = linje.find('=');
    if (lik == std::string_view::npos) return std::nullopt;
    return std::string(linje.substr(lik + 1));
}

std::string_view UtanKantar(std::string_view tekst) {
    while (!tekst.empty() && ErBlank(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && ErBlank(tekst.back())) tekst.remove_suffix(1);
    return tekst;
}

}  // namespace Sprak

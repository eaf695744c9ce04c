// Fuzz harness: the value text and the decimals text, read as the
// recalculation reads them, and the result rendered in both forms.
//
// Input: the value text, then, after the first LF, the decimals text; an
// input without LF takes the decimals "Auto".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "calc/rekning.h"

namespace {

// Below this, rounding a value for its rendering cannot carry it past the
// largest long double (about 1.19E+4932), which the value field would not
// read: the largest value to 18 digits is 1.18973149535723177E+4932.
constexpr long double kFarBelowTheTop = 1e4931L;

// A rendered result must be a number that the value field reads again.
void CheckRendered(long double x, const std::string& text) {
    if (text.empty()) std::abort();
    if (std::fabs(x) >= kFarBelowTheTop) return;
    const std::optional<long double> back = Rekning::TekstTilTal(text);
    if (!back || !std::isfinite(*back)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lf = input.find('\n');
    const std::string_view value = input.substr(0, lf);
    const std::string decimals = lf == std::string_view::npos ? "Auto" : std::string(input.substr(lf + 1));

    Rekning::TekstTilHeiltal(decimals);
    Rekning::HeiltalFramst(decimals);
    const std::optional<long double> read = Rekning::TekstTilTal(value);
    if (!read) return 0;
    const long double x = *read;
    if (!std::isfinite(x)) std::abort();
    for (const bool decimalForm : {true, false}) {
        try {
            CheckRendered(x, Rekning::FormaterResultat(x, decimalForm, decimals));
        } catch (const Rekning::Flyttalsoverflyt&) {
            // Shown in a message box by the program; no failure of the reader.
        }
    }
    return 0;
}

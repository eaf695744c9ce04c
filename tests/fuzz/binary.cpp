// Fuzz harness: the binary converter. A binary text that reads without
// error gives a double whose own binary text reads back to the same bits;
// the first eight bytes taken as a double do the same when it is normal.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "numsys/talsystem.h"

namespace {

// Longest binary text of a double: sign, 1023 integer digits after the
// leading one, point and 52 fraction digits; or a subnormal's "0." with 1022
// zeros and 52 digits.
constexpr std::size_t kLongestText = 1 + 1 + 1023 + 1 + 52;

void RoundTrip(double x) {
    const std::string text = Talsystem::TitalTilTotal(x);
    if (text.size() > kLongestText) std::abort();
    const std::optional<double> back = Talsystem::TotalTilTital(text);
    if (!back || std::bit_cast<uint64_t>(*back) != std::bit_cast<uint64_t>(x)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<double> x =
        Talsystem::TotalTilTital(std::string_view(reinterpret_cast<const char*>(data), size));
    if (x && !std::isfinite(*x)) std::abort();
    if (x && std::isnormal(*x)) RoundTrip(*x);

    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isnormal(raw)) RoundTrip(raw);
        if (std::isfinite(raw)) Talsystem::TitalTilTotal(raw);
    }
    return 0;
}

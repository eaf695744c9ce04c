#pragma once
// Integer sums that stop at the ends of the int32_t range instead of overflowing.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace plat {

constexpr int32_t saturate(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t saturatingAdd(int32_t a, int32_t b) { return saturate(static_cast<int64_t>(a) + b); }

}  // namespace plat

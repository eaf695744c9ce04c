#pragma once
// The user's state as one value: what the window's controls hold.

#include <cstdint>
#include <optional>
#include <string>

#include "core/units.h"

namespace core {

// The display options: the decimals text, the result form, the name forms,
// "Show countries" and the country filter.
struct Options {
    std::string decimals = "Auto";
    bool decimalForm = true;  // else standard form
    bool power = true;
    bool shortForm = false;
    bool plural = false;
    bool showCountries = false;
    uint16_t countries = 1;  // bit i for country index i; index 0, "all", lets every unit through

    // The name-form bits the three name-form options choose.
    unsigned formBits() const {
        return (shortForm ? kShortBit : 0U) | (plural ? kPluralBit : 0U) | (power ? kPowerBit : 0U);
    }
    bool country(int index) const { return index >= 0 && index < 16 && ((countries >> index) & 1U) != 0; }
    void toggleCountry(int index) {
        if (index >= 0 && index < 16) countries = static_cast<uint16_t>(countries ^ (1U << index));
    }
};

struct State {
    std::string value;  // the value text as typed
    // The category shown, or, before a language has named the categories,
    // the one saved; -1 for none.
    int32_t category = 0;
    std::optional<UnitId> from;  // none while the lists are empty
    std::optional<UnitId> to;
    std::string language;  // the display name chosen
    bool orderBySize = false;
    Options options;
};

}  // namespace core

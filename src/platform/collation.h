#pragma once
// The order of sorted lists, as a Norwegian reader expects it: letter case
// ignored, accented letters with their base letter, æ ø å after z, blanks,
// signs and digits before letters, the superscripts ² and ³ as the digits.

#include <string_view>

namespace plat {

// Negative, zero or positive as a sorts before, with or after b.
int collate(std::string_view a, std::string_view b);

}  // namespace plat

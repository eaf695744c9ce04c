#pragma once
// Helpers shared by the language-file readers.

#include <optional>
#include <string>
#include <string_view>

#include "platform/textfile.h"

namespace Sprak {

// Reads lines from the current position until one equals the header exactly.
// True when it was found and at least one line follows it; otherwise the
// section counts as missing.
bool FinnSeksjon(plat::TextFile& fil, std::string_view hovud);

// The text after the first "=" of a key and value line, unchanged; none
// when the line holds no "=".
std::optional<std::string> VerdiEtterLik(std::string_view linje);

// The text without the bytes 0..32 at either end.
std::string_view UtanKantar(std::string_view tekst);

}  // namespace Sprak

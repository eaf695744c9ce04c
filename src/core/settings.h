#pragma once
// The settings file: six lines (value text, category index, from id, to id,
// language, "TRUE" or "FALSE" for the ordering by size), then the display
// options that differ from the first state, a "key=value" line each:
// Decimals=TEXT (not "Auto"), ResultForm=Standard, then TRUE or FALSE for
// Power, Short, Plural, ShowCountries and the country boxes CountryAll,
// CountryInt, CountryDan, CountryEng, CountryJap, CountryKin, CountryNed,
// CountryNor, CountryRus, CountrySpa, CountrySto, CountrySve, CountryUSA.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state.h"

namespace core {

// Always named bare, so it lies in the working directory.
inline constexpr char kSettingsFile[] = "vidizozad.brg";
// A larger settings file is no settings file: it is read as a missing one.
inline constexpr std::size_t kSettingsMax = 64 * 1024;

// The six lines as the start takes them, and the option lines after them.
struct SavedSettings {
    bool found = false;  // the file could be read
    std::string value = "1";
    int32_t category = 0;
    int32_t fromId = 1;
    int32_t toId = 2;
    std::string language = "English";
    std::string ordering = "FALSE";
    std::vector<std::string> optionLines;
};

// Reads the settings file of the working directory line by line: a line
// that holds no integer where one is due, and the end of the file, give the
// default (the unit ids default to the category index plus 1 and 2; blank
// lines before a number are passed over). Without a file that can be read:
// the defaults above.
SavedSettings readSettings();

// Sets the options that the lines name: the decimals text as it stands, the
// result form (Standard or Decimal) and the boxes (TRUE or FALSE). A line
// without "=", with a control character (a CR inside it), with an unknown key
// or a value its key does not take changes nothing; of two lines with one
// key, the later wins.
void applyOptionLines(const std::vector<std::string>& lines, Options& options);

// The option lines of the options that differ from the first state, in the
// order above. A decimals text with a control character is not kept.
std::vector<std::string> optionLines(const Options& options);

// The value text as its line holds it: as typed, but for the bytes that would
// end the line or the file. A CR or LF becomes a blank, which a conversion
// reads alike (valueToRead); the end-of-file byte, which no value text that
// converts holds, becomes "?".
std::string valueLine(std::string value);

// The lines of the file for the state (its category as shown, -1 for none):
// without a unit, the from id is written as the category and the to id as
// the category plus 1. The option lines follow unless they would take the
// file past kSettingsMax; the six lines are fitted first (fitSettings).
std::vector<std::string> settingsLines(const State& state);

// The lines fitted to what the reader takes: while they would make a file of
// more than kSettingsMax bytes with their CR LF ends, the longer of the
// value text (line 1) and the language (line 5) is written empty, so that a
// value too long to keep is not kept while the rest is. Empty when even that
// is not enough. Every line given counts.
std::vector<std::string> fitSettings(std::vector<std::string> lines);

}  // namespace core

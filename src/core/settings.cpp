#include "core/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/saturate.h"
#include "platform/textfile.h"

namespace core {
namespace {

// Reads one integer line: the default at the end of the file or when the
// line holds no integer; the rest of the number's line is skipped.
int32_t readInteger(plat::TextFile& file, int32_t standard) {
    if (file.eof()) return standard;
    int32_t read = 0;
    const bool ok = file.readInt(read);
    file.skipLine();
    return ok ? read : standard;
}

// Reads one text line: left as it is at the end of the file, the default on a read error.
void readText(plat::TextFile& file, std::string& text, const std::string& standard) {
    if (file.eof()) return;
    std::string read;
    text = file.readLine(read) ? std::move(read) : standard;
}

std::string integerText(int32_t value) {
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::size_t fileSize(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    return size;
}

// The lines that fitSettings may write empty: the value text and the language.
constexpr std::size_t kEmptiable[] = {0, 4};

struct BoxOption {
    std::string_view key;
    bool Options::*box;
    bool design;  // its state in the first state
};

constexpr std::array<BoxOption, 4> kNameBoxes{{
    {"Power", &Options::power, true},
    {"Short", &Options::shortForm, false},
    {"Plural", &Options::plural, false},
    {"ShowCountries", &Options::showCountries, false},
}};
constexpr std::array<std::string_view, 13> kCountryKeys{
    "CountryAll", "CountryInt", "CountryDan", "CountryEng", "CountryJap", "CountryKin", "CountryNed",
    "CountryNor", "CountryRus", "CountrySpa", "CountrySto", "CountrySve", "CountryUSA"};

std::string line(std::string_view key, std::string_view value) { return std::string(key).append("=").append(value); }

// A text that a line holds whole: no line end, no end-of-file byte, and no
// other control character that the readers might take apart.
bool wholeLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

void applyLine(std::string_view text, Options& options) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos || !wholeLine(text)) return;
    const std::string_view key = text.substr(0, equals);
    const std::string_view value = text.substr(equals + 1);
    const bool isBool = value == "TRUE" || value == "FALSE";
    if (key == "Decimals") options.decimals = value;
    if (key == "ResultForm" && (value == "Standard" || value == "Decimal")) options.decimalForm = value == "Decimal";
    for (const BoxOption& b : kNameBoxes)
        if (key == b.key && isBool) options.*b.box = value == "TRUE";
    for (std::size_t i = 0; i < kCountryKeys.size(); ++i)
        if (key == kCountryKeys[i] && isBool && options.country(static_cast<int>(i)) != (value == "TRUE"))
            options.toggleCountry(static_cast<int>(i));
}

// The lines after the sixth as they stand, each without its LF or CR LF: a
// CR inside a line stays in it, which makes the line malformed.
std::vector<std::string> optionLinesOf(std::string_view rest) {
    std::vector<std::string> lines;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

}  // namespace

std::string valueLine(std::string value) {
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
        else if (c == plat::kEndOfFile)
            c = '?';
    return value;
}

SavedSettings readSettings() {
    plat::TextFile file;
    SavedSettings s;
    if (!file.openRead(kSettingsFile, kSettingsMax)) return s;
    s.found = true;
    readText(file, s.value, "1");
    s.category = readInteger(file, 0);
    s.fromId = readInteger(file, plat::saturatingAdd(s.category, 1));
    s.toId = readInteger(file, plat::saturatingAdd(s.category, 2));
    readText(file, s.language, "English");
    readText(file, s.ordering, "FALSE");
    s.optionLines = optionLinesOf(file.contents().substr(file.offset()));
    return s;
}

void applyOptionLines(const std::vector<std::string>& lines, Options& options) {
    for (const std::string& text : lines) applyLine(text, options);
}

std::vector<std::string> optionLines(const Options& options) {
    std::vector<std::string> lines;
    if (options.decimals != "Auto" && wholeLine(options.decimals)) lines.push_back(line("Decimals", options.decimals));
    if (!options.decimalForm) lines.push_back(line("ResultForm", "Standard"));
    for (const BoxOption& b : kNameBoxes)
        if (options.*b.box != b.design) lines.push_back(line(b.key, options.*b.box ? "TRUE" : "FALSE"));
    for (std::size_t i = 0; i < kCountryKeys.size(); ++i) {
        const bool on = options.country(static_cast<int>(i));
        if (on != (i == 0)) lines.push_back(line(kCountryKeys[i], on ? "TRUE" : "FALSE"));
    }
    return lines;
}

std::vector<std::string> settingsLines(const State& state) {
    const int32_t categoryShown = state.category;
    std::vector<std::string> lines = fitSettings({
        valueLine(state.value),
        integerText(categoryShown),
        integerText(state.from ? state.from->value : categoryShown),
        integerText(state.to ? state.to->value : plat::saturatingAdd(categoryShown, 1)),
        state.language,
        state.orderBySize ? "TRUE" : "FALSE",
    });
    const std::vector<std::string> options = optionLines(state.options);
    if (!lines.empty() && fileSize(lines) + fileSize(options) <= kSettingsMax)
        lines.insert(lines.end(), options.begin(), options.end());
    return lines;
}

std::vector<std::string> fitSettings(std::vector<std::string> lines) {
    while (fileSize(lines) > kSettingsMax) {
        std::string* longest = nullptr;
        for (const std::size_t i : kEmptiable)
            if (i < lines.size() && (longest == nullptr || lines[i].size() > longest->size())) longest = &lines[i];
        if (longest == nullptr || longest->empty()) return {};
        longest->clear();
    }
    return lines;
}

}  // namespace core

#include "script/unitnames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>

#include "core/lists.h"
#include "platform/cp1252.h"

namespace script {
namespace {

constexpr char kSquare = '\xB2';
constexpr char kCube = '\xB3';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ASCII letters, the Latin-1 letters and the micro sign.
bool isLetter(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0xC0 || b == 0xB5;
}

char superscript(char digit) { return digit == '2' ? kSquare : kCube; }

// The power that text[i] starts, "^2" or a "2" right behind a letter; 0 for none.
char powerAt(std::string_view text, size_t i, const std::string& key, size_t& length) {
    const char c = text[i];
    if (c == '^' && i + 1 < text.size() && (text[i + 1] == '2' || text[i + 1] == '3')) {
        length = 2;
        return superscript(text[i + 1]);
    }
    const bool alone = i + 1 == text.size() || !(isLetter(text[i + 1]) || isDigit(text[i + 1]));
    if ((c == '2' || c == '3') && !key.empty() && isLetter(key.back()) && alone) {
        length = 1;
        return superscript(c);
    }
    return 0;
}

std::optional<int32_t> idOf(std::string_view text) {
    if (!isNumber(text)) return std::nullopt;
    int32_t id = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), id);
    if (result.ec != std::errc()) return std::nullopt;
    return id;
}

enum class Match { None, Folded, Exact };

struct Wanted {
    std::string exact;
    std::string folded;
    bool withCountry;  // the text ends in a parenthesis, so a form with countries may match
    char first;  // the first character of folded, 0 when it is empty
};

Match compare(const std::string& name, const Wanted& wanted) {
    const std::string key = nameKey(name, false);
    if (key == wanted.exact) return Match::Exact;
    return plat::foldCase(key) == wanted.folded ? Match::Folded : Match::None;
}

// The best match among a form and its forms with countries.
Match compareForm(const core::Language& language, const std::string& form, const core::Unit& unit,
                  const Wanted& wanted) {
    Match best = compare(form, wanted);
    if (!wanted.withCountry || best == Match::Exact) return best;
    best = std::max(best, compare(core::withCountries(language, form, unit), wanted));
    if (unit.country2 == 0) return best;
    for (const uint8_t country : {unit.country1, unit.country2})
        if (country < core::kCountryCount)
            best = std::max(best, compare(form + " (" + language.countryName(country) + ")", wanted));
    return best;
}

// The first character of the name's key, folded; 0 for an empty key.
char firstOfKey(std::string_view name) {
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0;
    std::string none;
    size_t length = 1;
    const char power = powerAt(name, first, none, length);
    return plat::foldCase(power != 0 ? power : name[first]);
}

Match compareUnit(const core::Language& language, std::size_t unit, const Wanted& wanted) {
    Match best = Match::None;
    for (const std::string& name : language.unitNames[unit]) {
        if (best == Match::Exact) break;
        // Most forms differ from the text at once: only the others are compared whole.
        if (!name.empty() && firstOfKey(name) == wanted.first)
            best = std::max(best, compareForm(language, name, core::units()[unit], wanted));
    }
    return best;
}

// The edit distance of two texts: insertions, deletions and replacements of bytes.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The edit distance of a form's key from the wanted key, with a form that
// begins with the wanted key as a word no further than the limit.
size_t distanceTo(const std::string& wanted, const std::string& key, size_t limit) {
    if (key.size() > wanted.size() && key.starts_with(wanted) && key[wanted.size()] == ' ') return limit;
    // A form whose length differs from the text's by more than the limit is further than that.
    if (key.size() > wanted.size() + limit || key.size() + limit < wanted.size()) return limit + 1;
    return editDistance(wanted, key);
}

}  // namespace

bool isNumber(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), isDigit); }

std::string nameKey(std::string_view text, bool fold) {
    std::string key;
    key.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        char c = text[i];
        if (const char power = powerAt(text, i, key, length); power != 0) c = power;
        i += length;
        if (c == ' ' || c == '\t') {
            if (!key.empty() && key.back() != ' ') key.push_back(' ');
            continue;
        }
        if ((c == kSquare || c == kCube) && !key.empty() && key.back() == ' ') key.pop_back();
        key.push_back(c);
    }
    if (!key.empty() && key.back() == ' ') key.pop_back();
    return fold ? plat::foldCase(key) : key;
}

std::vector<std::size_t> unitsNamed(const core::Language& language, std::string_view text) {
    if (const auto id = idOf(text)) {
        const std::optional<std::size_t> unit = core::unitIndex(core::UnitId{*id});
        return unit ? std::vector<std::size_t>{*unit} : std::vector<std::size_t>{};
    }
    const std::string exact = nameKey(text, false);
    const std::string folded = plat::foldCase(exact);
    const Wanted wanted{exact, folded, !exact.empty() && exact.back() == ')', folded.empty() ? '\0' : folded[0]};
    std::vector<std::size_t> matches, exactMatches;
    for (std::size_t i = 0; i < language.unitNames.size(); ++i) {
        const Match match = compareUnit(language, i, wanted);
        if (match != Match::None) matches.push_back(i);
        if (match == Match::Exact) exactMatches.push_back(i);
    }
    return matches.size() > 1 && !exactMatches.empty() ? exactMatches : matches;
}

std::vector<std::string> nearestNames(const core::Language& language, std::string_view text) {
    const std::string wanted = nameKey(text, true);
    const size_t limit = std::max<size_t>(2, wanted.size() / 3);
    struct Near {
        size_t distance;
        std::string key;
        const std::string* name;
    };
    std::vector<Near> near;
    for (const core::NameForms& forms : language.unitNames)
        for (const std::string& name : forms) {
            if (name.empty()) continue;
            std::string key = nameKey(name, true);
            const size_t distance = distanceTo(wanted, key, limit);
            if (distance <= limit) near.push_back({distance, std::move(key), &name});
        }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    std::vector<std::string> names, keys;
    for (const Near& n : near) {
        if (names.size() == 5) break;
        if (std::find(keys.begin(), keys.end(), n.key) != keys.end()) continue;
        keys.push_back(n.key);
        names.push_back(*n.name);
    }
    return names;
}

int categoryNamed(const core::Language& language, std::string_view text) {
    if (const auto index = idOf(text)) return *index < core::kCategoryCount ? *index : -1;
    const std::string wanted = nameKey(text, true);
    for (size_t k = 0; k < language.categories.size(); ++k)
        if (nameKey(language.categories[k], true) == wanted) return static_cast<int>(k);
    return -1;
}

}  // namespace script

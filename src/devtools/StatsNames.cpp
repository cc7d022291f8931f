/*
 * Rewrites a source's spelling of a player's name, through an alias list or by joining the words
 * after the first, and separately tells whether a name could collide with one the database uses.
 * The two functions do not call each other, so a caller that needs both must call both.
 */
#include "devtools/StatsNames.h"

#include <algorithm>
#include <cctype>

#include "data/FileNames.h"
#include "data/NameChecks.h"

namespace quendara::devtools {

const std::vector<NameAlias>& nameAliases() {
    static const std::vector<NameAlias> aliases;
    return aliases;
}

std::string fixName(std::string_view name, std::string_view clubCode, const std::vector<NameAlias>& aliases) {
    for (const NameAlias& a : aliases) {
        if (a.source != name) continue;
        if (a.byClub.empty()) return a.replacement;
        const auto it = a.byClub.find(std::string(clubCode));
        // A matching alias ends the search even when the club is missing from it, so the name
        // keeps its inner spaces and the joining below is not reached.
        return it == a.byClub.end() ? std::string(name) : it->second;
    }
    const std::size_t space = name.find(' ');
    if (space == std::string_view::npos) return std::string(name);
    std::string out(name.substr(0, space + 1));
    for (const char c : name.substr(space + 1))
        if (c != ' ') out += c;
    return out;
}

std::optional<std::string> checkPlayerTableName(std::string_view name) {
    if (auto problem = checkNameText(name)) return "the player's name \"" + std::string(name) + "\": " + *problem;
    // A season's own tables ("2006", "2006_tot") or SQLite's must never be
    // taken for a player's.
    std::string_view digits = name;
    // A bare "_tot" keeps its text, since all_of is true for an empty one.
    if (digits.size() > 4 && digits.substr(digits.size() - 4) == "_tot") digits.remove_suffix(4);
    const bool allDigits = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    std::string lower(name.substr(0, 7));
    // SQLite reserves this prefix in any case.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (allDigits || lower == "sqlite_")
        return "the player's name \"" + std::string(name) +
               "\" cannot name a player's table: the name belongs to the database itself.";
    return std::nullopt;
}

}  // namespace quendara::devtools

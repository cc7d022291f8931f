/*
 * Maps a database field name to its column heading, first by a fixed table and otherwise by
 * spacing out its words.
 */
#include "stats/StatsTable.h"

#include <utility>

namespace quendara::stats {

std::string fieldHeading(const std::string& field) {
    // Matched exactly, including case, before the general rule applies.
    static const std::pair<const char*, const char*> kShort[] = {
        {"team", "Team"},    {"kicks", "Kicks"},        {"marks", "Marks"},  {"hballs", "HBalls"},
        {"disp", "Disp"},    {"goals", "Goals"},        {"ho", "HO"},        {"tack", "Tack"},
        {"clear", "Clear"},  {"CLng", "Clng"},          {"Free F", "FreeF"}, {"Free A", "FreeA"},
        {"gametime", "Min"}, {"Media Votes", "MVotes"}, {"Rbnd", "Rebnd"},   {"Pts", kBehindsHeading},
    };
    for (const auto& [name, heading] : kShort) {
        if (field == name) return heading;
    }
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const bool upper = c >= 'A' && c <= 'Z';
        // A space goes only between a lower-case letter and a capital, so "DaysOut" becomes "Days
        // Out" and "HTeamGoal" becomes "HTeam Goal".
        if (upper && i > 0 && field[i - 1] >= 'a' && field[i - 1] <= 'z') out += ' ';
        out += i == 0 && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return out;
}

}  // namespace quendara::stats

#pragma once

#include <optional>
#include <string_view>

namespace quendara {

// How a match is played and who coaches it.
enum class MatchKind { Season, Pre, Finals, SeasonC, PreC, FinalsC, Coach, Spectator };

// Which side the user coaches ("Team1", "Team2", "Both" or nobody).
enum class UserSide { None, Team1, Team2, Both };
// The practice set-up's code for the same ("CT1", "CT2", "CB" or empty).
enum class UserSideCode { None, CT1, CT2, CB };

std::string_view matchKindName(MatchKind k);
std::optional<MatchKind> parseMatchKind(std::string_view s);

// Two computer clubs: played hidden, a quarter at a time, no waits.
constexpr bool isBackgroundKind(MatchKind k) {
    return k == MatchKind::Season || k == MatchKind::Pre || k == MatchKind::Finals;
}
// Career matches: fatigue and confidence always on, results stored.
constexpr bool isCareerKind(MatchKind k) {
    return k != MatchKind::Coach && k != MatchKind::Spectator;
}
// The user's club plays.
constexpr bool isUserCareerKind(MatchKind k) {
    return k == MatchKind::SeasonC || k == MatchKind::PreC || k == MatchKind::FinalsC;
}

// The mode the full-time storage takes: 0 season, 1 pre-season, 2 finals;
// nothing for practice matches.
constexpr std::optional<int> finishMode(MatchKind k) {
    switch (k) {
    case MatchKind::Season:
    case MatchKind::SeasonC: return 0;
    case MatchKind::Pre:
    case MatchKind::PreC: return 1;
    case MatchKind::Finals:
    case MatchKind::FinalsC: return 2;
    default: return std::nullopt;
    }
}

}  // namespace quendara

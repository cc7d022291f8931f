/*
 * Turns match kinds into their text names and back by searching one shared table, so a name given
 * out by one function is understood by the other.
 */
#include "match/engine/MatchKind.h"

#include <array>
#include <utility>

namespace quendara {

namespace {
constexpr std::array<std::pair<MatchKind, std::string_view>, 8> kNames{{
    {MatchKind::Season, "Season"},
    {MatchKind::Pre, "Pre"},
    {MatchKind::Finals, "Finals"},
    {MatchKind::SeasonC, "SeasonC"},
    {MatchKind::PreC, "PreC"},
    {MatchKind::FinalsC, "FinalsC"},
    {MatchKind::Coach, "Coach"},
    {MatchKind::Spectator, "Spectator"},
}};
}  // namespace

std::string_view matchKindName(MatchKind k) {
    for (const auto& [kind, name] : kNames) {
        if (kind == k) return name;
    }
    return "";
}

// The match is exact, including case: "SeasonC" is found, "seasonc" gives nothing.
std::optional<MatchKind> parseMatchKind(std::string_view s) {
    for (const auto& [kind, name] : kNames) {
        if (name == s) return kind;
    }
    return std::nullopt;
}

}  // namespace quendara

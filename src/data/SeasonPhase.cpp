#include "data/SeasonPhase.h"

#include <array>
#include <utility>

namespace quendara {

namespace {
constexpr std::array<std::pair<SeasonPhase, std::string_view>, 6> kNames{{
    {SeasonPhase::None, ""},
    {SeasonPhase::Break, "Break"},
    {SeasonPhase::Off, "Off"},
    {SeasonPhase::Pre, "Pre"},
    {SeasonPhase::Season, "Season"},
    {SeasonPhase::Finals, "Finals"},
}};
}  // namespace

std::string_view seasonPhaseName(SeasonPhase phase) {
    for (const auto& [p, name] : kNames) {
        if (p == phase) return name;
    }
    return "";
}

std::optional<SeasonPhase> parseSeasonPhase(std::string_view text) {
    for (const auto& [p, name] : kNames) {
        if (name == text) return p;
    }
    return std::nullopt;
}

}  // namespace quendara

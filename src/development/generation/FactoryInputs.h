#pragma once

// What the player factory holds while a player is being made: the model's
// values, the sliders that scale them and the details. A detail or Plim
// point left to the factory is empty; ratings and improvement values hold
// kNotSet while unset.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/StoredRatings.h"
#include "development/generation/AutoFillRules.h"

namespace quendara {

// Files, scripts and the form's lists keep -1 (or "-1") for a value left
// unset.
template <class T>
std::optional<T> fromStored(T v) {
    return v == T(-1) ? std::nullopt : std::optional<T>(v);
}
template <class T>
T toStored(const std::optional<T>& v) {
    return v.value_or(T(-1));
}
inline std::optional<std::string> fromStored(const std::string& v) {
    return v == "-1" ? std::nullopt : std::optional<std::string>(v);
}
inline std::string toStored(const std::optional<std::string>& v) { return v.value_or("-1"); }

// The 29 rating boxes in the order the ratings are redrawn.
enum class RatingBox {
    LongKick,
    ShortKick,
    GoalAccGrnd,
    GoalAccMark,
    KickMax,  // kicking
    Ho,
    HBall,
    Crumbs,
    Clearance,
    GoalSense,
    FreeKickTend,  // skill
    MarkContest,
    MarkUncontest,  // mark
    DefGrnd,
    DefAir,
    DefOne,
    Discipline,
    Tack,  // defence
    Strength,
    Speed,
    Agility,
    Health,  // athleticism
    ShortKickPer,
    LongKickPer,
    HBallPer,
    RunPer,  // shares
    Leadership,
    InjTend,
    RepTend,  // misc
};
inline constexpr int kRatingBoxes = 29;

// The six section sliders, in the order scripts list them after the
// overall skill.
enum class Section { Kicking, Athleticism, Skill, Mark, Defence, Misc, Shares };
inline constexpr int kSectionSliders = 6;

struct RatingColumn {
    SqlValue StoredRatings::*field;  // its column of a stored row
    Section section;
};
const std::array<RatingColumn, kRatingBoxes>& ratingColumns();
inline std::size_t boxIndex(RatingBox b) { return static_cast<std::size_t>(b); }

// Starting Plim points as boxes hold them (a loaded model may have parts of
// a point).
struct PlimBoxes {
    std::array<std::optional<double>, 6> field;  // r, bf, b, c, f, ff
    std::optional<double> nk;
    std::optional<double> k;
    bool anyUnset() const;
};

struct FactoryInputs {
    // Details.
    std::optional<std::string> name;
    std::string templateName;
    std::optional<std::string> club;  // chosen from the list's clubs
    std::string newClub;              // a club typed in; wins when not empty
    std::optional<int> height;
    std::optional<int> weight;
    std::optional<int> day;
    std::optional<int> month;
    std::optional<int> year;
    std::optional<std::string> lineupType;
    std::optional<std::string> preferred;
    std::optional<std::string> secondary;
    std::optional<std::string> third;
    std::optional<bool> key;  // a key position player; unset: the factory decides
    std::optional<int> contract;
    std::optional<double> salary;
    std::optional<int> number;
    std::optional<int> debut;
    std::optional<std::string> state;
    std::optional<std::string> town;
    std::optional<std::string> playerType;  // a type name

    // Development.
    std::optional<int> potential;
    std::optional<int> games;
    autofill::ZoneValues impr;  // 1..10 each
    PlimBoxes plim;

    // Skills.
    std::array<int, kRatingBoxes> ratings;
    std::array<int, kRatingBoxes> baseValues;
    int skill = 50;
    int variation = 5;
    std::array<int, kSectionSliders> sections{50, 50, 50, 50, 50, 50};

    // Settings and saving.
    int targetYear = 2020;
    bool overrideValues = false;

    FactoryInputs() { ratings.fill(kNotSet), baseValues.fill(kNotSet); }

    // Every input back to unset, except the sliders of skill, variation and
    // sections, the typed club, the template name and the save choices.
    void clearAll();
    // The details panel and the name only.
    void clearDetails();

    int& rating(RatingBox b) { return ratings[boxIndex(b)]; }
    int rating(RatingBox b) const { return ratings[boxIndex(b)]; }
    // The club the player is saved into.
    std::optional<std::string> saveClub() const { return newClub.empty() ? club : fromStored(newClub); }
};

}  // namespace quendara

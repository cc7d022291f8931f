#pragma once

// What the player factory holds while a player is being made: the model's
// values, the sliders that scale them and the details, each "-1" (or -1)
// while unset.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "development/generation/AutoFillRules.h"

namespace quendara {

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
    std::string_view column;  // Ratings column
    Section section;
};
const std::array<RatingColumn, kRatingBoxes>& ratingColumns();
inline std::size_t boxIndex(RatingBox b) { return static_cast<std::size_t>(b); }

// Starting Plim points as boxes hold them (a loaded model may have parts of
// a point).
struct PlimBoxes {
    std::array<double, 6> field{-1, -1, -1, -1, -1, -1};  // r, bf, b, c, f, ff
    double nk = -1;
    double k = -1;
    bool anyUnset() const;
};

struct FactoryInputs {
    // Details.
    std::string name = "-1";
    std::string templateName;
    std::string club = "-1";  // chosen from the list's clubs
    std::string newClub;      // a club typed in; wins when not empty
    int height = -1;
    int weight = -1;
    int day = -1;
    int month = -1;
    int year = -1;
    std::string lineupType = "-1";
    std::string preferred = "-1";
    std::string secondary = "-1";
    std::string third = "-1";
    std::optional<bool> key;  // a key position player; unset: the factory decides
    int contract = -1;
    double salary = -1;
    int number = -1;
    int debut = -1;
    std::string state = "-1";
    std::string town = "-1";
    std::string playerType = "-1";  // a type name

    // Development.
    int potential = -1;
    int games = -1;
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

    FactoryInputs() { ratings.fill(-1), baseValues.fill(-1); }

    // Every input back to unset, except the sliders of skill, variation and
    // sections, the typed club, the template name and the save choices.
    void clearAll();
    // The details panel and the name only.
    void clearDetails();

    int& rating(RatingBox b) { return ratings[boxIndex(b)]; }
    int rating(RatingBox b) const { return ratings[boxIndex(b)]; }
    // The club the player is saved into.
    const std::string& saveClub() const { return newClub.empty() ? club : newClub; }
};

}  // namespace quendara

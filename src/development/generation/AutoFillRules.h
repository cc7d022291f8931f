#pragma once

// The rules that give each field of a new or edited player a plausible
// value. Each rule takes the values it needs and returns its answer; the
// unset marker is -1 (or the text "-1"). Every draw goes through the one
// generator passed in.

#include <array>
#include <string>
#include <string_view>

namespace quendara {

// A number box or value left for a rule (or the factory) to fill; the
// files and scripts store it as -1.
inline constexpr int kNotSet = -1;

class Random;
struct LocationTables;
struct TemplateRecord;

namespace autofill {

struct PositionAnswer {
    std::string preferred;
    std::string secondary;
    std::string third;
    std::string key;  // "Yes" or "No"
};

// Positions: drawn anew only when the preferred one is "-1"; then unset
// secondary and third positions take the preferred one and an unset key
// position is chosen from the positions.
PositionAnswer autoPositions(Random& random, std::string_view preferred, std::string_view secondary,
                             std::string_view third, std::string_view key);

// The draw of the three positions for a key position "Yes", "No" or "-1";
// `key` may be set by the draw (a ruck is a key player, a centre is not).
// Shared with the player factory, which passes the key position it already
// chose.
void drawPositions(Random& random, PositionAnswer& answer);

struct BirthDate {
    int day = -1;
    int month = -1;
    int year = -1;
};

// Draws the parts that are -1; February always has 28 days here.
BirthDate autoDOB(Random& random, int targetYear, int day, int month, int year);

int autoPotential(Random& random, int age);
int autoGames(Random& random, int age, int mostGames);

// Development values by zone: the six field zones r, bf, b, c, f, ff, then
// non-key and key.
struct ZoneValues {
    std::array<int, 6> field{kNotSet, kNotSet, kNotSet, kNotSet, kNotSet, kNotSet};
    int nk = kNotSet;
    int k = kNotSet;
    bool operator==(const ZoneValues&) const = default;
};

// Improvement values 1..10; all -1 when the potential is -1.
ZoneValues autoImpr(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                    std::string_view third, double potential, int games);
int smoothOut(Random& random, double value);

// Starting Plim points; all -1 when the games are -1.
ZoneValues autoPlim(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                    std::string_view third, int games);

int autoHeight(Random& random, bool key);
int autoWeight(Random& random, int height);
std::string autoPlayerType(Random& random, std::string_view preferred);
int autoDebut(Random& random, int games, int targetYear);
int autoContractYears(Random& random, std::string_view listType);
double autoSalary(std::string_view listType, int overall);
int autoNumber(Random& random);
std::string autoLineupType();
std::string autoLocation(Random& random, const LocationTables& tables);

// A rating modelled on a template, by kind ("Long Kick", "Leadership",
// "Run Per", ...): scaled by the overall and group sliders (50 neutral)
// and varied by up to `variation` percent.
int autoRating(Random& random, const TemplateRecord& model, std::string_view kind, int overallSlider, int groupSlider,
               int variation);
int scaleTemplateRating(Random& random, int value, int overallSlider, int variation, int groupSlider);

bool isKeyPos(int height, int weight, std::string_view preferred);

// Player type names in the order of their stored codes 1..7.
inline constexpr std::array<std::string_view, 7> kPlayerTypeNames = {
    "Goal Sneak", "Defensive", "Full Forward", "Full back", "Normal", "Runs Hard", "Doesn't cover much ground"};
// 1..7, or -1 for any other text.
int playerTypeCode(std::string_view name);

// The salary a list of the given overall earns (the table of autoSalary
// without its rule for rookies).
double salaryForOverall(int overall);

// The development values of the player factory and of the editor differ
// only in the banded draw used and in how a position naming no zone counts.
using BandedDraw = int (*)(Random&, double, double);
ZoneValues improvementValues(Random& random, BandedDraw draw, bool key, std::string_view preferred,
                             std::string_view secondary, std::string_view third, double potential, int games);
ZoneValues startingPlim(Random& random, bool key, std::string_view preferred, std::string_view secondary,
                        std::string_view third, int games, bool unknownCountsAsDefault);

}  // namespace autofill
}  // namespace quendara

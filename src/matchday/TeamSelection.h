#pragma once

// The computer's pick of a club's 22 (18 on the field, 4 on the
// interchange) from its roster: every player is scored, entered in the
// candidate piles of his positions, and the slots are filled in a fixed
// order, each from its first-choice pile or else from its fallback list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/SeasonPhase.h"
#include "data/records/TeamList.h"
#include "match/engine/SlotLayout.h"
#include "match/engine/TeamLoading.h"

namespace quendara {

class Random;

// The ten candidate piles: a field zone and, except centre and ruck, key
// or non-key players.
enum class Pile : std::uint8_t { FFk, FFn, Fk, Fn, C, Bk, Bn, BFk, BFn, R };
inline constexpr int kPileCount = 10;
const char* pileCode(Pile pile);

// A player scoring this or more may be picked.
inline constexpr int kUsableScore = -14;

// What the score of one player weighs.
struct ScoreInputs {
    SeasonPhase seasonPhase = SeasonPhase::None;  // None outside a career
    double matchDate = 0;                         // OLE date, for the age in the pre-season
    double dob = 0;                               // OLE date
    float form = 0;                               // season form
    bool available = true;                        // fit for selection
    float overall = 0;                            // 0 to 10
    std::string lineupType;                       // "r" for the rookie list
    bool onInjuredList = false;
    int injuryPoints = 0;  // from injuryPoints()
};

// Age in whole years at the match date: calendar months between the two
// months, over 12, halves up.
int selectionAge(double dob, double matchDate);
// The points of the season form; the steps never fall as form rises.
int formPoints(float form);
// 0, or by the effect of the last injury with an effect above 0: 30 or more
// -40, 20 or more -30, 10 or more -20, else -15.
int injuryPoints(const PlayerRecord& player);
double selectionScore(const ScoreInputs& in);
ScoreInputs scoreInputsOf(const PlayerRecord& player, SeasonPhase seasonPhase, double matchDate);

struct SelectionContext {
    SeasonPhase seasonPhase = SeasonPhase::None;
    double matchDate = 0;
};

// One slot of the pick. An empty name is a slot no pile could fill.
struct SlotPick {
    std::string name;
    std::optional<Pile> pile;  // where he came from
    bool fallback = false;     // from the slot's fallback list
    int score = 0;
};

// A player of the roster left out of the 22, and why.
struct LeftOut {
    std::string name;
    int score = 0;
    std::string reason;
};

struct TeamSelection {
    std::array<SlotPick, kLineupSlots> lineSlots;
    std::vector<LeftOut> leftOut;  // roster order

    LineupNames names() const;
    // The interchange, slots 18 to 21.
    std::array<std::string, kLineupSlots - kFieldSlots> bench() const;
    // Slots left empty, in slot order.
    std::vector<int> emptySlots() const;
};

// The pick for a club. Every player of the roster is considered; the even
// draws of two back-line slots come from `random`.
TeamSelection selectTeam(const TeamListFile& roster, const SelectionContext& context, Random& random);

}  // namespace quendara

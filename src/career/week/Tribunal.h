#pragma once

// The tribunal: the charges laid in one round, heard at the start of the
// next week. A verdict clears the player or finds him guilty with weeks out
// drawn around his charge's average; it is written to the league's Report
// rows and to the pending report in his roster file, where a suspension
// makes him unavailable until the team management counts it down.
//
// A round is heard as one step: every Report row of the round, a done mark
// and the new roster files in one transaction, the files replaced after it.
// A stop before the commit leaves the whole round open to be heard again.

#include <cstdint>
#include <string>
#include <vector>

#include "career/week/WeekCommit.h"

namespace quendara {

class Database;
class Random;
struct CareerState;
struct ReportTable;
struct TeamListFile;
struct WeekContext;

struct HearingRound {
    std::string type;  // "Pre", "Season", "Finals"
    int round = 0;
};

// The round just played: the last home-and-away round in Finals round 1,
// the cup final in Season round 1, else the round before in this phase.
HearingRound hearingRound(const CareerState& state);

struct TribunalCharge {
    std::int64_t row = 0;  // rowid of the Report row
    std::string playerName;
    std::string team;
    std::string reportType;
    int reportIndex = 0;
};

// The round's charges still awaiting a verdict, in stored order.
std::vector<TribunalCharge> openCharges(Database& seasonData, const HearingRound& round);

// "Cats: Sam O'Brien striking", as the charge sheet lists it.
std::string chargeLine(const TribunalCharge& charge);

// "Sam O'Brien - GUILTY, out 2" (or "- GUILTY (fine only)", "- Cleared").
std::string verdictLine(const std::string& playerName, bool guilty, int weeks);

struct Verdict {
    bool guilty = false;
    int weeks = 0;
    std::string line;  // "Sam O'Brien - GUILTY, out 2"
};

// Weeks out for a guilty verdict: the kind's average times 0.6 + d / 10,
// rounded half to even (d the second draw, 1..10).
int suspensionWeeks(float averageWeeks, int draw);

// Decides the charges in order: guilty when random(10, 1) is at most
// guiltyChance, then weeks from a second draw. Throws GameError naming the
// charge when its kind is not in the table; nothing is drawn then.
std::vector<Verdict> decideCharges(const std::vector<TribunalCharge>& charges, const ReportTable& table,
                                   int guiltyChance, Random& random);

// Puts a verdict into the player's first pending report of the charge's
// kind; a suspension makes him unavailable. False when he is not listed.
bool applyVerdict(TeamListFile& list, const TribunalCharge& charge, const Verdict& verdict);

// One round's hearing in a career.
class TribunalHearing {
public:
    TribunalHearing(WeekContext& ctx, HearingRound round);

    const HearingRound& round() const { return round_; }
    const std::vector<TribunalCharge>& charges() const { return charges_; }
    // Heard already, now or before a stop.
    bool heard() const { return heard_; }

    // Decides every open charge and stores the lot as one step. Heard
    // already, it decides nothing more and returns no verdicts.
    std::vector<Verdict> hear();

private:
    WeekContext& ctx_;
    HearingRound round_;
    WeekStepKey key_;
    std::vector<TribunalCharge> charges_;
    bool heard_ = false;
};

}  // namespace quendara

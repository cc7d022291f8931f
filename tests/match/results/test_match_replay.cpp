// Seeded matches replay to the figure: a digest of everything a match hands
// on (every player's record, the line-ups, the scores, the analysis and the
// commentary of a shown match) against the value the engine gave when it
// was written. A change of any draw, order of draws or rating shows here.
// Change a digest only for a change meant to alter the game, and say so.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/OleDate.h"
#include "data/files/RecordIO.h"
#include "match/analysis/MatchEventLog.h"
#include "match/coach/ComputerCoach.h"
#include "match/engine/MatchEngine.h"
#include "match/results/MatchInjuries.h"
#include "match/results/MatchReports.h"
#include "support/LeagueSuite.h"
#include "support/MatchFixtures.h"

namespace quendara {
namespace {

// The hidden matches take both club numbers modulo this count, so they stay within 0 to 5, and the
// suite is built for the same count.
constexpr int kClubs = 6;

// Running 64-bit hash: each byte is xored in and the product wraps modulo 2^64, so the order of
// the bytes counts as well as their values. The same items fed in another order give another
// figure.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= b[i];
            h *= 1099511628211ull;
        }
    }
    // Widened to eight bytes first, so an int8_t 3 and an int 3 feed alike. The bytes are taken as
    // they lie in memory, which ties the figure to the machine's byte order.
    void num(std::int64_t v) { bytes(&v, sizeof v); }
    void text(std::string_view t) {
        // The length goes in ahead of the characters so that boundaries count: "ab" then "c"
        // differs from "a" then "bc".
        num(static_cast<std::int64_t>(t.size()));
        bytes(t.data(), t.size());
    }
};

// Every line of commentary, in order.
class LineDigest : public MatchObserver {
public:
    Digest d;
    void commentary(LineColours c, std::string_view t) override {
        d.num(static_cast<int>(c));
        d.text(t);
    }
    // The offset of 100 keeps a bare scroll apart from a coloured line, whose colour goes in as
    // its plain number.
    void commentaryScrollOnly(LineColours c) override { d.num(100 + static_cast<int>(c)); }
    void commentaryKeepColours(std::string_view t) override { d.text(t); }
    void rewriteCommentary(std::string_view t) override { d.text(t); }
};

// Feeds one entry's analysis in a fixed sequence; moving a field within these lists changes the
// figure even when the match is the same.
void digestAnalysis(Digest& d, const GameAnalysisRecord& r) {
    for (const DisposalOutcomes* o : {&r.shortKick, &r.longKick, &r.handball}) {
        for (int v : {o->count, o->teamMark, o->oppMark, o->teamCrumb, o->oppCrumb, o->stop}) d.num(v);
    }
    for (const DisposalPoint& p : r.disposals) {
        for (int v : {p.x, p.y, p.quarter, p.minutes, p.seconds}) d.num(v);
    }
    for (const auto* zones : {&r.zoneKicks, &r.zoneHballs, &r.zoneMarks}) {
        for (int v : *zones) d.num(v);
    }
    for (const auto* shots : {&r.goals, &r.behinds}) {
        for (const ShotPoint& p : *shots) {
            d.num(p.x);
            d.num(p.y);
            d.num(static_cast<int>(p.from));
        }
    }
    for (int v : {r.balkSuccess, r.balkBallUp,   r.balkCaught,  r.markCon,    r.markPack,   r.markUncon,
                  r.goalAssists, r.hitOutDirect, r.hitOutAdv,   r.hitOutDis,  r.hitOutStop, r.oppKicks,
                  r.oppMarks,    r.oppHballs,    r.oppGoals,    r.oppBehinds, r.oppHitOuts, r.oppTackles,
                  r.oppClangers, r.oppIns50,     r.oppRebounds, r.distanceRun}) {
        d.num(v);
    }
}

// Called once play has returned, so it sees the state at the end and not the steps on the way
// there.
void digestMatch(Digest& d, const MatchState& s, const MatchEventLog& log) {
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& t = s.team(side);
        d.num(t.score.goals);
        d.num(t.score.behinds);
        for (std::int8_t e : t.slotEntries()) d.num(e);
        for (std::int8_t z : t.slotZone) d.num(z);
        RecordWriter w;
        // The record writer does the serialising, so a field it writes is covered without being
        // named here, and a change to its layout moves the digest as well.
        for (const PlayerRecord& p : t.players) writePlayerRecord(w, p);
        d.bytes(w.bytes().data(), w.bytes().size());
        for (int e = 0; e < kTeamEntries; ++e) digestAnalysis(d, log.analysis(side, e));
    }
    // Scaling before the cast truncates keeps steps of 1/1024 of a unit: 1.5 goes in as 1536,
    // where a plain cast would give 1.
    d.num(static_cast<std::int64_t>(s.ballX * 1024));
    d.num(static_cast<std::int64_t>(s.ballY * 1024));
}

class Replay : public test::LeagueSuite<kClubs> {
protected:
    Settings config = [] {
        Settings c = test::factoryConfig();
        c.injuryChance = 30;
        c.reportTendency = 30;
        return c;
    }();
    OvalOutline outline = test::ovalOutline();
    InjuryTable injuryTable = [] {
        InjuryTable t;
        t.kinds.push_back({90, true, "hamstring strain", 2, 17});
        t.kinds.push_back({60, true, "corked thigh", 1, 5});
        return t;
    }();
    ReportTable reportTable = [] {
        ReportTable t;
        t.kinds.push_back({50, "striking", 1.5f, 2});
        t.kinds.push_back({20, "melee involvement", 0.3f, 4});
        return t;
    }();

    int injured = 0;
    int reported = 0;

    // One seeded match with the coach, injuries, reports and the analysis.
    void play(Digest& d, std::uint64_t seed, int home, int away, test::Kind kind, MatchObserver& observer) {
        MatchState s;
        test::loadLeagueMatch(s, config, folder(), home, away, kind);
        s.injuriesOn = true;
        s.reportsOn = true;
        s.matchDate = oleFromYmd(2021, 5, 1);
        // Conditions follow from the seed: 7000 gives wind 0 - 3 = -3 and rain 1 x 5 = 5. The cast
        // comes before the subtraction because seed % 7 is unsigned and would wrap for remainders
        // below 3.
        s.windStrength = static_cast<int>(seed % 7) - 3;
        s.rainAmount = static_cast<int>(seed % 3) * 5;
        for (TeamState& t : s.teams) {
            for (int e = 0; e < kLineupSlots; ++e) {
                t.player(e).injTend = 40;
                t.player(e).repTend = 40;
            }
        }
        // The hooks are declared ahead of the engine that is given their addresses, so they are
        // destroyed after it.
        ComputerCoach coach;
        MatchInjuries injuries(injuryTable);
        MatchReports reports(reportTable);
        MatchEventLog log;
        Random random(seed);
        MatchEngine engine(s, random, observer, config, outline, MatchHooks{&coach, &injuries, &reports, &log});
        engine.setupGame();
        ASSERT_EQ(engine.playMatch(), QuarterOutcome::FullTime);
        digestMatch(d, s, log);
        for (const TeamState& t : s.teams) {
            for (const PlayerRecord& p : t.players) {
                // The comparison adds 0 or 1, so this counts players and not entries. A record
                // with no report already holds one entry, hence the test for more than one.
                injured += p.injuries.size() > 1;
                reported += p.reports.size() > 1;
            }
        }
        // This is one draw past the match: an extra or dropped draw that left every record alone
        // still shifts it. 16777216 is 2^24, so 24 bits of the fraction are kept.
        d.num(static_cast<std::int64_t>(random.uniform() * 16777216.0f));  // where the sequence stopped
    }
};

TEST_F(Replay, HiddenCoachedMatchesReplayToTheFigure) {
    Digest d;
    NullObserver observer;
    for (int k = 0; k < 12; ++k) {
        // The second club is one ahead for k = 0 to 5 and two ahead for k = 6 to 11, so no club
        // meets itself and no pairing repeats: k = 5 is 5 v 0, k = 6 is 0 v 2, k = 11 is 5 v 1.
        play(d, 7000u + static_cast<std::uint64_t>(k), k % kClubs, (k + 1 + k / kClubs) % kClubs, MatchStage::Season,
             observer);
    }
    // the digest covers the injury and report paths too
    EXPECT_GT(injured, 0);
    EXPECT_GT(reported, 0);
    EXPECT_EQ(d.h, 3582929036965393080ull);
}

TEST_F(Replay, ShownMatchesReplayToTheLine) {
    Digest d;
    // One observer serves the three matches, so its digest runs on across them. Keeping it apart
    // from d tells a change of wording or colour, which can move this figure alone, from a change
    // in the game itself.
    LineDigest lines;
    for (int k = 0; k < 2; ++k) {
        play(d, 99u + static_cast<std::uint64_t>(k), k, k + 2, {MatchStage::Season, Coaching::Team1}, lines);
    }
    play(d, 5, 3, 4, MatchStage::Practice, lines);
    EXPECT_EQ(d.h, 14518117228624179418ull);
    EXPECT_EQ(lines.d.h, 17196089891719799718ull);
}

}  // namespace
}  // namespace quendara

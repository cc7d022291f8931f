#pragma once

// Clubs, settings, an oval and scripted stand-in contests for match tests
// and the engine benchmark.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "match/engine/Clock.h"
#include "match/engine/Contest.h"
#include "match/engine/Geometry.h"
#include "match/engine/MatchContext.h"
#include "match/engine/Movement.h"
#include "match/engine/TeamLoading.h"
#include "match/engine/ZoneLists.h"
#include "support/Draws.h"
#include "support/FixtureKind.h"

namespace quendara::test {

// The built-in settings with the zone presets of the shipped file.
inline Settings factoryConfig() {
    // The other settings keep the defaults of a plain Settings object, not the values
    // factorySettings() holds.
    Settings c;
    c.areaTable = factorySettings().areaTable;
    return c;
}

// An ellipse through the goal lines (picture x 43 and 563) and 8 pixels
// inside the picture's top and bottom.
inline OvalOutline ovalOutline() {
    OvalOutline o{};
    const double cx = 303, cy = 195.5, rx = 275, ry = 187.5;
    for (int c = 0; c < 62; ++c) {
        // One column every 10 pixels: entry c holds the upper edge and entry c + 62 the lower.
        // Column 30, at x 300, gets 8 and 383.
        const double x = c * 10.0;
        const double t = (x - cx) / rx;
        // Columns outside the ellipse (0 to 2 and 58 to 61) would take the root of a negative
        // number. With h = 0 both their edges fall on the centre line, rounded to 196.
        const double h = std::fabs(t) >= 1 ? 0 : ry * std::sqrt(1 - t * t);
        o[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(std::lround(cy - h));
        o[static_cast<std::size_t>(c + 62)] = static_cast<std::int16_t>(std::lround(cy + h));
    }
    return o;
}

// Nothing is random here: each varying value is a remainder of the seed, which must not be
// negative. Seed 9 gives number 10, a base rating of 0.5 + 2 * 0.05 = 0.6, an overall of 5.9 and a
// key position. The ratings are set directly, without the conversion from the stored scale.
inline PlayerRecord rosterPlayer(const std::string& club, const std::string& first, const std::string& last, int seed) {
    PlayerRecord p;
    p.firstName = first;
    p.surname = last;
    p.name = first + " " + last;
    p.team = club;
    p.pno = static_cast<std::int16_t>(seed % 60 + 1);
    p.preferredPos = Position::Center;
    const float base = 0.5f + static_cast<float>(seed % 7) * 0.05f;
    for (float* r : {&p.shortKick, &p.goalAccGrnd, &p.goalAccMark, &p.speed, &p.crumbs, &p.defGrnd, &p.defAir,
                     &p.defOne, &p.ho, &p.strength, &p.agility, &p.hBall, &p.tack, &p.discipline, &p.freeKickTend,
                     &p.markContest, &p.markUncontest, &p.clearance, &p.longKick}) {
        *r = base;
    }
    p.health = 0.010f + static_cast<float>(seed % 5) * 0.001f;
    p.overall = 5.0f + static_cast<float>(seed % 40) / 10.0f;
    p.kickMax = 50;
    p.longKickFactor = 1.0f + static_cast<float>(seed % 3) * 0.1f;
    p.shortKickFactor = 1.0f;
    p.shortKickPer = 30;
    p.longKickPer = 20;
    p.hballPer = 40;
    p.runPer = 10;
    p.goalSense = 5;
    p.playerType = static_cast<std::int16_t>(seed % 7 + 1);
    p.keyPos = seed % 3 == 0;
    p.defaultAggression = 50;
    p.confidence = 0.9f;
    p.injuries = {InjuryEntry{}};
    p.reports = {ReportEntry{}};
    return p;
}

// A club's roster: 24 players named "<club> Player<n>", n = 1..24, so the
// first 22 make a line-up and two stay on the list.
inline TeamListFile clubRoster(const std::string& club, int seedBase) {
    TeamListFile list = newTeamList();
    for (int n = 1; n <= 24; ++n) {
        // The club serves as first name, which gives the full name "<club> Player<n>" that
        // clubLineup asks for. Seed bases 0 and 100 keep the two fixture clubs from being copies
        // of each other.
        list.players.push_back(rosterPlayer(club, club, "Player" + std::to_string(n), seedBase + n));
    }
    return list;
}

inline LineupNames clubLineup(const std::string& club) {
    LineupNames names;
    for (int i = 0; i < kLineupSlots; ++i)
        names[static_cast<std::size_t>(i)] = club + " Player" + std::to_string(i + 1);
    return names;
}

inline void writeClubRoster(const std::filesystem::path& rosterFolder, const std::string& club, int seedBase) {
    std::filesystem::create_directories(rosterFolder / club);
    writeTeamList(nullptr, rosterFolder, club, clubRoster(club, seedBase));
}

// A match of two fixture clubs loaded from memory, ready for set-up.
inline void loadFixtureMatch(MatchState& s, const Settings& config, test::Kind kind = MatchStage::Season,
                             int quarterLength = 20) {
    s.club(Side::Team1) = "Blues";
    s.club(Side::Team2) = "Cats";
    s.stage = kind.stage;
    s.coaching = kind.coaching;
    s.seasonPhase = SeasonPhase::Season;
    s.matchQuarterLength = quarterLength;
    s.groundLength = 160;
    s.groundWidth = 165;
    loadTeam(s, Side::Team1, clubRoster("Blues", 0), clubLineup("Blues"), config);
    loadTeam(s, Side::Team2, clubRoster("Cats", 100), clubLineup("Cats"), config);
}

// Stand-ins for the contests: the ball is bounced, won, carried, moved and
// sometimes scored, taking the clock's time like the real chain does.
namespace standin {

// The side passed in is ignored: an even draw picks the winner. Both zone lists are built before
// it, so whichever side wins has players to choose from.
inline NextContest ruck(MatchContext& ctx, Side) {
    if (!takeClockTime(ctx, kRuckSeconds)) return NextContest::stop();
    buildZoneList(ctx, Side::Team1);
    buildZoneList(ctx, Side::Team2);
    const Side winner = ctx.random.random(2, 1) == 1 ? Side::Team1 : Side::Team2;
    TeamState& t = ctx.state.team(winner);
    if (ctx.state.quarterEnded()) return NextContest::stop();
    // The draw counts from 1, hence the - 1 for the index; the zone list must hold at least one
    // player.
    t.eventPlayer = t.zonePlayers[ctx.random.random(t.zonePlayers.size(), 1) - 1];
    return NextContest::of(ContestId::HasBallRun, winner);
}

// Needs the side's event player to be set, since it is dereferenced below. Both contests set it
// before they return HasBallRun.
inline NextContest hasBall(MatchContext& ctx, Side side) {
    MatchState& s = ctx.state;
    if (s.eventCount % 2 == 0) playerMove(ctx);
    // Taken before anything is credited, so a possession the clock refuses adds no kick and no
    // score.
    if (!takeClockTime(ctx, kPossessionSeconds)) return NextContest::stop();
    TeamState& t = s.team(side);
    s.handover.carrier = {side, t.eventPlayer};
    PlayerRecord& p = t.player(*t.eventPlayer);
    p.kicks += 1;
    const int d = ctx.random.random(100, 1);
    const double toward = side == Side::Team1 ? -1 : 1;
    // One draw decides the outcome: 1 to 6 is a goal, 7 to 11 a behind, the rest no score. A goal
    // returns at once to a ruck, whereas a behind goes on below and moves the ball like any other
    // kick.
    if (d <= 6) {
        // a goal: slots home and a centre bounce
        ++t.score.goals;
        p.goals += 1;
        ctx.observer.scoreChanged(side);
        playerRe(ctx);
        return NextContest::of(ContestId::Ruck);
    }
    if (d <= 11) {
        ++t.score.behinds;
        p.behinds += 1;
        ctx.observer.scoreChanged(side);
        playerRe(ctx);
    }
    // Team1 moves towards x 0 and Team2 away from it. For Team1 at x 30 a draw of 40 gives -10,
    // which is clamped to 1 so that the ball stays on the ground.
    s.ballX = std::clamp(s.ballX + toward * ctx.random.random(40, 5), 1.0, s.groundLength - 1.0);
    s.ballY = std::clamp(s.ballY + ctx.random.random(20, -20), 20.0, s.groundWidth - 20.0);
    getNewArea(ctx, 1);
    const Side next = ctx.random.random(100, 1) <= 55 ? side : otherSide(side);
    buildZoneList(ctx, next);
    if (ctx.state.quarterEnded()) return NextContest::stop();
    TeamState& n = s.team(next);
    n.eventPlayer = n.zonePlayers[ctx.random.random(n.zonePlayers.size(), 1) - 1];
    // This sends 8 in 100 possessions back to a ruck, which then picks its own winner and event
    // player.
    if (ctx.random.random(100, 1) <= 8) return NextContest::of(ContestId::Ruck);
    return NextContest::of(ContestId::HasBallRun, next);
}

// Two entries are enough, because these contests hand on to nothing but each other.
inline ContestTable table() {
    ContestTable t;
    t.set(ContestId::Ruck, ruck);
    t.set(ContestId::HasBallRun, hasBall);
    return t;
}

}  // namespace standin

}  // namespace quendara::test

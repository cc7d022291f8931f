/*
 * Generates a league in which a club's index settles its name, its strength level and the seed of
 * its random generator, so building the same club again gives the same roster. writeLeague puts
 * the rosters on disk and has to run before loadLeagueMatch, which reads two of them back from
 * that folder. Rosters and line-ups are built apart and meet through the player names, so both
 * must spell a name alike.
 */
#pragma once

// Clubs of varied strength with ratings on the scales the roster files hold
// (stored ratings converted in), for whole matches, the soak test and the
// full-match benchmark.

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/RatingScales.h"
#include "data/records/SettingsRecord.h"
#include "data/records/TeamList.h"
#include "match/engine/MatchState.h"
#include "match/engine/TeamLoading.h"
#include "support/FixtureKind.h"

namespace quendara::test {

// What a line-up slot asks of its player.
enum class Role { Forward, Midfield, Defender, Ruck };

// The order of the tests matters: the second takes slots 18 and up before the defender test, so
// slot 17 alone falls through to Ruck. Of 22 slots, 0 to 5 are forwards, 6 to 10 and 18 to 21
// midfielders, 11 to 16 defenders.
inline Role roleOfSlot(int slot) {
    if (slot < 6) return Role::Forward;
    if (slot < 11 || slot >= 18) return Role::Midfield;
    if (slot < 17) return Role::Defender;
    return Role::Ruck;
}

// One player: stored ratings around the club's level, stronger where his
// role needs them.
inline PlayerRecord leaguePlayer(std::mt19937& gen, const std::string& club, int n, int level, Role role) {
    // Each call draws from the generator the whole roster shares, so adding, dropping or
    // reordering calls changes the later ratings and the players after this one. At level 48 with
    // bonus -20 the sum runs from 16 to 40 and is clamped to 30 to 40.
    auto stored = [&](int bonus) {
        std::uniform_int_distribution<int> d(-12, 12);
        return std::clamp(level + bonus + d(gen), 30, 99);
    };
    auto general = [&](int bonus) { return static_cast<float>(convertRatingIn(stored(bonus), ratingKindGeneral)); };
    const bool fwd = role == Role::Forward;
    const bool mid = role == Role::Midfield;
    const bool def = role == Role::Defender;
    const bool ruck = role == Role::Ruck;
    PlayerRecord p;
    p.firstName = club;
    p.surname = "Player" + std::to_string(n);
    p.name = p.firstName + " " + p.surname;
    p.team = club;
    p.pno = static_cast<std::int16_t>(n);
    p.preferredPos = fwd ? Position::Forward : mid ? Position::Center : def ? Position::Back : Position::Ruck;
    p.shortKick = general(mid ? 5 : 0);
    p.longKick = general(def ? 5 : 0);
    p.goalAccGrnd = general(fwd ? 8 : -5);
    p.goalAccMark = static_cast<float>(convertRatingIn(stored(fwd ? 8 : -5), ratingKindGoalAccMark));
    p.speed = general(mid ? 5 : 0);
    p.crumbs = general(mid ? 6 : 0);
    p.clearance = general(mid ? 6 : ruck ? 3 : -5);
    p.defGrnd = static_cast<float>(convertRatingIn(stored(def ? 8 : 0), ratingKindDefence));
    p.defAir = static_cast<float>(convertRatingIn(stored(def ? 8 : 0), ratingKindDefence));
    p.defOne = static_cast<float>(convertRatingIn(stored(def ? 8 : 0), ratingKindDefence));
    p.ho = general(ruck ? 20 : -20);
    p.strength = general(ruck ? 8 : 0);
    p.agility = general(mid ? 5 : 0);
    p.hBall = general(mid ? 5 : 0);
    p.tack = general(mid || def ? 4 : 0);
    p.discipline = general(0);
    p.freeKickTend = general(0);
    p.markContest = general(fwd || ruck ? 8 : 0);
    p.markUncontest = general(0);
    // Both factors are worked out from the converted kick ratings, so they must follow them and
    // draw nothing themselves.
    p.shortKickFactor = static_cast<float>(convertRatingIn(p.shortKick, ratingKindShortKickFactor));
    p.longKickFactor = static_cast<float>(convertRatingIn(p.longKick, ratingKindLongKickFactor));
    p.health = static_cast<float>(convertRatingIn(stored(0), ratingKindHealth));
    std::uniform_int_distribution<int> kick(35, 65);
    p.kickMax = static_cast<float>(kick(gen));
    std::uniform_int_distribution<int> sense(1, 100);
    p.goalSense = static_cast<float>(fwd ? std::max(sense(gen), 40) : sense(gen));
    std::uniform_int_distribution<int> share(0, 10);
    p.shortKickPer = static_cast<float>(20 + share(gen));
    p.longKickPer = static_cast<float>((def ? 25 : 15) + share(gen));
    p.runPer = static_cast<float>(6 + share(gen) / 2);
    // Handballs take what the other three shares leave, so the four add up to 100. A defender with
    // the highest draws gets 100 - 30 - 35 - 11 = 24, the lowest possible.
    p.hballPer = 100 - p.shortKickPer - p.longKickPer - p.runPer;
    // Follows the club's level, not the ratings drawn above: level 48 gives 43 to 53, kept as 4.3
    // to 5.3.
    p.overall = static_cast<float>(std::clamp(level + share(gen) - 5, 10, 99) / 10.0);
    std::uniform_int_distribution<int> type(1, 7);
    p.playerType = static_cast<std::int16_t>(type(gen));
    // As n counts from 1, the line-up's key forwards are players 2, 4 and 6 and its key defenders
    // 12, 14 and 16.
    p.keyPos = (fwd || def) && n % 2 == 0;
    p.defaultAggression = 50;
    p.confidence = 1;
    p.injuries = {InjuryEntry{}};
    p.reports = {ReportEntry{}};
    return p;
}

inline std::string leagueClubName(int k) {
    static const char* const kNames[] = {"Albatross", "Bandicoots", "Cockatoos", "Dingoes", "Echidnas", "Falcons",
                                         "Goannas",   "Herons",     "Ibises",    "Jabirus", "Kestrels", "Lorikeets",
                                         "Magpies",   "Numbats",    "Owls",      "Possums", "Quolls",   "Rosellas"};
    // Names repeat after 18, so club 18 shares its name and folder with club 0. k must not be
    // negative.
    return kNames[k % 18];
}

// Club k's roster: 24 players ("<club> Player<n>"), the first 22 a line-up
// in slot order; the level (stored scale) varies from club to club.
inline TeamListFile leagueRoster(int k) {
    std::mt19937 gen(static_cast<unsigned>(1000 + k));
    const std::string club = leagueClubName(k);
    // Levels run from 48 to 77: club 0 gets 48, club 4 gets 48 + 28 = 76, and club 5 wraps round
    // to 48 + 5 = 53.
    const int level = 48 + (k * 7) % 30;
    TeamListFile list = newTeamList();
    for (int n = 1; n <= 24; ++n) {
        // Players 23 and 24 have no slot and are made midfielders by passing slot 6.
        list.players.push_back(leaguePlayer(gen, club, n, level, roleOfSlot(n <= 22 ? n - 1 : 6)));
    }
    return list;
}

inline LineupNames leagueLineup(int k) {
    LineupNames names;
    for (int i = 0; i < kLineupSlots; ++i) {
        names[static_cast<std::size_t>(i)] = leagueClubName(k) + " Player" + std::to_string(i + 1);
    }
    return names;
}

inline void writeLeague(const std::filesystem::path& rosterFolder, int clubs) {
    for (int k = 0; k < clubs; ++k) {
        std::filesystem::create_directories(rosterFolder / leagueClubName(k));
        writeTeamList(nullptr, rosterFolder, leagueClubName(k), leagueRoster(k));
    }
}

// A background match of clubs `home` and `away` from the roster folder,
// ready for set-up.
inline void loadLeagueMatch(MatchState& s, const Settings& config, const std::filesystem::path& rosterFolder, int home,
                            int away, test::Kind kind = MatchStage::Season, SeasonPhase phase = SeasonPhase::Season) {
    s.club(Side::Team1) = leagueClubName(home);
    s.club(Side::Team2) = leagueClubName(away);
    s.stage = kind.stage;
    s.coaching = kind.coaching;
    s.seasonPhase = phase;
    s.matchQuarterLength = 20;
    // The length depends on the home club: club 3 gives 169, club 4 wraps round to 162.
    s.groundLength = 160 + (home * 3) % 10;
    s.groundWidth = 165;
    s.homeGroundAdvantage = 0.1f;
    loadTeamFromFile(s, Side::Team1, rosterFolder, leagueLineup(home), config);
    loadTeamFromFile(s, Side::Team2, rosterFolder, leagueLineup(away), config);
}

}  // namespace quendara::test

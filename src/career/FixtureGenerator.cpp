/*
 * Generates a season fixture for a league of 18 clubs. The clubs are put in a random order, and
 * the rounds are built from positions in that order in two tables indexed by slot and round. Later
 * steps move whole rounds, shuffle the matches inside a round and turn matches round to even out
 * home and away games. The steps depend on each other's round numbers and so can't be reordered
 * freely. Only at the end are the tables copied into a fixture, where venues and dates are added.
 */
#include "career/FixtureGenerator.h"

#include <array>
#include <map>
#include <utility>

#include "career/MatchDates.h"
#include "career/ScheduleError.h"
#include "data/Random.h"

namespace quendara {

namespace {

// Names are compared exactly, so a club spelled differently in the list is simply never part of a
// marquee pairing.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kMarquee = {{{"Bombers", "Blues"},
                                                                                    {"Bombers", "Tigers"},
                                                                                    {"Bombers", "Magpies"},
                                                                                    {"Blues", "Tigers"},
                                                                                    {"Blues", "Magpies"},
                                                                                    {"Crows", "Power"},
                                                                                    {"Dockers", "Eagles"},
                                                                                    {"Swans", "Giants"},
                                                                                    {"Suns", "Lions"}}};

// A draw-until-free loop gives up drawing after this many tries and takes
// the first free place, so a poor source can never hang it.
constexpr int kDrawBound = 1000;

// Looks for the pairing either way round, since who is at home doesn't matter here.
bool meetIn(const FixtureTables& t, int round, std::string_view a, std::string_view b) {
    for (int s = 1; s <= t.matchCount; ++s) {
        const auto& h = t.home[s][round];
        const auto& w = t.away[s][round];
        if ((h == a && w == b) || (h == b && w == a)) return true;
    }
    return false;
}

// Exchanges the whole column in both tables, so every match keeps its slot and its home side.
// Swapping a round with itself changes nothing.
void swapRounds(FixtureTables& t, int a, int b) {
    for (int s = 1; s <= t.matchCount; ++s) {
        std::swap(t.home[s][a], t.home[s][b]);
        std::swap(t.away[s][a], t.away[s][b]);
    }
}

void turnRound(FixtureTables& t, int slot, int round) { std::swap(t.home[slot][round], t.away[slot][round]); }

// Rejects any league the code below can't index. The position tables name places up to 18 and
// write round 23 directly, which takes at least 22 rounds asked for. An empty name would leave its
// place in the club order looking free, and a name given twice would share one home and away
// count.
void checkLeague(int matchesPerRound, const std::vector<std::string>& clubs, int rounds) {
    if (static_cast<int>(clubs.size()) != kFixtureClubs) {
        throw ScheduleError("A fixture can be generated for " + std::to_string(kFixtureClubs) +
                            " clubs only; the list has " + std::to_string(clubs.size()) + ".");
    }
    if (matchesPerRound != kFixtureMatches) {
        throw ScheduleError("A fixture of 18 clubs has 9 matches a round, not " +
                            std::to_string(matchesPerRound) + ".");
    }
    if (rounds < kFixtureMinRounds) {
        throw ScheduleError("A generated fixture needs at least " + std::to_string(kFixtureMinRounds) +
                            " rounds; " + std::to_string(rounds) + " were asked for.");
    }
    std::map<std::string, int> seen;
    for (const auto& c : clubs) {
        if (c.empty()) throw ScheduleError("The club list holds an empty name.");
        if (++seen[c] > 1) throw ScheduleError("The club list holds " + c + " twice.");
    }
}

}  // namespace

// Both dimensions are one larger than the counts, because slots and rounds are numbered from 1;
// index 0 stays blank.
FixtureTables::FixtureTables(int matchCount_, int rounds_)
    : matchCount(matchCount_),
      rounds(rounds_),
      home(static_cast<std::size_t>(matchCount_) + 1, std::vector<std::string>(static_cast<std::size_t>(rounds_) + 1)),
      away(static_cast<std::size_t>(matchCount_) + 1, std::vector<std::string>(static_cast<std::size_t>(rounds_) + 1)) {}

bool isMarqueePairing(const std::string& home, const std::string& away) {
    for (const auto& [a, b] : kMarquee) {
        if ((home == a && away == b) || (home == b && away == a)) return true;
    }
    return false;
}

// Swaps the given round with a drawn one that holds no marquee pairing, so pairings already placed
// there aren't moved away. After 99 draws without such a round, the last one drawn is used anyway.
void swapRnd(FixtureTables& t, int round, Random& random) {
    int drawn = 1;
    for (int tries = 0; tries < 99; ++tries) {
        drawn = random.random(t.matchCount - 1, 1);
        bool marquee = false;
        for (int s = 1; s <= t.matchCount && !marquee; ++s) {
            marquee = isMarqueePairing(t.home[s][drawn], t.away[s][drawn]);
        }
        if (!marquee) break;
    }
    swapRounds(t, round, drawn);
}

FixtureFile generateSchedule(bool blockbusterMode, int matchesPerRound, const std::vector<std::string>& clubs,
                             int rounds, const SeasonCalendar& calendar, Random& random) {
    checkLeague(matchesPerRound, clubs, rounds);
    const int n = kFixtureClubs;
    const int m = matchesPerRound;
    // One round more than asked for, because the bye rounds spread two rounds' worth of matches
    // over three: 3 times 6 is 2 times 9. Each club sits out one of them.
    const int total = rounds + 1;
    FixtureTables t(m, total);

    // Random club order P(1..n).
    std::vector<std::string> p(static_cast<std::size_t>(n) + 1);
    for (const auto& club : clubs) {
        int pos = 0;
        for (int tries = 0; tries < kDrawBound && pos == 0; ++tries) {
            const int d = random.random(n, 1);
            if (p[d].empty()) pos = d;
        }
        // Runs only when the draws found nothing. A free place must exist, as there are as many
        // places as clubs.
        for (int i = 1; pos == 0; ++i) {
            if (p[i].empty()) pos = i;
        }
        p[pos] = club;
    }

    // Single round robin by the circle method, P(n) fixed.
    for (int r = 1; r <= n - 1; ++r) {
        for (int k = 1; k <= m - 1; ++k) {
            // Positions move one step back each round and wrap from 1 to 17, never to 18, which
            // stays fixed. In round 1 slot 1 is position 1 against 17; in round 2 it is 17 against
            // 16.
            t.home[k][r] = p[k >= r ? k - r + 1 : k - r + n];
            const int a = n - r - k + 1;
            t.away[k][r] = p[a >= 1 ? a : 2 * n - r - k];
        }
        // The last slot takes the position left without a partner and gives it the fixed club:
        // position 9 in round 1, 8 in round 2, and 17 again in round 10.
        const int h = m - r + 1;
        t.home[m][r] = p[h >= 1 ? h : n + m - r];
        t.away[m][r] = p[n];
    }

    // Marquee pairings into the first five rounds.
    if (blockbusterMode) {
        for (const auto& [a, b] : kMarquee) {
            bool early = false;
            for (int r = 1; r <= 5 && !early; ++r) early = meetIn(t, r, a, b);
            if (early) continue;
            // In a single round robin two clubs meet once, so at most one round is found here.
            int last = 0;
            for (int r = 6; r <= n - 1; ++r) {
                if (meetIn(t, r, a, b)) last = r;
            }
            if (last != 0) swapRnd(t, last, random);
        }
    }

    // The fixed club has been the away side in all 17 rounds so far. Turning its match from round
    // 6 on leaves it 5 away and 12 home games.
    for (int r = 6; r <= n - 1; ++r) turnRound(t, m, r);

    // Return matches of rounds 1..5.
    for (int j = 1; j <= 5; ++j) {
        for (int s = 1; s <= m; ++s) {
            t.home[s][n - 1 + j] = t.away[s][j];
            t.away[s][n - 1 + j] = t.home[s][j];
        }
    }

    // Fixed rounds by positions; unlisted slots empty.
    const std::vector<std::pair<int, std::vector<std::pair<int, int>>>> fixed = {
        {18, {{7, 18}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}}},
        {19, {{18, 1}, {17, 2}, {16, 3}, {15, 4}, {14, 5}, {13, 6}}},
        {20, {{1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}}},
        {23, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}, {17, 18}}}};
    // Rounds 18 to 20 already hold return matches, which are replaced here, so this must follow
    // the loop above; the returns in 21 and 22 stay. In the three short rounds each position
    // appears exactly twice: position 1 plays in 19 and 20 and rests in 18.
    for (const auto& [round, matches] : fixed) {
        for (int s = 1; s <= m; ++s) {
            const bool listed = s <= static_cast<int>(matches.size());
            t.home[s][round] = listed ? p[matches[s - 1].first] : "";
            t.away[s][round] = listed ? p[matches[s - 1].second] : "";
        }
    }

    // The bye rounds move to 12..14.
    swapRounds(t, 12, 18);
    swapRounds(t, 13, 19);
    swapRounds(t, 14, 20);

    // Match order within each round.
    for (int r = 1; r <= total; ++r) {
        // The short rounds shuffle only slots 1 to 6, so their empty slots stay at the end.
        const int k = r >= 12 && r <= 14 ? 6 : m;
        std::vector<std::pair<std::string, std::string>> taken;
        for (int s = 1; s <= k; ++s) {
            taken.emplace_back(std::move(t.home[s][r]), std::move(t.away[s][r]));
            // A moved-from string has no guaranteed content, and the placing below takes an empty
            // home name to mean a free slot.
            t.home[s][r].clear();
            t.away[s][r].clear();
        }
        for (auto& [h, a] : taken) {
            int slot = 0;
            for (int tries = 0; tries < kDrawBound && slot == 0; ++tries) {
                const int d = random.random(k, 1);
                if (t.home[d][r].empty()) slot = d;
            }
            for (int i = 1; slot == 0 && i <= k; ++i) {
                if (t.home[i][r].empty()) slot = i;
            }
            if (slot == 0) slot = 1;  // only empty matches remain to place
            t.home[slot][r] = std::move(h);
            t.away[slot][r] = std::move(a);
        }
    }

    // Home and away, first pass.
    std::map<std::string, int> homeCount, awayCount;
    // Filters out empty slots before the maps are indexed, since indexing with an unknown name
    // would add an entry for it.
    auto clubIndexIs = [&](const std::string& name) { return !name.empty() && homeCount.count(name) != 0; };
    for (const auto& c : clubs) homeCount[c] = awayCount[c] = 0;
    for (int r = 1; r <= total; ++r) {
        for (int s = 1; s <= m; ++s) {
            const std::string& h = t.home[s][r];
            const std::string& a = t.away[s][r];
            // The counts cover earlier rounds only. One club's need is enough: an away club with 2
            // home and 3 away games gets the match turned, even if that doesn't suit the other.
            const bool turn = (clubIndexIs(a) && homeCount[a] < awayCount[a]) ||
                              (clubIndexIs(h) && awayCount[h] < homeCount[h]);
            if (turn) turnRound(t, s, r);
        }
        // Counted after the whole round has been turned, so the counts match what the table now
        // says.
        for (int s = 1; s <= m; ++s) {
            if (clubIndexIs(t.home[s][r])) ++homeCount[t.home[s][r]];
            if (clubIndexIs(t.away[s][r])) ++awayCount[t.away[s][r]];
        }
    }

    // Second pass: a club at 12 away (or home) trades one fixture with the
    // first club at 10.
    for (int r = 1; r <= total; ++r) {
        for (const auto& v : clubs) {
            for (int s = 1; s <= m; ++s) {
                if (t.away[s][r] == v && awayCount[v] == 12) {
                    // With 22 games each, 12 away means 10 home, and the partner has the reverse;
                    // turning one match brings both to 11 and 11. Only the first club at 10 is
                    // tried at this point, and nothing changes if v has no away match against it.
                    for (const auto& i : clubs) {
                        if (i == v || awayCount[i] != 10) continue;
                        for (int rr = 1; rr <= total; ++rr) {
                            for (int ss = 1; ss <= m; ++ss) {
                                if (t.away[ss][rr] == v && t.home[ss][rr] == i) {
                                    turnRound(t, ss, rr);
                                    // The counts must follow each turn at once, because the tests
                                    // in the loops around this read them again.
                                    --awayCount[v], ++homeCount[v], ++awayCount[i], --homeCount[i];
                                }
                            }
                        }
                        break;
                    }
                }
                // The same trade with home and away exchanged.
                if (t.home[s][r] == v && homeCount[v] == 12) {
                    for (const auto& i : clubs) {
                        if (i == v || homeCount[i] != 10) continue;
                        for (int rr = 1; rr <= total; ++rr) {
                            for (int ss = 1; ss <= m; ++ss) {
                                if (t.home[ss][rr] == v && t.away[ss][rr] == i) {
                                    turnRound(t, ss, rr);
                                    --homeCount[v], ++awayCount[v], ++homeCount[i], --awayCount[i];
                                }
                            }
                        }
                        break;
                    }
                }
            }
        }
    }

    // The file: pre-season round 1 pairs the order two by two, then the season.
    FixtureFile f = emptyFixture(total, m);
    FixtureRound& cup = (*f.preseasonRounds)[1];
    // Positions 2 and 1 meet in slot 1, and 18 and 17 in slot 9. The first five matches form one
    // group and the other four the second.
    for (int k = 1; k <= m; ++k) {
        (*cup.homeTeams)[k] = p[2 * k];
        (*cup.awayTeams)[k] = p[2 * k - 1];
        (*cup.venues)[k] = pickHomeGround(p[2 * k], random);
        (*cup.groupFlags)[k] = k <= 5 ? -1 : 0;
        (*cup.matchDates)[k] = getRoundDate(calendar, SeasonPhase::Pre, 1, k, m);
    }
    // Copied only now, because the venue depends on the home club and the passes above may still
    // have turned the match.
    for (int r = 1; r <= total; ++r) {
        FixtureRound& round = (*f.seasonRounds)[r];
        for (int s = 1; s <= m; ++s) {
            (*round.homeTeams)[s] = t.home[s][r];
            (*round.awayTeams)[s] = t.away[s][r];
            (*round.venues)[s] = pickHomeGround(t.home[s][r], random);
            (*round.matchDates)[s] = getRoundDate(calendar, SeasonPhase::Season, r, s, m);
        }
    }
    return f;
}

void generateSchedule(bool blockbusterMode, const std::filesystem::path& scheduleFile, int matchesPerRound,
                      const std::vector<std::string>& clubs, int rounds, const SeasonCalendar& calendar,
                      Random& random) {
    // The fixture is finished before the file is opened for writing, so a league that is refused
    // leaves an existing file as it was.
    writeFixtureFile(scheduleFile, generateSchedule(blockbusterMode, matchesPerRound, clubs, rounds, calendar, random));
}

}  // namespace quendara

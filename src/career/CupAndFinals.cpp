/*
 * Draws the next knock-out matches of a career from results already stored in its database and
 * puts them into the fixture. Each draw first gets a round whose lists are long enough, then reads
 * the earlier results or the ladder, and fills clubs, dates and venues by slot. The stored order
 * of the results decides which slot a club goes to, so it matters as much as the scores. The
 * overloads that take a path wrap the in-memory ones between reading and writing the file.
 */
#include "career/CupAndFinals.h"

#include "career/SeasonLadder.h"

#include <string>
#include <vector>

#include "career/MatchDates.h"
#include "career/ScheduleError.h"
#include "data/Database.h"
#include "data/Random.h"

namespace quendara {

namespace {

struct Result {
    std::string home;
    std::string away;
    int homeTotal = 0;
    int awayTotal = 0;

    // Both functions test the same strict comparison, so they never name the same side: at 80 to
    // 80 the winner is the away club and the loser the home club.
    const std::string& winner() const { return homeTotal > awayTotal ? home : away; }
    const std::string& loser() const { return homeTotal > awayTotal ? away : home; }
};

// rowid is the order the results were stored in.
std::vector<Result> results(Database& db, std::string_view type, int round, bool byMargin) {
    std::string sql =
        "SELECT HomeTeam, AwayTeam, HTeamTotalFinal, ATeamTotalFinal FROM TeamResults "
        "WHERE Type = ? AND Rnd = ? ORDER BY ";
    // The rowid keeps equal margins in a fixed order; without it their order, and so the pairings,
    // would be left to the database.
    sql += byMargin ? "ABS(HTeamTotalFinal - ATeamTotalFinal) DESC, rowid" : "rowid";
    RecordSet rs = db.query(sql, {std::string(type), round});
    std::vector<Result> out;
    for (; !rs.eof(); rs.moveNext()) {
        out.push_back({rs.getText("HomeTeam"), rs.getText("AwayTeam"), rs.getInt("HTeamTotalFinal"),
                       rs.getInt("ATeamTotalFinal")});
    }
    return out;
}

// Finds the round and proves that slots 1 to `slots` can be indexed in its lists, because the
// callers write to them without further checks. Slot 0 counts as an element, so a round of 4
// matches needs lists of at least 5. The group flags are tested only on request, since finals
// rounds carry a single one.
FixtureRound& roundWithSlots(DynamicList<FixtureRound>& list, const char* what, int round, int slots,
                             bool groups) {
    FixtureRound* r = findRound(list, round);
    const auto has = [&](const auto& l, int upper) { return l && static_cast<int>(l->size()) > upper; };
    if (!r || !has(r->homeTeams, slots) || !has(r->awayTeams, slots) || !has(r->matchDates, slots) ||
        !has(r->venues, slots) || (groups && !has(r->groupFlags, slots))) {
        throw ScheduleError(std::string("The fixture has no ") + what + " " + std::to_string(round) + " of " +
                            std::to_string(slots) + " matches.");
    }
    return *r;
}

// Does no range check of its own; the round must have come through roundWithSlots with at least
// this slot.
void setSlot(FixtureRound& r, int slot, bool home, const std::string& club) {
    (home ? *r.homeTeams : *r.awayTeams)[static_cast<std::size_t>(slot)] = club;
}

}  // namespace

void setNextPreseasonRound(FixtureFile& fixture, Database& db, const SeasonCalendar& calendar, int round,
                           Random& random) {
    if (round < 2 || round > 4) return;
    const int slots = round == 2 ? 4 : round == 3 ? 2 : 1;
    FixtureRound& r = roundWithSlots(fixture.preseasonRounds, "pre-season round", round, slots, true);
    // Round 3 starts 14 days after the first pre-season week.
    const double start = preseasonStartDate(calendar) + 7.0 * (round - 1);
    // Places the home club together with what depends on the slot or on that club; the away club
    // is set separately. In round 2, slots 1 and 2 get flag -1 and slots 3 and 4 get 0; in round 3
    // only slot 1 gets -1.
    auto place = [&](int slot, const std::string& club) {
        const auto i = static_cast<std::size_t>(slot);
        (*r.homeTeams)[i] = club;
        (*r.venues)[i] = pickHomeGround(club, random);
        (*r.matchDates)[i] = start + (slot == 1 ? 4 : 5);  // Friday, then Saturday
        (*r.groupFlags)[i] = slot <= (round == 2 ? 2 : 1) ? -1 : 0;
    };
    if (round == 2) {
        const auto rows = results(db, "Pre", 1, true);
        // The away slots run backwards so that large margins meet small ones: the fifth largest
        // goes to slot 4 against the fourth, the eighth to slot 1 against the first. A ninth
        // winner is left out by the bound of 8.
        const int homeSlots[] = {1, 2, 3, 4}, awaySlots[] = {4, 3, 2, 1};
        for (std::size_t w = 0; w < rows.size() && w < 8; ++w) {
            if (w < 4) {
                place(homeSlots[w], rows[w].winner());
            } else {
                setSlot(r, awaySlots[w - 4], false, rows[w].winner());
            }
        }
        return;
    }
    const auto rows = results(db, "Pre", round - 1, false);
    int slot = 1;
    // Two results fill one slot, so the slot moves on only after the away club: results 0 and 1
    // make slot 1, results 2 and 3 make slot 2.
    for (std::size_t i = 0; i < rows.size() && slot <= slots; ++i) {
        if (i % 2 == 0) {
            place(slot, rows[i].winner());
        } else {
            setSlot(r, slot, false, rows[i].winner());
            ++slot;
        }
    }
}

void setNextFinalsWeek(FixtureFile& fixture, Database& db, double weekDate, int round, Random& random) {
    if (round == 1) {
        FixtureRound& r = roundWithSlots(fixture.finalsRounds, "finals week", 2, 4, false);
        RecordSet ladder = db.query("SELECT TeamName FROM LadderNormal ORDER BY " + std::string(kLadderOrderBy));
        std::vector<std::string> clubs;
        for (; !ladder.eof() && clubs.size() < 8; ladder.moveNext()) clubs.push_back(ladder.getText("TeamName"));
        // Checked before the round is changed, and the pairs below index all eight places.
        if (clubs.size() < 8) {
            throw ScheduleError("The ladder has " + std::to_string(clubs.size()) +
                                " clubs; the finals need eight.");
        }
        // Drawn up in the week off, played the week after.
        const double played = weekDate + 7;
        // Ladder places counted from 1, home club first; the index into clubs is one less. The
        // days below belong to the same slots and count from Monday, so 4 is Friday and 6 is
        // Sunday.
        const int pairs[4][2] = {{6, 7}, {5, 8}, {2, 3}, {1, 4}};
        const int days[4] = {4, 5, 5, 6};
        for (int s = 1; s <= 4; ++s) {
            const auto i = static_cast<std::size_t>(s);
            (*r.homeTeams)[i] = clubs[static_cast<std::size_t>(pairs[s - 1][0] - 1)];
            (*r.awayTeams)[i] = clubs[static_cast<std::size_t>(pairs[s - 1][1] - 1)];
            (*r.matchDates)[i] = played + days[s - 1];
            (*r.venues)[i] = pickHomeGround((*r.homeTeams)[i], random);
        }
        return;
    }
    if (round == 3 || round == 4) {
        FixtureRound& r = roundWithSlots(fixture.finalsRounds, "finals week", round, 2, false);
        if (round == 3) {
            // Results 0 and 1 are the matches whose losers are out, results 2 and 3 those whose
            // losers get a second chance and now play at home. This holds only while week 2 is
            // stored in slot order.
            const auto rows = results(db, "Finals", 2, false);
            if (rows.size() > 0) setSlot(r, 1, false, rows[0].winner());
            if (rows.size() > 1) setSlot(r, 2, false, rows[1].winner());
            if (rows.size() > 2) setSlot(r, 1, true, rows[2].loser());
            if (rows.size() > 3) setSlot(r, 2, true, rows[3].loser());
        } else {
            const auto qualifying = results(db, "Finals", 2, false);
            if (qualifying.size() > 2) setSlot(r, 1, true, qualifying[2].winner());
            if (qualifying.size() > 3) setSlot(r, 2, true, qualifying[3].winner());
            // The semi-final winners cross over. The first semi-final holds the loser of
            // qualifying match 2, whose winner is at home in slot 1, so its winner goes to slot 2
            // and those two clubs can't meet again yet.
            const auto semis = results(db, "Finals", 3, false);
            if (semis.size() > 0) setSlot(r, 2, false, semis[0].winner());
            if (semis.size() > 1) setSlot(r, 1, false, semis[1].winner());
        }
        // Runs after the clubs are set, because the venue is picked for the home club now in the
        // slot.
        for (int s = 1; s <= 2; ++s) {
            const auto i = static_cast<std::size_t>(s);
            (*r.matchDates)[i] = weekDate + (s == 1 ? 4 : 5);
            (*r.venues)[i] = pickHomeGround((*r.homeTeams)[i], random);
        }
        return;
    }
    if (round == 5) {
        FixtureRound& r = roundWithSlots(fixture.finalsRounds, "finals week", 5, 1, false);
        const auto rows = results(db, "Finals", 4, false);
        if (rows.size() > 0) setSlot(r, 1, false, rows[0].winner());
        if (rows.size() > 1) setSlot(r, 1, true, rows[1].winner());
        (*r.matchDates)[1] = weekDate + 5;
        (*r.venues)[1] = "MCG";
    }
}

void setNextPreseasonRound(const std::filesystem::path& fixtureFile, Database& db, const SeasonCalendar& calendar,
                           int round, Random& random) {
    if (round < 2 || round > 4) return;
    FixtureFile f = readFixtureFile(fixtureFile);
    setNextPreseasonRound(f, db, calendar, round, random);
    writeFixtureFile(fixtureFile, f);
}

void setNextFinalsWeek(const std::filesystem::path& fixtureFile, Database& db, double weekDate, int round,
                       Random& random) {
    // Must list the same rounds the in-memory draw acts on. A draw that throws ends before the
    // write, so the file keeps its old contents.
    if (round != 1 && round != 3 && round != 4 && round != 5) return;
    FixtureFile f = readFixtureFile(fixtureFile);
    setNextFinalsWeek(f, db, weekDate, round, random);
    writeFixtureFile(fixtureFile, f);
}

}  // namespace quendara

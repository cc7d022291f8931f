// The weekly injury countdown: heal days by draw, the effect and flags it
// leaves, and the Injury rows it keeps in step.
#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "development/InjuryCountdown.h"
#include "support/Draws.h"
#include "support/TempDir.h"

using namespace quendara;

namespace {

// An OLE date counts days, so kToday - 7 is one week earlier and no calendar arithmetic is needed.
constexpr double kToday = 44000;

// The current length and the starting length are separate because the effect is the share of the
// starting days still left. The effect defaults to 100, a full injury.
InjuryEntry entry(const char* type, double date, int length, int start, float effect = 100) {
    InjuryEntry e;
    e.injuryType = type;
    e.injuryDate = date;
    e.injuryLength = static_cast<std::int16_t>(length);
    e.injuryLengthStart = static_cast<std::int16_t>(start);
    e.injuryEffect = effect;
    e.injuryIndex = 3;
    return e;
}

// Element 0 is a blank entry, so the real injuries start at index 1 in the checks below. The rows
// returned by countDownPlayer have no such blank, which is why injuries[1] goes with rows[0]. Both
// flags start at -1, meaning set, so a test can see which of them the countdown clears.
PlayerRecord injured(std::vector<InjuryEntry> entries) {
    PlayerRecord p;
    p.name = "Sam O'Brien";
    p.injured = -1;
    p.available = -1;
    p.injuries.push_back(InjuryEntry{});
    for (InjuryEntry& e : entries) p.injuries.push_back(std::move(e));
    return p;
}

TEST(InjuryCountdown, HealDaysFollowTheTableAtEveryBandEdge) {
    // Each pair names a draw from 1 to 100 and the days it heals, taken at both ends of a band.
    // Days fall from 14 to 0 as the draw rises, but the last band, 98 to 100, goes back up to 7.
    const std::pair<int, int> cases[] = {{1, 14}, {2, 13}, {3, 12}, {4, 12}, {5, 11}, {7, 11}, {8, 10}, {11, 10},
                                         {12, 9}, {17, 9}, {18, 8}, {25, 8}, {26, 7}, {63, 7}, {64, 6}, {73, 6},
                                         {74, 5}, {81, 5}, {82, 4}, {87, 4}, {88, 3}, {91, 3}, {92, 2}, {94, 2},
                                         {95, 1}, {96, 1}, {97, 0}, {98, 7}, {100, 7}};
    for (const auto& [draw, days] : cases) EXPECT_EQ(healDays(draw), days) << "draw " << draw;
}

TEST(InjuryCountdown, EffectFollowsTheDaysLeftButAnInjuryOfTodayStaysFull) {
    // 20 of 20 days, 14 heal: 6 left is 30 percent, not above the line.
    PlayerRecord p = injured({entry("Knee", kToday - 7, 20, 20)});
    p.injuredListWeeks = 2;
    Random r = Random::scripted({test::pct(1)});
    auto rows = countDownPlayer(p, kToday, r);
    EXPECT_EQ(p.injuries[1].injuryLength, 6);
    EXPECT_FLOAT_EQ(p.injuries[1].injuryEffect, 30.0f);
    EXPECT_EQ(p.injured, 0);
    EXPECT_EQ(p.available, -1);  // only ever cleared here
    EXPECT_EQ(p.injuredListWeeks, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].healed);
    EXPECT_EQ(rows[0].injuryLength, 6);

    // Hurt today: the draw still shortens the days, the effect stays 100.
    PlayerRecord today = injured({entry("Hamstring", kToday, 10, 10)});
    Random r2 = Random::scripted({test::pct(1)});
    countDownPlayer(today, kToday, r2);
    // 10 days less the 14 healed gives -4. The value is kept below zero here, since an injury of
    // today is not closed whatever the draw.
    EXPECT_EQ(today.injuries[1].injuryLength, -4);
    EXPECT_FLOAT_EQ(today.injuries[1].injuryEffect, 100.0f);
    // With the effect still at 100 the player remains injured, and this is the case that clears
    // his availability.
    EXPECT_EQ(today.injured, -1);
    EXPECT_EQ(today.available, 0);
}

TEST(InjuryCountdown, AnyActiveEntryKeepsThePlayerInjuredAndRetiredEntriesAreLeftAlone) {
    // The three entries cover the outcomes of a draw of 30, which heals 7 days. 40 - 7 leaves 33,
    // or 82.5 percent, so that injury stays active; 3 - 7 falls below zero, so that one is closed.
    // The negative effect marks the retired entry, which the countdown passes over.
    const InjuryEntry active = entry("Knee", kToday - 7, 40, 40);   // 33 left: 82 percent
    const InjuryEntry healing = entry("Ankle", kToday - 7, 3, 10);  // below 0: healed
    const InjuryEntry retired = entry("Groin", kToday - 70, 5, 10, -20);

    PlayerRecord activeLast = injured({healing, active});
    Random r1 = Random::scripted({test::pct(30), test::pct(30)});
    const auto rows = countDownPlayer(activeLast, kToday, r1);
    EXPECT_EQ(activeLast.injured, -1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0].healed);
    // A healed entry is brought up to 0 days rather than left at -4, and it takes today as its
    // recovery date.
    EXPECT_EQ(rows[0].injuryLength, 0);
    EXPECT_FLOAT_EQ(rows[0].effect, 0.0f);
    EXPECT_EQ(activeLast.injuries[1].injuryRecoverDate, kToday);

    // The active entry first and a healed one after it: still injured,
    // he must not be picked.
    PlayerRecord healedLast = injured({active, healing});
    Random r2 = Random::scripted({test::pct(30), test::pct(30)});
    countDownPlayer(healedLast, kToday, r2);
    EXPECT_EQ(healedLast.injured, -1);

    // A retired last entry takes no draw and does not hide the active one.
    PlayerRecord retiredLast = injured({active, retired});
    Random r3 = Random::scripted({test::pct(30)});
    EXPECT_EQ(countDownPlayer(retiredLast, kToday, r3).size(), 1u);
    // The script holds a single draw, for the active entry; an empty script and one returned row
    // show that the retired entry used neither.
    EXPECT_TRUE(r3.scriptEmpty());
    EXPECT_EQ(retiredLast.injured, -1);
    EXPECT_EQ(retiredLast.injuries[2], retired);

    // Only healed and retired entries: fit again.
    PlayerRecord healedOnly = injured({healing, retired});
    Random r5 = Random::scripted({test::pct(30)});
    countDownPlayer(healedOnly, kToday, r5);
    // The flag is cleared only because no active entry is left; the retired one does not count as
    // an injury.
    EXPECT_EQ(healedOnly.injured, 0);

    // Without entries the flag stays as it was.
    PlayerRecord none = injured({});
    // The script is empty because a player without entries must not cost a draw.
    Random r4 = Random::scripted({});
    EXPECT_TRUE(countDownPlayer(none, kToday, r4).empty());
    EXPECT_EQ(none.injured, -1);
}

TEST(InjuryCountdown, RowsFollowTheEntriesAndAHealedOneClearsTheOlderRow) {
    test::TempDir dir;
    Database db(dir.path() / "seasonData.mdb", OpenMode::Create);
    schema::createSeasonDataDb(db);
    const auto add = [&](const char* type, double date, int length) {
        db.exec(
            "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength, InjuryDate, "
            "InjuryEffect) VALUES ('Season', 3, ?, 'Cats', ?, ?, ?, 100)",
            {"Sam O'Brien", type, length, isoFromOle(date)});
    };
    // This row has no matching entry in the player record. It shares only the name and the injury
    // type with the ankle that heals, and it must be closed along with it.
    add("Ankle", kToday - 70, 12);  // an earlier ankle, never closed
    add("Ankle", kToday - 7, 10);
    add("Knee", kToday - 7, 40);
    // The record has 3 ankle days left while its row still says 10, so the row must take the
    // entry's new figure instead of being counted down by itself.
    PlayerRecord p = injured({entry("Ankle", kToday - 7, 3, 10), entry("Knee", kToday - 7, 40, 40)});
    Random r = Random::scripted({test::pct(30), test::pct(30)});
    // countDownPlayer changes only the record and describes the outcome; the table follows when
    // those rows are applied.
    applyInjuryRows(db, countDownPlayer(p, kToday, r));

    // Sorting by rowid returns the rows in the order they were added: older ankle, recent ankle,
    // knee.
    RecordSet rs =
        db.query("SELECT InjuryType, InjuryLength, InjuryEffect, InjuryRecoverDate FROM Injury ORDER BY rowid");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.getInt("InjuryLength"), 0);  // the older ankle
    EXPECT_EQ(rs.getDouble("InjuryEffect"), 0.0);
    rs.moveNext();
    EXPECT_EQ(rs.getInt("InjuryLength"), 0);
    EXPECT_EQ(rs.getText("InjuryRecoverDate"), isoFromOle(kToday));
    rs.moveNext();
    EXPECT_EQ(rs.getInt("InjuryLength"), 33);
    EXPECT_NEAR(rs.getDouble("InjuryEffect"), 82.5, 1e-3);
}

}  // namespace

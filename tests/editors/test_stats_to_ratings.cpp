// Stats to ratings: name similarity, the column proposal, the rating rules
// and a conversion, name fix and reset on small databases.
#include <gtest/gtest.h>

#include "data/Random.h"
#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "editors/players/NameFixing.h"
#include "editors/players/StatsRatingRules.h"
#include "editors/players/StatsToRatings.h"
#include "support/TempDir.h"
#include "test_roster_fixture.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

// Draws that add no noise: random(2, -2) and random(5, -5) give 0.
Random quiet(int draws) {
    // A value of 0.5 lands in the middle of a symmetric range: floor(0.5 x 5) - 2 and floor(0.5 x
    // 11) - 5 are both 0. The number of draws matters, because tests check afterwards that the
    // script was used up.
    Random r = Random::scripted({});
    for (int i = 0; i < draws; ++i) r.script({0.5});
    return r;
}

// The score is twice the matched letters over the total length of both names. Smith and Smyth
// share Sm and th, so 2 x 4 / 10 = 0.8; Dan and Daniel give 2 x 3 / 9. Two empty names would
// divide zero by zero and count as equal instead.
TEST(SearchMatch, ScoresLikenessOfNames) {
    const struct {
        const char* a;
        const char* b;
        double score;
    } cases[] = {
        {"Sam O'Brien", "SAM O'BRIEN", 1.0},  // letter case aside
        {"", "", 1.0},
        {"Smith", "", 0.0},
        {"", "Smith", 0.0},
        {"abc", "xyz", 0.0},
        {"Smith", "Smyth", 0.8},       // one middle letter
        {"ABCD", "ABXCD", 8.0 / 9.0},  // the run, then each side of it
        {"Dan", "Daniel", 6.0 / 9.0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(searchMatch(c.a, c.b), c.score) << c.a << " / " << c.b;
    // 0.8 is not enough to be suggested.
    EXPECT_EQ(suggestNames("Smith", {"Smyth", "smith", "Smithy", "Jones"}),
              (std::vector<std::string>{"smith", "Smithy"}));
}

TEST(StatMapping, ProposesColumnsByAliasTheLastMatchWinning) {
    // A season table of the historical database.
    const std::vector<std::string> season = {"team",  "Name",  "Games", "kicks",  "marks", "hballs",
                                             "disp",  "goals", "Pts",   "ho",     "tack",  "Rebnd",
                                             "Ins50", "clear", "CLng",  "Free F", "Free A"};
    const StatMapping m = proposeMapping(season);
    // The mapping is an array of column names indexed by the statistic's enum value.
    auto at = [&](MappedStat s) { return m[static_cast<std::size_t>(s)]; };
    EXPECT_EQ(at(MappedStat::Player), "Name");
    EXPECT_EQ(at(MappedStat::Games), "Games");
    EXPECT_EQ(at(MappedStat::Disposals), "disp");
    EXPECT_EQ(at(MappedStat::Handballs), "hballs");
    EXPECT_EQ(at(MappedStat::Clearances), "clear");
    EXPECT_EQ(at(MappedStat::Points), "Pts");
    EXPECT_EQ(at(MappedStat::FreesFor), "Free F");
    EXPECT_EQ(at(MappedStat::FreesAgainst), "Free A");
    EXPECT_EQ(at(MappedStat::Ins50), "Ins50");
    EXPECT_EQ(at(MappedStat::Reb50), "Rebnd");
    EXPECT_EQ(at(MappedStat::Kicks), "kicks");
    // A statistic without a matching column is left as an empty name.
    EXPECT_EQ(at(MappedStat::Bounces), "");

    // Both spellings fit the same statistic, and the later column replaces the earlier one.
    const StatMapping twice = proposeMapping({"Disposals", "Disp", "I50", " I50"});
    EXPECT_EQ(twice[static_cast<std::size_t>(MappedStat::Disposals)], "Disp");
    EXPECT_EQ(twice[static_cast<std::size_t>(MappedStat::Ins50)], " I50") << "an alias keeps its leading blank";
}

// Cases sit on both sides of a cut: 23 crumbs earn 93, while 22.9 falls to 89. What reaches no
// cut, even a negative value, gets the bottom rating of 37. For clearances zero stays at the
// bottom and the smallest positive value already rises to 41.
TEST(StatBands, FirstCutReachedGivesTheRating) {
    const struct {
        StatBand band;
        double x;
        int rating;
    } cases[] = {
        {StatBand::Crumbs, 23, 93},         {StatBand::Crumbs, 22.9, 89},        {StatBand::Crumbs, 2.9, 37},
        {StatBand::Crumbs, -4, 37},         {StatBand::Clearance, 0, 37},        {StatBand::Clearance, 0.01, 41},
        {StatBand::HitOuts, 6, 85},         {StatBand::HitOuts, 1.5, 53},        {StatBand::HitOuts, 33, 89},
        {StatBand::MarkUncontest, 0.2, 37}, {StatBand::MarkUncontest, 0.21, 41}, {StatBand::Speed, 0.15, 45},
        {StatBand::Speed, 0.17, 53},        {StatBand::GoalAccuracy, 0.125, 41}, {StatBand::Frees, 2.5, 93},
    };
    for (const auto& c : cases) EXPECT_EQ(bandRating(c.band, c.x), c.rating) << static_cast<int>(c.band) << " " << c.x;
}

// The arguments are kicking efficiency, disposals, handballs, metres gained and bounces. Kicks are
// disposals less handballs, so 20 and 8 leave 12. These figures are also those of Sam O'Brien's
// row in StatsDbTest, which is why 80 and 66 come back there.
TEST(StatRules, KickingAndHandballFollowTheirTables) {
    // 364 metres over 12 kicks: long 76 x 1.05, short 60 x 1.1.
    EXPECT_EQ(longKickBase(66, 20, 8, 400, 1), 80);
    EXPECT_EQ(shortKickBase(66, 20, 8, 400, 1), 66);
    // No kicks divides by 1; the clamp holds both ends.
    EXPECT_EQ(longKickBase(90, 5, 5, 500, 0), 92);
    // The two kicks have different floors: 45 for the short one and 40 for the long one.
    EXPECT_EQ(shortKickBase(10, 5, 5, 0, 0), 45);
    EXPECT_EQ(longKickBase(10, 10, 0, 0, 0), 40);
    // 40 % handballs gives 61; efficiency 75 x 1.1; the position last.
    EXPECT_EQ(handballBase(75, 20, 8, parsePosition("Center")), 74);
    // Just the position differs from the line above. Text that matches no position still gets a
    // rating, which lies between those of Center and Ruck.
    EXPECT_EQ(handballBase(75, 20, 8, parsePosition("Ruck")), 57);
    EXPECT_EQ(handballBase(75, 20, 8, parsePosition("center")), 67) << "positions compare exactly";
    EXPECT_EQ(handballBase(95, 10, 9, parsePosition("Center")), 94);
}

TEST(StatRules, PlayStyleSharesSumTo100WithNoneNegative) {
    const struct {
        int run;
        double d, h;
        const char* pos;
        bool key;
    } cases[] = {
        {13, 20, 8, "Center", false},       {4, 10, 9, "Back", false},       {20, 10, 10, "Ruck", false},
        {1, 30, 27, "Forward Fifty", true}, {10, 10, 0, "Back Fifty", true}, {6, 12, 5, "Wing", false},
    };
    // The shares are whole numbers, yet they must add up to exactly 100 even where a ratio does
    // not divide evenly, as with 5 handballs in 12 disposals.
    for (const auto& c : cases) {
        const PlayStyle s = playStyle(c.run, c.d, c.h, parsePosition(c.pos), c.key);
        EXPECT_EQ(s.runPer + s.hballPer + s.shortKickPer + s.longKickPer, 100) << c.pos;
        EXPECT_GE(s.hballPer, 0);
        EXPECT_GE(s.shortKickPer, 0) << c.pos;
        EXPECT_GE(s.longKickPer, 0) << c.pos;
    }
    // 90 % handballs: the share is held to what running leaves.
    const PlayStyle heavy = playStyle(4, 10, 9, parsePosition("Back"), false);
    EXPECT_EQ(heavy.hballPer, 96);
    EXPECT_EQ(heavy.shortKickPer, 0);
    EXPECT_EQ(heavy.longKickPer, 0);
    // 8 of 20 disposals make 40% handballs. Running 13, handballs 40 and short kicks 30 leave 17
    // for the long kick, the figure the conversion test expects.
    const PlayStyle mid = playStyle(13, 20, 8, parsePosition("Center"), false);
    EXPECT_EQ(mid.hballPer, 40);
    EXPECT_EQ(mid.shortKickPer, 30);
    EXPECT_EQ(playStyle(6, 12, 5, parsePosition("Wing"), false).shortKickPer, 0) << "an unknown position kicks long";
}

TEST(StatRules, LimitsDecideWhoIsConverted) {
    StatLine line;
    // The figures in the line are averages per game unless the limits say they are totals.
    line.games = 1;
    line.handballs = 4;
    line.goals = 0;
    line.points = 0;
    line.shots = 2.5;
    const ConversionLimits limits;  // 15 disposals, 15 shots, 0 games
    // The limit is compared with average times games and must be exceeded: 0.8 over 20 games is 16
    // and passes, 15 in one game does not. Zero games fail because the games limit of 0 must be
    // exceeded too.
    const struct {
        double disposals;
        double games;
        bool converted;
    } cases[] = {{16, 1, true}, {15, 1, false}, {16, 0, false}, {0.8, 20, true}, {0, 20, false}};
    for (const auto& c : cases) {
        line.disposals = c.disposals;
        line.games = c.games;
        // A new script for every case, so that draws used by one conversion cannot run short in
        // the next.
        Random r = quiet(16);
        EXPECT_EQ(convertStatLine(line, limits, parsePosition("Center"), false, r).has_value(), c.converted)
            << c.disposals;
    }
    // No disposals at all is skipped even with no limit.
    line.disposals = 0;
    Random r = quiet(16);
    // Limits of -1 let zero through, so this refusal comes from the separate rule about having no
    // disposals.
    EXPECT_FALSE(convertStatLine(line, {-1, 15, -1, false}, Position::Center, false, r).has_value());

    // No goals or points: accuracy kept, goal sense still from shots.
    line.disposals = 20;
    line.games = 10;
    // 14 draws instead of the 16 of a full conversion, since the two accuracy ratings are left
    // unset. Shots average 2.5 over 10 games, 25 in all, which is above the limit of 15, so goal
    // sense is rated.
    Random per = quiet(14);
    const auto c = convertStatLine(line, limits, parsePosition("Center"), false, per);
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->goalAccGrnd.has_value());
    EXPECT_FALSE(c->goalAccMark.has_value());
    EXPECT_EQ(c->goalSense, 77);
    EXPECT_TRUE(per.scriptEmpty());
    // Totals: only the banded ratings and the shares; no kicking, handball or speed.
    Random tot = quiet(9);
    // With totals the figures are not multiplied by games: 20 disposals still pass the limit of
    // 15, but the shots no longer do. Fewer ratings are made, so nine draws are enough.
    const auto t = convertStatLine(line, {15, 15, 0, true}, Position::Center, false, tot);
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->longKick.has_value());
    EXPECT_FALSE(t->goalSense.has_value()) << "2 shots are not above the limit";
    EXPECT_TRUE(tot.scriptEmpty());
}

// Sets up two databases, a roster list and a statistics table, whose names overlap only in part.
// The tests convert, rename or reset and then read single ratings back through new connections.
class StatsDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        Database list(listDb(), OpenMode::Create);
        schema::createRosterListDb(list);
        // The position and key flag are fixed because handball and play style depend on them.
        // Other columns keep the fixture's values, such as 60 for crumbs and 50 for Strength, by
        // which an unchanged player is recognised.
        for (const char* name : {"Sam O'Brien", "Ben Smith", "Tom Hardy"}) {
            test::FixtureRow row = test::fixtureRow("Cats", name, 1);
            test::setColumn(row, "preferred pos", "Center");
            test::setColumn(row, "key pos", 0);
            test::insertRatings(list, row);
        }
        Database stats(statsDb(), OpenMode::Create);
        // The table and one column have double quotes in their names, written doubled inside a
        // quoted SQL identifier. Any statement that pastes these names in without quoting them
        // fails.
        stats.execScript(
            "CREATE TABLE \"2019 \"\"stats\"\"\" (\"Player Name\" TEXT, Disp REAL, Mrks REAL, Clear REAL, HB REAL, "
            "Tck REAL, HO REAL, Gls REAL, shotsAtGoal REAL, Pts REAL, \"Frees \"\"For\"\"\" REAL, FA REAL, "
            "Gms INTEGER, CM REAL, \"Eff Disp\" REAL, kickEfficiency REAL, metresGained REAL, bounces REAL)");
        const std::string insert =
            "INSERT INTO \"2019 \"\"stats\"\"\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // Each row plays a part: the first differs from the roster in letter case, the second has
        // too few disposals, and the third has no roster player. Tom Hardy is the reverse case, on
        // the roster without a row here.
        stats.exec(insert, {"sam o'brien", 20, 5, 3, 8, 4, 0, 1, 2.5, 1, 1, 0.8, 20, 1, 75, 66, 400, 1});
        stats.exec(insert, {"Ben Smith", 15, 5, 3, 8, 4, 0, 1, 2.5, 1, 1, 0.8, 1, 1, 75, 66, 400, 1});
        stats.exec(insert, {"Lost Player", 25, 5, 3, 8, 4, 0, 1, 2.5, 1, 1, 0.8, 20, 1, 75, 66, 400, 1});
    }
    fs::path listDb() const { return dir.path() / "list.mdb"; }
    fs::path statsDb() const { return dir.path() / "stats.mdb"; }
    // The plain name, without SQL quoting, as callers pass it; the tested functions have to quote
    // it themselves.
    static constexpr const char* kTable = "2019 \"stats\"";

    // Starts from the proposed mapping and then sets two columns by hand, as their names are the
    // ones these tests depend on. The limits stay at their defaults.
    ConversionRequest request() const {
        ConversionRequest r;
        r.table = kTable;
        r.mapping = proposeMapping(statsColumns(statsDb(), kTable));
        r.mapping[static_cast<std::size_t>(MappedStat::Player)] = "Player Name";
        r.mapping[static_cast<std::size_t>(MappedStat::FreesFor)] = "Frees \"For\"";
        return r;
    }

    // The column is an identifier and cannot be bound as a parameter, so it is quoted, which also
    // handles names with blanks. The player's name is bound and therefore needs no escaping for
    // its apostrophe.
    SqlValue rating(const std::string& name, const std::string& column) const {
        Database db(listDb(), OpenMode::ReadOnly);
        return db.scalar("SELECT " + quoteIdentifier(column) + " FROM Ratings WHERE Name = ?", {name});
    }

    test::TempDir dir;
};

TEST_F(StatsDbTest, AConversionRatesThePlayersWithStatisticsFromNamesThatNeedQuoting) {
    Random r = quiet(16);
    const ConversionResult result = changeRatings(listDb(), statsDb(), request(), r);
    // The three counts cover the roster's players, one in each. Lost Player, who exists just in
    // the statistics, is in none of them.
    EXPECT_EQ(result.converted, 1);
    EXPECT_EQ(result.skipped, 1) << "Ben Smith: 15 disposals in one game";
    EXPECT_EQ(result.unmatched, 1) << "Tom Hardy has no row";
    EXPECT_TRUE(r.scriptEmpty());

    // With the noise at zero these are the bare results of the rules. The kicks and the handball
    // match the values in the rule tests, and the four shares at the end add up to 100.
    const std::pair<const char*, int> expected[] = {
        {"crumbs", 73},     {"clearance", 73}, {"mark contest", 77},   {"mark uncontest", 69}, {"tack", 77},
        {"ho", 37},         {"goalSense", 77}, {"goal acc grnd", 69},  {"goal acc mark", 65},  {"freeKickTend", 65},
        {"discipline", 57}, {"Long Kick", 80}, {"Short Kick", 66},     {"HBall", 74},          {"Speed", 77},
        {"run per", 13},    {"hball per", 40}, {"short kick per", 30}, {"long kick per", 17},  {"overall", 81},
    };
    for (const auto& [column, value] : expected) EXPECT_EQ(rating("Sam O'Brien", column).toDouble(), value) << column;
    EXPECT_EQ(rating("Sam O'Brien", "Strength").toDouble(), 50) << "columns not converted keep their values";
    EXPECT_EQ(rating("Ben Smith", "crumbs").toDouble(), 60);
    EXPECT_EQ(rating("Tom Hardy", "crumbs").toDouble(), 60);
}

TEST_F(StatsDbTest, NamesFromTheFileAreCheckedBeforeAnythingChanges) {
    const struct {
        const char* what;
        MappedStat stat;
        // The first name contains a quote and SQL text. Being no column of the table, it has to be
        // refused like a plain misspelling, before it gets into a statement.
        std::string column;
    } cases[] = {{"a column the table lacks", MappedStat::Bounces, "bounces\"; DROP TABLE Ratings; --"},
                 {"no name column", MappedStat::Player, ""},
                 {"no games", MappedStat::Games, ""}};
    for (const auto& c : cases) {
        ConversionRequest req = request();
        req.mapping[static_cast<std::size_t>(c.stat)] = c.column;
        Random r = quiet(16);
        // The exception type matters: StatsToRatingsError comes from checking the request, whereas
        // a failing statement raises DatabaseError.
        EXPECT_THROW(changeRatings(listDb(), statsDb(), req, r), StatsToRatingsError) << c.what;
    }
    ConversionRequest noTable = request();
    noTable.table = "Ratings\"";
    Random r = quiet(16);
    EXPECT_THROW(changeRatings(listDb(), statsDb(), noTable, r), StatsToRatingsError);
    EXPECT_EQ(rating("Sam O'Brien", "crumbs").toDouble(), 60);
}

TEST_F(StatsDbTest, AConversionThatFailsChangesNoOne) {
    {
        Database list(listDb());
        // ABORT undoes the failing statement alone and keeps earlier ones in the same transaction.
        // Sam O'Brien has been updated by then, so his old rating returns only if the conversion
        // rolls back as a whole.
        list.execScript(
            "CREATE TRIGGER stop BEFORE UPDATE ON Ratings WHEN NEW.Name = 'Ben Smith' "
            "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    }
    ConversionRequest req = request();
    req.limits.disposals = 10;  // Ben Smith is converted too, after Sam O'Brien
    // Two players may be converted, at 16 draws each.
    Random r = quiet(32);
    EXPECT_THROW(changeRatings(listDb(), statsDb(), req, r), DatabaseError);
    EXPECT_EQ(rating("Sam O'Brien", "crumbs").toDouble(), 60);
}

TEST_F(StatsDbTest, MissingPlayersAndNameFixes) {
    // Names are compared without regard to case, so sam o'brien is not reported as missing.
    EXPECT_EQ(missingPlayers(statsDb(), kTable, "Player Name", listDb(), "Ratings"),
              std::vector<std::string>{"Lost Player"});
    // Name is a column of the roster but not of the statistics table, so it is refused.
    EXPECT_THROW(missingPlayers(statsDb(), kTable, "Name", listDb(), "Ratings"), StatsToRatingsError);

    // The table is found although its name is given in lower case, and the names come in the order
    // they were inserted.
    EXPECT_EQ(candidateNames(listDb(), "ratings"), (std::vector<std::string>{"Sam O'Brien", "Ben Smith", "Tom Hardy"}));
    // The old name is a value, never read as a column.
    EXPECT_EQ(fixName(statsDb(), kTable, "Player Name", "sam o'brien", "Sam O'Brien"), 1);
    // The result is the number of rows renamed. After both fixes every statistics name has a
    // roster player, so the list of missing ones is empty.
    EXPECT_EQ(fixName(statsDb(), kTable, "Player Name", "Lost Player", "Tom Hardy"), 1);
    EXPECT_TRUE(missingPlayers(statsDb(), kTable, "Player Name", listDb(), "Ratings").empty());
    EXPECT_THROW(fixName(statsDb(), kTable, "Player", "Ben Smith", "B Smith"), StatsToRatingsError);
}

TEST_F(StatsDbTest, ResetsSetTheirGroupOfTheStatisticsDatabasesRatings) {
    // A roster list's database chosen as the statistics.
    resetRatings(listDb(), ResetGroup::Mapped);
    // -1 marks a rating that was reset. Strength belongs to the other group and must keep its 50
    // until the second reset below.
    EXPECT_EQ(rating("Tom Hardy", "Long Kick").toInt(), -1);
    EXPECT_EQ(rating("Tom Hardy", "overall").toInt(), -1);
    EXPECT_EQ(rating("Tom Hardy", "Strength").toDouble(), 50);
    resetRatings(listDb(), ResetGroup::NotMapped);
    EXPECT_EQ(rating("Tom Hardy", "Strength").toInt(), -1);
    EXPECT_EQ(rating("Tom Hardy", "impr_nk").toInt(), -1);
    // Not everything in this group goes to -1: the pending contract is set to 0.
    EXPECT_EQ(rating("Tom Hardy", "PendingContract").toInt(), 0);
    EXPECT_THROW(resetRatings(statsDb(), ResetGroup::Both), StatsToRatingsError) << "no Ratings table";
}

TEST(StatLimits, TheBoxesReadTheirLeadingNumber) {
    // Leading blanks are skipped and reading stops at the first character that does not fit, with
    // 0 when there is no number. Unlike strtod, hexadecimal and infinity are not accepted: "0x10"
    // gives the 0 before the x, and "inf" gives 0.
    const std::pair<const char*, double> cases[] = {{"15", 15}, {" 2.5x", 2.5}, {"abc", 0}, {"", 0},
                                                    {"-3", -3}, {"0x10", 0},    {"inf", 0}};
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(limitFromText(text), value) << text;
}

}  // namespace

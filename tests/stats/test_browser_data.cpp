/*
 * Checks how the stats browser turns a season choice into files, tables, year lists and clubs, and
 * how it shares and refreshes the databases it opens. The tests take a career or menu BrowserData
 * from a StatsFixture, often change its years or paths, and compare its answers with the fixture's
 * own file paths. The later ones write kicks into archives and read them back through readEach,
 * database and readEachKept, so a replaced file shows as a changed number and a missing one as an
 * error naming it.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "StatsFixture.h"
#include "stats/BrowserData.h"
#include "stats/ClubRegistry.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::StatsFixture;

TEST(BrowserData, EachChoiceNamesItsFileAndTables) {
    StatsFixture f;
    const BrowserData career = f.career();
    const BrowserData menu = f.menu();
    struct Case {
        const BrowserData* data;
        int season;
        SeasonKind kind;
        std::filesystem::path file;
        std::string players;
        std::string ratings;
    };
    // Season 0 asks for "Current". A career year reads the same table names as the running file,
    // while a year before the career reads a table named after the year from one shared file and
    // has no ratings, so 2019 gives "2019" and "".
    const Case cases[] = {
        {&career, 0, SeasonKind::Current, f.current(), "AllPlayerStats", "Ratings"},
        {&career, 2021, SeasonKind::CareerYear, f.archive(2021), "AllPlayerStats", "Ratings"},
        {&career, 2019, SeasonKind::PreCareer, f.careerStats(), "2019", ""},
        {&career, 1994, SeasonKind::PreCareer, f.careerStats(), "1994", ""},
        // Outside a career "Current" is the roster list the opener named.
        {&menu, 0, SeasonKind::Current, f.rosterList(), "AllPlayerStats", "Ratings"},
        {&menu, 2005, SeasonKind::PreCareer, f.careerStats(), "2005", ""},
    };
    for (const Case& c : cases) {
        const SeasonSource s = c.data->source(c.season);
        EXPECT_EQ(s.kind, c.kind) << c.season;
        EXPECT_EQ(s.file, c.file) << c.season;
        EXPECT_EQ(s.playerTable, c.players) << c.season;
        EXPECT_EQ(s.ratingsTable, c.ratings) << c.season;
    }
    // The running season's year is "Current" for ratings.
    EXPECT_EQ(career.ratingsSource(2022).file, f.current());
}

TEST(BrowserData, MissingArchiveIsNamedAndNothingIsCreated) {
    StatsFixture f;
    BrowserData d = f.career();
    // With the running season moved to 2024, 2023 counts as a finished career year, so the lookup
    // goes to an archive that is not on disk.
    d.seasonYear = 2024;
    try {
        (void)d.source(2023);
        // FAIL returns from the test, so a lookup that wrongly succeeds never reaches the check
        // below the try block.
        FAIL() << "no error";
    } catch (const BrowserDataError& e) {
        EXPECT_NE(std::string(e.what()).find("2023.mdb"), std::string::npos) << e.what();
    }
    // An SQLite open that may create would leave an empty 2023.mdb behind, which a later lookup
    // could take for a real season.
    EXPECT_FALSE(std::filesystem::exists(f.archive(2023)));
}

TEST(BrowserData, SeasonListsOfEachMode) {
    StatsFixture f;
    BrowserData career = f.career();
    // The career list joins the browser's own years, 2017 to 2019, to the archived years 2020 and
    // 2021, and ends in "Current" in place of the running 2022.
    career.browserFirstYear = 2017;
    career.browserLastYear = 2019;
    using V = std::vector<std::string>;
    EXPECT_EQ(career.playersTableSeasons(), (V{"2017", "2018", "2019", "2020", "2021", "Current"}));
    EXPECT_EQ(career.playerScreenSeasons(), (V{"2017", "2018", "2019", "2020", "2021", "Current"}));
    EXPECT_EQ(career.openingSeason(), 0);
    BrowserData menu = f.menu();
    menu.browserFirstYear = 2018;
    // The menu's browser offers "Current", the roster list's own players.
    EXPECT_EQ(menu.playersTableSeasons(), (V{"2018", "2019", "Current"}));
}

// From the menu the browser opens on the newest season with players in it,
// never on an empty year.
TEST(BrowserData, MenuOpensOnTheLatestSeasonWithPlayers) {
    StatsFixture f;
    BrowserData menu = f.menu();
    menu.browserFirstYear = 2017;
    menu.browserLastYear = 2019;
    EXPECT_EQ(menu.openingSeason(), kCurrentSeason) << "nothing anywhere: the roster list's own";
    StatsFixture::addRealSeason(f.careerStats(), 2018, "Cats", "Old Timer", 10, 100);
    // The search goes back from the last year: 2019 has no players, so 2018 is taken.
    EXPECT_EQ(menu.openingSeason(), 2018) << "2019 is empty";
    menu.currentDb = f.current();  // a list whose players have played
    EXPECT_EQ(menu.openingSeason(), 2018) << "no rows yet";
    StatsFixture::addTotals(f.current(), "Cats", "New Kid", 3, 20);
    EXPECT_EQ(menu.openingSeason(), kCurrentSeason);
    // Neither the earlier seasons' file nor the folder of the current one exists now, and the
    // answer falls back to "Current" instead of an error.
    menu.careerStatsDb = f.root() / "missing.mdb";
    menu.currentDb = f.root() / "missing" / "seasonStats.mdb";
    EXPECT_EQ(menu.openingSeason(), kCurrentSeason);
    EXPECT_FALSE(std::filesystem::exists(menu.careerStatsDb)) << "looking creates nothing";
}

TEST(BrowserData, PastSeasonsFollowYearsBack) {
    StatsFixture f;
    BrowserData d = f.career();
    d.seasonYear = 2025;
    using V = std::vector<int>;
    // The running season counts as one of the years asked for: with 2025 running, 3 gives 2023 and
    // 2024, and 1 gives none. 0 sets no limit.
    EXPECT_EQ(d.pastSeasons(0), (V{2020, 2021, 2022, 2023, 2024}));
    EXPECT_EQ(d.pastSeasons(1), V{});
    EXPECT_EQ(d.pastSeasons(3), (V{2023, 2024}));
    d.seasonYear = 2022;
    // Fifteen years back from 2022 would pass the career's first year, so the list is cut off at
    // 2020.
    EXPECT_EQ(d.pastSeasons(15), (V{2020, 2021}));
    EXPECT_EQ(f.menu().pastSeasons(0), V{});
}

TEST(ClubRegistry, ClubsBySeason) {
    using V = std::vector<std::string>;
    const V y1994 = clubsOfSeason(1994);
    EXPECT_EQ(y1994.size(), 15u);
    // Checking by place pins the order as well as the members. Place 6 is Eagles in 1994 and
    // Dockers in 1995, so a club that joins is not simply added at the end.
    EXPECT_EQ(y1994[6], "Eagles");
    EXPECT_EQ(clubsOfSeason(1995)[6], "Dockers");
    const V y1996 = clubsOfSeason(1996);
    EXPECT_NE(std::find(y1996.begin(), y1996.end(), "Fitzroy"), y1996.end());
    const V y1997 = clubsOfSeason(1997);
    EXPECT_EQ(std::find(y1997.begin(), y1997.end(), "Fitzroy"), y1997.end());
    EXPECT_NE(std::find(y1997.begin(), y1997.end(), "Power"), y1997.end());
    EXPECT_EQ(clubsOfSeason(2011).size(), 17u);
    // A year far ahead gets the newest list: 18 clubs, one more than 2011, with Eagles now at
    // place 8.
    const V now = clubsOfSeason(3000);
    EXPECT_EQ(now.size(), 18u);
    EXPECT_EQ(now[7], "Giants");
    EXPECT_EQ(now[8], "Eagles");
}

// The two conversions are not interchangeable: Giants become GWS in one and GIA in the other.
// Either can answer with an empty string, as for Extras and Fitzroy here, so a caller must be
// ready for that.
TEST(ClubRegistry, NamesAndCodes) {
    EXPECT_EQ(convertName("Giants"), "GWS");
    EXPECT_EQ(convertNameOpp("Giants"), "GIA");
    EXPECT_EQ(convertName("Kangaroos"), "Kangaroos");
    EXPECT_EQ(convertNameOpp("Power"), "POW");
    EXPECT_EQ(convertName("Extras"), "");
    EXPECT_EQ(convertNameOpp("Fitzroy"), "");
}

TEST(BrowserData, CareerListsItsOwnClubs) {
    StatsFixture f;
    const BrowserData d = f.career();
    EXPECT_EQ(d.clubs(0), (std::vector<std::string>{"Cats", "Swans"}));
    EXPECT_EQ(d.clubs(2021), (std::vector<std::string>{"Cats", "Swans"}));
    // 1996 lies before the career, so its 16 clubs come from the season's own list and not from
    // the career's two. The menu has no career and gets all 18 even for "Current".
    EXPECT_EQ(d.clubs(1996).size(), 16u);
    EXPECT_EQ(f.menu().clubs(0).size(), 18u);
}

// Files read side by side give each its own results; a missing one is
// named once the others are read.
TEST(BrowserData, EachFileIsReadByItself) {
    StatsFixture f;
    StatsFixture::addTotals(f.archive(2020), "Cats", "Sam O'Brien", 1, 5);
    StatsFixture::addTotals(f.archive(2021), "Cats", "Sam O'Brien", 1, 6);
    const BrowserData d = f.career();
    std::vector<std::filesystem::path> files;
    // Nine entries alternate between two archives, so the same file is read by several entries and
    // each must still get its own number.
    for (int i = 0; i < 9; ++i) files.push_back(f.archive(2020 + i % 2));
    // The vector is sized before the reads start, so each read writes only its own element and
    // needs no lock. Growing it inside the callback would be a data race.
    std::vector<int> kicks(files.size(), 0);
    const auto read = [&](std::size_t i, Database& db) {
        kicks[i] = db.scalar("SELECT kicks FROM AllPlayerStats").toInt();
    };
    d.readEach(files, read);
    EXPECT_EQ(kicks, (std::vector<int>{5, 6, 5, 6, 5, 6, 5, 6, 5}));

    // Cleared so that the 5 checked at place 8 must come from this second run. The missing file
    // sits at place 3, ahead of it.
    kicks.assign(files.size(), 0);
    files[3] = f.archive(2025);
    try {
        d.readEach(files, read);
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("2025.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(kicks[8], 5) << "the others are read";
    EXPECT_FALSE(std::filesystem::exists(f.archive(2025)));
}

// A kept file replaced while the browser is open is read afresh; one a
// caller held before still reads.
TEST(BrowserData, KeptFileReplacedIsReadAfresh) {
    StatsFixture f;
    StatsFixture::addTotals(f.archive(2021), "Cats", "Sam O'Brien", 1, 6);
    const BrowserData d = f.career();
    const auto kicks = [](Database& db) { return db.scalar("SELECT kicks FROM AllPlayerStats").toInt(); };
    Database& kept = d.database(f.archive(2021));
    EXPECT_EQ(&kept, &BrowserData(d).database(f.archive(2021))) << "copies share what is open";

    const std::filesystem::path replacement = f.history() / "new.mdb";
    {
        Database db(replacement, OpenMode::Create);
        schema::createSeasonStatsDb(db);
    }
    StatsFixture::addTotals(replacement, "Cats", "Sam O'Brien", 1, 9);
    // The new file is built under another name and renamed over the archive, so the path names a
    // different file while the handle in kept still refers to the one it opened. That is why the
    // path gives 9 and kept still gives 6.
    std::filesystem::rename(replacement, f.archive(2021));
    EXPECT_EQ(kicks(d.database(f.archive(2021))), 9);
    EXPECT_EQ(kicks(kept), 6);
}

// What a page read is kept per file and reading: shown again, only a file
// replaced since is read.
TEST(BrowserData, KeptResultsFollowTheirFiles) {
    StatsFixture f;
    StatsFixture::addTotals(f.archive(2020), "Cats", "Sam O'Brien", 1, 5);
    StatsFixture::addTotals(f.archive(2021), "Cats", "Sam O'Brien", 1, 6);
    const BrowserData d = f.career();
    const std::vector<std::filesystem::path> files = {f.archive(2020), f.archive(2021)};
    // Atomic because the callback may run for several files at once.
    std::atomic<int> reads{0};
    const std::function<int(Database&)> kicks = [&](Database& db) {
        ++reads;
        return db.scalar("SELECT kicks FROM AllPlayerStats").toInt();
    };
    EXPECT_EQ(d.readEachKept(files, "kicks", kicks), (std::vector<int>{5, 6}));
    EXPECT_EQ(d.readEachKept(files, "kicks", kicks), (std::vector<int>{5, 6}));
    EXPECT_EQ(reads, 2);
    // The key is part of what is kept: the same files under "other" count as a new reading, which
    // takes the count from 2 to 4.
    EXPECT_EQ(d.readEachKept(files, "other", kicks), (std::vector<int>{5, 6}));
    EXPECT_EQ(reads, 4);

    const std::filesystem::path replacement = f.history() / "new.mdb";
    {
        Database db(replacement, OpenMode::Create);
        schema::createSeasonStatsDb(db);
    }
    StatsFixture::addTotals(replacement, "Cats", "Sam O'Brien", 1, 9);
    std::filesystem::rename(replacement, f.archive(2021));
    EXPECT_EQ(d.readEachKept(files, "kicks", kicks), (std::vector<int>{5, 9}));
    // Only the 2021 archive was replaced, so one more read makes 5, and 2020's number comes from
    // the kept result.
    EXPECT_EQ(reads, 5);
}

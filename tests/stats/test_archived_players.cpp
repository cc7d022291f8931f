#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StatsFixture.h"
#include "data/files/FileStamp.h"
#include "data/files/RecordIO.h"
#include "stats/ArchivedPlayers.h"
#include "stats/PlayerGames.h"
#include "stats/RatingsHistory.h"
#include "stats/SeasonLines.h"

using namespace quendara;
using namespace quendara::stats;
using quendara::test::StatsFixture;

namespace {

namespace fs = std::filesystem;

// Names asked of the 2021 archive: listed with games in every kind of
// match, listed without a game table, rated only, named in another case,
// rated twice, and nobody.
const std::vector<std::string> kAsked = {"Sam O'Brien", "SAM O'BRIEN", "Lee Listed", "Zed", "Ann", "Twice", "Nobody"};

class ArchivedPlayersTest : public ::testing::Test {
protected:
    ArchivedPlayersTest() {
        const fs::path a = f.archive(2021);
        StatsFixture::addTotals(a, "Cats", "Sam O'Brien", 3, 17);
        StatsFixture::addGames(a, "Sam O'Brien",
                               {{"Season", "Cats", 2021, 4, "Swans", 75, 6},
                                {"Pre", "Cats", 2021, 1, "Swans", 80, 99},
                                {"Finals", "Cats", 2021, 1, "Giants", 85, 7},
                                {"Season", "Cats", 2021, 2, "Swans", 90, 4}});
        StatsFixture::addTotals(a, "Swans", "Lee Listed", 0, 0);
        StatsFixture::addTotals(a, "Swans", "Ann", 1, 3);
        StatsFixture::addGames(a, "Ann", {{"Season", "Swans", 2021, 3, "Cats", 60, 3}});
        // Ties, a low-is-best rating and a second row of one name.
        StatsFixture::addRatings(a, "Ratings_Start", "Cats", "Sam O'Brien", 70, 80, 40);
        StatsFixture::addRatings(a, "Ratings_Start", "Cats", "Zed", 99, 99, 60);
        StatsFixture::addRatings(a, "Ratings_Start", "Swans", "Ann", 70, 80, 20);
        StatsFixture::addRatings(a, "Ratings_Start", "Swans", "Twice", 50, 55, 70);
        StatsFixture::addRatings(a, "Ratings_Start", "Swans", "twice", 90, 95, 10);
        StatsFixture::addTotals(f.archive(2020), "Cats", "Sam O'Brien", 1, 5);
        StatsFixture::addGames(f.archive(2020), "Sam O'Brien", {{"Season", "Cats", 2020, 3, "Swans", 70, 5}});
    }

    fs::path summary(int year) const { return f.history() / (std::to_string(year) + "Players.dat"); }

    ArchivedPlayer fromArchive(const std::string& name) const {
        Database db(f.archive(2021), OpenMode::ReadOnly);
        return readArchivedPlayer(db, name);
    }

    // Everything the player page shows of him, as text.
    std::string page(const std::string& name) const {
        const BrowserData d = f.career();
        const BrowserOptions options;
        std::string out;
        const PlayerGames games = loadPlayerGames(d, options, name, false);
        for (const auto& row : games.gameTable().rows)
            for (const GridCell& c : row) out += c.text + ",";
        for (const auto& row : buildSeasonLines(games, true).table(false).rows)
            for (const GridCell& c : row) out += c.text + ",";
        for (const RatingsColumn& c : loadRatingsHistory(d, options, name, true, false).columns) {
            out += "\n" + std::to_string(c.year);
            for (std::size_t i = 0; i < c.values.size(); ++i)
                out += " " + std::to_string(c.values[i]) + "/" + std::to_string(c.ranks[i]);
        }
        return out;
    }

    StatsFixture f;
};

}  // namespace

// The first page writes each archive's summary; every player's entry of it
// then reads as the archive's own tables read, and the page is the same.
TEST_F(ArchivedPlayersTest, SummaryReadsAsTheArchiveDoes) {
    ASSERT_FALSE(fs::exists(summary(2021)));
    std::map<std::string, std::string> pages;
    for (const std::string& name : kAsked) pages[name] = page(name);
    ASSERT_TRUE(fs::exists(summary(2021)));
    ASSERT_TRUE(fs::exists(summary(2020)));

    const BrowserData d = f.career();
    const std::optional<BrowserData::Fingerprint> print = d.fingerprint(f.archive(2021));
    ASSERT_TRUE(print);
    for (const std::string& name : kAsked) {
        const ArchivedPlayer expected = fromArchive(name);
        EXPECT_EQ(summarisedPlayer(summary(2021), *print, name), expected) << name;
        EXPECT_EQ(archivedSeasons(d, {2021}, name).at(0), expected) << name;
        EXPECT_EQ(page(name), pages[name]) << name;
    }
    const ArchivedPlayer sam = fromArchive("Sam O'Brien");
    EXPECT_TRUE(sam.listed);
    EXPECT_EQ(sam.games.size(), 3u) << "pre-season left out";
    ASSERT_TRUE(sam.startRatings);
    EXPECT_FALSE(fromArchive("Zed").listed);
    EXPECT_TRUE(fromArchive("Zed").startRatings);

    // The whole file reads back, and writes back the same.
    const std::vector<std::uint8_t> bytes = readFileBytes(summary(2021));
    const ArchivedPlayersSummary whole = decodeArchivedPlayers(bytes, "s");
    EXPECT_EQ(whole.archiveSize, print->size);
    EXPECT_EQ(whole.players.size(), 5u) << "sam, lee, ann, zed and twice";
    for (const auto& [key, p] : whole.players) EXPECT_EQ(p, fromArchive(key)) << key;
    EXPECT_EQ(encodeArchivedPlayers(whole), bytes);
}

// The year end writes each archive's summary as the first page would write
// it, and pages then read it as it is.
TEST_F(ArchivedPlayersTest, TheYearEndWritesTheSummaryPagesRead) {
    summariseArchivedYear(f.history(), 2021);
    ASSERT_TRUE(fs::exists(summary(2021)));
    ASSERT_FALSE(fs::exists(summary(2020)));
    const std::vector<std::uint8_t> made = readFileBytes(summary(2021));
    const std::optional<FileIdentity> written = fileIdentity(summary(2021));
    for (const std::string& name : kAsked) {
        page(name);
        EXPECT_EQ(fileIdentity(summary(2021)), written) << name << ": not written again";
        EXPECT_EQ(archivedSeasons(f.career(), {2021}, name).at(0), fromArchive(name)) << name;
    }
    fs::remove(summary(2021));
    page("Sam O'Brien");
    EXPECT_EQ(readFileBytes(summary(2021)), made);

    // The archive restored from a backup (SQLite's, which writes the commit
    // counters anew) keeps its summary.
    const fs::path backup = f.history() / "backup.mdb";
    Database(f.archive(2021), OpenMode::Existing).backupTo(backup);
    ASSERT_NE(readFileBytes(backup), readFileBytes(f.archive(2021)));
    fs::rename(backup, f.archive(2021));
    const std::optional<FileIdentity> kept = fileIdentity(summary(2021));
    EXPECT_EQ(archivedSeasons(f.career(), {2021}, "Ann").at(0), fromArchive("Ann"));
    EXPECT_EQ(fileIdentity(summary(2021)), kept) << "not written again";
}

// A summary that is damaged, cut short, or made from the archive as it was
// before a change is passed over: the page reads the archive and the
// summary is made again.
TEST_F(ArchivedPlayersTest, UnsoundSummaryFallsBackToTheArchive) {
    page("Sam O'Brien");
    const std::vector<std::uint8_t> sound = readFileBytes(summary(2021));
    struct Case {
        const char* what;
        std::function<void()> harm;
    };
    const auto flipAt = [&](std::size_t at) {
        return [this, at, sound] {
            std::vector<std::uint8_t> bytes = sound;
            bytes[at] ^= 0x20;
            writeFileAtomic(summary(2021), bytes);
        };
    };
    const std::vector<Case> cases = {
        {"an entry's byte", flipAt(sound.size() - 20)},
        {"the index's byte", flipAt(60)},
        {"the fingerprint's byte", flipAt(30)},
        {"cut short", [&] { writeFileAtomic(summary(2021), std::span(sound).first(sound.size() / 2)); }},
        {"empty", [&] { writeFileAtomic(summary(2021), std::span<const std::uint8_t>()); }},
        {"missing", [&] { fs::remove(summary(2021)); }},
        {"the archive changed since", [&] { StatsFixture::addTotals(f.archive(2021), "Cats", "New Man", 1, 2); }},
    };
    for (const Case& c : cases) {
        c.harm();
        const BrowserData d = f.career();
        for (const std::string& name : {std::string("Sam O'Brien"), std::string("New Man")})
            EXPECT_EQ(archivedSeasons(d, {2021}, name).at(0), fromArchive(name)) << c.what << ": " << name;
        const std::optional<BrowserData::Fingerprint> print = d.fingerprint(f.archive(2021));
        ASSERT_TRUE(print);
        EXPECT_EQ(summarisedPlayer(summary(2021), *print, "Sam O'Brien"), fromArchive("Sam O'Brien"))
            << c.what << ": made again";
    }
    EXPECT_TRUE(fromArchive("New Man").listed);
}

// A summary that cannot be written (its name taken by a folder) costs
// nothing of the page, and is told once a browser, naming the file.
TEST_F(ArchivedPlayersTest, AnUnwrittenSummaryIsToldOnceAndThePageStillReads) {
    fs::create_directories(summary(2021) / "taken");
    const BrowserData d = f.career();
    EXPECT_EQ(archivedSeasons(d, {2021}, "Sam O'Brien").at(0), fromArchive("Sam O'Brien"));
    const std::optional<std::string> note = summaryFaultNote(d);
    ASSERT_TRUE(note);
    EXPECT_NE(note->find("2021Players.dat"), std::string::npos) << *note;
    EXPECT_EQ(archivedSeasons(d, {2021}, "Ann").at(0), fromArchive("Ann"));
    EXPECT_FALSE(summaryFaultNote(d)) << "told once";
    EXPECT_FALSE(summaryFaultNote(f.career())) << "a browser that wrote nothing has nothing to tell";
}

// Damaged bytes are refused naming the file, never read past.
TEST(ArchivedPlayersFile, DamageIsNamed) {
    ArchivedPlayersSummary s{10, 20, {}};
    ArchivedPlayer p;
    p.listed = true;
    p.games.push_back(PlayerGame{false, "Season", "Cats", "Swans", 2021, 3, 80, {1, 2, 3}});
    s.players["sam"] = p;
    const std::vector<std::uint8_t> bytes = encodeArchivedPlayers(s);
    EXPECT_EQ(decodeArchivedPlayers(bytes, "x").players.at("sam"), p);
    for (std::size_t cut : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        try {
            decodeArchivedPlayers(std::span(bytes).first(cut), "2021Players.dat");
            FAIL() << "cut at " << cut;
        } catch (const RecordFileError& e) {
            EXPECT_NE(std::string(e.what()).find("2021Players.dat"), std::string::npos) << e.what();
        }
    }
}

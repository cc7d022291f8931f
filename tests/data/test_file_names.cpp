#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "data/FileNames.h"
#include "support/TempDir.h"

using namespace quendara;
using quendara::test::TempDir;

namespace {

void touch(const std::filesystem::path& p) { std::ofstream(p) << "x"; }

TEST(FileNames, CanonicalSpellings) {
    EXPECT_EQ(clubListFile("Cats"), "Cats_List.qzp");
    EXPECT_EQ(clubTextFile("Cats"), "Cats.txt");
    EXPECT_EQ(clubCurrent22File("Cats"), "Catscurrent22.txt");
    EXPECT_EQ(clubChangesFile("Cats"), "Catschanges.txt");
    EXPECT_EQ(clubDefaultFile("Cats"), "Catsdefault.txt");
    EXPECT_EQ(clubTemp22File("Cats"), "Catstemp22.txt");
    EXPECT_EQ(yearDb(2021), "2021.mdb");
    EXPECT_EQ(yearDataDb(2021), "2021Data.mdb");
    EXPECT_EQ(settingsFile(kOriginalSettings), "original.qzx");
}

TEST(FileNames, ResolveIgnoresCaseButPrefersTheExactName) {
    TempDir dir;
    touch(dir.path() / "SEASONSTATS.MDB");
    touch(dir.path() / "SeasonData.MDB");
    touch(dir.path() / "seasonData.mdb");

    EXPECT_EQ(resolveNoCase(dir.path(), kSeasonStatsDb), dir.path() / "SEASONSTATS.MDB");
    EXPECT_EQ(resolveNoCase(dir.path(), kSeasonDataDb), dir.path() / "seasonData.mdb");
    EXPECT_EQ(resolveNoCase(dir.path(), "SeasondatA.mdb"), dir.path() / "SeasonData.MDB");  // first by name
    EXPECT_FALSE(resolveNoCase(dir.path(), kCareerStatsDb).has_value());
    EXPECT_FALSE(resolveNoCase(dir.path() / "missing", kSeasonStatsDb).has_value());
    EXPECT_FALSE(resolveNoCase(dir.path(), "").has_value());

    EXPECT_EQ(pathNoCase(dir.path(), kSeasonStatsDb), dir.path() / "SEASONSTATS.MDB");
    EXPECT_EQ(pathNoCase(dir.path(), kCareerStatsDb), dir.path() / "careerStats.mdb");
}

TEST(FileNames, ResolveFindsFolders) {
    TempDir dir;
    std::filesystem::create_directory(dir.path() / "Lists");
    EXPECT_EQ(resolveNoCase(dir.path(), kListsFolder), dir.path() / "Lists");
}

TEST(FileNames, NamesAreSpelledInUtf8OnDisk) {
    TempDir dir;
    const std::string name = "Caf\xE9 \x80";  // as the logic keeps it
    EXPECT_EQ(pathFromName(name).string(), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(nameFromPath(dir.path() / pathFromName(name)), name);

    touch(dir.path() / "CAF\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(resolveNoCase(dir.path(), name), dir.path() / "CAF\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(pathNoCase(dir.path(), "\xE9t\xE9"), dir.path() / "\xC3\xA9t\xC3\xA9");
}

TEST(FileNames, UserNamesBecomeOnePathComponentOnlyWhenSafe) {
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"", false},          {".", false},         {"..", false},          {"a/b", false},
        {"a\\b", false},      {"/", false},         {std::string("a\0b", 3), false},
        {"tab\there", false}, {"del\x7F", false},   {"new\nline", false},   {"c1\x81", false},
        {"Career 1", true},   {"...", true},        {".hidden", true},      {"O'Brien", true},
        {"Caf\xE9 \x80", true},
    };
    for (const auto& c : cases) {
        const auto msg = checkPathComponent(c.name);
        EXPECT_EQ(!msg.has_value(), c.ok) << '"' << c.name << '"';
        if (msg) EXPECT_FALSE(msg->empty());
    }
}

TEST(FileNames, TypedNamesAreCheckedOnceAsTheyEnter) {
    const struct {
        std::string utf8;
        bool ok;
        std::string kept;  // Windows-1252 when ok
    } cases[] = {
        {"Career 1", true, "Career 1"},
        {"Caf\xC3\xA9 \xE2\x82\xAC", true, "Caf\xE9 \x80"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", false, ""},  // Japanese: would become "??"
        {"ok\xF0\x9F\x98\x80", false, ""},        // an emoji
        {"broken\xC3", false, ""},                // cut-off UTF-8
        {"two\r\nlines", false, ""},
        {"   ", false, ""},
        {std::string(64, 'a'), true, std::string(64, 'a')},
        {std::string(65, 'a'), false, ""},
        {"~mine", false, ""},
        {"career.tmp123456", false, ""},
        {"notes.tmp", true, "notes.tmp"},
        {"a/b", false, ""},
        {"Grand Final.tmp2024", false, ""},
        {"Hawks.TMP7", false, ""},
        {"Trailing ", false, ""},
        {" Leading", false, ""},
        {"Inner  spaces", true, "Inner  spaces"},
        {"con", false, ""},
        {"NUL.txt", false, ""},
        {"Aux .mdb", false, ""},
        {"com1", false, ""},
        {"LPT9.dat", false, ""},
        {"com0", true, "com0"},
        {"console", true, "console"},
        {"Con Artists", true, "Con Artists"},
        {"O'Brien", true, "O'Brien"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", false, ""},  // Cyrillic
    };
    for (const auto& c : cases) {
        const TypedName t = nameFromTyped(c.utf8);
        EXPECT_EQ(!t.problem.has_value(), c.ok) << '"' << c.utf8 << '"';
        if (c.ok) {
            EXPECT_EQ(t.name, c.kept);
        } else if (t.problem) {
            EXPECT_FALSE(t.problem->empty());
        }
    }
    // Names brought in by files: a player's name may hold a space or a
    // quote, never a line break, and not be blank.
    EXPECT_EQ(checkNameText("Sam O'Brien"), std::nullopt);
    EXPECT_NE(checkNameText("Sam\nSmith"), std::nullopt);
    EXPECT_NE(checkNameText(""), std::nullopt);
}

}  // namespace

namespace {

// The coach's record is <coach>.dat in the career folder, beside the
// career's own files: no coach name may make it one of them, in any case.
TEST(FileNames, ACoachNameNeverNamesOneOfTheCareersOwnFiles) {
    std::vector<std::string> own;
    for (const std::string_view f : {kSeasonDataFile, kTeamDataFile, kScheduleDataFile, kInjuriesFile, kReportsFile,
                                     kGroundsFile, kStatesFile, kTownsFile, kScoutingFile}) {
        own.emplace_back(f);
    }
    for (const std::string_view tag : {kNationalDraftTag, kRookieDraftTag, kPreseasonDraftTag}) {
        own.push_back(draftFile(2021, tag));
    }
    own.push_back(yearScheduleFile(2030));
    const auto otherCase = [](std::string s, bool upper) {
        for (char& c : s) c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                                      : std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const std::string& file : own) {
        const std::string coach = file.substr(0, file.size() - kRecordExtension.size());
        for (const std::string& name : {coach, otherCase(coach, true), otherCase(coach, false)}) {
            EXPECT_TRUE(isCareerFileName(coachRecordFile(name))) << name;
            const auto problem = checkCoachName(name);
            ASSERT_TRUE(problem.has_value()) << name << " is taken as a coach name";
            EXPECT_NE(problem->find(coachRecordFile(name)), std::string::npos) << *problem;
        }
    }
    // Names that only share a part with them are a coach's.
    for (const char* name : {"Player1", "Season Data", "SeasonData2", "Draft", "2021", "draft2021", "schedule",
                             "schedule2021x", "Team Data", "2021drafts"}) {
        EXPECT_FALSE(isCareerFileName(coachRecordFile(name))) << name;
        EXPECT_EQ(checkCoachName(name), std::nullopt) << name;
    }
    EXPECT_TRUE(checkCoachName("").has_value()) << "the new-name checks still hold";
}

}  // namespace

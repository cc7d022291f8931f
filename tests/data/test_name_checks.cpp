#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/FileNames.h"
#include "data/NameChecks.h"

using namespace quendara;

namespace {

TEST(NameChecks, UserNamesBecomeOnePathComponentOnlyWhenSafe) {
    const struct {
        std::string name;
        bool ok;
    } cases[] = {
        {"", false},
        {".", false},
        {"..", false},
        {"a/b", false},
        {"a\\b", false},
        {"/", false},
        {std::string("a\0b", 3), false},
        {"tab\there", false},
        {"del\x7F", false},
        {"new\nline", false},
        {"c1\x81", false},
        {"Career 1", true},
        {"...", true},
        {".hidden", true},
        {"O'Brien", true},
        {"Caf\xE9 \x80", true},
    };
    for (const auto& c : cases) {
        const auto msg = checkPathComponent(c.name);
        EXPECT_EQ(!msg.has_value(), c.ok) << '"' << c.name << '"';
        if (msg) EXPECT_FALSE(msg->empty());
    }
}

TEST(NameChecks, TypedNamesAreCheckedOnceAsTheyEnter) {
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
        {"a:b", false, ""},
        {"a*b?", false, ""},
        {"a|b", false, ""},
        {"<club>", false, ""},
        {"say \"hi\"", false, ""},
        {"end.", false, ""},
        {"...", false, ""},
        {"St. Kilda", true, "St. Kilda"},
        {"Draft 2024.v2", true, "Draft 2024.v2"},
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

// A name the files cannot keep is refused naming what they cannot keep:
// each such character once, in the order typed; what Windows-1252 holds
// ("ë", "€") is never named.
TEST(NameChecks, ARefusedNameNamesTheCharactersTheFilesCannotKeep) {
    const struct {
        std::string typed;
        std::string named;  // in the message, as UTF-8
    } cases[] = {
        {"Zo\xC3\xAB O'Brien-\xC5\x81ukasz", "holds \"\xC5\x81\", which"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA \xC5\x81uk",
         "holds \"\xC5\x81\" and \"\xC5\xBA\", which"},
        {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "holds \"\xD0\x98\", \"\xD0\xB2\", \"\xD0\xB0\" and \"\xD0\xBD\", which"},
        {"Coach \xF0\x9F\x98\x80 \xE2\x82\xAC", "holds \"\xF0\x9F\x98\x80\", which"},
        {"cut\xC3", "holds \"\xEF\xBF\xBD\", which"},  // a broken sequence: the replacement sign
    };
    for (const auto& c : cases) {
        const auto problem = nameFromTyped(c.typed).problem;
        ASSERT_TRUE(problem) << c.typed;
        EXPECT_NE(problem->find(c.named), std::string::npos) << *problem;
        EXPECT_EQ(problem->find("\xC3\xAB"), std::string::npos) << "\"\xC3\xAB\" is kept: " << *problem;
    }
    EXPECT_TRUE(untypableCharacters("Zo\xC3\xAB \xE2\x82\xAC").empty());
}

// A new name never begins with "." (hidden here, skipped by the game's lists,
// and the shape of the leftovers start-up removes), and a new roster list is
// never the editors' templates folder.
TEST(NameChecks, NoNewNameIsOneTheTidyRemovesOrTheListsHide) {
    const struct {
        const char* name;
        bool list;  // a fine list name
        const char* why;
    } cases[] = {
        {".mine.copying", false, "begin with \".\""},
        {".Blues.building", false, "begin with \".\""},
        {".hidden", false, "begin with \".\""},
        {"~mine", false, "\"~\""},
        {"templates", false, "templates"},
        {"TEMPLATES", false, "templates"},
        {"mine.copying", true, ""},
        {"My templates", true, ""},
        {"templates2", true, ""},
    };
    for (const auto& c : cases) {
        const auto problem = checkNewListName(c.name);
        EXPECT_EQ(!problem, c.list) << c.name;
        if (problem) EXPECT_NE(problem->find(c.why), std::string::npos) << c.name << ": " << *problem;
    }
    EXPECT_NE(checkNewName(".hidden"), std::nullopt);
    EXPECT_NE(nameFromTyped(".mine").problem, std::nullopt) << "a typed career, coach or settings name too";
    EXPECT_EQ(checkNewName("templates"), std::nullopt) << "only a list keeps clear of the templates folder";
}

// The coach's record is <coach>.dat in the career folder, beside the
// career's own files: no coach name may make it one of them, in any case.
TEST(NameChecks, ACoachNameNeverNamesOneOfTheCareersOwnFiles) {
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
        for (char& c : s)
            c = static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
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

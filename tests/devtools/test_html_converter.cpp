/*
 * Checks the import of saved football statistics into a career database, from single text steps up
 * to whole jobs. The early tests call the name, round, item and page functions directly, on pages
 * that fixture helpers build in memory. The later ones share a fixture with a fresh database in a
 * temporary folder: they write input files there, run a job and read the tables back as text. Bad
 * input shows up in one of two ways, as an entry in the job's skipped list or as a
 * StatsImportError, and several tests check that a job ending in that error has left the tables as
 * they were.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "StatsPageFixtures.h"
#include "data/db/Database.h"
#include "devtools/CareerStats.h"
#include "devtools/ConverterJobs.h"
#include "devtools/StatsNames.h"
#include "devtools/StatsPages.h"
#include "support/TempDir.h"

using namespace quendara;
using namespace quendara::devtools;
using quendara::test::TempDir;
namespace t = quendara::test;

namespace {

TEST(StatsNamesTest, PageFileNamesAndFixedNames) {
    // The extension goes and the first underscore becomes a space. Later underscores stay, so
    // "Abc_Def_Ghi.html" gives "Abc Def_Ghi", and a name without an underscore is returned as one
    // word.
    const std::pair<const char*, const char*> pages[] = {
        {"Abc_Def Ghi.html", "Abc Def Ghi"}, {"Abc_Def_Ghi.html", "Abc Def_Ghi"}, {"Abcdef.html", "Abcdef"}};
    for (const auto& [file, name] : pages) EXPECT_EQ(playerFromPageName(file), name) << file;

    // An alias holds the name as found, a replacement for whichever club, and replacements by club
    // code. Sam Dee has an empty general replacement, so a club missing from his list leaves his
    // name alone.
    const std::vector<NameAlias> aliases = {{"Abe Cod", "Abraham Cod", {}},
                                            {"Sam Dee", "", {{"CA", "Sam DeeC"}, {"ES", "Sam DeeE"}}}};
    struct Case {
        const char* name;
        const char* club;
        const char* fixed;
    };
    // The first space is kept and the words after it are joined, so "Abc de Fgh" becomes "Abc
    // deFgh" whether or not a club is given. Aliases match with case, which is why "abe Cod"
    // stays. A doubled space shrinks to one, and a single word passes through.
    const Case cases[] = {
        {"Abc de Fgh", "CA", "Abc deFgh"}, {"Abc de Fgh", "", "Abc deFgh"}, {"Abe Cod", "WC", "Abraham Cod"},
        {"abe Cod", "WC", "abe Cod"},      {"Sam Dee", "ES", "Sam DeeE"},   {"Sam Dee", "GE", "Sam Dee"},
        {"Madonna", "CA", "Madonna"},      {"Ann  Lee", "CA", "Ann Lee"},
    };
    for (const Case& c : cases) EXPECT_EQ(fixName(c.name, c.club, aliases), c.fixed) << c.name << "/" << c.club;
    // The built-in alias list is empty, so the short call on the next line can change the name by
    // joining words and in no other way.
    EXPECT_TRUE(nameAliases().empty());
    EXPECT_EQ(fixName("Abc de Fgh", "CA"), "Abc deFgh");
}

TEST(StatsNamesTest, TableNamesThatWouldHitTheDatabaseItselfAreRefused) {
    // A returned value means refusal. Season tables ("2006", "2006_tot"), SQLite's own tables,
    // blank names and names with control characters are refused, since a player shares one name
    // space with them. The whole name is judged: "2006 Abc" and "Abc_tot" each hold half of a
    // forbidden pattern and are still allowed.
    for (const char* bad : {"2006", "2006_tot", "sqlite_master", "", "  ", "Abc\nDef", "Abc\tDef"})
        EXPECT_TRUE(checkPlayerTableName(bad).has_value()) << bad;
    for (const char* good : {"Abc Def", "Sam O'Brien", "Abc \"Def\"", "2006 Abc", "Abc_tot"})
        EXPECT_FALSE(checkPlayerTableName(good).has_value()) << good;
}

TEST(StatsPagesTest, FinalsAreNumberedOnFromTheSeason) {
    struct Case {
        const char* round;
        int year;
        std::optional<int> rnd;
    };
    // Finals continue from the last ordinary round of their year. In 2019 the first finals week,
    // QF and EF alike, is 24 and the GF three weeks later is 27. The 2011 GF is 28, one round
    // later, and the 2005 QF is 23, one earlier. Words, empty text and a number far too large give
    // no round instead of an error.
    const Case cases[] = {{"GF", 2019, 27},
                          {"QF", 2019, 24},
                          {"EF", 2019, 24},
                          {"SF", 2019, 25},
                          {"PF", 2019, 26},
                          {"GF", 2011, 28},
                          {"QF", 2005, 23},
                          {"7", 2019, 7},
                          {"x", 2019, std::nullopt},
                          {"", 2019, std::nullopt},
                          {"99999", 2019, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(roundNumber(c.round, c.year), c.rnd) << c.round << " " << c.year;
}

TEST(StatsPagesTest, ItemsSplitAtCommasAndLineEndsOutsideQuotes) {
    // One input covers the splitting rules: the blank after a comma is dropped, "\r\n" ends an
    // item like "\n", a doubled quote inside quotes stands for one, and quoted commas and line
    // ends are kept. The blank line yields no item, but the comma before the last line end yields
    // an empty one.
    const auto items = readItems("a, b\r\n\"c,d\",\"e\"\"f\"\n\n\"g\nh\",i,\n");
    std::vector<std::string> texts;
    for (const auto& i : items) texts.push_back(i.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c,d", "e\"f", "g\nh", "i", ""}));
    EXPECT_EQ(items[2].line, 2);
    EXPECT_EQ(items[4].line, 4);
}

TEST(StatsPagesTest, MatchPageRowsAndTheirRefusals) {
    auto values = t::someValues();
    values[8] = "&nbsp;";  // Rbnd onwards were not always recorded
    values[13] = "&nbsp;";
    const std::string page = t::matchPage(
        {t::matchRow("Carlton", "2003", "ES", t::someValues(1)), t::matchRow("West Coast", "2004", "GE", values)});
    const auto rows = parseMatchPage(page, "p.html");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].team, "Carlton");
    EXPECT_EQ(rows[0].year, 2003);
    EXPECT_EQ(rows[0].opp, "ES");
    EXPECT_EQ(rows[0].stats[0], 1);
    EXPECT_EQ(rows[0].stats[13], 14);
    // A match page gives no round, so the field stays empty instead of being 0.
    EXPECT_FALSE(rows[0].rnd);
    EXPECT_EQ(rows[1].team, "West Coast");
    // The fixture's default values count up from 10, so index 7 holds 17. The blanks at 8 and 13
    // read as 0, which is allowed from index 8 on.
    EXPECT_EQ(rows[1].stats[7], 17);
    EXPECT_EQ(rows[1].stats[8], 0);
    EXPECT_EQ(rows[1].stats[13], 0);

    auto early = t::someValues();
    // Index 3 lies among the first eight values, where a blank refuses the page; the same blank at
    // index 8 was accepted above.
    early[3] = "&nbsp;";
    auto word = t::someValues();
    word[10] = "ten";
    auto huge = t::someValues();
    huge[0] = "70000";
    // The table's end on the last row's line, not on a line of its own.
    std::string joinedEnd = t::matchPage({t::matchRow("Carlton", "2003", "ES", t::someValues())});
    // The 14 characters replaced are "</tr>", the line end and "</table>" (5 + 1 + 8). Should the
    // fixture stop writing them in that order, find returns npos and replace throws, so the case
    // cannot quietly test an unchanged page.
    joinedEnd.replace(joinedEnd.find("</tr>\n</table>"), 14, "</tr></table>");
    struct Case {
        const char* what;
        std::string page;
        std::string message;
    };
    const Case bad[] = {
        {"blank among the first eight", t::matchPage({t::matchRow("Carlton", "2003", "ES", early)}), "line 9"},
        {"a word", t::matchPage({t::matchRow("Carlton", "2003", "ES", word)}), "Clear"},
        {"too large", t::matchPage({t::matchRow("Carlton", "2003", "ES", huge)}), "Kicks"},
        {"no year", t::matchPage({"<tr><td>Carlton 2003</td><td>ES</td></tr>"}), "line 9"},
        {"year no number", t::matchPage({t::matchRow("Carlton", "20x3", "ES", t::someValues())}), "year"},
        {"no table end", page.substr(0, page.find("</table>")), "the page holds no \"</table>\""},
        // A page that holds "</table>" where the rows cannot end says where.
        {"table end behind the last row", joinedEnd,
         "no item from item 9 on begins with \"</table>\", which ends the match rows; the page's first "
         "\"</table>\" stands in item 9 (line 9), behind other text in its item."},
        {"table end before the rows", "<html>\n<table>\n</table>\n<p>No games</p>\n</html>\n",
         "\"</table>\" stands in item 3 (line 3), before the rows begin."},
    };
    // Each page must throw, and the message must name both the page and the cause. ADD_FAILURE
    // records a page that was read by mistake and lets the loop go on to the next case.
    for (const Case& c : bad) {
        try {
            parseMatchPage(c.page, "p.html");
            ADD_FAILURE() << c.what;
        } catch (const StatsImportError& e) {
            EXPECT_NE(std::string(e.what()).find("p.html"), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// Every cut of a good page and a run of random bytes: each is read or
// refused with the importer's error, never anything else.
TEST(StatsPagesTest, TruncatedAndRandomPagesAreRefusedCleanly) {
    const std::string first = t::matchPage(
        {t::matchRow("Carlton", "2003", "ES", t::someValues()), t::matchRow("Carlton", "2003", "GE", t::someValues())});
    const std::string second = t::seasonPage({t::seasonGroup("Carlton", 2003, "ES", "4")});
    // Counts the refused cuts. A cut of length n keeps the first n bytes, so each length up to the
    // position of "</table>" lacks the closing tag and has to be refused; that position is the
    // lower bound checked after the loop.
    int refused = 0;
    for (std::size_t cut = 0; cut < first.size(); ++cut) {
        try {
            parseMatchPage(first.substr(0, cut), "p.html");
        } catch (const StatsImportError&) {
            ++refused;
        }
    }
    // Only cuts behind the table's end can be read.
    EXPECT_GE(refused, static_cast<int>(first.find("</table>")));
    // No count is asked for here. The point is the kind of exception: one that is not a
    // StatsImportError escapes the catch and fails the test.
    for (std::size_t cut = 0; cut < second.size(); ++cut) {
        try {
            parseSeasonPage(second.substr(0, cut), 2003, "s.html");
        } catch (const StatsImportError&) {}
    }
    // The fixed seed makes a failing run repeatable with the same standard library.
    std::mt19937 gen(45);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int n = 0; n < 300; ++n) {
        std::string junk(static_cast<std::size_t>(n * 3), '\0');
        // Odd rounds use raw bytes. Even rounds pick from the 19 characters of the literal, pieces
        // of markup, separators and digits, which get further into the parsers than pure noise.
        // Lengths run from 0 to 897 bytes, so empty input is covered as well.
        for (char& c : junk) c = static_cast<char>(n % 2 ? byte(gen) : "<td>/,\n(&nbsp;)0123"[byte(gen) % 19]);
        // The unary plus turns each lambda into a plain function pointer. Without it the two
        // lambdas have different types and the braced list could not be deduced.
        for (auto parse : {+[](const std::string& s) { parseMatchPage(s, "r"); },
                           +[](const std::string& s) { parseSeasonPage(s, 2003, "r"); }}) {
            try {
                parse(junk);
            } catch (const StatsImportError&) {}
        }
    }
}

TEST(StatsPagesTest, SeasonPageKeepsTheSeasonsGroups) {
    // One group from 2002 and two from 2003, with first values 20 and 30 to tell the latter apart.
    // Reading for 2003 must return those two in page order and report the 2002 group through
    // earlierSeason alone.
    const std::string page =
        t::seasonPage({t::seasonGroup("Carlton", 2002, "ES", "21"), t::seasonGroup("Carlton", 2003, "GE", "3", 20),
                       t::seasonGroup("Carlton", 2003, "WC", "FN", 30)});
    const SeasonPage p = parseSeasonPage(page, 2003, "s.html");
    EXPECT_TRUE(p.earlierSeason);
    ASSERT_EQ(p.rows.size(), 2u);
    EXPECT_EQ(p.rows[0].team, "Carlton");
    EXPECT_EQ(p.rows[0].opp, "GE");
    EXPECT_EQ(p.rows[0].rnd, 3);
    EXPECT_EQ(p.rows[0].stats[0], 20);
    // "FN" names a final without a number. For 2003 it becomes 23, while a plain "3" is taken as
    // it stands.
    EXPECT_EQ(p.rows[1].rnd, 23);
    // A group from a later year does not count as an earlier season, so the flag depends on the
    // order of the years and not on their being different.
    EXPECT_FALSE(parseSeasonPage(t::seasonPage({t::seasonGroup("Carlton", 2004, "GE", "3")}), 2003, "s").earlierSeason);

    // A group cut short with no heading after it is a cut page.
    std::string cut = page.substr(0, page.find("<tr><td>Club</td>"));
    // Cutting again at the last "<td>" makes the text stop inside a row, not neatly between two
    // groups.
    cut = cut.substr(0, cut.rfind("<td>"));
    EXPECT_THROW(parseSeasonPage(cut + "\n", 2003, "s.html"), StatsImportError);
}

// Gives each test its own career database, with the season tables already laid out by
// createCareerStatsDb. That is why tests can insert into "2006" or "2019" without creating them,
// while player tables appear through addGame or a job.
class ConverterJobsTest : public ::testing::Test {
protected:
    ConverterJobsTest() : db(tmp.path() / "careerStats.mdb", OpenMode::Create) { careerstats::createCareerStatsDb(db); }

    // Reads a table back as text in rowid order, so an expected list also states the order of
    // storage. NULL becomes "-", which keeps it apart from an empty text such as the team of an
    // unknown club. The columns go into the SQL as given, so a name with a space must arrive
    // already quoted.
    std::vector<std::vector<std::string>> rows(const std::string& table,
                                               const std::string& columns = "Team, Year, Opp, Kicks, FreeA, Rnd") {
        std::vector<std::vector<std::string>> out;
        RecordSet rs = db.query("SELECT " + columns + " FROM " + quoteIdentifier(table) + " ORDER BY rowid");
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<std::string> row;
            for (int i = 0; i < rs.columnCount(); ++i) row.push_back(rs.value(i).isNull() ? "-" : rs.value(i).toText());
            out.push_back(row);
        }
        return out;
    }
    // Adds one match and creates the player's table if needed; repeated calls for one player must
    // add to it. Kicks are the last two digits of the year, so 2018 gives 18. Marks 4 and Disp 20
    // are fixed, and the lines in RoundDataFillsTheMatchingRow carry the same two figures.
    void addGame(const std::string& name, int year, int rnd, const std::string& opp = "ES") {
        careerstats::ensureRealGameTable(db, name);
        db.exec("INSERT INTO " + quoteIdentifier(name) +
                    " (Team, Year, Opp, Kicks, Marks, Disp, Rnd) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {"Carlton", year, opp, year % 100, 4, 20, rnd});
    }
    // Puts a player on a season's list. The team is stored as given, as a code or a nickname,
    // which the code conversion test relies on.
    void addSeason(int year, const std::string& team, const std::string& name) {
        db.exec("INSERT INTO " + quoteIdentifier(std::to_string(year)) + " (team, Name, Games) VALUES (?, ?, 3)",
                {team, name});
    }

    // Must stay above db. Members are built in this order and destroyed in reverse, so the folder
    // exists before the database file is created in it and outlives the database object.
    TempDir tmp;
    Database db;
};

TEST_F(ConverterJobsTest, MatchFileStoresEveryLineAndNumbersTheFinals) {
    // Mixes an ordinary round with finals, a club code that is not known, and one line ending in
    // "\r\n". Values count up from the last argument, 1 by default, so kicks of 5 go with a FreeA
    // of 18.
    const std::string text = t::kMatchHeading + "\n" + t::matchLine("Abc de Fgh", "CA", "ES", "1") + "\n" +
                             t::matchLine("Abc de Fgh", "CA", "GE", "QF") + "\n" +
                             t::matchLine("Jo Blo", "ZZ", "CA", "EF", 5) + "\r\n" +
                             t::matchLine("Abc de Fgh", "CA", "WC", "GF", 3) + "\n";
    t::writeText(tmp.path() / "season.txt", text);
    const JobReport r = convertMatchFile(db, tmp.path() / "season.txt");
    EXPECT_EQ(r.linesRead, 5);  // the heading counts
    EXPECT_EQ(r.stored, 4);
    // A new player's first match is kept; an unknown club code leaves the team empty.
    EXPECT_EQ(rows("Abc deFgh"), (std::vector<std::vector<std::string>>{{"Carlton", "2019", "ES", "1", "14", "1"},
                                                                        {"Carlton", "2019", "GE", "1", "14", "24"},
                                                                        {"Carlton", "2019", "WC", "3", "16", "27"}}));
    EXPECT_EQ(rows("Jo Blo"), (std::vector<std::vector<std::string>>{{"", "2019", "CA", "5", "18", "24"}}));
}

TEST_F(ConverterJobsTest, MatchFileWithABadLineChangesNothing) {
    // This row from 2018 is the state that each refused file must leave behind.
    addGame("Abc Def", 2018, 3);
    const std::string good =
        t::matchLine("Abc Def", "CA", "ES", "1") + "\n" + t::matchLine("New Guy", "CA", "ES", "2") + "\n";
    struct Case {
        const char* what;
        std::string line;
        std::string message;
    };
    std::string word = t::matchLine("Abc Def", "CA", "ES", "3");
    // Replaces everything from the last comma on, which turns the final value into "x" and leaves
    // the number of fields right.
    word.replace(word.rfind(','), std::string::npos, ",x");
    const Case cases[] = {
        {"a value no number", word, "line 3"},
        {"a round no number", t::matchLine("Abc Def", "CA", "ES", "R3"), "R3"},
        {"too few fields", "\"Abc Def\",1,\"CA\",\"ES\",\"3\",4", "fields"},
        {"a season table's name", t::matchLine("2006", "CA", "ES", "3"), "2006"},
    };
    for (const Case& c : cases) {
        t::writeText(tmp.path() / "bad.txt", good + c.line + "\n");
        try {
            convertMatchFile(db, tmp.path() / "bad.txt");
            ADD_FAILURE() << c.what;
        } catch (const StatsImportError& e) {
            EXPECT_NE(std::string(e.what()).find("bad.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        // One row means the first good line was not kept, and the missing table shows the same for
        // the second.
        EXPECT_EQ(rows("Abc Def").size(), 1u) << c.what;
        EXPECT_FALSE(db.hasTable("New Guy")) << c.what;
    }
}

// What a match file's player, round and statistic fields may hold: kept
// exactly, or the whole file refused naming the field, nothing stored.
TEST_F(ConverterJobsTest, MatchFileFieldsAreKeptExactlyOrRefusedByName) {
    addGame("Abc Def", 2018, 3);
    const std::string longText(300, '9');
    struct Case {
        int field;  // 0 the player, 4 the round, 5 the kicks
        std::string value;
        std::string refusal;  // empty: kept
    };
    // The three fields follow different rules. A name may look like a number, a path or a lone
    // dash, but not be empty or overlong. Rounds and kicks accept -5 and refuse 40000. Kicks must
    // also stand without quotes, so "\"7\"" is refused although it holds a digit. Refusals quote
    // the value in full, even one of 300 characters.
    const Case cases[] = {
        {0, "", "the player's name \"\": Please enter a name."},
        {0, "-", ""},
        {0, "abc", ""},
        {0, "-5", ""},
        {0, std::string(300, 'x'), "the player's name \"" + std::string(300, 'x') + "\": The name is too long"},
        {0, "O\"Neil", ""},
        {0, "a/b", ""},
        {0, "..", ""},
        {4, "", "the round \"\" is not a number or final."},
        {4, "-", "the round \"-\" is not a number or final."},
        {4, "-5", ""},
        {4, "40000", "the round \"40000\""},
        {4, "..", "the round \"..\""},
        {5, "", "Kicks \"\" is not a number."},
        {5, "-", "Kicks \"-\" is not a number."},
        {5, "abc", "Kicks \"abc\" is not a number."},
        {5, "-5", ""},
        {5, "40000", "Kicks \"40000\" is not a number."},
        {5, longText, "Kicks \"" + longText + "\" is not a number."},
        {5, "\"7\"", "Kicks \"\"7\"\" is not a number."},
        {5, "/", "Kicks \"/\" is not a number."},
        {5, "..", "Kicks \"..\" is not a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " '" + c.value + "'");
        // A valid line built field by field, so that a case spoils exactly one of them. None of
        // the fields is a year; the job stores 2019 by itself, which the clean-up below relies on.
        std::vector<std::string> f = {"\"New Guy\"", "17", "\"CA\"", "\"ES\"", "\"7\""};
        for (int v = 1; v <= 14; ++v) f.push_back(std::to_string(v));
        // Player and round are written in quotes, kicks bare. An inner quote is not doubled here:
        // O"Neil is written as "O"Neil" and must come back whole.
        f[static_cast<std::size_t>(c.field)] = c.field == 5 ? c.value : "\"" + c.value + "\"";
        std::string line;
        // An empty line marks the first field, which gets no comma. This holds for an empty player
        // too, since his field still consists of two quotes.
        for (const std::string& x : f) line += (line.empty() ? "" : ",") + x;
        // The valid line in front gives a refused file something to leave behind by mistake.
        t::writeText(tmp.path() / "f.txt", t::matchLine("Abc Def", "CA", "ES", "1") + "\n" + line + "\n");
        const std::string player = c.field == 0 ? c.value : "New Guy";
        try {
            convertMatchFile(db, tmp.path() / "f.txt");
            EXPECT_TRUE(c.refusal.empty()) << "kept";
            const auto stored = rows(player, "Kicks, Rnd");
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0],
                      (std::vector<std::string>{c.field == 5 ? c.value : "1", c.field == 4 ? c.value : "7"}));
            // Undoes what a kept case stored, so the next one starts again from the single 2018
            // row.
            db.exec("DROP TABLE " + quoteIdentifier(player));
            db.exec("DELETE FROM [Abc Def] WHERE Year = 2019");
        } catch (const StatsImportError& e) {
            EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
            // Needed beside the search above: an empty refusal is found in whatever message comes,
            // so a value that should have been kept but was refused is caught here.
            EXPECT_FALSE(c.refusal.empty()) << e.what();
        }
        EXPECT_EQ(rows("Abc Def").size(), 1u) << "nothing left behind";
        EXPECT_FALSE(db.hasTable("New Guy"));
    }
}

TEST_F(ConverterJobsTest, PagesMakeNewTablesAndListWhatTheyLeaveOut) {
    const std::filesystem::path folder = tmp.path() / "pages";
    t::writeText(folder / "Abc_Def Ghi.html", t::matchPage({t::matchRow("Carlton", "2003", "ES", t::someValues())}));
    const std::string good = t::matchPage({t::matchRow("Carlton", "2003", "GE", t::someValues())});
    // Half a page must be refused, but in this job that costs one file and not the whole run.
    t::writeText(folder / "Cut_Page.html", good.substr(0, good.size() / 2));
    t::writeText(folder / "Old_Hand.html", good);
    t::writeText(folder / "notes.txt", "not a page");
    addGame("Old Hand", 2001, 1);
    const JobReport r = convertPages(db, folder);
    // The round is NULL, shown as "-", because a match page has none.
    EXPECT_EQ(rows("Abc Def Ghi"), (std::vector<std::vector<std::string>>{{"Carlton", "2003", "ES", "10", "23", "-"}}));
    EXPECT_FALSE(db.hasTable("Cut Page"));
    // A player who already has a table keeps it untouched: his page is listed as left out and its
    // 2003 row is not added to the one from 2001.
    EXPECT_EQ(rows("Old Hand").size(), 1u);
    // Two entries for three files that stored nothing: notes.txt is no page and is passed over
    // without mention.
    ASSERT_EQ(r.skipped.size(), 2u);
    EXPECT_NE(r.skipped[0].find("Cut_Page.html"), std::string::npos) << r.skipped[0];
    EXPECT_NE(r.skipped[1].find("Old Hand"), std::string::npos) << r.skipped[1];
}

TEST_F(ConverterJobsTest, SeasonPagesAddTheSeasonToTablesOfEarlierSeasons) {
    const std::filesystem::path root = tmp.path() / "saved";
    // Made before the round column existed.
    db.exec(
        "CREATE TABLE \"Abc Def\" (Team TEXT, Year INTEGER, Opp TEXT, Kicks INTEGER, Marks INTEGER, HBalls INTEGER, "
        "Disp INTEGER, Goals INTEGER, Pts INTEGER, HO INTEGER, Tack INTEGER, Rbnd INTEGER, Ins50 INTEGER, "
        "Clear INTEGER, Clng INTEGER, FreeF INTEGER, FreeA INTEGER)");
    // FreeA is not given, so it stays NULL and reads back as "-" below.
    db.exec("INSERT INTO \"Abc Def\" (Team, Year, Opp, Kicks) VALUES ('Carlton', 2002, 'ES', 9)");
    // The 2002 group is already in the table and must not be added twice; the 2003 group is what
    // the job brings in.
    t::writeText(root / "a" / "Abc_Def.html", t::seasonPage({t::seasonGroup("Carlton", 2002, "ES", "21"),
                                                             t::seasonGroup("Carlton", 2003, "GE", "FN", 20)}));
    // This page has no group for 2003, so it creates no table, and it is not reported as skipped
    // either.
    t::writeText(root / "b" / "Bob_Only2004.html", t::seasonPage({t::seasonGroup("Carlton", 2004, "GE", "2")}));
    t::writeText(root / "c" / "Cy_New.html", t::seasonPage({t::seasonGroup("Carlton", 2003, "WC", "5")}));
    t::writeText(root / "z" / "Zed_Never.html", t::seasonPage({t::seasonGroup("Carlton", 2003, "WC", "5")}));
    const JobReport r = convertSeasonPages(db, root);
    EXPECT_TRUE(r.skipped.empty());
    // The old row gets round 0 from the added column, while the new final is stored as 23. Kicks
    // start at 20, so FreeA, thirteen places on, is 33.
    EXPECT_EQ(rows("Abc Def"), (std::vector<std::vector<std::string>>{{"Carlton", "2002", "ES", "9", "-", "0"},
                                                                      {"Carlton", "2003", "GE", "20", "33", "23"}}));
    EXPECT_FALSE(db.hasTable("Bob Only2004"));
    EXPECT_EQ(rows("Cy New").size(), 1u);
    EXPECT_FALSE(db.hasTable("Zed Never"));  // "z" is not visited
}

TEST_F(ConverterJobsTest, ClubWalksCoverEveryClubAndTouchOnlyPlayers) {
    const std::filesystem::path root = tmp.path() / "clubs";
    // The contents do not matter to this job, as a single letter will do; the table names come
    // from the file names.
    t::writeText(root / "Blues" / "Abc Def.qzp", "x");
    t::writeText(root / "giants" / "Gee Whiz.qzp", "x");
    t::writeText(root / "Suns" / "Sun Ray.qzp", "x");
    t::writeText(root / "Suns" / "Suns_List.qzp", "x");
    t::writeText(root / "Suns" / "2006.qzp", "x");
    const JobReport made = createPlayerTables(db, root);
    EXPECT_EQ(made.stored, 3);
    for (const char* name : {"Abc Def", "Gee Whiz", "Sun Ray"}) EXPECT_TRUE(db.hasTable(name)) << name;
    EXPECT_FALSE(db.hasTable("Suns_List"));
    // Three of the 18 clubs have a folder here, hence 15 entries, and the 2006 file makes 16.
    // Suns_List is ignored without an entry.
    EXPECT_EQ(made.skipped.size(), 16u);  // the 2006 file and 15 clubs without a folder

    addGame("Not Listed", 2003, 1);
    // Walks the same folders to decide what to drop. A season table survives although a file bears
    // its name, and so does a player without a file.
    const JobReport dropped = deletePlayerTables(db, root);
    EXPECT_EQ(dropped.stored, 3);
    for (const char* name : {"Abc Def", "Gee Whiz", "Sun Ray"}) EXPECT_FALSE(db.hasTable(name)) << name;
    EXPECT_TRUE(db.hasTable("2006"));
    EXPECT_TRUE(db.hasTable("Not Listed"));
}

TEST_F(ConverterJobsTest, SeasonTableJobs) {
    // Rearranging puts the season first and keeps every round.
    addGame("Abc Def", 2000, 5);
    addGame("Abc Def", 1994, 7);
    addGame("Abc Def", 2001, 2);
    addGame("Abc Def", 1994, 9);
    addSeason(1994, "Blues", "Abc Def");
    // This player is on the season's list but has no table, which must not stop the job.
    addSeason(1994, "Blues", "No Table");
    rearrangeStats(db);
    // The rows are read in rowid order, so this shows that the table itself was rewritten by year.
    // The two matches of 1994 keep their order, 7 before 9.
    EXPECT_EQ(rows("Abc Def", "Year, Rnd"),
              (std::vector<std::vector<std::string>>{{"1994", "7"}, {"1994", "9"}, {"2000", "5"}, {"2001", "2"}}));

    // The name check lists who has no table.
    addSeason(2009, "Blues", "Abc Def");
    addSeason(2009, "Blues", "No Table");
    // A table called 2006 does exist, but it is a season table, so a player of that name still
    // counts as having none.
    addSeason(2009, "Blues", "2006");
    EXPECT_EQ(playersWithoutTable(db), (std::vector<std::string>{"No Table", "2006"}));

    addGame("Abc Def", 2009, 1);
    // One row goes, the 2009 match just added; the four from 1994 to 2001 remain.
    EXPECT_EQ(deleteSeasonRows(db).stored, 1);
    EXPECT_EQ(rows("Abc Def").size(), 4u);

    // Codes become nicknames; a second run keeps them.
    addSeason(2008, "CA", "A");
    addSeason(2008, "NM", "B");
    // Already a nickname, so it must pass through both runs unchanged.
    addSeason(2008, "Cats", "C");
    convertTeamCodes(db);
    convertTeamCodes(db);
    EXPECT_EQ(rows("2008", "team"), (std::vector<std::vector<std::string>>{{"Blues"}, {"Kangaroos"}, {"Cats"}}));
}

TEST_F(ConverterJobsTest, SeasonTotalsImportAndRefuseANonNumber) {
    db.exec(
        "INSERT INTO \"2006_tot\" (teams, player, Games, kicks, \"hand balls\", \"frees against\") VALUES "
        "('GE', 'Abc Def', 20, 300, 150, 9), ('XX', 'Ghi Jkl', 3, 10, 5, 1)");
    // Team codes become nicknames on the way, GE giving Cats, and an unknown code leaves the team
    // empty while the row is still stored.
    EXPECT_EQ(importSeasonTotals(db).stored, 2);
    EXPECT_EQ(rows("2006", "team, Name, Games, kicks, hballs, \"Free A\""),
              (std::vector<std::vector<std::string>>{{"Cats", "Abc Def", "20", "300", "150", "9"},
                                                     {"", "Ghi Jkl", "3", "10", "5", "1"}}));
    // SQLite can hold text in a numeric column, so a word among the totals has to be caught by the
    // import.
    db.exec("INSERT INTO \"2006_tot\" (teams, player, Games, kicks) VALUES ('GE', 'Bad Row', 2, 'many')");
    EXPECT_THROW(importSeasonTotals(db), StatsImportError);
    // The two rows of the first run are still there: the failed run neither emptied the season
    // table nor added to it.
    EXPECT_EQ(rows("2006", "Name").size(), 2u);
}

TEST_F(ConverterJobsTest, RoundDataFillsTheMatchingRow) {
    addGame("Abc Def", 2002, 1, "ES");
    addGame("Abc Def", 2002, 2, "GE");
    // The last four values are Rbnd, Ins50, Clear and Clng. The year stands in the file's name,
    // and the opponent GE picks the second of the two 2002 matches.
    std::string line = "\"Abc Def\",1,\"GE\",0,0,4,20,0,0,0,0,0,7,8,9,10";
    t::writeText(tmp.path() / "2002.txt", line + "\n\"Nobody Here\",1,\"GE\",0,0,4,20,0,0,0,0,0,7,8,9,10\n");
    const JobReport r = addRoundData(db, tmp.path() / "2002.txt");
    EXPECT_EQ(r.stored, 1);
    // A player without a table is listed and the job goes on, unlike a known player whose match
    // cannot be found, which ends it.
    EXPECT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(rows("Abc Def", "Opp, Rbnd, Ins50, Clear, Clng"),
              (std::vector<std::vector<std::string>>{{"ES", "0", "0", "0", "0"}, {"GE", "7", "8", "9", "10"}}));
    // A line that matches no match ends the job with nothing changed.
    t::writeText(tmp.path() / "2002.txt",
                 "\"Abc Def\",1,\"ES\",0,0,4,20,0,0,0,0,0,1,1,1,1\n\"Abc Def\",1,\"WC\",0,0,4,20,0,0,0,0,0,1,1,1,1\n");
    EXPECT_THROW(addRoundData(db, tmp.path() / "2002.txt"), StatsImportError);
    // The ES line came first and was valid, so a 1 here would mean that its change had outlived
    // the failure.
    EXPECT_EQ(rows("Abc Def", "Rbnd")[0], std::vector<std::string>{"0"});
}

TEST_F(ConverterJobsTest, CheckWithListRespellsUnknownNames) {
    Database list(tmp.path() / "seasonStats.mdb", OpenMode::Create);
    list.exec("CREATE TABLE Ratings (Name TEXT COLLATE NOCASE, team TEXT)");
    // A name found in this list is left as it is, even with three words. The other player is
    // missing from it, so his last words are joined, and he is the one change counted.
    list.exec("INSERT INTO Ratings (Name) VALUES ('Abc de Fgh')");
    addSeason(2019, "Blues", "Abc de Fgh");
    addSeason(2019, "Cats", "Ijk van Lmn");
    EXPECT_EQ(checkWithList(db, list).stored, 1);
    EXPECT_EQ(rows("2019", "Name"), (std::vector<std::vector<std::string>>{{"Abc de Fgh"}, {"Ijk vanLmn"}}));
}

TEST_F(ConverterJobsTest, OversizedFilesAreRefusedUnread) {
    // One byte over the limit, the smallest size that must be refused.
    t::writeText(tmp.path() / "big.txt", std::string(kMaxPageBytes + 1, 'a'));
    EXPECT_THROW(readCapped(tmp.path() / "big.txt", kMaxPageBytes), StatsImportError);
    EXPECT_THROW(convertMatchFile(db, tmp.path() / "missing.txt"), StatsImportError);
}

}  // namespace

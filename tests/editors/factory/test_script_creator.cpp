/*
 * Covers the script editor's data path and the choice of list a player is saved into. Typed cells
 * become a ScriptRow through rowFromCells and are shown again through cellsFromRow; showPage and
 * storePage do this for a page of rows, and saveScript writes the whole script after the checks
 * that checkScript makes. Model and fill-down helpers work on cells before they are stored. The
 * save target tests follow a list name through resolveSaveSlot and saveIntoList, including the
 * removal of a new list when its save fails.
 */
#include <gtest/gtest.h>

#include "data/OleDate.h"
#include "editors/factory/FactorySaveTarget.h"
#include "editors/factory/ScriptCreator.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using C = ScriptColumn;

// The smallest set of cells that makes a row used: a source, the template's name in the Club
// column, and a team. Passing "" or "-1" as team gives the row that a save must refuse.
ScriptCells usedCells(const std::string& team) {
    ScriptCells c = emptyCells();
    c[C::Source] = "TEMPLATE";
    c[C::Club] = "C-F-B";
    c[C::Team] = team;
    return c;
}

TEST(ScriptCreator, ANewScriptSavesWholeAndAUsedRowWithoutTeamIsRefusedAnywhere) {
    test::TempDir dir;
    const fs::path templates = dir.path() / "templates";
    const fs::path file = saveScript(templates, "script", newScript());
    // An exact size pins the file layout: a change to the record's fields or to the number of rows
    // written shows up here.
    EXPECT_EQ(fs::file_size(file), 3162u);
    EXPECT_EQ(readScript(file), newScript());

    struct Case {
        int row;
        std::string team;
    };
    // A page holds 25 rows, so the indexes 30, 50 and 0 fall on pages 2, 3 and 1. The check
    // therefore has to cover the whole script and not just the page on show.
    for (const Case& c : {Case{30, ""}, Case{50, "-1"}, Case{0, ""}}) {
        Script s = newScript();
        s[static_cast<std::size_t>(c.row)] = rowFromCells(usedCells(c.team), s[0], c.row + 1);
        const auto refused = checkScript(s);
        ASSERT_TRUE(refused.has_value()) << c.row;
        // rfind with position 0 tests whether the text starts with the given words. Messages count
        // rows from one, so index 30 is named row 31. The blank after the number keeps "row 1"
        // from matching "row 10".
        EXPECT_EQ(
            refused->rfind(
                "Cannot save a script with players not assigned a team: row " + std::to_string(c.row + 1) + " ", 0),
            0u)
            << *refused;
        EXPECT_THROW(saveScript(templates, "refused", s), FactoryError);
        EXPECT_FALSE(fs::exists(templates / "refused.qzs"));
    }
    EXPECT_THROW(saveScript(templates, "../outside", newScript()), FactoryError);
}

TEST(ScriptCreator, CellsStoreAndShowAsTheColumnsSay) {
    struct Case {
        C column;
        std::string typed;
        std::string shown;
    };
    // An empty cell comes back as its column's own unset form: "" for a date or state, "-1" for
    // lineup and position, "0" for variation, "No" for the key choice.
    const Case cases[] = {
        {C::Dob, "", ""},       {C::Dob, "-1", ""},       {C::Dob, "7/3/1999", "07/03/1999"},
        {C::Key, "Yes", "Yes"}, {C::Key, "No", "No"},     {C::Key, "-1", "No"},
        {C::Key, "", "No"},     {C::Lineup, "", "-1"},    {C::Pos1, "", "-1"},
        {C::State, "", ""},     {C::Hgt, " 187 ", "187"}, {C::Var, "", "0"},
        {C::Deb, "-1", "-1"},
    };
    for (const Case& c : cases) {
        ScriptCells cells = usedCells("Cats");
        cells[c.column] = c.typed;
        const ScriptRow row = rowFromCells(cells, ScriptRow{}, 1);
        EXPECT_EQ(cellsFromRow(row)[c.column], c.shown) << scriptColumnHeading(c.column) << " '" << c.typed << "'";
    }
    ScriptCells key = usedCells("Cats");
    key[C::Key] = "Yes";
    // Yes is stored as -1, yet the text "-1" typed into this column is the unset mark and shows as
    // No.
    EXPECT_EQ(rowFromCells(key, ScriptRow{}, 1).keyPos, -1);
    key[C::Dob] = "-1";
    // An unset date is stored as 0.0, which is why it shows as an empty cell and not as a date.
    EXPECT_EQ(rowFromCells(key, ScriptRow{}, 1).dob, 0.0);
    ScriptCells blank = usedCells("Cats");
    blank[C::NewName] = " ";
    EXPECT_EQ(rowFromCells(blank, ScriptRow{}, 1).newName, "-1") << "a blank name is drawn, not saved blank";
    EXPECT_EQ(rowFromCells(blank, ScriptRow{}, 1).town, "-1");
    // An unused row shows no key choice.
    EXPECT_EQ(cellsFromRow(ScriptRow{})[C::Key], "");
}

// Each cell of a used row is kept exactly as the run will use it, or
// refused naming the row, the column and what the column takes.
TEST(ScriptCreator, TypedCellsAreKeptExactlyOrRefusedNamingTheCell) {
    const std::string nines(300, '9');
    // Too long for a player name but accepted as a town, so the length limit belongs to the column
    // and not to text cells in general.
    const std::string longText(300, 'a');
    struct Case {
        C column;
        std::string typed;
        std::string refusal;  // empty: kept, shown again as typed (or as `shown`)
        std::string shown = {};
    };
    // Marks such as -1 are kept as typed and not replaced by what they stand for: Var "-1" shows
    // as "-1", though it gives 50. Zero depends on the column too: for No it leaves the number to
    // the factory.
    const Case cases[] = {
        {C::Var, "", "", "0"},
        {C::Var, "-1", ""},
        {C::Var, "99", ""},
        {C::Var, "-", "Row 3, column \"Var\": \"-\" is not a whole number."},
        {C::Var, "abc", "Row 3, column \"Var\": \"abc\" is not a whole number."},
        {C::Var, "-5", "Row 3, column \"Var\": -5 is not a variation from 0 to 99 (-1 gives 50)."},
        {C::Var, "-50", "Row 3, column \"Var\": -50 is not a variation from 0 to 99 (-1 gives 50)."},
        {C::Wgt, "99999",
         "Row 3, column \"Wgt\": 99999 is not a weight from 50 to 200 (0 or -1 leaves it to the model)."},
        {C::Rat, "101", "Row 3, column \"Rat\": 101 is not a rating modifier from 1 to 100 (-1 gives 50)."},
        {C::RD, "", "Row 3, column \"R_D\": empty, it takes a rating modifier from 1 to 100 (-1 gives 50)."},
        {C::Gms, nines, "Row 3, column \"Gms\": " + nines + " is not a number of games from 0 to 450"},
        {C::Gms, "451",
         "Row 3, column \"Gms\": 451 is not a number of games from 0 to 450 (-1 leaves it to the factory)."},
        {C::Pot, "101", "Row 3, column \"Pot\": 101 is not a potential from 0 to 100"},
        {C::No, "100",
         "Row 3, column \"No\": 100 is not a guernsey number from 1 to 99 (0 or -1 leaves it to the "
         "factory)."},
        {C::No, "0", ""},
        {C::Team, "Cats \"B\"", ""},
        {C::Team, "a/b", "Row 3, column \"Team\": The name cannot contain \"/\" or \"\\\"."},
        {C::Team, "..", "Row 3, column \"Team\": The name cannot be \".\" or \"..\"."},
        {C::NewName, "Sam \"Sledge\" O'Brien", ""},
        {C::NewName, longText, "Row 3, column \"New Name\": The name is too long"},
        {C::Town, longText, ""},
        {C::Town, "\"../\"", ""},
        {C::Dob, "..", "Row 3, column \"DOB\": \"..\" is not a date"},
    };
    for (const Case& c : cases) {
        // Cuts the traced text to 20 characters, so the 300-character cases stay readable.
        SCOPED_TRACE(std::string(scriptColumnHeading(c.column)) + " '" + c.typed.substr(0, 20) + "'");
        ScriptCells cells = usedCells("Cats");
        cells[c.column] = c.typed;
        try {
            const ScriptRow row = rowFromCells(cells, ScriptRow{}, 3);
            EXPECT_TRUE(c.refusal.empty()) << "kept";
            EXPECT_EQ(cellsFromRow(row)[c.column], c.shown.empty() ? c.typed : c.shown);
        } catch (const FactoryError& e) {
            EXPECT_FALSE(c.refusal.empty()) << e.what();
            // Only the start of the message is compared, so a case may leave out its end, as the
            // one with 300 nines does.
            EXPECT_EQ(std::string(e.what()).rfind(c.refusal, 0), 0u) << e.what();
        }
    }
    // An unused row is never run: the zeros a short file shows there pass.
    ScriptCells unused = emptyCells();
    unused[C::Rat] = "0";
    EXPECT_NO_THROW((void)rowFromCells(unused, ScriptRow{}, 40));
}

// A loaded row never shown is checked at the save as a typed one is.
TEST(ScriptCreator, TheSaveCheckNamesABadRowOfAPageNotShown) {
    Script s = newScript();
    s[40] = rowFromCells(usedCells("Cats"), s[40], 41);
    // Set directly on the record after the cells passed their check, which is how a bad value read
    // from a file would reach the save.
    s[40].variation = -50;
    EXPECT_EQ(checkScript(s), "Row 41, column \"Var\": -50 is not a variation from 0 to 99 (-1 gives 50).");
}

TEST(ScriptCreator, TextThatIsNoNumberOrDateIsRefusedNamingRowAndColumn) {
    Script script = newScript();
    ScriptPage page = showPage(script, 2);
    // Pages count from 1 and hold 25 rows, so entry 3 of page 2 is script index 25 + 3 = 28, which
    // messages call row 29.
    page[3] = usedCells("Cats");
    const Script before = script;
    struct Case {
        C column;
        std::string typed;
        std::string named;
    };
    for (const Case& c : {Case{C::Hgt, "tall", "Row 29, column \"Hgt\""}, Case{C::Pot, "12.5", "column \"Pot\""},
                          Case{C::Gms, "40000", "column \"Gms\""}, Case{C::Dob, "31/02/2000", "column \"DOB\""}}) {
        // A fresh copy each time, so that one bad cell is the sole reason for the refusal.
        ScriptPage typed = page;
        typed[3][c.column] = c.typed;
        try {
            storePage(script, 2, typed);
            ADD_FAILURE() << c.typed << " was stored";
        } catch (const FactoryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_EQ(script, before) << "nothing of a refused page is kept";
    }
    // The same page without a bad cell is stored, which confirms that the refusals above came from
    // the typed cells.
    storePage(script, 2, page);
    EXPECT_TRUE(script[28].used());
    // This slider is not among the page's cells, so storing has to take it from the row already in
    // the script.
    EXPECT_EQ(script[28].sectionSliders[6], 50) << "the misc slider keeps what the row had";
}

TEST(ScriptCreator, RowFillAndDeleteLimits) {
    struct Case {
        bool fill;
        int row;
        int count;
        bool refused;
    };
    // Rows count from 0 on a page of 25. A fill adds rows below the given one, so row + count may
    // reach 24: 3 + 22 = 25 is refused. A delete includes the given row, so the sum may reach 25:
    // 24 + 1 passes and 24 + 2 does not.
    for (const Case& c :
         {Case{true, 24, 1, true}, Case{true, 24, 0, false}, Case{false, 24, 1, false}, Case{false, 24, 2, true},
          Case{true, 3, 2, false}, Case{true, 3, 22, true}, Case{false, 3, 2, false}}) {
        const auto refused = c.fill ? checkRowFill(c.row, c.count) : checkRowDelete(c.row, c.count);
        EXPECT_EQ(refused.has_value(), c.refused) << c.fill << " " << c.row << " " << c.count;
    }
    EXPECT_EQ(*checkRowFill(24, 1),
              "This would create to many rows on this page, please pick a number no higher than 0");
    EXPECT_EQ(parseRowCount("2"), 2);
    // The fraction is dropped, while text that is no number gives no count at all.
    EXPECT_EQ(parseRowCount("2.5"), 2);
    EXPECT_EQ(parseRowCount("two"), std::nullopt);
}

TEST(ScriptCreator, AGeneratorFileOfFourRecordsLoadsWithEmptyRowsAfter) {
    test::TempDir dir;
    std::vector<ScriptRow> rows(3);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] = rowFromCells(usedCells("Cats"), ScriptRow{}, 1);
        rows[i].newName = "Player " + std::to_string(i);
    }
    // The fourth record is a default row. It must load as unused, with an empty source, while its
    // number cells show 0.
    rows.emplace_back();
    writeScript(dir.path() / "gen.qzs", rows);
    const ScriptPage page = showPage(readScript(dir.path() / "gen.qzs"), 1);
    EXPECT_EQ(page[2][C::NewName], "Player 2");
    EXPECT_EQ(page[3][C::Source], "");
    EXPECT_EQ(page[3][C::Rat], "0");
    EXPECT_EQ(page[3][C::Var], "0");
}

struct ModelFillTest : ::testing::Test {
    test::FactoryFolder folder;
    // Saves one player with a known name, club and height, so the fills have a roster entry to
    // copy from beside the templates.
    void SetUp() override {
        FactoryInputs form;
        folder.factory->applyTemplate(form, "Ruck", TemplateParts{});
        form.name = "Jack Reid";
        form.newClub = "Cats";
        form.height = 201;
        folder.factory->savePlayer(form, "test2020", true);
    }
    // Holds one unset cell, the height, and one filled cell, the new name, so that the two ways of
    // filling give different results.
    ScriptCells playerRow() {
        ScriptCells c = emptyCells();
        c[C::Source] = "test2020";
        c[C::Club] = "Cats";
        c[C::Player] = "Jack Reid";
        c[C::Hgt] = "-1";
        c[C::NewName] = "Kept Name";
        return c;
    }
};

TEST_F(ModelFillTest, LeaveFillsOnlyUnsetCellsAndReplaceFillsEvery) {
    ScriptCells leave = playerRow();
    // In these calls the third argument is true when the source is a template, and the fourth when
    // filled cells are to be replaced.
    fillFromModel(*folder.factory, leave, false, false);
    EXPECT_EQ(leave[C::Hgt], "201");
    EXPECT_EQ(leave[C::NewName], "Kept Name");
    EXPECT_EQ(leave[C::Gms], "0");

    ScriptCells replace = playerRow();
    fillFromModel(*folder.factory, replace, false, true);
    EXPECT_EQ(replace[C::NewName], "Jack Reid");
    EXPECT_EQ(replace[C::Team], "Cats");
    EXPECT_EQ(replace[C::Pos1], "R");

    ScriptCells fromTemplate = usedCells("");
    fromTemplate[C::Club] = "Ruck";
    fillFromModel(*folder.factory, fromTemplate, true, true);
    // A template's own name is not given to the new player, and its games stay at -1, whereas the
    // saved player above gives "0" for games.
    EXPECT_EQ(fromTemplate[C::NewName], "-1");
    EXPECT_EQ(fromTemplate[C::Gms], "-1");
    EXPECT_EQ(fromTemplate[C::Key], "Yes");
}

TEST(ScriptCreator, PlayerFillGivesEachRowTheNextPlayer) {
    ScriptPage page;
    page.fill(emptyCells());
    page[0][C::Source] = "test2020";
    page[0][C::Club] = "Cats";
    page[0][C::Team] = "Swans";
    page[5][C::NewName] = "untouched";
    // Three names fill rows 0 to 2, each taking source and club from the first row. The fourth row
    // stays unused.
    fillPlayersDown(page, {"A", "B", "C"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page[i][C::Player], std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(page[i][C::Club], "Cats");
    }
    EXPECT_EQ(page[3][C::Source], "");
    // Has to follow the player fill: the team goes only to used rows, and rows 1 and 2 become used
    // through that fill.
    fillTeamDown(page);
    EXPECT_EQ(page[2][C::Team], "Swans");
    EXPECT_EQ(page[3][C::Team], "") << "an unused row takes no team";
}

TEST(FactorySaveTarget, NoListNoNameOrATakenNameIsRefused) {
    test::FactoryFolder folder;
    PlayerFactory& factory = *folder.factory;
    struct Case {
        std::string choice;
        std::string name;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"NEW", ""}, Case{"NEW", "TEST2020"}, Case{"NEW", "templates"}, Case{"NEW", "a/b"}}) {
        EXPECT_THROW(resolveSaveSlot(factory, c.choice, c.name), FactoryError) << c.choice << " " << c.name;
    }
    EXPECT_EQ(resolveSaveSlot(factory, "test2020", ""), "test2020");
    EXPECT_EQ(resolveSaveSlot(factory, "NEW", "fresh"), "fresh");
    // Resolving "NEW" creates the list on disk at once, before any player is saved, so a save that
    // fails afterwards has something to remove.
    EXPECT_TRUE(fs::exists(folder.lists / "fresh" / "seasonStats.mdb"));
}

// A list made for a save is kept only when the player is saved: refused
// before it is made or failing after, the save leaves no list behind.
TEST(FactorySaveTarget, ASaveIntoANewListThatFailsLeavesNoList) {
    test::FactoryFolder folder;
    FactoryInputs shares;
    folder.factory->applyTemplate(shares, "C-F-B", TemplateParts{});
    for (RatingBox b : {RatingBox::ShortKickPer, RatingBox::LongKickPer, RatingBox::HBallPer, RatingBox::RunPer}) {
        // The four shares come to 200 between them, and the save is refused.
        shares.rating(b) = 50;
    }
    EXPECT_THROW(saveIntoList(*folder.factory, shares, "NEW", "testlist"), FactoryError);
    // No name lists: the name cannot be drawn once the list is made.
    PlayerFactory nameless(folder.lists, {}, folder.random, nullptr, &folder.locations);
    FactoryInputs unnamed;
    nameless.applyTemplate(unnamed, "C-F-B", TemplateParts{});
    EXPECT_THROW(saveIntoList(nameless, unnamed, "NEW", "testlist"), FactoryError);
    EXPECT_FALSE(fs::exists(folder.lists / "testlist"));
    // Removing the failed list must leave the existing one in place.
    EXPECT_EQ(folder.factory->rosterSlots(), std::vector<std::string>{"test2020"});

    // With a name given, the same form saves, so the missing name was all that stopped it.
    unnamed.name = "Sam Smith";
    EXPECT_EQ(saveIntoList(nameless, unnamed, "NEW", "testlist"), SaveOutcome::Saved);
    // The form has no club of its own, and the unset mark must not be stored as a club called
    // "-1".
    EXPECT_EQ(folder.factory->players("testlist", "-1").size(), 0u);
    EXPECT_EQ(folder.factory->rosterSlots(), (std::vector<std::string>{"test2020", "testlist"}));
}

TEST(FactorySaveTarget, ARefreshListsEachListOnceAndKeepsTheSaveChoice) {
    test::FactoryFolder folder;
    folder.factory->createSlot("alpha");
    SlotChoices first = refreshSlotChoices(*folder.factory, "");
    EXPECT_EQ(first.saveIndex, -1);
    first = refreshSlotChoices(*folder.factory, "test2020");
    ASSERT_EQ(first.lists.size(), 2u);
    EXPECT_EQ(first.saveSlots.front(), "NEW");
    // "NEW" stands first in saveSlots, so a list's index there is one higher than its place among
    // the lists, and -1 means that nothing is chosen.
    EXPECT_EQ(first.saveSlots[static_cast<std::size_t>(first.saveIndex)], "test2020");

    folder.factory->removeList("alpha");
    const SlotChoices after = refreshSlotChoices(*folder.factory, "test2020");
    EXPECT_EQ(after.lists, std::vector<std::string>{"test2020"});
    EXPECT_EQ(after.saveSlots, (std::vector<std::string>{"NEW", "test2020"}));
    // The index is looked up again by name at each refresh, so it still points to test2020 after
    // another list has gone.
    EXPECT_EQ(after.saveIndex, 1);
    EXPECT_EQ(refreshSlotChoices(*folder.factory, "alpha").saveIndex, -1) << "a deleted list is no choice";
}

}  // namespace
}  // namespace quendara

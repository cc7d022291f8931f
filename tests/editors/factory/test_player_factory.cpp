/*
 * Runs PlayerFactory against roster and template databases on disk: listing, saving, loading,
 * replacing and deleting players, templates and whole lists. Rows are checked by opening the
 * slot's database file again, so the assertions see what was written and not what the factory
 * holds in memory. Tests that save start from a form filled by fromTemplate, hand it to savePlayer
 * or saveTemplate, then read rows back or load them into a second form. Several tests damage or
 * extend the database directly between two factory calls to reach states that a normal save does
 * not produce.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "support/FactoryFixtures.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so rows saved by one test are not seen by
// the next through this folder member.
struct PlayerFactoryTest : ::testing::Test {
    test::FactoryFolder folder;
    // Refers into folder, so it must stay declared after it: members are initialised in
    // declaration order.
    PlayerFactory& factory = *folder.factory;

    Database slotDb() { return Database(folder.lists / "test2020" / "seasonStats.mdb"); }
    // The column is quoted because it cannot be bound as a parameter and may contain a space, as
    // "key pos" does. The name is bound, so an apostrophe in it needs no escaping.
    double stored(const std::string& name, const std::string& column) {
        Database db = slotDb();
        return db.scalar("SELECT " + quoteIdentifier(column) + " FROM Ratings WHERE Name = ?", {name}).toDouble();
    }
    int count(const std::string& table) {
        Database db = slotDb();
        return db.scalar("SELECT COUNT(*) FROM " + table).toInt();
    }

    // Ratings are set after the template is applied because they build on what it loaded. Name and
    // club go in last, since applyTemplate can itself write form.name. The club is given as
    // newClub; loading a saved player returns it in club.
    FactoryInputs fromTemplate(const std::string& model, const std::string& name, const std::string& club) {
        FactoryInputs form;
        factory.applyTemplate(form, model, TemplateParts{});
        setRatings(folder.random, form);
        form.name = name;
        form.newClub = club;
        return form;
    }
};

TEST_F(PlayerFactoryTest, ListsLeaveOutTheTemplatesFolder) {
    EXPECT_EQ(factory.rosterSlots(), std::vector<std::string>{"test2020"});
    const std::vector<std::string> templates = factory.templates();
    EXPECT_NE(std::find(templates.begin(), templates.end(), "C-F-B"), templates.end());
    EXPECT_GE(templates.size(), 10u);
    EXPECT_THROW(factory.createSlot("test2020"), FactoryError);
    // A name that differs only in case counts as taken. A path leading out of the lists folder and
    // the name of the templates folder are refused too.
    EXPECT_THROW(factory.createSlot("TEST2020"), FactoryError);
    EXPECT_THROW(factory.createSlot("../outside"), FactoryError);
    EXPECT_THROW(factory.createSlot("templates"), FactoryError);
}

// No database means no template saved yet; one that is there but cannot be
// read is an error naming the file and what failed, never an empty list.
TEST_F(PlayerFactoryTest, ADamagedTemplateDatabaseIsReportedNotShownAsNoTemplates) {
    const fs::path file = factory.templatesDb();
    struct Case {
        const char* what;
        std::function<void()> damage;
        const char* says;  // empty: no error, no templates
    };
    // The cases share one file and run in order: it is first removed, then written as 4096 bytes
    // of 'x', then replaced by a valid database that lacks the Ratings table.
    const Case cases[] = {
        {"missing", [&] { fs::remove(file); }, ""},
        {"not a database", [&] { std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); },
         "not a database"},
        {"no Ratings table",
         [&] {
             // Clears the unreadable file left by the case before, so that Create starts from
             // nothing. The database object closes when the lambda ends, before templates() opens
             // the file.
             fs::remove(file);
             Database db(file, OpenMode::Create);
             db.exec("CREATE TABLE Other (Name TEXT)");
         },
         "Ratings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        if (*c.says == '\0') {
            EXPECT_TRUE(factory.templates().empty());
            continue;
        }
        try {
            (void)factory.templates();
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
        }
    }
}

TEST_F(PlayerFactoryTest, ANewPlayerGetsEveryValueAndAPlimRow) {
    // The apostrophe in the name checks that saving, listing and loading all cope with a quote
    // character inside SQL text.
    FactoryInputs form = fromTemplate("Midfielder", "Sam O'Brien", "Cats");
    ASSERT_EQ(factory.savePlayer(form, "test2020", true), SaveOutcome::Saved);
    EXPECT_EQ(count("Ratings"), 1);
    EXPECT_EQ(count("Plim"), 1);
    EXPECT_EQ(factory.clubs("test2020"), std::vector<std::string>{"Cats"});
    EXPECT_EQ(factory.players("test2020", "Cats"), std::vector<std::string>{"Sam O'Brien"});
    EXPECT_EQ(stored("Sam O'Brien", "crumbs"), form.rating(RatingBox::Crumbs));
    EXPECT_GT(stored("Sam O'Brien", "overall"), 10);
    EXPECT_GE(stored("Sam O'Brien", "impr_c"), 1);
    EXPECT_EQ(stored("Sam O'Brien", "key pos"), 0);
    Database db = slotDb();
    EXPECT_EQ(db.scalar("SELECT c FROM Plim WHERE Name = ?", {"Sam O'Brien"}).toDouble(), form.plim.field[3]);
    // 1899-12-30 is day zero of OLE dates, so finding it here would mean the birth date was saved
    // unset. One row exists, so the query needs no WHERE.
    EXPECT_NE(db.scalar("SELECT DOB FROM Ratings").toText(), "1899-12-30");

    // Loading him back gives the saved values.
    FactoryInputs again;
    factory.loadPlayer(again, "test2020", "Sam O'Brien");
    EXPECT_EQ(again.ratings, form.ratings);
    EXPECT_EQ(again.preferred, form.preferred);
    EXPECT_EQ(again.name, "Sam O'Brien");
    EXPECT_EQ(again.club, "Cats");
}

TEST_F(PlayerFactoryTest, ReplacingKeepsGuardedValuesUnlessOverridden) {
    FactoryInputs form = fromTemplate("Ruck", "Tom Walker", "Swans");
    factory.savePlayer(form, "test2020", true);
    const double crumbs = stored("Tom Walker", "crumbs");
    const double potential = stored("Tom Walker", "Potential");

    FactoryInputs second = fromTemplate("Small Forward", "Tom Walker", "Cats");
    // Picks a value sure to differ from the stored one: 21 if 20 is stored, otherwise 20. With
    // equal values the checks below would pass whether or not the stored rating was kept.
    // Potential is chosen the same way.
    second.rating(RatingBox::Crumbs) = static_cast<int>(crumbs) == 20 ? 21 : 20;
    second.potential = potential == 33 ? 34 : 33;
    second.height = 170;
    // Cancel writes nothing.
    EXPECT_EQ(factory.savePlayer(second, "test2020", false, [] { return false; }), SaveOutcome::Cancelled);
    EXPECT_EQ(stored("Tom Walker", "crumbs"), crumbs);
    int asked = 0;
    // The callback counts its calls and agrees at the same time, since ++asked is above 0 from the
    // first call. The count of 1 then shows that the question was put exactly once.
    EXPECT_EQ(factory.savePlayer(second, "test2020", false, [&] { return ++asked > 0; }), SaveOutcome::Saved);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(count("Ratings"), 1);
    EXPECT_EQ(stored("Tom Walker", "crumbs"), crumbs);
    EXPECT_EQ(stored("Tom Walker", "Potential"), potential);
    EXPECT_EQ(stored("Tom Walker", "height"), 170);  // details are always replaced
    EXPECT_EQ(factory.players("test2020", "Cats"), std::vector<std::string>{"Tom Walker"});

    // With this flag set, the same form replaces the crumbs and Potential values that the previous
    // save left alone.
    second.overrideValues = true;
    factory.savePlayer(second, "test2020", true);
    EXPECT_EQ(stored("Tom Walker", "crumbs"), second.rating(RatingBox::Crumbs));
    EXPECT_EQ(stored("Tom Walker", "Potential"), second.potential);
}

// A stored rating that is no number is damage, as everywhere a roster
// list is read: the save names the player and the column and keeps the row.
TEST_F(PlayerFactoryTest, ReplacingOverADamagedRatingFailsAndKeepsTheRow) {
    FactoryInputs form = fromTemplate("Ruck", "Tom Walker", "Swans");
    factory.savePlayer(form, "test2020", true);
    slotDb().exec("UPDATE Ratings SET crumbs = 'lots' WHERE Name = 'Tom Walker'");
    const double height = stored("Tom Walker", "height");
    FactoryInputs second = fromTemplate("Small Forward", "Tom Walker", "Cats");
    // Chosen to differ from the stored height, so that a partly written row would show in the
    // check after the failed save.
    second.height = height == 170 ? 171 : 170;
    try {
        factory.savePlayer(second, "test2020", true);
        ADD_FAILURE() << "saved over a damaged rating";
    } catch (const GameError& e) {
        for (const char* part : {"Tom Walker", "crumbs"})
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    // Height and club both still come from the first save, so neither the details nor the move to
    // Cats was written before the error.
    EXPECT_EQ(stored("Tom Walker", "height"), height);
    EXPECT_EQ(factory.players("test2020", "Swans"), std::vector<std::string>{"Tom Walker"});
}

// The row is inserted in its own block so that the connection is closed before the factory reads
// the file. Listing needs the Ratings row alone, while applying the template needs the Plim row
// too.
TEST_F(PlayerFactoryTest, ATemplateWithoutPlimRowIsListedButNotRead) {
    {
        Database db(folder.lists / "templates" / "templates.mdb");
        db.exec("INSERT INTO Ratings (Name) VALUES ('Half Done')");
    }
    const std::vector<std::string> templates = factory.templates();
    EXPECT_EQ(templates.back(), "Half Done");
    FactoryInputs form;
    // A marker value: if applyTemplate wrote to the form before finding the Plim row missing, 44
    // would be lost.
    form.potential = 44;
    try {
        factory.applyTemplate(form, "Half Done", TemplateParts{});
        FAIL() << "read a template without its Plim row";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Half Done"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Plim"), std::string::npos);
    }
    EXPECT_EQ(form.potential, 44);  // nothing loaded
}

TEST_F(PlayerFactoryTest, TemplatePartsLoadOnlyWhatIsTicked) {
    FactoryInputs form;
    // The first flag alone brings the ratings and the template's name, and leaves preferred
    // position and potential unset. The second, used alone below, brings details such as position
    // and key, and leaves the ratings at -1.
    factory.applyTemplate(form, "Key Defender", TemplateParts{true, false, false});
    EXPECT_EQ(form.name, "Key Defender");
    EXPECT_FALSE(form.preferred.has_value());
    EXPECT_FALSE(form.potential.has_value());
    EXPECT_EQ(form.rating(RatingBox::DefAir), 86);
    // The loaded ratings are also recorded as the base values, so right after a load the two are
    // equal.
    EXPECT_EQ(form.baseValues, form.ratings);

    FactoryInputs details;
    factory.applyTemplate(details, "Key Defender", TemplateParts{false, true, false});
    EXPECT_FALSE(details.name.has_value());  // a new name is drawn on saving
    EXPECT_EQ(details.preferred, "Back Fifty");
    EXPECT_EQ(details.key, true);
    EXPECT_EQ(details.rating(RatingBox::DefAir), -1);
}

// A template marks what it leaves to the factory with -1, stored as a
// number or, in a text column, as "-1.0": each reads as unset, never as a
// club, state or town of that name.
TEST_F(PlayerFactoryTest, ATemplatesUnsetMarksReadAsUnset) {
    // Every pass overwrites the marks of the one before, so the passes do not depend on their
    // order. ?1 is one parameter used several times, which puts the same mark into each column.
    for (const SqlValue& mark : {SqlValue(-1), SqlValue(-1.0), SqlValue("-1.0"), SqlValue("-1")}) {
        {
            Database db(folder.lists / "templates" / "templates.mdb");
            db.exec(
                "UPDATE Ratings SET team = ?1, State = ?1, Town = ?1, lineupType = ?1, height = ?1, weight = ?1 "
                "WHERE Name = 'Key Defender'",
                {mark});
            db.exec("UPDATE Plim SET r = ?1, nk = ?1 WHERE Name = 'Key Defender'", {mark});
        }
        FactoryInputs form;
        factory.applyTemplate(form, "Key Defender", TemplateParts{});
        const std::string seen = mark.isNull() ? "null" : mark.toText();
        EXPECT_FALSE(form.club.has_value()) << seen;
        EXPECT_FALSE(form.state.has_value()) << seen;
        EXPECT_FALSE(form.town.has_value()) << seen;
        EXPECT_FALSE(form.lineupType.has_value()) << seen;
        EXPECT_FALSE(form.height.has_value()) << seen;
        EXPECT_FALSE(form.weight.has_value()) << seen;
        EXPECT_FALSE(form.plim.field[0].has_value()) << seen;
        EXPECT_FALSE(form.plim.nk.has_value()) << seen;
        // What the template does give is read as stored.
        EXPECT_EQ(form.preferred, "Back Fifty") << seen;
        EXPECT_EQ(form.rating(RatingBox::DefAir), 86) << seen;
    }
}

TEST_F(PlayerFactoryTest, SavingATemplateMakesBothRows) {
    // The form's own name is the unset mark "-1"; the template is found again under templateName.
    // Loading it back also proves that the Plim row exists, since a template without one is
    // refused.
    FactoryInputs form = fromTemplate("Wing", "-1", "Cats");
    form.templateName = "My Wing";
    factory.saveTemplate(form, true);
    FactoryInputs loaded;
    factory.applyTemplate(loaded, "My Wing", TemplateParts{true, false, false});
    EXPECT_EQ(loaded.ratings, form.ratings);
}

TEST_F(PlayerFactoryTest, DeletingAClubOrPlayerTakesThePlimRows) {
    for (const auto& [name, club] : std::vector<std::pair<std::string, std::string>>{
             {"Zac Reid", "Cats"}, {"Max Cole", "Cats"}, {"Owen Shaw", "Swans"}}) {
        FactoryInputs form = fromTemplate("C-F-B", name, club);
        factory.savePlayer(form, "test2020", true);
    }
    // Three players are saved, so removing one leaves 2 rows in each table, and removing the club
    // of the other two leaves none.
    factory.removePlayer("test2020", "Owen Shaw");
    EXPECT_EQ(count("Ratings"), 2);
    EXPECT_EQ(count("Plim"), 2);
    // The club was saved as "Cats", so this also checks that clubs are matched without regard to
    // case.
    factory.removeTeam("test2020", "cats");
    EXPECT_EQ(count("Ratings"), 0);
    EXPECT_EQ(count("Plim"), 0);
    factory.removeList("test2020");
    EXPECT_FALSE(fs::exists(folder.lists / "test2020"));
    EXPECT_TRUE(fs::exists(folder.lists / "templates" / "templates.mdb"));
    EXPECT_THROW(factory.removeList("templates"), FactoryError);
}

// Left behind, a stray Plim row would be taken by the next player of the name.
TEST_F(PlayerFactoryTest, DeletingAPlayerTakesAPlimRowThatHasNoRatingsRow) {
    FactoryInputs form = fromTemplate("C-F-B", "Zac Reid", "Cats");
    factory.savePlayer(form, "test2020", true);
    slotDb().exec("INSERT INTO Plim (Name) VALUES ('Owen Shaw')");
    // The name is given in lower case and has no Ratings row. One row left in each table means
    // that the stray Plim row went and Zac Reid's rows stayed.
    factory.removePlayer("test2020", "owen shaw");
    EXPECT_EQ(count("Ratings"), 1);
    EXPECT_EQ(count("Plim"), 1);
}

}  // namespace
}  // namespace quendara

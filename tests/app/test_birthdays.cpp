/*
 * Checks the birthday lines read from a season database's Ratings table for a given date, with the
 * ages in them and the errors raised. The fixture writes a fresh database before each test and the
 * tests hand its path to checkBirthDays. The last test checks birthdayAge directly, without a
 * database.
 */
#include <gtest/gtest.h>

#include "app/Birthdays.h"
#include "data/db/Database.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using quendara::checkBirthDays;
using Lines = std::vector<std::string>;

namespace {

class BirthdaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = tmp.path() / "seasonStats.mdb";
        quendara::Database d(db, quendara::OpenMode::Create);
        // Ari Old's date carries a time and No Date has none: the first must still match on 5
        // March, the second must be passed over without an error.
        d.execScript(
            "CREATE TABLE Ratings (Team TEXT COLLATE NOCASE, Name TEXT COLLATE NOCASE, DOB TEXT);"
            "INSERT INTO Ratings VALUES ('Cats', 'Sam Smith', '1996-03-05');"
            "INSERT INTO Ratings VALUES ('Swans', 'Leap Lad', '2000-02-29');"
            "INSERT INTO Ratings VALUES ('Blues', 'Ari Old', '1990-03-05 00:00:00');"
            "INSERT INTO Ratings VALUES ('Blues', 'Ben Day', '1999-03-15');"
            "INSERT INTO Ratings VALUES ('Blues', 'No Date', NULL);");
    }
    quendara::test::TempDir tmp;
    fs::path db;
};

TEST_F(BirthdaysTest, LinesForTodayInTableOrder) {
    struct Case {
        year_month_day today;
        Lines expected;
    };
    // Leap Lad, born on 29 February, is listed on neither 28 February nor 1 March of a common
    // year. The 3 May case catches a swapped day and month, which would match the two born on 5
    // March.
    const Case cases[] = {
        {year{2021} / March / day{5}, {"Sam Smith(25)", "Ari Old(31)"}},
        {year{2024} / February / day{29}, {"Leap Lad(24)"}},
        {year{2021} / February / day{28}, {"No birthdays today"}},
        {year{2021} / March / day{1}, {"No birthdays today"}},
        {year{2021} / March / day{15}, {"Ben Day(22)"}},
        {year{2021} / May / day{3}, {"No birthdays today"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkBirthDays(db, c.today), c.expected) << quendara::birthdayAge(c.today, c.today);
    }
}

TEST_F(BirthdaysTest, MissingDatabaseFailsWithoutMakingIt) {
    const fs::path missing = tmp.path() / "lists" / "nolist" / "seasonStats.mdb";
    try {
        checkBirthDays(missing, year{2021} / March / day{5});
        FAIL() << "a missing database must fail";
    } catch (const quendara::BirthdayError& e) {
        EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
    }
    // The test makes no parent folders either: a failed lookup must leave nothing at the path.
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(BirthdaysTest, DatabaseWithoutRatingsFails) {
    const fs::path empty = tmp.path() / "empty.mdb";
    quendara::Database(empty, quendara::OpenMode::Create).execScript("CREATE TABLE Other (x INTEGER)");
    EXPECT_THROW(checkBirthDays(empty, year{2021} / March / day{5}), quendara::BirthdayError);
}

TEST(BirthdayAge, CountsMonthBoundaries) {
    EXPECT_EQ(quendara::birthdayAge(year{1996} / March / day{5}, year{2021} / March / day{5}), 25);
    EXPECT_EQ(quendara::birthdayAge(year{2000} / February / day{29}, year{2024} / February / day{29}), 24);
    // 294 months is 24.5 years: halves go away from zero.
    EXPECT_EQ(quendara::birthdayAge(year{1996} / September / day{5}, year{2021} / March / day{5}), 25);
}

}  // namespace

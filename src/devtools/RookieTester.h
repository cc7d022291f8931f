#pragma once

// The developer's rookie tester: one rookie of a chosen grade at a time,
// made by the season crop's generator with the tester's own tables and
// scales, kept in rookieTest/rookies.mdb and one player file each.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/PlayerRecord.h"
#include "data/records/SettingsRecord.h"
#include "development/generation/NameDraws.h"
#include "development/generation/RookieProfile.h"

namespace quendara {

class Random;

namespace rookietest {

inline constexpr int kTesterSeasonYear = 2004;
// "Sim Years:" offers 0 to 300 years by 10.
inline constexpr int kMostSimYears = 300;
inline constexpr std::array<std::string_view, 8> kGrades = {"*", "B5", "R1", "R2", "R3", "R4", "R5", "R5+"};

// "*" 0 .. "R5+" 7; any other code 0.
int gradeIndex(std::string_view code);

// The shared scales, except that skills above 80 climb to 4.17.
double testerRatingIn(double rating, int kind);
// The tester's overall ladder, 10..99.
int testerOverall(std::int16_t total);

// Improvement values r, bf, b, c, f, ff, k, nk in hundredths, unlimited.
std::array<double, 8> testerCalcPots(Random& random, bool key, std::optional<Position> preferred,
                                     std::optional<Position> secondary, std::optional<Position> third,
                                     double potential);

const RookieRules& testerRookieRules();

struct TesterRookie {
    PlayerRecord player;
    std::array<int, 8> plim{};  // r, bf, b, c, f, ff, k, nk
};

// One row of the tester's grid.
struct TesterRow {
    std::string name;
    std::string preferred;
    std::string secondary;
    std::string third;
    bool key = false;
    int height = 0;
    int weight = 0;
    int overall = 0;
    double potential = 0;
    double healthLimit = 0;
};

class RookieTester {
public:
    // Reads the name lists and location tables of gameFolder/data; makes
    // rookieTest/ and its database when missing. Throws GameError naming
    // what is missing.
    explicit RookieTester(const std::filesystem::path& gameFolder);

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path database() const;

    // Draws one rookie of the grade (a name already in the database or with
    // a file is drawn again, a bounded number of times).
    TesterRookie make(std::string_view grade, Random& random) const;
    // His rows, then his file, as one unit: a failure leaves neither.
    void store(const TesterRookie& rookie) const;
    // make then store.
    TesterRookie generate(std::string_view grade, Random& random) const;

    // The rookie's next `years` years of the game's own development: each
    // year every week of the season calendar outside the Break develops him
    // as a career's week does, on a test week's development points (he
    // plays no matches here). His Ratings and Plim rows and his file take
    // the result as one unit. Returns the weeks developed (0 for no years).
    int advanceYears(const std::string& name, int years, const DevelopmentSettings& settings, Random& random) const;

    // Empties Ratings and Plim; the player files stay.
    void clear() const;
    std::vector<TesterRow> rookies() const;

private:
    std::filesystem::path gameFolder_;
    std::filesystem::path folder_;
    NameLists names_;
    LocationTables locations_;
};

}  // namespace rookietest
}  // namespace quendara

#include "editors/factory/DefaultLeague.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "career/lists/ListManagement.h"
#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/db/DevelopmentTables.h"
#include "data/files/Staging.h"
#include "data/records/RatingsTable.h"
#include "development/generation/NameDraws.h"
#include "development/generation/Templates.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/factory/ScriptRun.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterImport.h"
#include "editors/roster/RosterTables.h"
#include "tables/GameTableAssets.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

enum class Role { Starter, Bench, Reserve, Draftee };

struct ListSpot {
    std::string_view model;     // template
    std::string_view position;  // code
    std::int16_t key;
    Role role;
};

// The 22 in lineup slot order, the interchange, then the rest of the list.
constexpr std::array<ListSpot, kDefaultLeagueListSize> kPlaces = {{
    {"Key Forward", "FF", -1, Role::Starter},  {"Small Forward", "FF", 0, Role::Starter},
    {"Key Forward", "F", -1, Role::Starter},   {"Small Forward", "F", 0, Role::Starter},
    {"Small Forward", "F", 0, Role::Starter},  {"Midfielder", "F", 0, Role::Starter},
    {"Wing", "C", 0, Role::Starter},           {"Star Midfielder", "C", 0, Role::Starter},
    {"Midfielder", "C", 0, Role::Starter},     {"Midfielder", "C", 0, Role::Starter},
    {"Wing", "C", 0, Role::Starter},           {"Small Defender", "B", 0, Role::Starter},
    {"Key Defender", "B", -1, Role::Starter},  {"Small Defender", "B", 0, Role::Starter},
    {"Small Defender", "B", 0, Role::Starter}, {"Key Defender", "BF", -1, Role::Starter},
    {"Key Defender", "BF", -1, Role::Starter}, {"Ruck", "R", -1, Role::Starter},
    {"Midfielder", "C", 0, Role::Bench},       {"Midfielder", "C", 0, Role::Bench},
    {"Small Forward", "F", 0, Role::Bench},    {"Small Defender", "B", 0, Role::Bench},
    {"Ruck", "R", -1, Role::Reserve},          {"Key Forward", "FF", -1, Role::Reserve},
    {"Key Forward", "F", -1, Role::Reserve},   {"Key Defender", "BF", -1, Role::Reserve},
    {"Key Defender", "B", -1, Role::Reserve},  {"Midfielder", "C", 0, Role::Reserve},
    {"Midfielder", "C", 0, Role::Reserve},     {"Wing", "C", 0, Role::Reserve},
    {"Small Forward", "FF", 0, Role::Reserve}, {"Small Forward", "F", 0, Role::Reserve},
    {"Small Defender", "B", 0, Role::Reserve}, {"Small Defender", "BF", 0, Role::Reserve},
    {"C-F-B", "C", 0, Role::Reserve},          {"C-F-B", "F", 0, Role::Reserve},
    {"C-F-B", "B", 0, Role::Reserve},          {"Fringe Player", "C", 0, Role::Reserve},
    {"Draftee", "C", 0, Role::Draftee},        {"Draftee", "F", 0, Role::Draftee},
    {"Draftee", "B", 0, Role::Draftee},        {"Draftee", "FF", 0, Role::Draftee},
    {"Draftee", "BF", 0, Role::Draftee},
}};

// The draftees are rookies; everyone else is on the current list.
static_assert(std::count_if(kPlaces.begin(), kPlaces.end(),
                            [](const ListSpot& p) { return p.role != Role::Draftee; }) <= kMaxCurrentList);

// A star: a better model in one of the places of the 22.
std::string_view starModel(std::string_view model) {
    if (model == "Key Forward") {
        return "Star Key Forward";
    }
    if (model == "Key Defender") {
        return "Star Defender";
    }
    if (model == "Midfielder" || model == "Wing") {
        return "Star Midfielder";
    }
    return model;
}

// The league starts where the game's own rules carry any league after a
// decade of seasons: rookies arrive at 17 to 22 with a potential near 78
// and their development (the potential term, the levels their Plim points
// reach) makes them; the potential falls from the early twenties, growth
// stops and players retire at about 30. Measured on simulated careers, by
// age: how many of the 22 and of the rest of a list are this
// old (in any unit), their mean potential, the mean stored rating of the 22
// and of the rest, and the Plim points of the six field zones.
struct AgeRow {
    int age;
    int starters;
    int others;
    double potential;
    double starterRating;
    double otherRating;
    double plim;
};
constexpr AgeRow kSettled[] = {
    {18, 5, 20, 80, 62.8, 53.7, 1880},     {19, 15, 30, 79.4, 62.8, 54.9, 2800},  {20, 26, 35, 77, 63.3, 56.9, 4870},
    {21, 30, 31, 74.5, 63.9, 57.6, 7000},  {22, 35, 26, 69.4, 64.5, 58.5, 9500},  {23, 35, 26, 63, 65.3, 59.2, 12000},
    {24, 43, 18, 61.3, 65.7, 59.4, 14800}, {25, 47, 14, 55.7, 65.8, 59.5, 18200}, {26, 43, 18, 52.7, 65.3, 59.5, 20600},
    {27, 42, 19, 46, 64.5, 59.2, 24500},   {28, 40, 21, 39, 63.9, 58.4, 27800},   {29, 29, 20, 35, 62.8, 58.2, 31000},
    {30, 5, 8, 30, 62.8, 56.5, 31000},     {31, 2, 3, 27, 62.8, 54.7, 31600},     {32, 1, 1, 24, 62.5, 54.5, 31600},
};

const AgeRow& settledAt(int age) {
    const AgeRow* row = &kSettled[0];
    for (const AgeRow& a : kSettled) {
        if (a.age <= age) row = &a;
    }
    return *row;
}

// An age drawn by the weights of the 22 or of the rest of the list.
int drawAge(Random& random, int AgeRow::*weight) {
    int total = 0;
    for (const AgeRow& a : kSettled) total += a.*weight;
    int d = random.random(total, 1);
    for (const AgeRow& a : kSettled) {
        d -= a.*weight;
        if (d <= 0) return a.age;
    }
    return kSettled[0].age;
}

int ageFor(Random& random, Role role) {
    switch (role) {
    case Role::Starter:
    case Role::Bench: return drawAge(random, &AgeRow::starters);
    case Role::Reserve: return drawAge(random, &AgeRow::others);
    case Role::Draftee: return random.random(19, 18);
    }
    return 22;
}

int potentialFor(Random& random, int age) {
    return std::max(5, static_cast<int>(std::lround(settledAt(age).potential)) + random.random(8, -8));
}

// A template's mean stored rating; the skill slider moves a player from it
// to the rating of his age and place.
constexpr double kTemplateRating = 58.4;

double ratingFor(Role role, int age) {
    const AgeRow& a = settledAt(age);
    switch (role) {
    case Role::Starter: return a.starterRating;
    case Role::Bench: return a.starterRating - 1;
    case Role::Reserve:
    case Role::Draftee: break;
    }
    return a.otherRating;
}

// The skill slider scales a rating twice (once as the row is applied, once
// more as the factory saves), so its square makes the share.
int skillFor(Random& random, Role role, int age, int strength) {
    // The draftees' template is already a rookie's level.
    int s = role == Role::Draftee
                ? strength + 1
                : static_cast<int>(std::lround(100.0 * std::sqrt(ratingFor(role, age) / kTemplateRating))) - 50 +
                      strength - 50;
    s += random.random(2, -2);
    return std::clamp(s, 1, 100);
}

// Games behind him, which the factory turns into Plim points: about 1100
// to start with and about 55 a game.
int gamesFor(Random& random, int age) {
    const double games = (settledAt(age).plim - 1100) / 55 * (1 + random.random(15, -15) / 100.0);
    return std::clamp(static_cast<int>(std::lround(games)), 0, 450);
}

// Leadership: about a rookie's 10 to 20, plus half of every level his Plim
// points have reached since (a rookie starts below the second level).
int leadershipFor(Random& random, const PlimBoxes& plim) {
    double leadership = random.random(22, 12);
    for (const std::optional<double>& field : plim.field) {
        const double points = toStored(field);
        for (std::size_t level = 2; level < levelThresholds.size(); ++level) {
            if (points > levelThresholds[level]) leadership += static_cast<double>(level) / 2;
        }
    }
    return std::min(99, static_cast<int>(std::lround(leadership)));
}

constexpr int kNameTries = 10000;

// Of the whole build, the players take this much; the import the rest.
constexpr int kGenerationShare = 80;

// The import's own progress as the rest of the build's.
class ImportProgress final : public RosterJobObserver {
public:
    explicit ImportProgress(const LeagueProgress& progress) : progress_(progress) {}
    void progress(int percent) override {
        if (progress_) {
            progress_(kGenerationShare + std::clamp(percent, 0, 100) * (100 - kGenerationShare) / 100);
        }
    }

private:
    const LeagueProgress& progress_;
};

std::string uniqueName(Random& random, const NameLists& names, std::vector<std::string>& taken) {
    for (int i = 0; i < kNameTries; ++i) {
        std::string name = drawFullName(names, random);
        const std::string key = lowerAscii(name);
        if (std::find(taken.begin(), taken.end(), key) == taken.end()) {
            taken.push_back(key);
            return name;
        }
    }
    throw FactoryError("The name lists are too short to name every player of the default league.");
}

}  // namespace

const std::vector<std::string>& defaultLeagueClubs() {
    static const std::vector<std::string> clubs = {"Blues",   "Bombers", "Bulldogs", "Cats",  "Crows",     "Demons",
                                                   "Dockers", "Eagles",  "Giants",   "Hawks", "Kangaroos", "Lions",
                                                   "Magpies", "Power",   "Saints",   "Suns",  "Swans",     "Tigers"};
    return clubs;
}

std::vector<ScriptRow> defaultClubScript(Random& random, const std::string& club, int strength, const NameLists& names,
                                         std::vector<std::string>& taken) {
    std::vector<int> numbers;
    for (int n = 1; n <= 50; ++n) {
        numbers.push_back(n);
    }
    // Shuffle by the game's own draw so that every machine agrees.
    for (int i = static_cast<int>(numbers.size()) - 1; i > 0; --i) {
        std::swap(numbers[static_cast<std::size_t>(i)], numbers[static_cast<std::size_t>(random.random(i, 0))]);
    }
    // Two stars in every 22: clubs differ by strength alone, since more
    // stars for the stronger clubs let the better side win too often.
    constexpr int stars = 2;
    std::vector<int> starPlaces;
    for (int tries = 0; static_cast<int>(starPlaces.size()) < stars; ++tries) {
        if (tries == 1000) {
            throw FactoryError("No places for the default league's stars could be drawn.");
        }
        const int p = random.random(17, 0);
        if (kPlaces[static_cast<std::size_t>(p)].model != starModel(kPlaces[static_cast<std::size_t>(p)].model) &&
            std::find(starPlaces.begin(), starPlaces.end(), p) == starPlaces.end()) {
            starPlaces.push_back(p);
        }
    }

    std::vector<ScriptRow> rows;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const ListSpot& place = kPlaces[i];
        const bool star = std::find(starPlaces.begin(), starPlaces.end(), static_cast<int>(i)) != starPlaces.end();
        ScriptRow row;
        row.sourceSlot = std::string(kTemplateSource);
        row.templateFlag = -1;
        row.sourceTeam = std::string(star ? starModel(place.model) : place.model);
        row.variation = 8;
        row.newName = uniqueName(random, names, taken);
        row.newTeam = club;
        row.lineupType = place.role == Role::Draftee ? "r" : "n";
        row.guernsey = static_cast<std::int16_t>(numbers[i]);
        const int age = ageFor(random, place.role);
        // The month is drawn before the day, in two statements: the order of
        // a call's arguments is the compiler's, and the league must be the
        // same whichever built the game.
        const int month = random.random(12, 1);
        const int day = random.random(28, 1);
        row.dob = oleFromYmd(kDefaultLeagueYear - age, month, day);
        row.height = -1;
        row.weight = -1;
        row.state = "-1";
        row.town = "-1";
        row.debutYear = -1;
        row.games = static_cast<std::int16_t>(gamesFor(random, age));
        row.sectionSliders[0] = static_cast<std::int16_t>(skillFor(random, place.role, age, strength));
        for (std::size_t s = 1; s <= 5; ++s) {
            row.sectionSliders[s] = static_cast<std::int16_t>(50 + random.random(3, -3));
        }
        row.sectionSliders[6] = 50;
        row.potential = static_cast<std::int16_t>(potentialFor(random, age));
        row.preferredPos = std::string(place.position);
        row.secondaryPos = "-1";
        row.thirdPos = "-1";
        row.keyPos = place.key;
        rows.push_back(std::move(row));
    }
    return rows;
}

void generateLeagueDatabase(const fs::path& listsFolder, const std::string& slot, const NameLists& names,
                            const LocationTables& locations, const DefaultLeagueOptions& options) {
    Random random(options.seed);
    PlayerFactory factory(listsFolder, {}, random, &names, &locations);
    factory.createSlot(slot);
    FactoryInputs settings;
    settings.targetYear = options.targetYear;
    std::vector<std::string> taken;
    const auto& clubs = defaultLeagueClubs();
    int done = 0;
    for (const std::string& club : clubs) {
        const int strength = random.random(51, 49);
        const std::vector<ScriptRow> rows = defaultClubScript(random, club, strength, names, taken);
        factory.beginBatch(slot);
        const ScriptRunResult result =
            runScriptRows(factory, slot, rows, settings, [&random](std::size_t, FactoryInputs& form) {
                form.rating(RatingBox::Leadership) = leadershipFor(random, form.plim);
            });

        // Saving leaves contracts and salaries to the list's keeper: the
        // factory's own figures, trimmed to fit the club under the cap.
        double total = 0;
        for (const FactoryInputs& f : result.saved) {
            total += *f.salary;
        }
        const double factor = total > options.salaryCap ? options.salaryCap / total : 1.0;
        Database& db = factory.batchDatabase();
        for (const FactoryInputs& f : result.saved) {
            const double salary = std::floor(*f.salary * factor / 1000.0) * 1000.0;
            playerratings::updateRowsNamed(
                db, ratings::kTable, *f.name,
                {{std::string(ratings::col::kContract), *f.contract}, {std::string(ratings::col::kSalary), salary}});
        }
        factory.commitBatch();
        ++done;
        if (options.progress) {
            options.progress(kGenerationShare * done / static_cast<int>(clubs.size()));
        }
    }
}

bool installDefaultLeague(const GameFolder& gameFolder, const LeagueProgress& progress) {
    DefaultLeagueOptions options;
    options.progress = progress;
    return installDefaultLeague(gameFolder, defaultAssetsFolder(), options);
}

bool installDefaultLeague(const GameFolder& gameFolder, const fs::path& assetsFolder,
                          const DefaultLeagueOptions& options) {
    const fs::path lists = gameFolder.lists();
    if (resolveNoCase(lists, kDefaultRosterList)) {
        return false;
    }
    if (options.progress) {
        options.progress(0);
    }
    gameFolder.ensureCreated();
    installGameTableFiles(gameFolder.data(), assetsFolder);
    const fs::path templates = lists / pathFromName(kTemplatesFolder);
    installTemplatesDb(pathNoCase(templates, kTemplatesDb), assetsFolder);
    const NameLists names = storeNames(gameFolder.data());
    const LocationTables locations = storeLocations(gameFolder.data());

    StagedPath buildFolder(lists / pathFromName(kDefaultRosterList));
    const std::string building = nameFromPath(buildFolder.path());
    generateLeagueDatabase(lists, building, names, locations, options);
    NullWait wait;
    ImportProgress observer(options.progress);
    importRosterSlot(lists, building, wait, observer);
    buildFolder.commit();
    if (options.progress) {
        options.progress(100);
    }
    return true;
}

}  // namespace quendara

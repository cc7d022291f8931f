/*
 * Checks a request for a new career and, if nothing speaks against it, builds the career's folder
 * tree. checkNewCareer collects refusals and writes nothing; buildCareer runs those checks again,
 * then lets Build work through its steps in a staging folder that takes the career's name only at
 * the final commit. The steps depend on their order: folders come before databases, and copyLists
 * fills clubs_, from which the ratings, statistics and ladder are then written. The databases must
 * be closed before the staging folder is committed or given up. An exception during the build
 * reaches the caller as a CareerBuildError.
 */
#include "career/start/CareerBuilder.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "career/records/CareerClubRecords.h"
#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/start/CareerDatabases.h"
#include "career/start/CareerSeasonFile.h"
#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "data/files/StagedFailure.h"
#include "data/files/Staging.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSchedulesSourceFolder = "schedules";
constexpr std::string_view kRookiesFolder = "rookies";
constexpr std::string_view kErrorTitle = "Error";
constexpr std::string_view kNewCareerTitle = "New Career";

fs::path realLifeSchedule(const fs::path& gameRoot, int startYear) {
    return gameRoot / kDataFolder / kSchedulesSourceFolder / yearScheduleFile(startYear);
}

// A Windows-1252 letter in lower case: a case-insensitive disk takes the
// accented capitals for their small letters too.
char foldCp1252(char c) {
    // Plain char may be signed, which would make the accented letters negative and let them slip
    // past the range tests below.
    const auto u = static_cast<unsigned char>(c);
    // The small letter lies 0x20 higher: 0xC9 (É) becomes 0xE9 (é). 0xD7 is the multiplication
    // sign, which sits among the capitals but has no small form.
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) return static_cast<char>(u + 0x20);
    // These three sit outside the regular block, and their small letters are only 0x10 higher, so
    // 0x8A becomes 0x9A.
    if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<char>(u + 0x10);  // Š Œ Ž
    if (u == 0x9F) return static_cast<char>(0xFF);                                // Ÿ
    return c;
}

// Windows-1252 has one byte per letter, so names of different length can't match. Testing the size
// first also keeps std::equal from reading past the end of b.
bool sameFolderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldCp1252(x) == foldCp1252(y); });
}

// A career of this name in any letter case: one folder on a disk that does
// not tell them apart.
bool careerNameTaken(const fs::path& season, const std::string& name) {
    // Errors go into ec instead of being thrown. While the season folder does not exist yet, the
    // iterator starts at its end and the name counts as free.
    std::error_code ec;
    if (fs::exists(season / pathFromName(name), ec)) return true;
    for (fs::directory_iterator it(season, ec), end; !ec && it != end; it.increment(ec))
        if (sameFolderName(nameFromPath(it->path()), name)) return true;
    return false;
}

// Gives the first problem found, or nullopt for a usable name. Whether a career of that name
// exists is left to careerNameTaken, which checkNewCareer calls later.
std::optional<std::string> careerNameProblem(const std::string& name) {
    if (const auto problem = checkNewName(name)) return "Career name: " + *problem;
    if (sameFolderName(name, kBackupFolder))
        return "\"" + name +
               "\" is kept for the game's own folder of career backups; please choose another career name.";
    // Earlier versions built careers under hidden names, which start-up
    // removes and the careers list skips.
    if (name.front() == '.') return "A career name cannot start with \".\".";
    return std::nullopt;
}

// The five files of a club folder, by the club's name.
std::vector<std::string> clubFiles(const std::string& club) {
    // copyLists pairs the source and target names by index, so the order here must be the same for
    // every club.
    return {clubListFile(club), clubChangesFile(club), clubCurrent22File(club), clubDefaultFile(club),
            clubTextFile(club)};
}

// Keeps the running value as a fraction and hands the observer whole percents. Shares of 2.5 added
// to 24 are shown as 26, 29, 31, so rounding never builds up.
struct Progress {
    CareerBuildObserver& observer;
    double value = 0;
    void set(double v) {
        // The shares can add up to more than 100: with two clubs, addCareerStatsRows reports 45
        // twice on top of 24, which makes 114.
        value = std::min(v, 100.0);
        observer.progress(static_cast<int>(value));
    }
    void add(double v) { set(value + v); }
};

}  // namespace

// Works in stages: all problems of the form itself are gathered together, while the roster and an
// existing career each end the checks. A later stage can therefore rely on what the earlier ones
// accepted.
std::vector<CareerRefusal> checkNewCareer(const fs::path& gameRoot, const NewCareer& career, int startYear) {
    std::vector<CareerRefusal> refusals;
    const auto refuse = [&](std::string_view title, std::string text) {
        refusals.push_back({std::string(title), std::move(text)});
    };
    if (const auto problem = careerNameProblem(career.careerName)) refuse(kNewCareerTitle, *problem);
    if (const auto problem = checkCoachName(career.userName)) refuse(kNewCareerTitle, "Your name: " + *problem);
    if (career.seasonLength != 23) refuse(kNewCareerTitle, "The season length must be 23 rounds.");
    if (career.quarterLength != 5 && career.quarterLength != 10 && career.quarterLength != 15 &&
        career.quarterLength != 20) {
        refuse(kNewCareerTitle, "The quarter length must be 5, 10, 15 or 20 minutes.");
    }
    const auto& clubs = leagueClubs();
    if (std::find(clubs.begin(), clubs.end(), career.controlledTeam) == clubs.end()) {
        refuse(kNewCareerTitle, "Please choose the club to manage.");
    }
    // The code below turns the career name into a path, so it must not be reached with a name that
    // was refused above.
    if (!refusals.empty()) return refusals;

    RosterCheck roster;
    // The list name becomes a folder under lists, so a name that is no valid path component, or
    // the templates folder, is never opened and is reported as a list without teams.
    if (!checkPathComponent(career.teamListName) && career.teamListName != kTemplatesFolder) {
        roster = checkRoster(gameRoot / kListsFolder / pathFromName(career.teamListName));
    } else {
        roster.noTeams = true;
    }
    // There is no return here: if the roster is also not ok, the invalid roster message follows
    // this one in the result.
    if (roster.noTeams) {
        refuse(kErrorTitle, "No teams found. Make sure you have Imported them using the Import Utility");
    }
    if (!roster.ok) {
        refuse(kInvalidRosterTitle,
               "The roster you have chosen cannot be used for Career Mode. You must use a list which only contains "
               "the 18 current league clubs");
        return refusals;
    }
    const fs::path season = gameRoot / kSeasonFolder;
    std::error_code ec;
    if (careerNameTaken(season, career.careerName)) {
        refuse(kCareerExistsTitle,
               "You have selected a Career Slot that already contains data. You must delete it from the Utilities "
               "menu or choose another name.");
        return refusals;
    }
    // With ec given, a path that cannot be examined counts as no regular file, so it leads to a
    // refusal and not to an exception.
    if (career.realLifeSchedule && !fs::is_regular_file(realLifeSchedule(gameRoot, startYear), ec)) {
        refuse("Real-life Schedule", missingRealLifeSchedule(startYear) +
                                         " Or untick \"Start with real-life schedule\" to generate the fixture "
                                         "instead.");
    }
    return refusals;
}

std::string missingRealLifeSchedule(int year) {
    const std::string file = yearScheduleFile(year);
    // Drops the last four characters, the dot and extension, because the player is to type the
    // bare schedule name.
    const std::string name = file.substr(0, file.size() - 4);
    return "The real-life schedule \"" + file +
           "\" is not in the data/schedules folder of the game, which ships none. Make it with the Schedule Creator "
           "(Utilities on the main menu): \"Auto Generate\" with the Schedule Name \"" +
           name + "\".";
}

namespace {

// The steps of a build, in the folder it is built in.
class Build {
public:
    // The references are kept and not copied, so the caller's objects must outlive the Build.
    // Nothing is written until run().
    Build(const fs::path& gameRoot, const NewCareer& career, const Settings& settings, Random& random,
          CareerBuildObserver& observer, const CareerSeasonMakers& makers, const fs::path& root)
        : gameRoot_(gameRoot),
          career_(career),
          settings_(settings),
          random_(random),
          observer_(observer),
          makers_(makers),
          root_(root),
          current_(root / kCurrentFolder),
          lists_(current_ / kListsFolder),
          progress_{observer} {}

    // Runs once per object, and a step that throws ends the build there. The percentages set here
    // are fixed marks; only constructDatabases moves the bar in between, by adding shares.
    void run() {
        progress_.set(0);
        step("Creating new folders");
        makeFolders();
        openDatabases();

        progress_.set(5);
        step("Copying team lists");
        copyLists();

        progress_.set(20);
        step("Constructing databases");
        constructDatabases();

        step("Creating season data");
        createSeasonFile();

        step("Constructing ladders");
        addCareerLadder(*seasonData_, clubs_);
        // The ladder is the last thing written through seasonData_, so its transaction ends here.
        // The other two were already committed in constructDatabases.
        seasonDataWork_->commit();

        step("Adding coach score tracking");
        writeCoachRecord(coachRecordPath(root_, career_.userName), newCoachRecord());

        // buildCareer renames the folder next, and Windows refuses that while a file inside it is
        // open.
        closeDatabases();
        progress_.set(100);
    }

    // Lets go of the transactions before the connections they run on. Resetting an empty optional
    // does nothing, so this may be called after a failure at any step, or twice.
    void closeDatabases() {
        seasonDataWork_.reset();
        seasonStatsWork_.reset();
        playerHistoryWork_.reset();
        seasonData_.reset();
        seasonStats_.reset();
        playerHistory_.reset();
    }

private:
    void step(const std::string& text) { observer_.status(text); }

    void makeFolders() {
        fs::create_directory(root_);
        // create_directory makes one level only, so a parent must stand before its children in
        // this list: current_ comes before the data, lists and schedule folders.
        for (const fs::path& f :
             {current_, root_ / kHistoryFolder, current_ / kDataFolder, lists_, current_ / kScheduleFolder}) {
            fs::create_directory(f);
        }
    }

    void openDatabases() {
        // Each database is filled in one transaction, from its schema on.
        seasonData_.emplace(current_ / kDataFolder / kSeasonDataDb, OpenMode::Create);
        seasonDataWork_.emplace(seasonData_->transaction());
        schema::createSeasonDataDb(*seasonData_);
        seasonStats_.emplace(current_ / kDataFolder / kSeasonStatsDb, OpenMode::Create);
        seasonStatsWork_.emplace(seasonStats_->transaction());
        schema::createSeasonStatsDb(*seasonStats_);
        playerHistory_.emplace(root_ / kHistoryFolder / kPlayerHistoryDb, OpenMode::Create);
        playerHistoryWork_.emplace(playerHistory_->transaction());
        schema::createPlayerHistoryDb(*playerHistory_);
    }

    void copyLists() {
        // The roster is examined afresh, since checkNewCareer does not hand on its result and the
        // player's files may have changed since then.
        const RosterCheck roster = checkRoster(gameRoot_ / kListsFolder / pathFromName(career_.teamListName));
        if (!roster.ok) throw GameError("the roster list changed while the career was built");
        for (const RosterCheck::Folder& f : roster.folders) {
            fs::create_directory(lists_ / pathFromName(f.club));
        }
        fs::create_directory(lists_ / kRookiesFolder);
        for (const RosterCheck::Folder& f : roster.folders) {
            const fs::path target = lists_ / pathFromName(f.club);
            // The career spells every club file the league's way, whatever
            // case the list used.
            const std::string sourceClub = nameFromPath(f.source);
            const std::vector<std::string> sources = clubFiles(sourceClub);
            const std::vector<std::string> targets = clubFiles(f.club);
            for (std::size_t i = 0; i < sources.size(); ++i) {
                // Finds the file whatever its letter case. One missing file gives up the whole
                // build, as the career needs all five for each folder.
                const auto source = resolveNoCase(f.source, sources[i]);
                if (!source) throw RecordFileError((f.source / pathFromName(sources[i])).string(), "file not found");
                writeFileAtomic(target / pathFromName(targets[i]), readFileBytes(*source));
            }
            // Reads the list back from the copy, so clubs_ holds what the career itself contains,
            // under the league's spelling.
            CareerClub club{f.club, readTeamList(nullptr, lists_, f.club)};
            if (!isPoolFolder(f.club)) {
                writeClubRecord(clubRecordPath(lists_, f.club), newClubRecord(f.club, clubRating(club.list)));
            }
            // Moving empties `club`, so this must stay after the club record has used its list.
            clubs_.push_back(std::move(club));
        }
    }

    void constructDatabases() {
        step("Constructing databases - exporting player ratings");
        progress_.add(2);
        progress_.add(2);
        exportCareerRatings(*seasonStats_, *playerHistory_, clubs_, settings_.startYear, settings_.usePotential);
        step("Constructing databases - creating player tables");
        // The share is 45 divided by one less than the number of folders: 19 folders give 2.5
        // each, 47.5 in all, which takes the bar from 24 to 71.5. A single folder gets the full
        // 45, which avoids a division by zero.
        const double perClub = clubs_.size() > 1 ? 45.0 / static_cast<double>(clubs_.size() - 1) : 45.0;
        addCareerStatsRows(*seasonStats_, *playerHistory_, clubs_, [&] { progress_.add(perClub); });
        // The re-signing orders read the ratings through a connection of their own.
        seasonStatsWork_->commit();
        playerHistoryWork_->commit();
    }

    // Relies on the commits at the end of constructDatabases, because the ratings are read over a
    // separate connection that sees committed rows only.
    void createSeasonFile() {
        writeCareerSeasonFiles(gameRoot_, root_, career_, settings_.startYear, settings_.rookieListFactor, random_,
                               makers_);
    }

    const fs::path& gameRoot_;
    const NewCareer& career_;
    const Settings& settings_;
    Random& random_;
    CareerBuildObserver& observer_;
    const CareerSeasonMakers& makers_;
    fs::path root_;
    // Must stay declared before lists_, which the constructor derives from it; members are
    // initialised in the order of declaration.
    fs::path current_;
    fs::path lists_;
    Progress progress_;
    // The databases are declared before the transactions, so that plain destruction, which runs in
    // reverse, also ends the transactions first.
    std::optional<Database> seasonData_;
    std::optional<Database> seasonStats_;
    std::optional<Database> playerHistory_;
    std::optional<Transaction> seasonDataWork_;
    std::optional<Transaction> seasonStatsWork_;
    std::optional<Transaction> playerHistoryWork_;
    std::vector<CareerClub> clubs_;
};

}  // namespace

BuiltCareer buildCareer(const fs::path& gameRoot, const NewCareer& career, const Settings& settings, Random& random,
                        CareerBuildObserver& observer, const CareerSeasonMakers& makers) {
    // Checked again even if the form has done so, because the disk may have changed. Only the
    // first refusal fits into the exception, and it is thrown outside the try block so that it
    // keeps its own title.
    const std::vector<CareerRefusal> refusals = checkNewCareer(gameRoot, career, settings.startYear);
    if (!refusals.empty()) throw CareerBuildError(refusals.front().title, refusals.front().text);

    const fs::path season = gameRoot / kSeasonFolder;
    const fs::path target = season / pathFromName(career.careerName);
    // Declared outside the try block so that the handler can still use it; it stays empty if the
    // failure comes before there is a staging folder.
    fs::path staged;
    try {
        fs::create_directories(season);
        // A build of this name killed before may have left its folder; it
        // was never a career.
        discardStagedOf(target);
        StagedPath building(target);
        staged = building.path();
        Build build(gameRoot, career, settings, random, observer, makers, building.path());
        try {
            build.run();
        } catch (...) {
            // The database files must be closed before unwinding reaches `building`, as Windows
            // does not delete files that are open.
            build.closeDatabases();
            throw;
        }
        building.commit();
    } catch (const std::exception& e) {
        // Every failure of the build itself gets this one title, with the cause worked into the
        // text.
        throw CareerBuildError("Career Not Created", "The career \"" + career.careerName + "\" could not be created (" +
                                                         stagedFailureReason(e, staged, target) + ")." +
                                                         nothingMadeNote(target));
    }
    BuiltCareer built;
    built.careerName = career.careerName;
    // The paths are taken from target, since the staging path names nothing once the commit has
    // renamed it.
    built.careerRoot = target;
    built.careerFolder = target / kCurrentFolder;
    built.rosterPath = built.careerFolder / kListsFolder;
    built.seasonYear = settings.startYear;
    return built;
}

}  // namespace quendara

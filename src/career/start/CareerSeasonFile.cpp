/*
 * Turns the new-career choices into a career's season files, and runs the same writer again for a
 * career still at its start. Both paths end in writeCareerSeasonFiles, which gets its calendar and
 * fixture from the makers passed in. The rerun first goes through checkTestSchedule, then takes
 * the year and the names that must stay from the existing record. Asking the player is left to the
 * caller, who shows testScheduleQuestion before calling runTestSchedule.
 */
#include "career/start/CareerSeasonFile.h"

#include <system_error>

#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSchedulesSourceFolder = "schedules";

fs::path realLifeSchedule(const fs::path& gameRoot, int year) {
    return gameRoot / kDataFolder / kSchedulesSourceFolder / yearScheduleFile(year);
}

// Gives the career's folder as found on disk, and only when it holds a season record. An empty
// name, or one checkPathComponent objects to, is turned away before it becomes part of a path.
std::optional<fs::path> careerFolder(const fs::path& gameRoot, const std::string& name) {
    if (name.empty() || checkPathComponent(name)) return std::nullopt;
    const auto found = resolveNoCase(gameRoot / kSeasonFolder, name);
    std::error_code ec;
    if (!found || !fs::is_regular_file(seasonRecordPath(*found), ec)) return std::nullopt;
    return found;
}

}  // namespace

void writeCareerSeasonFiles(const fs::path& gameRoot, const fs::path& careerRoot, const NewCareer& career, int year,
                            double rookieListFactor, Random& random, const CareerSeasonMakers& makers) {
    const fs::path current = careerRoot / kCurrentFolder;
    const fs::path lists = current / kListsFolder;
    std::vector<std::string> clubs = leagueClubs();
    // A blank entry at each end makes the list count from 1: the 18 clubs stand at 1 to 18 in a
    // list of 20. The re-signing loop below relies on this, and the record keeps the list in this
    // form.
    clubs.insert(clubs.begin(), "");
    clubs.emplace_back();
    const int teamCount = static_cast<int>(leagueClubs().size());

    const CareerCalendar calendar = makers.calendar(year);
    SeasonRecord s;
    s.calendar = calendar.calendar;
    // Week 0 is never part of a calendar.
    s.calendar.weekDates[0] = 0;
    s.calendar.weekPhases[0] = SeasonPhase::None;
    s.calendar.weekRounds[0] = 0;
    s.calendar.weekEvents[0].clear();
    s.weekIndex = static_cast<std::int16_t>(calendar.preseasonStartWeek);
    s.seasonLength = static_cast<std::int16_t>(career.seasonLength);
    s.quarterLength = static_cast<std::int16_t>(career.quarterLength);
    s.coachText = "Coach";
    s.controlledTeam = career.controlledTeam;
    s.currentText = "Current";
    // The yes/no choices are stored as -1 for yes and 0 for no.
    s.pressConferences = career.pressConferences ? -1 : 0;
    s.redraftOption = career.redraft ? -1 : 0;
    s.canBeSacked = career.canBeSacked ? -1 : 0;
    s.switchTeams = career.switchTeams ? -1 : 0;
    s.alwaysOnOption = -1;
    s.blockbusterSchedule = career.blockbusters ? -1 : 0;
    s.teamListName = career.teamListName;
    s.seasonNumber = 1;
    s.year = static_cast<std::int16_t>(year);
    s.teamCount = static_cast<std::int16_t>(teamCount);
    s.userName = career.userName;
    s.teamNames = clubs;
    s.settingsName = career.settingsName;

    // The fixture goes first: the record written after it never names a
    // season its fixture does not hold.
    const fs::path fixture = current / kScheduleFolder / kScheduleDataFile;
    // A copied real-life fixture takes no notice of the blockbuster choice or the season length,
    // though the record above still keeps both.
    if (career.realLifeSchedule) {
        makers.copyFixture(realLifeSchedule(gameRoot, year), fixture);
    } else {
        FixtureRequest request;
        request.file = fixture;
        request.blockbusters = career.blockbusters;
        // A match takes two clubs, so 18 clubs give 9 matches a round.
        request.matchesPerRound = cint(teamCount / 2.0);
        request.clubs = leagueClubs();
        request.rounds = career.seasonLength;
        // Points into the local record, which outlives the call below. The fixture is thus made
        // from the same calendar, week 0 blanked, that the record is written with.
        request.calendar = &s.calendar;
        request.year = year;
        makers.fixture(request, random);
    }
    writeSeasonRecord(seasonRecordPath(careerRoot), s);
    for (int i = 1; i <= teamCount; ++i) {
        storeResignPriority(current, lists, clubs[static_cast<std::size_t>(i)], rookieListFactor);
    }
}

std::optional<CareerRefusal> checkTestSchedule(const fs::path& gameRoot, const NewCareer& choices,
                                               const CareerSeasonMakers& makers) {
    const std::string title(kTestScheduleTitle);
    const auto root = careerFolder(gameRoot, choices.careerName);
    if (!root) {
        return CareerRefusal{title, "There is no career named \"" + choices.careerName +
                                        "\". Type the name of an existing career in \"New Career Name:\"."};
    }
    // The start week is not stored; it is worked out again from the makers' calendar for the
    // record's own year. Makers that give another calendar would make an unplayed career look
    // played.
    const SeasonRecord record = readSeasonRecord(seasonRecordPath(*root));
    // Only a career still at its very start: a later week's record, games
    // or archives would no longer agree with a first season's.
    const bool atStart = record.seasonNumber == 1 && record.taskStep == 0 && record.matchesPlayed == 0 &&
                         record.reservedInteger == 0 &&
                         record.weekIndex == makers.calendar(record.year).preseasonStartWeek;
    if (!atStart) {
        return CareerRefusal{title, "The career \"" + choices.careerName +
                                        "\" has been played past its first week, so its season is left as it is."};
    }
    std::error_code ec;
    if (choices.realLifeSchedule && !fs::is_regular_file(realLifeSchedule(gameRoot, record.year), ec)) {
        return CareerRefusal{title, missingRealLifeSchedule(record.year)};
    }
    return std::nullopt;
}

std::string testScheduleQuestion(const std::string& careerName) {
    return "Test Schedule writes again, from the choices on this form, the season record (SeasonData.dat), every "
           "club's re-signing order (teamdata.dat) and the fixture (scheduleData.dat) of the career \"" +
           careerName + "\". Its coach, roster list and settings stay as they are. Go on?";
}

void runTestSchedule(const fs::path& gameRoot, const NewCareer& choices, const Settings& settings, Random& random,
                     const CareerSeasonMakers& makers) {
    // Checked again even if the caller has done so, and before anything is written, so a refusal
    // leaves the career's files as they were.
    if (const auto refusal = checkTestSchedule(gameRoot, choices, makers)) {
        throw CareerBuildError(refusal->title, refusal->text);
    }
    const fs::path root = *careerFolder(gameRoot, choices.careerName);
    const SeasonRecord record = readSeasonRecord(seasonRecordPath(root));
    // Only these three names come from the old record. The managed club, the lengths, the schedule
    // type and the options are those of the form.
    NewCareer kept = choices;
    kept.userName = record.userName;
    kept.teamListName = record.teamListName;
    kept.settingsName = record.settingsName;
    writeCareerSeasonFiles(gameRoot, root, kept, record.year, settings.rookieListFactor, random, makers);
}

}  // namespace quendara

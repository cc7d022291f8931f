/*
 * Builds the tables of the career's history: premiers, medal winners, one club's seasons, draft
 * picks, awards, the team of the year and club champions. categoryChoices gives the entries to
 * pick from, and the table functions turn a pick into a grid plus a list of problems. A file or
 * query that fails adds a line to that list and the table carries on with what it has. Finished
 * years are read from the history folder's archives, one database per year, while awards and
 * champions come from record files indexed by year. Whether the running year appears depends on
 * the table and on the season's phase.
 */
#include "stats/CareerHistory.h"

#include <algorithm>
#include <cctype>

#include "career/fixture/LadderOrder.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/SeasonRecord.h"
#include "career/season/MedalCount.h"
#include "data/FileNames.h"
#include "data/FinalsWeeks.h"
#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/db/Database.h"
#include "market/DraftFile.h"
#include "stats/StatsQuery.h"

namespace quendara::stats {

namespace fs = std::filesystem;

namespace {

GridCell number(long long v) { return GridCell::ofNumber(static_cast<double>(v), std::to_string(v)); }
GridCell text(std::string s) { return GridCell::ofText(std::move(s)); }

// Headings may repeat, as "G", "P" and "T" do for the two clubs of a final, so cells belong to a
// column by position alone: a row must be filled in the order given here.
Grid withColumns(std::initializer_list<std::pair<const char*, int>> columns) {
    Grid t;
    for (const auto& [heading, width] : columns) t.addColumn(heading, width);
    return t;
}

// Opens a database the table needs; a missing or unreadable one is noted
// and nullopt returned, so the table goes on without that season.
std::optional<Database> openForReading(const fs::path& file, std::vector<std::string>& problems) {
    if (!fs::exists(file)) {
        problems.push_back("Missing file: " + nameFromPath(file));
        return std::nullopt;
    }
    try {
        return Database(file, OpenMode::ReadOnly);
    } catch (const DatabaseError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

// A query whose failure (a table missing from an old file) is noted and
// read as no rows.
RecordSet queryNoting(Database& db, std::vector<std::string>& problems, std::string_view sql,
                      const SqlParams& params = {}) {
    try {
        return db.query(sql, params);
    } catch (const DatabaseError& e) {
        problems.push_back(e.what());
        return {};
    }
}

// Between seasons the running databases still hold the finished year, which its archive also
// covers; listing them then would show that year's ladder again under the new year's number.
bool runningSeasonListed(const CareerFiles& files) { return !files.betweenSeasons(); }
bool inFinals(const CareerFiles& files) { return files.seasonPhase == SeasonPhase::Finals; }

// The winner of a final: the home club on a higher total, else the away
// club (equal totals included).
bool homeWon(const SqlValue& homeTotal, const SqlValue& awayTotal) { return wholeOf(homeTotal) > wholeOf(awayTotal); }

std::optional<SeasonRecord> readRecord(const CareerFiles& files, std::vector<std::string>& problems) {
    try {
        return readSeasonRecord(files.seasonRecordFile());
    } catch (const GameError& e) {
        problems.push_back(e.what());
        return std::nullopt;
    }
}

// The pointer leads into `r` and is good only while that record lives. It is null for a name that
// matches none exactly, and the list it leads to may itself be absent from the record, so callers
// test both.
const DynamicList<std::string>* awardList(const SeasonRecord& r, const std::string& award) {
    if (award == "Media MVP") return &r.mediaMvp;
    if (award == "Mark of Year") return &r.markOfYear;
    if (award == "Goal of Year") return &r.goalOfYear;
    if (award == "Most Disposals") return &r.mostDisposals;
    if (award == "Most Goals") return &r.mostGoals;
    if (award == "Coach of the Year") return &r.coachOfYear;
    if (award == "Rising Star") return &r.risingStar;
    return nullptr;
}

std::string lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can give for accented letters.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The club's place on the ladder, 1 the top, in the order every ladder
// is read.
GridCell ladderPlace(Database& db, const std::string& club, std::vector<std::string>& problems) {
    try {
        const std::vector<std::string> clubs = ladderClubs(db);
        for (std::size_t i = 0; i < clubs.size(); ++i) {
            if (lower(clubs[i]) == lower(club)) return number(static_cast<long long>(i + 1));
        }
    } catch (const DatabaseError& e) {
        problems.push_back(e.what());
    }
    // The cell stays blank both when the club is not on the ladder and when the ladder could not
    // be read; only the second leaves a problem behind.
    return text("");
}

// Both ends are included, and a first year past the last gives an empty list rather than an error.
std::vector<std::string> yearsText(int first, int last) {
    std::vector<std::string> v;
    for (int y = first; y <= last; ++y) v.push_back(std::to_string(y));
    return v;
}

}  // namespace

// A list the file lacks comes back empty: without teams draftPicksTable shows no rows, and without
// names it shows each pick that has a team as "DNP".
DraftPicks readHistoryDraft(const fs::path& file) {
    const DraftFile d = readDraftFile(file);
    return {d.pickedTeams.value_or(std::vector<std::string>{}), d.pickedNames.value_or(std::vector<std::string>{})};
}

fs::path historyDraftFile(const CareerFiles& files, int year, DraftKind kind) {
    // The tag is picked by the enum's numeric value, so this order must stay that of DraftKind;
    // changing one alone would open another draft's file.
    static constexpr std::string_view kTags[] = {kNationalDraftTag, kRookieDraftTag, kPreseasonDraftTag};
    return pathNoCase(files.historyFolder, draftFile(year, kTags[static_cast<int>(kind)]));
}

// A category that matches no branch comes back with an empty label and no entries.
CategoryChoices categoryChoices(const CareerFiles& files, const std::string& category) {
    CategoryChoices c;
    if (category == "Team Performance") {
        c.label = "Select Team:";
        for (const auto& club : files.teamNames) {
            // These three stored names are left out whatever their case, while "Club Champions"
            // below offers the stored list uncut.
            const std::string l = lower(club);
            if (l != "extras" && l != "coach" && l != "rookies") c.entries.push_back(club);
        }
    } else if (category == "Club Champions") {
        c.label = "Select Team:";
        c.entries = files.teamNames;
    } else if (category == "National Draft Picks" || category == "Rookie Draft Picks" ||
               category == "Pre-season Draft Picks") {
        c.label = "Select Year:";
        // Draft years start one after the career does: a career begun in 2020 and now in 2022
        // offers 2021 and 2022, and in its first season the list is empty.
        c.entries = yearsText(files.startYear + 1, files.seasonYear);
    } else if (category == "Awards") {
        c.label = "Select Award:";
        c.entries.assign(std::begin(kHistoryAwards), std::end(kHistoryAwards));
    } else if (category == "All-Australian Teams") {
        c.label = "Select Year:";
        // The running year is offered at once, though teamOfYearTable leaves its names blank until
        // the finals.
        c.entries = yearsText(files.startYear, files.seasonYear);
    }
    return c;
}

HistoryTable premiersTable(const CareerFiles& files) {
    HistoryTable h;
    h.table = withColumns({{"Year", 600},
                           {"Winner", 1900},
                           {"G", 400},
                           {"P", 400},
                           {"T", 500},
                           {"Runner Up", 1900},
                           {"G", 400},
                           {"P", 400},
                           {"T", 500}});
    // Only finished years are listed, so the loop stops short of seasonYear; a year whose database
    // cannot be opened is noted and gets no row.
    for (int y = files.startYear; y < files.seasonYear; ++y) {
        auto db = openForReading(files.dataArchive(y), h.problems);
        if (!db) continue;
        RecordSet rs = queryNoting(
            *db, h.problems,
            "SELECT HomeTeam, AwayTeam, HTeamGoalFinal, HTeamPtFinal, HTeamTotalFinal, "
            "ATeamGoalFinal, ATeamPtFinal, ATeamTotalFinal FROM TeamResults WHERE Type = 'Finals' AND Rnd = 5");
        if (rs.eof()) continue;
        const bool home = homeWon(rs.value("HTeamTotalFinal"), rs.value("ATeamTotalFinal"));
        // The letters are the prefixes of the score columns. With a home total of 80 and an away
        // total of 95, `w` is "A", so the row reads AwayTeam, ATeamGoalFinal, ATeamPtFinal and
        // ATeamTotalFinal first, then the same four for the home club.
        const char* w = home ? "H" : "A";
        const char* l = home ? "A" : "H";
        auto side = [&](const char* s, const char* team) {
            return std::vector<GridCell>{cellOf(rs.value(team)), cellOf(rs.value(std::string(s) + "TeamGoalFinal")),
                                         cellOf(rs.value(std::string(s) + "TeamPtFinal")),
                                         cellOf(rs.value(std::string(s) + "TeamTotalFinal"))};
        };
        std::vector<GridCell> row{number(y)};
        for (auto& c : side(w, home ? "HomeTeam" : "AwayTeam")) row.push_back(std::move(c));
        for (auto& c : side(l, home ? "AwayTeam" : "HomeTeam")) row.push_back(std::move(c));
        h.table.rows.push_back(std::move(row));
    }
    return h;
}

HistoryTable medalWinnersTable(const CareerFiles& files) {
    HistoryTable h;
    h.table = withColumns({{"Year", 600}, {"Winner", 1900}, {"Votes", 500}});
    for (int y = files.startYear; y < files.seasonYear; ++y) {
        auto db = openForReading(files.archive(y), h.problems);
        if (!db) continue;
        // The winners the count named: the leaders among the players no
        // suspension made ineligible.
        std::vector<MedalLeader> board;
        std::vector<std::string> ineligible;
        // The votes come from the year's archive and the suspensions from its separate data
        // archive. When the second cannot be read, the board already filled still stands and the
        // winners are found with nobody ruled out, beside the noted problem.
        try {
            board = medalBoard(*db);
            if (auto data = openForReading(files.dataArchive(y), h.problems)) {
                for (const auto& row : medalIneligible(*data)) ineligible.push_back(row.first);
            }
        } catch (const DatabaseError& e) {
            h.problems.push_back(e.what());
        }
        const MedalWinners winners = findMedalWinners(board, ineligible, "");
        if (winners.shown.empty()) continue;
        const auto votes = std::find_if(board.begin(), board.end(), [&](const MedalLeader& l) {
                               return l.name == winners.shown.front();
                           })->votes;
        // A season in which the leader has no votes names no winner, so it gets no row.
        if (votes <= 0) continue;
        bool first = true;
        for (const std::string& name : winners.shown) {
            // Tied winners share one year: two players on 30 votes in 2021 give a row "2021" and a
            // row with a blank year, both showing 30.
            h.table.rows.push_back({first ? number(y) : text(""), text(name), number(votes)});
            first = false;
        }
    }
    return h;
}

HistoryTable teamPerformanceTable(const CareerFiles& files, const std::string& club) {
    HistoryTable h;
    h.table = withColumns({{"Year", 600},
                           {"P", 400},
                           {"W", 400},
                           {"L", 400},
                           {"D", 400},
                           {"F", 600},
                           {"A", 600},
                           {"%", 600},
                           {"Pts", 400},
                           {"Pos", 400},
                           {"Result", 2000}});
    // In Break or Off the last year listed is seasonYear - 1, so with seasonYear 2023 the rows end
    // at 2022.
    const int last = runningSeasonListed(files) ? files.seasonYear : files.seasonYear - 1;
    for (int y = files.startYear; y <= last; ++y) {
        const bool running = y == files.seasonYear;
        // The running year has no archive yet, so its ladder and finals come from the current
        // season's data instead.
        auto db = openForReading(running ? files.seasonDataDb() : files.dataArchive(y), h.problems);
        if (!db) continue;
        // For is an SQL keyword, so the column is quoted in the statement; the result is still
        // read by the bare name below.
        RecordSet ladder = queryNoting(*db, h.problems,
                                       "SELECT Played, Wins, Losses, Draws, \"For\", Against, Percentage, Points "
                                       "FROM LadderNormal WHERE TeamName = ?",
                                       {club});
        // A club without a ladder row that year is left out altogether, with no problem noted.
        if (ladder.eof()) continue;
        std::vector<GridCell> row{number(y)};
        for (const char* f : {"Played", "Wins", "Losses", "Draws", "For", "Against", "Percentage", "Points"}) {
            GridCell cell = cellOf(ladder.value(f));
            // A percentage reads with one decimal, as the ladder shows it.
            if (std::string_view(f) == "Percentage" && cell.number) cell.text = vbFormat(*cell.number, "###0.0");
            row.push_back(std::move(cell));
        }
        // The place as the ladder stands: LastRound is numbered at the start
        // of each round, so after the last one it is a round behind.
        row.push_back(ladderPlace(*db, club, h.problems));
        std::string result = "Didn't make finals";
        // A running season has no result until finals round 5: in finals round 4 the cell still
        // reads "N/A", even for a club already knocked out. Finished years skip this test and go
        // straight to the search.
        if (running && !(inFinals(files) && files.currentRound == 5)) {
            result = "N/A";
        } else {
            // The latest final the club played tells how far it went.
            for (int round = 5; round >= 2; --round) {
                // The rounds are tried from the last down and the first match ends the search, so
                // a club that played rounds 2 and 4 is shown by round 4. With no match in rounds 5
                // to 2 the text set above stays.
                RecordSet f = queryNoting(*db, h.problems,
                                          "SELECT HomeTeam, HTeamTotalFinal, ATeamTotalFinal FROM TeamResults "
                                          "WHERE Type = 'Finals' AND Rnd = ? AND (HomeTeam = ? OR AwayTeam = ?)",
                                          {round, club, club});
                if (f.eof()) continue;
                if (round == 5) {
                    const bool home = lower(f.value("HomeTeam").toText()) == lower(club);
                    const bool homeWins = homeWon(f.value("HTeamTotalFinal"), f.value("ATeamTotalFinal"));
                    // The club won when its side is the winning side: an away club with the higher
                    // total gives false == false, a win. On equal totals homeWins is false, so the
                    // away club is the winner, as in premiersTable.
                    result = home == homeWins ? "Grand Final Winner" : "Runner Up";
                } else {
                    result = "Week " + std::to_string(finalsWeek(round)) + " of Finals";
                }
                break;
            }
        }
        row.push_back(text(result));
        h.table.rows.push_back(std::move(row));
    }
    return h;
}

HistoryTable draftPicksTable(const CareerFiles& files, int year, DraftKind kind, const DraftReader& read) {
    HistoryTable h;
    h.table = withColumns({{"Pick No", 600}, {"Team", 1800}, {"Player", 3000}});
    const fs::path file = historyDraftFile(files, year, kind);
    // A draft file that is not there gives an empty table without a problem, unlike one that
    // exists but fails to read.
    if (!fs::exists(file) || !read) return h;
    DraftPicks picks;
    try {
        picks = read(file);
    } catch (const GameError& e) {
        h.problems.push_back(e.what());
        return h;
    }
    // Entry 0 is no pick, so the index is the pick number itself: teams of {"", "A", ""} give pick
    // 1 to A and pick 2 as "No Pick".
    for (std::size_t i = 1; i < picks.teams.size(); ++i) {
        const std::string& team = picks.teams[i];
        if (team.empty()) {
            h.table.rows.push_back({number(static_cast<long long>(i)), text("No Pick"), text("No Pick")});
            continue;
        }
        // The names may be fewer than the teams; a pick past their end is treated like an empty
        // name and shows "DNP".
        std::string name = i < picks.names.size() ? picks.names[i] : std::string();
        if (name.empty() || name == "Forfeit Pick") name = "DNP";
        h.table.rows.push_back({number(static_cast<long long>(i)), text(team), text(name)});
    }
    return h;
}

HistoryTable awardsTable(const CareerFiles& files, const std::string& award) {
    HistoryTable h;
    h.table = withColumns({{"Year", 600}, {"Player", 2200}});
    const auto record = readRecord(files, h.problems);
    if (!record) return h;
    const DynamicList<std::string>* list = awardList(*record, award);
    if (list == nullptr) return h;
    for (int y = files.startYear; y <= files.seasonYear; ++y) {
        // The running year's award is shown only during the finals; before and after them the
        // table ends with the last finished year.
        if (y == files.seasonYear && !inFinals(files)) break;
        const std::size_t k = static_cast<std::size_t>(y - files.startYear);
        // The list holds one entry per season from startYear, so with a start in 2020 the year
        // 2022 is entry 2. An absent list or one too short drops the row silently.
        if (!*list || k >= (*list)->size()) continue;
        h.table.rows.push_back({number(y), text((**list)[k])});
    }
    return h;
}

// The order is the order of the players in a stored team: teamOfYearTable pairs label and name by
// index, so moving a label puts a player in the wrong position.
const std::vector<std::string>& teamOfYearLabels() {
    static const std::vector<std::string> labels = {"BP", "FB",  "BP",    "HBF",   "CHB",   "HBF",  "W",  "C",
                                                    "W",  "HFF", "CHF",   "HFF",   "FP",    "FF",   "FP", "R",
                                                    "RR", "RR",  "Inter", "Inter", "Inter", "Inter"};
    return labels;
}

HistoryTable teamOfYearTable(const CareerFiles& files, int year) {
    HistoryTable h;
    h.table = withColumns({{"Pos", 600}, {"Player", 2200}});
    const TeamOfYearEntry* team = nullptr;
    // Declared outside the block below because `team` points into it and is read when the rows are
    // made.
    std::optional<SeasonRecord> record;
    const bool shown = year < files.seasonYear || (year == files.seasonYear && inFinals(files));
    // The check on startYear keeps the subtraction below from going negative before it becomes an
    // unsigned index.
    if (shown && year >= files.startYear) {
        record = readRecord(files, h.problems);
        const std::size_t k = static_cast<std::size_t>(year - files.startYear);
        if (record && record->teamOfYear && k < record->teamOfYear->size()) team = &(*record->teamOfYear)[k];
    }
    const auto& labels = teamOfYearLabels();
    // A row is made for each label in any case, so a year without a team still shows the
    // positions, with blank names.
    for (std::size_t r = 0; r < labels.size(); ++r)
        h.table.rows.push_back({text(labels[r]), text(team != nullptr ? (*team)[r] : std::string())});
    return h;
}

HistoryTable clubChampionsTable(const CareerFiles& files, const std::string& club) {
    HistoryTable h;
    h.table = withColumns({{"Year", 600}, {"Player", 2200}});
    ClubRecord record;
    try {
        record = readClubRecord(files.clubRecordFile(club));
    } catch (const GameError& e) {
        h.problems.push_back(e.what());
        return h;
    }
    // A record without a champion list counts as holding none, so each finished year is then noted
    // as a problem.
    const std::size_t stored = record.championHistory ? record.championHistory->size() : 0;
    for (int y = files.startYear; y <= files.seasonYear; ++y) {
        // Entry 0 is blank; each counted season appends one.
        const std::size_t k = static_cast<std::size_t>(y - files.startYear + 1);
        // With a start in 2020, the year 2021 is entry 2 and needs at least three stored entries.
        // The running year is shown as soon as its entry exists, whatever the phase.
        if (k < stored) {
            h.table.rows.push_back({number(y), text((*record.championHistory)[k])});
        } else if (y < files.seasonYear) {
            // Only a finished year without an entry is a problem; the running year simply has not
            // been counted yet.
            h.problems.push_back(nameFromPath(files.clubRecordFile(club)) + " of " + club + " holds no champion for " +
                                 std::to_string(y));
        }
    }
    return h;
}

}  // namespace quendara::stats

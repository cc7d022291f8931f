/*
 * Lists rosters and their clubs, and moves fixture rounds between their stored form and editable
 * rows. Showing and storing both find the round and check its slot lists before touching an
 * element, since list slots count from 1 and form rows from 0. Changes are all or nothing: storing
 * parses every date before its first write, and the import fills a copy that replaces the caller's
 * fixture only at the end. Bad input is reported as ScheduleError, with text naming the round, row
 * or date.
 */
#include "career/ScheduleCreator.h"

#include <algorithm>
#include <system_error>

#include "career/ScheduleError.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/OleDate.h"

namespace quendara {

namespace {

namespace fs = std::filesystem;

// Changes only the letters A to Z; other bytes, accented letters included, pass through as they
// are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A folder that is missing or can't be opened gives an empty list, not an exception, because the
// iterator reports through ec. The sort is needed since directory order is unspecified.
std::vector<std::string> folderNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) names.push_back(nameFromPath(it->path()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Strips spaces and tabs only; text made up of nothing else becomes empty.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t");
    return std::string(s.substr(b, e - b + 1));
}

DynamicList<FixtureRound>& listOf(FixtureFile& f, bool preseason) {
    return preseason ? f.preseasonRounds : f.seasonRounds;
}

bool hasSlots(const FixtureRound& r, int rows, bool groups) {
    // Strictly greater, because element 0 is unused: 9 rows need lists of at least 10 elements. An
    // absent list fails as well.
    const auto has = [&](const auto& l) { return l && static_cast<int>(l->size()) > rows; };
    // Group flags are required only for pre-season rounds, the only ones whose flags are read or
    // written here.
    return has(r.homeTeams) && has(r.awayTeams) && has(r.matchDates) && has(r.venues) &&
           (!groups || has(r.groupFlags));
}

std::string roundName(bool preseason, int round) {
    return std::string(preseason ? "Pre-season round " : "Round ") + std::to_string(round);
}

}  // namespace

std::vector<std::string> rosterLists(const fs::path& listsFolder) {
    auto names = folderNames(listsFolder);
    std::erase(names, std::string(kTemplatesFolder));
    return names;
}

std::vector<std::string> rosterListClubs(const fs::path& listsFolder, std::string_view list) {
    // An empty name must stop here, or the path below would stand for the lists folder itself and
    // every roster list would be returned as a club.
    if (list.empty() || list == kTemplatesFolder) return {};
    std::vector<std::string> clubs;
    for (const auto& name : folderNames(listsFolder / pathFromName(list))) {
        // Compared in lower case, so "COACH" and "Coach" are both skipped. The order follows the
        // folder names as stored, before properCase changes them.
        const auto l = lower(name);
        if (l == "coach" || l == "extras") continue;
        clubs.push_back(properCase(name));
    }
    return clubs;
}

fs::path scheduleFilePath(const fs::path& gameFolder, std::string_view name) {
    if (const auto problem = checkNewName(name)) throw ScheduleError(*problem);
    return gameFolder / kDataFolder / kSchedulesFolder / pathFromName(scheduleFile(name));
}

std::optional<std::vector<ScheduleRow>> showRound(const FixtureFile& fixture, bool preseason, int round, int rows,
                                                  const std::string& firstClub, const std::string& firstVenue) {
    const FixtureRound* r = findRound(preseason ? fixture.preseasonRounds : fixture.seasonRounds, round);
    // Has to come before the loop, which dereferences the lists unchecked. With rows at 0 an
    // existing round gives an empty vector, not nullopt.
    if (!r || !hasSlots(*r, rows, preseason)) return std::nullopt;
    std::vector<ScheduleRow> out;
    for (int s = 1; s <= rows; ++s) {
        const auto i = static_cast<std::size_t>(s);
        ScheduleRow row;
        row.home = (*r->homeTeams)[i].empty() ? firstClub : (*r->homeTeams)[i];
        row.away = (*r->awayTeams)[i].empty() ? firstClub : (*r->awayTeams)[i];
        row.date = shortDateText((*r->matchDates)[i]);
        row.venue = (*r->venues)[i].empty() ? firstVenue : (*r->venues)[i];
        // A flag of -1 means set, the value storeRound writes; any other number shows as not set.
        row.groupA = preseason && (*r->groupFlags)[i] == -1;
        out.push_back(std::move(row));
    }
    return out;
}

void storeRound(FixtureFile& fixture, bool preseason, int round, const std::vector<ScheduleRow>& rows) {
    const int n = static_cast<int>(rows.size());
    FixtureRound* r = findRound(listOf(fixture, preseason), round);
    if (!r) throw ScheduleError("The fixture has no " + lower(roundName(preseason, round)) + ".");
    if (!hasSlots(*r, n, preseason)) {
        throw ScheduleError(roundName(preseason, round) + " of the fixture has fewer than " + std::to_string(n) +
                            " match slots.");
    }
    // First pass: only parse. A bad date in row 5 throws while rows 1 to 4 are still unwritten in
    // the fixture.
    std::vector<double> dates;
    for (int s = 1; s <= n; ++s) {
        const auto d = oleFromDmyText(trim(rows[static_cast<std::size_t>(s - 1)].date));
        if (!d) {
            throw ScheduleError("The date of match " + std::to_string(s) + " (\"" +
                                rows[static_cast<std::size_t>(s - 1)].date + "\") is not a date.");
        }
        dates.push_back(*d);
    }
    // Second pass: nothing here rejects a row. Slots above n keep what they held.
    for (int s = 1; s <= n; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const ScheduleRow& row = rows[i - 1];
        (*r->homeTeams)[i] = row.home;
        (*r->awayTeams)[i] = row.away;
        (*r->matchDates)[i] = dates[i - 1];
        (*r->venues)[i] = row.venue;
        if (preseason) (*r->groupFlags)[i] = row.groupA ? -1 : 0;
    }
}

std::vector<std::string> autoDates(const std::vector<std::string>& dates) {
    std::vector<std::string> out = dates;
    if (out.empty()) return out;
    const auto first = oleFromDmyText(trim(out[0]));
    if (!first) throw ScheduleError("The first date (\"" + out[0] + "\") is not a date.");
    // If row 0 holds 03/04/2020, rows 1 to 4 become 04/04/2020 and rows 5 to 8 become 05/04/2020.
    // Row 0 keeps its text as typed.
    for (std::size_t i = 1; i < out.size() && i <= 8; ++i) out[i] = shortDateText(*first + (i <= 4 ? 1 : 2));
    return out;
}

int importSchedule(const fs::path& importDb, FixtureFile& fixture) {
    std::error_code ec;
    if (!fs::is_regular_file(importDb, ec)) {
        throw ScheduleError("The import database " + nameFromPath(importDb) + " is not in " +
                            importDb.parent_path().string() + ".");
    }
    // All rows go into this copy, so a throw halfway leaves the caller's fixture as it was.
    FixtureFile work = fixture;
    int rows = 0;
    try {
        Database db(importDb, OpenMode::ReadOnly);
        RecordSet rs = db.query("SELECT Rnd, teams, venue, sdate FROM s2020 ORDER BY rowid");
        int previousRound = 0;
        int slot = 0;
        for (; !rs.eof(); rs.moveNext()) {
            ++rows;
            const int rnd = rs.isNull("Rnd") ? 0 : rs.getInt("Rnd");
            // Rounds 1, 1, 2 give slots 1, 2, 1. Rows of one round must be adjacent: a round that
            // comes back later restarts at slot 1 and overwrites its earlier matches.
            slot = rows == 1 || rnd != previousRound ? 1 : slot + 1;
            previousRound = rnd;
            std::string home, away;
            if (!rs.isNull("teams")) {
                const std::string teams = rs.getText("teams");
                // Without " v " the whole text becomes the home side and the away side is empty.
                const auto v = teams.find(" v ");
                home = trim(teams.substr(0, v));
                away = v == std::string::npos ? std::string() : trim(teams.substr(v + 3));
            }
            const std::string venue = rs.isNull("venue") ? std::string() : trim(rs.getText("venue"));
            std::string sdate = rs.isNull("sdate") ? std::string() : trim(rs.getText("sdate"));
            std::replace(sdate.begin(), sdate.end(), ' ', '/');
            // Drops the first four characters and adds the year: "Thu 19 03" becomes "Thu/19/03",
            // then "19/03", then "19/03/2020".
            const std::string dateText = (sdate.size() > 4 ? sdate.substr(4) : std::string()) + "/2020";
            const auto date = oleFromDmyText(dateText);
            const std::string where = "Row " + std::to_string(rows) + " (round " + std::to_string(rnd) + ", match " +
                                      std::to_string(slot) + ")";
            if (!date) {
                throw ScheduleError(where + ": the date \"" + (rs.isNull("sdate") ? "" : rs.getText("sdate")) +
                                    "\" is not a date.");
            }
            FixtureRound* r = findRound(work.seasonRounds, rnd);
            if (!r) throw ScheduleError(where + ": the fixture has no round " + std::to_string(rnd) + ".");
            // Checked for each row, as the number of matches in a round is known only once its
            // last row is read.
            if (!hasSlots(*r, slot, false)) {
                throw ScheduleError(where + ": round " + std::to_string(rnd) + " of the fixture has only " +
                                    std::to_string(r->slotCount()) + " match slots.");
            }
            const auto i = static_cast<std::size_t>(slot);
            (*r->homeTeams)[i] = convertClubToNickname(home);
            (*r->awayTeams)[i] = convertClubToNickname(away);
            (*r->matchDates)[i] = *date;
            (*r->venues)[i] = venue;
        }
    } catch (const DatabaseError& e) {
        // Turns database failures into the error type callers already handle; a ScheduleError
        // thrown inside the block passes through unchanged.
        throw ScheduleError(std::string("The import database could not be read: ") + e.what());
    }
    // Reached only when every row fitted. Rounds and slots the table doesn't mention keep their
    // old contents.
    fixture = std::move(work);
    return rows;
}

}  // namespace quendara

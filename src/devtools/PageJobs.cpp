/*
 * Turns folders of saved match and season pages into one table per player, and makes or drops such
 * tables for whole club folders. The page jobs use one transaction per page, so a page that fails
 * is noted and the next one still goes in. The club walk instead holds one transaction around all
 * clubs. Each job returns a JobReport: its stored count means rows for the page jobs and tables
 * for the club walk, and its skipped list gives the reasons.
 */
#include <algorithm>
#include <system_error>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "devtools/ConverterJobs.h"
#include "devtools/RealGameTables.h"
#include "devtools/StatsNames.h"
#include "stats/ClubRegistry.h"

namespace quendara::devtools {

namespace {

namespace fs = std::filesystem;

bool endsWithNoCase(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    const std::string_view tail = name.substr(name.size() - ending.size());
    // Folds only A to Z, by hand, so the result does not hang on the locale; other bytes must
    // match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(tail.begin(), tail.end(), ending.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

// The files of a folder with the ending, by name; an unreadable folder has none.
std::vector<fs::path> filesEnding(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    std::error_code ec;
    // An error while stepping ends the loop, and the files found up to then are still returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (it->is_regular_file(fileEc) && endsWithNoCase(nameFromPath(it->path()), ending))
            files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the order of work and of the report
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// One page into a new table of its own, in one transaction; the reason it
// was left out otherwise.
std::optional<std::string> storePage(Database& db, const fs::path& file, JobReport& report) {
    const std::string fileName = nameFromPath(file);
    const std::string name = playerFromPageName(fileName);
    // The player's name becomes the table's name, so it is checked before the file is even read.
    if (auto problem = checkPlayerTableName(name)) return fileName + ": " + *problem;
    try {
        // Reading and parsing come before the transaction opens, so a page that fails here has not
        // touched the database.
        const std::vector<RealGameRow> rows = parseMatchPage(readCapped(file, kMaxPageBytes), fileName);
        auto t = db.transaction();
        RealGameWriter writer(db);
        // An existing table gets no rows, so converting the same folder twice does not double
        // them.
        if (!writer.create(name)) {
            t.commit();  // keeps the round column it may have been given
            return fileName + ": " + name + " has a table already.";
        }
        for (const RealGameRow& r : rows) writer.append(name, r);
        t.commit();
        // Counted after the commit, so a page that throws on the way adds nothing to the total.
        report.stored += static_cast<int>(rows.size());
        return std::nullopt;
    } catch (const GameError& e) {
        return e.what();
    }
}

// Works like storePage, but earlierSeason turns the table check round: when it is set the table
// must exist and gains the page's rows, otherwise the table must still be missing.
std::optional<std::string> storeSeasonPage(Database& db, const fs::path& file, int year, JobReport& report) {
    const std::string fileName = nameFromPath(file);
    const std::string name = playerFromPageName(fileName);
    if (auto problem = checkPlayerTableName(name)) return fileName + ": " + *problem;
    try {
        const SeasonPage page = parseSeasonPage(readCapped(file, kMaxPageBytes), year, fileName);
        // A page without rows makes no table and is not reported as skipped either.
        if (page.rows.empty()) return std::nullopt;
        auto t = db.transaction();
        RealGameWriter writer(db);
        if (page.earlierSeason) {
            // His earlier seasons are stored already: the table only gains
            // the round column.
            if (!writer.hasTable(name)) return fileName + ": " + name + " has no table for his earlier seasons.";
            writer.create(name);
        } else if (!writer.create(name)) {
            t.commit();
            return fileName + ": " + name + " has a table already.";
        }
        for (const RealGameRow& r : page.rows) writer.append(name, r);
        t.commit();
        report.stored += static_cast<int>(page.rows.size());
        return std::nullopt;
    } catch (const GameError& e) {
        return e.what();
    }
}

// Every club folder of today's league under `root`, with its single-player
// files' table names; the club's own list file is no player.
template <typename Job>
JobReport walkClubs(Database& db, const fs::path& root, Job job) {
    JobReport report;
    // The commit comes after the last club, so an exception from the job leaves this function
    // before anything is committed.
    auto t = db.transaction();
    for (const std::string& club : stats::clubsOfSeason(3000)) {
        const auto folder = resolveNoCase(root, club);
        if (!folder) {
            report.skipped.push_back(club + ": no folder.");
            continue;
        }
        for (const fs::path& file : filesEnding(*folder, kPlayerFileExtension)) {
            const std::string fileName = nameFromPath(file);
            if (endsWithNoCase(fileName, kClubListEnding)) continue;
            // Cutting 4 characters counts on kPlayerFileExtension being four long with its dot; a
            // longer one would leave a piece of itself in the table name.
            const std::string name = fileName.substr(0, fileName.size() - 4);
            if (auto problem = checkPlayerTableName(name)) {
                report.skipped.push_back(club + "/" + fileName + ": " + *problem);
                continue;
            }
            // A job that returns false is neither stored nor skipped: the player simply needed no
            // change to the count.
            if (job(name)) ++report.stored;
        }
    }
    t.commit();
    return report;
}

}  // namespace

std::vector<fs::path> pageFiles(const fs::path& folder) { return filesEnding(folder, kPageExtension); }

JobReport convertPages(Database& db, const fs::path& folder) {
    JobReport report;
    for (const fs::path& file : pageFiles(folder))
        if (auto skipped = storePage(db, file, report)) report.skipped.push_back(*skipped);
    return report;
}

JobReport createPlayerTables(Database& db, const fs::path& root) {
    return walkClubs(db, root, [&db](const std::string& name) { return prepareRealGameTable(db, name); });
}

JobReport deletePlayerTables(Database& db, const fs::path& root) {
    return walkClubs(db, root, [&db](const std::string& name) {
        // DROP TABLE fails on a missing table, so a player without one is passed over.
        if (!db.hasTable(name)) return false;
        db.exec("DROP TABLE " + quoteIdentifier(name));
        return true;
    });
}

JobReport convertSeasonPages(Database& db, const fs::path& root, int year) {
    JobReport report;
    bool anyPage = false;
    for (char letter = 'a'; letter <= 'y'; ++letter) {
        const auto folder = resolveNoCase(root, std::string(1, letter));
        if (!folder) continue;
        for (const fs::path& file : pageFiles(*folder)) {
            anyPage = true;
            if (auto skipped = storeSeasonPage(db, file, year, report)) report.skipped.push_back(*skipped);
        }
    }
    // A missing letter folder passes silently. Only when no folder held a page is this line added,
    // so a wrongly chosen root does not look like a finished run.
    if (!anyPage) report.skipped.push_back("No pages in letter folders \"a\" to \"y\" of " + nameFromPath(root) + ".");
    return report;
}

CellWalk readPlayerTotalsPage(const fs::path& page) {
    return walkCells(readCapped(page, kMaxPageBytes), {"<td>", "<td width=150>", "<td width=200>"});
}

}  // namespace quendara::devtools

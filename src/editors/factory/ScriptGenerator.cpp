/*
 * Runs jobs over whole sets of script files and the player databases. generateScripts turns each
 * club's unrated players into template rows through unratedRows and splits them over files of at
 * most 51 rows. calcDebut writes debut years into a roster database from season statistics.
 * copyScriptsTo2007 and updateScriptDetails refresh existing club scripts, finding players by
 * their new name through rowOf. The three script jobs gather their results in memory and write
 * last, so a bad value or name stops them before a script changes.
 */
#include "editors/factory/ScriptGenerator.h"

#include <map>
#include <optional>
#include <set>

#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "development/DevelopmentRatings.h"
#include "development/generation/FactoryRows.h"
#include "development/generation/Positions.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/FactoryRatings.h"
#include "editors/players/PlayerRatings.h"
#include "editors/roster/RosterRatings.h"
#include "editors/roster/RosterTables.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kGenericTemplate = "C-F-B";
constexpr int kFirstDebutSeason = 2000;
constexpr int kLastDebutSeason = 2019;

std::string textOr(const SqlValue& v, std::string_view unset) { return v.isNull() ? std::string(unset) : v.toText(); }

// Only a null means unset; a value that cannot be converted is an error naming the player and the
// column. A number too large for a script row is pinned to the 16-bit limits, so 40000 becomes
// 32767.
std::int16_t numberOr(const SqlValue& v, std::int16_t unset, const std::string& player, std::string_view column) {
    if (v.isNull()) return unset;
    try {
        return static_cast<std::int16_t>(std::clamp(cint(v.toDouble()), -32768, 32767));
    } catch (const std::exception&) {
        throw FactoryError("Player \"" + player + "\": " + std::string(column) + " \"" + v.toText() +
                           "\" is not a number.");
    }
}

std::string posCode(const SqlValue& v) { return v.isNull() ? std::string(kUnset) : getPos(v.toText()); }

// Part 1 carries no number: a list "Main" and a club "Cats" give Main_Cats, then Main_Cats_2.
// generateScripts also finds leftover parts by these names, so files named by another pattern
// would escape its clean-up.
std::string scriptName(const std::string& slot, const std::string& club, int part) {
    std::string name = slot + "_" + club;
    if (part > 1) name += "_" + std::to_string(part);
    return name;
}

}  // namespace

// Rows come out as template models with sliders of 50, variation 5 and the potential left to the
// factory; the player's details come from the roster. One unusable date or number, or a missing
// preferred position, throws, so a club gives all of its rows or none.
std::vector<ScriptRow> unratedRows(Database& db, const std::string& club) {
    std::vector<ScriptRow> rows;
    // Columns a list lacks (Games) read as not set.
    for (const StoredRatings& row : factoryratings::unratedRowsOfClub(db, club)) {
        ScriptRow r;
        const std::string name = textOr(row.name, kUnset);
        r.sourceSlot = std::string(kTemplateSource);
        r.templateFlag = -1;
        r.sourceTeam = std::string(kGenericTemplate);
        r.variation = 5;
        r.newName = name;
        r.newTeam = textOr(row.team, kUnset);
        r.lineupType = textOr(row.lineupType, kUnset);
        // A missing guernsey is stored as 0, while the other numbers read from the roster use -1
        // for unset.
        r.guernsey = numberOr(row.pno, 0, name, "pno");
        const SqlValue& dob = row.dob;
        if (!dob.isNull() && !dob.toText().empty()) {
            const auto ole = oleFromIso(dob.toText());
            if (!ole) throw FactoryError("Player \"" + name + "\": DOB \"" + dob.toText() + "\" is not a date.");
            r.dob = *ole;
        }
        r.height = numberOr(row.height, -1, name, "height");
        r.weight = numberOr(row.weight, -1, name, "weight");
        r.state = textOr(row.state, kUnset);
        r.town = textOr(row.town, kUnset);
        r.debutYear = numberOr(row.debut, -1, name, "Debut");
        r.games = numberOr(row.games, -1, name, "Games");
        r.sectionSliders.fill(50);
        r.potential = -1;
        // Every player needs a preferred position: without one the script
        // would ask the factory for a player of no position.
        const SqlValue& preferred = row.preferredPos;
        if (preferred.isNull() || preferred.toText().find_first_not_of(' ') == std::string::npos) {
            throw FactoryError("Player \"" + name + "\" of " + r.newTeam + " has no preferred position.");
        }
        r.preferredPos = posCode(preferred);
        r.secondaryPos = posCode(row.secondaryPos);
        r.thirdPos = posCode(row.thirdPos);
        const SqlValue& key = row.keyPos;
        // A non-zero value in the database means a key position player; the script's own mark for
        // that is -1.
        r.keyPos = !key.isNull() && key.toDouble() != 0 ? -1 : 0;
        rows.push_back(std::move(r));
    }
    return rows;
}

std::vector<GeneratedScript> generateScripts(const fs::path& listsFolder, const std::string& slot) {
    if (const auto bad = checkPathComponent(slot)) throw FactoryError(*bad);
    const fs::path dbFile = pathNoCase(pathNoCase(listsFolder, slot), kSeasonStatsDb);
    std::error_code ec;
    if (!fs::is_regular_file(dbFile, ec)) {
        throw FactoryError("The roster list \"" + slot + "\" has no player database.");
    }
    // Holds a script until all clubs have passed their checks. The file field is a bare name at
    // first and gets its folder just before writing.
    struct Pending {
        GeneratedScript script;
        std::vector<ScriptRow> rows;
    };
    std::vector<Pending> pending;
    {
        Database db(dbFile, OpenMode::ReadOnly);
        const std::vector<std::string> clubs = rosterratings::clubsByName(db);
        for (const std::string& club : clubs) {
            std::vector<ScriptRow> rows = unratedRows(db, club);
            // A club with 120 unrated players gives rows 0 to 50, 51 to 101 and 102 to 119 as
            // parts 1, 2 and 3. A club with none skips the loop and gets no script.
            for (std::size_t start = 0, part = 1; start < rows.size(); start += kScriptRows, ++part) {
                const std::string name = scriptName(slot, club, static_cast<int>(part));
                // The club comes from the database: it must make one plain file name.
                if (const auto bad = checkPathComponent(name + std::string(kScriptExtension))) {
                    throw FactoryError("No script can be named after the club \"" + club + "\": " + *bad);
                }
                const std::size_t end = std::min(rows.size(), start + kScriptRows);
                Pending p;
                p.script.club = club;
                // Counts players only; the closing empty row added below is not one.
                p.script.players = static_cast<int>(end - start);
                p.rows.assign(rows.begin() + static_cast<std::ptrdiff_t>(start),
                              rows.begin() + static_cast<std::ptrdiff_t>(end));
                // One empty row closes a script shorter than a full one.
                if (p.rows.size() < kScriptRows) p.rows.emplace_back();
                p.script.file = pathFromName(name + std::string(kScriptExtension));
                pending.push_back(std::move(p));
            }
        }
    }
    const fs::path templates = pathNoCase(listsFolder, kTemplatesFolder);
    fs::create_directories(templates);
    std::vector<GeneratedScript> written;
    for (Pending& p : pending) {
        p.script.file = templates / p.script.file;
        writeScript(p.script.file, p.rows);
        written.push_back(p.script);
    }
    // Continuation scripts of an earlier, longer run would make their
    // players again.
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Scripts of one club stand next to each other in `written`, so a change of club marks its
        // last part and the clean-up runs once for that club.
        const bool lastOfClub = i + 1 == written.size() || written[i + 1].club != written[i].club;
        if (!lastOfClub) continue;
        int parts = 0;
        for (const GeneratedScript& g : written) parts += g.club == written[i].club ? 1 : 0;
        // Removes numbered parts above the new count until a number has no file. With three parts
        // before and one now, parts 2 and 3 go and the loop ends at 4.
        for (int part = parts + 1;; ++part) {
            const auto stale =
                resolveNoCase(templates, scriptName(slot, written[i].club, part) + std::string(kScriptExtension));
            if (!stale) break;
            fs::remove(*stale);
        }
    }
    return written;
}

// Gives each listed player the first season from 2000 to 2019 in which the statistics hold the
// name, or -1 when none does. Without a statistics file `seasons` stays empty and the debuts all
// become -1. The result counts the players gone through, not those found.
int calcDebut(const fs::path& slotDb, const fs::path& careerStatsDb) {
    // Each season's names, read once.
    std::vector<std::pair<int, std::set<std::string>>> seasons;
    std::error_code ec;
    if (fs::is_regular_file(careerStatsDb, ec)) {
        Database stats(careerStatsDb, OpenMode::ReadOnly);
        for (int year = kFirstDebutSeason; year <= kLastDebutSeason; ++year) {
            const std::string table = std::to_string(year);
            if (!stats.hasTable(table)) continue;
            std::set<std::string> names;
            for (RecordSet rs = stats.query("SELECT Name FROM " + quoteIdentifier(table)); !rs.eof(); rs.moveNext()) {
                // Names are lowered here and again at the lookup; both sides must be treated
                // alike, or names in mixed case would not match.
                if (!rs.value(0).isNull()) names.insert(lowerAscii(rs.value(0).toText()));
            }
            seasons.emplace_back(year, std::move(names));
        }
    }
    Database db(slotDb, OpenMode::Existing);
    const std::vector<std::string> players = developmentratings::playerNames(db);
    // The commit comes after the last player, so an exception on the way leaves the updates
    // uncommitted.
    Transaction t = db.transaction();
    for (const std::string& name : players) {
        int debut = -1;
        // Seasons were added in rising order, so the first hit is the earliest: a name in 2003 and
        // 2005 gets 2003.
        for (const auto& [year, names] : seasons) {
            if (names.contains(lowerAscii(name))) {
                debut = year;
                break;
            }
        }
        playerratings::updateRowsNamed(db, ratings::kTable, name, {{std::string(ratings::col::kDebut), debut}});
    }
    t.commit();
    return static_cast<int>(players.size());
}

namespace {

// Only the first 50 rows of an older script name players.
constexpr std::size_t kOlderScriptRows = 50;

// Returns the first row whose new name matches exactly, case included. An empty name finds
// nothing; otherwise it would match the first row without a name.
std::optional<std::size_t> rowOf(const Script& script, const std::string& name) {
    if (name.empty()) return std::nullopt;
    for (std::size_t i = 0; i < kOlderScriptRows; ++i) {
        if (script[i].newName == name) return i;
    }
    return std::nullopt;
}

std::string olderScriptName(std::string_view prefix, const std::string& club) {
    return std::string(prefix) + "_" + club + std::string(kScriptExtension);
}

}  // namespace

const std::vector<std::string>& olderScriptClubs() {
    static const std::vector<std::string> clubs = {"Blues",   "Bombers", "Bulldogs", "Cats",      "Crows", "Demons",
                                                   "Dockers", "Eagles",  "Hawks",    "Kangaroos", "Lions", "Magpies",
                                                   "Power",   "Saints",  "Swans",    "Tigers"};
    return clubs;
}

// Replaces rows of each club's "default2007" script with the same player's row from its "06"
// script. The whole row moves, model and team included. A club lacking either file is listed in
// `missing` and skipped.
ScriptJobReport copyScriptsTo2007(const fs::path& scriptsFolder) {
    ScriptJobReport report;
    std::vector<std::pair<fs::path, Script>> writes;
    for (const std::string& club : olderScriptClubs()) {
        const std::string newer = olderScriptName("default2007", club);
        const std::string older = olderScriptName("06", club);
        const auto newerFile = resolveNoCase(scriptsFolder, newer);
        const auto olderFile = resolveNoCase(scriptsFolder, older);
        if (!newerFile) report.missing.push_back(newer);
        if (!olderFile) report.missing.push_back(older);
        if (!newerFile || !olderFile) continue;
        Script target = readScript(*newerFile);
        const Script source = readScript(*olderFile);
        int replaced = 0;
        for (std::size_t i = 0; i < kOlderScriptRows; ++i) {
            const std::string name = target[i].newName;
            const auto from = rowOf(source, name);
            // Past this point `name` is not empty and stands in `target` itself, so the second
            // rowOf finds a row.
            if (!from) continue;
            // The first row of that name takes it, as a repeated name would.
            target[*rowOf(target, name)] = source[*from];
            ++replaced;
        }
        if (replaced == 0) continue;
        report.rows += replaced;
        report.changed.push_back(nameFromPath(*newerFile));
        writes.emplace_back(*newerFile, target);
    }
    // Written after all clubs are read, so a script that cannot be read stops the job with no file
    // changed.
    for (const auto& [file, script] : writes) writeScript(file, script);
    return report;
}

// Carries debut, games, height, weight, town, state, line-up type and team from the list into
// script rows; model, sliders, positions, number and birth date stay. A null detail in the list
// overwrites the script's value with unset.
ScriptJobReport updateScriptDetails(const fs::path& scriptsFolder, const fs::path& listDb) {
    std::error_code ec;
    if (!fs::is_regular_file(listDb, ec)) {
        throw FactoryError("The roster list database " + listDb.string() + " was not found.");
    }
    ScriptJobReport report;
    // Each club's script, read once and written once at the end.
    std::map<std::string, std::pair<fs::path, Script>> scripts;
    std::set<std::string> changed;
    Database db(listDb, OpenMode::ReadOnly);
    for (const StoredRatings& row : factoryratings::rowsOfNamedClubs(db)) {
        const std::string club = row.team.toText();
        const std::string file = olderScriptName("default2007", club);
        auto it = scripts.find(file);
        if (it == scripts.end()) {
            const auto found = resolveNoCase(scriptsFolder, file);
            if (!found) {
                report.missing.push_back(file);
                // The empty path marks a missing script, so later players of the club are skipped
                // and the file is reported once.
                scripts.emplace(file, std::pair<fs::path, Script>{});
                continue;
            }
            it = scripts.emplace(file, std::pair{*found, readScript(*found)}).first;
        }
        if (it->second.first.empty()) continue;
        const std::string name = textOr(row.name, "");
        const auto at = rowOf(it->second.second, name);
        if (!at) continue;
        ScriptRow& r = it->second.second[*at];
        r.debutYear = numberOr(row.debut, -1, name, "Debut");
        r.games = numberOr(row.games, -1, name, "Games");
        r.height = numberOr(row.height, -1, name, "height");
        r.weight = numberOr(row.weight, -1, name, "weight");
        r.town = textOr(row.town, kUnset);
        r.state = textOr(row.state, kUnset);
        r.lineupType = textOr(row.lineupType, kUnset);
        r.newTeam = club;
        changed.insert(file);
        ++report.rows;
    }
    // Only scripts with a matched row are written. Because this runs after the loop, a number that
    // fails to convert throws before a file is touched.
    for (const std::string& file : changed) {
        const auto& [path, script] = scripts.at(file);
        writeScript(path, script);
        report.changed.push_back(nameFromPath(path));
    }
    return report;
}

}  // namespace quendara

/*
 * Runs a week of scouting, in which clubs visit rookies and each visit draws the rating on the
 * club's board nearer the true one. The computer's clubs and the user's take the same path: write
 * out records left waiting, skip a club that has already scouted, read its board, apply three
 * visits, sort and commit. A commit stores the new boards in the database together with a note of
 * who scouted, and only then writes the club files. An interruption between the two leaves rows
 * that the next run writes, which is why waiting records must go out before any board is read.
 */
#include "market/Scouting.h"

#include <algorithm>
#include <map>

#include "data/GameError.h"
#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "development/generation/RookieCrop.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// A target grade and region that give fewer than two prospects are drawn
// again; with 200 prospects this ends within a few tries, so a thousand
// means the board has run out of prospects under three visits.
constexpr int kMaxScoutTries = 1000;

constexpr std::string_view kWeeksTable = "ScoutingWeeks";
constexpr std::string_view kWeeksIndex = "ScoutingWeeks_Week";
// Holds encoded club records only between the commit and the writing of their files; an empty
// table means nothing is waiting.
constexpr std::string_view kPendingTable = "ScoutingFiles";

// Season 2030, week 7 gives 203007. Week numbers must stay below 100, or two seasons could share a
// key.
int weekKey(const ScoutingWeek& w) { return w.seasonYear * 100 + w.weekIndex; }

// Careers made before the index have the table without it.
void ensureWeeksIndex(Database& db) {
    db.exec("CREATE INDEX IF NOT EXISTS " + quoteIdentifier(kWeeksIndex) + " ON " + quoteIdentifier(kWeeksTable) +
            " (Week, Club)");
}

// Called inside the commit's transaction, so the tables appear together with their first rows or
// not at all. NOCASE on Club lets scouted() match a club whatever the case of its letters.
void ensureTables(Database& db) {
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kWeeksTable) + " (Club TEXT COLLATE NOCASE, Week INTEGER)");
    ensureWeeksIndex(db);
    // Seq is left out of the inserts, so the database numbers the rows and writePending can read
    // them in the order they were added.
    db.exec("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kPendingTable) +
            " (Seq INTEGER PRIMARY KEY, Club TEXT, Bytes BLOB)");
}

bool scouted(Database& db, const ScoutingWeek& w, std::string_view club) {
    // The table is first made by a commit, so without it no club has scouted yet.
    if (!db.hasTable(kWeeksTable)) return false;
    return db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kWeeksTable) + " WHERE Club = ? AND Week = ?",
                     {std::string(club), weekKey(w)})
               .toInt() > 0;
}

// The committed records go out as one batch: each flushed, every rename
// done, the folder flushed once.
void writePending(Database& db, const ScoutingWeek& w) {
    if (!db.hasTable(kPendingTable)) return;
    RecordSet rows =
        db.query("SELECT Club, CAST(Bytes AS BLOB) AS Bytes FROM " + quoteIdentifier(kPendingTable) + " ORDER BY Seq");
    // Owns the paths and bytes that the batch below only points into. It must be complete before
    // the spans are taken and live until the write is done.
    std::vector<std::pair<fs::path, std::string>> files;
    for (; !rows.eof(); rows.moveNext()) {
        files.emplace_back(clubRecordPath(w.rosterPath, rows.getText("Club")), rows.getText("Bytes"));
    }
    if (files.empty()) return;
    std::vector<FileBytes> batch;
    batch.reserve(files.size());
    for (const auto& [file, bytes] : files) {
        batch.push_back({file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())});
    }
    writeFilesAtomic(batch);
    // The rows go only after the files are written. If the write throws, they stay, and the next
    // call writes the same whole files again.
    db.exec("DELETE FROM " + quoteIdentifier(kPendingTable));
}

// The visits and the note of who scouted commit as one; the records are
// then written from the committed copy.
void commitWeek(Database& db, const ScoutingWeek& w, const std::vector<std::pair<std::string, ClubRecord>>& boards) {
    if (boards.empty()) return;
    {
        // The block closes the statements and the transaction before any file is touched.
        Transaction t = db.transaction();
        ensureTables(db);
        // Prepared only after ensureTables, since a statement cannot be prepared against a table
        // that does not exist.
        SqlStatement note = db.prepare("INSERT INTO " + quoteIdentifier(kWeeksTable) + " (Club, Week) VALUES (?, ?)");
        SqlStatement file =
            db.prepare("INSERT INTO " + quoteIdentifier(kPendingTable) + " (Club, Bytes) VALUES (?, ?)");
        // Only this week's visits are ever asked after.
        db.exec("DELETE FROM " + quoteIdentifier(kWeeksTable) + " WHERE Week <> ?", {weekKey(w)});
        for (const auto& [club, board] : boards) {
            const std::vector<std::uint8_t> bytes = encodeClubRecord(board);
            note.run({club, weekKey(w)});
            file.run({club, std::string(bytes.begin(), bytes.end())});
        }
        t.commit();
    }
    writePending(db, w);
}

// A name not in the crop gives an empty state, which keeps him out of a home-state choice unless
// the home state is empty too.
std::string stateOf(const std::map<std::string, const PlayerRecord*, std::less<>>& crop, std::string_view name) {
    const auto it = crop.find(name);
    return it == crop.end() ? std::string() : it->second->state;
}

}  // namespace

// The more visits, the narrower the grade. A rating of 37 shows as R3-R4 after no visit or one,
// and as R4 after two. A rating of 85 goes from R1-R2 to R1, and to * at the third visit. The
// tests run from high to low, so their order matters.
std::string getRookieGrade(int r, int visits) {
    if (visits < 0) return "R5+";
    if (visits == 0) return r >= 48 ? "R1-R2" : r >= 35 ? "R3-R4" : "R5-R5+";
    if (visits == 1) return r >= 59 ? "R1" : r >= 48 ? "R2" : r >= 35 ? "R3-R4" : "R5-R5+";
    if (visits >= 3 && r >= 80) return "*";
    if (r >= 59) return "R1";
    if (r >= 48) return "R2";
    if (r >= 41) return "R3";
    if (r >= 35) return "R4";
    if (r >= 27) return "R5";
    return "R5+";
}

// Closes part of the gap between the shown and the actual rating. With 40 shown, 60 actual and a
// draw of 50, the share is 0.3 and the result 46; with the two ratings swapped it is 54. The share
// is 0.6 at most, so the estimate does not overshoot.
int imprRank(int shown, int actual, Random& random) {
    // Drawn before the ratings are compared, so a visit uses one random number even when there is
    // nothing left to learn.
    const int d = random.random(100, 1);
    const double share = d <= 10 ? 0.1 : d <= 45 ? 0.2 : d <= 75 ? 0.3 : d <= 85 ? 0.4 : d <= 95 ? 0.5 : 0.6;
    if (shown == actual) return shown;
    if (shown < actual) return cint(shown + (actual - shown) * share);
    return cint(shown - (shown - actual) * share);
}

// Names, scores and visits are parallel arrays, so they are joined into entries, sorted and spread
// out again. Entry 0 of the board is not part of the list and stays as it is.
void sortProspects(ClubRecord& b) {
    struct Entry {
        std::string name;
        std::int16_t score, visits;
    };
    std::vector<Entry> entries;
    entries.reserve(kProspectEntries - 1);
    for (std::size_t k = 1; k < kProspectEntries; ++k)
        entries.push_back({std::move(b.prospectNames[k]), b.prospectScores[k], b.prospectVisits[k]});
    // Stable: equal ratings keep their order, as neighbour swaps would.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) { return x.score > y.score; });
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        b.prospectNames[k] = std::move(entries[k - 1].name);
        b.prospectScores[k] = entries[k - 1].score;
        b.prospectVisits[k] = entries[k - 1].visits;
    }
}

// Adds the visit and moves the score, but leaves the board unsorted; callers sort once after their
// last visit. False means nobody was visited: no scout sent, or a name not on this board.
bool setScout(ClubRecord& b, std::string_view name, int trueRating, Random& random) {
    // Blank names are turned away first, as they would otherwise match an empty slot on the board.
    if (name == kScoutNotSent || name.empty()) return false;
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        if (b.prospectNames[k] == name) {
            ++b.prospectVisits[k];
            b.prospectScores[k] = static_cast<std::int16_t>(imprRank(b.prospectScores[k], trueRating, random));
            return true;
        }
    }
    return false;
}

// Each pick is drawn afresh from the same unchanged board, so one prospect can be picked more than
// once. Visits are applied by the caller afterwards.
std::array<std::string, 3> aiScout(const ClubRecord& b, const TeamListFile& crop, std::string_view club,
                                   int scoutHomeStateChance, Random& random) {
    std::map<std::string, const PlayerRecord*, std::less<>> byName;
    // The map points into the crop, which must outlive it. If a name occurs twice, the first
    // record is kept.
    for (std::size_t i = 1; i < crop.players.size(); ++i) byName.emplace(crop.players[i].name, &crop.players[i]);
    const std::string homeState = getClubState(club);
    std::array<std::string, 3> picks;
    std::vector<std::size_t> collected, kept;
    for (std::string& pick : picks) {
        for (int tries = 0;; ++tries) {
            if (tries == kMaxScoutTries) {
                throw GameError("The " + std::string(club) +
                                " scouts found no prospect to visit: no grade and region gave two prospects with "
                                "fewer than 3 visits on the club's board.");
            }
            const int g = random.random(100, 1);
            // Out of 100 draws, 29 aim at *, 21 at R1, 18 at R2, 12 at R3, 7 at R4, 7 at R5 and 6
            // at R5+.
            const std::string_view target = g < 30    ? "*"
                                            : g <= 50 ? "R1"
                                            : g <= 68 ? "R2"
                                            : g <= 80 ? "R3"
                                            : g <= 87 ? "R4"
                                            : g <= 94 ? "R5"
                                                      : "R5+";
            collected.clear();
            for (std::size_t k = 1; k < kProspectEntries; ++k) {
                // Matches part of the grade text, so a prospect shown as R1-R2 answers to a target
                // of R1 and of R2. An exact comparison would miss prospects whose grade is still a
                // range.
                if (getRookieGrade(b.prospectScores[k], b.prospectVisits[k]).find(target) != std::string::npos)
                    collected.push_back(k);
            }
            // With a chance of 70, draws of 1 to 70 keep to the home state and 71 to 100 allow any
            // state.
            const bool anyState = random.random(100, 1) > scoutHomeStateChance;
            kept.clear();
            for (std::size_t i = 1; i < collected.size(); ++i) {
                const std::size_t k = collected[i];
                if (b.prospectVisits[k] < 3 && (anyState || stateOf(byName, b.prospectNames[k]) == homeState))
                    kept.push_back(k);
            }
            // The draw below runs from 1 to kept.size() - 1, which needs at least two entries.
            // Otherwise both grade and region are drawn again.
            if (kept.size() < 2) continue;
            const int at = random.random(static_cast<double>(kept.size() - 1), 1);
            pick = b.prospectNames[kept[static_cast<std::size_t>(at)]];
            break;
        }
    }
    return picks;
}

// The result runs parallel to the board: totals[k] belongs to the prospect at entry k, and is 0 if
// no other club lists him. Visits are matched by name because each club sorts its board its own
// way. The club's own board is not filtered out, so it must not be among the others.
std::array<int, kProspectEntries> oppVisitTotals(const ClubRecord& board,
                                                 const std::vector<const ClubRecord*>& others) {
    std::map<std::string_view, int> visits;
    for (const ClubRecord* o : others) {
        for (std::size_t k = 1; k < kProspectEntries; ++k) {
            if (!o->prospectNames[k].empty()) visits[o->prospectNames[k]] += o->prospectVisits[k];
        }
    }
    std::array<int, kProspectEntries> totals{};
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        const auto it = visits.find(board.prospectNames[k]);
        if (it != visits.end()) totals[k] = it->second;
    }
    return totals;
}

// Gives 0 for a name not in the crop. That includes the choice of sending no scout, for which
// setScout ignores the rating.
int trueRatingOf(const TeamListFile& crop, std::string_view name) {
    for (std::size_t i = 1; i < crop.players.size(); ++i) {
        if (crop.players[i].name == name) return rookieTrueValue(crop.players[i]);
    }
    return 0;
}

// Does nothing when the season database does not exist, so none has to be there; an error while
// looking also counts as absent.
void finishPendingScouting(const ScoutingWeek& w) {
    std::error_code ec;
    if (!fs::exists(w.seasonDataDb, ec)) return;
    Database db(w.store, w.seasonDataDb);
    if (db.hasTable(kWeeksTable)) ensureWeeksIndex(db);
    writePending(db, w);
}

// Decodes every waiting record and drops the result: nothing is written or deleted, and only a
// failure to decode matters. The file and database names are passed along to say where the bytes
// came from.
void checkPendingScouting(const ScoutingWeek& w) {
    std::error_code ec;
    if (!fs::exists(w.seasonDataDb, ec)) return;
    Database db(w.store, w.seasonDataDb);
    if (!db.hasTable(kPendingTable)) return;
    RecordSet rows =
        db.query("SELECT Club, CAST(Bytes AS BLOB) AS Bytes FROM " + quoteIdentifier(kPendingTable) + " ORDER BY Seq");
    for (; !rows.eof(); rows.moveNext()) {
        const std::string bytes = rows.isNull("Bytes") ? std::string() : rows.getText("Bytes");
        const fs::path file = clubRecordPath(w.rosterPath, rows.getText("Club"));
        decodeClubRecord(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                         file.string() + " (as listed in " + w.seasonDataDb.string() + ")");
    }
}

bool scoutedThisWeek(const ScoutingWeek& w, std::string_view club) {
    Database db(w.store, w.seasonDataDb);
    return scouted(db, w, club);
}

bool hasRookieCrop(const fs::path& rosterPath) {
    std::error_code ec;
    return fs::exists(teamListPath(rosterPath, rookieClub), ec);
}

// Boards are gathered for all clubs and committed together at the end, so an exception on the way,
// such as aiScout finding no prospect, leaves none of this run's visits stored.
void ai_scoutAll(const ScoutingWeek& w, Random& random) {
    // A career begun before crops were made has none until its next Season.
    if (!hasRookieCrop(w.rosterPath)) return;
    Database db(w.store, w.seasonDataDb);
    // Must come before the boards are read; a file still waiting would otherwise be read in its
    // old state and its last visits lost.
    writePending(db, w);
    if (w.progress) w.progress(0);
    const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(w.store, w.rosterPath, rookieClub);
    const TeamListFile& crop = *shared;
    std::vector<std::pair<std::string, ClubRecord>> boards;
    for (std::size_t i = 0; i < w.clubs.size(); ++i) {
        const std::string& club = w.clubs[i];
        // With four clubs this reports 25, 50, 75 and 100, each before the club is handled and
        // also for clubs then skipped.
        if (w.progress) w.progress(static_cast<int>(100 * (i + 1) / w.clubs.size()));
        // The user's club is left for lockInScouting, unless the rest of the week is being
        // simulated.
        if (club == w.controlledTeam && !w.simRestOfWeek) continue;
        if (scouted(db, w, club)) continue;
        ClubRecord board = readClubRecord(clubRecordPath(w.rosterPath, club));
        const auto picks = aiScout(board, crop, club, w.scoutHomeStateChance, random);
        for (const std::string& name : picks) setScout(board, name, trueRatingOf(crop, name), random);
        sortProspects(board);
        boards.emplace_back(club, std::move(board));
    }
    commitWeek(db, w, boards);
}

// Returns false, changing no board, when the club has already scouted this week. Otherwise the
// week counts as used even if no choice led to a visit, because the note is stored with the board
// either way.
bool lockInScouting(const ScoutingWeek& w, std::string_view club, const std::array<std::string, 3>& choices,
                    Random& random) {
    Database db(w.store, w.seasonDataDb);
    writePending(db, w);
    if (scouted(db, w, club)) return false;
    const std::shared_ptr<const TeamListFile> shared = readSharedTeamList(w.store, w.rosterPath, rookieClub);
    const TeamListFile& crop = *shared;
    ClubRecord board = readClubRecord(clubRecordPath(w.rosterPath, std::string(club)));
    for (const std::string& name : choices) setScout(board, name, trueRatingOf(crop, name), random);
    sortProspects(board);
    commitWeek(db, w, {{std::string(club), std::move(board)}});
    return true;
}

}  // namespace quendara

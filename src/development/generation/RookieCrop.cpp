/*
 * Draws a season's crop of rookies, ranks it for each requested club, and stores the result as
 * roster and club files, with database rows as well when the request asks for them. Making and
 * storing are separate steps: makeRookieCrop reads lists and databases and works in memory, so a
 * failure there leaves the stored crop as it was, and storeRookieCrop then replaces it. One Random
 * is passed through every draw, so adding, dropping or reordering a draw changes all later results
 * for the same seed. On the database path the rows and a list of pending files commit first and
 * the files follow; finishPendingRookieCrop completes that work if it was cut short.
 */
#include "development/generation/RookieCrop.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <span>
#include <unordered_set>

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/Random.h"
#include "data/RatingScales.h"
#include "data/StoredFlag.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/RecordIO.h"
#include "data/files/Staging.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/PlayerTypeCode.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "development/DevelopmentRatings.h"
#include "development/generation/AutoFillRules.h"
#include "development/generation/NameDraws.h"
#include "development/generation/PlayerDraws.h"
#include "development/generation/RookieProfile.h"
#include "tables/ScoutingPhrases.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Enough for any crop the shipped lists can make (over 100,000 names), few
// enough that lists too small for a crop fail at once.
constexpr int kMaxNameTries = 20'000;

constexpr Position kRuck = Position::Ruck, kBackFifty = Position::BackFifty, kBack = Position::Back,
                   kCenter = Position::Center, kForward = Position::Forward, kForwardFifty = Position::ForwardFifty;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The file opened for reading when it holds the table.
std::optional<Database> openWithTable(const fs::path& file, std::string_view table) {
    // A missing file, a path that cannot be examined and a file without the table all give an
    // empty result, so callers treat them alike as "no names yet". The existence test comes before
    // the open, and its error code form keeps a bad path from throwing.
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    Database db(file, OpenMode::ReadOnly);
    if (!db.hasTable(table)) return std::nullopt;
    return db;
}

// Names compare without regard to case, as the databases look them up.
void addNames(std::unordered_set<std::string>& taken, const std::vector<std::string>& names) {
    for (const std::string& name : names) taken.insert(lower(name));
}

// Returns names as stored, duplicates included; addNames lowers them and its set drops the
// repeats. Rows with a null name are skipped.
std::vector<std::string> historyNames(const fs::path& historyDb) {
    std::vector<std::string> names;
    std::optional<Database> db = openWithTable(historyDb, "AllPlayerStats");
    if (!db) return names;
    for (RecordSet rs = db->query("SELECT Name FROM \"AllPlayerStats\""); !rs.eof(); rs.moveNext()) {
        if (!rs.isNull("Name")) names.push_back(rs.getText("Name"));
    }
    return names;
}

// Without the database or its ratings table the result is an empty list, so a career with no
// season rows yet still gets a crop.
std::vector<std::string> seasonNames(const fs::path& seasonStatsDb) {
    std::optional<Database> db = openWithTable(seasonStatsDb, ratings::kTable);
    return db ? developmentratings::playerNames(*db) : std::vector<std::string>{};
}

// The cuts are cumulative and the ages are not in order, so each share is the gap to the cut
// before: 39% are 18, 30% are 19, 9% are 20, 13% are 17, 3% are 22 and 5% are 21. A draw of 100
// leads to a second draw between 23 and 30.
int ageOf(Random& random) {
    const int d = random.random(100, 1);
    if (d <= 39) return 18;
    if (d <= 69) return 19;
    if (d <= 78) return 20;
    if (d <= 91) return 17;
    if (d <= 94) return 22;
    if (d <= 99) return 21;
    return random.random(30, 23);
}

// The year is set so that the rookie reaches the given age during the year after seasonYear:
// season 2020 and age 18 give a birth year of 2003. Those aged 17 are born from January to June
// only. February stops at 28, so the day exists in every year.
double birthDate(int age, int seasonYear, Random& random) {
    const int month = age == 17 ? random.random(6, 1) : random.random(12, 1);
    int lastDay = 31;
    if (month == 4 || month == 6 || month == 9 || month == 11) lastDay = 30;
    if (month == 2) lastDay = 28;
    const int day = random.random(lastDay, 1);
    return oleFromYmd(seasonYear - age + 1, month, day);
}

// Draws the preferred position, then the key flag, then the second and third positions, whose
// tables depend on both. Rucks are key players and centers are not, without a draw; the other four
// positions get the flag in 39 of 100 cases.
void drawPositions(PlayerRecord& p, Random& random) {
    const int d = random.random(100, 1);
    bool drawnKey = true;
    if (d <= 8) {
        p.preferredPos = kRuck;
        p.keyPos = true;
        drawnKey = false;
    } else if (d <= 16) {
        p.preferredPos = kForwardFifty;
    } else if (d <= 38) {
        p.preferredPos = kForward;
    } else if (d <= 69) {
        p.preferredPos = kCenter;
        p.keyPos = false;
        drawnKey = false;
    } else if (d <= 91) {
        p.preferredPos = kBack;
    } else {
        p.preferredPos = kBackFifty;
    }
    if (drawnKey) p.keyPos = random.random(100, 1) <= 39;
    const bool key = p.keyPos;
    const Position rc = key ? kRuck : kCenter;

    // Cumulative cuts for the nine slots of the row chosen below; a position listed in several
    // slots gets the sum of their shares. For a key forward a draw of 65 passes the cuts 15, 30,
    // 50 and 60 and stops at 70, the fifth slot, which is rc and so ruck. The last cut is 100, so
    // each draw finds a slot.
    static constexpr int kSecondCuts[9] = {15, 30, 50, 60, 70, 80, 85, 95, 100};
    std::array<Position, 9> row;
    // The dereference relies on every branch above having set a preferred position.
    const Position pref = *p.preferredPos.position();
    if (pref == kRuck)
        row = {kRuck, kRuck, kBack, kForward, kForward, kForwardFifty, kForwardFifty, kBackFifty, kBackFifty};
    else if (pref == kForwardFifty)
        row = {kForwardFifty, kForward, kForward, kForward, rc, rc, kBack, kBack, kBackFifty};
    else if (pref == kForward)
        row = {kForward, kForward, kForwardFifty, kForwardFifty, rc, rc, kBack, kBack, kBackFifty};
    else if (pref == kCenter)
        row = {kCenter, kCenter, kForward, kBack, kBack, kBackFifty, kBackFifty, kForwardFifty, kForwardFifty};
    else if (pref == kBack)
        row = {kBack, kBack, kBackFifty, kBackFifty, rc, rc, kForward, kForward, kForwardFifty};
    else
        row = {kBackFifty, kBack, kBack, kBack, rc, rc, kForward, kForward, kForwardFifty};
    const int d2 = random.random(100, 1);
    for (int i = 0; i < 9; ++i) {
        if (d2 <= kSecondCuts[i]) {
            p.secondaryPos = row[static_cast<std::size_t>(i)];
            break;
        }
    }

    // A second position equal to the preferred one marks a one-position player: the third is made
    // the same and the third draw is skipped, so the number of draws used differs between rookies.
    if (p.secondaryPos == p.preferredPos) {
        p.thirdPos = p.preferredPos;
        return;
    }
    // One step of the third-position ladder; last is the highest draw it covers.
    struct Band {
        int last;
        Position a, b;  // a unless the secondary position is a
    };
    // In each ladder the first band holds the preferred position twice, which cannot clash because
    // the second position differs from it here. In the other bands a and b differ, so the third
    // position may repeat the preferred one but not the second.
    std::vector<Band> bands;
    if (pref == kRuck)
        bands = {{70, kRuck, kRuck},
                 {80, kBack, kForward},
                 {90, kForward, kBack},
                 {95, kForwardFifty, kBackFifty},
                 {100, kBackFifty, kForwardFifty}};
    else if (pref == kForwardFifty)
        bands = {{60, kForwardFifty, kForwardFifty},
                 {70, kBack, kForward},
                 {90, kForward, kBack},
                 {100, key ? kRuck : kCenter, kForward}};
    else if (pref == kForward)
        bands = {{50, kForward, kForward},
                 {60, kBack, kForward},
                 {85, kForwardFifty, kBack},
                 {100, key ? kRuck : kCenter, key ? kForwardFifty : kForward}};
    else if (pref == kCenter)
        bands = {{40, kCenter, kCenter},
                 {60, kBack, kForward},
                 {80, kForward, kBack},
                 {90, kForwardFifty, kBackFifty},
                 {100, kBackFifty, kForwardFifty}};
    else if (pref == kBack)
        bands = {{50, kBack, kBack},
                 {60, kForward, kBack},
                 {85, kBackFifty, kForward},
                 {100, key ? kRuck : kCenter, key ? kBackFifty : kBack}};
    else
        bands = {{60, kBackFifty, kBackFifty},
                 {70, kForward, kBack},
                 {90, kBack, kForward},
                 {100, key ? kRuck : kCenter, kBack}};
    // For a back who is not a key player, with back fifty as second position, a draw of 72 lands
    // in the band ending at 85. Its first choice is back fifty, already taken, so the third
    // position becomes forward.
    const int d3 = random.random(100, 1);
    for (const Band& b : bands) {
        if (d3 <= b.last) {
            p.thirdPos = p.secondaryPos == b.a ? b.b : b.a;
            return;
        }
    }
}

}  // namespace

// Fills one record in dependency order: the key flag feeds the height, the height feeds the weight
// and may change positions, and the profile, starting development and scouting report each work on
// the record as filled so far. A negative tier asks for a drawn one; a null phrases pointer leaves
// out the report. The caller must supply a name that is free, since it is not checked here.
PlayerRecord makeRookie(const RookieRules& rules, const std::string& firstName, const std::string& surname,
                        int seasonYear, int tier, const LocationTables& locations, const ScoutingPhrases* phrases,
                        Random& random, std::array<int, 8>& plimOut) {
    PlayerRecord p;
    p.team = "Rookie";
    p.lineupType = "r";
    p.firstName = firstName;
    p.surname = surname;
    p.name = firstName + " " + surname;
    // Numbers run from 1 to 50 and are not compared with other rookies, so two may share one.
    if (rules.drawGuernsey) p.pno = static_cast<std::int16_t>(random.random(50, 1));
    const std::string home = getLocation(locations, random);
    // The location is split at the first bar into state and town. With no bar, the whole text
    // becomes the state and the town stays empty.
    const auto bar = home.find('|');
    p.state = home.substr(0, bar);
    p.town = bar == std::string::npos ? std::string() : home.substr(bar + 1);
    const int age = ageOf(random);
    p.dob = birthDate(age, seasonYear, random);
    drawPositions(p, random);
    if (tier < 0) tier = drawQualityTier(random);
    p.height = static_cast<std::int16_t>(autofill::autoHeight(random, p.keyPos));
    // Height overrides the drawn positions: 204 makes the rookie a ruck by preference, 199 to 203
    // a ruck as second position, and 198 changes nothing. The key flag and the third position are
    // not drawn again. This must stay ahead of the profile, which receives the record with its
    // final positions.
    if (p.height > 203)
        p.preferredPos = kRuck;
    else if (p.height > 198)
        p.secondaryPos = kRuck;
    p.weight = static_cast<std::int16_t>(autofill::autoWeight(random, p.height));
    applyRookieProfile(p, tier, random, rules);

    p.defaultAggression = 50;
    p.spareInt1 = 50;
    p.contract = rules.contract;
    p.salary = rules.salary;
    p.lastReserveGames = {"DNP", "DNP", "DNP"};

    plimOut = rules.startDevelopment(p, random);

    if (phrases) {
        const ScoutingReport report = scoutRookie(p, *phrases, random);
        // The report counts from 0 but the record's scouting slots are used from 1, so slot 0 is
        // left alone. makeRookieCrop reads them back with the same shift.
        for (int i = 0; i < 3; ++i) {
            p.scoutStrengths[static_cast<std::size_t>(i + 1)] = report.strengths[static_cast<std::size_t>(i)];
            p.scoutWeaknesses[static_cast<std::size_t>(i + 1)] = report.weaknesses[static_cast<std::size_t>(i)];
        }
    }

    p.seasonForm = 0;
    p.reports.assign(1, ReportEntry{});
    p.injuries.assign(1, InjuryEntry{});
    p.clubVotes = 0;
    p.available = -1;
    p.mood = 3;
    p.pendingContract = 0;
    p.pendingSalary = 0;
    return p;
}

namespace {

// The developer path's Ratings row of one rookie: the record's row with
// team = the year, the crop's list kind, goal sense converted as a skill
// (the crop draws it on the internal scale), improvement values as the
// rules store them, and the overall by the rules' ladder of the 21 ratings
// without leadership.
RatingsRow cropRatingsRow(const PlayerRecord& p, int seasonYear, const RookieRules& rules) {
    RatingsRow r = ratingsRowFromPlayer(p);
    r.team = std::to_string(seasonYear);
    r.lineupType = std::string(ratings::list::kCropRookie);
    r.goalSense = convertRatingOut(p.goalSense, ratingKindGeneral);
    const std::pair<double PlayerRecord::*, double RatingsRow::*> improvements[] = {
        {&PlayerRecord::imprR, &RatingsRow::imprR}, {&PlayerRecord::imprBF, &RatingsRow::imprBF},
        {&PlayerRecord::imprB, &RatingsRow::imprB}, {&PlayerRecord::imprC, &RatingsRow::imprC},
        {&PlayerRecord::imprF, &RatingsRow::imprF}, {&PlayerRecord::imprFF, &RatingsRow::imprFF},
        {&PlayerRecord::imprK, &RatingsRow::imprK}, {&PlayerRecord::imprNK, &RatingsRow::imprNK}};
    for (const auto& [record, row] : improvements) r.*row = rules.imprColumn(p.*record);
    // The sum is taken from the row, not the record, so the overall has to come after goal sense
    // has been converted.
    r.overall = static_cast<std::int16_t>(rules.overall(ratingSumWithoutLeadership(r)));
    return r;
}

// The crop's files still to write after its rows committed (developer path).
constexpr std::string_view kCropFilesTable = "RookieCropFiles";

// Last season's crop and any single-player files of it go.
void removeOldCrop(const fs::path& listFile) {
    // Looks only in the list file's own folder and spares that file. The extension is compared in
    // lower case, so files with a capitalised extension go too. A folder that cannot be opened, or
    // a file that cannot be removed, is passed over silently.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(listFile.parent_path(), ec)) {
        const fs::path& f = entry.path();
        if (f != listFile && entry.is_regular_file() && lower(f.extension().string()) == kPlayerFileExtension)
            fs::remove(f, ec);
    }
}

}  // namespace

// Adds the Ratings and Plim rows of a single rookie. It begins no transaction itself, so a caller
// that needs both rows or neither must hold one around the call.
void addRookieRows(Database& db, const RookieRules& rules, const PlayerRecord& p, const std::array<int, 8>& plim,
                   int seasonYear) {
    RosterRowInserter rows(db);
    rows.addRatings(cropRatingsRow(p, seasonYear, rules));
    // The start points come as r, bf, b, c, f, ff, k, nk.
    const auto at = [&](std::size_t i) { return static_cast<float>(plim[i]); };
    // The values go in as b, bf, c, f, ff, r, k, nk, which is not the order of the array: index 2
    // comes first and index 0 sixth.
    rows.addPlim({p.name, at(2), at(1), at(3), at(4), at(5), at(0), at(6), at(7)});
}

// Collects the names in use, draws each rookie under a free name, then ranks the finished crop for
// the clubs. Nothing is written here.
RookieCrop makeRookieCrop(const RookieCropRequest& request, Random& random) {
    const NameLists names = storeNames(request.dataFolder);
    const LocationTables locations = storeLocations(request.dataFolder);
    const ScoutingPhrases phrases = loadScoutingPhrases(request.dataFolder);
    std::unordered_set<std::string> taken;
    addNames(taken, historyNames(request.historyDb));
    // The name is the key of every look-up: a rookie must not share it with
    // a player of the running season either.
    addNames(taken, seasonNames(request.seasonStatsDb));

    RookieCrop crop;
    crop.list = newTeamList();
    crop.entries.reserve(kRookieCropSize);
    crop.list.players.reserve(kRookieCropSize + 1);
    for (int i = 1; i <= kRookieCropSize; ++i) {
        // Integer halves: rookies 2 and 3 both report 1, and the last call reports half the crop
        // size.
        if (request.progress) request.progress(i / 2);
        std::string first, last;
        // The count starts afresh for each rookie, and the error comes once kMaxNameTries draws in
        // a row have hit used names.
        for (int tries = 0;; ++tries) {
            if (tries == kMaxNameTries) {
                throw GameError("No unused name could be found for rookie " + std::to_string(i) + " after " +
                                std::to_string(kMaxNameTries) + " draws: the name lists " +
                                (request.dataFolder / kFirstNamesFile).string() + " (" +
                                std::to_string(names.firstNames.size()) + " names) and " +
                                (request.dataFolder / kSurnamesFile).string() + " (" +
                                std::to_string(names.surnames.size()) +
                                " names) hold too few combinations not yet used. The previous crop was kept.");
            }
            first = getFirstName(names, random);
            last = getSurname(names, random);
            // The insert both tests and reserves the name, so later rookies of this crop cannot
            // draw it again.
            if (taken.insert(lower(first + " " + last)).second) break;
        }
        // makeRookie has to hand back the start points, but they are not kept here;
        // storeRookieCrop builds its Plim rows from the player records instead.
        std::array<int, 8> plim{};
        PlayerRecord p =
            makeRookie(cropRookieRules(), first, last, request.seasonYear, -1, locations, &phrases, random, plim);
        // The entry is copied from the record before the record is moved into the list; reading p
        // after that move would find it emptied.
        CropEntry e;
        e.name = p.name;
        for (std::size_t k = 0; k < 3; ++k) {
            e.strengths[k] = p.scoutStrengths[k + 1];
            e.weaknesses[k] = p.scoutWeaknesses[k + 1];
        }
        e.trueValue = rookieTrueValue(p);
        e.state = p.state;
        crop.entries.push_back(std::move(e));
        crop.list.players.push_back(std::move(p));
    }
    // Ranking waits until all entries exist, because each club ranks the whole crop. The clubs
    // share the random source, so their order in the request affects the results.
    for (const std::string& club : request.clubs) {
        crop.rankings.push_back({club, rankCrop(crop.entries, club, request.homeStateBonus, random)});
    }
    return crop;
}

void storeRookieCrop(const RookieCropRequest& request, const RookieCrop& crop) {
    // Everything is read and checked before anything is replaced.
    std::vector<std::pair<fs::path, ClubRecord>> records;
    for (const ClubRanking& r : crop.rankings) {
        const fs::path file = clubRecordPath(request.rosterPath, r.club);
        ClubRecord record = readClubRecord(file);
        // Prospects are kept from slot 1, so at most kProspectEntries - 1 ranked names fit and the
        // rest are dropped. Visits restart at 0 because the slot now belongs to a different
        // rookie.
        for (std::size_t j = 0; j < r.ranking.names.size() && j + 1 < kProspectEntries; ++j) {
            record.prospectNames[j + 1] = r.ranking.names[j];
            record.prospectScores[j + 1] = static_cast<std::int16_t>(r.ranking.scores[j]);
            record.prospectVisits[j + 1] = 0;
        }
        records.emplace_back(file, std::move(record));
    }
    const fs::path folder = request.rosterPath / rookieClub;
    std::error_code ec;
    // The folder is made before any file or row is written, so a failure here still leaves the
    // previous crop in place.
    if (!fs::is_directory(teamListPath(request.rosterPath, rookieClub).parent_path(), ec)) {
        fs::create_directories(folder, ec);
        if (ec) throw RecordFileError(folder.string(), "the rookies folder could not be made: " + ec.message());
    }
    const fs::path listFile = teamListPath(request.rosterPath, rookieClub);

    // All contents are encoded in memory first, so both storing paths below work from the same
    // finished bytes.
    std::vector<FileToWrite> files;
    files.push_back({listFile, encodeTeamList(crop.list)});
    for (const auto& rec : records) files.push_back({rec.first, encodeClubRecord(rec.second)});

    // Without the database the files go out as one batch, and the old player files are removed
    // only after that write has succeeded.
    if (!request.addToDatabase) {
        std::vector<FileBytes> batch;
        for (const FileToWrite& f : files) batch.push_back({f.file, f.bytes, true});
        writeFilesAtomic(batch);
        removeOldCrop(listFile);
        return;
    }
    // The rows and the list of the files to write commit together; the
    // files follow, so a stop after the commit finds them listed for the
    // next load and never new rows beside last season's crop.
    Database db(request.seasonStatsDb);
    Transaction work = db.transaction();
    RosterRowInserter rows(db);
    // Starts at 1 because entry 0 of the team list is not a rookie; makeRookieCrop reserves one
    // place more than the crop size for the same reason.
    for (std::size_t i = 1; i < crop.list.players.size(); ++i) {
        const PlayerRecord& p = crop.list.players[i];
        rows.addRatings(cropRatingsRow(p, request.seasonYear, cropRookieRules()));
        rows.addPlim(plimRowFromPlayer(p));
    }
    listPendingFiles(db, {kCropFilesTable}, request.rosterPath, files);
    // From here the crop counts as stored. A later failure to write files does not undo the rows,
    // which is why the error below says the crop is kept and its files will follow.
    work.commit();
    try {
        writePendingFiles(db, {kCropFilesTable}, request.rosterPath, [&] { removeOldCrop(listFile); });
    } catch (const GameError& e) {
        throw GameError(std::string("The new rookie crop is stored, but its files could not all be written (") +
                        e.what() + "). They are written when the career is next loaded.");
    }
}

// Every crop's list holds the crop's own roster file.
bool finishPendingRookieCrop(const fs::path& rosterPath, const fs::path& seasonStatsDb) {
    std::error_code ec;
    // With no season database there can be no list of pending files, so there is nothing to
    // finish.
    if (!fs::exists(seasonStatsDb, ec)) return false;
    Database db(seasonStatsDb);
    const fs::path listFile = teamListPath(rosterPath, rookieClub);
    return writePendingFiles(db, {kCropFilesTable}, rosterPath, [&] { removeOldCrop(listFile); },
                             {.mustHold = {listFile}});
}

// Reads the pending list without writing its files. It uses the same table and the same required
// roster file as finishPendingRookieCrop; keep the two alike, or a list could pass here and be
// refused there.
std::vector<PendingRow> checkPendingRookieCrop(const fs::path& rosterPath, const fs::path& seasonStatsDb,
                                               const PendingBytesCheck& sound) {
    std::error_code ec;
    if (!fs::exists(seasonStatsDb, ec)) return {};
    Database db(seasonStatsDb);
    return readPendingFiles(db, {kCropFilesTable}, rosterPath, {},
                            {.mustHold = {teamListPath(rosterPath, rookieClub)}, .sound = sound});
}

// The value clubs' entries carry as trueValue: an overall of 64.5 gives 645. The cast holds the
// product to single precision before cint makes it whole.
int rookieTrueValue(const PlayerRecord& p) {
    // The overall is a single; times ten it is the stored overall.
    return cint(static_cast<float>(p.overall * 10.0f));
}

// If storing throws, the crop is not returned, though on the database path its rows may already be
// committed; the caller should not take an exception to mean that nothing changed.
RookieCrop generateRookieCrop(const RookieCropRequest& request, Random& random) {
    RookieCrop crop = makeRookieCrop(request, random);
    storeRookieCrop(request, crop);
    return crop;
}

}  // namespace quendara

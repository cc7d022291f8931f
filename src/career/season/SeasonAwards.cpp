/*
 * Judges the season's awards from its databases and stores the results in the season and coach
 * records. judgeSeasonAwards only reads: it gathers the team of the year, statistic leaders,
 * raffle winners, coach and rising star into a SeasonAwards value, which storeSeasonAwards and
 * storeCoachAwards then copy into records the caller holds. The rising star needs each candidate's
 * earlier games, so the file also counts games per player in past seasons' archives. Those counts
 * are kept in a compact table and in a summary file tied to the archive's size and hash, which
 * spares later reads.
 */
#include "career/season/SeasonAwards.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "career/records/CoachRecord.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonRatings.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/Random.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/files/FileStamp.h"
#include "data/files/RecordIO.h"
#include "data/records/ClubRecordFile.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace {

// An empty place has 0 votes just like a player who polled none, so filled is what tells them
// apart.
struct Place {
    std::string name, team;
    int votes = 0;
    bool filled = false;
};

// Place 1 is places[0]. With keyFirst set, a player not in a key position can only get places[1]
// or later, however many votes he has.
struct Group {
    const char* position;
    bool keyFirst;  // place 1 is kept for a key-position player
    std::vector<Place> places;
};

Place placeOf(const TeamOfYearCandidate& c) { return Place{c.name, c.team, c.votes, true}; }

// The two-place groups: the last place needs more votes than its holder,
// so a tie keeps the earlier player there.
void placeInPair(Group& g, const TeamOfYearCandidate& c) {
    // In a keyFirst group, a player without a key position on 18 takes place 2; a key player on 12
    // then fills the empty place 1 and the 18 stays where he is.
    std::vector<Place>& p = g.places;
    const bool tryFirst = !g.keyFirst || c.keyPos;
    // A tie goes to the newcomer here: with places open to all, a player on 20 followed by another
    // on 20 leaves the second in place 1 and the first in place 2.
    if (tryFirst && c.votes >= p[0].votes) {
        // An empty first place is simply taken: moving it down would push
        // the holder of place 2 out for nobody.
        if (p[0].filled) p[1] = p[0];
        p[0] = placeOf(c);
    } else if (c.votes > p[1].votes) {
        // An empty place counts as 0 votes, so a player with none does not get in this way.
        p[1] = placeOf(c);
    }
}

// An insertion into a list ordered by votes. A tie puts the newcomer ahead: with 20 and 15 in
// place, another 15 takes place 2 and the earlier one drops to place 3. When the group is full,
// the last holder falls out.
void placeInLine(Group& g, const TeamOfYearCandidate& c) {
    std::vector<Place>& p = g.places;
    const std::size_t first = (!g.keyFirst || c.keyPos) ? 0 : 1;
    for (std::size_t k = first; k < p.size(); ++k) {
        if (p[k].filled && p[k].votes > c.votes) continue;
        // An empty first place is filled without shifting, because places 2 onwards may already
        // hold players and the last of them would be lost.
        if (k == 0 && !p[0].filled) {
            p[0] = placeOf(c);
            return;
        }
        // Runs from the end backwards so that each place is copied down before it is overwritten.
        for (std::size_t j = p.size() - 1; j > k; --j) p[j] = p[j - 1];
        p[k] = placeOf(c);
        return;
    }
}

// The values index the vector from emptyGroups(), so both must keep the same order; kEntries would
// otherwise read names from the wrong group.
enum GroupIndex { BackFifty, ForwardFifty, Ruck, Back, Forward, Center };

// Entries of the stored team by group and place (1-based).
constexpr std::pair<GroupIndex, int> kEntries[kTeamOfYearSize] = {
    {BackFifty, 2}, {BackFifty, 1},    {Back, 4},         {Back, 3},    {Back, 1},    {Back, 2},
    {Center, 5},    {Center, 3},       {Center, 4},       {Forward, 3}, {Forward, 1}, {Forward, 2},
    {Forward, 4},   {ForwardFifty, 1}, {ForwardFifty, 2}, {Ruck, 1},    {Center, 1},  {Center, 2},
    {Center, 6},    {Ruck, 2},         {Back, 5},         {Forward, 5}};

// The position texts are matched against the candidates' preferred positions, ignoring case. The
// sizes add up to 22, and kEntries uses each place once; a group made smaller here would put one
// of its entries out of range.
std::vector<Group> emptyGroups() {
    return {{"Back Fifty", true, std::vector<Place>(2)}, {"Forward Fifty", true, std::vector<Place>(2)},
            {"Ruck", false, std::vector<Place>(2)},      {"Back", true, std::vector<Place>(5)},
            {"Forward", true, std::vector<Place>(5)},    {"Center", false, std::vector<Place>(6)}};
}

bool allFilled(const std::vector<Group>& groups) {
    for (const Group& g : groups)
        for (const Place& p : g.places)
            if (!p.filled) return false;
    return true;
}

std::string text(const RecordSet& rs, int column) {
    return rs.value(column).isNull() ? std::string() : rs.value(column).toText();
}
int number(const RecordSet& rs, int column) { return rs.value(column).isNull() ? 0 : rs.value(column).toInt(); }

// The first row of a season-totals query, most of `column` first.
struct Leader {
    std::string team, name;
    int value = 0;
};
std::optional<Leader> leaderBy(Database& stats, const char* column) {
    // The column name is part of the SQL text, since an identifier cannot be a bound parameter,
    // and so it is quoted. Equal values go to the lowest rowid, which makes the result repeatable.
    RecordSet rs = stats.query(std::string("SELECT team, Name, ") + quoteIdentifier(column) +
                               " FROM AllPlayerStats ORDER BY " + quoteIdentifier(column) + " DESC, rowid LIMIT 1");
    if (rs.eof()) return std::nullopt;
    return Leader{text(rs, 0), text(rs, 1), number(rs, 2)};
}

// A raffle among the leaders of `column`: each draws 1..100 and a later
// row must beat the best draw outright.
std::string raffle(Database& stats, const char* column, int rows, Random& random) {
    RecordSet rs = stats.query(
        std::string("SELECT Name FROM AllPlayerStats ORDER BY ") + quoteIdentifier(column) + " DESC, rowid LIMIT ?",
        {rows});
    std::string holder;
    int best = 0;
    for (; !rs.eof(); rs.moveNext()) {
        // Draws of 40, 72 and 72 leave the second row as holder. With best starting at 0, the
        // first row's draw of at least 1 gives a holder whenever there is a row.
        const int draw = random.random(100, 1);
        if (draw > best) {
            best = draw;
            holder = text(rs, 0);
        }
    }
    return holder;
}

// Players' game tables are named after them, so a name can be asked for that has no table; that
// counts as 0 games and raises no SQL error.
int rowsOf(Database& db, const std::string& table) {
    if (!db.hasTable(table)) return 0;
    return db.scalar("SELECT Count(*) FROM " + quoteIdentifier(table)).toInt();
}

// Selecting a constant means that a null result can only stand for no matching row.
bool lists(Database& db, const std::string& table, const std::string& name) {
    if (!db.hasTable(table)) return false;
    return !db.scalar("SELECT 1 FROM " + quoteIdentifier(table) + " WHERE Name = ? LIMIT 1", {name}).isNull();
}

template <class T>
void sizeTo(DynamicList<T>& list, int season) {
    if (!list) list.emplace();
    // An index of season needs season + 1 entries. The list only grows, so later seasons already
    // stored are not cut off.
    if (static_cast<int>(list->size()) < season + 1) list->resize(static_cast<std::size_t>(season + 1));
}

}  // namespace

// Expects the candidates with most votes first: the walk stops as soon as every place is filled,
// and in another order that could leave out a better player. A place nobody filled is stored as an
// empty name.
TeamOfYear pickAllAustralian(const std::vector<TeamOfYearCandidate>& byVotes, const std::string& userClub) {
    std::vector<Group> groups = emptyGroups();
    for (const TeamOfYearCandidate& c : byVotes) {
        const auto g = std::find_if(groups.begin(), groups.end(),
                                    [&](const Group& x) { return equalsNoCase(x.position, c.preferredPos); });
        // A player whose preferred position matches no group is passed over.
        if (g == groups.end()) continue;
        if (g->places.size() == 2)
            placeInPair(*g, c);
        else
            placeInLine(*g, c);
        if (allFilled(groups)) break;
    }
    TeamOfYear team;
    for (std::size_t e = 0; e < kTeamOfYearSize; ++e) {
        // The second number of an entry is 1-based, so {Back, 4} reads places[3] of the Back
        // group.
        const Place& p = groups[kEntries[e].first].places[static_cast<std::size_t>(kEntries[e].second - 1)];
        team.names[e] = p.name;
        if (p.filled && !userClub.empty() && p.team == userClub) ++team.userCount;
    }
    return team;
}

// Keeps the order of votesWithPositions, on which pickAllAustralian's early stop depends.
std::vector<TeamOfYearCandidate> teamOfYearCandidates(Database& stats) {
    std::vector<TeamOfYearCandidate> out;
    for (const seasonratings::VotedPlayer& p : seasonratings::votesWithPositions(stats)) {
        out.push_back({p.club, p.name, p.votes, p.preferredPos, p.keyPos != 0});
    }
    return out;
}

// A club with a higher rating gets the same points or fewer for the same share of wins. A rating
// of 162 passes four bands and gives row 4; 65 per cent passes three and gives column 3, which is
// 20 points. A value equal to a band stays in the lower one, so 145 is still row 0.
int coachOfYearPoints(double clubRating, double pct) {
    static constexpr double kRatingBands[] = {145, 150, 155, 160, 165, 170, 175, 180, 185};
    static constexpr double kPctBands[] = {30, 50, 60, 70, 80, 89, 99, 100};
    static constexpr int kPoints[10][8] = {{10, 15, 20, 30, 35, 40, 45, 50}, {5, 10, 20, 25, 35, 40, 45, 50},
                                           {5, 10, 20, 25, 30, 40, 45, 50},  {5, 10, 15, 20, 30, 40, 45, 50},
                                           {5, 10, 15, 20, 30, 35, 40, 50},  {0, 5, 15, 20, 25, 35, 40, 50},
                                           {0, 5, 15, 20, 25, 35, 40, 50},   {0, 0, 10, 15, 25, 30, 35, 45},
                                           {0, 0, 10, 15, 20, 30, 35, 45},   {0, 0, 5, 10, 20, 30, 35, 45}};
    std::size_t row = 0;
    while (row < std::size(kRatingBands) && clubRating > kRatingBands[row]) ++row;
    std::size_t col = 0;
    while (col < std::size(kPctBands) && pct > kPctBands[col]) ++col;
    // Nine rating bands lead to ten rows, so the row is in range whatever the rating. The eight
    // percentage bands have only eight columns, so a share above 100 would read past the row and
    // gives 0 instead.
    if (col == std::size(kPctBands)) return 0;
    return kPoints[row][col];
}

std::string pickCoachOfYear(const std::vector<CoachOfYearClub>& clubs) {
    std::string best;
    // Starting at -1 lets a club with 0 points be picked, so the result is empty only for an empty
    // list. Equal points keep the club that came earlier.
    int bestPoints = -1;
    for (const CoachOfYearClub& c : clubs) {
        // No games played counts as no wins.
        const double pct = c.played > 0 ? static_cast<double>(c.wins) / c.played * 100.0 : 0.0;
        const int points = coachOfYearPoints(c.clubRating, pct);
        if (points > bestPoints) {
            bestPoints = points;
            best = c.club;
        }
    }
    return best;
}

// Adds two periods that do not overlap: historical seasons before startYear, and the career's
// archived seasons from startYear up to but not including seasonYear. The current season is not
// counted.
int earlierGames(const EarlierGames& where, const std::string& name) {
    int games = 0;
    if (where.careerStats != nullptr) {
        // The latest historical season that lists him; his game table holds
        // every game he played.
        for (int y = where.startYear - 1; y >= 1995; --y) {
            // Stops at the latest year found, because his game table is one total and adding it
            // for each year would count it again.
            if (lists(*where.careerStats, std::to_string(y), name)) {
                games += rowsOf(*where.careerStats, name);
                break;
            }
        }
    }
    for (int y = where.startYear; y < where.seasonYear; ++y) {
        // A year whose archive is missing adds nothing.
        const ArchivedGames* archive = where.archive ? where.archive(y) : nullptr;
        if (archive != nullptr) games += archive->games(name);
    }
    return games;
}

namespace {

// Keys are in lower case, to match the lookup in games(). SQLite table names ignore the case of
// ASCII letters, so two spellings of a name lead to one table; the first spelling is counted and
// the others are skipped, not added.
std::map<std::string, int> gamesByFoldedName(Database& archive) {
    std::map<std::string, int> games;
    if (!archive.hasTable("AllPlayerStats")) return games;
    std::vector<std::string> names;
    for (RecordSet rs = archive.query("SELECT DISTINCT Name FROM AllPlayerStats WHERE Name IS NOT NULL"); !rs.eof();
         rs.moveNext())
        names.push_back(rs.value(0).toText());
    for (const std::string& name : names) {
        std::string key = lowerAscii(name);
        if (!games.contains(key)) games.emplace(std::move(key), rowsOf(archive, name));
    }
    return games;
}

}  // namespace

ArchivedGames::ArchivedGames(Database& archive) : ArchivedGames(gamesByFoldedName(archive)) {}

// Joins the names in one string, with each entry holding where its name ends: "ab" and "abc" give
// "ababc" with ends 2 and 5. The map hands them over in sorted order, which the binary search in
// games() relies on.
ArchivedGames::ArchivedGames(const std::map<std::string, int>& byFoldedName) {
    std::size_t length = 0;
    for (const auto& [name, count] : byFoldedName) length += name.size();
    names_.reserve(length);
    entries_.reserve(byFoldedName.size());
    for (const auto& [name, count] : byFoldedName) {
        names_ += name;
        entries_.push_back({static_cast<std::uint32_t>(names_.size()), count});
    }
}

int ArchivedGames::games(const std::string& name) const {
    const std::string key = lowerAscii(name);
    const auto nameAt = [&](std::size_t i) {
        // A name starts where the one before it ends, and the first at 0.
        const std::uint32_t start = i == 0 ? 0 : entries_[i - 1].end;
        return std::string_view(names_).substr(start, entries_[i].end - start);
    };
    std::size_t low = 0, high = entries_.size();
    // Narrows to the first name not less than the key. That may be the end of the list or a
    // different name, so both are checked before its count is used; an unknown player has 0 games.
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (nameAt(mid) < key)
            low = mid + 1;
        else
            high = mid;
    }
    return low < entries_.size() && nameAt(low) == key ? entries_[low].games : 0;
}

// Rebuilds the map by walking the ends in order; the summary encoder uses it to write names and
// counts in pairs.
std::map<std::string, int> ArchivedGames::byFoldedName() const {
    std::map<std::string, int> games;
    std::uint32_t start = 0;
    for (const Entry& e : entries_) {
        games.emplace(names_.substr(start, e.end - start), e.games);
        start = e.end;
    }
    return games;
}

namespace {

constexpr std::string_view kSummaryTag = "Quendara archive games";
// Any change to the layout written below needs a new number. A summary with another version fails
// to decode and is then made again from the archive.
constexpr std::int16_t kSummaryVersion = 1;

}  // namespace

// Fields go out in the order the decoder takes them: tag, version, archive size, archive hash,
// number of names, then each name with its games. Changing one side means changing the other.
std::vector<std::uint8_t> encodeArchivedGamesSummary(const ArchivedGamesSummary& summary) {
    RecordWriter w;
    w.str(std::string(kSummaryTag));
    w.i16(kSummaryVersion);
    w.u64(summary.archiveSize);
    w.u64(summary.archiveHash);
    const std::map<std::string, int> games = summary.games.byFoldedName();
    w.i32(static_cast<std::int32_t>(games.size()));
    for (const auto& [name, count] : games) {
        w.str(name);
        w.i32(count);
    }
    return w.take();
}

ArchivedGamesSummary decodeArchivedGamesSummary(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    if (r.str() != kSummaryTag) r.fail("not a summary of an archive's games");
    if (const std::int16_t version = r.i16(); version != kSummaryVersion)
        r.fail("summary version " + std::to_string(version));
    const std::uint64_t size = r.u64();
    const std::uint64_t hash = r.u64();
    const std::int32_t count = r.i32();
    // A name takes at least its length, a count four bytes.
    if (count < 0 || static_cast<std::size_t>(count) > r.remaining() / 6) r.fail("name count " + std::to_string(count));
    std::map<std::string, int> games;
    for (std::int32_t i = 0; i < count; ++i) {
        // Folded again on reading, because games() searches only for lower-case keys. If two names
        // become equal, the first is kept.
        std::string name = lowerAscii(r.str());
        const std::int32_t n = r.i32();
        if (n < 0) r.fail("negative games for " + name);
        games.emplace(std::move(name), n);
    }
    // Leftover bytes mean that the count and the content disagree, so the whole summary is
    // refused.
    if (r.remaining() != 0) r.fail("bytes after the last name");
    return {size, hash, ArchivedGames(games)};
}

// Gives null when there is no archive file. Otherwise a summary is used only if its size and hash
// match the archive as it is now; failing that, the games are counted from the database and a new
// summary is written.
std::shared_ptr<const ArchivedGames> summarisedArchivedGames(const std::filesystem::path& archive,
                                                             const std::filesystem::path& summary) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(archive, ec)) return nullptr;
    // None while a journal lies beside the archive: its bytes are then not
    // what SQLite reads, and it is read without a summary either way.
    const std::optional<DatabaseStamp> before = databaseStamp(archive);
    std::uint64_t size = 0, hash = 0;
    if (before) {
        // Hashed a slice at a time: the whole archive held at once was the
        // largest thing the awards week held.
        const std::optional<FileContent> content = fileContent(archive);
        if (!content) throw RecordFileError(archive.string(), "cannot open file");
        size = content->size;
        hash = content->hash;
        if (std::filesystem::is_regular_file(summary, ec)) {
            try {
                ArchivedGamesSummary kept = decodeArchivedGamesSummary(readFileBytes(summary), summary.string());
                if (kept.archiveSize == size && kept.archiveHash == hash)
                    return std::make_shared<const ArchivedGames>(std::move(kept.games));
            } catch (const RecordFileError&) {
                // A damaged summary is made again from the archive below.
            }
        }
    }
    std::shared_ptr<const ArchivedGames> games;
    {
        // The inner block closes the database before the stamp is taken again below.
        Database db(archive, OpenMode::ReadOnly);
        db.readOnce();
        games = std::make_shared<const ArchivedGames>(db);
    }
    // An archive changed while it was read keeps no summary of either.
    if (before && databaseStamp(archive) == before) {
        try {
            writeFileAtomicUnsynced(summary, encodeArchivedGamesSummary({size, hash, *games}));
        } catch (const RecordFileError&) {
            // The summary only saves the next process a read of the archive:
            // a folder that takes no file costs that read, not the season.
        }
    }
    return games;
}

namespace {

// A career's twenty-odd archives, kept by the career's store.
struct ArchivesKept : KeptWhileUnchanged<ArchivedGames> {
    ArchivesKept() : KeptWhileUnchanged(64) {}
};

}  // namespace

// Hands the store a loader that goes through the summary, so the store itself does not need to
// know about summary files.
std::shared_ptr<const ArchivedGames> keptArchivedGames(CareerStore& store, const std::filesystem::path& archive,
                                                       const std::filesystem::path& summary) {
    return store.kept<ArchivesKept>().get(archive, {}, [&] { return summarisedArchivedGames(archive, summary); });
}

// Both raffles draw from the same random source, marks first and goals second. Swapping them, or
// changing how many rows take part, changes the winners for a given seed. An award with no
// candidate keeps its empty text.
SeasonAwards judgeSeasonAwards(const AwardsInput& in, Random& random) {
    if (in.seasonStats == nullptr || in.seasonData == nullptr) throw GameError("The season's databases are not open.");
    Database& stats = *in.seasonStats;
    SeasonAwards a;
    a.teamOfYear = pickAllAustralian(teamOfYearCandidates(stats), in.userClub);

    if (const auto mvp = leaderBy(stats, "Media Votes")) {
        a.mediaMvpName = mvp->name;
        a.mediaMvpTeam = mvp->team;
    }
    a.markOfYearName = raffle(stats, "Marks", 100, random);
    a.goalOfYearName = raffle(stats, "Goals", 50, random);
    if (const auto disp = leaderBy(stats, "Disp")) {
        a.mostDisposalsText = disp->name + " (" + std::to_string(disp->value) + " disp)";
    }
    if (const auto goals = leaderBy(stats, "Goals")) {
        a.mostGoalsText = goals->name + " (" + std::to_string(goals->value) + ")";
        a.mostGoalsTeam = goals->team;
    }

    std::vector<CoachOfYearClub> clubs;
    for (const std::string& club : in.clubs) {
        // Wins and games start at 0, so a club with no ladder row stays in the contest with a
        // share of 0 per cent.
        CoachOfYearClub c{club, 0, 0, readClubRecord(clubRecordPath(in.rosterPath, club)).clubRating};
        RecordSet rs = in.seasonData->query("SELECT Wins, Played FROM LadderNormal WHERE TeamName = ?", {club});
        if (!rs.eof()) {
            c.wins = number(rs, 0);
            c.played = number(rs, 1);
        }
        clubs.push_back(c);
    }
    a.coachOfYearTeam = pickCoachOfYear(clubs);
    // Only the user's club has a coach's name to give; for the others the club's name stands in
    // for it.
    a.coachOfYearName =
        !a.coachOfYearTeam.empty() && a.coachOfYearTeam == in.userClub ? in.userName : a.coachOfYearTeam;

    char bornAfter[32];
    // For the 2024 season this gives 2003-01-01. The zero padding keeps the year at four digits,
    // so the text has the form of an ISO date.
    std::snprintf(bornAfter, sizeof bornAfter, "%04d-01-01", in.earlier.seasonYear - 21);
    // Candidates are tried in the order youngByVotes returns them, and the first with 10 or fewer
    // earlier games wins. Earlier games are looked up only until he is found.
    for (const seasonratings::VotedPlayer& young : seasonratings::youngByVotes(stats, bornAfter)) {
        if (earlierGames(in.earlier, young.name) <= 10) {
            a.risingStarName = young.name;
            a.risingStarTeam = young.club;
            break;
        }
    }
    return a;
}

// The season is used as a direct index into eight lists, each created or lengthened first so that
// the index exists. Seasons skipped on the way get default entries, and storing a season again
// replaces its entry.
void storeSeasonAwards(const SeasonAwards& a, int season, SeasonRecord& r) {
    // Tested before any resizing, since a negative season would turn into a huge index once cast
    // to std::size_t.
    if (season < 0) throw GameError("The season's awards have no place in the season record.");
    sizeTo(r.teamOfYear, season);
    for (auto* list :
         {&r.mediaMvp, &r.markOfYear, &r.goalOfYear, &r.mostDisposals, &r.mostGoals, &r.coachOfYear, &r.risingStar}) {
        sizeTo(*list, season);
    }
    const auto i = static_cast<std::size_t>(season);
    TeamOfYearEntry entry{};
    std::copy(a.teamOfYear.names.begin(), a.teamOfYear.names.end(), entry.begin());
    (*r.teamOfYear)[i] = entry;
    (*r.mediaMvp)[i] = a.mediaMvpName;
    (*r.markOfYear)[i] = a.markOfYearName;
    (*r.goalOfYear)[i] = a.goalOfYearName;
    (*r.mostDisposals)[i] = a.mostDisposalsText;
    (*r.mostGoals)[i] = a.mostGoalsText;
    (*r.coachOfYear)[i] = a.coachOfYearName;
    (*r.risingStar)[i] = a.risingStarName;
}

// Unlike the season record, the coach record is not lengthened here: a season it has no counters
// for is an error, raised before anything is changed.
void storeCoachAwards(const SeasonAwards& a, int season, const std::string& userClub, CoachRecord& coach) {
    if (season < 0 || season >= coach.seasons()) {
        throw GameError("The coach record has no counters for season " + std::to_string(season + 1) + ".");
    }
    const auto s = static_cast<std::size_t>(season);
    auto flag = [&](int item, const std::string& team) {
        // Items are numbered from 1 in the calls below, so item 45 is row 44. The flag is set when
        // the winner comes from the user's club and left as it was otherwise. An empty userClub
        // sets none, which also keeps it from matching an award without a team.
        if (!userClub.empty() && team == userClub) coach.seasonItems[static_cast<std::size_t>(item - 1)][s] = -1;
    };
    flag(45, a.mostGoalsTeam);
    flag(46, a.mediaMvpTeam);
    flag(47, a.risingStarTeam);
    flag(58, a.coachOfYearTeam);
    // Indexed directly from 0, unlike the calls above, so this is item 48 in their numbering. It
    // is a count, and it is overwritten each time, even with 0.
    coach.seasonItems[47][s] = static_cast<std::int16_t>(a.teamOfYear.userCount);
}

}  // namespace quendara

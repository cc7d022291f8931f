#include "data/records/RosterListUpkeep.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>
#include <utility>

#include "data/CheckedNumbers.h"
#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace {

namespace fs = std::filesystem;

fs::path seasonStatsPath(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonStatsDb);
}

fs::path seasonDataPath(const fs::path& careerFolder) {
    return pathNoCase(pathNoCase(careerFolder, kDataFolder), kSeasonDataDb);
}

// Database fields of rows written elsewhere may be null; they count as 0.
std::int16_t int16Or0(const SqlValue& v, std::string_view column) {
    switch (v.type()) {
    case SqlValue::Type::Integer: return checkedInt<std::int16_t>(v.toInt64(), column);
    case SqlValue::Type::Real: return checkedInt<std::int16_t>(v.toDouble(), column);
    default: return 0;
    }
}

double realOr0(const SqlValue& v) { return v.isNull() || v.type() == SqlValue::Type::Text ? 0.0 : v.toDouble(); }

std::string textOrEmpty(const SqlValue& v) { return v.isNull() ? std::string() : v.toText(); }

// The club's name list: one name a line, at most kMaxNameListNames.
std::vector<std::string> readNameList(const fs::path& rosterFolder, const std::string& club) {
    const fs::path file = pathNoCase(pathNoCase(rosterFolder, club), clubTextFile(club));
    const std::vector<std::uint8_t> bytes = readFileBytes(file);
    std::vector<std::string> names;
    std::string line;
    auto endLine = [&] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        names.push_back(std::move(line));
        line.clear();
    };
    for (std::uint8_t b : bytes) {
        if (b == '\n')
            endLine();
        else
            line.push_back(static_cast<char>(b));
    }
    if (!line.empty()) endLine();
    if (names.size() > kMaxNameListNames)
        throw RecordFileError(file.string(), "holds " + std::to_string(names.size()) +
                                                 " names; a club list takes at most " +
                                                 std::to_string(kMaxNameListNames));
    return names;
}

bool isListType(const std::string& t) { return t == "n" || t == "v" || t == "r"; }

// Brings one listed player's record in line with his Ratings row. Every
// listed player takes his contract from it, the injured and the promoted
// rookies too: a roster left with an older contract shows the contract
// screens a deal the database no longer holds.
void applyRatingsRow(PlayerRecord& p, const ratings::ContractRow& row) {
    const auto pno = int16Or0(row.pno, ratings::col::kPno);
    if (p.pno != pno) p.pno = pno;
    const std::string dbType = textOrEmpty(row.lineupType);

    if (p.lineupType == "iv") {
        if (dbType == "n" || dbType == "v")
            p.lineupType = "v";
        else if (dbType == "r")
            p.lineupType = "r";
    } else if (isListType(dbType)) {
        p.lineupType = dbType;
    }
    p.contract = int16Or0(row.contract, ratings::col::kContract);
    p.salary = realOr0(row.salary);
    p.pendingContract = int16Or0(row.pendingContract, ratings::col::kPendingContract);
    p.pendingSalary = realOr0(row.pendingSalary);
    if (p.pendingContract == 0 && p.contract > 1)
        p.mood = 4;  // "Not this Season"
    else if (p.pendingContract == 0 && p.contract == 1)
        p.mood = 3;  // "Prefer Another Time"
    else
        p.mood = 6;  // "Already Waiting on New Contract"
    p.onInjuredList = 0;
    p.available = -1;
}

struct ClubUpdate {
    std::string club;
    TeamListFile list;
};

// Every list, or one of `ratings::list::`.
using ListKind = std::optional<std::string_view>;

int countContracted(const fs::path& careerFolder, std::string_view club, bool thisSeason, ListKind kind) {
    Database db(seasonStatsPath(careerFolder), OpenMode::ReadOnly);
    return ratings::countSigned(db, std::string(club), thisSeason, kind);
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    // Iterative wildcard match with one back-track point for '*'.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

void syncTeamLists(const fs::path& careerFolder, const fs::path& rosterFolder,
                   const std::vector<std::string>& teamNames, CareerStore* store) {
    Database stats(seasonStatsPath(careerFolder), OpenMode::ReadOnly);
    Database data(seasonDataPath(careerFolder));

    // Every club is worked out before anything is written, so that a missing
    // or damaged list stops the roll-over with every roster file intact.
    std::vector<ClubUpdate> updates;
    std::vector<std::string> leavers;
    for (std::size_t i = 1; i < teamNames.size(); ++i) {
        const std::string& club = teamNames[i];
        if (club.empty()) continue;
        const std::vector<std::string> names = readNameList(rosterFolder, club);
        TeamListFile list = readTeamList(store, rosterFolder, club);

        ClubUpdate update{club, {}};
        for (std::size_t k = 0; k < list.players.size(); ++k) {
            PlayerRecord& p = list.players[k];
            if (k == 0) {
                update.list.players.push_back(std::move(p));
                continue;
            }
            if (std::find(names.begin(), names.end(), p.name) != names.end()) {
                p.clubVotes = 0;
                if (const auto row = ratings::contractRowOf(stats, p.name)) applyRatingsRow(p, *row);
                update.list.players.push_back(std::move(p));
            } else if (!p.name.empty()) {
                leavers.push_back(p.name);
            } else {
                update.list.players.push_back(std::move(p));
            }
        }
        updates.push_back(std::move(update));
    }

    // The injuries of players who left go first: should a roster file fail to
    // be written, running the roll-over again finishes the job.
    {
        auto t = data.transaction();
        SqlStatement del = data.prepare("DELETE FROM Injury WHERE PlayerName = ?");
        for (const std::string& name : leavers) del.run({name});
        t.commit();
    }
    // Each file is replaced whole (written aside, then renamed over the old),
    // so no club is ever left without its roster.
    for (const ClubUpdate& u : updates) writeTeamList(store, rosterFolder, u.club, u.list);
}

int countListPlayers(const fs::path& careerFolder, std::string_view club, bool thisSeason) {
    return countContracted(careerFolder, club, thisSeason, std::nullopt);
}

int countListPlayers(Database& seasonStats, std::string_view club, bool thisSeason) {
    return ratings::countSigned(seasonStats, std::string(club), thisSeason, std::nullopt);
}

int countRookies(const fs::path& careerFolder, std::string_view club, bool thisSeason) {
    return countContracted(careerFolder, club, thisSeason, ratings::list::kRookie);
}

int countVeterans(const fs::path& careerFolder, std::string_view club, bool thisSeason) {
    return countContracted(careerFolder, club, thisSeason, ratings::list::kVeteran);
}

std::string getVeteranNames(const fs::path& careerFolder, std::string_view club, int seasonYear, CareerStore* store) {
    Database db(store, seasonStatsPath(careerFolder), OpenMode::ReadOnly);
    std::string names;
    for (const std::string& name : ratings::veteranEligible(db, std::string(club), seasonYear)) names += name + "|";
    return names;
}

int countFiles(const fs::path& folder, std::string_view pattern) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return 0;
    int count = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        // Hidden files (a leading dot) are not normal files.
        if (name.empty() || name.front() == '.' || !entry.is_regular_file(ec)) continue;
        if (matchesPattern(name, pattern)) ++count;
    }
    return count;
}

}  // namespace quendara

#include "market/TradeStore.h"

#include <map>
#include <string_view>

#include "data/FileNames.h"
#include "data/db/Database.h"
#include "data/db/PendingFiles.h"
#include "data/files/CareerPaths.h"
#include "data/files/RecordIO.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "market/DraftFile.h"
#include "market/TradeWeek.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFilesTable = "TradeWeekFiles";
constexpr std::string_view kStoredTable = "TradeWeekStored";

void reach(const std::function<void(TradeStorePoint)>& hook, TradeStorePoint p) {
    if (hook) hook(p);
}

fs::path statsFile(const fs::path& careerRoot) { return CareerPaths(careerRoot).seasonStatsDb(); }

void ensureTables(Database& db) {
    db.execScript("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(kFilesTable) +
                  " (Seq INTEGER PRIMARY KEY, Path TEXT, Bytes BLOB);"
                  "CREATE TABLE IF NOT EXISTS " +
                  quoteIdentifier(kStoredTable) + " (Year INTEGER PRIMARY KEY, Picks INTEGER)");
    // Years stored by an older build: their picks not counted.
    if (db.scalar("SELECT count(*) FROM pragma_table_info(?) WHERE name = 'Picks'", {std::string(kStoredTable)})
            .toInt() == 0)
        db.exec("ALTER TABLE " + quoteIdentifier(kStoredTable) + " ADD COLUMN Picks INTEGER");
}

int pickCount(const DraftFile& picks) {
    int n = 0;
    for (int round = 1; round <= kDraftRounds; ++round) n += static_cast<int>(tradedPicks(picks, round).size());
    return n;
}

// Paths are kept relative to the career, so a moved career still finds them.
bool writePending(Database& db, const fs::path& careerRoot, const std::function<void(TradeStorePoint)>& hook = {}) {
    return writePendingFiles(db, {kFilesTable}, careerRoot, [&] { reach(hook, TradeStorePoint::FilesWritten); });
}

}  // namespace

bool finishPendingTrades(const fs::path& careerRoot) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file);
    return writePending(db, careerRoot);
}

std::vector<PendingRow> checkPendingTrades(const fs::path& careerRoot, const PendingBytesCheck& sound) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    Database db(file);
    return readPendingFiles(db, {kFilesTable}, careerRoot, {}, {.sound = sound});
}

bool tradeWeekStored(const fs::path& careerRoot, int year) { return tradedPicksStored(careerRoot, year).has_value(); }

bool tradeFilesPending(const fs::path& careerRoot) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file, OpenMode::ReadOnly);
    return db.hasTable(kFilesTable) && db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kFilesTable)).toInt() > 0;
}

std::optional<int> tradedPicksStored(const fs::path& careerRoot, int year) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    Database db(file, OpenMode::ReadOnly);
    if (!db.hasTable(kStoredTable)) return std::nullopt;
    RecordSet row = db.query("SELECT * FROM " + quoteIdentifier(kStoredTable) + " WHERE Year = ?", {year});
    if (row.eof()) return std::nullopt;
    if (!row.hasColumn("Picks") || row.isNull("Picks")) return -1;
    return row.getInt("Picks");
}

TradeWeekResult TradeWeek::storeTrades(const std::function<void(int)>& progress) {
    TradeWeekResult result;
    result.summary = "TRADE WEEK SUMMARY:\r\n\r\n";
    std::map<std::string, TeamListFile> lists;
    const fs::path& root = setup_.careerRoot;
    // A week the program stopped in the middle of storing comes first.
    writePending(stats_, root);
    ensureTables(stats_);
    {
        Transaction work = stats_.transaction();
        const std::size_t n = proposals_.size() - 1;
        for (std::size_t i = 0; i <= n && n > 0; ++i) {
            if (progress) progress(static_cast<int>(10 + 90.0 / static_cast<double>(n) * static_cast<double>(i)));
            const TradeProposal& p = proposals_[i];
            if (p.blank()) continue;
            ++result.proposals;
            if (p.status != TradeStatus::Accepted) continue;
            ++result.accepted;
            auto carry = [&](const TradeSide& items, const std::string& from, const std::string& to) {
                result.summary += to + " get:\r\n";
                for (const TradeItem& item : items) {
                    if (item.isPick()) {
                        ++result.picksMoved;
                    } else {
                        ++result.playersMoved;
                        ratings::moveToClub(stats_, item.name, to);
                        if (from != to) moveBetweenLists(lists, setup_.rosterFolder, item.name, from, to);
                    }
                    result.summary += item.text() + "\r\n";
                }
            };
            carry(p.items1, p.team1, p.team2);
            carry(p.items2, p.team2, p.team1);
            result.summary += std::string(46, '-') + "\r\n";
        }
        std::vector<FileToWrite> files;
        files.push_back({draftPickFilePath(root, setup_.seasonYear), encodeDraftFile(draftPicks_)});
        for (const auto& [club, teamList] : lists)
            files.push_back({teamListPath(setup_.rosterFolder, club), encodeTeamList(teamList)});
        const std::vector<PendingStage> staged = stagePendingFiles(stats_, files);
        SqlStatement file = stats_.prepare("INSERT INTO " + std::string(quoteIdentifier(kFilesTable)) +
                                           " (Path, Bytes) VALUES (?, CAST(? AS BLOB))");
        for (std::size_t i = 0; i < files.size(); ++i)
            if (!staged[i].stored.empty())
                file.run({files[i].file.lexically_relative(root).generic_string(), staged[i].stored});
        stats_.exec("INSERT OR REPLACE INTO " + quoteIdentifier(kStoredTable) + " (Year, Picks) VALUES (?, ?)",
                    {setup_.seasonYear, pickCount(draftPicks_)});
        reach(storeHook_, TradeStorePoint::Listed);
        work.commit();
    }
    reach(storeHook_, TradeStorePoint::Committed);
    writePending(stats_, root, storeHook_);
    reach(storeHook_, TradeStorePoint::Done);
    stored_ = true;
    return result;
}

}  // namespace quendara

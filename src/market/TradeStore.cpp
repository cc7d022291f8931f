#include "market/TradeStore.h"

#include <map>
#include <string_view>

#include "data/CareerPaths.h"
#include "data/Database.h"
#include "data/FileNames.h"
#include "data/PendingFiles.h"
#include "data/RecordIO.h"
#include "data/TeamList.h"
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
                  quoteIdentifier(kStoredTable) + " (Year INTEGER PRIMARY KEY)");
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

bool tradeWeekStored(const fs::path& careerRoot, int year) {
    const fs::path file = statsFile(careerRoot);
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    Database db(file, OpenMode::ReadOnly);
    if (!db.hasTable(kStoredTable)) return false;
    return db.scalar("SELECT COUNT(*) FROM " + quoteIdentifier(kStoredTable) + " WHERE Year = ?", {year}).toInt() > 0;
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
        SqlStatement move = stats_.prepare("UPDATE Ratings SET team = ?, pno = 0, lineupType = 'n' WHERE Name = ?");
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
                        move.run({to, item.name});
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
        stats_.exec("INSERT OR IGNORE INTO " + quoteIdentifier(kStoredTable) + " (Year) VALUES (?)",
                    {setup_.seasonYear});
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

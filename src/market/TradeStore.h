#pragma once

// Ending trade week as one step. In one transaction of the career's player
// database the moved players' Ratings rows change, the new bytes of the
// pick file and of every changed roster file are listed, and the year is
// marked stored. Only after the commit are the files replaced whole, then
// the list is cleared. A kill before the commit leaves nothing of the week
// (it is offered again); a kill after it leaves the list, and
// finishPendingTrades writes the files: the week counts once.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/db/PendingFiles.h"

namespace quendara {

class Database;
struct DraftFile;
struct FileToWrite;

// Points of the store, in order; tests stop the process at each.
enum class TradeStorePoint { Listed, Committed, FilesWritten, Done };

// The steps of the store on the career's player database `stats`. First, a
// store cut short is finished and the store's tables made.
void prepareTradeStore(Database& stats, const std::filesystem::path& careerRoot);
// Inside the week's transaction: lists `files` for after the commit and
// marks `year` stored with the traded picks of `picks`.
void listTradeStore(Database& stats, const std::filesystem::path& careerRoot, int year,
                    const std::vector<FileToWrite>& files, const DraftFile& picks);
// After the commit: writes the listed files, then clears the list.
void writeTradeFiles(Database& stats, const std::filesystem::path& careerRoot,
                     const std::function<void(TradeStorePoint)>& hook);

// Writes the files of a committed week that were not yet written; false
// when there was nothing to finish. `careerRoot` is season/<career>.
bool finishPendingTrades(const std::filesystem::path& careerRoot);
// The rows finishPendingTrades would write, checked whole; nothing is
// written.
std::vector<PendingRow> checkPendingTrades(const std::filesystem::path& careerRoot, const PendingBytesCheck& sound);
// Whether the trade week of `year` has been stored.
bool tradeWeekStored(const std::filesystem::path& careerRoot, int year);
// The picks the year's stored trade week left traded in the pick file:
// nullopt when the week is not stored, -1 when it was stored by a build
// that did not count them.
std::optional<int> tradedPicksStored(const std::filesystem::path& careerRoot, int year);
// The picks the year's stored trade week left traded, one line a pick
// ("round<tab>from<tab>to", in the pick file's order): nullopt when the
// week is not stored or was stored by a build that did not keep them.
std::optional<std::string> tradedPickListStored(const std::filesystem::path& careerRoot, int year);
// A pick file's traded picks as the stored week keeps them.
std::string tradedPickList(const DraftFile& picks);

// Whether a stored week's files wait to be written (finishPendingTrades).
bool tradeFilesPending(const std::filesystem::path& careerRoot);

}  // namespace quendara

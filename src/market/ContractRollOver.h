#pragma once

// The yearly contract roll-over: every contract moves on one season, signed
// follow-on contracts take over, and players whose contracts end unsigned
// leave (seniors to "Extras", rookies stay as "cr").

#include <filesystem>
#include <string>
#include <vector>

#include "data/db/PendingFiles.h"

namespace quendara {

class CareerStore;

// The free-agent pool the drafts pick from.
inline constexpr const char* kFreeAgentClub = "Extras";

// Rolls the career's contracts over for `seasonYear`. Ratings change in one
// transaction that also records the year, so a second call in the same year
// (a redone week step) changes nothing and returns false. Players whose
// contract ends unsigned after a trade go back, in the roster files, to the
// club they started the season with; the files are listed in the same
// transaction and written after its commit.
bool advanceContracts(const std::filesystem::path& careerFolder, const std::filesystem::path& rosterFolder,
                      int seasonYear, CareerStore* store = nullptr);

// True once the year's roll-over is done.
bool contractsRolledOver(const std::filesystem::path& careerFolder, int seasonYear, CareerStore* store = nullptr);

// The club's players whose contracts end unsigned at the roll-over, in list
// order: they leave the club then. Empty once the year's roll-over is done.
std::vector<std::string> lapsingContracts(const std::filesystem::path& careerFolder, const std::string& club,
                                          int seasonYear);

// Writes the roster files of a roll-over that committed before the program
// stopped; true when there were any. Called when a career is opened.
bool finishPendingRollOver(const std::filesystem::path& careerFolder);
// The rows finishPendingRollOver would write, checked whole; nothing is
// written.
std::vector<PendingRow> checkPendingRollOver(const std::filesystem::path& careerFolder, const PendingBytesCheck& sound);

}  // namespace quendara

#pragma once

// The season's stored results against the career's other records of the
// same matches, checked at load: a match's results, ladder, votes, crowds
// and player games are stored in one commit, so they always agree; where
// they do not, a table was emptied or a database put back by an older
// copy, and the file behind (the one holding fewer matches) is named.
// Each check returns the message to show, or nullopt; none writes.

#include <filesystem>
#include <optional>
#include <string>

namespace quendara {

struct SeasonRecord;
struct FixtureFile;

// seasonData.mdb within itself: the ladder's matches played, and a row of
// Votes and of Crowds for each senior result and of best for each senior
// round stored in TeamResults.
std::optional<std::string> checkResultTables(const std::filesystem::path& careerRoot);

// From the pre-season to the finals, once the week's jobs have run (the
// year end makes the next year's fixture), the results against the
// fixture: each stored result is a match of its round in the fixture (else
// the fixture is another year's or an older copy), and a pre-season or
// finals round the fixture has drawn finds every result of the round
// before it, which it was drawn from.
std::optional<std::string> checkResultsAgainstFixture(const FixtureFile& fixture, const SeasonRecord& record,
                                                      const std::filesystem::path& careerRoot,
                                                      const std::filesystem::path& fixtureFile);

// seasonStats.mdb against the results: a game table for each player of its
// season totals, 22 games a side of each senior result in those totals and,
// in the pre-season, in the game tables for each pre-season result. Left
// alone while the week's jobs wait (the new lists empty the two databases
// one after the other).
std::optional<std::string> checkPlayerGames(const std::filesystem::path& careerRoot, const SeasonRecord& record);

}  // namespace quendara

#pragma once

// What a roster file holds of its players that the season's tables hold
// too, in the same commit: each player's development points (Plim in
// seasonStats.mdb), his current injuries (Injury in seasonData.mdb) and
// his reports of the season (Report). A row the table lacks is a
// table emptied or put back; a roster alone in disagreeing is an older
// copy of that roster, and rosters of several clubs disagreeing name the
// table's database as the one behind.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/RosterRow.h"

namespace quendara {

class Database;
struct TeamListFile;

class RosterAgreement {
public:
    // `careerStart` is the date the career began: injuries of a roster list
    // dated before it were never stored in the career's tables. Reports are
    // kept from `reportsSince`, the new lists that last emptied them.
    RosterAgreement(Database& stats, Database& data, std::filesystem::path statsFile, std::filesystem::path dataFile,
                    double careerStart, double reportsSince);

    // Compares one club's roster file (as it will stand once the waiting
    // lists have landed) with the tables.
    void addRoster(const std::string& club, const std::filesystem::path& file, const TeamListFile& list);

    // Once every roster is added: what is wrong, naming the file behind.
    std::optional<std::string> problem() const;

private:
    struct Disagreement {
        std::string club;
        std::filesystem::path roster;
        std::filesystem::path database;
        std::string what;
    };
    void disagree(const std::string& club, const std::filesystem::path& roster, const std::filesystem::path& database,
                  std::string what);
    void checkPlayer(const std::string& club, const std::filesystem::path& file, const PlayerRecord& p);
    void checkInjuries(const std::string& club, const std::filesystem::path& file, const PlayerRecord& p);
    void checkReports(const std::filesystem::path& file, const PlayerRecord& p);

    std::filesystem::path statsFile_;
    std::filesystem::path dataFile_;
    double careerStart_ = 0;
    double reportsSince_ = 0;
    std::map<std::string, std::vector<PlimRow>> plim_;  // lower-case name -> rows
    // (lower-case name, date, type) -> whether the row is current.
    std::map<std::tuple<std::string, std::string, std::string>, bool> injuries_;
    std::map<std::string, std::set<std::tuple<std::string, std::string>>> currentInjuries_;
    std::set<std::tuple<std::string, std::string>> reports_;  // (lower-case name, report type)
    std::optional<std::string> tableLacks_;
    std::vector<Disagreement> disagreements_;
};

}  // namespace quendara

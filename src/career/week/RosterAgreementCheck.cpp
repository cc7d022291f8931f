/*
 * Holds the players of the roster files against rows of the two season databases. The constructor
 * loads the tables into maps keyed by lower-case name, and each addRoster call then looks its
 * players up there without further queries. A row that is missing goes into tableLacks_ and stops
 * all later checking; a row that differs goes into disagreements_. problem must wait for the last
 * roster, because the number of clubs disagreeing decides which file it blames.
 */
#include "career/week/RosterAgreementCheck.h"

#include <algorithm>
#include <tuple>

#include "career/week/WeekRatings.h"
#include "data/OleDate.h"
#include "data/TextCodec.h"
#include "data/db/Database.h"
#include "data/records/TeamList.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The name is left out, as the caller has already found the rows by it.
bool samePoints(const PlimRow& a, const PlimRow& b) {
    return a.b == b.b && a.bf == b.bf && a.c == b.c && a.f == b.f && a.ff == b.ff && a.r == b.r && a.k == b.k &&
           a.nk == b.nk;
}

}  // namespace

RosterAgreement::RosterAgreement(Database& stats, Database& data, fs::path statsFile, fs::path dataFile,
                                 double careerStart, double reportsSince)
    : statsFile_(std::move(statsFile)),
      dataFile_(std::move(dataFile)),
      careerStart_(careerStart),
      reportsSince_(std::max(careerStart, reportsSince)) {
    // Names differing only in case share one key, so a key can hold several rows.
    for (PlimRow& row : weekratings::plimRows(stats)) plim_[lowerAscii(row.name)].push_back(std::move(row));
    for (RecordSet r = data.query("SELECT PlayerName, InjuryDate, InjuryType, InjuryEffect FROM Injury"); !r.eof();
         r.moveNext()) {
        const std::string name = lowerAscii(r.getText("PlayerName"));
        // A null effect counts as healed, like zero or less.
        const bool current = !r.isNull("InjuryEffect") && r.getDouble("InjuryEffect") > 0;
        // The date stays the table's own text and is later compared with what isoFromOle writes,
        // so both must spell a day alike.
        const std::tuple key{name, r.getText("InjuryDate"), r.getText("InjuryType")};
        // When rows repeat the same injury, one current row is enough to make the key current.
        injuries_[key] = injuries_[key] || current;
        if (current) currentInjuries_[name].insert({r.getText("InjuryDate"), r.getText("InjuryType")});
    }
    for (RecordSet r = data.query("SELECT PlayerName, ReportType FROM Report"); !r.eof(); r.moveNext())
        reports_.insert({lowerAscii(r.getText("PlayerName")), r.getText("ReportType")});
}

// Keeps the first finding of a club and drops its later ones, so disagreements_ has one entry a
// club and its size is the number of clubs.
void RosterAgreement::disagree(const std::string& club, const fs::path& roster, const fs::path& database,
                               std::string what) {
    // One line a club is enough to tell which file is behind.
    for (const Disagreement& d : disagreements_)
        if (d.club == club) return;
    disagreements_.push_back({club, roster, database, std::move(what)});
}

// Players are read from index 1. Once tableLacks_ is set, by this club or an earlier one, the loop
// does nothing more.
void RosterAgreement::addRoster(const std::string& club, const fs::path& file, const TeamListFile& list) {
    for (std::size_t i = 1; i < list.players.size() && !tableLacks_; ++i)
        if (!list.players[i].name.empty()) checkPlayer(club, file, list.players[i]);
}

void RosterAgreement::checkPlayer(const std::string& club, const fs::path& file, const PlayerRecord& p) {
    const std::string key = lowerAscii(p.name);
    const auto rows = plim_.find(key);
    if (rows == plim_.end()) {
        tableLacks_ = "The career's database " + statsFile_.string() + " is damaged: it lacks " + p.name +
                      "'s row of Plim, which his roster file " + file.filename().string() +
                      " holds. It was emptied or replaced by an older copy.";
        return;
    }
    const PlimRow held = plimRowFromPlayer(p);
    bool same = false;
    // One matching row among those of the name will do.
    for (const PlimRow& row : rows->second) same = same || samePoints(row, held);
    if (!same) disagree(club, file, statsFile_, "the development points of " + p.name + " differ from Plim's");
    checkInjuries(club, file, p);
    // Skipped after a missing injury, so that the first message is not overwritten.
    if (!tableLacks_) checkReports(file, p);
}

// Checks both ways: the roster's active injuries must be current in the table, and the table's
// current ones must be on the roster.
void RosterAgreement::checkInjuries(const std::string& club, const fs::path& file, const PlayerRecord& p) {
    const std::string key = lowerAscii(p.name);
    std::set<std::tuple<std::string, std::string>> onRoster;
    for (std::size_t j = 1; j < p.injuries.size(); ++j) {
        const InjuryEntry& e = p.injuries[j];
        if (e.injuryEffect <= 0) continue;
        const std::string date = isoFromOle(e.injuryDate);
        // Noted before the career start is tested, so that an older injury which the table does
        // hold is not reported as lacking from the roster by the second pass.
        onRoster.insert({date, e.injuryType});
        if (e.injuryDate < careerStart_) continue;
        const auto row = injuries_.find({key, date, e.injuryType});
        if (row == injuries_.end()) {
            tableLacks_ = "The career's database " + dataFile_.string() + " is damaged: it lacks the injury of " +
                          p.name + " (" + e.injuryType + ", " + date + ") that his roster file " +
                          file.filename().string() + " holds. It was emptied or replaced by an older copy.";
            return;
        }
        // The row exists but none of its kind is current: a disagreement, not a lost row, so
        // checking goes on.
        if (!row->second) disagree(club, file, dataFile_, p.name + "'s injury of " + date + " is healed in Injury");
    }
    const auto current = currentInjuries_.find(key);
    if (current == currentInjuries_.end()) return;
    for (const auto& [date, type] : current->second)
        if (!onRoster.contains({date, type}))
            disagree(club, file, dataFile_,
                     "Injury holds an injury of " + p.name + " of " + date + " the roster lacks");
}

// Runs one way only, from roster to table, and matches by name and report type; the date merely
// decides whether the entry is recent enough to be looked for.
void RosterAgreement::checkReports(const fs::path& file, const PlayerRecord& p) {
    const std::string key = lowerAscii(p.name);
    for (std::size_t j = 1; j < p.reports.size(); ++j) {
        const ReportEntry& e = p.reports[j];
        if (e.reportDate < reportsSince_ || reports_.contains({key, e.reportType})) continue;
        tableLacks_ = "The career's database " + dataFile_.string() + " is damaged: it lacks the report of " + p.name +
                      " (" + e.reportType + ", " + isoFromOle(e.reportDate) + ") that his roster file " +
                      file.filename().string() + " holds. It was emptied or replaced by an older copy.";
        return;
    }
}

// A lost row comes first, whatever the clubs say. One club disagreeing blames its roster; two or
// more blame the database of the first finding.
std::optional<std::string> RosterAgreement::problem() const {
    if (tableLacks_) return tableLacks_;
    if (disagreements_.empty()) return std::nullopt;
    const Disagreement& first = disagreements_.front();
    if (disagreements_.size() == 1)
        return "The roster file " + first.roster.string() + " is behind the season's tables: " + first.what +
               ". It was replaced by an older copy.";
    std::string clubs;
    // Three clubs read as "A, B and C", two as "A and B".
    for (std::size_t i = 0; i < disagreements_.size(); ++i)
        clubs += (i == 0 ? "" : i + 1 == disagreements_.size() ? " and " : ", ") + disagreements_[i].club;
    return "The career's database " + first.database.string() + " is behind the rosters of " + clubs + ": " +
           first.what + ". It was replaced by an older copy.";
}

}  // namespace quendara

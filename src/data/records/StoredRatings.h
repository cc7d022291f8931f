#pragma once

// A `Ratings` row's values exactly as stored, one named field per column:
// for the tools, editors and browsers that read lists made elsewhere and old
// archives, which may hold nulls, texts or fractions the typed row
// (RatingsRow) would not keep. The column list here is the table's, in its
// order, with the games count an imported sheet brings last.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/db/Database.h"

namespace quendara {

// A stored row's column: its name in the table and the field that holds it.
template <class Row>
struct StoredField {
    std::string_view name;
    SqlValue Row::*field;
};

struct StoredRatings {
    std::int64_t rowid = 0;  // 0 when the read carried none
    SqlValue team;
    SqlValue name;
    SqlValue height;
    SqlValue weight;
    SqlValue dob;
    SqlValue debut;
    SqlValue state;
    SqlValue town;
    SqlValue pno;
    SqlValue lineupType;
    SqlValue preferredPos;
    SqlValue secondaryPos;
    SqlValue thirdPos;
    SqlValue keyPos;
    SqlValue crumbs;
    SqlValue clearance;
    SqlValue longKick;
    SqlValue shortKick;
    SqlValue kickMax;
    SqlValue markContest;
    SqlValue markUncontest;
    SqlValue hBall;
    SqlValue tack;
    SqlValue strength;
    SqlValue speed;
    SqlValue agility;
    SqlValue health;
    SqlValue ho;
    SqlValue goalAccGrnd;
    SqlValue goalAccMark;
    SqlValue goalSense;
    SqlValue freeKickTend;
    SqlValue discipline;
    SqlValue injTend;
    SqlValue repTend;
    SqlValue defGrnd;
    SqlValue defAir;
    SqlValue defOne;
    SqlValue shortKickPer;
    SqlValue longKickPer;
    SqlValue hballPer;
    SqlValue runPer;
    SqlValue healthLimit;
    SqlValue leadership;
    SqlValue playerType;
    SqlValue contract;
    SqlValue salary;
    SqlValue pendingContract;
    SqlValue pendingSalary;
    SqlValue overall;
    SqlValue potential;
    SqlValue imprR;
    SqlValue imprBF;
    SqlValue imprB;
    SqlValue imprC;
    SqlValue imprF;
    SqlValue imprFF;
    SqlValue imprNK;
    SqlValue imprK;
    SqlValue games;
};

using StoredColumn = StoredField<StoredRatings>;

inline constexpr std::size_t kStoredColumns = 60;

// Every column StoredRatings holds, in the table's order.
const std::array<StoredColumn, kStoredColumns>& storedColumns();

// The 21 ratings and leadership whose sum makes the stored overall.
const std::array<StoredColumn, 22>& storedOverallColumns();

// The current row of a set over `Ratings` (or a table like it); a column the
// set lacks reads null, the rowid from the column `ratings::kRowid` when the
// set has it.
StoredRatings readStoredRatings(const RecordSet& rs);

// Every row of the set from the current one on, read the same way.
std::vector<StoredRatings> readStoredRows(RecordSet rs);

}  // namespace quendara

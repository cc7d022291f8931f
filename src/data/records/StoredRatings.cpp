/*
 * Turns the rows of a record set over the ratings table into plain structs whose fields keep the
 * values as the database gave them. Two fixed tables pair column names with member pointers, and
 * the readers walk the first, so a column's name and its field meet in one place. A read has two
 * steps: the columns are found by name once, then a row is filled by position. The rowid travels
 * beside the columns in one extra slot.
 */
#include "data/records/StoredRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara {

// Built at the first call and shared from then on. The list must fill all 60 entries: one too few
// would still compile and leave a null member pointer at the end, which readAt would then follow.
const std::array<StoredColumn, kStoredColumns>& storedColumns() {
    static const std::array<StoredColumn, kStoredColumns> columns = {{
        {"team", &StoredRatings::team},
        {"Name", &StoredRatings::name},
        {"height", &StoredRatings::height},
        {"weight", &StoredRatings::weight},
        {"DOB", &StoredRatings::dob},
        {"Debut", &StoredRatings::debut},
        {"State", &StoredRatings::state},
        {"Town", &StoredRatings::town},
        {"pno", &StoredRatings::pno},
        {"lineupType", &StoredRatings::lineupType},
        {"preferred pos", &StoredRatings::preferredPos},
        {"secondary pos", &StoredRatings::secondaryPos},
        {"third pos", &StoredRatings::thirdPos},
        {"key pos", &StoredRatings::keyPos},
        {"crumbs", &StoredRatings::crumbs},
        {"clearance", &StoredRatings::clearance},
        {"Long Kick", &StoredRatings::longKick},
        {"Short Kick", &StoredRatings::shortKick},
        {"kickMax", &StoredRatings::kickMax},
        {"mark contest", &StoredRatings::markContest},
        {"mark uncontest", &StoredRatings::markUncontest},
        {"HBall", &StoredRatings::hBall},
        {"tack", &StoredRatings::tack},
        {"Strength", &StoredRatings::strength},
        {"Speed", &StoredRatings::speed},
        {"Agility", &StoredRatings::agility},
        {"Health", &StoredRatings::health},
        {"ho", &StoredRatings::ho},
        {"goal acc grnd", &StoredRatings::goalAccGrnd},
        {"goal acc mark", &StoredRatings::goalAccMark},
        {"goalSense", &StoredRatings::goalSense},
        {"freeKickTend", &StoredRatings::freeKickTend},
        {"discipline", &StoredRatings::discipline},
        {"Inj Tend", &StoredRatings::injTend},
        {"Rep Tend", &StoredRatings::repTend},
        {"Def Grnd", &StoredRatings::defGrnd},
        {"Def Air", &StoredRatings::defAir},
        {"Def One", &StoredRatings::defOne},
        {"short kick per", &StoredRatings::shortKickPer},
        {"long kick per", &StoredRatings::longKickPer},
        {"hball per", &StoredRatings::hballPer},
        {"run per", &StoredRatings::runPer},
        {"healthLimit", &StoredRatings::healthLimit},
        {"leadership", &StoredRatings::leadership},
        {"PlayerType", &StoredRatings::playerType},
        {"contract", &StoredRatings::contract},
        {"Salary", &StoredRatings::salary},
        {"PendingContract", &StoredRatings::pendingContract},
        {"pendingSalary", &StoredRatings::pendingSalary},
        {"overall", &StoredRatings::overall},
        {"Potential", &StoredRatings::potential},
        {"impr_r", &StoredRatings::imprR},
        {"impr_bf", &StoredRatings::imprBF},
        {"impr_b", &StoredRatings::imprB},
        {"impr_c", &StoredRatings::imprC},
        {"impr_f", &StoredRatings::imprF},
        {"impr_ff", &StoredRatings::imprFF},
        {"impr_nk", &StoredRatings::imprNK},
        {"impr_k", &StoredRatings::imprK},
        {"Games", &StoredRatings::games},
    }};
    return columns;
}

// These stand in an order of their own, not the table's: HBall comes third here but after both
// marks there. kickMax, Inj Tend and Rep Tend are ratings too, yet are not among the 22.
const std::array<StoredColumn, 22>& storedOverallColumns() {
    using R = StoredRatings;
    static const std::array<StoredColumn, 22> columns = {{
        {"crumbs", &R::crumbs},
        {"clearance", &R::clearance},
        {"HBall", &R::hBall},
        {"tack", &R::tack},
        {"ho", &R::ho},
        {"Strength", &R::strength},
        {"Speed", &R::speed},
        {"Agility", &R::agility},
        {"Health", &R::health},
        {"Long Kick", &R::longKick},
        {"Short Kick", &R::shortKick},
        {"goal acc grnd", &R::goalAccGrnd},
        {"goalSense", &R::goalSense},
        {"goal acc mark", &R::goalAccMark},
        {"discipline", &R::discipline},
        {"freeKickTend", &R::freeKickTend},
        {"mark contest", &R::markContest},
        {"mark uncontest", &R::markUncontest},
        {"Def Grnd", &R::defGrnd},
        {"Def Air", &R::defAir},
        {"Def One", &R::defOne},
        {"leadership", &R::leadership},
    }};
    return columns;
}

namespace {

// Where each column stands in a set: -1 where the set lacks it; the rowid's last.
using Places = std::array<int, kStoredColumns + 1>;

// Slots 0 to 59 follow storedColumns() and slot 60 is the rowid's. The places fit only the set
// they were taken from, as another query may order its columns differently.
Places placesIn(const RecordSet& rs) {
    Places at{};
    for (std::size_t i = 0; i < kStoredColumns; ++i) at[i] = rs.columnIndex(storedColumns()[i].name);
    at[kStoredColumns] = rs.columnIndex(ratings::kRowid);
    return at;
}

StoredRatings readAt(const RecordSet& rs, const Places& at) {
    StoredRatings row;
    if (at[kStoredColumns] >= 0) row.rowid = rs.value(at[kStoredColumns]).toInt64();
    for (std::size_t i = 0; i < kStoredColumns; ++i) {
        // A column with a negative place is skipped, so its field keeps the value it was
        // constructed with. A set holding just team and Name fills two fields and leaves the other
        // 58 alone.
        if (at[i] >= 0) row.*storedColumns()[i].field = rs.value(at[i]);
    }
    return row;
}

}  // namespace

StoredRatings readStoredRatings(const RecordSet& rs) { return readAt(rs, placesIn(rs)); }

std::vector<StoredRatings> readStoredRows(RecordSet rs) {
    // Found once, before the loop: 500 rows cost 61 look-ups by name instead of 30,500. A set
    // already at its end gives an empty vector.
    const Places at = placesIn(rs);
    std::vector<StoredRatings> out;
    for (; !rs.eof(); rs.moveNext()) out.push_back(readAt(rs, at));
    return out;
}

}  // namespace quendara

#include "data/records/StoredRatings.h"

#include "data/records/RatingsTable.h"

namespace quendara {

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

StoredRatings readStoredRatings(const RecordSet& rs) {
    StoredRatings row;
    if (const int at = rs.columnIndex(ratings::kRowid); at >= 0) row.rowid = rs.value(at).toInt64();
    for (const StoredColumn& c : storedColumns()) {
        if (const int at = rs.columnIndex(c.name); at >= 0) row.*c.field = rs.value(at);
    }
    return row;
}

}  // namespace quendara

/*
 * Makes the per-player match tables and appends rows to them. A RealGameWriter reads the table
 * names once, when built, and adds those passed to create; tables made or dropped by others later
 * do not change what hasTable says.
 */
#include "devtools/RealGameTables.h"

#include "data/TextCodec.h"
#include "devtools/CareerStats.h"

namespace quendara::devtools {

bool prepareRealGameTable(Database& db, std::string_view name) {
    // Asked before the next call, which makes a missing table; afterwards the answer would be yes
    // either way.
    const bool existed = db.hasTable(name);
    careerstats::ensureRealGameTable(db, name);
    return !existed;
}

RealGameWriter::RealGameWriter(Database& db) : db_(db) {
    for (const std::string& t : db.tables()) tables_.insert(key(t));
}

// SQLite compares table names without regard to ASCII case.
std::string RealGameWriter::key(std::string_view name) { return lowerAscii(std::string(name)); }

bool RealGameWriter::hasTable(const std::string& name) const { return tables_.count(key(name)) > 0; }

bool RealGameWriter::create(const std::string& name) {
    const bool made = prepareRealGameTable(db_, name);
    tables_.insert(key(name));
    return made;
}

void RealGameWriter::append(const std::string& name, const RealGameRow& row) {
    // The lower-case key lets two spellings of one table share a statement, prepared at its first
    // row.
    auto it = inserts_.find(key(name));
    if (it == inserts_.end()) {
        it = inserts_
                 .emplace(key(name), db_.prepare("INSERT INTO " + quoteIdentifier(name) +
                                                 " (Team, Year, Opp, Kicks, Marks, HBalls, Disp, Goals, Pts, HO, "
                                                 "Tack, Rbnd, Ins50, Clear, Clng, FreeF, FreeA, Rnd) VALUES "
                                                 "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
                 .first;
    }
    SqlParams p;
    p.reserve(18);
    p.emplace_back(row.team);
    p.emplace_back(row.year);
    p.emplace_back(row.opp);
    // Values must follow the column list: 3 leading ones, 14 stats and the round make 18.
    for (const std::int16_t v : row.stats) p.emplace_back(v);
    if (row.rnd)
        p.emplace_back(*row.rnd);
    else
        p.emplace_back(nullptr);
    it->second.run(p);
}

}  // namespace quendara::devtools

#include "editors/roster/RosterTables.h"

#include <cmath>
#include <limits>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace {

[[noreturn]] void badValue(const RecordSet& rs, std::string_view column, const std::string& why) {
    // The row's name when it has one; the error is thrown either way.
    std::string who;
    if (rs.hasCurrent() && rs.hasColumn("Name") && !rs.isNull("Name")) who = rs.value("Name").toText();
    throw DatabaseError({}, "Ratings row \"" + who + "\", column \"" + std::string(column) + "\": " + why);
}

std::int16_t int16(const RecordSet& rs, std::string_view column) {
    const double d = ratingsNumber(rs, column);
    // A real column read into a 16-bit field rounds as the game rounds.
    const double whole = std::nearbyint(d);
    if (!(whole >= std::numeric_limits<std::int16_t>::min() && whole <= std::numeric_limits<std::int16_t>::max())) {
        badValue(rs, column, "out of range");
    }
    return static_cast<std::int16_t>(cint(d));
}

float single(const RecordSet& rs, std::string_view column) { return static_cast<float>(ratingsNumber(rs, column)); }

std::string text(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    return v.isNull() ? std::string() : v.toText();
}

double date(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.isNull()) {
        return kEmptyDate;
    }
    if (v.type() == SqlValue::Type::Text) {
        const std::string t = v.toText();
        if (t.empty()) {
            return kEmptyDate;
        }
        if (const auto ole = oleFromIso(t)) {
            return *ole;
        }
        badValue(rs, column, "not a date");
    }
    return v.toDouble();
}

std::int16_t yesNo(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.type() == SqlValue::Type::Text) {
        const std::string t = lowerAscii(v.toText());
        return (t == "yes" || t == "true" || t == "-1" || t == "1") ? -1 : 0;
    }
    return ratingsNumber(rs, column) != 0.0 ? -1 : 0;
}

// The empty date is stored as the zero date, as the lists' schema has it.
SqlValue dateValue(double ole) { return SqlValue(isoFromOle(ole)); }

std::string insertSql(std::string_view table, std::initializer_list<std::string_view> columns) {
    std::string sql = "INSERT INTO " + quoteIdentifier(table) + " (";
    std::string marks;
    bool first = true;
    for (std::string_view c : columns) {
        if (!first) {
            sql += ", ";
            marks += ", ";
        }
        first = false;
        sql += quoteIdentifier(c);
        marks += "?";
    }
    return sql + ") VALUES (" + marks + ")";
}

}  // namespace

double ratingsNumber(const RecordSet& rs, std::string_view column) {
    const SqlValue& v = rs.value(column);
    if (v.isNull()) {
        return 0.0;
    }
    if (v.type() != SqlValue::Type::Integer && v.type() != SqlValue::Type::Real) {
        badValue(rs, column, "not a number");
    }
    return v.toDouble();
}

RatingsRow readRatingsRow(const RecordSet& rs) {
    RatingsRow r;
    r.team = text(rs, ratings::col::kTeam);
    r.name = text(rs, ratings::col::kName);
    r.height = int16(rs, "height");
    r.weight = int16(rs, "weight");
    r.dob = date(rs, ratings::col::kDob);
    r.lineupType = text(rs, ratings::col::kLineupType);
    r.preferredPos = text(rs, ratings::col::kPreferredPos);
    r.secondaryPos = text(rs, ratings::col::kSecondaryPos);
    r.thirdPos = text(rs, ratings::col::kThirdPos);
    r.keyPos = yesNo(rs, ratings::col::kKeyPos);
    r.crumbs = int16(rs, "crumbs");
    r.longKick = int16(rs, "Long Kick");
    r.shortKick = int16(rs, "Short Kick");
    r.markContest = int16(rs, "mark contest");
    r.markUncontest = int16(rs, "mark uncontest");
    r.hBall = int16(rs, "HBall");
    r.tack = int16(rs, "tack");
    r.strength = int16(rs, "Strength");
    r.speed = int16(rs, "Speed");
    r.agility = int16(rs, "Agility");
    r.health = int16(rs, "Health");
    r.ho = int16(rs, "ho");
    r.goalAccGrnd = int16(rs, "goal acc grnd");
    r.goalAccMark = int16(rs, "goal acc mark");
    r.freeKickTend = int16(rs, "freeKickTend");
    r.discipline = int16(rs, "discipline");
    r.clearance = int16(rs, "clearance");
    r.defGrnd = int16(rs, "Def Grnd");
    r.defAir = int16(rs, "Def Air");
    r.defOne = int16(rs, "Def One");
    r.kickMax = single(rs, "kickMax");
    r.goalSense = single(rs, "goalSense");
    r.injTend = int16(rs, "Inj Tend");
    r.repTend = single(rs, "Rep Tend");
    r.shortKickPer = single(rs, "short kick per");
    r.longKickPer = single(rs, "long kick per");
    r.hballPer = single(rs, "hball per");
    r.runPer = single(rs, "run per");
    r.healthLimit = ratingsNumber(rs, "healthLimit");
    r.leadership = int16(rs, ratings::col::kLeadership);
    r.potential = ratingsNumber(rs, ratings::col::kPotential);
    r.playerType = int16(rs, "PlayerType");
    r.contract = int16(rs, ratings::col::kContract);
    r.salary = ratingsNumber(rs, ratings::col::kSalary);
    r.pendingContract = int16(rs, ratings::col::kPendingContract);
    r.pendingSalary = ratingsNumber(rs, ratings::col::kPendingSalary);
    r.debut = int16(rs, ratings::col::kDebut);
    r.state = text(rs, "State");
    r.town = text(rs, "Town");
    r.pno = int16(rs, ratings::col::kPno);
    r.imprR = int16(rs, "impr_r");
    r.imprBF = int16(rs, "impr_bf");
    r.imprB = int16(rs, "impr_b");
    r.imprC = int16(rs, "impr_c");
    r.imprF = int16(rs, "impr_f");
    r.imprFF = int16(rs, "impr_ff");
    r.imprK = int16(rs, "impr_k");
    r.imprNK = int16(rs, "impr_nk");
    r.overall = int16(rs, ratings::col::kOverall);
    return r;
}

PlimRows::PlimRows(Database& db) {
    RecordSet rs = ratings::rowsWithRowid(db, ratings::kPlimTable);
    for (; !rs.eof(); rs.moveNext()) {
        PlimRow p;
        p.name = text(rs, ratings::col::kName);
        p.b = single(rs, "b");
        p.bf = single(rs, "bf");
        p.c = single(rs, "c");
        p.f = single(rs, "f");
        p.ff = single(rs, "ff");
        p.r = single(rs, "r");
        p.k = single(rs, "k");
        p.nk = single(rs, "nk");
        rows_.try_emplace(lowerAscii(p.name), std::move(p));
    }
}

std::optional<PlimRow> PlimRows::find(const std::string& name) const {
    const auto it = rows_.find(lowerAscii(name));
    if (it == rows_.end()) {
        return std::nullopt;
    }
    return it->second;
}

RosterRowWriter::RosterRowWriter(Database& db)
    : ratings_(ratings::prepareListRowInsert(db)),
      plim_(ratings::preparePlimRowInsert(db)),
      coach_(db.prepare(insertSql("Coach", {"team", "Name", "DOB", "skill", "Potential"}))) {}

void RosterRowWriter::addRatings(const RatingsRow& r) {
    ratings_.run({r.team,          r.name,         r.height,       r.weight,      dateValue(r.dob),
                  r.lineupType,    r.preferredPos, r.secondaryPos, r.thirdPos,    r.keyPos,
                  r.crumbs,        r.longKick,     r.shortKick,    r.markContest, r.markUncontest,
                  r.hBall,         r.tack,         r.strength,     r.speed,       r.agility,
                  r.health,        r.ho,           r.goalAccGrnd,  r.goalAccMark, r.freeKickTend,
                  r.discipline,    r.clearance,    r.defGrnd,      r.defAir,      r.defOne,
                  r.kickMax,       r.goalSense,    r.injTend,      r.repTend,     r.shortKickPer,
                  r.longKickPer,   r.hballPer,     r.runPer,       r.healthLimit, r.leadership,
                  r.potential,     r.playerType,   r.contract,     r.salary,      r.pendingContract,
                  r.pendingSalary, r.debut,        r.state,        r.town,        r.pno,
                  r.imprR,         r.imprBF,       r.imprB,        r.imprC,       r.imprF,
                  r.imprFF,        r.imprK,        r.imprNK,       r.overall});
}

void RosterRowWriter::addPlim(const PlimRow& p) { plim_.run({p.name, p.b, p.bf, p.c, p.f, p.ff, p.r, p.k, p.nk}); }

void RosterRowWriter::addCoach(const CoachListEntry& c) {
    coach_.run({c.team, c.name, dateValue(c.dob), c.skill, c.potential});
}

}  // namespace quendara

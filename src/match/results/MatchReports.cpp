/*
 * Checks the players around the ball for reports, one side after the other. A player who passes
 * both risk draws gets an offence from getReport; charge then writes it into the match records and
 * outputReport tells it to the observer. The ReportDraw carries the kind, the text and the named
 * players between these steps. The table must be filled by the constructor or onSetup before the
 * first check, since getReport throws when no kind in it can be charged.
 */
#include "match/results/MatchReports.h"

#include <algorithm>
#include <string>

#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/Random.h"
#include "data/records/PlayerRecord.h"
#include "match/engine/MatchContext.h"
#include "tables/GameTableError.h"
#include "tables/TableCache.h"

namespace quendara {

namespace {

// Real entries start at index 1, so a player's first report leaves two elements in the list.
void appendReport(PlayerRecord& p, ReportEntry entry) {
    if (p.reports.empty()) p.reports.emplace_back();  // the blank element 0
    p.reports.push_back(std::move(entry));
}

// A side's zone list sorted by report tendency, most prone first; equal
// tendencies keep their order. A copy: the contests' lists stay as built.
struct SortedZone {
    std::array<std::int8_t, kFieldSlots> entries{};
    int count = 0;
    int next = 0;  // first not yet taken

    // Tendencies are compared after cint, so two that convert to the same whole number count as
    // equal. The zone list must not exceed kFieldSlots entries, because the copy has no bounds
    // check.
    SortedZone(const TeamState& team) {
        for (int e : team.zonePlayers) entries[static_cast<std::size_t>(count++)] = static_cast<std::int8_t>(e);
        auto tendency = [&](std::int8_t e) { return cint(team.player(e).repTend); };
        std::stable_sort(entries.begin(), entries.begin() + count,
                         [&](std::int8_t a, std::int8_t b) { return tendency(a) > tendency(b); });
    }
    // Moves the next most prone player into the draw, or returns false and leaves the draw
    // unchanged once the list is used up. Two lists of kFieldSlots entries fit exactly into
    // draw.players.
    bool take(Side side, ReportDraw& draw) {
        if (next >= count) return false;
        draw.players[static_cast<std::size_t>(draw.named++)] = {side, entries[static_cast<std::size_t>(next++)]};
        return true;
    }
};

}  // namespace

namespace {

// Read again only when its file changes: a season plays thousands of matches.
struct ReportTableKept : TableCache<ReportTable> {
    ReportTableKept() : TableCache(kReportsFile, loadReportTable) {}
};

}  // namespace

void MatchReports::onSetup(MatchContext&) {
    // An empty folder means the table came through the constructor and is kept.
    if (dataFolder_.empty()) return;
    table_ = store_ != nullptr ? store_->kept<ReportTableKept>().get(dataFolder_) : loadReportTable(dataFolder_);
}

void MatchReports::reportDraw(MatchContext& ctx) {
    checkSide(ctx, Side::Team1);
    checkSide(ctx, Side::Team2);
}

void MatchReports::checkSide(MatchContext& ctx, Side side) {
    TeamState& team = ctx.state.team(side);
    const int n = team.zonePlayers.size();
    for (int i = 0; i < n; ++i) {
        const int entry = team.zonePlayers[i];
        if (entry < 0 || entry >= kTeamEntries || team.player(entry).name.empty()) continue;
        // Two independent draws must both succeed. With a reportTendency of 200 and a repTend of 5
        // the risk is 1/200 x 5/100, or 1 in 4,000 for each check. The second number is drawn only
        // after the first succeeds, so changing the order shifts the random sequence.
        if (ctx.random.random(ctx.settings.reportTendency, 1) != 1) continue;
        if (ctx.random.random(100, 1) > team.player(entry).repTend) continue;
        const ReportDraw draw = getReport(ctx, side);
        charge(ctx, side, entry, draw);
        outputReport(ctx, side, entry, draw);
    }
}

ReportDraw MatchReports::getReport(MatchContext& ctx, Side side) const {
    const MatchState& s = ctx.state;
    const Side otherSideOf = otherSide(side);
    const TeamState& other = s.team(otherSideOf);
    const int c = other.zonePlayers.size() - 1;  // last index of the other side's list
    // Compares the last index, not the number of opponents: a melee of 5 needs c >= 2.5, hence c =
    // 3 and four opponents.
    auto meleeForms = [c](int p) { return p > 2 && c >= p / 2.0; };
    // Mirrors the conditions under which the loop below can return, so a table that could never
    // succeed fails at once instead of using up the tries. Keep both in step.
    auto chargeable = [&](const ReportKind& k) {
        if (k.chance < 1 || k.playersInvolved < 1) return false;
        return k.playersInvolved == 1 || meleeForms(k.playersInvolved) || k.name != meleeKindName;
    };
    if (std::none_of(table_.kinds.begin(), table_.kinds.end(), chargeable)) {
        throw GameTableError("The report table has no offence that can be charged with " + std::to_string(c + 1) +
                             " opponents near the ball.");
    }

    const int n = static_cast<int>(table_.kinds.size());
    // Kinds are picked evenly and then accepted by their chance, so chances of 60 and 20 make the
    // first three times as likely as the second. A rejected kind costs a try and a new pick.
    for (int tries = 0; tries < kMaxReportDrawTries; ++tries) {
        const int a = ctx.random.random(n, 1);
        const ReportKind& kind = table_.kinds[static_cast<std::size_t>(a - 1)];
        if (ctx.random.random(100, 1) > kind.chance) continue;
        ReportDraw draw;
        draw.kind = a;
        const int p = kind.playersInvolved;
        if (p == 1) {
            draw.offence = kind.name;
            return draw;
        }
        if (p <= 0) continue;
        if (meleeForms(p)) {
            draw.melee = true;
            draw.offence = kind.name;
            SortedZone theirs(other);
            SortedZone ours(s.team(side));
            // Opponents take turns 1, 2 and 4, the reported player's side 3 and 5, so a melee of 5
            // has three opponents and two of his own. A side that runs out is replaced by the
            // other. The reported player himself is included only if his tendency ranks him high
            // enough.
            for (int i = 1; i <= p; ++i) {
                const bool theirsFirst = i == 1 || i % 2 == 0;
                const bool taken = theirsFirst ? theirs.take(otherSideOf, draw) || ours.take(side, draw)
                                               : ours.take(side, draw) || theirs.take(otherSideOf, draw);
                if (!taken) break;
            }
            return draw;
        }
        if (kind.name == meleeKindName) continue;
        const int e = ctx.random.random(c, 0);
        draw.offence = kind.name;
        draw.offence += ' ';
        // With no opponents c is -1 and this test fails, so the offence names nobody.
        if (e >= 0 && e <= c) {
            const int opp = other.zonePlayers[e];
            draw.offence += other.player(opp).name;
            draw.players[0] = {otherSideOf, opp};
            draw.named = 1;
        }
        return draw;
    }
    throw GameTableError("No offence could be drawn from the report table in " + std::to_string(kMaxReportDrawTries) +
                         " tries.");
}

void MatchReports::charge(MatchContext& ctx, Side side, int entry, const ReportDraw& draw) {
    MatchState& s = ctx.state;
    const PlayerRef reported{side, entry};
    ReportEntry own;
    own.reportType = draw.offence;
    own.reportDate = s.matchDate;
    own.reportIndex = static_cast<std::int16_t>(draw.kind);
    // The opponent's name is kept only for an offence against one man; melee participants other
    // than the reported player get "multiple" below.
    if (!draw.melee && draw.named == 1) own.oppName = s.player(draw.players[0]).name;
    appendReport(s.player(reported), std::move(own));
    if (!draw.melee) return;
    for (int i = 0; i < draw.named; ++i) {
        const PlayerRef who = draw.players[static_cast<std::size_t>(i)];
        // The offender is already charged with the melee once.
        if (who == reported) continue;
        ReportEntry e;
        e.oppName = "multiple";
        e.reportType = draw.offence;
        e.reportDate = s.matchDate;
        e.reportIndex = static_cast<std::int16_t>(draw.kind);
        appendReport(s.player(who), std::move(e));
    }
}

void MatchReports::outputReport(MatchContext& ctx, Side side, int entry, const ReportDraw& draw) const {
    // Only the telling is skipped in a match that isn't shown; the draws and charges have already
    // been made.
    if (!ctx.shown()) return;
    const MatchState& s = ctx.state;
    const double delay = s.matchDelay;
    const std::string& name = s.team(side).player(entry).name;
    const std::string& kindName = table_.kinds[static_cast<std::size_t>(draw.kind - 1)].name;
    if (draw.melee) {
        std::string line = "There's a brawl between ";
        for (int i = 0; i < draw.named; ++i) {
            line += s.player(draw.players[static_cast<std::size_t>(i)]).name;
            line += ", ";
        }
        ctx.observer.commentary(sideColours(side), line);
        ctx.observer.wait(delay);
        ctx.observer.commentaryKeepColours("It's a fair dinkum MELEE!!");
        ctx.observer.wait(delay);
        return;
    }
    if (draw.named == 0) {
        ctx.observer.commentary(sideColours(side), "Look out! what was " + name + " thinking then");
        ctx.observer.wait(delay);
        ctx.observer.commentaryKeepColours(name + " HAS BEEN REPORTED!! for " + kindName);
    } else {
        ctx.observer.commentary(sideColours(side), name + " undisciplined play there");
        ctx.observer.wait(delay);
        ctx.observer.commentaryKeepColours(name + " HAS BEEN REPORTED!! for " + kindName + " " +
                                           s.player(draw.players[0]).name);
    }
    ctx.observer.wait(2.5 * delay);
}

}  // namespace quendara

#pragma once

// Tribunal reports while a match runs. Every 35 events each player of both
// sides in the ball's zone runs a small risk of being reported; the offence
// comes from the report table and may name one opponent, nobody, or the
// players of a melee. Every charged player gets a report entry in his match
// record; the full-time storage makes them pending charges.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "match/engine/MatchHooks.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"
#include "tables/ReportTable.h"

namespace quendara {

class CareerStore;
struct MatchState;

// The most players one offence names: both sides' zone lists.
inline constexpr int kMaxReportPlayers = 2 * kFieldSlots;

// One offence as drawn: the kind, the text of the reported player's entry
// and the players it names (one opponent, or the melee's participants).
struct ReportDraw {
    int kind = 0;  // 1..n
    std::string offence;
    bool melee = false;
    int named = 0;
    std::array<PlayerRef, kMaxReportPlayers> players{};
};

class MatchReports final : public ReportHook {
public:
    // Reads data/reports.dat of the data folder at every match set-up,
    // so that a table changed in its editor counts from the next match.
    // With the career's store the table is kept there between matches and
    // read again only when its file changes.
    explicit MatchReports(std::filesystem::path dataFolder, CareerStore* store = nullptr)
        : dataFolder_(std::move(dataFolder)), store_(store) {}
    // Plays with the given table (tests, tools).
    explicit MatchReports(ReportTable table) : table_(std::move(table)) {}

    // Throws GameTableError or RecordFileError when the table file is
    // missing, damaged or cannot serve the draws.
    void onSetup(MatchContext& ctx) override;
    const ReportTable& table() const { return table_; }

    void reportDraw(MatchContext& ctx) override;
    void checkSide(MatchContext& ctx, Side side);

    // Draws the offence of a player of `side` from the players now in the
    // ball's zone. Throws GameTableError when the table has no offence that
    // can be charged here.
    ReportDraw getReport(MatchContext& ctx, Side side) const;

private:
    void charge(MatchContext& ctx, Side side, int entry, const ReportDraw& draw);
    void outputReport(MatchContext& ctx, Side side, int entry, const ReportDraw& draw) const;

    std::filesystem::path dataFolder_;
    CareerStore* store_ = nullptr;
    ReportTable table_;
};

// Draw attempts before a table that cannot serve the draw is given up on.
inline constexpr int kMaxReportDrawTries = 1'000'000;

}  // namespace quendara

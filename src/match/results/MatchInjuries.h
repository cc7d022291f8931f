#pragma once

// Injuries while a match runs. Every 40 events the players of both sides in
// the ball's zone may suffer a recurrence of an old injury or a new one
// (serious, minor or the blood rule); the injured player is replaced by the
// computer coach or, for the side the user coaches, through the compulsory
// interchange. Minor injuries and the blood rule may return to the bench
// later in the match.

#include <filesystem>
#include <string_view>
#include <utility>

#include "match/engine/MatchHooks.h"
#include "tables/InjuryTable.h"

namespace quendara {

class CareerStore;
struct MatchState;

// How one injury of the check came about (the commentary's mode).
enum class InjuryEvent { ReInjury, FlareUp, BloodRule, Minor, Serious };

class MatchInjuries final : public InjuryHook {
public:
    // Reads data/injuries.dat of the data folder at every match set-up,
    // so that a table changed in its editor counts from the next match.
    // With the career's store the table is kept there between matches and
    // read again only when its file changes.
    explicit MatchInjuries(std::filesystem::path dataFolder, CareerStore* store = nullptr)
        : dataFolder_(std::move(dataFolder)), store_(store) {}
    // Plays with the given table (tests, tools).
    explicit MatchInjuries(InjuryTable table) : table_(std::move(table)) {}

    // Throws GameTableError or RecordFileError when the table file is
    // missing, damaged or cannot serve the draws.
    void onSetup(MatchContext& ctx) override;
    const InjuryTable& table() const { return table_; }

    void injuryDraw(MatchContext& ctx) override;
    void benchCheck(MatchContext& ctx, bool endOfQuarter) override;

    // The check for one side (the engine's draw runs team 1, then team 2).
    void checkSide(MatchContext& ctx, Side side);

private:
    // One candidate; true when he was injured.
    bool checkPlayer(MatchContext& ctx, Side side, int entry);
    void replace(MatchContext& ctx, Side side, int entry);
    void outputInjury(MatchContext& ctx, Side side, std::string_view name, InjuryEvent event);

    std::filesystem::path dataFolder_;
    CareerStore* store_ = nullptr;
    InjuryTable table_;
};

// The band of an old entry's recurrence draw by its effect.
int recurrenceBand(float injuryEffect);
// Whole calendar days from one OLE date to another.
int calendarDays(double from, double to);
// Takes an injured player off when the computer coach left him on the
// ground: the best fit bench player for his line comes on, and every bench
// slot whose player is unavailable gets its "+". Keeps the side playable
// without a coach.
void benchInjuredPlayer(MatchState& state, Side side, int entry);

}  // namespace quendara

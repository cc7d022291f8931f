#pragma once

// One thing a side of a trade gives: a player of the giving club, named by
// his full name, or one of its draft picks. Its text is only for showing
// and for the week's summary.

#include <string>
#include <vector>

namespace quendara {

struct TradeItem {
    enum class Kind { Player, Pick };

    Kind kind = Kind::Player;
    std::string name;  // a player's full name
    int round = 0;     // a pick's round, 1 to 5
    int year = 0;      // a pick's draft year

    static TradeItem player(std::string name) { return {Kind::Player, std::move(name), 0, 0}; }
    static TradeItem pick(int round, int year) { return {Kind::Pick, {}, round, year}; }

    bool isPick() const { return kind == Kind::Pick; }
    bool isPlayer() const { return kind == Kind::Player; }
    // The player's name, or "(Draft Pick) Round: 2 Year: 2021".
    std::string text() const;

    bool operator==(const TradeItem&) const = default;
};

using TradeSide = std::vector<TradeItem>;

// Whether a side gives at least one player.
bool hasPlayer(const TradeSide& side);

// Most players a club may hold signed for next season after a trade.
inline constexpr int kTradeListLimit = 37;

}  // namespace quendara

#pragma once

// The user's trades of one trading time as he builds them: four slots, each
// what he gives, what he gets and the club he trades with. Adding an item
// checks it against the week's marks and the slot's club; storing a slot
// checks the trade and, when it fails, keeps the trade stored before. The
// trade form shows the slots and forwards the user's clicks here.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "market/TradeItem.h"

namespace quendara {

class TradeWeek;

// A refusal to show: a box's title and its text.
struct TradeWarning {
    std::string title;
    std::string text;
};

class TradeSlots {
public:
    static constexpr int kSlots = 4;

    struct Slot {
        TradeSide give;  // what the user gives ("They Get:")
        TradeSide get;   // what he gets ("You Get:")
        std::string club;
    };

    // What storing a slot did: stored, or refused with the messages of
    // every failed check (none when the week is over).
    struct Stored {
        bool stored = false;
        std::vector<std::string> failures;
    };

    explicit TradeSlots(TradeWeek& week) : week_(week) {}

    const Slot& slot(int s) const { return slots_[index(s)]; }
    // Cap room the user gains (salaries given minus salaries got) and the
    // other club's, in that order.
    std::pair<std::int32_t, std::int32_t> capChanges(int s);

    // Puts a player of `club` on the user's side when it is his club, else
    // on the other side.
    std::optional<TradeWarning> addPlayer(int s, const std::string& name, const std::string& club);
    // Puts a pick of the week's year on the user's side or, from
    // `otherClub`, on the other.
    std::optional<TradeWarning> addPick(int s, int round, bool userGives, const std::string& otherClub);
    // Takes one item off a side and drops the slot's stored trade, which no
    // longer matches; false when there is no such row.
    bool removeItem(int s, bool giveList, int row);
    Stored store(int s);
    // The developer's check: whether the slot's club would take the slot's
    // trade as it stands (a draw of the game's generator); nothing is
    // stored. Nothing when the slot has no club or no item.
    std::optional<bool> testTrade(int s);
    // Drops the slot's stored trade and empties it.
    void clear(int s);
    // The slot as stored this trading time, when it is.
    void loadStored(int s);
    // Whether the slot holds a trade its stored one does not: nothing
    // stored yet, or changed since.
    bool unstored(int s) const;
    // A new trading time: every slot empty (stored trades stay in the week).
    void forgetAll();

private:
    static std::size_t index(int s) { return static_cast<std::size_t>(s); }

    TradeWeek& week_;
    std::array<Slot, kSlots> slots_;
};

}  // namespace quendara

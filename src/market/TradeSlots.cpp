/*
 * Keeps the user's trades while they are put together, one per slot, and moves them to and from
 * the trading week. Adding items changes only the slot; storing has the week check it and take it
 * over, and loading copies the week's trade back. The slot's club is the one the user gets items
 * from, set as they are added and cleared when that list empties. Slot and stored trade may
 * therefore differ until the next store.
 */
#include "market/TradeSlots.h"

#include <algorithm>

#include "market/TradeWeek.h"

namespace quendara {

namespace {

// Items are compared by all their fields, so a pick repeats when round and year match.
void addOnce(TradeSide& side, const TradeItem& item) {
    if (std::find(side.begin(), side.end(), item) == side.end()) side.push_back(item);
}

}  // namespace

// The first number is the change for the giving side: 500 given and 300 got make +200, and -200
// for the other club.
std::pair<std::int32_t, std::int32_t> TradeSlots::capChanges(int s) {
    const Slot& slot = slots_[index(s)];
    const auto [given, got] = week_.salariesMoved(slot.give, slot.get, slot.club);
    return {static_cast<std::int32_t>(given - got), static_cast<std::int32_t>(got - given)};
}

std::optional<TradeWarning> TradeSlots::addPlayer(int s, const std::string& name, const std::string& club) {
    Slot& slot = slots_[index(s)];
    const std::string& user = week_.setup().userClub;
    // The mark is looked up on the board by name, wherever the player was
    // chosen from: an offer's list shows players of pending deals too.
    const char mark = week_.markOf(club, name);
    if (mark == 'P')
        return TradeWarning{"Trade Week", "This player is currently involved in another trade deal so cannot be added"};
    if (mark == 'T') return TradeWarning{"Trade Week", "This player has already been traded from this team"};
    // The user's own players go to the give list whatever club the slot is tied to.
    if (!user.empty() && club == user) {
        addOnce(slot.give, TradeItem::player(name));
        return std::nullopt;
    }
    if (slot.get.empty() && club == user) return TradeWarning{"Can't Add", "Can't trade with own team"};
    // All items got must come from one club; the first one added fixes it.
    if (!slot.get.empty() && club != slot.club)
        return TradeWarning{"Can't Add", "This player is on a different team to players involved in the trade"};
    addOnce(slot.get, TradeItem::player(name));
    slot.club = club;
    return std::nullopt;
}

std::optional<TradeWarning> TradeSlots::addPick(int s, int round, bool userGives, const std::string& otherClub) {
    Slot& slot = slots_[index(s)];
    const std::string& user = week_.setup().userClub;
    // The club that would give the pick must still hold it.
    const std::string& giver = userGives ? user : otherClub;
    if (pickTradedAway(week_.draftPicks(), round, giver))
        return TradeWarning{"Trade Week", "You can't add this draft pick because you have already traded it away"};
    const TradeItem item = TradeItem::pick(round, week_.setup().seasonYear);
    if (userGives) {
        addOnce(slot.give, item);
        return std::nullopt;
    }
    if (otherClub == user) return TradeWarning{"Can't Add", "Can't trade with own team"};
    if (!slot.get.empty() && otherClub != slot.club)
        return TradeWarning{"Can't Add", "This draft pick is from a different team to players involved in the trade"};
    addOnce(slot.get, item);
    slot.club = otherClub;
    return std::nullopt;
}

// A row outside the list changes nothing. A removal also drops the week's stored trade, which
// would otherwise still hold the item, and emptying the get list frees the slot for another club.
bool TradeSlots::removeItem(int s, bool giveList, int row) {
    Slot& slot = slots_[index(s)];
    TradeSide& side = giveList ? slot.give : slot.get;
    if (row < 0 || row >= static_cast<int>(side.size())) return false;
    side.erase(side.begin() + row);
    if (!giveList && side.empty()) slot.club.clear();
    week_.clearTrade(s);
    return true;
}

TradeSlots::Stored TradeSlots::store(int s) {
    // Once the clock has finished, nothing is checked and a trade already stored stays.
    if (week_.clock().finished()) return {};
    const Slot& slot = slots_[index(s)];
    // Clubs of the other slots count even if those trades have not been stored.
    std::vector<std::string> others;
    for (int o = 0; o < kSlots; ++o) {
        if (o != s && !slots_[index(o)].club.empty()) others.push_back(slots_[index(o)].club);
    }
    // The slot's own stored trade does not count against it.
    std::optional<TradeProposal> kept;
    // Copied before clearing, since the pointer refers to the trade being cleared.
    if (const TradeProposal* old = week_.storedTrade(s)) {
        kept = *old;
        week_.clearTrade(s);
    }
    Stored out;
    out.failures = week_.tradeValid(slot.give, slot.get, slot.club, others);
    if (!out.failures.empty()) {
        // A failed check puts the earlier trade back with its old cap changes; the slot keeps the
        // user's edits.
        if (kept) week_.addTrade(s, kept->items1, kept->items2, kept->team2, kept->capChange1, kept->capChange2);
        return out;
    }
    const auto [c1, c2] = capChanges(s);
    week_.addTrade(s, slot.give, slot.get, slot.club, c1, c2);
    out.stored = true;
    return out;
}

// Nothing means there is no trade to ask about, which is different from a refusal. The slot is not
// stored.
std::optional<bool> TradeSlots::testTrade(int s) {
    const Slot& slot = slots_[index(s)];
    if (slot.club.empty() || (slot.give.empty() && slot.get.empty())) return std::nullopt;
    return week_.wouldAccept(slot.give, slot.get, slot.club);
}

void TradeSlots::clear(int s) {
    week_.clearTrade(s);
    slots_[index(s)] = Slot{};
}

// Without a stored trade the slot keeps its contents.
void TradeSlots::loadStored(int s) {
    if (const TradeProposal* p = week_.storedTrade(s)) slots_[index(s)] = Slot{p->items1, p->items2, p->team2};
}

// An empty slot is never unstored. Lists are compared in order, so the same items added in another
// order count as a change.
bool TradeSlots::unstored(int s) const {
    const Slot& slot = slots_[index(s)];
    if (slot.give.empty() && slot.get.empty()) return false;
    const TradeProposal* p = week_.storedTrade(s);
    return p == nullptr || p->items1 != slot.give || p->items2 != slot.get || p->team2 != slot.club;
}

// Empties the slots only; trades stored in the week remain.
void TradeSlots::forgetAll() { slots_.fill(Slot{}); }

}  // namespace quendara

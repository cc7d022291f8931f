#pragma once

// A club's four lists (current, veterans on the current list, rookies, the
// long-term injury list) as the registered list in Ratings and the roster
// file's place make them, and the user's moves between them. Each move is
// one unit: Ratings and the roster file's new bytes commit together, the
// file is replaced after the commit.

#include <optional>
#include <string>
#include <vector>

#include "career/week/WeekTaskTable.h"
#include "data/records/PlayerRecord.h"

namespace quendara {

inline constexpr int kMaxVeterans = 2;
inline constexpr int kMaxCurrentList = 38;
inline constexpr int kInjuryListWeeks = 8;
inline constexpr double kVeteranSalary = 170000;

enum class ListPlace { None, Current, Veteran, Rookie, Injury };

// Where a player stands by his registered list (Ratings) and his place in
// the roster file. Veterans show on the current list but count apart.
ListPlace listPlace(const std::string& ratingsType, const std::string& rosterType);

struct ClubLists {
    std::string club;
    std::vector<std::string> current;  // veterans included
    std::vector<std::string> rookies;
    std::vector<std::string> injured;
    std::vector<std::string> veteranEligible;  // in the Break only
    int currentCount = 0;                      // without veterans
    int veteranCount = 0;
    int rookieCount = 0;
    int injuryCount = 0;
    int total() const { return currentCount + veteranCount + rookieCount + injuryCount; }
};

ClubLists fillLists(const CareerState& state, const std::string& club);

// The list a player of the club is registered on in Ratings; empty when
// he has no row there.
std::string registeredList(const CareerState& state, const std::string& club, const std::string& name);

// The clubs whose lists can be shown: the folders of the career's lists,
// in proper case, without the coach, free agents and rookie crop.
std::vector<std::string> listClubs(const CareerState& state);

// "Healthy", or the first injury still in effect: its kind, days out and
// effect. daysOut is 0 when healthy.
struct InjuryStatus {
    std::string text;
    int daysOut = 0;
};
InjuryStatus injuryStatus(const PlayerRecord& player);

// What a move says to the user; `changed` when it stored something.
struct ListReply {
    enum class Kind { None, Information, Warning } kind = Kind::None;
    std::string text;
    bool changed = false;
};

inline constexpr const char* kListTitle = "Team Management";
inline constexpr const char* kInjuryQuestionTitle = "Long-term Injury List Request";
inline constexpr const char* kInjuryQuestion =
    "Once a player is put on the Injury list he must remain there for a minimum 8 weeks. Do you wish to continue?";

// The moves of the list form, on the lists `lists` last showed; an empty
// name is "no player selected". Refused on a club the user does not coach.
ListReply makeVeteran(const CareerState& state, const ClubLists& lists, const std::string& name);
ListReply removeVeteran(const CareerState& state, const ClubLists& lists, const std::string& name);
ListReply addToRookieList(const CareerState& state, const ClubLists& lists, const std::string& name);
// Ask kInjuryQuestion first.
ListReply addToInjuryList(const CareerState& state, const ClubLists& lists, const std::string& name);
ListReply promoteRookie(const CareerState& state, const ClubLists& lists, const std::string& name);
ListReply addToCurrentList(const CareerState& state, const ClubLists& lists, const std::string& name);

// A computer club's veteran nominations: of its eligible players under
// contract for next season, the two best paid (ties broken by name), each
// earning at least kVeteranSalary. Returns the names nominated.
std::vector<std::string> autoVet(const CareerState& state, const std::string& club);

// Every computer club's nominations (the user's too under crazy sim), in
// one unit with the week's mark: a rerun after a stop does nothing.
void ai_vetAll(WeekContext& context);

}  // namespace quendara

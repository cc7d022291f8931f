#pragma once

// What the roster list editors share: the lists they offer, the list's
// database, the checks a typed name passes and the numbers typed in.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/start/RosterCheck.h"  // properCase
#include "data/GameError.h"

namespace quendara {

// An edit refused or failed; the message says why and nothing was written.
class RosterEditError : public GameError {
public:
    using GameError::GameError;
};

// The roster lists the editors offer: every folder under lists/ but
// "templates", in folder order.
std::vector<std::string> editableSlots(const std::filesystem::path& listsFolder);

// The list's database; throws RosterEditError when it is missing.
std::filesystem::path slotDatabase(const std::filesystem::path& slotFolder);

// Not empty, with one space between first name and surname (the import
// splits them at the first space); two spaces are refused, three or more
// (a surname of several words) pass. An apostrophe is a letter like any
// other: values are bound, never joined into SQL.
bool validPlayer(std::string_view name);
bool validTeam(std::string_view name);

// The rule validPlayer applies, as the editors state it.
inline constexpr std::string_view kPlayerNameRule =
    "A player name has one space between first name and surname, or three or more for a surname of several "
    "words (two spaces are not allowed); an apostrophe is allowed.";

// The one check of a typed player or club name (checkNewName, and for a
// player validPlayer); the message to show, or nullopt.
std::optional<std::string> playerNameProblem(std::string_view name);
std::optional<std::string> clubNameProblem(std::string_view name);

// A number typed into a box, naming the field when it is none.
double checkedNumber(const std::string& text, const std::string& field);
int checkedWhole(const std::string& text, const std::string& field, int low, int high);

}  // namespace quendara

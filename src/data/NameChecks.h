#pragma once

// The checks a name passes before the game keeps it or makes a file of it:
// a player's or club's name, a list, career, coach, settings or schedule
// name. Each returns the message to show, or nullopt when the name is fine.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

// The longest name the user may give: with a file's ending and the staging
// name's extra characters it stays well inside the file system's limit.
inline constexpr std::size_t kMaxNameLength = 64;

// True when a name holds nothing but spaces (or nothing): such a name is
// empty wherever one is asked for.
bool isBlankName(std::string_view name);

// Checks a name typed or brought in from a file (a player's, a club's)
// before the game keeps it: not empty or blank, no control characters or
// line breaks, at most kMaxNameLength characters. Returns the message to
// show, or nullopt when the name is fine.
std::optional<std::string> checkNameText(std::string_view name);

// Checks a name (career, coach, settings, schedule, roster list, club)
// before it becomes one path component: checkNameText, no separator, not
// "." or "..". Returns the message to show, or nullopt when it is fine.
std::optional<std::string> checkPathComponent(std::string_view name);

// A name the user gives to something new (career, coach, club, player,
// list, settings): checkPathComponent, no space at either end, not shaped
// like the game's working names (a leading "~", ".tmp" and digits at the
// end) and not a device name other systems reserve (con, nul, aux, prn,
// com1-9, lpt1-9, with or without an ending, in any case), none of the
// signs : * ? | < > " and no dot at either end (a leading one hides the
// name, a trailing one Windows drops).
std::optional<std::string> checkNewName(std::string_view name);

// The name of a new roster list, however it is made (import, export, copy,
// the factory, a redraft): checkNewName, and not the templates folder's
// name, which the editors keep out of their lists.
std::optional<std::string> checkNewListName(std::string_view name);

// A coach name: checkNewName, and its record "<name>.dat" in the career
// folder must not be one of the career's own files.
std::optional<std::string> checkCoachName(std::string_view name);

// The characters of `utf8` that Windows-1252 cannot hold, each once, in
// the order typed, as UTF-8 ("\xC5\x81" for "Ł"); a broken sequence counts
// as one character.
std::vector<std::string> untypableCharacters(std::string_view utf8);

// The one check of a typed name: turned from UTF-8 into the logic's
// Windows-1252 and checked with checkNewName; `problem` says why it cannot
// be used. A refusal for characters Windows-1252 lacks names them in UTF-8
// (the rest of the message is plain ASCII), so forms show it as UTF-8.
struct TypedName {
    std::string name;
    std::optional<std::string> problem;
};
TypedName nameFromTyped(std::string_view utf8);

// The refusal of text typed into one box (a town, say) holding characters
// Windows-1252 lacks: the box's caption, what was typed (UTF-8) and what
// the box may hold.
std::string untypableMessage(std::string_view field, std::string_view typedUtf8);

}  // namespace quendara

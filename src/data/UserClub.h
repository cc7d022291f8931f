#pragma once

// The club the user manages in a career, or none. A season record keeps
// "none" as the text "NONE" (a new career may also hold no name at all);
// the logic asks these instead of comparing with the stored text.

#include <string>
#include <string_view>

namespace quendara {

// The stored text of "the user manages no club".
inline constexpr std::string_view kNoUserClub = "NONE";

// Whether `club`, as a career holds it, names a club the user manages.
inline bool hasUserClub(std::string_view club) { return !club.empty() && club != kNoUserClub; }

// The user's club; empty when he manages none.
inline std::string userClubOf(const std::string& club) { return hasUserClub(club) ? club : std::string(); }

}  // namespace quendara

#pragma once

// Loading two clubs' line-ups into a match: each player's match copy is
// made fresh from his roster record.

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "data/GameError.h"
#include "data/records/TeamList.h"
#include "match/engine/MatchSetup.h"
#include "match/engine/Side.h"
#include "match/engine/SlotLayout.h"

namespace quendara {

struct Settings;
struct MatchState;

// A line-up that cannot be played: the message says what is wrong.
class MatchSetupError : public GameError {
public:
    using GameError::GameError;
};

// The interchange decisions compare fitness with this limit, lower for
// better players.
double getHealthLimit(float overall);

// The match copy of one roster record for line-up slot `slot`.
PlayerRecord matchCopy(const PlayerRecord& stored, int slot, const MatchState& state, const Settings& config);

// Loads a side from its club's roster (team 1 is the home club). The club
// name must already be in the set-up; the names become its line-up. Throws
// MatchSetupError when
// a slot is empty, a name is not on the club's list or stands twice in the
// line-up.
void loadTeam(MatchState& state, Side side, const TeamListFile& roster, const LineupNames& names,
              const Settings& config);
// The same, reading `<rosterFolder>/<club>/<club>_List.qzp`.
void loadTeamFromFile(MatchState& state, Side side, const std::filesystem::path& rosterFolder, const LineupNames& names,
                      const Settings& config);

}  // namespace quendara

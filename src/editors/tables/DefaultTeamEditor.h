#pragma once

// The default team editor's work: a club's default line-up (22 names in
// slot order) and its reserves (the other names of the club's name list),
// the swaps between them, and writing the default line-up file.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "match/engine/TeamLoading.h"

namespace quendara {

struct DefaultTeam {
    std::string club;
    LineupNames positions;              // an empty slot is ""
    std::vector<std::string> reserves;  // name-list order
    bool operator==(const DefaultTeam&) const = default;
};

class DefaultTeamEditor {
public:
    // `slotFolder` is lists/<list>/.
    explicit DefaultTeamEditor(std::filesystem::path slotFolder);

    // The club folders in folder order, without "coach", "Coach", "extras"
    // and "Extras".
    std::vector<std::string> clubs() const;
    // The club's default line-up and reserves. A missing default or name
    // list file throws RosterEditError naming it.
    DefaultTeam load(const std::string& club) const;
    // Replaces the default line-up file whole: the header, the 22 names,
    // then the reserves.
    void save(const DefaultTeam& team) const;

private:
    std::filesystem::path slot_;
};

// The check boxes beside the names: a ticked box waits for its partner,
// and the second tick swaps the two names.
class DefaultTeamSwaps {
public:
    explicit DefaultTeamSwaps(DefaultTeam team) : team_(std::move(team)) {}

    const DefaultTeam& team() const { return team_; }
    std::optional<int> pendingPosition() const { return pendingPosition_; }
    std::optional<int> pendingReserve() const { return pendingReserve_; }

    // A box ticked (true) or unticked. Returns true when names changed
    // places.
    bool position(int slot, bool ticked);
    bool reserve(int index, bool ticked);

private:
    DefaultTeam team_;
    std::optional<int> pendingPosition_;
    std::optional<int> pendingReserve_;
};

}  // namespace quendara

#pragma once

#include "app/ProgramState.h"
#include "career/CareerState.h"
#include "data/GameFolder.h"
#include "data/Random.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

// Owns what the whole program shares: the game folder, the settings, the
// program state, the running career and the one random generator. Forms get it by reference.
class Game {
public:
    Game(GameFolder folder, Random random);

    // The game folder and generator the environment asks for.
    static Game fromEnvironment();

    const GameFolder& folder() const { return folder_; }
    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }
    ProgramState& state() { return state_; }
    const ProgramState& state() const { return state_; }
    CareerState& career() { return career_; }
    const CareerState& career() const { return career_; }
    Random& random() { return random_; }

private:
    GameFolder folder_;
    Settings settings_;
    ProgramState state_;
    CareerState career_;
    Random random_;
};

}  // namespace quendara

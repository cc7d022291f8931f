/*
 * Builds the shared game object; the default settings come from folder_, since the folder
 * parameter has been moved from.
 */
#include "app/Game.h"

#include <utility>

namespace quendara {

Game::Game(GameFolder folder, Random random) : folder_(std::move(folder)), random_(std::move(random)) {
    settings_.setDefaultSettings(folder_.root());
}

Game Game::fromEnvironment() { return Game(GameFolder::fromEnvironment(), Random::fromEnvironment()); }

}  // namespace quendara

#pragma once

// The result of a finished match in words, as the game form shows it at
// the final siren.

#include <string>

namespace quendara {

struct MatchState;

// "Swans 17.9 (111) defeated Cats 8.6 (54) by 57 points", the winner first;
// a draw reads "Swans 10.10 (70) drew with Cats 10.10 (70)".
std::string resultInWords(const MatchState& state);

}  // namespace quendara

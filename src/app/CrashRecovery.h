#pragma once

#include <string>
#include <vector>

namespace quendara {

class GameFolder;

// Tidies what a killed run left in the game folder: a career's delete cut
// short is finished, a backup or restore caught between its two renames is
// rolled back (the career or its backup is never missing), a roster list's
// import stored but not all in place is finished, and everything
// still under a staging name is removed, as are the working folders of
// earlier versions. Returns a line for each thing the user should know of.
std::vector<std::string> recoverGameFolder(const GameFolder& folder);

}  // namespace quendara

#pragma once

// The moments at which the game's data reaches the disk, named so that a
// kill test can stop the process at exactly one of them, as a power cut
// would: QUENDARA_KILL_AT="<kind>:<n>" kills the process (SIGKILL, nothing
// cleaned up) at the n-th moment of that kind, the same moment on any
// machine at any load. Kinds: commit (before a database commit), committed
// (after it), write (a staged file written and flushed, not yet renamed),
// rename (before a staged file or folder takes its final name), sync (a
// record file about to be flushed before its rename, or a database file
// flushed, marked by a test's file layer) and any.
// Unset, a mark costs the test of one flag.
// The count is the process's, not a career's store's: a power cut stops
// every writer at once, and a kill test's aim counts whatever career,
// editor or tool reaches the disk first, deep in code that holds no store.

#include <functional>
#include <optional>
#include <string_view>

namespace quendara {

enum class WriteMoment { Commit, Committed, Write, Rename, Sync };
inline constexpr int kWriteMomentKinds = 5;

std::string_view writeMomentName(WriteMoment m);

// A kind as QUENDARA_KILL_AT names it; "any" gives nullopt, an unknown name
// throws std::invalid_argument.
std::optional<WriteMoment> writeMomentFromName(std::string_view name);

void markWriteMoment(WriteMoment m);

// For test programs: the moments count only once `ready` holds (asked at
// each moment until it does), so that a kill aims inside a given step.
void setKillGate(std::function<bool()> ready);

// Moments of a kind counted since the gate opened (all of them when nullopt).
long writeMomentsCounted(std::optional<WriteMoment> kind = std::nullopt);

}  // namespace quendara

#pragma once

// SQLite writes a rollback journal as three small writes per page it saves,
// each a system call. Wrapping the platform's file layer, the journal's
// writes are gathered in memory and go out as one write when SQLite syncs,
// reads, sizes or closes the journal, and before any other file of the same
// thread is written, truncated or synced. The disk sees the same bytes in
// the same order relative to the database file, so a crash at any moment
// leaves what it would have left without the buffer.

namespace quendara {

// Makes the buffering file layer SQLite's default; true once installed.
// Safe to call more than once.
bool installJournalBuffer();

// Journal writes gathered but not yet written, on this thread (tests).
long long bufferedJournalBytes();

}  // namespace quendara

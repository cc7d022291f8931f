#pragma once

// A file layer for SQLite, in the tests only, over the platform's own: it
// counts the writes and flushes of every database file opened while it is
// the default, and fails the n-th one of a kind once armed, as a full or
// failing disk would. Each flush also marks a sync moment
// (data/files/WriteMoments.h), so a kill test can aim inside a commit.

#include <optional>

namespace quendara::test {

enum class FileFault { Write, Flush };

class FaultyFiles {
public:
    // Made SQLite's default file layer; the platform's again when destroyed.
    // Connections opened meanwhile keep it until they close.
    FaultyFiles();
    ~FaultyFiles();
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // From now, the n-th call of `kind` fails (counting from 1); the counts
    // start again.
    void failAt(FileFault kind, long n);
    void disarm();
    // Calls of each kind since the last failAt.
    long count(FileFault kind) const;
    bool failed() const;
};

// Makes the layer SQLite's default for the whole process, failing nothing:
// a test program that is killed at sync moments calls it at its start.
void installSyncMoments();

}  // namespace quendara::test

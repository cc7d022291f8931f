// A disk that fails a write or a flush in the middle of a round's commit
// (the matches' rows across the attached databases, one transaction): the
// failure reaches the caller, nothing is half stored, and the next load
// finds the career as before the round or after it, every file sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/FullTimeFixtures.h"
#include "career/round/FullTime.h"
#include "support/FaultyFiles.h"

using namespace quendara;
using namespace quendara::test;

namespace {

const std::vector<std::pair<std::string, std::string>> kMatches = {{"Blues", "Cats"}, {"Magpies", "Swans"}};

enum class Outcome { Stored, KeptWithError, NothingKept };

// Stores the round's matches with the layer armed once they are batched.
Outcome storeRound(const FullTimeCareer& c, FaultyFiles& files, FileFault kind, long at) {
    FullTimeOptions options;
    options.odds = MatchOdds{190, 190};
    Random random(5);
    FullTimeSession session(c.root);
    for (const auto& [home, away] : kMatches)
        session.add(c.match(MatchStage::Season, home, away), 100, random, options);
    files.failAt(kind, at);
    try {
        session.commit();
    } catch (const FullTimeError& e) {
        return e.kept() ? Outcome::KeptWithError : Outcome::NothingKept;
    }
    return Outcome::Stored;
}

// Evenly over 1..all, with the first and last few.
std::vector<long> momentsOf(long all, int most) {
    std::set<long> at;
    for (long n = 1; n <= std::min(all, 3L); ++n) at.insert(n);
    for (long n = std::max(1L, all - 2); n <= all; ++n) at.insert(n);
    for (int i = 1; i <= most; ++i) at.insert(std::max(1L, all * i / (most + 1)));
    return {at.begin(), at.end()};
}

TEST(CommitFailures, AFailedWriteOrFlushReachesTheCallerAndTheRoundIsWholeOrAbsent) {
    for (const FileFault kind : {FileFault::Write, FileFault::Flush}) {
        const char* what = kind == FileFault::Write ? "write" : "flush";
        SCOPED_TRACE(what);
        long all = 0;
        {
            FullTimeCareer c;
            FaultyFiles files;
            ASSERT_EQ(storeRound(c, files, kind, -1), Outcome::Stored);
            all = files.count(kind);
        }
        ASSERT_GT(all, 0) << what;
        std::set<Outcome> heard;
        for (const long at : momentsOf(all, 8)) {
            const std::string when = std::string(what) + " " + std::to_string(at) + " of " + std::to_string(all);
            FullTimeCareer c;
            Outcome outcome{};
            {
                FaultyFiles files;
                outcome = storeRound(c, files, kind, at);
                EXPECT_TRUE(files.failed()) << when;
            }
            // The next load, on a sound disk.
            finishPendingFullTime(c.root);
            Database data = c.data();
            Database stats = c.stats();
            for (Database* db : {&data, &stats}) EXPECT_EQ(db->scalar("PRAGMA integrity_check").toText(), "ok") << when;
            // What the caller heard is what the disk holds: a failure SQLite
            // met after its commit point (a flush it may skip) or in writing
            // the files after the commit keeps the round; any other keeps
            // nothing of it.
            const int results = data.scalar("SELECT COUNT(*) FROM TeamResults").toInt();
            EXPECT_EQ(results, outcome == Outcome::NothingKept ? 0 : static_cast<int>(kMatches.size())) << when;
            EXPECT_EQ(c.season().matchesPlayed, results) << when;
            EXPECT_EQ(stats.scalar("SELECT COALESCE(SUM(Games), 0) FROM AllPlayerStats").toInt(), 22 * 2 * results)
                << when;
            heard.insert(outcome);
        }
        EXPECT_TRUE(heard.contains(Outcome::NothingKept)) << "no failure undid the commit";
    }
}

}  // namespace

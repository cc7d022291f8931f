#pragma once

// A league's roster folder written once for a whole test suite: writing the
// rosters takes a while and no test changes them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "support/LeagueFixtures.h"
#include "support/TempDir.h"

namespace quendara::test {

template <int Clubs>
class LeagueSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<TempDir>();
        writeLeague(dir_->path(), Clubs);
    }
    static void TearDownTestSuite() { dir_.reset(); }
    static const std::filesystem::path& folder() { return dir_->path(); }

private:
    inline static std::unique_ptr<TempDir> dir_;
};

}  // namespace quendara::test

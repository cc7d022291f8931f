#include <gtest/gtest.h>

#include "data/Random.h"
#include "development/generation/RookieReport.h"
#include "support/Draws.h"
#include "tables/ScoutingPhrases.h"

using namespace quendara;
using quendara::test::drawFor;
using quendara::test::pct;

namespace {

// Every list holds one phrase, its own key, so a phrase names its key.
ScoutingPhrases keyPhrases() {
    ScoutingPhrases p;
    for (int i = 0; i < scoutingMemberCount; ++i) {
        p.phrases[static_cast<std::size_t>(i)] = {std::string(scoutingMembers[static_cast<std::size_t>(i)].key)};
    }
    return p;
}

const char* const kKeys[25] = {
    "crumbs",  "longkick", "shortkick", "kickmax", "markcon", "markuncon",   "hball",        "tack", "strength",
    "speed",   "agility",  "health",    "ruck",    "goalacc", "goalaccmark", "freekicktend", "disc", "injtend",
    "reptend", "defGrnd",  "defAir",    "defOne",  "leader",  "clearance",   "goalsense"};

// Keys in the fixed order with scores 100 down to 76, then the given changes.
std::vector<RatingKeyScore> keysWith(std::initializer_list<std::pair<const char*, int>> changes) {
    std::vector<RatingKeyScore> k;
    for (int i = 0; i < 25; ++i) k.push_back({kKeys[i], 100 - i});
    for (const auto& [key, score] : changes) {
        for (auto& e : k) {
            if (e.key == key) e.score = score;
        }
    }
    sortRatingKeys(k);
    return k;
}

}  // namespace

TEST(RookieReport, StrengthsFromTheTopAndHiddenKeysNeverReported) {
    const ScoutingPhrases phrases = keyPhrases();
    Random random(3);
    // The five optional keys hidden: the weaknesses are the three lowest shown.
    const auto keys = keysWith({{"freekicktend", -1}, {"disc", -1}, {"injtend", -1}, {"reptend", -1}, {"leader", -1}});
    const ScoutingReport r = scoutingReportOf(keys, phrases, random);
    EXPECT_EQ(r.strengths, (std::array<std::string, 3>{"pcrumbs", "plongkick", "pshortkick"}));
    EXPECT_EQ(r.weaknesses, (std::array<std::string, 3>{"ngoalsense", "nclearance", "ndefOne"}));
}

// Tail of the fixed scores: defOne 79, leader 78, clearance 77, goalsense 76;
// ties keep the fixed order, in which ruck comes first.
TEST(RookieReport, RuckAmongTheLowestThreeGivesWayToTheFourthLowest) {
    const ScoutingPhrases phrases = keyPhrases();
    const struct {
        int ruckScore;
        std::array<std::string, 3> weaknesses;
    } cases[] = {
        {0, {"nleader", "ngoalsense", "nclearance"}},   // lowest: leader is fourth lowest
        {76, {"ngoalsense", "nleader", "nclearance"}},  // second lowest
        {77, {"ngoalsense", "nclearance", "nleader"}},  // third lowest
        {78, {"ngoalsense", "nclearance", "nleader"}},  // fourth lowest: no weakness, nothing replaced
    };
    for (const auto& c : cases) {
        Random random(3);
        const auto keys = keysWith({{"ruck", c.ruckScore}});
        EXPECT_EQ(scoutingReportOf(keys, phrases, random).weaknesses, c.weaknesses) << c.ruckScore;
    }
}

TEST(RookieReport, HomeStateBonusOnlyOnACodeMatch) {
    // The same two draws each time: band 41..60, error 0.
    auto rate = [](const char* state, const char* club) {
        Random r = Random::scripted({pct(50), drawFor(0, 1, -1)});
        return rateRookie(40, state, club, 12, r);
    };
    EXPECT_EQ(rate("SA", "Cats"), 40);
    EXPECT_EQ(rate("VIC", "Cats"), 52);
    EXPECT_EQ(rate("VIC", "Blues"), 52);
    EXPECT_EQ(rate("WA", "Eagles"), 52);
    EXPECT_EQ(rate("Vic", "Cats"), 40);
    EXPECT_EQ(rate("VIC", "Eagles"), 40);
}

TEST(RookieReport, ErrorBandsOfAClubsEstimate) {
    const struct {
        int roll;
        double within;
        int score;
    } cases[] = {{5, 0.0, 30}, {5, 0.9999, 40}, {6, 0.0, 42}, {95, 0.9999, 58}, {96, 0.0, 60}, {100, 0.9999, 70}};
    for (const auto& c : cases) {
        Random r = Random::scripted({pct(c.roll), c.within});
        EXPECT_EQ(rateRookie(50, "SA", "Blues", 12, r), c.score) << c.roll << " " << c.within;
    }
}

TEST(RookieReport, EqualScoresKeepCropOrder) {
    std::vector<CropEntry> crop(4);
    const char* names[4] = {"A A", "B B", "C C", "D D"};
    const int values[4] = {30, 50, 30, 50};
    for (int i = 0; i < 4; ++i) {
        crop[static_cast<std::size_t>(i)].name = names[i];
        crop[static_cast<std::size_t>(i)].trueValue = values[i];
        crop[static_cast<std::size_t>(i)].state = "SA";
    }
    Random r = Random::scripted({pct(50), 0.5, pct(50), 0.5, pct(50), 0.5, pct(50), 0.5});
    const ProspectRanking ranking = rankCrop(crop, "Blues", 12, r);
    EXPECT_EQ(ranking.names, (std::vector<std::string>{"B B", "D D", "A A", "C C"}));
    EXPECT_EQ(ranking.scores, (std::vector<int>{50, 50, 30, 30}));
}

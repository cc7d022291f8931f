// The text a club record keeps for a training group: the screen reads the
// players back out of it, so the names must survive whatever they hold, and
// the group every new club starts with must name nobody.
#include <gtest/gtest.h>

#include "career/records/RecordRatings.h"
#include "data/records/RatingsTable.h"
#include "development/TrainingGroups.h"

namespace quendara {
namespace {

TEST(TrainingGroups, AStoredGroupGivesBackItsPlayersWhateverTheirNamesHold) {
    struct Case {
        std::string club;
        std::vector<std::string> players;
    };
    const std::vector<Case> cases = {
        {"Cats", {"Sam O'Brien"}},
        {"Cats", {"Amy Nine", "Zed Master", "Ann D'Arcy-O'Hara"}},
        {"O'Connor's", {"Amy Nine"}},
        {"Cats", {"Two '' Marks", "Ends With'"}},
        {"Cats", {"Tricky' OR Ratings.Name='x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club + " / " + c.players.front());
        const std::string text = groupQuery(c.club, c.players);
        EXPECT_EQ(groupPlayerNames(text), c.players);
        const TrainingGroupList groups{{"ALL", "Some"}, {"", text}};
        EXPECT_FALSE(isWholeClub(groups, 1));
    }
}

TEST(TrainingGroups, ANewClubsGroupNamesNobodyAndKeepsItsStoredText) {
    const std::string all = recordratings::allTrainingGroupQuery("Cats");
    EXPECT_TRUE(groupPlayerNames(all).empty());
    EXPECT_TRUE(isWholeClub(TrainingGroupList{{"ALL", "Copy"}, {all, all}}, 1));
    // The bytes club records have always held.
    EXPECT_EQ(all,
              "SELECT Plim.*, Ratings.[Preferred Pos] as Pos1, Ratings.[Secondary Pos] as Pos2, Ratings.[Third Pos] "
              "as Pos3, Ratings.[Key Pos] as KP, Ratings.DOB, Ratings.Overall as Ov From Plim, Ratings WHERE "
              "(((Plim.Name)=[ratings].[name]) AND ((Ratings.Team)='Cats') and lineuptype<>'ret') ORDER BY "
              "Plim.Name");
    EXPECT_TRUE(groupPlayerNames(groupQuery("Cats", {})).empty());
}

}  // namespace
}  // namespace quendara

/*
 * Drives the form on which a club's votes for a round are chosen, from the suggested ranking to
 * the names stored in the club record. The Voting fixture supplies the match and collects each
 * prompt by its icon, so a test sees a refusal as a warning and a successful save as a notice.
 * Stored votes are then read back from disk or through a newly opened form.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "career/FullTimeFixtures.h"
#include "career/records/CareerClubRecords.h"
#include "career/records/ClubVotesRecord.h"
#include "career/records/ui/ClubVotingForm.h"
#include "support/ScriptedPrompts.h"

using namespace quendara;

namespace {

struct Voting {
    test::FullTimeCareer career;
    // Built from `career`, so it must stay declared after it.
    MatchState match = career.match();
    std::vector<QString> messages;
    std::vector<QString> notices;
    // Warnings land in `messages`, notices in `notices`.
    test::ScriptedPrompts prompts = [this] {
        test::ScriptedPrompts p;
        p.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) {
            const QString title = QString::fromStdString(box.title), text = QString::fromStdString(box.text);
            if (box.icon == Prompts::Icon::Warning) messages.push_back(title + ": " + text);
            if (box.icon == Prompts::Icon::Information) notices.push_back(text);
        };
        return p;
    }();

    TeamState& cats() { return match.team(Side::Team2); }
    // Each call builds a new form for round 3 on the same files, so a second call shows what was
    // stored in between.
    std::unique_ptr<ClubVotingForm> form() {
        return std::make_unique<ClubVotingForm>(career.lists(), match.club(Side::Team2), cats(), 3, nullptr, prompts);
    }
};

TEST(ClubVotingForm, OffersTheRankingWhenNothingIsStoredAndSavesTheChoice) {
    Voting v;
    v.cats().player(5).kicks = 30;
    v.cats().player(9).tackles = 20;  // 25 points
    v.cats().player(2).tackles = 20;  // equal: the later slot ranks higher
    auto form = v.form();
    EXPECT_EQ(form->objectName(), "Form67");
    // Slots count from 0 and the names from 1: player(5) is \"Cats Player6\".
    EXPECT_EQ(form->chosen()[0], "Cats Player6");
    EXPECT_EQ(form->chosen()[1], "Cats Player10");
    EXPECT_EQ(form->chosen()[2], "Cats Player3");

    form->setChoice(7, "Cats Player1");
    form->doneClick();
    EXPECT_TRUE(v.messages.empty());
    ASSERT_EQ(v.notices.size(), 1u) << "Done says the votes are stored";
    EXPECT_TRUE(v.notices[0].startsWith("Your votes for round 3 are stored"));
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(storedClubVotes(v.career.lists(), "Cats", 3)[7], "Cats Player1");
    // Opened again in the round, the saved names come back.
    EXPECT_EQ(v.form()->chosen()[7], "Cats Player1");
}

TEST(ClubVotingForm, RepeatedPlayerOrTwoEmptySlotsAreRefused) {
    Voting v;
    // Bytes of the record before any attempt, to prove that a refused form writes nothing.
    const auto before = readFileBytes(clubRecordPath(v.career.lists(), "Cats"));
    auto form = v.form();
    form->setChoice(3, form->chosen()[2]);
    form->doneClick();
    ASSERT_EQ(v.messages.size(), 1u);
    EXPECT_EQ(v.messages[0], "Invalid Vote Form: You have given votes to the same player more than once");
    // Clearing both slots also removes the repeated name, so the second refusal comes from the
    // empty slots alone.
    form->setChoice(2, "");
    form->setChoice(3, "");
    form->doneClick();
    EXPECT_EQ(v.messages.size(), 2u);
    EXPECT_EQ(readFileBytes(clubRecordPath(v.career.lists(), "Cats")), before);
    // One empty slot among seven names is saved as it stands.
    form->setChoice(3, "Cats Player1");
    // Slot 3 is filled again and slot 2 stays empty, so this attempt is accepted and the blank is
    // stored in its place.
    form->doneClick();
    EXPECT_EQ(v.messages.size(), 2u);
    EXPECT_EQ(storedClubVotes(v.career.lists(), "Cats", 3)[2], "");
}

}  // namespace

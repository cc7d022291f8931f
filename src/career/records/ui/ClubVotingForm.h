#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <string>

#include "data/ui/Prompts.h"
#include "match/engine/MatchState.h"
#include "match/results/ClubVoting.h"

class QComboBox;

namespace quendara {

// "Club Best and Fairest Voting" (Form67): the user hands out his club's
// eight best-and-fairest votes of the round. Shows what is stored for the
// round, or the computed ranking when nothing is; "Done" saves (accept())
// or, for a repeated player, says so and stays open.
class ClubVotingForm : public QDialog {
    Q_OBJECT
public:
    // `side`: the user's club in the match just played (his players in
    // entries 0..21, his club's name in `club`).
    ClubVotingForm(std::filesystem::path rosterFolder, std::string club, const TeamState& side, int round,
                   QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    ClubVotes chosen() const;
    void setChoice(int slot, const std::string& name);
    void doneClick();

private:
    std::filesystem::path rosterFolder_;
    std::string club_;
    int round_;
    std::array<QComboBox*, kClubVoteSlots> boxes_{};
    Prompts& prompts_;
};

}  // namespace quendara

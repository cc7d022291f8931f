/*
 * Builds the voting dialog and moves votes between its combo boxes and the club record. The
 * constructor fills the boxes from the match line-up, then selects the stored votes or, without
 * them, the computed ranking. Done gathers the choices, checks them for validity and saves them;
 * the dialog closes only after a successful save.
 */
#include "career/records/ui/ClubVotingForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "career/records/ClubVotesRecord.h"
#include "data/GameError.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"

namespace quendara {

// The boxes must be filled before the votes are loaded at the end, because setChoice selects a
// name by searching a box's entries.
ClubVotingForm::ClubVotingForm(std::filesystem::path rosterFolder, std::string club, const TeamState& side, int round,
                               QWidget* parent, Prompts& prompts)
    : QDialog(parent),
      rosterFolder_(std::move(rosterFolder)),
      club_(std::move(club)),
      round_(round),
      prompts_(prompts) {
    setObjectName("Form67");
    setWindowTitle("Club Best and Fairest Voting");
    // Wide enough for its whole title.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 160);

    auto* intro = new QLabel(
        "Nominate the players on your team you wish to receive Club Best and Fairest votes. These will be stored "
        "away and the club champion will be announced at the end of the season.",
        this);
    intro->setObjectName("Label1");
    intro->setWordWrap(true);

    auto* grid = new QGridLayout;
    auto* votesHeading = new QLabel("VOTES", this);
    votesHeading->setObjectName("lblheading_0");
    auto* nameHeading = new QLabel("PLAYER NAME", this);
    nameHeading->setObjectName("lblheading_9");
    grid->addWidget(votesHeading, 0, 0);
    grid->addWidget(nameHeading, 0, 1);
    for (int k = 0; k < kClubVoteSlots; ++k) {
        // Slot 0 is worth 8 votes and slot 7 is worth 1, so the grid row k + 1 shows 8 - k.
        auto* value = new QLabel(QString::number(8 - k), this);
        value->setObjectName(QString("lblheading_%1").arg(k + 1));
        auto* box = new QComboBox(this);
        box->setObjectName(QString("playerVote_%1").arg(k));
        // An empty choice leaves the slot without a player.
        box->addItem(QString());
        // The blank entry is at index 0, so player e of the line-up sits at index e + 1.
        for (int e = 0; e < kLineupSlots; ++e) box->addItem(toQString(side.player(e).name));
        // Qt's parent owns the box; boxes_ only points to it and must not delete it.
        boxes_[static_cast<std::size_t>(k)] = box;
        grid->addWidget(value, k + 1, 0);
        grid->addWidget(box, k + 1, 1);
    }
    auto* done = new QPushButton("Done", this);
    done->setObjectName("Command2");
    connect(done, &QPushButton::clicked, this, [this] { doneClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(done, 0, Qt::AlignRight);

    ClubVotes shown;
    try {
        shown = storedClubVotes(rosterFolder_, club_, round_);
    } catch (const GameError&) {
        // Done reads the club record again and reports it; until then the best players are proposed.
        shown = {};
    }
    // The first slot alone decides: when it is empty, the ranking replaces the whole set and not
    // just the gaps.
    if (shown[0].empty()) shown = clubBests(side);
    for (int k = 0; k < kClubVoteSlots; ++k) setChoice(k, shown[static_cast<std::size_t>(k)]);
}

// Reads the boxes as they stand, unchecked; a blank choice comes back as an empty name.
ClubVotes ClubVotingForm::chosen() const {
    ClubVotes votes;
    for (std::size_t k = 0; k < votes.size(); ++k) votes[k] = fromQString(boxes_[k]->currentText());
    return votes;
}

// The name must match an entry exactly. A stored player who is not in this line-up therefore shows
// as the blank entry at index 0. A slot outside the array throws from at().
void ClubVotingForm::setChoice(int slot, const std::string& name) {
    QComboBox* box = boxes_.at(static_cast<std::size_t>(slot));
    const int at = box->findText(toQString(name));
    box->setCurrentIndex(at >= 0 ? at : 0);
}

void ClubVotingForm::doneClick() {
    const ClubVotes votes = chosen();
    // Checked here so that the user gets a warning and can correct the choice; saveClubVotes makes
    // the same check again before it writes.
    if (!validClubVotes(votes)) {
        prompts_.warn(this, toQString(std::string(kInvalidVoteTitle)), toQString(std::string(kInvalidVoteText)));
        return;
    }
    try {
        saveClubVotes(rosterFolder_, club_, round_, votes);
    } catch (const GameError& e) {
        // Returning without accept() keeps the dialog open with the choices intact, so Done can be
        // pressed again.
        reportFailure(prompts_, this, "Club Best and Fairest Voting", e);
        return;
    }
    prompts_.inform(
        this, "Club Best and Fairest Voting",
        QString("Your votes for round %1 are stored; the club champion is announced at the end of the season.")
            .arg(round_),
        Prompts::Icon::Information);
    accept();
}

}  // namespace quendara

/*
 * Shows who won a final, by what score and over whom, with a medallist's lines that can be
 * switched off. The constructor builds the labels with no clubs in them, so the caller must run
 * loadPremierData or loadPreseasonData before showing the form. Both write their own heading,
 * share setClubs for names and scores, and use showMedal to show or hide the medal lines. Either
 * can be called again on the same form, since each sets everything that is visible in its own
 * case.
 */
#include "career/season/ui/CongratulationsForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ui/Controls.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

// Adds size and weight to the shared label helper: a scale of 2.2 turns a 10-point font into 22
// points. The ui:: prefix inside is needed, because a plain call would pick this function again
// and recurse without end.
QLabel* label(QWidget* parent, const char* name, const QString& text = {}, double scale = 1.0, bool bold = false) {
    auto* l = ui::label(parent, name, text);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * scale);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

}  // namespace

// Labels that a load method changes are kept in members; the fixed "defeated" and the button stay
// local, owned by the form as their parent.
CongratulationsForm::CongratulationsForm(QWidget* parent) : QDialog(parent) {
    setObjectName("Form37");
    setWindowTitle("Congratulations...");
    winnerTeam_ = label(this, "lblWinnerTeam", {}, 2.2, true);
    winnerTeam_->setAlignment(Qt::AlignCenter);
    heading_ = label(this, "lblheading_0", {}, 1.5, true);
    heading_->setAlignment(Qt::AlignCenter);
    winnerTeam2_ = label(this, "lblWinnerTeam2", {}, 1.2, true);
    winnerScore_ = label(this, "lblWinnerScore", "0.0 (0)", 1.2, true);
    auto* defeated = label(this, "lblDefeated", "defeated", 1.0);
    loser_ = label(this, "lblLoser", {}, 1.2);
    loserScore_ = label(this, "lblLoserScore", "0.0 (0)", 1.2);
    medalHeading_ = label(this, "lblheading_1", "Tellvane Medal:", 1.2, true);
    medallist_ = label(this, "lblTellvane", {}, 1.2);
    medallistClub_ = label(this, "lblTellvaneTeam", {}, 1.0);
    auto* back = new QPushButton("Close", this);
    back->setObjectName("Command1");
    connect(back, &QPushButton::clicked, this, &QDialog::accept);

    auto* scores = new QGridLayout;
    scores->addWidget(winnerTeam2_, 0, 0);
    scores->addWidget(winnerScore_, 0, 1, Qt::AlignRight);
    scores->addWidget(defeated, 1, 0, 1, 2, Qt::AlignCenter);
    scores->addWidget(loser_, 2, 0);
    scores->addWidget(loserScore_, 2, 1, Qt::AlignRight);
    scores->setColumnMinimumWidth(0, 160);
    scores->setHorizontalSpacing(24);
    auto* medal = new QGridLayout;
    medal->addWidget(medalHeading_, 0, 0);
    medal->addWidget(medallist_, 0, 1);
    medal->addWidget(medallistClub_, 1, 1);
    medal->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(winnerTeam_);
    layout->addWidget(heading_);
    layout->addSpacing(12);
    layout->addLayout(scores);
    layout->addSpacing(8);
    layout->addLayout(medal);
    layout->addStretch();
    layout->addWidget(back, 0, Qt::AlignRight);
}

// The winner's name goes to two labels, the large one at the top and the one in the score lines,
// and both must change together.
void CongratulationsForm::setClubs(const std::string& winner, const std::string& winnerScore, const std::string& loser,
                                   const std::string& loserScore) {
    winnerTeam_->setText(toQString(winner));
    winnerTeam2_->setText(toQString(winner));
    loser_->setText(toQString(loser));
    winnerScore_->setText(toQString(winnerScore));
    loserScore_->setText(toQString(loserScore));
}

// Covers the medal heading, the name and the club together. Hidden labels give up their room in
// the layout, so no gap is left.
void CongratulationsForm::showMedal(bool shown) {
    medalHeading_->setVisible(shown);
    medallist_->setVisible(shown);
    medallistClub_->setVisible(shown);
}

void CongratulationsForm::loadPremierData(const std::string& winner, const std::string& winnerScore,
                                          const std::string& medallist, const std::string& loser,
                                          const std::string& loserScore, int year, const std::string& medallistClub) {
    heading_->setText(QString("are the %1 Premier!").arg(year));
    setClubs(winner, winnerScore, loser, loserScore);
    medallist_->setText(toQString(medallist));
    medallistClub_->setText(toQString(medallistClub));
    // Needed even though the labels start out visible: an earlier pre-season load may have hidden
    // them.
    showMedal(true);
}

void CongratulationsForm::loadPreseasonData(const std::string& winner, const std::string& winnerScore,
                                            const std::string& loser, const std::string& loserScore, int year) {
    heading_->setText(QString("are the %1 Pre-season champion!").arg(year));
    setClubs(winner, winnerScore, loser, loserScore);
    // The medallist's old text may stay in the labels, since they are hidden and loadPremierData
    // writes them anew before showing them.
    showMedal(false);
}

}  // namespace quendara

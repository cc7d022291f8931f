/*
 * Runs a medal count on screen, match by match, and then shows the winners in a second dialog. The
 * count itself lives in the MedalCount object; the form asks it for the next match or round, puts
 * the votes in labels and refills its grids from the count's tables. Button clicks go through
 * guarded, which turns an exception into a message and lets the user leave. Counting methods
 * switch the count buttons off while they work, because the pause between matches still handles
 * clicks. All three ways of counting end in getWinner, which sets named_ and opens Close.
 */
#include "career/season/ui/MedalCountForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "data/Wait.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/GridView.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

constexpr const char* kTitle = "Vorlane Count";

// A read-only grid selected by whole rows. It has no columns yet; fill gives it those with the
// data.
QTableWidget* grid(const char* name, const std::vector<int>& twips, QWidget* parent) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    // The design widths travel with the widget as a property, so fill can apply them again at each
    // refill without knowing which grid it has.
    g->setProperty("twips", QVariant::fromValue(QList<int>(twips.begin(), twips.end())));
    return g;
}

// A column of the count's queries in the words the grids show.
QString heading(const std::string& column) {
    // Query columns not named here keep their own text as heading.
    if (column == "PlayerName" || column == "Name") return "Player";
    if (column == "TeamName" || column == "team") return "Team";
    return toQString(column);
}

// The column of players' names; -1 when the grid has none.
int nameColumn(const Grid& t) {
    const auto name = std::find(t.headings.begin(), t.headings.end(), "Name");
    return name == t.headings.end() ? -1 : static_cast<int>(name - t.headings.begin());
}

// Hidden while filling; the query's columns, in words, head the grid. Every
// column reads whole beside the scroll bar, a names' column at least
// `nameTwips` wide, and the grid opens on its first rows: the leaders.
void fill(QTableWidget* g, Grid t, int nameTwips = 0) {
    g->hide();
    // Must be found before the headings are reworded: the next line turns "Name" into "Player",
    // and the search would then return -1.
    const int names = nameColumn(t);
    for (std::string& h : t.headings) h = fromQString(heading(h));
    const QList<int> twips = g->property("twips").value<QList<int>>();
    // The grid's data came in by value, so these widths and the new headings don't touch the
    // caller's copy. The names' column takes the larger width: with 2300 here and a nameTwips of
    // 2580 it gets 2580.
    t.widths.assign(twips.begin(), twips.end());
    // Votes and counts read from the right, as in every grid.
    showGrid(g, t,
             {.align = FigureAlign::ByRule,
              .widths = ColumnWidths::Twips,
              .hideBlankHeadings = false,
              .fit = GridFit::Panel,
              .widthOf = [names, nameTwips](int c, int w) { return c == names ? std::max(w, nameTwips) : w; }});
    g->scrollToTop();
    g->show();
}

// No total gives blank text, while a total of zero shows as 0.
QString totalText(const MedalVote& v) { return v.total ? QString::number(*v.total) : QString(); }

}  // namespace

// Builds the four panels, connects the buttons, then opens the count and fills the grids. The
// count, the wait and the prompts are held by reference and must outlive the form. The opening
// calls don't go through guarded, so an exception from them reaches whoever creates the form.
MedalCountForm::MedalCountForm(MedalCount& count, std::vector<std::string> clubs, Wait& wait, QWidget* parent,
                               Prompts& prompts)
    : QDialog(parent), count_(count), wait_(wait), prompts_(prompts) {
    setObjectName("Form22");
    setWindowTitle(kTitle);
    // What getWinner calls to present the result. The winner dialog is modal, so the call returns
    // only after the user has closed it; with nobody eligible a plain message takes its place.
    winnerScreen_ = [this](const MedalWinners& w) {
        if (w.shown.empty()) {
            prompts_.inform(this, kTitle, "No player was eligible for the Vorlane Medal.", Prompts::Icon::Information);
            return;
        }
        MedalWinnerForm(w.shown, this, w.passedOver).exec();
    };

    auto* heading = ui::label(this, "lblheading_14", kTitle);
    QFont big = heading->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    heading->setFont(big);

    QFont bold;
    // Fills in `bold` from a label's font, so it must run before the other panels use it.
    QGroupBox* frame1 = buildVotesFrame(bold);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    auto* label1 = ui::label(frame2, "Label1", "Overall Leaders");
    label1->setFont(bold);
    flexLeaders_ = grid("flexLeaders", {1000, 1900, 700}, frame2);
    auto* f2 = new QVBoxLayout(frame2);
    f2->addWidget(label1);
    f2->addWidget(flexLeaders_);

    QGroupBox* frame3 = buildTeamFrame(clubs, bold);

    auto* frame4 = new QGroupBox(this);
    frame4->setObjectName("Frame4");
    auto* label3 = ui::label(frame4, "Label3", "Ineligible Players");
    label3->setFont(bold);
    flexReported_ = grid("flexReported", {1800, 1100}, frame4);
    auto* f4 = new QVBoxLayout(frame4);
    f4->addWidget(label3);
    f4->addWidget(flexReported_);

    back_ = ui::button(this, "Command1", "Close");
    // Opened by getWinner, or by guarded after a failure.
    back_->setEnabled(false);

    auto* panels = new QGridLayout;
    panels->addWidget(frame1, 0, 0);
    panels->addWidget(frame2, 0, 1, 2, 1);
    panels->addWidget(frame3, 0, 2, 2, 1);
    panels->addWidget(frame4, 1, 0);
    panels->setColumnStretch(1, 1);
    panels->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    layout->addLayout(panels, 1);
    resize(1000, 600);
    layout->addWidget(back_, 0, Qt::AlignRight);

    // An exception must not escape from a slot into Qt's event loop, so each count action runs
    // inside guarded.
    connect(cmdNext_, &QPushButton::clicked, this, [this] { guarded([this] { nextGame(); }); });
    connect(cmdNextRnd_, &QPushButton::clicked, this, [this] { guarded([this] { simRound(); }); });
    connect(cmdRunRest_, &QPushButton::clicked, this, [this] { guarded([this] { runRest(); }); });
    // textActivated fires for the user's choice and not for a change made in code, so chooseClub
    // can set the box without calling itself again.
    connect(cmbTeam_, &QComboBox::textActivated, this,
            [this](const QString& club) { guarded([this, club] { chooseClub(club); }); });
    connect(back_, &QPushButton::clicked, this, [this] {
        if (mayLeave()) accept();
    });

    // The count must be open before its tables are asked for.
    showMatch(count_.open());
    fill(flexReported_, count_.ineligibleTable());
    // The leaders list every player: a club's list, whichever club, takes
    // no wider a name.
    const Grid leaders = count_.leaders();
    if (const int names = nameColumn(leaders); names >= 0) {
        // Measures the widest player name once, in the font of the grid that will show it. A name
        // of 160 pixels gives (160 + 12) * 15 = 2580 twips, which beats the club grid's 2300; one
        // of 120 pixels gives 1980, and the 2300 stands.
        const QFontMetrics metrics(teams_->font());
        int widest = 0;
        for (const GridRow& row : leaders.rows) {
            if (static_cast<std::size_t>(names) < row.size())
                widest =
                    std::max(widest, metrics.horizontalAdvance(toQString(row[static_cast<std::size_t>(names)].text)));
        }
        // Room for the cell's margins, in twips.
        nameTwips_ = (widest + 12) * 15;
    }
    fill(flexLeaders_, leaders);
    // Comes after the measuring, because chooseClub passes nameTwips_ on to fill. Without clubs
    // the team grid stays empty.
    if (cmbTeam_->count() > 0) chooseClub(cmbTeam_->itemText(0));
}

// Makes the panel with the match, its votes, the count buttons and the speed choice. `bold` is an
// output: it is set from the round label's font and then shared by the other panels' headings.
QGroupBox* MedalCountForm::buildVotesFrame(QFont& bold) {
    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    lblRoundNumber_ = ui::label(frame1, "lblRoundNumber", "Round Number X");
    bold = lblRoundNumber_->font();
    bold.setBold(true);
    lblRoundNumber_->setFont(bold);
    lblMatch_ = ui::label(frame1, "lblMatch", "Team1 Vs Team2");
    auto* votes = new QGridLayout;
    const char* names[] = {"lblVote3Name", "lblVote2Name", "lblVote1Name"};
    const char* totals[] = {"lblVote3Overall", "lblVote2Overall", "lblVote1Overall"};
    // Slot 0 is the three-vote player and slot 2 the one-vote player, the order in which showMatch
    // reads the match's votes.
    for (int k = 0; k < 3; ++k) {
        auto* worth = new QLabel(QString::number(3 - k), frame1);
        voteNames_[static_cast<std::size_t>(k)] = new QLabel(frame1);
        voteNames_[static_cast<std::size_t>(k)]->setObjectName(names[k]);
        voteNames_[static_cast<std::size_t>(k)]->setMinimumWidth(180);
        voteTotals_[static_cast<std::size_t>(k)] = new QLabel(frame1);
        voteTotals_[static_cast<std::size_t>(k)]->setObjectName(totals[k]);
        votes->addWidget(worth, k, 0);
        votes->addWidget(voteNames_[static_cast<std::size_t>(k)], k, 1);
        votes->addWidget(voteTotals_[static_cast<std::size_t>(k)], k, 2);
    }
    cmdNext_ = ui::button(frame1, "cmdNext", "Next Game");
    cmdNextRnd_ = ui::button(frame1, "cmdNextRnd", "Sim Round");
    cmdRunRest_ = ui::button(frame1, "cmdRunRest", "Run the Rest of the Count");
    auto* speed = new QGroupBox("Sim Speed", frame1);
    speed->setObjectName("framSimSpeed");
    // Radio buttons under the same parent exclude each other, so the group box alone makes Fast
    // and Slow a pair.
    optFast_ = new QRadioButton("Fast", speed);
    optFast_->setObjectName("optFast");
    optSlow_ = new QRadioButton("Slow", speed);
    optSlow_->setObjectName("optSlow");
    optFast_->setChecked(true);
    auto* speedLayout = new QHBoxLayout(speed);
    speedLayout->addWidget(optFast_);
    speedLayout->addWidget(optSlow_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNext_);
    buttons->addWidget(cmdNextRnd_);
    auto* f1 = new QVBoxLayout(frame1);
    f1->addWidget(lblRoundNumber_);
    f1->addWidget(lblMatch_);
    f1->addLayout(votes);
    f1->addLayout(buttons);
    f1->addWidget(cmdRunRest_);
    f1->addWidget(speed);
    f1->addStretch();
    return frame1;
}

// Makes the club chooser and its grid, in the order the clubs are given. The constructor needs
// both members afterwards, to connect the chooser and to measure names.
QGroupBox* MedalCountForm::buildTeamFrame(const std::vector<std::string>& clubs, const QFont& bold) {
    auto* frame3 = new QGroupBox(this);
    frame3->setObjectName("Frame3");
    auto* label2 = ui::label(frame3, "Label2", "Choose Team:");
    cmbTeam_ = new QComboBox(frame3);
    cmbTeam_->setObjectName("cmbTeam");
    for (const std::string& club : clubs) cmbTeam_->addItem(toQString(club));
    auto* lblTeamName = ui::label(frame3, "lblTeamName", "Team Leaders");
    lblTeamName->setFont(bold);
    teams_ = grid("MSFlexGridTeams", {2300, 700}, frame3);
    auto* choose = new QHBoxLayout;
    choose->addWidget(label2);
    choose->addWidget(cmbTeam_, 1);
    auto* f3 = new QVBoxLayout(frame3);
    f3->addLayout(choose);
    f3->addWidget(lblTeamName);
    f3->addWidget(teams_);
    return frame3;
}

void MedalCountForm::showMatch(const MedalMatch& m) {
    lblRoundNumber_->setText("Round Number " + QString::number(m.round));
    const std::string clubs = count_.matchClubs(m.round, m.match);
    // Matches count from 0 and are shown from 1, so match 0 reads "Game 1". The colon is left out
    // when there is no text for the clubs.
    lblMatch_->setText("Game " + QString::number(m.match + 1) + (clubs.empty() ? QString() : ": " + toQString(clubs)));
    for (std::size_t k = 0; k < 3; ++k) {
        voteNames_[k]->setText(toQString(m.votes[k].name));
        voteTotals_[k]->setText(totalText(m.votes[k]));
    }
}

void MedalCountForm::afterMatch() {
    // The leaders follow every match shown, at either speed.
    updateLeaders();
    // The speed is read again after each match, so a change made during a simulated round holds
    // from the next pause on.
    wait_.waitSeconds(optSlow_->isChecked() ? 0.5 : 0.01);
}

void MedalCountForm::updateLeaders() { fill(flexLeaders_, count_.leaders()); }

// Serves the user's choice and the refresh after a count step alike; in the second case the box
// already shows the club and is left as it is.
void MedalCountForm::chooseClub(const QString& club) {
    if (cmbTeam_->currentText() != club) cmbTeam_->setCurrentText(club);
    fill(teams_, count_.clubLeaders(fromQString(club)), nameTwips_);
}

// Switches the three count buttons together. The club chooser is left out, so a club can still be
// picked during a pause.
void MedalCountForm::setCounting(bool on) {
    cmdNext_->setEnabled(on);
    cmdNextRnd_->setEnabled(on);
    cmdRunRest_->setEnabled(on);
}

void MedalCountForm::nextGame() {
    if (named_ || count_.complete()) return;
    const std::optional<MedalMatch> m = count_.nextGame();
    // No match left means the count is over, so the press after the last match is the one that
    // names the winner.
    if (!m) {
        getWinner();
        return;
    }
    showMatch(*m);
    // The wait lets clicks through: no second count may start inside it.
    setCounting(false);
    afterMatch();
    setCounting(true);
    // The club's grid is refilled after the match as well, or it would lag behind the leaders.
    chooseClub(cmbTeam_->currentText());
}

// The count calls back for each match, which is shown and followed by a pause. A false result
// means nothing is left to count, and getWinner then takes over with the buttons still off.
void MedalCountForm::simRound() {
    if (named_ || count_.complete()) return;
    lblRoundNumber_->setText("Round Number " + QString::number(count_.round()));
    setCounting(false);
    const bool more = count_.simRound([this](const MedalMatch& m) {
        showMatch(m);
        afterMatch();
    });
    updateLeaders();
    if (!more) {
        getWinner();
        return;
    }
    setCounting(true);
    chooseClub(cmbTeam_->currentText());
}

// Repeats whole rounds until the count reports that none is left. The grids aren't refilled on the
// way; getWinner does that at the end.
void MedalCountForm::runRest() {
    if (named_ || count_.complete()) return;
    setCounting(false);
    // Shown as it goes, without the waits between matches.
    while (count_.simRound([this](const MedalMatch& m) { showMatch(m); })) {}
    getWinner();
}

void MedalCountForm::getWinner() {
    setCounting(false);
    // Every table holds the last round before the count is said to be over.
    updateLeaders();
    chooseClub(cmbTeam_->currentText());
    prompts_.inform(this, kTitle, "All Games Completed", Prompts::Icon::Information);
    // named_ is set only after the count has delivered its winners: if that throws, guarded
    // reports it and the form isn't marked as decided.
    const MedalWinners w = count_.getWinner();
    named_ = true;
    winnerScreen_(w);
    // Close opens after the winner screen has returned, so the result has been presented by then.
    back_->setEnabled(true);
}

// Runs a count step and catches standard exceptions. After a failure the count buttons stay off,
// since the step may have stopped halfway, and Close is enabled so the user can get out.
void MedalCountForm::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // What the count could not do is done again without the form.
        failed_ = true;
        setCounting(false);
        back_->setEnabled(true);
        reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Information);
    }
}

bool MedalCountForm::refuseClose() {
    if (mayLeave()) return false;
    // Close stays grey until then; Esc and the window's close box say why.
    prompts_.inform(this, kTitle, "Count every round to name the Vorlane Medal winner first.",
                    Prompts::Icon::Information);
    return true;
}

// Esc ends here without a close event, so this path needs the check too. The Close button goes
// through accept instead and asks mayLeave itself.
void MedalCountForm::reject() {
    if (!refuseClose()) QDialog::reject();
}

// Ignoring the event keeps the window up. When leaving is allowed, the base class calls reject in
// turn, and the check there passes without a second message.
void MedalCountForm::closeEvent(QCloseEvent* event) {
    if (refuseClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Lists the winners in framed rows under a congratulation and, when `passedOver` isn't empty, adds
// a note on the ineligible players who polled more.
MedalWinnerForm::MedalWinnerForm(const std::vector<std::string>& winners, QWidget* parent,
                                 const std::vector<std::string>& passedOver)
    : QDialog(parent) {
    setObjectName("Form41");
    setWindowTitle("Vorlane Winner");
    setMinimumWidth(360);
    auto* congrats = ui::label(this, "lblWinnerTeam", "Congratulations");
    QFont big = congrats->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    congrats->setFont(big);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(congrats, 0, Qt::AlignHCenter);
    QFont name = congrats->font();
    // Three quarters of the enlarged heading: from a 10-point base the heading has 18 points and
    // the names 13.5.
    name.setPointSizeF(congrats->font().pointSizeF() * 0.75);
    for (int j = 0; j < 5; ++j) {
        auto* shape = new QFrame(this);
        shape->setObjectName(QString("Shape1_%1").arg(j));
        shape->setFrameShape(QFrame::Box);
        auto* label = new QLabel(shape);
        label->setObjectName(QString("lblWinner_%1").arg(j));
        label->setFont(name);
        label->setAlignment(Qt::AlignCenter);
        auto* inner = new QVBoxLayout(shape);
        inner->addWidget(label);
        // Frame j shows winner j. Two winners fill frames 0 and 1 and leave 2 to 4 hidden, which
        // keeps them from taking up room.
        const bool filled = static_cast<std::size_t>(j) < winners.size();
        if (filled) label->setText(toQString(winners[static_cast<std::size_t>(j)]));
        // The first frame is always there; the others only when filled.
        shape->setVisible(j == 0 || filled);
        layout->addWidget(shape);
    }
    auto* heading = ui::label(this, "lblheading_0", "for winning the Vorlane Medal");
    QFont mid = heading->font();
    mid.setPointSizeF(mid.pointSizeF() * 1.3);
    heading->setFont(mid);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    if (!passedOver.empty()) {
        QStringList names;
        for (const std::string& n : passedOver) names << toQString(n);
        // The verb follows the number of names: one player "was" ineligible, while two are joined
        // with a comma and "were". Word wrap below keeps a long list from stretching the dialog.
        auto* note =
            new QLabel(names.join(", ") + " polled" + " more votes but " + (passedOver.size() == 1 ? "was" : "were") +
                           " ineligible: suspended by the tribunal this season.",
                       this);
        note->setObjectName("lblPassedOver");
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* back = ui::button(this, "Command1", "Close");
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(back, 0, Qt::AlignRight);
}

}  // namespace quendara

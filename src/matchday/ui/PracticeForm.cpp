/*
 * Builds the practice form, fills its boxes from the game folder and turns the choices into a
 * match. Choosing a roster list reloads clubs_ and ranks_, and one index serves both vectors and
 * both club boxes. While the boxes are being refilled ready_ is false, which keeps their change
 * signals from acting on half-filled data. Begin reads the controls, checks them, sets the match
 * up, hides the form and runs the lineup opener, whose callbacks either go on to the match opener
 * or bring the form back.
 */
#include "matchday/ui/PracticeForm.h"

#include "data/ui/WindowClose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/Random.h"
#include "data/ui/Controls.h"
#include "data/ui/TextConv.h"
#include "match/engine/EngineTables.h"

namespace quendara {

namespace {

// A preset is matched by its text. One that matches no item changes nothing, and an empty one is
// skipped, so in both cases the first item added stays chosen; a box made without items has no
// choice until it is filled later.
QComboBox* choice(QWidget* parent, const char* name, const QStringList& items, const QString& preset) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    if (!preset.isEmpty()) c->setCurrentText(preset);
    return c;
}

QCheckBox* option(QWidget* parent, const char* name, const char* caption) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(true);
    return c;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* b = ui::button(parent, name, caption);
    b->setAutoDefault(false);
    return b;
}

// Headings, label names and the values of a club's ranks are all read with the same index, so
// their order must agree. A change to one alone would put a figure under the wrong heading.
constexpr std::array<const char*, kRankKinds> kRankHeadings = {
    "Overall:", "Crumbs:", "Marking:", "Defence:", "Disposal:"};
// The first index is the side, 0 for home and 1 for away, and the second the kind of rank: [1][2]
// is "lblT2MarkRank".
constexpr std::array<std::array<const char*, kRankKinds>, 2> kRankNames = {{
    {"lblT1OverallRank", "lblT1CrumbsRank", "lblT1MarkRank", "lblT1DefenceRank", "lblT1DisposalRank"},
    {"lblT2OverallRank", "lblT2CrumbsRank", "lblT2MarkRank", "lblT2DefenceRank", "lblT2DisposalRank"},
}};

}  // namespace

// The order matters: buildTeams and buildMatch create the boxes that getTeamLists and getSettings
// fill at the end, and those pointers are null until then.
PracticeForm::PracticeForm(PracticeFormContext context, Random& random, QWidget* parent)
    : QWidget(parent), context_(std::move(context)), random_(random) {
    setObjectName("Form66");
    closeOnEscape(this);
    setWindowTitle("Quendara - Practice");

    QGroupBox* teams = buildTeams();
    QGroupBox* match = buildMatch();

    auto* options = new QGroupBox("In-Game Options", this);
    auto* optionBox = new QVBoxLayout(options);
    chkHealth_ = option(options, "chkHealth", "Fatigue");
    chkConfidence_ = option(options, "chkConfidence", "Confidence");
    chkInjuries_ = option(options, "chkInjuries", "Injuries");
    chkReports_ = option(options, "chkReports", "Reports");
    chkHGround_ = option(options, "chkHGround", "Home Ground Ad");
    for (QCheckBox* c : {chkHealth_, chkConfidence_, chkInjuries_, chkReports_, chkHGround_}) optionBox->addWidget(c);
    optionBox->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addWidget(teams, 3);
    choices->addWidget(match, 2);
    choices->addWidget(options, 1);

    QPushButton* back = button(this, "cmdMain", "Close");
    QPushButton* beginButton = button(this, "cmdBegin", "Begin");
    beginButton->setDefault(true);
    connect(back, &QPushButton::clicked, this, &QWidget::close);
    connect(beginButton, &QPushButton::clicked, this, &PracticeForm::begin);
    auto* buttons = new QHBoxLayout;
    // Close in its place at the foot on the right, as on every window.
    buttons->addStretch();
    buttons->addWidget(beginButton);
    buttons->addWidget(back);

    auto* title = new QLabel("Practice Match", this);
    title->setStyleSheet("font-size: 16pt; font-weight: bold;");
    auto* root = new QVBoxLayout(this);
    root->addWidget(title);
    root->addLayout(choices);
    root->addStretch();
    root->addLayout(buttons);

    // getTeamLists clears ready_ before it fills this box, so the index changes it causes are
    // ignored here and the clubs are loaded once, by its own call to getTeams.
    connect(cmbTeamlist_, &QComboBox::currentIndexChanged, this, [this] {
        if (ready_) getTeams();
    });
    getTeamLists();
    getSettings();
}

QGroupBox* PracticeForm::buildTeams() {
    // The two clubs, each with its random pick and its rankings.
    auto* teams = new QGroupBox("Teams", this);
    auto* teamGrid = new QGridLayout(teams);
    cmbTeamlist_ = choice(teams, "cmbTeamlist", {}, {});
    teamGrid->addWidget(new QLabel("Roster Slot to Use", teams), 0, 0);
    teamGrid->addWidget(cmbTeamlist_, 0, 1, 1, 3);
    const std::array<const char*, 2> teamNames = {"cmbTeamOne", "cmbTeamTwo"};
    const std::array<const char*, 2> teamLabels = {"Home Team", "Away Team"};
    const std::array<const char*, 2> randomNames = {"cmdRndT1", "cmdRnd2"};
    const std::array<const char*, 2> randomTips = {"Choose Random Home Team", "Choose Random Away Team"};
    for (int side = 0; side < 2; ++side) {
        const auto k = static_cast<std::size_t>(side);
        // Each side takes two grid columns: home uses 0 and 1, away 2 and 3.
        const int col = side * 2;
        auto* caption = new QLabel(teamLabels[k], teams);
        caption->setStyleSheet("font-weight: bold;");
        teamGrid->addWidget(caption, 1, col, 1, 2);
        cmbTeam_[k] = choice(teams, teamNames[k], {}, {});
        cmbTeam_[k]->setMinimumContentsLength(12);
        QPushButton* rnd = button(teams, randomNames[k], "?");
        rnd->setToolTip(randomTips[k]);
        rnd->setMaximumWidth(rnd->fontMetrics().horizontalAdvance("?") + 24);
        auto* pick = new QHBoxLayout;
        pick->addWidget(cmbTeam_[k], 1);
        pick->addWidget(rnd);
        teamGrid->addLayout(pick, 2, col, 1, 2);
        auto* ranks = new QGroupBox("RANKINGS", teams);
        auto* rankGrid = new QGridLayout(ranks);
        for (int r = 0; r < kRankKinds; ++r) {
            const auto rk = static_cast<std::size_t>(r);
            rankGrid->addWidget(new QLabel(kRankHeadings[rk], ranks), r, 0);
            auto* value = new QLabel("N/A", ranks);
            value->setObjectName(kRankNames[k][rk]);
            value->setMinimumWidth(value->fontMetrics().horizontalAdvance("N/A") + 8);
            rankLabels_[k][rk] = value;
            rankGrid->addWidget(value, r, 1);
        }
        teamGrid->addWidget(ranks, 3, col, 1, 2);
        connect(cmbTeam_[k], &QComboBox::currentIndexChanged, this, [this, side] { showRanks(side); });
        connect(rnd, &QPushButton::clicked, this, [this, side] { chooseRandom(side); });
    }
    return teams;
}

QGroupBox* PracticeForm::buildMatch() {
    // The ground, the weather and the match.
    auto* match = new QGroupBox("Match", this);
    auto* matchGrid = new QGridLayout(match);
    QStringList grounds;
    for (const std::string& g : groundNames()) grounds << toQString(g);
    QStringList lengths;
    // The lengths run downwards, so an index is not a number of minutes: 25 is at index 0 and the
    // preset 20 at index 5. The choice is therefore set and read back as text.
    for (int minutes = 25; minutes >= 2; --minutes) lengths << QString::number(minutes);
    ground_ = choice(match, "Ground", grounds, "MCG");
    sky_ =
        choice(match, "SkyTypeBox", {"Random", "Pouring", "Raining", "Overcast", "Cloudy", "Patchy", "Clear"}, "Clear");
    temp_ = choice(match, "TempBox", {"Random", "Very Hot", "Warm", "Medium", "Cold", "Freezing"}, "Random");
    wind_ = choice(match, "WindBox", {"Random", "Windy", "Breezy", "Light", "None"}, "Random");
    cTime_ = choice(match, "cTime", lengths, "20");
    gameType_ = choice(match, "GameTypeOptions", {"Coach", "Spectator"}, "Coach");
    teamsToCoach_ = choice(match, "cmbTeamsToCoach", {"Team One", "Team Two", "Both"}, "Both");
    cmbSettings_ = choice(match, "cmbSettings", {}, {});
    const std::pair<const char*, QComboBox*> rows[] = {{"Ground", ground_},
                                                       {"Sky", sky_},
                                                       {"Temperature", temp_},
                                                       {"Wind", wind_},
                                                       {"Quarter Length", cTime_},
                                                       {"Game Type", gameType_},
                                                       {"Teams to coach", teamsToCoach_},
                                                       {"Settings file", cmbSettings_}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        matchGrid->addWidget(new QLabel(caption, match), row, 0);
        matchGrid->addWidget(box, row, 1);
        ++row;
    }
    return match;
}

// Three lists give index 2. With no lists the index is -1, and getTeams then finds no clubs and
// warns the player.
void PracticeForm::getTeamLists() {
    ready_ = false;
    cmbTeamlist_->clear();
    for (const std::string& list : practiceRosterLists(context_.gameFolder / "lists")) {
        cmbTeamlist_->addItem(toQString(list));
    }
    // The last list is the one chosen, as the lists are filled in order.
    cmbTeamlist_->setCurrentIndex(cmbTeamlist_->count() - 1);
    getTeams();
}

// Reloads everything that depends on the chosen list. Both boxes are filled in the order of
// clubs_, which is what lets the other methods use a box's index directly on clubs_ and ranks_.
// Fewer than two clubs bring a warning and leave ranks_ empty; a single club is still offered as
// the home side, while the away box has no choice.
void PracticeForm::getTeams() {
    ready_ = false;
    for (QComboBox* c : cmbTeam_) c->clear();
    clubs_.clear();
    ranks_.clear();
    if (cmbTeamlist_->currentIndex() >= 0) {
        const auto listFolder = context_.gameFolder / "lists" / pathFromName(fromQString(cmbTeamlist_->currentText()));
        clubs_ = practiceClubs(listFolder);
        for (const PracticeClub& club : clubs_) {
            for (QComboBox* c : cmbTeam_) c->addItem(toQString(club.name));
        }
        if (clubs_.size() >= 2) ranks_ = practiceRankings(listFolder, clubs_);
    }
    if (clubs_.size() < 2) context_.prompts->warn(this, "Error", toQString(std::string(kNoTeamsMessage)));
    // Set before the starting clubs are chosen, since showRanks returns at once while it is false.
    // The explicit calls below are still needed: the first item added has already made index 0
    // current, so setting the home box to 0 sends no signal.
    ready_ = true;
    cmbTeam_[0]->setCurrentIndex(clubs_.empty() ? -1 : 0);
    cmbTeam_[1]->setCurrentIndex(clubs_.size() < 2 ? -1 : 1);
    showRanks(0);
    showRanks(1);
}

void PracticeForm::getSettings() {
    cmbSettings_->clear();
    const std::vector<std::string> names = listSettingsNames(context_.gameFolder);
    for (const std::string& name : names) cmbSettings_->addItem(toQString(name));
    // Prefers the file called "original", then the first name found, and makes no choice when
    // there are none.
    const int original = cmbSettings_->findText("original");
    cmbSettings_->setCurrentIndex(original >= 0 ? original : (names.empty() ? -1 : 0));
}

// Shows the ranks of the club chosen on one side. The bounds check also covers an empty ranks_, as
// after a list with fewer than two clubs. A club whose entry holds no ranks gets "N/A" in each
// row.
void PracticeForm::showRanks(int side) {
    if (!ready_) return;
    const auto k = static_cast<std::size_t>(side);
    const int index = cmbTeam_[k]->currentIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= ranks_.size()) return;
    const auto& ranks = ranks_[static_cast<std::size_t>(index)];
    for (int r = 0; r < kRankKinds; ++r) {
        const auto rk = static_cast<std::size_t>(r);
        rankLabels_[k][rk]->setText(ranks ? QString::number((*ranks)[rk]) : QString("N/A"));
    }
}

void PracticeForm::chooseRandom(int side) {
    if (clubs_.empty()) return;
    // Either side may draw the club the other already has.
    const int pick = random_.random(static_cast<double>(clubs_.size()) - 1, 0);
    // The rankings follow through the box's change signal, so they need no call here.
    cmbTeam_[static_cast<std::size_t>(side)]->setCurrentIndex(pick);
}

PracticeChoices PracticeForm::choices() const {
    PracticeChoices c;
    c.gameFolder = context_.gameFolder;
    c.rosterList = fromQString(cmbTeamlist_->currentText());
    // Looks the club up by index, not by name, and gives an empty PracticeClub when the box has no
    // choice, which leaves it to the checks in begin to deal with.
    auto club = [this](int side) {
        const int i = cmbTeam_[static_cast<std::size_t>(side)]->currentIndex();
        return i >= 0 && static_cast<std::size_t>(i) < clubs_.size() ? clubs_[static_cast<std::size_t>(i)]
                                                                     : PracticeClub{};
    };
    c.home = club(0);
    c.away = club(1);
    c.ground = fromQString(ground_->currentText());
    c.sky = fromQString(sky_->currentText());
    c.temperature = fromQString(temp_->currentText());
    c.wind = fromQString(wind_->currentText());
    c.quarterLength = cTime_->currentText().toInt();
    // This and the side below are compared with the captions given in buildMatch, so a caption
    // reworded there must be changed here too. A side that matches neither "Team One" nor "Team
    // Two" counts as both.
    c.coach = gameType_->currentText() == "Coach";
    const QString side = teamsToCoach_->currentText();
    c.coachSide = side == "Team One" ? Coaching::Team1 : side == "Team Two" ? Coaching::Team2 : Coaching::Both;
    c.fatigue = chkHealth_->isChecked();
    c.confidence = chkConfidence_->isChecked();
    c.injuries = chkInjuries_->isChecked();
    c.reports = chkReports_->isChecked();
    c.homeGround = chkHGround_->isChecked();
    c.settingsName = fromQString(cmbSettings_->currentText());
    return c;
}

void PracticeForm::begin() {
    const PracticeChoices c = choices();
    // Works on a copy, so another Begin starts again from the program's settings, whatever the
    // checks and the set-up did to this one.
    Settings settings = context_.settings;
    const std::vector<PracticeRefusal> refusals = checkPractice(c, settings);
    // Each refusal is shown, not just the first, and match_ keeps what an earlier Begin set up.
    if (!refusals.empty()) {
        for (const PracticeRefusal& r : refusals) context_.prompts->warn(this, toQString(r.title), toQString(r.text));
        return;
    }
    match_ = setUpPractice(c, std::move(settings), random_);
    // Without a lineup opener the form stays visible, but the match is already stored and
    // lastMatch returns it.
    if (!context_.openers.lineup) return;
    hide();
    // The callbacks run later, from other windows, and the form may have been deleted by then. The
    // guarded pointer turns null in that case and they do nothing.
    QPointer<PracticeForm> self(this);
    auto back = [self] {
        if (self) self->comeBack();
    };
    auto start = [self, back](const PracticeOpeners::Teams& teams) {
        if (!self) return;
        // `back` goes along as the match's `done`, so the form returns when the game form has
        // gone. With no match opener it returns at once, as otherwise it would stay hidden.
        if (self->context_.openers.match && self->match_) {
            self->context_.openers.match(*self->match_, teams, back);
        } else {
            back();
        }
    };
    context_.openers.lineup(*match_, start, back);
}

void PracticeForm::comeBack() {
    show();
    raise();
    activateWindow();
}

}  // namespace quendara

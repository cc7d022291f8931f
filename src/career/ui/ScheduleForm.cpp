#include "career/ui/ScheduleForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "career/FixtureGenerator.h"
#include "career/MatchDates.h"
#include "career/ScheduleError.h"
#include "career/SeasonCalendar.h"
#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

const char* const kVenueChoices[] = {"Adelaide Oval",   "Blundstone Arena", "Canberra Oval", "Gabba",
                                     "GIANTS Stadium",  "GMHBA Stadium",    "Mars Stadium",  "Marvel Stadium",
                                     "MCG",             "Metricon Stadium", "Optus Stadium", "SCG",
                                     "TIO Stadium",     "TIO Traeger Park", "UTAS Stadium"};

QPushButton* button(const QString& caption, const char* name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QComboBox* editableCombo(const QString& name) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(12);  // the longest nicknames and venues
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The whole number a box holds ("23", " 23 ", "22.5" rounds half to even);
// nullopt when it is no number.
std::optional<int> boxNumber(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 10000) return std::nullopt;
    return cint(v);
}

}  // namespace

ScheduleForm::ScheduleForm(const std::filesystem::path& gameFolder, int startYear, Random& random, QWidget* parent)
    : QDialog(parent), gameFolder_(gameFolder), startYear_(startYear), random_(random) {
    setObjectName("frmSchedule");
    setWindowTitle("Schedule Creator");
    sink_ = [this](const QString& text) { QMessageBox::information(this, "Schedule Creator", text); };

    auto* top = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    cmbTeamList_ = new QComboBox;
    cmbTeamList_->setObjectName("cmbTeamList");
    txtsaveName_ = new QLineEdit("schedule2020");
    txtsaveName_->setObjectName("txtsaveName");
    txtRounds_ = new QLineEdit("23");
    txtRounds_->setObjectName("txtRounds");
    cmbRnd_ = new QComboBox;
    cmbRnd_->setObjectName("cmbRnd");
    const std::pair<const char*, QWidget*> fields[] = {{"Team List:", cmbTeamList_},
                                                       {"Schedule Name:", txtsaveName_},
                                                       {"Rounds:", txtRounds_},
                                                       {"Select Round:", cmbRnd_}};
    int col = 0;
    for (const auto& [caption, w] : fields) {
        auto* l = new QLabel(caption);
        l->setBuddy(w);
        head->addWidget(l, 0, col);
        head->addWidget(w, 1, col);
        ++col;
    }
    auto* mode = new QGroupBox;
    mode->setObjectName("frmschedmode");
    auto* modeLayout = new QHBoxLayout(mode);
    optSeason_ = new QRadioButton("Season Rnd");
    optSeason_->setObjectName("optSeason");
    optPre_ = new QRadioButton("Preseason Rnd");
    optPre_->setObjectName("optPre");
    modeLayout->addWidget(optSeason_);
    modeLayout->addWidget(optPre_);
    optSeason_->setChecked(true);
    auto* block = new QGroupBox;
    block->setObjectName("Frame1");
    auto* blockLayout = new QHBoxLayout(block);
    optNoBlock_ = new QRadioButton("No BB");
    optNoBlock_->setObjectName("optNoBlock");
    optBlock_ = new QRadioButton("Blockbusters");
    optBlock_->setObjectName("optBlock");
    blockLayout->addWidget(optNoBlock_);
    blockLayout->addWidget(optBlock_);
    optNoBlock_->setChecked(true);
    head->addWidget(mode, 0, col, 2, 1);
    head->addWidget(block, 0, col + 1, 2, 1);
    top->addLayout(head);

    frmRndAdd_ = new QGroupBox("Rnd");
    frmRndAdd_->setObjectName("frmRndAdd");
    auto* grid = new QGridLayout(frmRndAdd_);
    const char* headings[] = {"Home Team", "Away Team", "Date (DD/MM/YYYY)", "Venue", "Group"};
    for (int c = 0; c < 5; ++c) {
        auto* l = new QLabel(headings[c]);
        l->setObjectName(QString("lblHeading_%1").arg(c));
        grid->addWidget(l, 0, c);
        if (c == 4) lblGroup_ = l;
    }
    for (int c : {0, 1, 3}) grid->setColumnStretch(c, 2);
    grid->setColumnStretch(2, 1);
    top->addWidget(frmRndAdd_);

    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, const char*> defs[] = {{"cmdCreate", "Create"},
                                                        {"cmdLoad", "Load"},
                                                        {"cmdAuto", "Auto Generate"},
                                                        {"cmdAutoDates", "Auto Dates"},
                                                        {"cmdAutoGrnds", "Auto Grounds"},
                                                        {"cmdImport", "Import"}};
    for (const auto& [name, caption] : defs) buttons->addWidget(button(caption, name));
    buttons->addStretch();
    top->addLayout(buttons);

    addRow(0);
    auto* add = button("Add Round", "cmdAdd");
    grid->addWidget(add, 100, 0, 1, 2);

    getTeamLists();
    fillRounds();

    connect(optSeason_, &QRadioButton::clicked, this, [this] { fillRounds(); });
    connect(optPre_, &QRadioButton::clicked, this, [this] { fillRounds(); });
    connect(cmbRnd_, &QComboBox::activated, this, [this] { loadRound(); });
    connect(add, &QPushButton::clicked, this, [this] { addRound(); });
    const std::pair<const char*, void (ScheduleForm::*)()> actions[] = {
        {"cmdCreate", &ScheduleForm::createClick},       {"cmdLoad", &ScheduleForm::loadClick},
        {"cmdAuto", &ScheduleForm::autoClick},           {"cmdAutoDates", &ScheduleForm::autoDatesClick},
        {"cmdAutoGrnds", &ScheduleForm::autoGroundsClick}, {"cmdImport", &ScheduleForm::importClick}};
    for (const auto& action : actions) {
        const auto fn = action.second;
        connect(findChild<QPushButton*>(action.first), &QPushButton::clicked, this, [this, fn] { (this->*fn)(); });
    }
}

void ScheduleForm::addRow(int i) {
    auto* grid = static_cast<QGridLayout*>(frmRndAdd_->layout());
    auto* home = editableCombo(QString("cmbHomeTeam_%1").arg(i));
    auto* away = editableCombo(QString("cmbAwayTeam_%1").arg(i));
    auto* date = new QLineEdit;
    date->setObjectName(QString("txtDate_%1").arg(i));
    auto* venue = editableCombo(QString("cmbVenue_%1").arg(i));
    for (const char* v : kVenueChoices) venue->addItem(v);
    auto* group = new QComboBox;
    group->setObjectName(QString("cmbGroup_%1").arg(i));
    group->addItems({"A", "B"});
    for (const auto& c : clubs_) {
        home->addItem(toQString(c));
        away->addItem(toQString(c));
    }
    grid->addWidget(home, i + 1, 0);
    grid->addWidget(away, i + 1, 1);
    grid->addWidget(date, i + 1, 2);
    grid->addWidget(venue, i + 1, 3);
    grid->addWidget(group, i + 1, 4);
    group->setVisible(preseasonMode());
    cmbHomeTeam_.push_back(home);
    cmbAwayTeam_.push_back(away);
    txtDate_.push_back(date);
    cmbVenue_.push_back(venue);
    cmbGroup_.push_back(group);
}

void ScheduleForm::getTeamLists() {
    for (const auto& list : rosterLists(gameFolder_ / kListsFolder)) cmbTeamList_->addItem(toQString(list));
    // The last list in folder order ends up chosen.
    if (cmbTeamList_->count() > 0) cmbTeamList_->setCurrentIndex(cmbTeamList_->count() - 1);
    getTeams();
}

void ScheduleForm::getTeams() {
    clubs_ = rosterListClubs(gameFolder_ / kListsFolder, fromQString(cmbTeamList_->currentText()));
    cmbHomeTeam_[0]->clear();
    cmbAwayTeam_[0]->clear();
    for (const auto& c : clubs_) {
        cmbHomeTeam_[0]->addItem(toQString(c));
        cmbAwayTeam_[0]->addItem(toQString(c));
    }
    matchesPerRound_ = cint(clubCount() / 2.0);
    for (int i = 1; i < matchesPerRound_; ++i) addRow(i);
}

bool ScheduleForm::preseasonMode() const { return optPre_->isChecked(); }

void ScheduleForm::fillRounds() {
    cmbRnd_->clear();
    const int last = preseasonMode() ? 1 : boxNumber(txtRounds_->text()).value_or(0);
    for (int r = 1; r <= last; ++r) cmbRnd_->addItem(QString::number(r));
    cmbRnd_->setCurrentText("1");
    const bool pre = preseasonMode();
    lblGroup_->setVisible(pre);
    for (auto* g : cmbGroup_) g->setVisible(pre);
}

std::filesystem::path ScheduleForm::scheduleFile() const {
    return scheduleFilePath(gameFolder_, fromQString(txtsaveName_->text()));
}

void ScheduleForm::showMessage(const QString& text) {
    if (sink_) sink_(text);
}

void ScheduleForm::guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        showMessage(toQString(e.what()));
    }
}

std::vector<ScheduleRow> ScheduleForm::rows() const {
    std::vector<ScheduleRow> out;
    for (int i = 0; i < matchesPerRound_; ++i) {
        ScheduleRow row;
        row.home = fromQString(cmbHomeTeam_[i]->currentText());
        row.away = fromQString(cmbAwayTeam_[i]->currentText());
        row.date = fromQString(txtDate_[i]->text());
        row.venue = fromQString(cmbVenue_[i]->currentText());
        row.groupA = cmbGroup_[i]->currentText() == "A";
        out.push_back(std::move(row));
    }
    return out;
}

void ScheduleForm::loadRound() {
    guarded([this] {
        fixture_ = readFixtureFile(scheduleFile());
        const int round = boxNumber(cmbRnd_->currentText()).value_or(0);
        const bool pre = preseasonMode();
        const auto shown = showRound(fixture_, pre, round, matchesPerRound_, clubs_.empty() ? "" : clubs_.front(),
                                     kVenueChoices[0]);
        if (!shown) return;  // the file lacks the round: nothing to show
        for (int i = 0; i < matchesPerRound_; ++i) {
            const ScheduleRow& row = (*shown)[static_cast<std::size_t>(i)];
            cmbHomeTeam_[i]->setCurrentText(toQString(row.home));
            cmbAwayTeam_[i]->setCurrentText(toQString(row.away));
            txtDate_[i]->setText(toQString(row.date));
            cmbVenue_[i]->setCurrentText(toQString(row.venue));
            cmbGroup_[i]->setCurrentText(row.groupA ? "A" : "B");
        }
        lblGroup_->setVisible(pre);
        for (auto* g : cmbGroup_) g->setVisible(pre);
        frmRndAdd_->setTitle("Rnd " + QString::number(round));
    });
}

void ScheduleForm::addRound() {
    guarded([this] {
        const auto file = scheduleFile();
        FixtureFile f = readFixtureFile(file);
        storeRound(f, preseasonMode(), boxNumber(cmbRnd_->currentText()).value_or(0), rows());
        writeFixtureFile(file, f);
        fixture_ = std::move(f);
    });
}

void ScheduleForm::createClick() {
    guarded([this] {
        const auto file = scheduleFile();
        const auto rounds = boxNumber(txtRounds_->text());
        if (!rounds || *rounds < 1 || *rounds > 1000) {
            throw ScheduleError("\"Rounds:\" must be a number of rounds from 1 to 1000.");
        }
        FixtureFile f = emptyFixture(*rounds, matchesPerRound_);
        std::filesystem::create_directories(file.parent_path());
        writeFixtureFile(file, f);
        fixture_ = std::move(f);
    });
}

void ScheduleForm::loadClick() {
    guarded([this] { fixture_ = readFixtureFile(scheduleFile()); });
}

void ScheduleForm::autoClick() {
    guarded([this] {
        const auto file = scheduleFile();
        const auto rounds = boxNumber(txtRounds_->text());
        if (!rounds) throw ScheduleError("\"Rounds:\" must be a number of rounds.");
        FixtureFile f = generateSchedule(optBlock_->isChecked(), matchesPerRound_, clubs_, *rounds,
                                         buildCalendar(startYear_), random_);
        std::filesystem::create_directories(file.parent_path());
        writeFixtureFile(file, f);
        fixture_ = std::move(f);
    });
}

void ScheduleForm::autoDatesClick() {
    guarded([this] {
        std::vector<std::string> dates;
        for (int i = 0; i < matchesPerRound_; ++i) dates.push_back(fromQString(txtDate_[i]->text()));
        const auto filled = autoDates(dates);
        for (int i = 0; i < matchesPerRound_; ++i) txtDate_[i]->setText(toQString(filled[static_cast<std::size_t>(i)]));
    });
}

void ScheduleForm::autoGroundsClick() {
    for (int i = 0; i < matchesPerRound_; ++i) {
        const auto venue = pickHomeGround(fromQString(cmbHomeTeam_[i]->currentText()), random_);
        cmbVenue_[i]->setCurrentText(toQString(venue));
    }
}

void ScheduleForm::importClick() {
    guarded([this] {
        const auto file = scheduleFile();
        FixtureFile f = readFixtureFile(file);
        importSchedule(gameFolder_ / kDataFolder / kSchedulesFolder / kScheduleImportDb, f);
        writeFixtureFile(file, f);
        fixture_ = std::move(f);
        showMessage("Done");
    });
}

}  // namespace quendara

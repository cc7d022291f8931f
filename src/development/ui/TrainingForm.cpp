/*
 * Runs the weekly training screen for the user's club. The constructor builds the widgets, then
 * loads players, roster, groups and earlier choices, and showGroup lists the players of the chosen
 * group. Clicking a name copies that player's entry from choices_ into the details panel, and the
 * Set and Auto buttons write back into choices_, which startTraining finally hands to
 * trainUserClub. Two flags rule closing: the window refuses until trainingDone_ is set, unless
 * openFailed_ says the data could not be loaded. settingBoxes_ keeps ticks made by the code apart
 * from ticks made by the player.
 */
#include "development/ui/TrainingForm.h"

#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/ui/GridColumns.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"

namespace quendara {

namespace {

constexpr int kNameWidth = 120;  // 1800 twips
// At 15 twips a pixel, 1800 gives the 120 above; 600 gives 40, and 4 more leave room for the
// header.
constexpr int kCellWidth = 44;   // 600 twips, with room for the header

// Injury is tested first, so it hides the intensity colour. Low returns white and not "no colour",
// so that a player set back from High loses the old shade on the next painting.
QColor nameColour(const TrainingFile& c, std::size_t i) {
    if (c.injured[i] != 0) return worstCell();
    if (c.intensity[i] == kMedIntensity) return goodCell();
    if (c.intensity[i] == kHighIntensity) return bestCell();
    return QColor(255, 255, 255);
}

QTableWidget* makeGrid(const char* name) {
    auto* g = new QTableWidget;
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    // Rows as tall as the game's other grids.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
    g->horizontalHeader()->setMinimumSectionSize(20);
    return g;
}

// The edit flag is cleared on the item itself, in addition to the grid's own ban on edit triggers.
QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Seven significant digits hide the noise of widening a float: 0.1f is about 0.10000000149 as a
// double but prints as 0.1.
QString points(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

// The category boxes: caption, objectName and category, non-key then key.
struct Box {
    const char* name;
    const char* caption;
    // Both the slot in boxes_ and the number stored in a player's choice, so renumbering would
    // change what stored choices mean.
    int category;
};
// The categories must cover 0 to 9 once each: buildDetails fills ten slots from them, and a slot
// left out would stay null and break showDetails and tickCount. From 5 upwards they go in the Key
// column.
constexpr Box kBoxes[] = {{"chkBf", "Back Fifty", 0}, {"chkB", "Back", 1},           {"chkC", "Center", 2},
                          {"chkF", "Forward", 3},     {"chkFF", "Forward Fifty", 4}, {"chkBfK", "Back Fifty", 5},
                          {"chkBK", "Back", 6},       {"chkFK", "Forward", 7},       {"chkFFK", "Forward Fifty", 8},
                          {"chkRK", "Ruck", 9}};

}  // namespace

TrainingForm::TrainingForm(TrainingFormContext context, QWidget* parent) : QDialog(parent), ctx_(std::move(context)) {
    setObjectName("frmTraining");
    setWindowTitle("Training");
    // Comes before the loading, because loadGroups fills the combo box and the failure branch
    // switches off a button.
    build();
    const TrainingWeek& w = ctx_.week;
    try {
        // These steps build on one another: the stored choices are loaded against both the player
        // names and the roster, so those two must be filled first.
        clubPlayers_ = clubPlayerNames(w.seasonStatsDb, ctx_.club);
        // The user's club heals when the screen opens, once a week.
        countDownClub(w, ctx_.club, *ctx_.random);
        roster_ = readTeamList(w.store, w.rosterFolder, ctx_.club);
        if (ctx_.loadGroups) groups_ = ctx_.loadGroups();
        // Without stored groups the list still offers the whole club, so the combo box is not
        // empty.
        if (groups_.names.empty()) groups_.names = {kAllGroup};
        // Gives each name a query at the same index, which showGroup relies on when it looks up
        // the query by combo position.
        groups_.queries.resize(groups_.names.size());
        LoadedChoices loaded = loadTrainingChoices(w.rosterFolder, ctx_.club, clubPlayers_, roster_);
        choices_ = std::move(loaded.choices);
        // Runs once choices_ is in place, since listing the group ends by colouring the names from
        // it.
        loadGroups(0);
        if (loaded.damage) inform("Training", toQString(*loaded.damage));
    } catch (const std::exception& e) {
        // Nothing can be trained: the screen may close, the task stays undone.
        openFailed_ = true;
        // Keeps a session from starting on data that was only partly loaded.
        cmdStart_->setEnabled(false);
        showFailure(e);
    }
    findChild<QLabel*>("lbldate")->setText(toQString(shortDateText(w.today())));
}

void TrainingForm::build() {
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Show Group:"));
    cmbGroup_ = new QComboBox;
    cmbGroup_->setObjectName("cmbGroup");
    cmbGroup_->setMinimumWidth(140);
    top->addWidget(cmbGroup_);
    auto* go = new QPushButton("GO");
    go->setObjectName("cmdGo");
    top->addWidget(go);
    auto* create = new QPushButton("Create Group");
    create->setObjectName("cmdCreateGroup");
    top->addWidget(create);
    auto* remove = new QPushButton("Remove Group");
    remove->setObjectName("cmdRemoveGroup");
    top->addWidget(remove);
    top->addStretch();
    auto* date = new QLabel("##/##/####");
    date->setObjectName("lbldate");
    top->addWidget(date);

    flexGroup_ = makeGrid("flexGroup");
    flexResult_ = makeGrid("flexTrainingResult");
    flexResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    flexResult_->hide();
    // Both hints explain the result grid, so they stay hidden until startTraining has filled it.
    for (int i = 0; i < 2; ++i) {
        hints_[i] = new QLabel(i == 0 ? "Yellow Columns show Plim earned in this training session. "
                                      : "White Columns show total Plim earned. ");
        hints_[i]->setObjectName(QString("lblhint_%1").arg(i));
        hints_[i]->hide();
    }
    // The grids keep the game's short zone captions; this says what they are.
    zoneKey_ = new QLabel(
        "Zones: r Ruck, bf Back Fifty, b Back, c Center, f Forward, ff Forward Fifty, "
        "k Key Position, nk Non Key Position; KP key position player, Ov overall. "
        "After training, BF is the Plim earned in the zone this session and T_BF its total "
        "(and so for each zone).");
    zoneKey_->setObjectName("lblZoneKey");
    zoneKey_->setWordWrap(true);

    // Creates the panels before the layouts below place them.
    buildDetails();

    // buildGroupEditor sets these two through its reference parameters, so that wireButtons can
    // connect them without a lookup.
    QPushButton* add = nullptr;
    QPushButton* back = nullptr;
    buildGroupEditor(add, back);

    cmdStart_ = new QPushButton("START TRAINING");
    cmdStart_->setObjectName("cmdStartTraining");
    cmdStart_->setMinimumHeight(36);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    // The two grids share the same stretch, but a hidden widget takes no room, so the group grid
    // has the space to itself until results appear.
    left->addWidget(flexGroup_, 3);
    left->addWidget(flexResult_, 3);
    left->addWidget(hints_[0]);
    left->addWidget(hints_[1]);
    // The session's controls in the order they are used, the key to the
    // grids' captions beside them, and room under them for a group made.
    auto* right = new QVBoxLayout;
    right->addWidget(framDetails_);
    right->addWidget(cmdStart_);
    right->addWidget(zoneKey_);
    right->addWidget(framCreate_, 1);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns, 1);
    addCloseRow(this, all);
    resize(1180, 680);

    // Must stay last. The remaining buttons are found by object name among this window's children,
    // and they become its children only when the layouts are attached to it.
    wireButtons(go, create, remove, add, back);
}

void TrainingForm::buildDetails() {
    framDetails_ = new QGroupBox("Details");
    framDetails_->setObjectName("framDetails");
    auto* det = new QGridLayout(framDetails_);
    det->addWidget(new QLabel("Intensity:"), 0, 0);
    optLow_ = new QRadioButton("Low");
    optLow_->setObjectName("optLow");
    optMed_ = new QRadioButton("Med");
    optMed_->setObjectName("optMed");
    optHigh_ = new QRadioButton("High");
    optHigh_->setObjectName("optHigh");
    auto* intensity = new QButtonGroup(this);
    auto* opts = new QHBoxLayout;
    for (QRadioButton* o : {optLow_, optMed_, optHigh_}) {
        intensity->addButton(o);
        opts->addWidget(o);
    }
    // Set before a player is picked, so setTraining has an intensity to read.
    optLow_->setChecked(true);
    det->addLayout(opts, 0, 1, 1, 2);
    lblInj_ = new QLabel("+");
    lblInj_->setObjectName("lblinjicon");
    lblInj_->setStyleSheet("color: red; font-weight: bold;");
    lblInj_->hide();
    det->addWidget(lblInj_, 0, 3);
    det->addWidget(new QLabel("Category (choose 1 or 2)"), 1, 0, 1, 4);
    det->addWidget(new QLabel("Non Key"), 2, 0, 1, 2);
    det->addWidget(new QLabel("Key"), 2, 2, 1, 2);
    boxes_.resize(10);
    for (const Box& b : kBoxes) {
        auto* box = new QCheckBox(b.caption);
        box->setObjectName(b.name);
        boxes_[static_cast<std::size_t>(b.category)] = box;
        const bool key = b.category >= 5;
        // Non-key boxes take rows 3 to 7 on the left and key boxes the same rows on the right:
        // category 2 lands in row 5, column 0, and category 7 in row 5, column 2.
        det->addWidget(box, 3 + (key ? b.category - 5 : b.category), key ? 2 : 0, 1, 2);
        // The box is passed along so that a third tick can be taken back from the very box that
        // was clicked.
        connect(box, &QCheckBox::toggled, this, [this, box](bool on) { categoryTicked(box, on); });
    }
    const struct {
        const char* name;
        const char* caption;
    } kButtons[] = {{"cmdSet", "Set"},
                    {"cmdSetGroup", "Set Group"},
                    {"cmdSetGroupIntense", "Set Group Intensity"},
                    {"cmdSetGroupPos", "Set Group Positions"},
                    {"cmdAuto", "Auto"},
                    {"cmdAutoGroup", "Auto Group"}};
    int i = 0;
    for (const auto& b : kButtons) {
        auto* button = new QPushButton(b.caption);
        button->setObjectName(b.name);
        // Two buttons to a row, below the category rows: button 3 goes to row 9, column 2, and the
        // six fill rows 8 to 10.
        det->addWidget(button, 8 + i / 2, (i % 2) * 2, 1, 2);
        ++i;
    }
}

void TrainingForm::buildGroupEditor(QPushButton*& add, QPushButton*& back) {
    // Group editor, hidden until asked for.
    framCreate_ = new QGroupBox("Create Group");
    framCreate_->setObjectName("framCreateGroup");
    auto* cg = new QGridLayout(framCreate_);
    cg->addWidget(new QLabel("Choose Players:"), 0, 0, 1, 3);
    lstAdd_ = new QListWidget;
    lstAdd_->setObjectName("lstGroupAdd");
    lstGroup_ = new QListWidget;
    lstGroup_->setObjectName("lstGroup");
    for (QListWidget* l : {lstAdd_, lstGroup_}) l->setMinimumWidth(140);
    auto* moves = new QVBoxLayout;
    add = new QPushButton(">");
    add->setObjectName("cmdAddPlayer");
    back = new QPushButton("<");
    back->setObjectName("cmdRemovePlayer");
    moves->addStretch();
    moves->addWidget(add);
    moves->addWidget(back);
    moves->addStretch();
    cg->addWidget(lstAdd_, 1, 0);
    cg->addLayout(moves, 1, 1);
    cg->addWidget(lstGroup_, 1, 2);
    cg->addWidget(new QLabel("Group Name:"), 2, 0);
    txtGroupName_ = new QLineEdit("New Group");
    txtGroupName_->setObjectName("txtGroupName");
    cg->addWidget(txtGroupName_, 2, 1, 1, 2);
    auto* editRow = new QHBoxLayout;
    // The buttons are not kept in members; wireButtons finds them by these object names, so both
    // places must change together.
    for (const auto& [name, caption] :
         {std::pair{"cmdSaveGroup", "Save"}, std::pair{"cmdClearGroup", "Clear"}, std::pair{"cmdGroupHide", "Hide"}}) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        editRow->addWidget(b);
    }
    cg->addLayout(editRow, 3, 0, 1, 3);
    framCreate_->hide();
}

void TrainingForm::wireButtons(QPushButton* go, QPushButton* create, QPushButton* remove, QPushButton* add,
                               QPushButton* back) {
    // A name that matches no button yields null, and connecting to null makes no connection, so
    // the spelling has to agree with the names set while building.
    const auto button = [this](const char* name) { return findChild<QPushButton*>(name); };
    connect(go, &QPushButton::clicked, this, [this] { showGroup(); });
    connect(create, &QPushButton::clicked, this, [this] {
        // Emptied before refilling, so opening the editor again does not list the club twice on
        // this side.
        lstAdd_->clear();
        for (const std::string& n : clubPlayers_) lstAdd_->addItem(toQString(n));
        framCreate_->show();
    });
    connect(remove, &QPushButton::clicked, this, [this] { removeGroup(); });
    connect(button("cmdGroupHide"), &QPushButton::clicked, framCreate_, &QWidget::hide);
    // takeItem releases the item from its list and hands over ownership, which addItem passes to
    // the other list. The item is moved and not copied, so nothing is left behind or leaked.
    const auto move = [](QListWidget* from, QListWidget* to) {
        QListWidgetItem* item = from->currentItem();
        if (item == nullptr || from->count() == 0 || from->item(0)->text().isEmpty()) return;
        to->addItem(from->takeItem(from->row(item)));
    };
    connect(add, &QPushButton::clicked, this, [this, move] { move(lstAdd_, lstGroup_); });
    connect(back, &QPushButton::clicked, this, [this, move] { move(lstGroup_, lstAdd_); });
    // Takes the first item until none is left, which returns the players in the order they stood
    // in the group.
    connect(button("cmdClearGroup"), &QPushButton::clicked, this, [this] {
        while (lstGroup_->count() > 0) lstAdd_->addItem(lstGroup_->takeItem(0));
    });
    connect(button("cmdSaveGroup"), &QPushButton::clicked, this, [this] { saveGroup(); });
    // Only the name column reacts, because its text is the key used to find the player's choice.
    connect(flexGroup_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 0 && flexGroup_->item(row, 0)) showDetails(fromQString(flexGroup_->item(row, 0)->text()));
    });
    connect(flexResult_, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 0 && flexResult_->item(row, 0)) showDetails(fromQString(flexResult_->item(row, 0)->text()));
    });
    // With no player selected yet the name is empty and setTraining returns without a change.
    connect(button("cmdSet"), &QPushButton::clicked, this, [this] {
        setTraining(selectedPlayer_, true, true);
        colourGrid(flexGroup_);
    });
    // Works on the names listed by the last showGroup. Picking another group in the box changes
    // nothing here until GO has been pressed.
    const auto forGroup = [this](bool doIntensity, bool doPositions) {
        for (const std::string& n : groupPlayers_) setTraining(n, doIntensity, doPositions);
        colourGrid(flexGroup_);
    };
    connect(button("cmdSetGroup"), &QPushButton::clicked, this, [forGroup] { forGroup(true, true); });
    connect(button("cmdSetGroupIntense"), &QPushButton::clicked, this, [forGroup] { forGroup(true, false); });
    connect(button("cmdSetGroupPos"), &QPushButton::clicked, this, [forGroup] { forGroup(false, true); });
    connect(button("cmdAuto"), &QPushButton::clicked, this, [this] {
        if (selectedPlayer_.empty()) return;
        autoChoice(selectedPlayer_);
        colourGrid(flexGroup_);
    });
    // autoChoice shows the details of each player it sets, so the panel ends on the last one of
    // the group that has a choice.
    connect(button("cmdAutoGroup"), &QPushButton::clicked, this, [this] {
        for (const std::string& n : groupPlayers_) autoChoice(n);
        colourGrid(flexGroup_);
    });
    connect(cmdStart_, &QPushButton::clicked, this, [this] { startTraining(); });
}

void TrainingForm::inform(const QString& title, const QString& text) {
    ctx_.prompts->inform(this, title, text, Prompts::Icon::Information);
}

void TrainingForm::showFailure(const std::exception& e) {
    reportFailure(*ctx_.prompts, this, "Training", e, {}, {}, Prompts::Icon::Information);
}

void TrainingForm::loadGroups(int show) {
    cmbGroup_->clear();
    for (const std::string& n : groups_.names) cmbGroup_->addItem(toQString(n));
    cmbGroup_->setCurrentIndex(show);
    // Called directly, as the combo box has no signal connected for a new selection.
    showGroup();
}

void TrainingForm::showGroup() {
    const int index = cmbGroup_->currentIndex();
    // An empty combo box has index -1, which must not become a huge unsigned index.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    // Left unset for the whole club, which means no filter; for other groups it holds the names
    // taken from the stored query.
    std::optional<std::vector<std::string>> only;
    if (!isWholeClub(groups_, at)) only = groupPlayerNames(groups_.queries[at]);
    std::vector<GroupRow> rows;
    try {
        rows = groupRows(ctx_.week.seasonStatsDb, ctx_.club, only);
    } catch (const std::exception& e) {
        showFailure(e);
        // Returns before the grid is touched, so the old rows and the groupPlayers_ that belong to
        // them stay in step.
        return;
    }
    static const QStringList kHeads = {"Name", "r",    "bf",   "b",    "c",  "f",   "ff", "k",
                                       "nk",   "Pos1", "Pos2", "Pos3", "KP", "Age", "Ov"};
    // Holds back repainting while the cells are replaced; it must be switched on again below or
    // the grid would stay frozen.
    flexGroup_->setUpdatesEnabled(false);
    flexGroup_->clear();
    flexGroup_->setColumnCount(static_cast<int>(kHeads.size()));
    flexGroup_->setHorizontalHeaderLabels(kHeads);
    flexGroup_->setRowCount(static_cast<int>(rows.size()));
    // Rebuilt along with the rows, so the group buttons act on exactly the players listed.
    groupPlayers_.clear();
    const double today = ctx_.week.today();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GroupRow& g = rows[i];
        const int r = static_cast<int>(i);
        groupPlayers_.push_back(g.name);
        // The order must follow kHeads, fifteen entries in both, because the loop below reads one
        // value per heading. The age is left blank when the birth date is 0 or not valid.
        const QString values[] = {toQString(g.name),
                                  points(g.r),
                                  points(g.bf),
                                  points(g.b),
                                  points(g.c),
                                  points(g.f),
                                  points(g.ff),
                                  points(g.k),
                                  points(g.nk),
                                  toQString(zoneCode(g.pos1)),
                                  toQString(zoneCode(g.pos2)),
                                  toQString(zoneCode(g.pos3)),
                                  g.keyPos ? "Yes" : "No",
                                  isValidOle(g.dob) && g.dob != 0 ? QString::number(trainingAge(g.dob, today)) : "",
                                  QString::number(g.overall)};
        for (int c = 0; c < static_cast<int>(kHeads.size()); ++c) flexGroup_->setItem(r, c, cell(values[c]));
    }
    // Fixed widths come first as a starting point; the helpers after them then adjust the columns
    // to the text and the panel.
    flexGroup_->setColumnWidth(0, kNameWidth);
    for (int c = 1; c < flexGroup_->columnCount(); ++c) flexGroup_->setColumnWidth(c, kCellWidth);
    alignFigures(flexGroup_);
    widenColumnsToFit(flexGroup_);
    spreadColumnsOverPanel(flexGroup_);
    flexGroup_->setUpdatesEnabled(true);
    colourGrid(flexGroup_);
}

// Finds players by the text in column 0, so it serves the group grid and the result grid alike.
// Names without a choice keep their background.
void TrainingForm::colourGrid(QTableWidget* grid) {
    if (choices_.size() == 0) return;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QTableWidgetItem* item = grid->item(r, 0);
        if (item == nullptr) continue;
        if (const auto at = choices_.find(fromQString(item->text()))) item->setBackground(nameColour(choices_, *at));
    }
}

PlayerRecord TrainingForm::rosterPlayer(const std::string& name) const { return getPlayerFromList(roster_, name); }

void TrainingForm::showDetails(const std::string& name) {
    // Clearing the boxes sends toggled signals; the flag makes categoryTicked ignore changes that
    // the player did not make.
    settingBoxes_ = true;
    for (QCheckBox* b : boxes_) b->setChecked(false);
    settingBoxes_ = false;
    lblInj_->hide();
    const auto at = choices_.find(name);
    if (!at) return;
    framDetails_->setTitle(toQString("Details: " + name));
    selectedPlayer_ = name;
    const int intensity = choices_.intensity[*at];
    (intensity == kMedIntensity ? optMed_ : intensity == kHighIntensity ? optHigh_ : optLow_)->setChecked(true);
    const PlayerRecord p = rosterPlayer(name);
    const InjuryEntry* active = nullptr;
    // The search begins at index 1, so entry 0 is not looked at, and the first entry with an
    // effect above 0 is the one described.
    for (std::size_t i = 1; i < p.injuries.size(); ++i) {
        if (p.injuries[i].injuryEffect > 0) {
            active = &p.injuries[i];
            break;
        }
    }
    // Either source is enough: the roster record or the mark held with the training choices.
    const bool injured = p.injured != 0 || choices_.injured[*at] != 0;
    // An injured player trains Low only.
    optMed_->setEnabled(!injured);
    optHigh_->setEnabled(!injured);
    // The plus sign needs an entry to describe, so a player marked injured without one has Med and
    // High disabled but shows no sign.
    if (active != nullptr) {
        lblInj_->setToolTip(toQString("Injured: " + active->injuryType +
                                      "|Est Days Out: " + std::to_string(active->injuryLength) +
                                      "|Effect %: " + vbFormat(active->injuryEffect, "#")));
        lblInj_->show();
    }
    settingBoxes_ = true;
    for (int c : {static_cast<int>(choices_.category1[*at]), static_cast<int>(choices_.category2[*at])}) {
        // Numbers outside 0 to 9 tick nothing, which also keeps them from indexing past boxes_.
        if (c >= 0 && c <= 9) boxes_[static_cast<std::size_t>(c)]->setChecked(true);
    }
    settingBoxes_ = false;
}

int TrainingForm::tickCount() const {
    return static_cast<int>(std::count_if(boxes_.begin(), boxes_.end(), [](QCheckBox* b) { return b->isChecked(); }));
}

// The signal arrives after the tick, so the new box is already in the count: two are allowed, and
// a third makes 3 and is undone. Ticks set by showDetails pass through unchecked.
void TrainingForm::categoryTicked(QCheckBox* box, bool on) {
    if (!on || settingBoxes_ || tickCount() <= 2) return;
    inform("Training", "Already 2 categories chosen");
    settingBoxes_ = true;
    box->setChecked(false);
    settingBoxes_ = false;
}

// Copies the state of the details panel into one player's entry; the two flags let the group
// buttons change intensity or positions alone. A name without a choice is skipped.
void TrainingForm::setTraining(const std::string& name, bool doIntensity, bool doPositions) {
    if (name.empty()) return;
    const auto at = choices_.find(name);
    if (!at) return;
    if (doIntensity) {
        std::int16_t v = kHighIntensity;
        // Injury overrides the buttons, so Set Group with High checked gives an injured player Low
        // and the rest High.
        if (choices_.injured[*at] != 0 || optLow_->isChecked()) {
            v = kLowIntensity;
        } else if (optMed_->isChecked()) {
            v = kMedIntensity;
        }
        choices_.intensity[*at] = v;
    }
    if (doPositions) {
        // Both are cleared first, so a category that is no longer ticked does not survive; with no
        // box ticked the player ends with none.
        choices_.category1[*at] = kNoCategory;
        choices_.category2[*at] = kNoCategory;
        // Boxes are scanned by category number and not by the order of clicks: ticking 7 and then
        // 2 stores 2 as the first category and 7 as the second.
        for (std::size_t c = 0; c < boxes_.size(); ++c) {
            if (!boxes_[c]->isChecked()) continue;
            if (choices_.category1[*at] == kNoCategory) {
                choices_.category1[*at] = static_cast<std::int16_t>(c);
            } else if (choices_.category2[*at] == kNoCategory) {
                choices_.category2[*at] = static_cast<std::int16_t>(c);
            }
        }
    }
}

void TrainingForm::autoChoice(const std::string& name) {
    const auto at = choices_.find(name);
    if (!at) return;
    const PlayerRecord p = rosterPlayer(name);
    // A record without a name means the roster gave no usable player, so the existing choice is
    // kept.
    if (p.name.empty()) return;
    const AutoChoice c = autoTrain_calc(p, ctx_.week.phase, ctx_.week.today(), *ctx_.random);
    // Injury forces Low here too, while the calculated categories are taken over unchanged.
    choices_.intensity[*at] = choices_.injured[*at] != 0 ? kLowIntensity : c.intensity;
    choices_.category1[*at] = c.category1;
    choices_.category2[*at] = c.category2;
    // Brings the panel and selectedPlayer_ in line with the new choice, so a following Set does
    // not write back older ticks.
    showDetails(name);
}

void TrainingForm::saveGroup() {
    if (lstGroup_->count() == 0) {
        inform("Training", "Group must contain at least one player");
        return;
    }
    // A group name is kept exactly or refused, never stored as "?".
    if (const auto problem = untypableText(txtGroupName_->text())) {
        inform("Error", messageText(problem->c_str()));
        return;
    }
    const std::string name = fromQString(txtGroupName_->text());
    if (name.empty()) {
        inform("Training", "Invalid group name");
        return;
    }
    std::vector<std::string> players;
    for (int i = 0; i < lstGroup_->count(); ++i) players.push_back(fromQString(lstGroup_->item(i)->text()));
    changeGroups([&](TrainingGroupList& groups) {
        // Name and query are added together, so they keep the same index.
        groups.names.push_back(name);
        groups.queries.push_back(groupQuery(ctx_.club, players));
    });
}

void TrainingForm::removeGroup() {
    const int index = cmbGroup_->currentIndex();
    if (index < 0) return;
    // The first group and the one named kAllGroup are protected, so the list keeps an entry for
    // the whole club.
    if (index == 0 || cmbGroup_->currentText() == kAllGroup) {
        inform("Training", "Cannot delete this group");
        return;
    }
    changeGroups([&](TrainingGroupList& groups) {
        const auto at = static_cast<std::size_t>(index);
        // The index comes from the combo box but the list may have been loaded again and be
        // shorter, so both erasures check their range.
        if (at < groups.names.size()) groups.names.erase(groups.names.begin() + index);
        if (at < groups.queries.size()) groups.queries.erase(groups.queries.begin() + index);
    });
}

// The change is made to the groups as stored now; the form keeps its groups
// when they cannot be stored.
void TrainingForm::changeGroups(const std::function<void(TrainingGroupList&)>& change) {
    TrainingGroupList next = ctx_.loadGroups ? ctx_.loadGroups() : groups_;
    // Evens the lists out before the change. With three names and two queries, an added query
    // would land at index 2 while its name sits at 3.
    next.queries.resize(next.names.size());
    change(next);
    try {
        if (ctx_.saveGroups) ctx_.saveGroups(next);
    } catch (const std::exception& e) {
        showFailure(e);
        return;
    }
    // Replaced only after saving has succeeded; the screen then returns to the first group.
    groups_ = std::move(next);
    loadGroups(0);
}

void TrainingForm::startTraining() {
    // A finished session cannot be run a second time from the same window.
    if (trainingDone_) return;
    UserSession session;
    try {
        // If this throws, trainingDone_ stays false and the button stays enabled, so the session
        // can be started again.
        session = trainUserClub(ctx_.week, ctx_.club, choices_, *ctx_.random);
    } catch (const std::exception& e) {
        showFailure(e);
        return;
    }
    for (const TrainingInjuryNews& n : session.injuries) {
        inform("Injury News", toQString(n.text()));
    }
    // Sorted before the rows are numbered, so the results appear in order of name.
    std::sort(session.results.begin(), session.results.end(),
              [](const TrainingResultRow& a, const TrainingResultRow& b) { return a.name < b.name; });
    static const QStringList kHeads = {"Name", "BF",   "T_BF", "B",   "T_B", "C",   "T_C", "F",   "T_F",
                                       "FF",   "T_FF", "R",    "T_R", "K",   "T_K", "NK",  "T_NK"};
    flexResult_->clear();
    flexResult_->setColumnCount(static_cast<int>(kHeads.size()));
    flexResult_->setHorizontalHeaderLabels(kHeads);
    flexResult_->setRowCount(static_cast<int>(session.results.size()));
    for (std::size_t i = 0; i < session.results.size(); ++i) {
        const TrainingResultRow& row = session.results[i];
        const int r = static_cast<int>(i);
        flexResult_->setItem(r, 0, cell(toQString(row.name)));
        // Zone z fills two columns, 1 + 2z for what was earned and 2 + 2z for the total, so z = 5
        // goes to 11 and 12 under R and T_R. The headings must keep the zone order of the before
        // and after arrays. With 10.25 before and 12 after, the cells read 1.75 and 12.
        for (int z = 0; z < 8; ++z) {
            auto* earned =
                cell(points(row.after[static_cast<std::size_t>(z)] - row.before[static_cast<std::size_t>(z)]));
            earned->setBackground(cautionCell());
            flexResult_->setItem(r, 1 + 2 * z, earned);
            flexResult_->setItem(r, 2 + 2 * z, cell(points(row.after[static_cast<std::size_t>(z)])));
        }
    }
    flexResult_->setColumnWidth(0, kNameWidth);
    for (int c = 1; c < flexResult_->columnCount(); ++c) flexResult_->setColumnWidth(c, kCellWidth);
    alignFigures(flexResult_);
    widenColumnsToFit(flexResult_);
    spreadColumnsOverPanel(flexResult_);
    // The window keeps its size while the player works in it: the grid
    // takes the room the group's grid had, and scrolls sideways if its
    // zones need more.
    flexResult_->setMinimumWidth(0);
    flexResult_->show();
    // From here on the window may close. It is set after a successful session even if
    // session.trained is false and no completion message follows.
    trainingDone_ = true;
    cmdStart_->setEnabled(false);
    colourGrid(flexResult_);
    if (session.trained) inform("Training", "Training Session Complete");
    hints_[0]->show();
    hints_[1]->show();
}

// Covers the ways out that do not begin with a close event, such as the Escape key.
void TrainingForm::reject() {
    if (!trainingDone_ && !openFailed_) {
        inform("Training", "You have yet to complete the Training Session!");
        return;
    }
    QDialog::reject();
}

// Tested before QDialog::closeEvent, which itself calls reject(); stopping here shows the message
// once, and ignoring the event keeps the window open.
void TrainingForm::closeEvent(QCloseEvent* event) {
    if (!trainingDone_ && !openFailed_) {
        inform("Training", "You have yet to complete the Training Session!");
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace quendara

/*
 * Builds the window that shows a match's statistics on four tabbed pages and refills it from the
 * match state and event log whenever a page, a box or a drill-down button is used. Overall and
 * Individual share one set of widgets: the left tables serve the home club or the chosen player,
 * and the right half switches between the away club and the comparison with small charts. showPage
 * and boxChosen are the two ways in, and both end in redraw, which looks at page_ to decide what
 * to draw. The constructor creates the stacked pages in a fixed order that the index numbers
 * elsewhere rely on.
 */
#include "match/analysis/ui/GameAnalysisForm.h"

#include "data/ui/WindowClose.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "data/ui/Controls.h"
#include "data/ui/GameLook.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "match/analysis/AnalysisCharts.h"
#include "match/analysis/MatchEventLog.h"
#include "match/analysis/ui/AnalysisCanvas.h"
#include "match/analysis/ui/ResultGrid.h"

namespace quendara {

namespace {

// One order governs names, tables and buttons: the row number is cast to Drill for the buttons and
// fillSummary fills by the same positions, so a new kind of table has to be added in step in those
// places.
constexpr int kTables = 5;
const char* const kRowNames[kTables] = {"Zone", "Usage", "Mark", "Run", "HO"};
const char* const kRowWhat[kTables] = {"possessions by zone", "disposal outcomes", "marks", "runs", "hit-outs"};

QLabel* heading(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* l = ui::label(parent, name, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QToolButton* drillButton(QWidget* parent, const QString& name, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8("\u2630"));
    b->setToolTip(tip);
    b->setAutoRaise(false);
    return b;
}

QPushButton* backButton(QWidget* parent, const QString& name) {
    auto* b = ui::button(parent, name, QString::fromUtf8("\u25C0 Back"));
    return b;
}

std::vector<ScreenPoint> points(std::initializer_list<ScreenPoint> p) { return {p}; }

}  // namespace

// The pages must be built before the names, zone captions and showPage calls at the end, since
// those reach into widgets that buildOverall and buildDrillDowns create.
GameAnalysisForm::GameAnalysisForm(const MatchState& state, const MatchEventLog& log, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), log_(log) {
    setObjectName("frmGameAnalysis");
    setWindowTitle("Game Analysis");

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);

    // Banner with the four page tabs and the side boxes; Close is at the foot.
    auto* header = new QFrame(this);
    header->setObjectName("imgHeader");
    header->setAutoFillBackground(true);
    QPalette pal = header->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Highlight));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::HighlightedText));
    header->setPalette(pal);
    auto* bar = new QHBoxLayout(header);
    bar->setContentsMargins(10, 4, 6, 4);
    auto* title = new QLabel("Game Analysis", header);
    QFont tf = title->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() * 1.5);
    title->setFont(tf);
    // The application's style sheet colours labels itself: the banner's
    // light text is asked for by name.
    title->setStyleSheet("color: palette(highlighted-text);");
    bar->addWidget(title);
    bar->addStretch();
    tabs_ = new QButtonGroup(this);
    tabs_->setExclusive(true);
    const char* tabNames[4] = {"imgOverall", "imgInd", "imgPoss", "imgGoal"};
    const char* tabTexts[4] = {"Overall", "Individual", "Possessions", "Goals"};
    for (int i = 0; i < 4; ++i) {
        auto* tab = new QPushButton(tabTexts[i], header);
        tab->setObjectName(tabNames[i]);
        tab->setCheckable(true);
        // The button's id is the page number that showPage receives, so the tabs must stand in the
        // order of the Page values.
        tabs_->addButton(tab, i);
        bar->addWidget(tab);
    }
    // idClicked comes from clicks only, so checking a tab from showPage does not call showPage
    // again.
    connect(tabs_, &QButtonGroup::idClicked, this, [this](int id) { showPage(static_cast<Page>(id)); });
    bar->addSpacing(12);
    auto* boxColumn = new QVBoxLayout;
    boxColumn->setSpacing(2);
    for (Side side : {Side::Team1, Side::Team2}) {
        const auto t = static_cast<std::size_t>(sideIndex(side));
        auto* box = new QComboBox(header);
        box->setObjectName(side == Side::Team1 ? "cmbTeam1" : "cmbTeam2");
        for (const std::string& choice : analysisChoices(state, side)) box->addItem(toQString(choice));
        box->setCurrentText(toQString(std::string(kViewNone)));
        box->setMaxVisibleItems(24);
        // activated is sent for the user's own choice, not for setCurrentText, so filling the box
        // here causes no redraw; choose calls boxChosen itself for the same reason.
        connect(box, &QComboBox::activated, this, [this, side] { boxChosen(side); });
        keepRoomWhenHidden(box);
        boxes_[t] = box;
        boxColumn->addWidget(box);
    }
    bar->addLayout(boxColumn);
    outer->addWidget(header);
    choiceNote_ = new QLabel(this);
    choiceNote_->setObjectName("lblChooseNote");
    choiceNote_->setStyleSheet(emptyNoteStyle());
    // The note comes and goes with the choice; the pages below stay put.
    keepRoomWhenHidden(choiceNote_);
    outer->addWidget(choiceNote_);

    // As large as its largest page: the window keeps one size on every page.
    body_ = new QStackedWidget(this);
    // The order of adding fixes the indexes used by showPage, drillDown and backToTables: 0 the
    // tables, 1 the drill-downs, 2 the possessions and 3 the goals.
    body_->addWidget(buildOverall());
    body_->addWidget(buildDrillDowns());

    // The view starts at 60, 50 on the 800 by 600 screen; the captions below are placed in those
    // screen coordinates, not relative to the canvas.
    possessions_ = new AnalysisCanvas(this, "imgGround", QRectF(60, 50, 660, 520));
    possessions_->setGround(state.groundLength, state.groundWidth);
    possessions_->setPictures({{kGroundFrame, false}});
    possessions_->setCaptions({{toQString(state.homeTeam()), {80, 330}}, {toQString(state.awayTeam()), {570, 330}}});
    body_->addWidget(possessions_);

    goals_ = new AnalysisCanvas(this, "imgGoalChart", QRectF(150, 50, 510, 400));
    goals_->setGround(state.groundLength, state.groundWidth);
    goals_->setPictures({{kGoalFrame, true}});
    // The first list places the shapes, large ones at x 250 and small ones at 255, and the second
    // the labels, which start at 270 and stand 20 apart.
    goals_->setLegend(points({{250, 70}, {255, 92}, {250, 110}, {255, 132}}),
                      points({{270, 70}, {270, 90}, {270, 110}, {270, 130}}));
    body_->addWidget(goals_);
    outer->addWidget(body_, 1);
    addCloseRow(this, outer);

    names_[0]->setText(toQString(state.homeTeam()));
    names_[1]->setText(toQString(state.awayTeam()));
    const auto captions = zoneCaptions(state);
    // The labels are looked up by the object names that buildDrillDowns gave them, 0 to 4. The
    // result is used without a test, so there must be no more captions than those five labels.
    for (std::size_t z = 0; z < captions.size(); ++z) {
        findChild<QLabel*>(QString("lblZoneInd_%1").arg(z))->setText(toQString(captions[z]));
    }
    // Every page filled once, so the window opens at the size it keeps.
    showPage(Page::Individual);
    showPage(Page::Overall);
}

// Builds the page behind both Overall and Individual. The left grid stays for both; the right half
// is a stack whose first entry holds the away club's tables and whose second holds the player
// view.
QWidget* GameAnalysisForm::buildOverall() {
    tables_ = new QWidget(this);
    auto* row = new QHBoxLayout(tables_);
    row->setContentsMargins(0, 0, 0, 0);
    tablesRow_ = row;
    auto* left = new QGridLayout;
    auto* overallRight = new QWidget(tables_);
    auto* right = new QGridLayout(overallRight);
    right->setContentsMargins(0, 0, 0, 0);
    for (QGridLayout* g : {left, right}) {
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
    }
    names_[0] = heading(tables_, "lblT1Name");
    names_[1] = heading(overallRight, "lblT2Name");
    // Only the left name needs this, because the right one disappears together with its entry of
    // the stack.
    keepRoomWhenHidden(names_[0]);
    left->addWidget(names_[0], 0, 1);
    right->addWidget(names_[1], 0, 1);
    for (int t = 0; t < 2; ++t) {
        for (int k = 0; k < kTables; ++k) {
            // The away tables belong to the widget inside the stack, so switching the stack hides
            // them without touching them one by one.
            QWidget* owner = t == 0 ? tables_ : overallRight;
            // Object names combine side and row, as in flexT1Zone or flexT2HO.
            QTableWidget* g = makeResultGrid(owner, QString("flexT%1%2").arg(t + 1).arg(kRowNames[k]));
            fillWidthOfPanel(g);
            summary_[static_cast<std::size_t>(t)][static_cast<std::size_t>(k)] = g;
            (t == 0 ? left : right)->addWidget(g, k + 1, 1, Qt::AlignTop);
        }
    }
    // The drill-down buttons of each row: home players, both, away players.
    static const char* const kButtonNames[kTables][3] = {{"imgZoneT1", "imgBothZone", "imgZoneT2"},
                                                         {"imgUsageT1", "imgUsageBoth", "imgUsageT2"},
                                                         {"imgMarkT1", "imgMarkBoth", "imgMarkT2"},
                                                         {"imgRunT1", "imgRunBoth", "imgRunT2"},
                                                         {"imgHoT1", "imgHoBoth", "imgHoT2"}};
    for (int k = 0; k < kTables; ++k) {
        for (int b = 0; b < 3; ++b) {
            const QString who = b == 0   ? toQString(state_.homeTeam())
                                : b == 2 ? toQString(state_.awayTeam())
                                         : QString("both clubs'");
            // The home button stands left of the home tables in the left grid; the other two
            // belong to the right grid, in columns 0 and 2 on either side of the away tables.
            QToolButton* button = drillButton(b == 0 ? tables_ : overallRight, kButtonNames[k][b],
                                              QString("List %1 players' %2").arg(who, kRowWhat[k]));
            keepRoomWhenHidden(button);
            drillButtons_.push_back(button);
            if (b == 0) {
                left->addWidget(button, k + 1, 0, Qt::AlignTop);
            } else {
                right->addWidget(button, k + 1, b == 1 ? 0 : 2, Qt::AlignTop);
            }
            const auto kind = static_cast<Drill>(k);
            // The two flags say which clubs are listed: b of 0 gives true and false, 1 gives true
            // and true, 2 gives false and true. Both numbers are captured by value, as the loops
            // move on.
            connect(button, &QToolButton::clicked, this, [this, kind, b] { drillDown(kind, b != 2, b != 0); });
        }
    }
    // An empty row below the last table takes up the spare height, so the tables stay together at
    // the top.
    left->setRowStretch(kTables + 1, 1);
    right->setRowStretch(kTables + 1, 1);
    // The tables take their half of the page.
    left->setColumnStretch(1, 1);
    right->setColumnStretch(1, 1);
    // Has to remain the first item of the row, because showPage changes the stretch of item 0.
    row->addLayout(left, 1);
    auto* divider = new QFrame(tables_);
    divider->setObjectName("imgBorder");
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    keepRoomWhenHidden(divider);
    divider_ = divider;
    row->addWidget(divider);

    // The individual page: one player (or side) beside his opponents, and
    // his charts in small.
    auto* player = new QWidget(tables_);
    player->setObjectName("playerView");
    auto* pv = new QHBoxLayout(player);
    pv->setContentsMargins(0, 0, 0, 0);
    auto* beside = new QVBoxLayout;
    compare_ = makeResultGrid(player, "flexPlayerCompare");
    beside->addWidget(compare_, 0, Qt::AlignTop);
    // The dots' legend under the table: beside the small charts it would
    // stand over the goal end.
    constexpr QRectF kLegendView(0, 0, 150, 82);
    // This canvas has its own small coordinates starting at 0, 0 and is fixed at the view's size,
    // so it is painted at a scale of 1.
    auto* legend = new AnalysisCanvas(player, "imgLegend_small", kLegendView);
    legend->setFixedSize(kLegendView.size().toSize());
    legend->setLegend(points({{4, 4}, {9, 26}, {4, 44}, {9, 66}}), points({{24, 4}, {24, 24}, {24, 44}, {24, 64}}));
    beside->addWidget(legend);
    beside->addStretch(1);
    pv->addLayout(beside);
    // Room above the goal end and below the ground for each chart's lines.
    small_ = new AnalysisCanvas(player, "imgGround_small", QRectF(320, -10, 475, 632));
    // The view reaches from y -10 to 622, past both ends of the 600-high screen, to make that
    // room.
    small_->setGround(state_.groundLength, state_.groundWidth);
    small_->setPictures({{kGoalSmallFrame, true}, {kGroundSmallFrame, false}});
    small_->setCaptions({{toQString(state_.homeTeam()), {340, 433}}, {toQString(state_.awayTeam()), {680, 433}}});
    pv->addWidget(small_, 1);

    right_ = new QStackedWidget(tables_);
    right_->addWidget(overallRight);
    right_->addWidget(player);
    row->addWidget(right_, 1);
    return tables_;
}

// Creates the stack of lists that the drill-down buttons open: 0 for zones, 1 for usage, 2 for a
// single grid that marks, runs and hit-outs share, each replacing what the last one showed.
// drillDown selects the pages by these numbers.
QWidget* GameAnalysisForm::buildDrillDowns() {
    drills_ = new QStackedWidget(this);

    auto* zone = new QFrame(drills_);
    zone->setObjectName("frmZoneInd");
    auto* zl = new QGridLayout(zone);
    static const char* const kZoneGrids[5] = {"flexZoneFF", "flexZoneF", "flexZoneC", "flexZoneB", "flexZoneBF"};
    for (int z = 0; z < 5; ++z) {
        zoneGrids_[static_cast<std::size_t>(z)] = makeResultGrid(zone, kZoneGrids[z]);
        zl->addWidget(zoneGrids_[static_cast<std::size_t>(z)], z, 0);
        zl->addWidget(heading(zone, QString("lblZoneInd_%1").arg(z)), z, 1, Qt::AlignTop);
    }
    QPushButton* zoneBack = backButton(zone, "imgZoneBack");
    zl->addWidget(zoneBack, 5, 0, Qt::AlignLeft);
    zl->setColumnStretch(1, 1);
    drills_->addWidget(zone);

    auto* usage = new QFrame(drills_);
    usage->setObjectName("frmUsageInd");
    auto* ul = new QGridLayout(usage);
    static const char* const kUsageGrids[3] = {"flexUsageIndSKick", "flexUsageIndLKick", "flexUsageIndHBall"};
    // The digits become part of the object names. They continue the prefix of the zone labels,
    // whose numbers are 0 to 4, so a lookup by name does not confuse the two groups. The rows must
    // follow the order of DisposalKind, as drillDown casts the row number to it.
    static const char* const kUsageLabels[3][2] = {{"9", "Short Kick"}, {"8", "Long Kick"}, {"7", "Handball"}};
    for (int k = 0; k < 3; ++k) {
        usageGrids_[static_cast<std::size_t>(k)] = makeResultGrid(usage, kUsageGrids[k]);
        ul->addWidget(usageGrids_[static_cast<std::size_t>(k)], k, 0);
        ul->addWidget(heading(usage, QString("lblZoneInd_%1").arg(kUsageLabels[k][0]), kUsageLabels[k][1]), k, 1,
                      Qt::AlignTop);
    }
    QPushButton* usageBack = backButton(usage, "imgUsageBack");
    ul->addWidget(usageBack, 3, 0, Qt::AlignLeft);
    ul->setColumnStretch(1, 1);
    drills_->addWidget(usage);

    auto* other = new QFrame(drills_);
    other->setObjectName("frmOtherInd");
    auto* ol = new QVBoxLayout(other);
    otherGrid_ = makeResultGrid(other, "flexOtherInd");
    ol->addWidget(otherGrid_);
    QPushButton* otherBack = backButton(other, "imgOtherBack");
    ol->addWidget(otherBack, 0, Qt::AlignLeft);
    ol->addStretch();
    drills_->addWidget(other);

    for (QPushButton* b : {zoneBack, usageBack, otherBack}) {
        connect(b, &QPushButton::clicked, this, &GameAnalysisForm::backToTables);
    }
    return drills_;
}

// Keeps one window per parent, found among its direct children by the object name set in the
// constructor. A window found this way returns to the overall page with its box choices kept, and
// goes on showing the state and log it was built with. Without a parent there is nowhere to look,
// so a new window is made on every call.
GameAnalysisForm* GameAnalysisForm::openGameAnalysis(QWidget* parent, const MatchState& state,
                                                     const MatchEventLog& log) {
    auto* form = parent != nullptr ? parent->findChild<GameAnalysisForm*>("frmGameAnalysis", Qt::FindDirectChildrenOnly)
                                   : nullptr;
    if (form == nullptr) {
        form = new GameAnalysisForm(state, log, parent);
    } else {
        form->showPage(Page::Overall);
    }
    form->show();
    form->raise();
    return form;
}

void GameAnalysisForm::showEvent(QShowEvent* event) {
    // Done on the first showing only, so a size the user has chosen survives hiding and reopening.
    if (!sized_) {
        // Its pages are measured only once they show: the window takes the
        // size they ask for now, before the screen places it, and is centred
        // at the size it keeps.
        sized_ = true;
        // The layout must be brought up to date first, because adjustSize relies on the size it
        // asks for.
        layout()->activate();
        adjustSize();
    }
    QWidget::showEvent(event);
}

// The side is a column of tables, not necessarily a club: the individual page puts its choice into
// side 0 whichever box it came from.
void GameAnalysisForm::fillSummary(int side, const SummaryTables& t) {
    auto& grids = summary_[static_cast<std::size_t>(side)];
    showGrid(grids[0], t.zone, resultLook());
    showGrid(grids[1], t.usage, resultLook());
    showGrid(grids[2], t.marking, resultLook());
    showGrid(grids[3], t.running, resultLook());
    showGrid(grids[4], t.hitOuts, resultLook());
}

// Fills both clubs' summaries and also gives the zone lists a first content with both clubs; a
// zone button later overwrites those lists with its own selection.
void GameAnalysisForm::fillOverallStats() {
    const auto page = overallPage(state_, log_);
    fillSummary(0, page[0]);
    fillSummary(1, page[1]);
    for (int z = 0; z < 5; ++z) {
        // Grids count from 0 and zones from 1, so the first grid asks for zone 1 and the last for
        // zone 5.
        showGrid(zoneGrids_[static_cast<std::size_t>(z)], zoneDrillDown(state_, log_, true, true, z + 1),
                 resultLook(4));
    }
}

// Fills the lists for the clubs asked for and only then brings them to the front. page_ and the
// checked tab stay as they are, so a drill-down counts as part of the overall page, and either a
// Back button or the Overall tab leads out of it.
void GameAnalysisForm::drillDown(Drill kind, bool team1, bool team2) {
    switch (kind) {
    case Drill::Zone:
        for (int z = 0; z < 5; ++z) {
            showGrid(zoneGrids_[static_cast<std::size_t>(z)], zoneDrillDown(state_, log_, team1, team2, z + 1),
                     resultLook(4));
        }
        drills_->setCurrentIndex(0);
        break;
    case Drill::Usage:
        for (int k = 0; k < 3; ++k) {
            // Row 0, the short kicks, becomes kind 1, long kicks 2 and handballs 3.
            showGrid(usageGrids_[static_cast<std::size_t>(k)],
                     usageDrillDown(state_, log_, team1, team2, static_cast<DisposalKind>(k + 1)), resultLook(7));
        }
        drills_->setCurrentIndex(1);
        break;
    case Drill::Marking:
        showGrid(otherGrid_, markDrillDown(state_, log_, team1, team2), resultLook(22));
        drills_->setCurrentIndex(2);
        break;
    case Drill::Running:
        showGrid(otherGrid_, runDrillDown(state_, log_, team1, team2), resultLook(22));
        drills_->setCurrentIndex(2);
        break;
    case Drill::HitOuts:
        showGrid(otherGrid_, hitOutDrillDown(state_, log_, team1, team2), resultLook(22));
        drills_->setCurrentIndex(2);
        break;
    }
    body_->setCurrentIndex(1);
}

// The summary tables keep what they showed; nothing is refilled.
void GameAnalysisForm::backToTables() { body_->setCurrentIndex(0); }

// Switches page in a set order: shared widgets are shown or hidden, old charts are emptied, the
// page is filled, and at the end the last choice is drawn again if there is one. On the overall
// page that last step does nothing, since redraw has no work there.
void GameAnalysisForm::showPage(Page page) {
    // Must be set first, because redraw and showChoiceNote below decide by it.
    page_ = page;
    tabs_->button(static_cast<int>(page))->setChecked(true);
    const bool overall = page == Page::Overall;
    const bool individual = page == Page::Individual;
    for (QComboBox* box : boxes_) box->setVisible(!overall);
    // The left name heads the home tables or the chosen player; the two chart pages do without it.
    names_[0]->setVisible(overall || individual);
    for (QWidget* b : drillButtons_) b->setVisible(overall);
    divider_->setVisible(overall);
    // The two sides' tables share the page; a player's tables leave his
    // comparison and charts the room.
    tablesRow_->setStretch(0, overall ? 1 : 0);
    for (QTableWidget* g : summary_[0]) fillWidthOfPanel(g, overall);
    right_->setCurrentIndex(individual ? 1 : 0);
    // The charts are emptied whichever page is opened, and redraw fills only the one that is
    // showing, so the others hold no outdated dots.
    possessions_->clear();
    goals_->clear();
    small_->clear();
    switch (page) {
    case Page::Overall:
        // The individual page writes its choice into this label and into the left tables, so both
        // must be set back to the home club here.
        names_[0]->setText(toQString(state_.homeTeam()));
        fillOverallStats();
        body_->setCurrentIndex(0);
        break;
    // The player view is filled with the empty choice first if no box was ever used; otherwise the
    // redraw at the end supplies it.
    case Page::Individual:
        // Until a box is chosen the page shows nobody's figures, not the
        // overall page's tables left behind.
        if (!chosen_) fillIndividual(Side::Team2, toQString(std::string(kViewNone)));
        body_->setCurrentIndex(0);
        break;
    case Page::Possessions: body_->setCurrentIndex(2); break;
    case Page::Goals: body_->setCurrentIndex(3); break;
    }
    // The page shows what the boxes say, whichever page they were set on.
    if (chosen_) redraw(*chosen_);
    showChoiceNote();
}

void GameAnalysisForm::showChoiceNote() {
    const auto none = [](const QComboBox* box) { return fromQString(box->currentText()) == kViewNone; };
    // One box with a choice is enough to make the note go away. On the overall page the text lacks
    // its ending, but the label is hidden there.
    const bool nothing = none(boxes_[0]) && none(boxes_[1]);
    QString what;
    switch (page_) {
    case Page::Individual: what = "to see its figures and charts beside its direct opponents'"; break;
    case Page::Possessions: what = "to put a dot where each of its possessions was won"; break;
    case Page::Goals: what = "to mark where each of its goals and behinds was kicked from"; break;
    case Page::Overall: break;
    }
    choiceNote_->setText("Choose a club or one of its players in a box at the top right " + what + ".");
    choiceNote_->setVisible(nothing && page_ != Page::Overall);
}

// Does in code what a user's pick does. A text that is not in the list leaves the box as it was,
// and the redraw then uses the choice already there.
void GameAnalysisForm::choose(Side box, const QString& text) {
    QComboBox* b = boxes_[static_cast<std::size_t>(sideIndex(box))];
    b->setCurrentText(text);
    boxChosen(box);
}

// Remembers the box used last, because the individual page shows one choice at a time and takes it
// from that box, even when the other one also holds a name.
void GameAnalysisForm::boxChosen(Side box) {
    chosen_ = box;
    redraw(box);
    showChoiceNote();
}

// Redraws the current page only. The two chart pages combine the choices of both boxes, so the
// argument matters just to the individual page.
void GameAnalysisForm::redraw(Side box) {
    const std::string t1 = fromQString(boxes_[0]->currentText());
    const std::string t2 = fromQString(boxes_[1]->currentText());
    switch (page_) {
    case Page::Possessions: possessions_->setScene(possessionChart(state_, log_, t1, t2, false)); break;
    case Page::Goals: goals_->setScene(goalChart(state_, log_, t1, t2, false)); break;
    case Page::Individual: fillIndividual(box, boxes_[static_cast<std::size_t>(sideIndex(box))]->currentText()); break;
    case Page::Overall: break;
    }
}

// Shows one choice, a player or a whole side, in the left tables, the comparison and the small
// charts. The charts take the side that the view reports, not the box, so tables and dots rest on
// the same result.
void GameAnalysisForm::fillIndividual(Side box, const QString& text) {
    const std::string choice = fromQString(text);
    names_[0]->setText(text);
    const IndividualView v = individualView(state_, log_, choice, box);
    fillSummary(0, v.summary);
    showGrid(compare_, v.compare, resultLook());
    small_->setScene(individualCharts(state_, log_, choice, v.side));
}

}  // namespace quendara

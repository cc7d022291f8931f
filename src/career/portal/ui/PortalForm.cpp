#include "career/portal/ui/PortalForm.h"

#include "career/portal/ui/TaskInputGate.h"
#include "career/round/ui/GameStatsOpening.h"
#include "career/round/ui/RoundScreenForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

#include "career/fixture/FixtureFile.h"
#include "career/portal/PortalData.h"
#include "career/portal/PortalViews.h"
#include "career/records/SeasonRecord.h"
#include "career/season/SeasonLadder.h"
#include "career/season/SeasonWinners.h"
#include "career/tasks/DeveloperTasks.h"
#include "career/tasks/RookieTasks.h"
#include "career/tasks/TradeTasks.h"
#include "data/CareerStore.h"
#include "data/FileNames.h"
#include "data/FinalsWeeks.h"
#include "data/Lookups.h"
#include "data/OleDate.h"
#include "data/files/CareerPaths.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/EmptyNote.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/GridColumns.h"
#include "data/ui/GridView.h"
#include "data/ui/PageFit.h"
#include "data/ui/TableColumns.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "market/ui/ScoutingForm.h"
#include "matchday/ui/LineupForm.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPortal = "Quendara Career Portal";

// A panel's grid; a club's code carries its name (showGrid's doing).
// `ownClub`'s row, where the panel lists clubs, reads in bold.
void showPanel(QTableWidget* grid, const Grid& table, const std::string& ownClub = {}) {
    // The ladder's places are figures too.
    showGrid(grid, table, {.figuresFrom = 0});
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        bool own = false;
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.headings.size(); ++c) {
            if (table.headings[c] != "Team") continue;
            const std::string& club = table.rows[r][c].text;
            own = own || (!ownClub.empty() && club == ownClub);
        }
        if (!own) continue;
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (QTableWidgetItem* item = grid->item(static_cast<int>(r), c)) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
    // Bold text is wider: the columns are measured again.
    widenColumnsToFit(grid);
}

// The injuries and reports panels are narrow. Every column stays in view:
// the club and the figure take what they need, the name what it needs while
// the injury or charge keeps room for a few words a line, and the injury the
// rest, over more lines where its text is wider than its column.
constexpr int kClubPanelName = 0;
constexpr int kClubPanelText = 2;
constexpr int kClubPanelTextShare = 90;

int cellsWidth(const QTableWidget* grid, int column, bool longestWord) {
    int width = grid->horizontalHeader()->sectionSizeHint(column);
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 4;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, column);
        if (item == nullptr) continue;
        const QFontMetrics metrics(item->font());
        const QStringList words = longestWord ? item->text().split(' ', Qt::SkipEmptyParts) : QStringList{item->text()};
        for (const QString& w : words) width = std::max(width, metrics.horizontalAdvance(w) + margin);
    }
    return width;
}

void fitClubPanel(QTableWidget* grid) {
    QHeaderView* header = grid->horizontalHeader();
    if (grid->columnCount() <= kClubPanelText) {
        header->setSectionResizeMode(QHeaderView::Stretch);
        grid->resizeRowsToContents();
        return;
    }
    header->setSectionResizeMode(QHeaderView::Fixed);
    int room = grid->viewport()->width();
    for (int c = 0; c < grid->columnCount(); ++c) {
        if (c == kClubPanelName || c == kClubPanelText) continue;
        grid->setColumnWidth(c, cellsWidth(grid, c, false));
        room -= grid->columnWidth(c);
    }
    // Names read whole while the injury keeps room for a few words a line;
    // only a panel too narrow for that wraps a name too.
    const int nameWhole = cellsWidth(grid, kClubPanelName, false);
    const int textRoom = std::max(cellsWidth(grid, kClubPanelText, true),
                                  std::min(cellsWidth(grid, kClubPanelText, false), kClubPanelTextShare));
    const int name = std::max(cellsWidth(grid, kClubPanelName, true), std::min(nameWhole, room - textRoom));
    grid->setColumnWidth(kClubPanelName, name);
    grid->setColumnWidth(kClubPanelText, std::max(cellsWidth(grid, kClubPanelText, true), room - name));
    grid->resizeRowsToContents();
}

void showClubPanel(QTableWidget* grid, const Grid& table) {
    showPanel(grid, table);
    fitClubPanel(grid);
}

// Fits a club panel again when its grid takes its size.
struct ClubPanelResize : QObject {
    QTableWidget* grid;
    explicit ClubPanelResize(QTableWidget* g) : QObject(g), grid(g) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) fitClubPanel(grid);
        return false;
    }
};

constexpr const char* kTaskStyle =
    "QPushButton { background: rgb(239, 235, 222); color: black; border: 1px solid #a0a0a0; padding: 2px 8px;"
    " min-height: 22px;"
    " text-align: left; }"
    "QPushButton:hover:enabled { background: red; color: white; }"
    "QPushButton:disabled { color: #a0a0a0; }";

struct TaskLabel {
    Task task;
    const char* name;
};

struct PhaseFrame {
    SeasonPhase phase;
    const char* frame;
    const char* caption;
    std::vector<TaskLabel> tasks;
    const char* sim;
    const char* simEntire;
    const char* simEntireCaption;
};

const std::vector<PhaseFrame>& phaseFrames() {
    using enum Task;
    static const std::vector<PhaseFrame> frames = {
        {SeasonPhase::Break,
         "frmBreak",
         "Break",
         {{PlayerContracts, "cmdBreak_contracts"},
          {SelectLeadership, "cmdBreak_leadership"},
          {Advance, "cmdBreak_advance"}},
         "cmdBreak_Sim",
         "cmdBreak_SimEntire",
         "Sim Entire Break"},
        {SeasonPhase::Off,
         "frmOff",
         "Off-season",
         {{Training, "cmdOff_Training"},
          {PlayerContracts, "cmdOff_Contracts"},
          {TradeWeek, "cmdOff_trade"},
          {NationalDraft, "cmdOff_national"},
          {PreseasonDraft, "cmdOff_predraft"},
          {RookieDraft, "cmdOff_rookieDraft"},
          {Advance, "cmdOff_advance"}},
         "cmdOff_Sim",
         "cmdOff_SimEntire",
         "Sim Entire Off-season"},
        {SeasonPhase::Pre,
         "frmPre",
         "Pre-season",
         {{Training, "cmdPre_training"},
          {SelectLineup, "cmdPre_lineup"},
          {PlayWeeksGames, "cmdpre_Play"},
          {Advance, "cmdPre_advance"}},
         "cmdPre_Sim",
         "cmdPre_SimEntire",
         "Sim Entire Pre-season"},
        {SeasonPhase::Season,
         "frmSeason",
         "Season",
         {{Training, "cmdSeason_Training"},
          {SelectLineup, "cmdSeason_lineup"},
          {PlayWeeksGames, "cmdSeason_Play"},
          {Reserves, "cmdSeason_reserves"},
          {PlayerContracts, "cmdSeason_contracts"},
          {ScoutPlayers, "cmdSeason_scout"},
          {Advance, "cmdSeason_advance"}},
         "cmdSeason_Sim",
         "cmdSeason_SimEntire",
         "Sim Entire Season"},
        {SeasonPhase::Finals,
         "frmFinals",
         "Finals",
         {{Training, "cmdFinals_training"},
          {SelectLineup, "cmdFinals_lineup"},
          {PlayWeeksGames, "cmdFinals_play"},
          {Reserves, "cmdFinals_reserves"},
          {PlayerContracts, "cmdFinals_contracts"},
          {ScoutPlayers, "cmdFinals_scout"},
          {Awards, "cmdFinals_awards"},
          {Advance, "cmdFinals_advance"}},
         "cmdFinals_Sim",
         "cmdFinals_SimEntire",
         "Sim Entire Finals"},
    };
    return frames;
}

constexpr const char* kSimEntireNote = "\r\nNote: Press [Esc] at anytime to stop simming";

struct SimQuestion {
    QString text;
    QString title;
};

// Esc stops a simulation in every phase: every question says so.
SimQuestion simQuestion(SeasonPhase phase, bool entire) {
    if (!entire)
        return {QString("Are you sure you want to sim the remaining week's tasks?") + kSimEntireNote, "Sim Week"};
    const QString tail = QString(
                             " This may take a few minutes depending on how many weeks are left and the speed of "
                             "the computer.") +
                         kSimEntireNote;
    switch (phase) {
    case SeasonPhase::Break: return {"Are you sure you want to sim the ENTIRE rest of the break?" + tail, "Sim Break"};
    case SeasonPhase::Off:
        return {"Are you sure you want to sim the ENTIRE rest of the off-season?" + tail, "Sim Off-season"};
    case SeasonPhase::Pre:
        return {"Are you sure you want to sim the ENTIRE rest of the pre-season?" + tail, "Sim Pre-season"};
    case SeasonPhase::Season:
        return {"Are you sure you want to sim the ENTIRE rest of the season?" + tail, "Sim Season"};
    default: return {"Are you sure you want to sim the ENTIRE rest of the finals?" + tail, "Sim Finals"};
    }
}

QString q(std::string_view text) { return toQString(std::string(text)); }

QTableWidget* makeGrid(const char* name) {
    auto* grid = new QTableWidget;
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // Rows as tall as the game's other grids, not the style's roomy default.
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
    grid->horizontalHeader()->setStretchLastSection(true);
    // A header and five rows; more scroll.
    grid->setMinimumHeight(grid->horizontalHeader()->sizeHint().height() + 5 * (grid->fontMetrics().height() + 4) +
                           2 * grid->frameWidth());
    return grid;
}

// The user's line-up for the round, as the team selection screen shows it.
UserForm lineupForm(const fs::path& gameRoot, Settings& settings, const PortalLinks::Opener& openStats) {
    return [gameRoot, &settings, openStats](WeekContext& ctx) {
        const CareerState& st = ctx.state;
        LineupFormContext c;
        c.setup.mode = SelectionMode::OwnClub;
        c.setup.current22 = true;
        c.setup.controlledTeam = st.controlledTeam;
        c.setup.homeTeam = st.controlledTeam;
        c.setup.rookieListPlays = st.seasonPhase == SeasonPhase::Pre;
        c.rosterFolder = st.rosterPath;
        c.card = {CareerPaths(st.careerRoot).seasonStatsDb(), pathNoCase(gameRoot / kDataFolder, kCareerStatsDb), true,
                  settings.startYear - 1, st.weekDate};
        c.seasonPhase = st.seasonPhase;
        c.currentRound = st.currentRound;
        c.matchDateText = shortDateText(st.weekDate);
        if (openStats) c.openStats = [openStats](QWidget* owner, bool) { openStats(owner); };
        // "Auto": the pick the computer would make for the club this week.
        c.autoPick = [folder = st.rosterPath, phase = st.seasonPhase, date = st.weekDate, &random = ctx.random](
                         const std::string& club) { return computerPick(folder, club, phase, date, random); };
        auto* form = new LineupForm(std::move(c));
        form->setAttribute(Qt::WA_DeleteOnClose);
        // The pre-season's selection is made before anything else; in the
        // season and the finals the form stays open beside the portal. The
        // modality is fixed before the window first shows: changing it on a
        // visible window leaves the portal blocked.
        const bool waits = st.seasonPhase == SeasonPhase::Pre;
        form->setWindowModality(waits ? Qt::ApplicationModal : Qt::NonModal);
        form->show();
        if (waits) {
            QPointer<LineupForm> guard(form);
            QEventLoop loop;
            QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
            if (guard) loop.exec();
        }
        return true;
    };
}

}  // namespace

PortalForm* PortalForm::open(CareerState& state, const fs::path& gameRoot, Settings& settings, Random& random,
                             WeekTaskTable taskTable, PortalLinks links, Prompts& prompts, QWidget* parent) {
    if (!links.endProgram) {
        links.endProgram = [](QWidget*) {
            if (closeOtherWindows(nullptr)) QCoreApplication::quit();
        };
    }
    if (!links.gameByGame) {
        links.gameByGame = [&state](QWidget* portal) { openGameStats(state.careerRoot, 0, 0, portal); };
    }
    if (!taskTable.tasks[Task::SelectLineup].user)
        taskTable.tasks[Task::SelectLineup].user = lineupForm(gameRoot, settings, links.lineupStats);
    // The week's matches on the match screen, once the round can be played.
    if (TaskHalves& play = taskTable.tasks[Task::PlayWeeksGames]; play.computer && !play.user) {
        RoundScreenSeams seams;
        seams.openStats = links.lineupStats;
        play.user = roundScreenTask(seams);
    }
    if (auto& scout = taskTable.tasks[Task::ScoutPlayers]; scout.computer && !scout.user) {
        scout.user = [](WeekContext& ctx) {
            return openScoutingForm(scoutingWeek(ctx), ctx.state.weekDate, ctx.random);
        };
    }
    // The developer's shortcuts to the market's forms: the same forms as
    // the tasks, opened outside the week's order, counting no step.
    const std::pair<DeveloperButton, Task> shortcuts[] = {{DeveloperButton::PlayerContracts, Task::PlayerContracts},
                                                          {DeveloperButton::PlayerScouting, Task::ScoutPlayers},
                                                          {DeveloperButton::NationalDraft, Task::NationalDraft},
                                                          {DeveloperButton::RookieDraft, Task::RookieDraft},
                                                          {DeveloperButton::PreseasonDraft, Task::PreseasonDraft}};
    for (const auto& [button, task] : shortcuts) {
        const UserForm& user = taskTable.tasks[task].user;
        if (user && !taskTable.developer.count(button)) {
            taskTable.developer[button] = [user](WeekContext& ctx) { user(ctx); };
        }
    }
    // "Trade Week" opens the trade form once the year's picks are cleared;
    // "Sim to 1st week after grand final" shows the retirements after.
    const auto thenForm = [&taskTable](DeveloperButton button, WeekCall form) {
        auto it = taskTable.developer.find(button);
        if (it == taskTable.developer.end() || !it->second || !form) return;
        it->second = [job = it->second, form](WeekContext& ctx) {
            job(ctx);
            form(ctx);
        };
    };
    if (const UserForm& trade = taskTable.tasks[Task::TradeWeek].user)
        thenForm(DeveloperButton::TradeWeek, [trade](WeekContext& ctx) { trade(ctx); });
    if (auto retire = taskTable.developer.find(DeveloperButton::ShowRetirements); retire != taskTable.developer.end())
        thenForm(DeveloperButton::SimToNextYear, retire->second);
    std::unique_ptr<PortalForm> form(
        new PortalForm(state, gameRoot, settings, random, std::move(taskTable), std::move(links), prompts, parent));
    std::string openMessage;
    try {
        openMessage = form->week_->open();
    } catch (const std::exception& e) {
        reportFailure(prompts, parent, kPortal, e);
        state.seasonPhase = SeasonPhase::None;
        return nullptr;
    }
    if (!openMessage.empty()) prompts.inform(parent, kPortal, toQString(openMessage), Prompts::Icon::Information);
    if (!form->week_->openError().empty()) prompts.warn(parent, kPortal, toQString(form->week_->openError()));
    PortalForm* f = form.release();
    f->build();
    f->loadPanels();
    f->displayWeekInfo();
    if (state.crazySim) {
        // A portal opened while crazy sim is on goes on by itself.
        QTimer::singleShot(1000, f, [f] {
            f->week().simulateEntirePhase();
            f->runSimulation();
        });
    }
    return f;
}

PortalForm::PortalForm(CareerState& state, const fs::path& gameRoot, Settings& settings, Random& random,
                       WeekTaskTable taskTable, PortalLinks links, Prompts& prompts, QWidget* parent)
    : QWidget(parent), state_(state), gameRoot_(gameRoot), links_(std::move(links)), prompts_(prompts) {
    setObjectName("frmPreparation");
    week_ = std::make_unique<CareerWeek>(state, gameRoot, settings, random, *this, std::move(taskTable));
}

namespace {

// Label names of a column: home and away of each match.
std::vector<std::string> pairs(const std::string& home, const std::string& away, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(home + std::to_string(i));
        names.push_back(away + std::to_string(i));
    }
    return names;
}

std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The developer's buttons scroll in a few rows' room: the week's tasks and
// the injuries keep theirs.
QWidget* scrolledButtons(QWidget* buttons, int room) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName("scrollTempOnly");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(buttons);
    const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    scroll->setMinimumWidth(buttons->sizeHint().width() + bar);
    scroll->setFixedHeight(std::min(buttons->sizeHint().height(), room));
    return scroll;
}

}  // namespace

std::vector<PortalForm::TreeColumn> PortalForm::preTreeColumns() {
    return {{"Group A", pairs("lblgroupAHTeam", "lblgroupAATeam", 0, 4)},
            {"Group B", pairs("lblgroupBHTeam", "lblgroupBATeam", 0, 3)},
            {"Week 2", join(pairs("lblgroupAHTeamW2", "lblgroupAATeamW2", 0, 1),
                            pairs("lblgroupBHTeamW2", "lblgroupBATeamW2", 0, 1))},
            {"Week 3", {"lblgroupAHTeamW30", "lblgroupAATeamW30", "lblgroupBHTeamW30", "lblgroupBATeamW30"}},
            {"Week 4", {"lblgroupAHTeamW4", "lblgroupBHTeamW4"}}};
}

std::vector<PortalForm::TreeColumn> PortalForm::finalsTreeColumns() {
    return {{"WEEK 1: Qualifying Finals and Elimination Finals", pairs("lblfinalsW1H", "lblfinalsW1A", 0, 3)},
            {"WEEK 2: Semi Finals", pairs("lblfinalsW2H", "lblfinalsW2A", 0, 1)},
            {"WEEK 3: Preliminary Finals", pairs("lblfinalsW3H", "lblfinalsW3A", 0, 1)},
            {"WEEK 4: Grand Final", pairs("lblfinalsW4H", "lblfinalsW4A", 0, 0)}};
}

void PortalForm::addProgressParts() {
    notes_ = new QWidget;
    notes_->setObjectName("framNotes");
    auto* notes = new QVBoxLayout(notes_);
    notes->setContentsMargins(0, 0, 0, 0);
    framLoading_ = new QGroupBox;
    framLoading_->setObjectName("framLoading");
    auto* loading = new QVBoxLayout(framLoading_);
    lblLoading_ = new QLabel;
    lblLoading_->setObjectName("lblLoading");
    lblLoading_->setWordWrap(true);
    progressBar_ = new QProgressBar;
    progressBar_->setObjectName("ProgressBar1");
    loading->addWidget(lblLoading_);
    loading->addWidget(progressBar_);
    framLoading_->hide();
    notes->addWidget(framLoading_);
    lblSimProgress_ = new QLabel;
    lblSimProgress_->setObjectName("lblSimProgress");
    lblSimProgress_->setWordWrap(true);
    lblSimProgress_->hide();
    notes->addWidget(lblSimProgress_);
    // The jobs of a new week that failed: said, and run again on request.
    framPending_ = new QWidget;
    framPending_->setObjectName("framPending");
    auto* pending = new QVBoxLayout(framPending_);
    pending->setContentsMargins(0, 0, 0, 0);
    lblPending_ = new QLabel;
    lblPending_->setObjectName("lblPending");
    lblPending_->setWordWrap(true);
    auto* retry = new QPushButton("Run Pending Jobs");
    retry->setObjectName("cmdPendingJobs");
    pending->addWidget(lblPending_);
    pending->addWidget(retry, 0, Qt::AlignLeft);
    framPending_->hide();
    connect(retry, &QPushButton::clicked, this, &PortalForm::runPendingJobs);
    notes->addWidget(framPending_);
    notes->addStretch();
}

// The notes of a step or a simulation show over the task frame of the
// week, in place of its tasks, which cannot be pressed while a step runs or
// the week's jobs wait. Both keep one room, so the frame keeps its height
// and the panels below never move when a note comes; the Sim buttons and
// the Crazy Sim box stay in view.
void PortalForm::fitNotesRoom(int frameWidth) {
    // The tallest the notes take at once: a step's note or the pending
    // jobs' note with its button, and the simulation's line, each on two
    // lines.
    const int line = lblLoading_->fontMetrics().lineSpacing();
    const int loading = framLoading_->minimumSizeHint().height() + line;
    const int pending = 3 * line + framPending_->layout()->spacing() +
                        framPending_->findChild<QPushButton*>("cmdPendingJobs")->sizeHint().height();
    int room = std::max(loading, pending) + notes_->layout()->spacing() + 2 * line;
    // The frames' edges and titles around their tasks, alike in every phase.
    const QGroupBox* frame = frames_.begin()->second;
    const QMargins edges = frame->contentsMargins() + frame->layout()->contentsMargins();
    // The tasks at the width they get (the Break's note wraps).
    const int width = frameWidth - edges.left() - edges.right();
    for (const auto& [phase, part] : taskParts_)
        room = std::max(room, part->hasHeightForWidth() ? part->heightForWidth(width) : part->sizeHint().height());
    for (const auto& [phase, part] : taskParts_) part->setFixedHeight(room);
    notesRoom_->layout()->setContentsMargins(edges.left(), edges.top(), edges.right(), 0);
    notesRoom_->setFixedHeight(edges.top() + room);
}

void PortalForm::fitNotes() {
    if (notesRoom_ == nullptr) return;
    // A step's note stands for the pending jobs' while it runs (it is them
    // run again, or a simulation that runs them first).
    framPending_->setVisible(week_->jobsPending() && framLoading_->isHidden());
    const bool any = !framLoading_->isHidden() || !lblSimProgress_->isHidden() || !framPending_->isHidden();
    notesRoom_->setVisible(any);
    for (const auto& [phase, part] : taskParts_) part->setVisible(!any);
}

void PortalForm::build() {
    // Three columns under the week's heading: the week's tasks with the
    // injuries and reports below them, the calendar and fixture at full
    // height, the cup tree, ladder and finals at full height so that all
    // eighteen clubs show. The window keeps one size that fits a laptop's
    // screen; a panel with more than it can show scrolls inside.
    lblWeek_ = new QLabel;
    lblWeek_->setObjectName("lblWeek");
    QFont bold = lblWeek_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    lblWeek_->setFont(bold);
    lblWeek_->setWordWrap(true);

    // The week's tasks (or the notes of a step), the Crazy Sim box under
    // them, and the injuries from a fixed top down to the foot.
    auto* left = new QVBoxLayout;
    QWidget* tasks = buildTaskFrames();
    left->addWidget(tasks);
    addProgressParts();
    notesRoom_ = new QWidget;
    notesRoom_->setObjectName("framNotesRoom");
    auto* room = new QVBoxLayout(notesRoom_);
    room->addWidget(notes_);
    static_cast<QGridLayout*>(tasks->layout())->addWidget(notesRoom_, 0, 0, Qt::AlignTop);
    left->addWidget(buildTempOnly());
    auto* leftBox = new QWidget;
    leftBox->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    // As wide as the widest phase's captions need, however the style draws
    // them, in every phase: the panels beside it never shift.
    // Every phase's frame as tall as the tallest, so that the panels below
    // stay put as well.
    // Wide enough too for the injuries below: a long name, his club, the
    // injury over two lines at most and its weeks, all in view.
    const QFontMetrics metrics(font());
    int leftWidth = std::max(metrics.horizontalAdvance(QString(52, 'x')), left->sizeHint().width());
    for (const auto& [phase, frame] : frames_) {
        frame->ensurePolished();
        for (QWidget* child : frame->findChildren<QWidget*>()) child->ensurePolished();
        leftWidth = std::max(leftWidth, frame->sizeHint().width());
    }
    fitNotesRoom(leftWidth);
    fitNotes();
    int tasksHeight = 0;
    for (const auto& [phase, frame] : frames_) tasksHeight = std::max(tasksHeight, frame->sizeHint().height());
    tasks->setMinimumHeight(tasksHeight);
    leftBox->setFixedWidth(leftWidth);
    leftBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    QWidget* clubPanels =
        buildGroup(4, {buildGrid("panelInjuries", "flexInjuryPanel"), buildGrid("panelReports", "flexReportPanel")});
    clubPanels->setFixedWidth(leftWidth);

    auto* middle = new QVBoxLayout;
    middle->addWidget(buildGroup(2, {buildFixtures(), buildEvents()}), 1);
    QWidget* right =
        buildGroup(3, {buildTree("panelPreTree", preTreeColumns(), "lblpreWinner",
                                 "Note: Team with lowest winning margin is also eliminated after Week 1"),
                       buildLadder(), buildTree("panelFinalsTree", finalsTreeColumns(), "lblGrannyWinner", {})});
    reserveLadderRoom(right);

    // The two panel columns share the room in fixed parts: what a panel
    // shows (a long event, a wide tree) never widens or squeezes another.
    auto* middleBox = new QWidget;
    middleBox->setLayout(middle);
    middle->setContentsMargins(0, 0, 0, 0);
    for (QWidget* column : {middleBox, right}) column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* columns = new QGridLayout;
    columns->addWidget(leftBox, 0, 0);
    columns->addWidget(clubPanels, 1, 0);
    columns->addWidget(middleBox, 0, 1, 2, 1);
    columns->addWidget(right, 0, 2, 2, 1);
    columns->setRowStretch(1, 1);
    columns->setColumnStretch(1, 4);
    columns->setColumnStretch(2, 5);

    auto* main = new QVBoxLayout(this);
    main->addWidget(lblWeek_);
    main->addLayout(columns, 1);
    main->addWidget(buildLinks());
    auto* backup = new QLabel(
        "Remember to backup your career (Utilities on the main menu, after closing the portal) to protect from data "
        "loss.");
    backup->setObjectName("lblBackup");
    main->addWidget(backup);
    flexInjuryPanel_ = findChild<QTableWidget*>("flexInjuryPanel");
    flexReportPanel_ = findChild<QTableWidget*>("flexReportPanel");

    // The group-2 panel shown first is the calendar, group 4 the injuries.
    groups_[2][0]->hide();
    groups_[2][1]->show();
    groups_[4][0]->show();
    groups_[4][1]->hide();
    cmbSchedRnd_->clear();
    for (int r = 1; r <= state_.seasonLength; ++r) cmbSchedRnd_->addItem(QString::number(r));
    sizeWindowForScreen(this, QSize(1264, 720));
}

QWidget* PortalForm::buildTaskFrames() {
    auto* box = new QWidget;
    // One cell: the week's frame, and over its tasks the notes' room.
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    // Tasks run down a column of four, then a second: every phase's tasks
    // take the same rows, so the frame is as tall in every phase and no
    // room stays empty above the injuries.
    constexpr int kTaskRows = 4;
    for (const PhaseFrame& pf : phaseFrames()) {
        auto* frame = new QGroupBox(pf.caption);
        frame->setObjectName(pf.frame);
        frame->setStyleSheet(kTaskStyle);
        auto* v = new QVBoxLayout(frame);
        auto* part = new QWidget;
        part->setObjectName(QString(pf.frame) + "_tasks");
        auto* grid = new QGridLayout(part);
        grid->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (const TaskLabel& t : pf.tasks) {
            auto* b = new QPushButton(q(taskCaption(t.task)));
            b->setObjectName(t.name);
            b->setEnabled(false);
            grid->addWidget(b, i % kTaskRows, i / kTaskRows);
            ++i;
            taskButtons_[{pf.phase, t.task}] = b;
            const Task task = t.task;
            connect(b, &QPushButton::clicked, this, [this, task] { clickTask(task); });
        }
        for (int c = 0; c < 2; ++c) grid->setColumnStretch(c, 1);
        grid->setRowStretch(kTaskRows, 1);
        if (pf.phase == SeasonPhase::Break) {
            // Under the Break's three tasks, in the row a longer phase fills.
            auto* note =
                new QLabel("Note: Veterans must be nominated during the Break by clicking on 'List Management'");
            note->setObjectName("lblBreak_note");
            note->setWordWrap(true);
            grid->addWidget(note, kTaskRows - 1, 0, 1, 2);
        }
        taskParts_[pf.phase] = part;
        v->addWidget(part);
        v->addStretch();
        auto* sim = new QPushButton("Sim Rest of Week");
        sim->setObjectName(pf.sim);
        auto* entire = new QPushButton(pf.simEntireCaption);
        entire->setObjectName(pf.simEntire);
        auto* sims = new QHBoxLayout;
        sims->addWidget(sim, 1);
        sims->addWidget(entire, 1);
        v->addLayout(sims);
        const SeasonPhase phase = pf.phase;
        connect(sim, &QPushButton::clicked, this, [this, phase, sim] { clickSim(phase, false, sim); });
        connect(entire, &QPushButton::clicked, this, [this, phase, entire] { clickSim(phase, true, entire); });
        frame->hide();
        frames_[pf.phase] = frame;
        layout->addWidget(frame, 0, 0);
    }
    return box;
}

QWidget* PortalForm::buildEvents() {
    auto* panel = new QGroupBox("Events");
    panel->setObjectName("panelEvents");
    auto* v = new QVBoxLayout(panel);
    auto* head = new QHBoxLayout;
    cmbEvtMonth_ = new QComboBox;
    cmbEvtMonth_->setObjectName("cmbEvtMonth");
    for (std::string_view m : kSeasonMonths) cmbEvtMonth_->addItem(q(m));
    lblEvtHeading_ = new QLabel;
    lblEvtHeading_->setObjectName("lblEvtHeading");
    head->addWidget(cmbEvtMonth_);
    head->addWidget(lblEvtHeading_, 1);
    v->addLayout(head);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    const char* names[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int c = 0; c < 7; ++c) {
        auto* h = new QLabel(names[c]);
        h->setObjectName(QString("lbldayheading_%1").arg(c));
        h->setAlignment(Qt::AlignCenter);
        grid->addWidget(h, 0, c);
    }
    for (int i = 0; i < 42; ++i) {
        auto* d = new QPushButton;
        d->setObjectName(QString("lblday_%1").arg(i));
        d->setFlat(true);
        d->setMinimumWidth(34);
        days_[static_cast<std::size_t>(i)] = d;
        grid->addWidget(d, 1 + i / 7, i % 7);
        connect(d, &QPushButton::clicked, this, [this, i] { selectDay(i); });
    }
    v->addLayout(grid);
    lbleventDesc_ = new QLabel;
    lbleventDesc_->setObjectName("lbleventDesc");
    lblEvtWeek_ = new QLabel;
    lblEvtWeek_->setObjectName("lblEvtWeek");
    lblEvtStatus_ = new QLabel;
    lblEvtStatus_->setObjectName("lblEvtStatus");
    // One under another, each as wide as the calendar: an event such as
    // "Start of Off-Season/Trade Week" reads on one line.
    for (QLabel* l : {lbleventDesc_, lblEvtWeek_, lblEvtStatus_}) {
        l->setWordWrap(true);
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        v->addWidget(l);
    }
    v->addStretch();
    connect(cmbEvtMonth_, &QComboBox::currentTextChanged, this, &PortalForm::loadMonth);
    return panel;
}

QWidget* PortalForm::buildFixtures() {
    auto* panel = new QGroupBox("Fixture");
    panel->setObjectName("panelFixtures");
    auto* v = new QVBoxLayout(panel);
    auto* head = new QHBoxLayout;
    auto* lbl = new QLabel("Rnd");
    lbl->setObjectName("lblSchedRnd");
    cmbSchedRnd_ = new QComboBox;
    cmbSchedRnd_->setObjectName("cmbSchedRnd");
    head->addWidget(lbl);
    head->addWidget(cmbSchedRnd_);
    head->addStretch();
    v->addLayout(head);
    flexFixturesPanel_ = makeGrid("flexFixturesPanel");
    // A finals week is drawn once the week before it is played.
    addEmptyNote(flexFixturesPanel_, "No matches drawn for this round yet.");
    v->addWidget(flexFixturesPanel_);
    connect(cmbSchedRnd_, &QComboBox::textActivated, this, [this](const QString& t) { fillFixtures(t.toInt()); });
    return panel;
}

QWidget* PortalForm::buildTree(const char* name, const std::vector<TreeColumn>& columns, const char* winner,
                               const QString& note) {
    auto* panel = new QGroupBox(QString(name) == "panelPreTree" ? "Pre-season Cup" : "Finals");
    panel->setObjectName(name);
    // A short work area scrolls the tree rather than squeezing its names.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    scroll->setWidget(body);
    auto* outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto* grid = new QGridLayout(body);
    grid->setVerticalSpacing(1);
    int rows = 0;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto* h = new QLabel(columns[c].heading);
        QFont f = h->font();
        f.setBold(true);
        h->setFont(f);
        h->setWordWrap(true);
        grid->addWidget(h, 0, static_cast<int>(c), Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        for (std::size_t k = 0; k < columns[c].labels.size(); ++k) {
            // A gap between matches; home and away of one match sit together.
            if (k > 0 && k % 2 == 0) column->addSpacing(6);
            auto* l = new QLabel("-------------");
            l->setObjectName(QString::fromStdString(columns[c].labels[k]));
            treeLabels_[columns[c].labels[k]] = l;
            column->addWidget(l);
        }
        column->addStretch();
        grid->addLayout(column, 1, static_cast<int>(c));
        rows = std::max(rows, static_cast<int>(columns[c].labels.size()));
    }
    auto* w = new QLabel;
    w->setObjectName(winner);
    w->setWordWrap(true);
    QFont wf = w->font();
    wf.setBold(true);
    w->setFont(wf);
    (QString(winner) == "lblpreWinner" ? lblpreWinner_ : lblGrannyWinner_) = w;
    grid->addWidget(w, 2, 0, 1, static_cast<int>(columns.size()));
    if (!note.isEmpty()) {
        auto* n = new QLabel(note);
        n->setWordWrap(true);
        grid->addWidget(n, 3, 0, 1, static_cast<int>(columns.size()));
    }
    return panel;
}

QWidget* PortalForm::buildLadder() {
    auto* panel = new QGroupBox("Ladder");
    panel->setObjectName("panelLadder");
    ladderPanel_ = panel;
    auto* v = new QVBoxLayout(panel);
    auto* tabs = new QHBoxLayout;
    ladderTab_ = new QLabel("Standard Ladder");
    ladderTab_->setObjectName("Label3");
    advLadderTab_ = new QLabel("Adv Ladder");
    advLadderTab_->setObjectName("Label1");
    auto* abbr = new QPushButton("?");
    abbr->setObjectName("lblLadderAbbr");
    abbr->setEnabled(static_cast<bool>(links_.ladderAbbreviations));
    connect(abbr, &QPushButton::clicked, this, [this] { links_.ladderAbbreviations(this); });
    tabs->addWidget(ladderTab_);
    tabs->addWidget(advLadderTab_);
    tabs->addStretch();
    tabs->addWidget(abbr);
    v->addLayout(tabs);
    flexSeason_ = makeGrid("flexSeason");
    flexSeasonAdv_ = makeGrid("flexSeasonAdv");
    // Eighteen clubs fit the panel.
    for (QTableWidget* g : {flexSeason_, flexSeasonAdv_}) {
        // The room over is shared among the columns, not left to the last.
        g->horizontalHeader()->setStretchLastSection(false);
        g->verticalHeader()->setMinimumSectionSize(1);
        g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 2);
        g->setMinimumHeight(g->horizontalHeader()->sizeHint().height() + 18 * (g->fontMetrics().height() + 2) +
                            g->horizontalScrollBar()->sizeHint().height() + 2 * g->frameWidth() + 2);
    }
    v->addWidget(flexSeason_);
    v->addWidget(flexSeasonAdv_);
    flexSeasonAdv_->hide();
    ladderTab_->setStyleSheet(tabLabelStyle(true));
    advLadderTab_->setStyleSheet(tabLabelStyle(false));
    auto tab = [this](bool advanced) {
        // The grid on show is hidden first: were both shown at once, the window
        // would grow to hold two ladders.
        QTableWidget* shown = advanced ? flexSeasonAdv_ : flexSeason_;
        (advanced ? flexSeason_ : flexSeasonAdv_)->hide();
        shown->show();
        advLadderTab_->setStyleSheet(tabLabelStyle(advanced));
        ladderTab_->setStyleSheet(tabLabelStyle(!advanced));
    };
    // Labels have no click signal; a press on either switches the grids.
    struct TabFilter : QObject {
        std::function<void(QObject*)> onPress;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::MouseButtonPress) onPress(o);
            return false;
        }
    };
    auto* filter = new TabFilter;
    filter->setParent(panel);
    filter->onPress = [this, tab](QObject* o) { tab(o == advLadderTab_); };
    advLadderTab_->installEventFilter(filter);
    ladderTab_->installEventFilter(filter);
    return panel;
}

// The ladders' column keeps room for every column of the Adv Ladder at the
// season's end (two figures a count, the career's longest club in bold), in
// every week, so that no column hides behind a scroll bar and the panels
// beside it never move.
void PortalForm::reserveLadderRoom(QWidget* column) {
    static const char* const kHeadings[] = {"Pos", "Team", "8W", "8L", "12W", "12L",
                                            "60W", "60L",  "HW", "HL", "AW",  "AL"};
    QFont bold = flexSeasonAdv_->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // A cell's margins and grid line; a heading's padding and border.
    const int cell =
        2 * (flexSeasonAdv_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, flexSeasonAdv_) + 1) + 1;
    const int heading = 2 * 3 + 1 + 4;
    int clubs = metrics.horizontalAdvance("Team");
    for (const std::string& club : state_.teamNames)
        clubs = std::max(clubs, metrics.horizontalAdvance(toQString(club)));
    int width = 2 * flexSeasonAdv_->frameWidth();
    for (const char* h : kHeadings) {
        const int text = QString(h) == "Team" ? clubs : metrics.horizontalAdvance("00");
        width += std::max(metrics.horizontalAdvance(h) + heading, text + cell);
    }
    for (QTableWidget* g : {flexSeason_, flexSeasonAdv_}) g->setMinimumWidth(width);
    // The panel's frame and the group's two arrows beside it.
    const QWidget* panel = flexSeasonAdv_->parentWidget();
    const int arrows = 2 * (24 + column->layout()->spacing());
    column->setMinimumWidth(panel->minimumSizeHint().width() + arrows);
}

QWidget* PortalForm::buildGrid(const char* panelName, const char* gridName) {
    auto* panel = new QGroupBox(QString(panelName) == "panelInjuries" ? "Injuries" : "Tribunal Reports");
    panel->setObjectName(panelName);
    auto* v = new QVBoxLayout(panel);
    QTableWidget* grid = makeGrid(gridName);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setWordWrap(true);
    grid->viewport()->installEventFilter(new ClubPanelResize(grid));
    v->addWidget(grid);
    return panel;
}

QWidget* PortalForm::buildGroup(int group, const std::vector<QWidget*>& panels) {
    auto* box = new QWidget;
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    auto* prev = new QPushButton("<");
    prev->setObjectName(QString("cmdGroup2_%1").arg(group));
    auto* next = new QPushButton(">");
    next->setObjectName(QString("cmdGroup_%1").arg(group));
    for (QPushButton* b : {prev, next}) b->setMaximumWidth(24);
    h->addWidget(prev, 0, Qt::AlignTop);
    auto* stack = new QVBoxLayout;
    for (QWidget* p : panels) stack->addWidget(p);
    h->addLayout(stack, 1);
    h->addWidget(next, 0, Qt::AlignTop);
    groups_[group] = panels;
    connect(prev, &QPushButton::clicked, this, [this, group] { cycle(group, -1); });
    connect(next, &QPushButton::clicked, this, [this, group] { cycle(group, 1); });
    return box;
}

QWidget* PortalForm::buildLinks() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    const std::vector<std::pair<const char*, const char*>> buttons = {{"cmdStats", "Stat Gorlick"},
                                                                      {"cmdCareerHistory", "Career History"},
                                                                      {"cmdSeasonData", "Season Data"},
                                                                      {"cmdLeagueLeaders", "League Leaders"},
                                                                      {"cmdCareerLeaders", "Career Leaders"},
                                                                      {"cmdBest", "Best Performances"},
                                                                      {"cmdTeamRankings", "Team Rankings"},
                                                                      {"cmdGamebyGame", "Game by Game Stats"},
                                                                      {"cmdCoachScore", "Coach Score"},
                                                                      {"cmdTeamManage", "List Management"},
                                                                      {"cmdFinances", "Finances"},
                                                                      {"cmdPlim", "Development"},
                                                                      {"cmdSeasonTracking", "Generate Season Tracking"},
                                                                      {"cmdResignSummary", "Re-sign Summary"}};
    const std::vector<PortalLinks::Opener*> openers = {
        &links_.stats,    &links_.careerHistory, &links_.seasonData,     &links_.leagueLeaders, &links_.careerLeaders,
        &links_.best,     &links_.teamRankings,  &links_.gameByGame,     &links_.coachScore,    &links_.teamManage,
        &links_.finances, &links_.development,   &links_.seasonTracking, &links_.resignSummary};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto* b = new QPushButton(buttons[i].second);
        b->setObjectName(buttons[i].first);
        PortalLinks::Opener* opener = openers[i];
        b->setEnabled(static_cast<bool>(*opener));
        if (!*opener) b->setToolTip("Not in the game yet");
        connect(b, &QPushButton::clicked, this, [this, opener] {
            if (*opener) (*opener)(this);
        });
        grid->addWidget(b, static_cast<int>(i / 7), static_cast<int>(i % 7));
    }
    return box;
}

QWidget* PortalForm::buildTempOnly() {
    auto* frame = new QGroupBox("Temp Only");
    frame->setObjectName("frmTempOnly");
    auto* box = new QVBoxLayout(frame);
    box->setSpacing(2);
    // A slim box: the room goes to the injuries below.
    const QMargins margins = box->contentsMargins();
    box->setContentsMargins(margins.left(), 2, margins.right(), 2);
    chkHyper_ = new QCheckBox("Crazy Sim");
    chkHyper_->setObjectName("chkHyper");
    chkHyper_->setChecked(state_.crazySim);
    connect(chkHyper_, &QCheckBox::toggled, this, [this](bool on) {
        if (inTask_) {
            crazyAsked_ = on;
            stopAsked_ = stopAsked_ || (!on && turning_);
            return;
        }
        week_->setCrazySim(on);
        // Unticked while it runs, the simulation stops within the week.
        if (!on && turning_) week_->stop();
    });
    inputGate_ = new TaskInputGate(
        chkHyper_, [this] { stopSimulation(); }, this);
    box->addWidget(chkHyper_);
    // Shortcuts for testing the season; they wait for the screens they open.
    const char* dev = std::getenv("QUENDARA_DEVELOPER");
    if (dev != nullptr && *dev != '\0') {
        auto* shortcuts = new QWidget;
        auto* grid = new QGridLayout(shortcuts);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setVerticalSpacing(2);
        struct Shortcut {
            const char* objectName;
            const char* caption;
            DeveloperButton button;
        };
        const Shortcut buttons[] = {{"Command1", "Player Contracts", DeveloperButton::PlayerContracts},
                                    {"Command2", "Player Mood", DeveloperButton::PlayerMood},
                                    {"Command3", "Player Reserves", DeveloperButton::PlayerReserves},
                                    {"Command4", "Generate Rookies", DeveloperButton::GenerateRookies},
                                    {"Command5", "Player Scouting", DeveloperButton::PlayerScouting},
                                    {"Command6", "Draft", DeveloperButton::NationalDraft},
                                    {"Command7", "Retire", DeveloperButton::ShowRetirements},
                                    {"Command8", "Trade Week", DeveloperButton::TradeWeek},
                                    {"Command9", "Rookie Draft", DeveloperButton::RookieDraft},
                                    {"Command10", "Pre-season Draft", DeveloperButton::PreseasonDraft},
                                    {"Command11", "Advance Contracts", DeveloperButton::AdvanceContracts},
                                    {"Command12", "Sim to 1st week after grand final", DeveloperButton::SimToNextYear},
                                    {"Command13", "Delete junk", DeveloperButton::DeleteJunk},
                                    {"Command14", "Vorlane", DeveloperButton::ClubChampions},
                                    {"Command15", "Resign Priority", DeveloperButton::ResignPriority},
                                    {"Command16", "Command16", DeveloperButton::EndProgram},
                                    {"Command17", "Command17", DeveloperButton::CareerRookieCrop},
                                    {"Command18", "Show Impr", DeveloperButton::ShowImprovement},
                                    {"Command19", "Check locks", DeveloperButton::CheckLocks},
                                    {"Command20", "Set Date", DeveloperButton::SetDate},
                                    {"Command21", "Get a Players Data", DeveloperButton::FindTestPlayer},
                                    {"Command22", "Move Player Test", DeveloperButton::ListCheck},
                                    {"Command23", "Check for Empty Players", DeveloperButton::CheckEmptyPlayers}};
        // Two to a row: the column stays about as wide as the week's tasks.
        constexpr int kColumns = 2;
        int i = 0;
        for (const Shortcut& d : buttons) {
            auto* b = new QPushButton(d.caption);
            b->setObjectName(d.objectName);
            const DeveloperButton button = d.button;
            b->setEnabled(week_->taskTable().developer.count(button) > 0);
            connect(b, &QPushButton::clicked, this, [this, button, caption = b->text()] {
                // A button that only ends the game says so first.
                if (developerOnlyEndsProgram(button) &&
                    !prompts_.askYesNo(
                        this, caption,
                        "\"" + caption + "\" checks and changes nothing: it only ends the game. End the game now?",
                        Prompts::Answer::No))
                    return;
                pressDeveloper(button);
            });
            grid->addWidget(b, i / kColumns, i % kColumns);
            ++i;
        }
        constexpr int kRoom = 150;
        box->addWidget(scrolledButtons(shortcuts, kRoom - chkHyper_->sizeHint().height()));
    }
    return frame;
}

void PortalForm::pressDeveloper(DeveloperButton button) {
    if (inTask_ || turning_) return;
    // A stored week is refused before the question: nothing to empty or open.
    if (button == DeveloperButton::TradeWeek) {
        if (auto over = tradeWeekOverNote(state_)) {
            prompts_.inform(this, "Trade Week", toQString(*over), Prompts::Icon::Information);
            return;
        }
    }
    // Emptying the pick file hands every traded pick back: only when asked.
    if (button == DeveloperButton::TradeWeek &&
        !prompts_.askYesNo(this, "Trade Week",
                           QString("This empties the draft pick file of %1: every pick traded this year goes back "
                                   "to the club it came from. Go on to the trade form?")
                               .arg(state_.seasonYear),
                           Prompts::Answer::No)) {
        return;
    }
    try {
        inTask_ = true;
        week_->runDeveloper(button);
        endTask();
    } catch (const std::exception& e) {
        endTask();
        hideStatus();
        reportFailure(prompts_, this, kPortal, e);
        displayWeekInfo();
        return;
    }
    hideStatus();
    loadPanels();
    displayWeekInfo();
    // Its work is stored: the program ends as the menu's Exit ends it.
    if (developerEndsProgram(button)) links_.endProgram(this);
}

void PortalForm::weekReached() {
    // A crazy sim opens no window over the portal; jobs left from a
    // stopped run finish before the portal shows at all.
    if (state_.crazySim || !week_ || !isVisible()) return;
    loadPanels();
    showHeading();
}

void PortalForm::showHeading() {
    const WeekKind w = week_->week();
    setWindowTitle("Quendara Career Portal - Controlling " + toQString(state_.controlledTeam));
    lblWeek_->setText(toQString(
        weekHeading(state_.weekIndex, state_.seasonYear, state_.weekDate, w.phase, w.round, state_.weekEvent)));
    // A window the new week opens (the tribunal, the count) finds the
    // running simulation's line at the week the heading names.
    if (turning_) showProgress();
}

void PortalForm::displayWeekInfo() {
    const WeekKind w = week_->week();
    showHeading();
    fitNotes();
    lblPending_->setText(toQString(week_->pendingText()));
    if (frames_.find(w.phase) == frames_.end()) return;
    showTasks();
    if (refreshesInjuries(w, state_.taskStep)) {
        try {
            // The career's lists, read through the store its steps keep them in.
            showClubPanel(flexInjuryPanel_, PortalData(state_, &week_->store()).injuries());
        } catch (const std::exception& e) {
            reportFailure(prompts_, this, kPortal, e);
        }
    }
    // Told once a week, however often the week's information is redrawn.
    const long long thisWeek = static_cast<long long>(state_.seasonYear) * 100 + state_.weekIndex;
    if (isChristmasWeek(w) && !state_.crazySim && christmasTold_ != thisWeek) {
        christmasTold_ = thisWeek;
        inform("Christmas Break",
               "This is one of the 2 weeks off due to the Christmas break. No activities are scheduled this week.");
    }
}

void PortalForm::showTasks() {
    const WeekKind w = week_->week();
    if (frames_.find(w.phase) == frames_.end()) return;
    for (auto& [phase, frame] : frames_) frame->setVisible(phase == w.phase);
    const std::optional<Task> offered = week_->offeredTask();
    for (auto& [key, button] : taskButtons_) {
        if (key.first != w.phase) continue;
        const bool here = week_->available(key.second);
        bool on = offered && *offered == key.second;
        if (key.second == Task::Awards) on = here;
        button->setEnabled(on && !turning_);
        button->setToolTip(here ? QString() : "Not in the game yet");
    }
    if (w.phase == SeasonPhase::Pre) taskButtons_[{SeasonPhase::Pre, Task::PlayWeeksGames}]->setVisible(w.round < 5);
}

void PortalForm::loadPanels() {
    try {
        PortalData data(state_, &week_->store());
        showClubPanel(flexInjuryPanel_, data.injuries());
        showClubPanel(flexReportPanel_, data.reports());
        // Whose ladder it is: in the Break it is the season just finished.
        ladderPanel_->setTitle(toQString(ladderTitle(data.ladderSeason(), state_.seasonYear)));
        showPanel(flexSeason_, data.ladder(false), state_.controlledTeam);
        showPanel(flexSeasonAdv_, data.ladder(true), state_.controlledTeam);
        for (QTableWidget* g : {flexSeason_, flexSeasonAdv_}) spreadColumnsOverPanel(g);
        fillTrees(data);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kPortal, e);
    }
    cmbSchedRnd_->clear();
    for (int r = 1; r <= state_.seasonLength; ++r) cmbSchedRnd_->addItem(QString::number(r));
    // The week's own matches; the list picks any home-and-away round.
    const FixtureShown fixture = fixtureShown(state_.seasonPhase, state_.currentRound, state_.seasonLength);
    cmbSchedRnd_->setCurrentIndex(fixture.finals ? -1 : cmbSchedRnd_->findText(QString::number(fixture.round)));
    fillFixtures(fixture);
    const QString month = toQString(getMonthStr(isValidOle(state_.weekDate) ? civilFromOle(state_.weekDate).m : 0));
    if (cmbEvtMonth_->currentText() == month) {
        loadMonth(month);
    } else {
        cmbEvtMonth_->setCurrentText(month);
    }
    // Group 3 shows what suits the phase.
    auto& g3 = groups_[3];
    // The Break shows last season's final ladder: the finals tree is next
    // season's, empty until its draw.
    const int shown = state_.seasonPhase == SeasonPhase::Pre || state_.seasonPhase == SeasonPhase::Off        ? 0
                      : state_.seasonPhase == SeasonPhase::Season || state_.seasonPhase == SeasonPhase::Break ? 1
                                                                                                              : 2;
    for (std::size_t i = 0; i < g3.size(); ++i) g3[i]->setVisible(static_cast<int>(i) == shown);
}

void PortalForm::loadMonth(const QString& monthName) {
    const int m = getMonth(fromQString(monthName));
    if (m == 0) return;
    const int y = monthYear(m, state_.seasonYear, state_.seasonPhase);
    lblEvtHeading_->setText(monthName + " " + QString::number(y));
    SeasonCalendar calendar;
    try {
        calendar = careerCalendar(state_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kPortal, e);
        return;
    }
    const auto cells = monthCells(calendar, m, y, state_.weekDate);
    const bool thisMonth =
        isValidOle(state_.weekDate) && civilFromOle(state_.weekDate).m == m && civilFromOle(state_.weekDate).y == y;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        QPushButton* d = days_[i];
        dayDates_[i] = cells[i].date;
        d->setText(cells[i].day > 0 ? QString::number(cells[i].day) : QString());
        QString style = "QPushButton { background: white; color: blue; border: none;";
        // The week's date in the game's own yellow.
        if (cells[i].today)
            style = QString("QPushButton { background: %1; color: red; border: none;").arg(cautionCell().name());
        if (!thisMonth && cells[i].day == 1) style = "QPushButton { background: white; color: red; border: none;";
        if (cells[i].eventWeek) style += " font-weight: bold;";
        d->setStyleSheet(style + " }");
    }
    showDate(thisMonth ? state_.weekDate : oleFromYmd(y, m, 1));
}

void PortalForm::selectDay(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (days_[i]->text().isEmpty()) return;
    for (std::size_t k = 0; k < days_.size(); ++k) {
        QString style = days_[k]->styleSheet();
        style.replace("color: red", "color: blue");
        if (k == i) style.replace("color: blue", "color: red");
        days_[k]->setStyleSheet(style);
    }
    showDate(dayDates_[i]);
}

void PortalForm::showDate(double date) {
    try {
        const DateInfo info = selectedDateInfo(careerCalendar(state_), date);
        lbleventDesc_->setText(toQString(info.description));
        lblEvtWeek_->setText(toQString(info.weekText));
        lblEvtStatus_->setText(toQString(info.statusText).replace("\r\n", "\n"));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kPortal, e);
    }
}

void PortalForm::fillFixtures(int round) { fillFixtures(FixtureShown{false, round}); }

void PortalForm::fillFixtures(const FixtureShown& shown) {
    flexFixturesPanel_->clear();
    flexFixturesPanel_->setColumnCount(1);
    flexFixturesPanel_->setHorizontalHeaderLabels({toQString(fixtureHeading(shown))});
    std::vector<FixtureLine> lines;
    try {
        lines = careerFixtureLines(state_, shown);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kPortal, e);
    }
    flexFixturesPanel_->setRowCount(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QTableWidgetItem(toQString(lines[i].text));
        if (lines[i].dateRow) {
            // A date heads the matches below it.
            item->setBackground(flexFixturesPanel_->palette().color(QPalette::Button));
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        flexFixturesPanel_->setItem(static_cast<int>(i), 0, item);
    }
}

void PortalForm::fillTrees(PortalData& data) {
    for (auto& [name, label] : treeLabels_) {
        label->setText("-------------");
        label->setStyleSheet({});
    }
    const PortalTrees trees = data.trees();
    for (const auto& [name, club] : trees.clubs) {
        const auto it = treeLabels_.find(name);
        if (it == treeLabels_.end()) continue;
        it->second->setText(toQString(club));
        if (club == state_.controlledTeam) it->second->setStyleSheet("color: red;");
    }
    lblpreWinner_->setText(toQString(trees.preWinner));
    // In the Break the tree above is next season's, not yet drawn.
    if (state_.seasonPhase == SeasonPhase::Break && !trees.grannyWinner.empty()) {
        lblGrannyWinner_->setText(QString("%1 Premiers: %2 (this season's finals are drawn in August)")
                                      .arg(state_.seasonYear - 1)
                                      .arg(toQString(trees.grannyWinner)));
    } else {
        lblGrannyWinner_->setText(toQString(trees.grannyWinner));
    }
}

void PortalForm::cycle(int group, int by) {
    auto& panels = groups_[group];
    const int n = static_cast<int>(panels.size());
    for (int i = 0; i < n; ++i) {
        if (!panels[static_cast<std::size_t>(i)]->isHidden()) {
            panels[static_cast<std::size_t>(i)]->hide();
            panels[static_cast<std::size_t>((i + by + n) % n)]->show();
            return;
        }
    }
}

void PortalForm::clickTask(Task task) {
    if (inTask_) return;
    try {
        inTask_ = true;
        week_->runTask(task);
        endTask();
    } catch (const std::exception& e) {
        endTask();
        week_->stop();
        hideStatus();
        reportFailure(prompts_, this, kPortal, e);
    }
    if (task == Task::Advance || task == Task::PlayWeeksGames) loadPanels();
    displayWeekInfo();
    if (week_->running()) runSimulation();
}

void PortalForm::runPendingJobs() {
    if (inTask_ || turning_) return;
    try {
        inTask_ = true;
        week_->runPendingJobsAgain();
        endTask();
    } catch (const std::exception& e) {
        endTask();
        hideStatus();
        reportFailure(prompts_, this, kPortal, e);
    }
    hideStatus();
    loadPanels();
    displayWeekInfo();
}

void PortalForm::clickSim(SeasonPhase phase, bool entire, QWidget* button) {
    const SimQuestion ask = simQuestion(phase, entire);
    const bool yes = prompts_.askYesNo(this, ask.title, ask.text, Prompts::Answer::No);
    // The question's window took the pointer's leaving: the button would
    // stay red, as if running, until the pointer crossed it again.
    if (button->underMouse() && !button->rect().contains(button->mapFromGlobal(QCursor::pos()))) {
        button->setAttribute(Qt::WA_UnderMouse, false);
        button->update();
    }
    if (!yes) return;
    if (entire) {
        week_->simulateEntirePhase();
    } else {
        week_->simulateRestOfWeek();
    }
    runSimulation();
}

void PortalForm::runSimulation() {
    if (turning_) return;
    turning_ = true;
    // Esc stops the simulation whichever of the game's windows has the keys
    // (the match screen, a form the week opened).
    qApp->installEventFilter(this);
    displayWeekInfo();
    showProgress();
    QTimer::singleShot(0, this, &PortalForm::turnOnce);
}

void PortalForm::turnOnce() {
    if (inTask_) {
        // A repaint inside a task let this through; wait for the task.
        QTimer::singleShot(50, this, &PortalForm::turnOnce);
        return;
    }
    // A posted turn is served before the window system's queue: the input
    // that came in the last task's closing moments goes first, so an Esc
    // there starts no other task.
    if (!std::exchange(turnYielded_, true)) {
        QTimer::singleShot(0, this, &PortalForm::turnOnce);
        return;
    }
    turnYielded_ = false;
    bool more = false;
    try {
        const int weekBefore = state_.weekIndex;
        inTask_ = true;
        more = week_->turn();
        endTask();
        if (state_.weekIndex != weekBefore) {
            loadPanels();
            showHeading();
            showTasks();
        }
    } catch (const std::exception& e) {
        endTask();
        week_->stop();
        hideStatus();
        reportFailure(prompts_, this, kPortal, e);
    }
    if (more && week_->running()) {
        showProgress();
        QTimer::singleShot(0, this, &PortalForm::turnOnce);
        return;
    }
    turning_ = false;
    qApp->removeEventFilter(this);
    lblSimProgress_->hide();
    fitNotes();
    // Stopped within a week, the panels show what its tasks stored (the
    // round's results on the ladder).
    loadPanels();
    displayWeekInfo();
}

void PortalForm::showProgress() {
    lblSimProgress_->setText(
        toQString(simProgressText(state_.seasonYear, state_.weekIndex, state_.seasonPhase, state_.currentRound)));
    lblSimProgress_->show();
    fitNotes();
}

void PortalForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        stopSimulation();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PortalForm::eventFilter(QObject* watched, QEvent* event) {
    if (turning_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        stopSimulation();
    }
    return QWidget::eventFilter(watched, event);
}

void PortalForm::stopSimulation() {
    // A task under way runs to its end as it began; the stop follows it.
    if (inTask_) {
        stopAsked_ = true;
    } else {
        week_->stop();
    }
    // A running crazy sim stops too: unticked, it would start the next
    // phase again by itself.
    if (turning_ && chkHyper_->isChecked()) chkHyper_->setChecked(false);
}

void PortalForm::endTask() {
    inTask_ = false;
    if (const std::optional<bool> crazy = std::exchange(crazyAsked_, std::nullopt)) week_->setCrazySim(*crazy);
    if (std::exchange(stopAsked_, false)) week_->stop();
}

void PortalForm::inform(const QString& title, const QString& text) {
    prompts_.inform(this, title, text, Prompts::Icon::Information);
}

namespace {

long long steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void PortalForm::status(std::string_view text, int percent) {
    if (framLoading_ == nullptr) return;
    lblLoading_->setText(q(text));
    // A bar repaints itself at once when its value changes: that painted and
    // flushed the whole window a second time before the paint below.
    progressBar_->setUpdatesEnabled(false);
    progressBar_->setValue(percent);
    progressBar_->setUpdatesEnabled(true);
    framLoading_->show();
    fitNotes();
    // Let the frame paint; of the player's input only Esc and the Crazy Sim
    // box get through until the step is done.
    const long long now = noteClock_ ? noteClock_() : steadyMilliseconds();
    if (!notePacing_.paintNow(std::string(text), now)) return;
    inputGate_->pump();
}

void PortalForm::hideStatus() {
    if (framLoading_ == nullptr) return;
    notePacing_.reset();
    framLoading_->hide();
    fitNotes();
}

void PortalForm::message(std::string_view title, std::string_view text) { inform(q(title), q(text)); }

bool PortalForm::reviewLapsingContracts(const std::vector<std::string>& lapsing) {
    hideStatus();
    QString text =
        "This is the last week to sign players coming out of contract. These players' contracts end, "
        "and they leave the club when the week is simulated without re-signing them:\n";
    for (const std::string& name : lapsing) text += "\n    " + q(name);
    text += "\n\nStop the simulation and open Player Contracts to re-sign them?";
    return prompts_.askYesNo(this, "Players Coming Out of Contract", text, Prompts::Answer::No);
}

}  // namespace quendara

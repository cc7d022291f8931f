// Every top-level form of the program fits a laptop's work area at the
// default font, on every page it shows, and takes the size of the page shown
// (or keeps one size, where the row says so). No caption, label or table cell
// shows its text cut or shortened with "…". Panels that float over the match
// are checked inside their window with a match loaded.
//
// A new form joins the table in kForms with one row: its object name, how
// its opener makes it (shown or not: a form not yet shown is shown), and the
// controls that switch its pages (clicked in turn; name one twice to check
// that coming back gives the same size).
//
// Offscreen the screen is the work area; on a real display (Xvfb at
// 1366 x 768, say) a window with its frame must fit that screen.
//
// Text boxes, combo boxes and lists are read as well: a text wider than the
// room it is shown in is cut, and a line a list hides behind its scroll bar
// is cut too. The hovered item of every drop-down list must read: its text
// stands out from its background. A row may name a step that loads the
// form's data; the form keeps its size through it.
//
// Set QUENDARA_FORM_SHOTS to a folder to get a picture of every form and
// page there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "UiTestSupport.h"
#include "app/BrowserOpening.h"
#include "app/Game.h"
#include "app/ui/BackupForm.h"
#include "app/ui/GameStyle.h"
#include "app/ui/MainMenuForm.h"
#include "app/ui/PracticeOpening.h"
#include "app/ui/ProgressNote.h"
#include "app/ui/SettingsEditorForm.h"
#include "app/ui/SplashForm.h"
#include "career/FullTimeFixtures.h"
#include "career/ListFixtures.h"
#include "career/PortalFixtures.h"
#include "career/RoundFixtures.h"
#include "career/TribunalFixtures.h"
#include "career/fixture/ui/ScheduleForm.h"
#include "career/lists/ui/LeadershipForm.h"
#include "career/lists/ui/ListManagementForm.h"
#include "career/lists/ui/RetireForm.h"
#include "career/portal/ui/PortalForm.h"
#include "career/records/ui/ClubVotingForm.h"
#include "career/round/ui/ReservesForm.h"
#include "career/round/ui/RoundScreenForm.h"
#include "career/season/ui/AwardsForm.h"
#include "career/season/ui/ClubChampionForm.h"
#include "career/season/ui/CongratulationsForm.h"
#include "career/season/ui/LadderAbbreviationsForm.h"
#include "career/season/ui/MedalCountForm.h"
#include "career/start/ui/NewCareerForm.h"
#include "career/week/ui/TribunalForm.h"
#include "data/OleDate.h"
#include "data/Wait.h"
#include "data/db/Database.h"
#include "data/records/SettingsRecord.h"
#include "data/schema/CareerSchemas.h"
#include "data/ui/Prompts.h"
#include "development/ui/DevelopmentForm.h"
#include "development/ui/LevelupForm.h"
#include "development/ui/TrainingForm.h"
#include "devtools/ui/DebugForm.h"
#include "devtools/ui/HtmlConverterForm.h"
#include "devtools/ui/RookieTesterForm.h"
#include "editors/ui/CommentImporterForm.h"
#include "editors/ui/CoordGetterForm.h"
#include "editors/ui/DefaultTeamForm.h"
#include "editors/ui/FixNamesForm.h"
#include "editors/ui/InjuryForm.h"
#include "editors/ui/LocationForm.h"
#include "editors/ui/NameEditorForm.h"
#include "editors/ui/PlayerEditorForm.h"
#include "editors/ui/PlayerFactoryForm.h"
#include "editors/ui/PlayerGridForm.h"
#include "editors/ui/RedraftForm.h"
#include "editors/ui/ReportForm.h"
#include "editors/ui/RosterImportForm.h"
#include "editors/ui/SalaryForm.h"
#include "editors/ui/ScriptCreatorForm.h"
#include "editors/ui/ScriptGeneratorForm.h"
#include "editors/ui/StatsToRatingsForm.h"
#include "market/ContractFixtures.h"
#include "market/TradeFixtures.h"
#include "market/ui/ContractForms.h"
#include "market/ui/DraftForm.h"
#include "market/ui/ScoutingForm.h"
#include "market/ui/TradeForm.h"
#include "match/analysis/ui/GameAnalysisForm.h"
#include "match/analysis/ui/GameStatsForm.h"
#include "match/analysis/ui/PlayerSearchPanel.h"
#include "match/results/ui/CompulsoryInterchangeForm.h"
#include "match/screen/ui/CoachingControls.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PlayerPopUp.h"
#include "match/screen/ui/PlayerStatsForm.h"
#include "match/screen/ui/ScoreboardForms.h"
#include "match/screen/ui/SpeedForm.h"
#include "match/screen/ui/TeamStatsForm.h"
#include "matchday/ui/ConditionsForms.h"
#include "matchday/ui/LineupForm.h"
#include "matchday/ui/MatchPreviewForm.h"
#include "stats/CareerHistoryFixture.h"
#include "stats/HistoryFixture.h"
#include "stats/StatsFixture.h"
#include "stats/ui/AbbreviationForm.h"
#include "stats/ui/CareerHistoryForm.h"
#include "stats/ui/CareerLeadersForm.h"
#include "stats/ui/ClubChampsForm.h"
#include "stats/ui/CoachScoreForm.h"
#include "stats/ui/FocusForm.h"
#include "stats/ui/HistoryForms.h"
#include "stats/ui/PlayerGamesForm.h"
#include "stats/ui/PlayersForm.h"
#include "stats/ui/StatsGrid.h"
#include "stats/ui/TeamRankingsForm.h"
#include "support/AnalysedMatch.h"
#include "support/DeveloperSwitchOn.h"
#include "support/DraftFixtures.h"
#include "support/LeagueFixtures.h"
#include "support/PracticeFixtures.h"
#include "support/RookieFixtures.h"
#include "support/TempDir.h"
#include "support/WaitUntil.h"
#include "tables/GameTableAssets.h"

namespace fs = std::filesystem;
using namespace quendara;

namespace {

constexpr QSize kWorkArea(1280, 760);

void settle();

// A game folder with its shipped tables, one roster list and one career.
struct FitEnv {
    FitEnv() {
        fs::create_directories(tmp.path() / "data");
        installFactorySettings(tmp.path());
        installGameTableFiles(tmp.path() / "data");
        const fs::path list = tmp.path() / "lists" / "default2020";
        fs::create_directories(list);
        Database db(list / "seasonStats.mdb", OpenMode::Create);
        db.execScript("CREATE TABLE Ratings (Team TEXT, Name TEXT, DOB TEXT)");
        fs::create_directories(tmp.path() / "season" / "Blues");
        fs::create_directories(tmp.path() / "season" / "backup");
    }
    const fs::path& root() const { return tmp.path(); }

    test::TempDir tmp;
    Game game{GameFolder(tmp.path()), Random(5)};
    test::ScriptedPrompts dialogs;
    NullWait wait;
    std::vector<std::string> messages;
    // Says yes to what a form asks, as a player finished with it would, and
    // keeps what it said.
    test::ScriptedPrompts yesSayer = [this] {
        test::ScriptedPrompts p;
        p.whenDry = Prompts::Answer::Yes;
        p.onShow = [this](QWidget*, const test::ScriptedPrompts::Shown& box) { messages.push_back(box.text); };
        return p;
    }();
    // Says no to what the portal asks.
    test::ScriptedPrompts noSayer = [] {
        test::ScriptedPrompts p;
        p.whenDry = Prompts::Answer::No;
        return p;
    }();
    // Takes the messages of forms whose words this test does not read.
    test::ScriptedPrompts quiet;
};

// A played match for the match statistics screens.
const test::AnalysedMatch& fitMatch() {
    static const test::AnalysedMatch m(7);
    return m;
}

// The match on the scoreboard: its clubs and players, its goals as the row
// sets them.
MatchState& boardMatch() {
    static MatchState s;
    return s;
}

// A draft waiting for the user's pick, a player shown. What it asks is
// answered yes and kept.
QWidget* openDraftForFit(FitEnv& e, DraftKind kind) {
    const test::DraftLeague league(e.root() / ("draft" + std::to_string(static_cast<int>(kind))));
    auto* form = new DraftForm(league.setup(kind, "Swans"), e.game.random(), {}, e.yesSayer);
    form->setPace(-1);
    return form;
}

// The room a cell of a grid gives its text, inside the style's margins.
int textRoom(const QTableWidget* g, int column) {
    return g->columnWidth(column) - 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) -
           (g->showGrid() ? 1 : 0);
}

// Every column of the prospects and of the order in view, none behind a
// scroll bar; every prospect's name on one line in the prospects, and in
// the order's Choice column once he is picked.
void checkDraftNamesWhole(QWidget* form) {
    const auto* prospects = form->findChild<QTableWidget*>("flexRookies");
    const auto* order = form->findChild<QTableWidget*>("flexDraft");
    ASSERT_NE(prospects, nullptr);
    ASSERT_NE(order, nullptr);
    for (const QTableWidget* g : {prospects, order}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_LE(g->horizontalHeader()->length(), g->viewport()->width()) << "columns out of view";
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << "a column behind a scroll bar";
    }
    for (int r = 0; r < prospects->rowCount(); ++r) {
        const QTableWidgetItem* item = prospects->item(r, 1);
        if (item == nullptr || item->text().isEmpty()) continue;
        const int need = prospects->fontMetrics().horizontalAdvance(item->text());
        EXPECT_LE(need, textRoom(prospects, 1)) << "'" << item->text().toStdString() << "' cut in the prospects";
        EXPECT_LE(prospects->rowHeight(r), prospects->verticalHeader()->defaultSectionSize())
            << "'" << item->text().toStdString() << "' wraps in the prospects";
        EXPECT_LE(need, textRoom(order, 3)) << "'" << item->text().toStdString() << "' would be cut in the order";
    }
}

// START, the picks up to the user's, and a player shown: the window keeps
// its size.
void runDraftToUsersPick(QWidget* w, DraftKind kind) {
    auto* form = static_cast<DraftForm*>(w);
    form->start();
    for (int i = 0; i < 3; ++i) form->advance();
    form->selectPlayer(kind == DraftKind::Preseason ? "Free Agent" : "Rookie 5");
    checkDraftNamesWhole(form);
}

// A match on the game form, coached by the user for team 1, set up and
// waiting for the first bounce: the match panels are shown over it.
struct LoadedMatch {
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    Random random{7};
    ComputerCoach coach;
    test::ScriptedPrompts prompts;
    GameForm* form = new GameForm(nullptr, prompts);
    std::unique_ptr<MatchEngine> engine;
    CoachingControls* controls = nullptr;

    // `dress` changes the match before it is set up (its clubs' names, say).
    explicit LoadedMatch(const std::function<void(MatchState&)>& dress = {}) {
        test::loadFixtureMatch(s, config, test::Kind{MatchStage::Practice, Coaching::Team1});
        if (dress) dress(s);
        engine = std::make_unique<MatchEngine>(s, random, *form, config, outline, MatchHooks{&coach});
        form->attach(*engine);
        form->attachCoach(coach);
        controls = addCoachingControls(*form, *engine);
        form->show();
        engine->setupGame();
    }
};

// One of the match panels, over a match loaded on the game form; the form
// and its match go with the panel's window.
QWidget* openMatchPanel(const std::function<QWidget*(LoadedMatch&)>& panel) {
    auto* m = new LoadedMatch;
    QObject::connect(m->form, &QObject::destroyed, [m] { delete m; });
    return panel(*m);
}

// The game form with a match of `dress`'s making at its first bounce.
QWidget* openDressedMatch(const std::function<void(MatchState&)>& dress) {
    auto* m = new LoadedMatch(dress);
    QObject::connect(m->form, &QObject::destroyed, [m] { delete m; });
    return m->form;
}

// The round's match screen of a week of the phase given, its rows and
// panels loaded.
QWidget* openRoundScreen(FitEnv& e, const char* phase, int round) {
    struct Held {
        Held(const char* phase, int round) : c(phase, round) {}
        test::RoundCareer c;
        Random random{3};
    };
    auto* held = new Held(phase, round);
    RoundScreenSeams seams;
    seams.prompts = &e.quiet;
    seams.outline = held->c.outline;
    // The user's match is left unplayed: Sim stops at it.
    seams.userMatch = [](RoundScreenForm&, int, std::function<void()> done) { done(); };
    auto* f = new RoundScreenForm(held->c.state, held->c.gameRoot, held->c.settings, held->random, seams);
    QObject::connect(f, &QObject::destroyed, [held] { delete held; });
    f->initMatches();
    return f;
}

struct FormRow {
    const char* name;
    std::function<QWidget*(FitEnv&)> open;
    std::vector<const char*> pages;
    // A window or card that keeps its opening size on every page.
    bool steady = false;
    // Loads what the form shows, as the player would; the size holds.
    std::function<void(QWidget*)> load = {};
    // Presses the form's main button (or takes its main step) as the player
    // would: the window keeps its size and place through it.
    std::function<void(QWidget*)> mainStep = {};
};

const FormRow kForms[] = {
    {"Form59",
     [](FitEnv& e) -> QWidget* { return MainMenuForm::open(e.game, {}, e.dialogs, e.wait); },
     {"lblmenu_0", "lblmenu_3", "lblmenu_0", "lblmenu_3"}},
    {"frmSplash",
     [](FitEnv& e) -> QWidget* {
         // It closes itself once revealed; kept so that it can be measured.
         auto* splash = new SplashForm(e.wait, {});
         splash->setAttribute(Qt::WA_DeleteOnClose, false);
         return splash;
     },
     {}},
    {"frmStyle",
     [](FitEnv& e) -> QWidget* { return new SettingsEditorForm(e.root(), e.dialogs); },
     {"cmdGeneral", "cmdInGame", "cmdPlayerTypes", "cmdInGame", "cmdGeneral"},
     true},
    {"Form35",
     [](FitEnv& e) -> QWidget* { return new BackupForm(e.root() / "season", copyDatabaseSnapshot, e.dialogs); },
     {"optBackup", "optRestore", "optDelete", "optBackup"},
     true},
    {"Form57",
     [](FitEnv& e) -> QWidget* { return new RosterImportForm(e.root()); },
     {"optBlockBustersSchedule", "optRandomSchedule", "optBlockBustersSchedule"},
     true},
    {"frmInjury", [](FitEnv& e) -> QWidget* { return new InjuryForm(e.root(), nullptr, e.yesSayer); }, {}},
    {"frmReport", [](FitEnv& e) -> QWidget* { return new ReportForm(e.root(), nullptr, e.yesSayer); }, {}},
    {"frmPlayerLoc",
     [](FitEnv& e) -> QWidget* { return new LocationForm(e.root(), "default2020", nullptr, e.yesSayer); },
     {}},
    {"frmCoordGet", [](FitEnv& e) -> QWidget* { return new CoordGetterForm(e.root(), {}); }, {}},
    {"Form21", [](FitEnv& e) -> QWidget* { return new CommentImporterForm(e.root()); }, {}},
    {"Form53", [](FitEnv& e) -> QWidget* { return new HtmlConverterForm(e.root()); }, {}},
    {"frmSchedule",
     [](FitEnv& e) -> QWidget* { return new ScheduleForm(e.root(), 2020, e.game.random()); },
     {"optPre", "optSeason", "optPre"}},
    {"Form54",
     [](FitEnv& e) -> QWidget* {
         return new stats::PlayersForm(browserData(e.game), e.game.state().browserOptions, e.quiet);
     },
     {},
     false,
     {},
     [](QWidget* w) {
         // Players and Focus are two pages of one window: the same place and size.
         auto* players = static_cast<stats::PlayersForm*>(w);
         QWidget* focus = players->openFocus();
         settle();
         EXPECT_EQ(focus->geometry(), players->geometry());
         focus->findChild<QAbstractButton*>("imgplayers")->click();
         settle();
         EXPECT_EQ(focus->geometry(), players->geometry());
     }},
    {"Form2",
     [](FitEnv&) -> QWidget* { return new stats::AbbreviationForm(); },
     {"cmdPF", "cmdSS", "cmdStatistics", "cmdPF"}},
    {"Form31",
     [](FitEnv& e) -> QWidget* {
         // Three seasons of a club, each percentage a long fraction.
         static test::CareerHistoryFixture c;
         static const bool filled = [] {
             for (int year = 2020; year <= 2022; ++year) {
                 auto db = c.dataDb(year);
                 db.exec(
                     "INSERT INTO LadderNormal (TeamName, Played, Wins, Losses, Draws, \"For\", Against, "
                     "Percentage, Points, LastRound) VALUES ('Cats', 22, 14, 8, 0, 2143, 1987, 107.851031706, 56, 5)");
             }
             return true;
         }();
         (void)filled;
         auto* f = new stats::CareerHistoryForm(c.files, {}, e.quiet);
         f->getStat("Team Performance");
         return f;
     },
     {}},
    {"frmCareerLeaders",
     [](FitEnv& e) -> QWidget* { return new stats::CareerLeadersForm(careerFiles(e.game), e.quiet); },
     {}},
    {"frmTeamRankings",
     [](FitEnv& e) -> QWidget* { return new stats::TeamRankingsForm(careerFiles(e.game), e.quiet); },
     {}},
    {"Form36",
     [](FitEnv& e) -> QWidget* { return new stats::CoachScoreForm(careerFiles(e.game), e.quiet); },
     {"cmdNext", "cmdNext", "Command1", "Command1"},
     true},
    {"Form56",
     [](FitEnv& e) -> QWidget* {
         return new stats::FocusForm(browserData(e.game), e.game.state().browserOptions, e.quiet);
     },
     {}},
    {"Form69",
     [](FitEnv& e) -> QWidget* {
         // A round of results with three-figure totals.
         static test::HistoryFixture h;
         static const bool filled = [] {
             const char* clubs[] = {"Cats", "Swans", "Blues", "Hawks", "Bombers", "Giants"};
             for (int m = 0; m < 3; ++m) {
                 test::HistoryFixture::addResult(h.league(0), "Season", 1, clubs[2 * m], 118 + 7 * m, clubs[2 * m + 1],
                                                 104 - 5 * m);
             }
             return true;
         }();
         (void)filled;
         auto* form = new stats::SeasonDataForm(h.career2023(), e.quiet);
         form->seasonBox({});
         return form;
     },
     {"optAll", "optFinal"}},
    {"Form71",
     [](FitEnv& e) -> QWidget* {
         auto* form = new stats::LeadersForm(browserData(e.game), e.quiet);
         form->seasonBox({});
         return form;
     },
     {}},
    {"frmBest",
     [](FitEnv& e) -> QWidget* {
         // A round whose top figure a dozen players share, beside a plain one.
         static test::HistoryFixture h;
         static const bool filled = [] {
             std::string tied;
             for (int i = 1; i <= 12; ++i)
                 tied += (i > 1 ? "|" : "") + std::string("Christopher Williamson ") + std::to_string(i);
             Database db(h.league(0));
             db.exec(
                 "INSERT INTO best (Type, Rnd, mostGoals, mostGoalsVal) VALUES ('Season', 1, ?, 6), "
                 "('Season', 2, 'Tom Hay', 9)",
                 {tied});
             return true;
         }();
         (void)filled;
         auto* form = new stats::BestForm(h.career2023(), e.quiet);
         form->seasonBox({});
         return form;
     },
     {},
     false,
     [](QWidget* w) {
         // Every column in view, Val the last, the tie list on lines of its own.
         const auto* grid = w->findChild<QTableWidget*>("flexMyData");
         ASSERT_EQ(grid->rowCount(), 2);
         EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << "Val is out of view";
         EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
     }},
    {"Form60",
     [](FitEnv& e) -> QWidget* {
         return new NewCareerForm(
             e.root(), e.game.settings(), e.game.random(), e.wait, [](const BuiltCareer&) {}, e.dialogs);
     },
     {}},
    {"Form72", [](FitEnv& e) -> QWidget* { return new PlayerEditorForm(e.root(), e.game.random()); }, {}},
    {"frmEditPlayerGrid",
     [](FitEnv& e) -> QWidget* {
         // A club whose names and towns are long: each column as wide as they are.
         const fs::path list = e.root() / "lists" / "zgrid";
         fs::create_directories(list);
         Database db(list / "seasonStats.mdb", OpenMode::Create);
         schema::createRosterListDb(db);
         db.exec(
             "INSERT INTO Ratings (team, Name, Town, State) VALUES ('Cats', 'Christopher Fitzgerald-Williamson', "
             "'Port Lincoln Whyalla North', 'SA'), ('Cats', 'Tom Hay', 'Ayr', 'QLD')");
         db.exec("INSERT INTO Plim (Name) VALUES ('Christopher Fitzgerald-Williamson'), ('Tom Hay')");
         auto* form = new PlayerGridForm(e.root());
         auto* lists = form->findChild<QComboBox*>("cmbTeamlist");
         lists->setCurrentIndex(lists->findText("zgrid"));
         emit lists->activated(lists->currentIndex());
         return form;
     },
     {"optPlim", "optRatings"}},
    {"frmNameEditor", [](FitEnv& e) -> QWidget* { return new NameEditorForm(e.root()); }, {}},
    {"Form23", [](FitEnv& e) -> QWidget* { return new DefaultTeamForm(e.root()); }, {}},
    {"frmSalary", [](FitEnv& e) -> QWidget* { return new SalaryForm(e.root(), e.game.random()); }, {}},
    {"frmPlayerFactory",
     [](FitEnv& e) -> QWidget* { return new PlayerFactoryForm(e.root(), e.game.random()); },
     {"optPlayerDetails", "optDev", "optSkills", "optDev"},
     true},
    {"frmPlayerFactory_team",
     [](FitEnv& e) -> QWidget* { return new ScriptCreatorForm(e.root(), e.game.random()); },
     {"cmdNextPage", "cmdNextPage"}},
    {"frmPlayerFactory_generate", [](FitEnv& e) -> QWidget* { return new ScriptGeneratorForm(e.root()); }, {}},
    {"Form66",
     [](FitEnv& e) -> QWidget* {
         const fs::path list = e.root() / "lists" / "default2020";
         test::writePracticeClub(list, "Blues", "Blues");
         test::writePracticeClub(list, "Kangaroos", "Kangaroos");
         return openPractice(e.game, {}, e.dialogs);
     },
     {}},
    {"Form9",
     [](FitEnv&) -> QWidget* {
         return new ConditionsForm([] {
             return ConditionsShown{"TIO Traeger Park", 45123, "Overcast", 14, -17, "Windy", "Kangaroos", "Bulldogs"};
         });
     },
     {"Command1"}},
    {"Form34",
     [](FitEnv&) -> QWidget* { return new CrowdInfoForm([] {
                                   return ConditionsShown{"Blundstone Arena", 45123};
                               }); },
     {}},
    {"frmLineup",
     [](FitEnv& e) -> QWidget* {
         // A practice match of two fixture clubs, the form's fullest look.
         LineupFormContext c;
         c.setup.mode = SelectionMode::Match;
         c.setup.practice = true;
         c.setup.controlledTeam = c.setup.homeTeam = test::leagueClubName(1);
         c.setup.awayTeam = test::leagueClubName(2);
         c.rosterFolder = e.root() / "lists" / "default2020";
         c.card = {c.rosterFolder / "seasonStats.mdb", e.root() / "data" / "careerStats.mdb", false, 2019, 0};
         c.source = [](const std::string& club) {
             const int k = club == test::leagueClubName(1) ? 1 : 2;
             ClubSource s{test::leagueLineup(k), {}, test::leagueRoster(k)};
             for (const auto& p : s.roster.players) s.clubList.push_back(p.name);
             return s;
         };
         c.openStats = [](QWidget*, bool) {};
         c.prompts = &e.dialogs;
         return new LineupForm(std::move(c));
     },
     {"imgZoom", "lblstats4", "imgZoom", "imgunavail", "imgArrow"}},
    {"Form65",
     [](FitEnv& e) -> QWidget* {
         return new GameStatsForm(GameStatsCareer{e.root() / "season" / "none", 2020, 2020, SeasonPhase::Off, 20});
     },
     {}},
    {"Form67",
     [](FitEnv& e) -> QWidget* {
         static TeamState side;
         for (int i = 0; i < 22; ++i)
             side.players[static_cast<std::size_t>(i)].name = "Cats Player" + std::to_string(i + 1);
         return new ClubVotingForm(e.root() / "season" / "none", "Cats", side, 3);
     },
     {}},
    {"Form5",
     [](FitEnv&) -> QWidget* {
         return PlayerStatsForm::openPlayerStats(nullptr, fitMatch().s, fitMatch().log, Side::Team1);
     },
     {"optPlim", "optStats", "optPlim"},
     true,
     [](QWidget* w) { static_cast<PlayerStatsForm*>(w)->showSide(Side::Team2); }},
    {"Form6", [](FitEnv&) -> QWidget* { return TeamStatsForm::openTeamStats(nullptr, fitMatch().s); }, {}},
    {"frmGameAnalysis",
     [](FitEnv&) -> QWidget* { return GameAnalysisForm::openGameAnalysis(nullptr, fitMatch().s, fitMatch().log); },
     {"imgInd", "imgPoss", "imgGoal", "imgOverall", "imgUsageBoth", "imgUsageBack", "imgZoneT1", "imgZoneBack",
      "imgInd"},
     true},
    {"frmProgressNote",
     [](FitEnv&) -> QWidget* { return new ProgressNote("Preparing the default league for its first season..."); },
     {}},
    {"frmGame",
     [](FitEnv&) -> QWidget* { return openMatchPanel([](LoadedMatch& m) -> QWidget* { return m.form; }); },
     {"imgSwitch", "imgSwitch"},
     true},
    {"frmReserves",
     [](FitEnv& e) -> QWidget* {
         // A career's reserves, so that the match can be played; each
         // player's last reserves games the longest verdicts there are.
         auto* career = new test::FullTimeCareer;
         TeamListFile cats = readTeamList(nullptr, career->lists(), "Cats");
         for (PlayerRecord& p : cats.players) p.lastReserveGames.fill("Showed nothing at all");
         writeTeamList(nullptr, career->lists(), "Cats", cats);
         auto* form = new ReservesForm(
             ReservesFormContext{career->root, &e.game.random(), {}, WeekStepKey{2020, 30, "ReservesGame"}, &e.quiet});
         QObject::connect(form, &QObject::destroyed, [career] { delete career; });
         ReservesSquad squad;
         for (int i = 1; i <= 22; ++i) squad.push_back({test::careerPlayerName("Cats", i), "Ok", 5});
         form->choosePositions(squad, "Cats");
         return form;
     },
     {"lblstats4", "lblRatings4", "lblstats4"},
     true,
     [](QWidget* w) {
         // A player on the card, as a right click on his slot puts him.
         QWidget* slot = w->findChild<QWidget*>("lblPlayer_0");
         const QPointF at(5, 5);
         QMouseEvent release(QEvent::MouseButtonRelease, at, slot->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                             Qt::NoModifier);
         QApplication::sendEvent(slot, &release);
     },
     [](QWidget* w) { w->findChild<QPushButton*>("cmdStartTraining")->click(); }},
    {"Form61",
     [](FitEnv& e) -> QWidget* { return openRoundScreen(e, "Season", 3); },
     {},
     false,
     {},
     [](QWidget* w) {
         auto* f = static_cast<RoundScreenForm*>(w);
         f->simClick();
         EXPECT_TRUE(test::waitUntil([f] { return !f->autoPlaying() && !f->matchRunning(); }));
     }},
    {"Form15",
     [](FitEnv& e) -> QWidget* {
         static test::RoundCareer c;
         auto* f = new MatchPreviewForm(c.lists(), SeasonPhase::Season, 1, nullptr, e.quiet);
         f->getTeams("Blues", "Cats");
         return f;
     },
     {"lblt2lineup", "lblt1Lineup"}},
    {"frmPreparation",
     [](FitEnv& e) -> QWidget* {
         const BuiltCareer built = test::buildPortalCareer(e.root(), e.game.random());
         {
             // An injury of the week with long texts fills the injuries' columns.
             Database db(built.careerFolder / "data" / "seasonData.mdb");
             db.exec(
                 "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength) "
                 "VALUES ('Pre', 1, 'Christopher Mayne-Wellington', 'Kangaroos', 'Posterior Cruciate Ligament', 21)");
         }
         e.game.career().careerName = built.careerName;
         return PortalForm::open(e.game.career(), e.root(), e.game.settings(), e.game.random(), coreTasks(), {},
                                 e.noSayer);
     },
     {"cmdGroup_2", "cmdGroup_3", "cmdGroup_4", "cmdGroup2_3"},
     true,
     {},
     [](QWidget* w) {
         // A long step's note and its bar, as a developer button's week shows them.
         auto* portal = static_cast<PortalForm*>(w);
         static_cast<WeekObserver*>(portal)->status(
             "Simulating the trade week: every club's offers are weighed and answered...", 40);
     }},
    {"frmTraining",
     [](FitEnv& e) -> QWidget* {
         const BuiltCareer built = test::buildPortalCareer(e.root(), e.game.random());
         {
             // A season's worth of points fills the widest cells.
             Database db(built.careerFolder / "data" / "seasonStats.mdb");
             db.exec("UPDATE Plim SET nk = 12789.5, ff = 1650.25");
         }
         TrainingFormContext c;
         c.week.rosterFolder = built.rosterPath;
         c.week.seasonDataDb = built.careerFolder / "data" / "seasonData.mdb";
         c.week.seasonStatsDb = built.careerFolder / "data" / "seasonStats.mdb";
         c.week.dataFolder = e.root() / "data";
         c.week.phase = SeasonPhase::Season;
         c.week.weekDate = 44000;
         c.club = "Cats";
         c.random = &e.game.random();
         c.prompts = &e.yesSayer;
         return new TrainingForm(std::move(c));
     },
     {"cmdCreateGroup", "cmdGroupHide", "cmdCreateGroup", "cmdStartTraining"},
     false,
     {},
     [](QWidget* w) { w->findChild<QPushButton*>("cmdStartTraining")->click(); }},
    {"frmDevelopment",
     [](FitEnv& e) -> QWidget* {
         DevelopmentSource s;
         s.league = e.root() / "lists" / "default2020" / "seasonStats.mdb";
         s.clubs = {"Blues", "Cats"};
         s.controlledTeam = "Cats";
         s.clubLevelUps = [](const std::string&) {
             return std::vector<LevelUp>{{"Sam O'Brien", "Cats", "Level 2 Ruck"}};
         };
         return new DevelopmentForm(std::move(s));
     },
     {"optRatings", "optLevelUps", "optPlim"}},
    {"frmLevelup",
     [](FitEnv&) -> QWidget* {
         return new LevelupForm({{"Sam O'Brien", "Cats", "Level 2 Ruck"}, {"Tom Hay", "Blues", "MASTER Center"}});
     },
     {}},
    {"frmTrade",
     [](FitEnv& e) -> QWidget* {
         // Three clubs of six; the user's week at its start, slots on "Trades In".
         // The week is then run to its end and ended, with yes to each question.
         const test::TradeCareer career(e.root(), {"Cats", "Crows", "Eagles"});
         TradeWeekSetup setup = career.setup("Cats");
         setup.tradeFrequency = 1;
         return new TradeForm(startTradeWeek(setup, e.game.random()), 45000.0, e.yesSayer);
     },
     {"lblTradesIn", "lblTradesOut", "cmdAddTrade", "cmdClose"},
     true},
    {"frmScouting",
     [](FitEnv& e) -> QWidget* {
         fs::create_directories(e.root() / "scouting");
         const test::RookieCareer career(e.root() / "scouting");
         generateRookieCrop(career.request, e.game.random());
         auto* form = new ScoutingForm(career.week("Cats"), oleFromYmd(2020, 6, 1), e.game.random());
         form->loadDetails(career.record("Cats").prospectNames[1]);
         return form;
     },
     {}},
    {"frmContracts",
     [](FitEnv& e) -> QWidget* {
         test::ContractCareer c(e.root() / "contracts", {"Cats"});
         for (int i = 0; i < 40; ++i) c.add({.name = "Cats Player" + std::to_string(i), .team = "Cats"});
         ContractWeek w;
         w.careerRoot = e.root() / "contracts";
         w.careerFolder = c.folder;
         w.rosterFolder = c.lists;
         w.gameFolder = e.root();
         w.teamNames = {"", "Cats", ""};
         w.userClub = "Cats";
         w.week = {SeasonPhase::Break, 2022, 2020, 22, 1};
         return new ContractsForm(w, 44500.0, false, {}, e.yesSayer);
     },
     {}},
    {"frmFinances",
     [](FitEnv& e) -> QWidget* {
         test::ContractCareer c(e.root() / "finances", {"Cats"});
         for (int i = 0; i < 40; ++i) c.add({.name = "Cats Player" + std::to_string(i), .team = "Cats"});
         return new FinancesForm({c.folder, c.lists, {"", "Cats", ""}, "Cats", 2021, 44500.0, 6000000});
     },
     {}},
    {"Form22",
     [](FitEnv& e) -> QWidget* {
         static test::RoundCareer c("Finals", 5);
         static NullWait wait;
         SeasonRecord s = c.season();
         for (int m = 0; m < 9; ++m) {
             const auto i = static_cast<std::size_t>(voteIndex(1, m));
             s.vote3Names[i] = leagueClubs()[static_cast<std::size_t>(2 * m)] + " Player3";
             s.vote2Names[i] = leagueClubs()[static_cast<std::size_t>(2 * m + 1)] + " Player7";
             s.vote1Names[i] = leagueClubs()[static_cast<std::size_t>(2 * m)] + " Player12";
         }
         writeSeasonRecord(seasonRecordPath(c.root), s);
         c.state.seasonNumber = s.seasonNumber;
         c.state.weekIndex = s.weekIndex;
         // The winner is written to his coach's record.
         c.state.userName = s.userName;
         c.data().exec(
             "INSERT INTO Report (PlayerName, TeamName, ReportResult, ReportWeeks) "
             "VALUES ('Swans Player4', 'Swans', 'Guilty', 2)");
         // Gone with its form: its database closes before the career's store.
         auto* count = new MedalCount(c.state);
         auto* form = new MedalCountForm(*count, leagueClubs(), wait, nullptr, e.yesSayer);
         form->setWinnerScreen([](const MedalWinners&) {});
         QObject::connect(form, &QObject::destroyed, [count] { delete count; });
         form->simRound();
         return form;
     },
     {}},
    {"Form41",
     [](FitEnv&) -> QWidget* {
         return new MedalWinnerForm({"Cats Player3", "Swans Player7"});
     },
     {}},
    {"Form30",
     [](FitEnv&) -> QWidget* {
         SeasonRecord r;
         r.mediaMvp = std::vector<std::string>{"Cats Player3"};
         r.markOfYear = std::vector<std::string>{"Swans Player7"};
         r.goalOfYear = std::vector<std::string>{"Blues Player12"};
         r.mostDisposals = std::vector<std::string>{"Crows Player2 (612 disp)"};
         r.mostGoals = std::vector<std::string>{"Hawks Player1 (71)"};
         r.coachOfYear = std::vector<std::string>{"Sam O'Brien"};
         r.risingStar = std::vector<std::string>{"Lions Player19"};
         TeamOfYearEntry team{};
         for (std::size_t k = 0; k < 22; ++k) team[k] = leagueClubs()[k % 18] + " Player" + std::to_string(k + 1);
         r.teamOfYear = std::vector<TeamOfYearEntry>{team};
         return new AwardsForm(r, 0);
     },
     {}},
    {"Form7", [](FitEnv&) -> QWidget* { return new LadderAbbreviationsForm; }, {}},
    {"frmResignSummary",
     [](FitEnv&) -> QWidget* {
         return new ResignSummaryForm({{"Cats Player1", "Cats", "Years: 2 Salary/Yr: 120000"}});
     },
     {}},
    {"Form16",
     [](FitEnv&) -> QWidget* {
         struct Charged {
             // A charge of the longest kind the game lays, against a long name.
             explicit Charged(test::TribunalCareer& c) {
                 Database data(c.ctx.seasonDataDb());
                 data.exec(
                     "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex) "
                     "VALUES ('Season', 2, 'Christopher Mayne-Wellington', 'Kangaroos', "
                     "'head-high contact with Bartholomew Fitzgerald-Smythe', 1)");
             }
         };
         struct Held {
             test::TribunalCareer career;
             Charged charged{career};
             TribunalHearing hearing{career.ctx, hearingRound(career.state)};
         };
         auto* held = new Held;
         auto* form = new TribunalForm(held->hearing);
         QObject::connect(form, &QObject::destroyed, [held] { delete held; });
         return form;
     },
     {"Command1"},
     true},
    {"Form70",
     [](FitEnv& e) -> QWidget* {
         TeamListFile list = newTeamList();
         ClubRecord club;
         for (int i = 1; i <= 44; ++i) {
             PlayerRecord p;
             p.name = "Cats Player" + std::to_string(i);
             list.players.push_back(p);
             club.bfVotes[static_cast<std::size_t>(i % 8)][static_cast<std::size_t>(i % 22)] = p.name;
         }
         auto* count = new ClubChampionCount(list, club, 22);
         auto* form = new ClubChampionForm(
             *count, [](const ChampionRanking&) {}, nullptr, e.yesSayer);
         QObject::connect(form, &QObject::destroyed, [count] { delete count; });
         return form;
     },
     {"cmdNext"}},
    {"Form37",
     [](FitEnv&) -> QWidget* {
         auto* form = new CongratulationsForm;
         form->loadPremierData("Kangaroos", "13.14 (92)", "Christopher Longname-Smith", "Bulldogs", "10.4 (64)", 2021,
                               "Kangaroos");
         return form;
     },
     {}},
    {"frmClubChamps",
     [](FitEnv&) -> QWidget* {
         std::vector<std::pair<std::string, std::string>> rows;
         for (const std::string& club : leagueClubs()) rows.emplace_back(club, club + " Champion Player");
         return new stats::ClubChampsForm(rows);
     },
     {}},
    {"Form1",
     [](FitEnv& e) -> QWidget* {
         static test::ListCareer c;
         static const bool filled = [] {
             std::vector<test::ListPlayer> players;
             for (int i = 0; i < 40; ++i)
                 players.push_back({.name = "Cats Player" + std::to_string(i),
                                    .debut = i < 4 ? 2010 : 0,
                                    .dob = oleFromYmd(i < 4 ? 1988 : 2000, 1, 1)});
             c.addAll(players);
             return true;
         }();
         (void)filled;
         return new ListManagementForm(c.state, e.yesSayer);
     },
     {}},
    {"frmLeadership",
     [](FitEnv& e) -> QWidget* {
         // The longest names a league draws, beside their two-figure ages.
         static test::ListCareer c;
         static const bool filled = [] {
             c.addAll({{.name = "Christopher Williamson"}, {.name = "Sebastian O'Sullivan"}, {.name = "Tom Hay"}});
             return true;
         }();
         (void)filled;
         static Random random(1);
         return new LeadershipForm(c.state, random, e.yesSayer);
     },
     {}},
    {"frmRetire",
     [](FitEnv& e) -> QWidget* {
         auto* f = new RetireForm(e.yesSayer);
         std::vector<Retiree> r;
         for (int i = 0; i < 30; ++i) r.push_back({"Cats", "Cats Player" + std::to_string(i), "34"});
         f->showRetirees(r);
         return f;
     },
     {}},
    {"frmDraft",
     [](FitEnv& e) -> QWidget* { return openDraftForFit(e, DraftKind::National); },
     {},
     true,
     [](QWidget* w) { runDraftToUsersPick(w, DraftKind::National); }},
    {"frmPreDraft",
     [](FitEnv& e) -> QWidget* { return openDraftForFit(e, DraftKind::Preseason); },
     {},
     true,
     [](QWidget* w) { runDraftToUsersPick(w, DraftKind::Preseason); }},
    {"frmRookieDraft",
     [](FitEnv& e) -> QWidget* { return openDraftForFit(e, DraftKind::Rookie); },
     {},
     true,
     [](QWidget* w) { runDraftToUsersPick(w, DraftKind::Rookie); }},
    {"frmRedraft",
     [](FitEnv& e) -> QWidget* {
         // A list of a few players to draft from, chosen as the last list.
         const fs::path list = e.root() / "lists" / "redraftsource";
         fs::create_directories(list);
         Database db(list / "seasonStats.mdb", OpenMode::Create);
         schema::createRosterListDb(db);
         for (int i = 0; i < 30; ++i) {
             db.exec("INSERT INTO Ratings (team, Name, overall, \"preferred pos\") VALUES ('Cats', ?, ?, 'Center')",
                     {"Cats Player" + std::to_string(i), 40 + i});
         }
         return new RedraftForm(e.root(), 2020, e.game.random(), nullptr, e.yesSayer);
     },
     {"cmdStart", "cmdSwapview", "cmdSwapview"},
     true,
     [](QWidget* w) {
         // It opens narrower than the work area and may be made narrower still.
         EXPECT_LE(w->width(), kWorkArea.width() - 100) << "fills the screen's width";
         EXPECT_LT(w->minimumWidth(), w->width()) << "cannot be made narrower";
     }},
    {"frmStatstoRatings",
     [](FitEnv& e) -> QWidget* {
         const fs::path stats = e.root() / "data" / "fitstats.mdb";
         Database db(stats, OpenMode::Create);
         db.execScript(
             "CREATE TABLE \"2019\" (Name TEXT, Games INTEGER, disp INTEGER, marks INTEGER);"
             "INSERT INTO \"2019\" VALUES ('Someone Else', 20, 400, 100);");
         e.yesSayer.dryPath = QString::fromStdString(stats.string());
         return new StatsToRatingsForm(e.root(), "default2020", e.game.random(), nullptr, e.yesSayer,
                                       [](QWidget*, const FixNamesRequest&) {});
     },
     {"cmdImport", "cmdMatch", "cmdMapPlayers", "cmdClose2", "cmdMatch"}},
    {"frmFixNames",
     [](FitEnv& e) -> QWidget* {
         const fs::path list = e.root() / "lists" / "default2020" / "seasonStats.mdb";
         return new FixNamesForm({{"Someone Else", "Another One"}, "Name", "2019", list, list, "Ratings"}, nullptr,
                                 e.yesSayer);
     },
     {"cmdNext"}},
    {"frmrookietest",
     [](FitEnv& e) -> QWidget* {
         auto* form = new RookieTesterForm(e.root(), e.game.random(), nullptr, e.quiet);
         for (int i = 0; i < 30; ++i) form->createRookie("R1");
         return form;
     },
     {}},
    {"frmDEBUG", [](FitEnv& e) -> QWidget* { return new DebugForm(e.root(), "default2020", e.game.random()); }, {}},
    {"Form10",
     [](FitEnv&) -> QWidget* {
         auto* f = new SpeedForm;
         f->getSpeed(1.5);
         return f;
     },
     {}},
    {"Form39",
     [](FitEnv&) -> QWidget* {
         boardMatch() = fitMatch().s;
         for (TeamState& t : boardMatch().teams) {
             for (PlayerRecord& p : t.players) p.goals = 0;
         }
         auto* f = new AdvancedScoreboardForm(boardMatch());
         f->refresh();
         return f;
     },
     {},
     false,
     {},
     [](QWidget* w) {
         // Opened at the first bounce, refreshed at full time.
         boardMatch() = fitMatch().s;
         static_cast<AdvancedScoreboardForm*>(w)->refresh();
     }},
    {"Form25",
     [](FitEnv&) -> QWidget* {
         auto* f = new ScoreChartForm;
         f->reset("Kangaroos", "Bulldogs");
         for (int minute = 0; minute <= 80; minute += 5) {
             f->addPoint(Side::Team1, 20, minute, minute / 20 + 1, minute * 1.4);
             f->addPoint(Side::Team2, 20, minute, minute / 20 + 1, minute * 1.1);
         }
         return f;
     },
     {}},
    {"Form42",
     [](FitEnv&) -> QWidget* {
         auto* f = new GoalsSummaryForm;
         for (int k = 1; k <= 30; ++k) {
             f->addLine(QString("Q%1 %2:%3 Christopher Longname-Smith (Kangaroos) 10.12 (72) - 9.8 (62)")
                            .arg(k / 8 + 1)
                            .arg(k % 20)
                            .arg(k * 7 % 60, 2, 10, QChar('0')));
         }
         return f;
     },
     {}},
    {"Form28",
     [](FitEnv& e) -> QWidget* {
         struct Held {
             test::AnalysedMatch m{7, false};
             CompulsoryInterchange choice{m.s, Side::Team1, 12, "concussion"};
         };
         auto* held = new Held;
         auto* form = new CompulsoryInterchangeForm(held->choice, nullptr, e.dialogs);
         QObject::connect(form, &QObject::destroyed, [held] { delete held; });
         return form;
     },
     {}},
    {"Form55",
     [](FitEnv& e) -> QWidget* {
         return new stats::PlayerGamesForm(browserData(e.game), e.game.state().browserOptions, e.quiet);
     },
     {}},
    {"frmPlayerPopUp",
     [](FitEnv&) -> QWidget* {
         return openMatchPanel([](LoadedMatch& m) -> QWidget* {
             m.controls->rightClick(Side::Team1, 6);
             return m.controls->popUp();
         });
     },
     {"imgArea", "imgDefending", "imgKickOut", "cmdShowStats", "cmdShowStats", "imgArea"},
     true},
    {"frmSmartSearch",
     [](FitEnv&) -> QWidget* {
         return openMatchPanel([](LoadedMatch& m) -> QWidget* {
             m.controls->search()->setExpanded(true);
             return m.controls->search();
         });
     },
     {}},
    {"frmInter",
     [](FitEnv&) -> QWidget* {
         return openMatchPanel([](LoadedMatch& m) -> QWidget* {
             auto* panel = m.form->findChild<QWidget*>("frmInter");
             auto* moves = panel->findChild<QLabel*>("lblInterMoves");
             moves->setText("Christopher Longname-Smith to the bench, Sam O'Brien to the centre");
             panel->adjustSize();
             panel->move(8, 8);
             panel->show();
             panel->raise();
             return panel;
         });
     },
     {}},
};

void settle() { test::settleWindows(); }

// A control is switched as the user would: buttons by click, labels by a
// mouse click.
void activate(QWidget* form, const char* control) {
    QWidget* w = form->findChild<QWidget*>(control);
    ASSERT_NE(w, nullptr) << control;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    } else {
        test::click(w);
    }
    settle();
}

// Visible captions that are cut: a label or button squeezed below the room
// its text needs, a wrapped label shorter than its lines, or a text shown
// shortened with "…". A push button may be narrower than the style would
// make it, as long as its caption fits.
std::vector<std::string> cutCaptions(QWidget* form) {
    std::vector<std::string> cut;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) {
            continue;
        }
        QString text;
        bool wrapped = false;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        } else if (auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->pixmap().isNull()) {
            text = l->text();
            wrapped = l->wordWrap();
        }
        if (text.isEmpty()) {
            continue;
        }
        bool narrow = false;
        bool low = w->height() < w->minimumSizeHint().height();
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // The room inside its border and padding, as the style draws it.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = text;
            const QRect inside = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            QString shown = text;
            shown.replace(QRegularExpression("&(.)"), "\\1");  // "&Close" shows as "Close"
            narrow = w->fontMetrics().horizontalAdvance(shown) > inside.width();
        } else if (wrapped) {
            // Its lines at its width, and its longest word on one line (an
            // unseen break mark may split a long path or value).
            low = w->heightForWidth(w->width()) > w->height();
            int longest = 0;
            for (const QString& word : text.split(QRegularExpression("[\\s\\x{200B}]+"), Qt::SkipEmptyParts)) {
                longest = std::max(longest, w->fontMetrics().horizontalAdvance(word));
            }
            narrow = longest > w->contentsRect().width();
        } else {
            narrow = w->width() < w->minimumSizeHint().width();
        }
        if (narrow || low || text.contains(QChar(0x2026))) {
            cut.push_back(w->objectName().toStdString() + " '" + text.toStdString() + "'");
        }
    }
    return cut;
}

// A cell of a view that wraps its words reads whole when its longest word
// fits the column and its lines fit the row.
bool wrapsWhole(const QTableView* view, const QModelIndex& index, int room) {
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
    // The style's margin each side of a cell's text.
    const int inside = room - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    const QString text = index.data(Qt::DisplayRole).toString();
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > inside) return false;
    }
    const QRect lines = metrics.boundingRect(QRect(0, 0, inside, 10000), Qt::TextWordWrap, text);
    return lines.height() <= view->rowHeight(index.row()) + 2;
}

// Table cells and headings shown shortened: a text wider than its column
// (the view draws it with "…") or taller than its row.
std::vector<std::string> cutCells(QWidget* form) {
    constexpr int kRowsChecked = 120;
    std::vector<std::string> cut;
    for (QTableView* view : form->findChildren<QTableView*>()) {
        if (!view->isVisible() || view->model() == nullptr) {
            continue;
        }
        const QAbstractItemModel* model = view->model();
        const QString name = view->objectName();
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        option.features = QStyleOptionViewItem::HasDisplay;
        option.textElideMode = view->textElideMode();
        for (int c = 0; c < model->columnCount(); ++c) {
            if (view->isColumnHidden(c) || view->columnWidth(c) == 0) {
                continue;
            }
            const int width = view->columnWidth(c);
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            // A heading may lose a little of its margin, not its text.
            constexpr int kHeadingSlack = 4;
            if (view->horizontalHeader()->isVisible() && !heading.isEmpty() && !heading.contains('\n') &&
                view->horizontalHeader()->sectionSizeHint(c) > width + kHeadingSlack) {
                cut.push_back(name.toStdString() + " heading '" + heading.toStdString() + "'");
            }
            for (int r = 0; r < std::min(model->rowCount(), kRowsChecked); ++r) {
                if (view->isRowHidden(r) || view->rowHeight(r) == 0 || view->columnSpan(r, c) > 1) {
                    continue;
                }
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) {
                    continue;
                }
                const QSize need = view->itemDelegateForIndex(index)->sizeHint(option, index);
                // The grid line takes a pixel of the column beside the text.
                const int room = width - (view->showGrid() ? 1 : 0);
                if (view->wordWrap() && need.width() > room && wrapsWhole(view, index, room)) continue;
                if (need.width() > room || (!text.contains('\n') && need.height() > view->rowHeight(r) + 2)) {
                    cut.push_back(name.toStdString() + "[" + std::to_string(r) + "," + std::to_string(c) + "] '" +
                                  text.toStdString() + "'");
                }
            }
        }
    }
    return cut;
}

// A line of a list that wraps its words reads whole when its longest word
// fits the list's width and its lines fit the row the list gives it.
bool wrapsWholeInList(const QListView* list, const QModelIndex& index) {
    const QFontMetrics metrics(list->font());
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect row = list->visualRect(index);
    // The style's margin each side of an item's text.
    const int room = row.width() - 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > room) return false;
    }
    const QRect lines = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
    return row.right() <= list->viewport()->width() && lines.height() <= row.height() + 2;
}

// Text boxes, combo boxes and lists that cut their text: a line edit's text
// wider than its box, a combo box's item wider than the field that shows it,
// a list's line wider than the list's visible width.
std::vector<std::string> cutBoxes(QWidget* form) {
    constexpr int kRowsChecked = 120;
    std::vector<std::string> cut;
    auto named = [](const QWidget* w, const QString& text) {
        return w->objectName().toStdString() + " '" + text.toStdString() + "'";
    };
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible()) {
            continue;
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // Qt keeps a 2 px margin each side inside the text rectangle.
            QStyleOptionFrame option;
            option.initFrom(e);
            option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
            const QRect inside =
                e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).marginsRemoved(e->textMargins());
            // An empty box shows its hint instead.
            const QString shown = e->displayText().isEmpty() ? e->placeholderText() : e->displayText();
            if (e->fontMetrics().horizontalAdvance(shown) > inside.width() - 4) {
                cut.push_back(named(e, shown));
            }
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(c);
            option.editable = c->isEditable();
            option.frame = c->hasFrame();
            const QRect field =
                c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
            for (int i = 0; i < c->count(); ++i) {
                const QString item = c->itemText(i);
                if (c->fontMetrics().horizontalAdvance(item) > field.width() - (c->isEditable() ? 4 : 0)) {
                    cut.push_back(named(c, item));
                    break;
                }
            }
        } else if (auto* l = qobject_cast<QListView*>(w);
                   l != nullptr && l->model() != nullptr && l->viewMode() == QListView::ListMode && !l->isWrapping()) {
            const QAbstractItemModel* model = l->model();
            for (int r = 0; r < std::min(model->rowCount(l->rootIndex()), kRowsChecked); ++r) {
                const QModelIndex index = model->index(r, l->modelColumn(), l->rootIndex());
                const QString text = index.data(Qt::DisplayRole).toString();
                if (l->isRowHidden(r) || text.isEmpty()) {
                    continue;
                }
                if (l->wordWrap() ? !wrapsWholeInList(l, index)
                                  : l->sizeHintForIndex(index).width() > l->viewport()->width()) {
                    cut.push_back(named(l, text));
                    break;
                }
            }
        }
    }
    return cut;
}

// Drop-down lists whose hovered item does not read: its text drawn in the
// colour of its background. The list is opened and the item hovered as the
// mouse does it, made current in the open list, and its picture read.
std::vector<std::string> unreadableHovers(QWidget* form) {
    std::vector<std::string> bad;
    for (QComboBox* c : form->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->count() == 0) {
            continue;
        }
        int row = -1;
        for (int i = 0; i < c->count() && row < 0; ++i) {
            if (!c->itemText(i).trimmed().isEmpty()) row = i;
        }
        if (row < 0) {
            continue;
        }
        const QSignalBlocker quiet(c);  // hovering chooses nothing
        c->showPopup();
        QAbstractItemView* view = c->view();
        // Under a window manager a list opened while the last one's grab is
        // still being let go closes at once: it is opened again, a few times.
        for (int again = 0; again < 3 && QGuiApplication::platformName() != "offscreen"; ++again) {
            QCoreApplication::processEvents();
            if (view->isVisible()) break;
            c->showPopup();
        }
        const QModelIndex index = view->model()->index(row, c->modelColumn(), c->rootModelIndex());
        view->setCurrentIndex(index);
        view->setAttribute(Qt::WA_UnderMouse, true);
        QCoreApplication::processEvents();
        const bool shown = view->isVisible();
        const QImage picture =
            view->viewport()->grab(view->visualRect(index).intersected(view->viewport()->rect())).toImage();
        view->setAttribute(Qt::WA_UnderMouse, false);
        c->hidePopup();
        QCoreApplication::processEvents();
        // The commonest colour is the background; some pixels must differ
        // from it plainly, as text does.
        std::map<QRgb, int> counts;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
        }
        if (!shown || counts.empty()) {
            bad.push_back(c->objectName().toStdString() + " (its list did not open)");
            continue;
        }
        const QColor back = QColor::fromRgb(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                                return a.second < b.second;
                                            })->first);
        int plain = 0;
        for (const auto& [rgb, n] : counts) {
            if (std::abs(QColor::fromRgb(rgb).lightness() - back.lightness()) > 100) plain += n;
        }
        if (plain < 8) {
            bad.push_back(c->objectName().toStdString() + " '" + c->itemText(row).toStdString() + "'");
        }
    }
    return bad;
}

void saveShot(QWidget* form, const std::string& state) {
    const QByteArray folder = qgetenv("QUENDARA_FORM_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(QString::fromUtf8(folder));
    const QString file =
        QDir(QString::fromUtf8(folder)).filePath(form->objectName() + "_" + QString::fromStdString(state) + ".png");
    // A panel is shown over its window, as the player sees it.
    form->window()->grab().save(file);
}

void checkFits(QWidget* form, const std::string& state) {
    SCOPED_TRACE(form->objectName().toStdString() + " " + state);
    saveShot(form, state);
    EXPECT_EQ(cutCaptions(form), std::vector<std::string>{});
    EXPECT_EQ(cutCells(form), std::vector<std::string>{});
    EXPECT_EQ(cutBoxes(form), std::vector<std::string>{});
    EXPECT_EQ(unreadableHovers(form), std::vector<std::string>{});
    if (!form->isWindow()) {
        // A panel over its window: wholly inside it, the window on the screen.
        QWidget* window = form->window();
        const QRect inWindow(form->mapTo(window, QPoint(0, 0)), form->size());
        EXPECT_TRUE(window->rect().contains(inWindow))
            << "at " << inWindow.x() << "," << inWindow.y() << " size " << inWindow.width() << "x" << inWindow.height()
            << " in " << window->width() << "x" << window->height();
        form = window;
    }
    // The title bar shows the whole title beside the window manager's
    // buttons: room for them, and the title in a bold face.
    if (!form->windowTitle().isEmpty() && !(form->windowFlags() & Qt::FramelessWindowHint)) {
        constexpr int kTitleBarButtons = 120;
        QFont bold = form->font();
        bold.setBold(true);
        EXPECT_GE(form->width(), QFontMetrics(bold).horizontalAdvance(form->windowTitle()) + kTitleBarButtons)
            << "the title \"" << form->windowTitle().toStdString() << "\" is cut";
    }
    // What the layout needs fits the work area on any screen.
    const QSize need = form->minimumSizeHint();
    EXPECT_LE(need.width(), kWorkArea.width());
    EXPECT_LE(need.height(), kWorkArea.height());
    // The window with its frame: within the work area, or on a real screen
    // (where a window manager adds the frame) within that screen's.
    const QRect frame = form->frameGeometry();
    const QScreen* s = form->screen();
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    const QSize limit = offscreen || s == nullptr ? kWorkArea : s->availableGeometry().size();
    EXPECT_LE(frame.width(), limit.width());
    EXPECT_LE(frame.height(), limit.height());
    // A window that holds the size of its largest page holds it within
    // the screen it is on (wider on a wider screen).
    EXPECT_LE(form->minimumSize().width(), limit.width());
    EXPECT_LE(form->minimumSize().height(), limit.height());
    if (s != nullptr && s->availableGeometry().size() == limit) {
        EXPECT_TRUE(s->availableGeometry().contains(frame))
            << "placed at " << frame.x() << "," << frame.y() << " size " << frame.width() << "x" << frame.height();
    }
}

// Where the last window of each name stood when its test ended.
std::map<std::string, QPoint>& lastStoodAt() {
    static std::map<std::string, QPoint> at;
    return at;
}

// On a real display Qt may not know a window's frame yet when it is
// measured: room for a usual one (borders and a title bar).
QSize realFrame() { return QGuiApplication::platformName() == "offscreen" ? QSize() : QSize(12, 32); }

// Windows that put themselves in the middle of the screen.
const std::set<std::string> kPlaceThemselves = {"frmSplash", "frmProgressNote"};

// A window opens where the last of its name stood, else (opened here with
// no window under it) in the middle of the work area, kept on the screen.
void checkOpenedPlace(QWidget* form) {
    const std::string name = form->objectName().toStdString();
    if (!form->isWindow() || form->isMaximized() || kPlaceThemselves.count(name) != 0) return;
    // Under a window manager the frame is known only once it is drawn (until
    // then Qt may give a point for it): the place may be off by its width.
    const QRect frame = form->frameGeometry().contains(form->geometry()) ? form->frameGeometry() : form->geometry();
    const QSize extra = (frame.size() - form->size()).expandedTo(realFrame());
    const int slackX = 2 + extra.width();
    const int slackY = 2 + extra.height();
    const auto last = lastStoodAt().find(name);
    if (last != lastStoodAt().end()) {
        EXPECT_NEAR(form->geometry().x(), last->second.x(), slackX) << "not where the last " << name << " stood";
        EXPECT_NEAR(form->geometry().y(), last->second.y(), slackY) << "not where the last " << name << " stood";
        return;
    }
    const QRect area = form->screen()->availableGeometry();
    const int x = std::clamp(area.x() + (area.width() - frame.width()) / 2, area.left(),
                             std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(area.y() + (area.height() - frame.height()) / 2, area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height()));
    EXPECT_NEAR(frame.x(), x, slackX) << "not centred: at " << frame.x() << "," << frame.y();
    EXPECT_NEAR(frame.y(), y, slackY) << "not centred: at " << frame.x() << "," << frame.y();
}

void keepPlace(QWidget* form) {
    if (form->isWindow() && !form->isMaximized()) {
        lastStoodAt()[form->objectName().toStdString()] = form->geometry().topLeft();
    }
}

// Failures name the form rather than dump the row's bytes.
void PrintTo(const FormRow& row, std::ostream* out) { *out << row.name; }

class FormFitTest : public ::testing::TestWithParam<FormRow> {
protected:
    // Windows of these names opened by the program's other tests stood
    // where those left them: here each opens first where nothing stood.
    static void SetUpTestSuite() { forgetWindowPlaces(); }
};

// A form as its row opened it, shown if it opened hidden, once the screen
// has settled.
void showOpened(QWidget* form) {
    if (!form->isVisible()) form->show();
    settle();
}

TEST_P(FormFitTest, FitsTheWorkAreaOnEveryPage) {
    const FormRow& row = GetParam();
    FitEnv env;
    QPointer<QWidget> form = row.open(env);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), row.name);
    showOpened(form);
    ASSERT_TRUE(form);
    checkFits(form, "opened");
    checkOpenedPlace(form);
    if (row.load) {
        const QSize before = form->size();
        const QPoint beforeAt = form->pos();
        row.load(form);
        settle();
        ASSERT_TRUE(form);
        checkFits(form, "loaded");
        EXPECT_EQ(form->size(), before) << "after its data loaded";
        EXPECT_EQ(form->pos(), beforeAt) << "moved as its data loaded";
    }
    // The size follows the page shown: back on a page, the same size again.
    std::map<std::string, QSize> sizes;
    const QSize opened = form->size();
    const QPoint openedAt = form->pos();
    int step = 0;
    for (const char* page : row.pages) {
        activate(form, page);
        ASSERT_TRUE(form);
        const std::string state = std::to_string(++step) + "_" + page;
        checkFits(form, state);
        const auto [seen, first] = sizes.emplace(page, form->size());
        if (!first) {
            EXPECT_EQ(form->size(), seen->second) << "back on " << page << " after another page";
        }
        if (row.steady) {
            EXPECT_EQ(form->size(), opened) << "on " << page;
            EXPECT_EQ(form->pos(), openedAt) << "moved on " << page;
        }
    }
    // A panel goes with the window it is shown over.
    keepPlace(form);
    delete form->window();
}

// The window keeps its size and place through its main step (a match
// played, a week simulated, training run), and all it then shows fits.
TEST_P(FormFitTest, KeepsItsSizeAndPlaceThroughItsMainStep) {
    const FormRow& row = GetParam();
    if (!row.mainStep) {
        GTEST_SKIP() << "no main step";
    }
    FitEnv env;
    QPointer<QWidget> form = row.open(env);
    ASSERT_NE(form, nullptr);
    showOpened(form);
    ASSERT_TRUE(form);
    checkOpenedPlace(form);
    const QRect before = form->window()->geometry();
    row.mainStep(form);
    settle();
    ASSERT_TRUE(form);
    checkFits(form, "after_main_step");
    const QRect after = form->window()->geometry();
    EXPECT_EQ(after.size(), before.size())
        << "was " << before.width() << "x" << before.height() << ", now " << after.width() << "x" << after.height();
    EXPECT_EQ(after.topLeft(), before.topLeft()) << "moved from " << before.x() << "," << before.y();
    keepPlace(form);
    delete form->window();
}

// Windows that close one way: a "Close" button at the foot, on the right,
// and the Esc key.
const std::set<std::string> kClosedOneWay = {"Form35",
                                             "Form57",
                                             "frmInjury",
                                             "frmReport",
                                             "frmPlayerLoc",
                                             "Form53",
                                             "Form2",
                                             "Form31",
                                             "frmCareerLeaders",
                                             "frmTeamRankings",
                                             "Form36",
                                             "Form69",
                                             "Form71",
                                             "frmBest",
                                             "Form60",
                                             "frmEditPlayerGrid",
                                             "frmStatstoRatings",
                                             "frmSalary",
                                             "frmPlayerFactory",
                                             "frmPlayerFactory_team",
                                             "frmPlayerFactory_generate",
                                             "Form9",
                                             "Form34",
                                             "Form5",
                                             "Form6",
                                             "frmGameAnalysis",
                                             "frmLevelup",
                                             "frmFinances",
                                             "frmResignSummary",
                                             "frmClubChamps",
                                             "Form10",
                                             "Form39",
                                             "Form25",
                                             "Form42",
                                             "frmContracts",
                                             "Form70",
                                             "Form72",
                                             "frmNameEditor",
                                             "frmSchedule",
                                             "frmCoordGet",
                                             "Form21",
                                             "Form23",
                                             "Form66",
                                             "frmLeadership",
                                             "frmRedraft",
                                             "frmDevelopment",
                                             "Form1",
                                             "frmTraining",
                                             "Form55",
                                             "frmDEBUG",
                                             "frmScouting",
                                             "frmReserves",
                                             "Form65",
                                             "frmDraft",
                                             "frmPreDraft",
                                             "frmRookieDraft",
                                             "Form22"};

// Windows that ask or refuse before they close: what the player does first
// so that they may close (nothing: they ask, and he says yes), and a part of
// what they say on Esc.
struct CloseAnswer {
    std::function<void(QWidget*)> ready;
    const char* said;
    // Close is grey until then (the counts: one way for both).
    bool greyUntilReady = false;
};
const std::map<std::string, CloseAnswer> kAnsweredOnClose = {
    {"frmContracts", {{}, "finished with player contracts"}},
    {"Form70", {[](QWidget* w) { static_cast<ClubChampionForm*>(w)->runRest(); }, "Count every round", true}},
    {"Form22", {[](QWidget* w) { static_cast<MedalCountForm*>(w)->runRest(); }, "Count every round", true}},
    {"frmTraining", {[](QWidget* w) { w->findChild<QPushButton*>("cmdStartTraining")->click(); }, "yet to complete"}},
    {"frmDraft", {{}, "draft has not been completed"}},
    {"frmPreDraft", {{}, "draft has not been completed"}},
    {"frmRookieDraft", {{}, "draft has not been completed"}},
};

// Esc as the player presses it: a dialog takes it itself, a plain window by
// its shortcut.
void pressEscape(QWidget* form) {
    if (qobject_cast<QDialog*>(form) != nullptr) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form, &escape);
    } else {
        QShortcut* shortcut = nullptr;
        for (QShortcut* k : form->findChildren<QShortcut*>()) {
            if (k->key() == QKeySequence(Qt::Key_Escape) && k->isEnabled()) shortcut = k;
        }
        ASSERT_NE(shortcut, nullptr) << "no Esc";
        emit shortcut->activated();
    }
    settle();
}

bool saidSomething(const std::vector<std::string>& said, const char* part) {
    return std::any_of(said.begin(), said.end(),
                       [part](const std::string& s) { return s.find(part) != std::string::npos; });
}

// A panel the player opens inside the window (a group box hidden until
// asked for) may be put away with its own "Hide".
bool inPanelOpenedLater(const QWidget* button, const QWidget* form) {
    for (const QWidget* p = button->parentWidget(); p != nullptr && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(p) != nullptr && p->isHidden()) return true;
    }
    return false;
}

TEST_P(FormFitTest, ClosesWithItsCloseButtonAndEsc) {
    const FormRow& row = GetParam();
    if (kClosedOneWay.count(row.name) == 0) {
        GTEST_SKIP() << "closes its own way";
    }
    FitEnv env;
    QPointer<QWidget> form = row.open(env);
    ASSERT_NE(form, nullptr);
    showOpened(form);
    ASSERT_TRUE(form);
    QPushButton* close = nullptr;
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
        if (b->isVisible() && b->text() == "Close" && b->window() == form) close = b;
    }
    ASSERT_NE(close, nullptr) << "no Close button";
    const QRect at(close->mapTo(form, QPoint(0, 0)), close->size());
    constexpr int kFoot = 40;
    EXPECT_GE(at.right(), form->width() - kFoot) << "Close is not on the right";
    EXPECT_GE(at.bottom(), form->height() - kFoot) << "Close is not at the foot";
    for (QPushButton* b : form->findChildren<QPushButton*>()) {
        const QString caption = b->text().remove('&');
        if (inPanelOpenedLater(b, form)) continue;
        EXPECT_TRUE(caption != "Back" && caption != "Hide" && caption != "Done")
            << b->objectName().toStdString() << " '" << caption.toStdString() << "' where Close is meant";
    }
    const auto answer = kAnsweredOnClose.find(row.name);
    if (answer != kAnsweredOnClose.end() && answer->second.ready) {
        // Not yet: it stays open and says why.
        if (answer->second.greyUntilReady) EXPECT_FALSE(close->isEnabled()) << "Close is not grey before it may close";
        pressEscape(form);
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible()) << "closed before it was ready";
        EXPECT_TRUE(saidSomething(env.messages, answer->second.said)) << "said nothing of why it stays open";
        env.messages.clear();
        answer->second.ready(form);
        settle();
        ASSERT_TRUE(form);
        EXPECT_TRUE(close->isEnabled()) << "Close still grey once it may close";
    }
    pressEscape(form);
    EXPECT_TRUE(!form || !form->isVisible()) << "Esc left it open";
    if (answer != kAnsweredOnClose.end() && !answer->second.ready) {
        EXPECT_TRUE(saidSomething(env.messages, answer->second.said)) << "closed without asking";
    }
    if (form) delete form->window();
}

// The first week of `phase` in a built career's calendar (0: none).
int firstWeekOf(const BuiltCareer& built, SeasonPhase phase) {
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(built.careerRoot)).calendar;
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        if (calendar.weekPhases[static_cast<std::size_t>(w)] == phase) return w;
    }
    return 0;
}

// The career's portal opened and shown as the player sees it.
std::unique_ptr<PortalForm> openShownPortal(FitEnv& env) {
    std::unique_ptr<PortalForm> form(PortalForm::open(env.game.career(), env.root(), env.game.settings(),
                                                      env.game.random(), coreTasks(), {}, env.noSayer));
    if (!form) return form;
    form->show();
    settle();
    return form;
}

// The portal's panels stand in the same place and width in every phase:
// the week's tasks differ, the columns beside them do not move.
TEST(PortalFit, PanelsKeepTheirPlaceFromPhaseToPhase) {
    FitEnv env;
    const BuiltCareer built = test::buildPortalCareer(env.root(), env.game.random());
    env.game.career().careerName = built.careerName;
    auto panels = [&](SeasonPhase phase) {
        const int week = firstWeekOf(built, phase);
        EXPECT_NE(week, 0);
        test::setStoredWeek(built.careerRoot, week);
        const std::unique_ptr<PortalForm> form = openShownPortal(env);
        std::map<std::string, QRect> at;
        if (!form) return at;
        for (const char* name : {"cmdGroup2_2", "cmdGroup_2", "cmdGroup2_3", "cmdGroup_3", "cmdGroup2_4", "cmdGroup_4",
                                 "panelLadder", "panelInjuries", "panelFixtures", "panelEvents"}) {
            const QWidget* w = form->findChild<QWidget*>(name);
            if (w != nullptr && w->isVisible()) at[name] = QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        }
        return at;
    };
    const auto preseason = panels(SeasonPhase::Pre);
    EXPECT_GE(preseason.size(), 8U);
    for (const SeasonPhase phase : {SeasonPhase::Season, SeasonPhase::Finals}) {
        SCOPED_TRACE(static_cast<int>(phase));
        const auto other = panels(phase);
        for (const auto& [name, rect] : preseason) {
            const auto found = other.find(name);
            if (found == other.end()) continue;  // another panel of its group shows
            EXPECT_EQ(found->second, rect) << name;
        }
    }
}

// The week of `phase` whose calendar event is `event` (0: none).
int weekOfEvent(const BuiltCareer& built, SeasonPhase phase, std::string_view event) {
    const SeasonCalendar calendar = readSeasonRecord(seasonRecordPath(built.careerRoot)).calendar;
    for (int w = 1; w <= kCalendarWeeks; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (calendar.weekPhases[i] == phase && calendar.weekEvents[i] == event) return w;
    }
    return 0;
}

// The tallest run of the left column above the Injuries panel that nothing
// of the column covers: no button, label or bar, nor a frame's title or edge.
int emptyBandAboveInjuries(QWidget* form) {
    const QWidget* panel = form->findChild<QWidget*>("panelInjuries");
    const QRect at(panel->mapTo(form, QPoint(0, 0)), panel->size());
    const QWidget* heading = form->findChild<QWidget*>("lblWeek");
    std::vector<std::pair<int, int>> covered;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisible() || w == heading) continue;
        const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
        if (r.right() < at.left() || r.left() > at.right() || r.top() >= at.top()) continue;
        if (const auto* box = qobject_cast<QGroupBox*>(w)) {
            covered.emplace_back(r.top(), r.top() + (box->title().isEmpty() ? 2 : box->fontMetrics().height()));
            covered.emplace_back(r.bottom() - 1, r.bottom() + 1);
        } else if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr ||
                   qobject_cast<QProgressBar*>(w) != nullptr) {
            covered.emplace_back(r.top(), r.bottom() + 1);
        }
    }
    std::sort(covered.begin(), covered.end());
    int band = 0;
    int reached = heading->mapTo(form, QPoint(0, heading->height())).y();
    for (const auto& [from, to] : covered) {
        band = std::max(band, from - reached);
        reached = std::max(reached, to);
    }
    return std::max(band, at.top() - reached);
}

// In every phase, with a step's note and a simulation's line or without,
// the week's tasks (or the notes) fill the left column down to the Injuries
// panel, which stands in one place and shows many rows of injuries.
TEST(PortalFit, TheInjuriesFillTheColumnUnderTheTasksInEveryPhase) {
    struct PortalWeek {
        const char* name;
        SeasonPhase phase;
        const char* event;
    };
    const PortalWeek weeks[] = {{"break", SeasonPhase::Break, "Start of Break"},
                                {"trade_week", SeasonPhase::Off, "Start of Off-Season/Trade Week"},
                                {"draft", SeasonPhase::Off, "National Draft"},
                                {"preseason", SeasonPhase::Pre, "Start of Preseason"},
                                {"season", SeasonPhase::Season, "Start of Season"},
                                {"finals", SeasonPhase::Finals, "Start of Finals"}};
    // About a task's row: a frame's title and edges, notes shorter than
    // the tasks they stand for.
    constexpr int kMostEmpty = 40;
    constexpr int kInjuries = 12;
    constexpr int kRowsInView = 6;
    FitEnv env;
    const BuiltCareer built = test::buildPortalCareer(env.root(), env.game.random());
    {
        // The pre-season's first week's injuries, some over three lines.
        Database db(built.careerFolder / "data" / "seasonData.mdb");
        const char* injuries[] = {"hamstring", "corked thigh", "Posterior Cruciate Ligament"};
        for (int i = 0; i < kInjuries; ++i) {
            db.exec(
                "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength) VALUES ('Pre', 1, "
                "?, 'Kangaroos', ?, 21)",
                {"Tom Hay " + std::to_string(i), std::string(injuries[i % 3])});
        }
    }
    env.game.career().careerName = built.careerName;
    std::optional<QRect> panelAt;
    for (const PortalWeek& week : weeks) {
        SCOPED_TRACE(week.name);
        const int at = weekOfEvent(built, week.phase, week.event);
        ASSERT_NE(at, 0);
        test::setStoredWeek(built.careerRoot, at);
        const std::unique_ptr<PortalForm> form = openShownPortal(env);
        ASSERT_TRUE(form);
        const QWidget* panel = form->findChild<QWidget*>("panelInjuries");
        const QRect place(panel->mapTo(form.get(), QPoint(0, 0)), panel->size());
        if (!panelAt) panelAt = place;
        EXPECT_EQ(place, *panelAt) << "the Injuries panel moved";
        checkFits(form.get(), week.name);
        EXPECT_LE(emptyBandAboveInjuries(form.get()), kMostEmpty);
        if (week.phase == SeasonPhase::Pre) {
            const auto* grid = form->findChild<QTableWidget*>("flexInjuryPanel");
            ASSERT_EQ(grid->rowCount(), kInjuries);
            int whole = 0;
            for (int r = 0; r < grid->rowCount(); ++r)
                whole += grid->rowViewportPosition(r) + grid->rowHeight(r) <= grid->viewport()->height() ? 1 : 0;
            EXPECT_GE(whole, kRowsInView) << "injuries in view";
        }

        auto* progress = form->findChild<QLabel*>("lblSimProgress");
        progress->setText("Simulating 2021: week 30, Season, Round 12 - Esc to stop");
        progress->show();
        static_cast<WeekObserver*>(form.get())
            ->status("Simulating the trade week: every club's offers are weighed and answered...", 40);
        settle();
        checkFits(form.get(), std::string(week.name) + "_notes");
        EXPECT_EQ(QRect(panel->mapTo(form.get(), QPoint(0, 0)), panel->size()), *panelAt) << "a note moved the panel";
        EXPECT_LE(emptyBandAboveInjuries(form.get()), kMostEmpty) << "with the notes";
        const auto* box = form->findChild<QWidget*>("chkHyper");
        EXPECT_TRUE(box->isVisible() && !box->visibleRegion().isEmpty()) << "the Crazy Sim box is out of view";
    }
}

// The narrow left column shows every column of the week's injuries at once,
// the longest injury and name included, and the calendar's event reads on
// one line.
TEST(PortalFit, InjuriesShowEveryColumnAndTheEventOneLine) {
    FitEnv env;
    const BuiltCareer built = test::buildPortalCareer(env.root(), env.game.random());
    {
        Database db(built.careerFolder / "data" / "seasonData.mdb");
        db.exec(
            "INSERT INTO Injury (Type, Rnd, PlayerName, TeamName, InjuryType, InjuryLength) VALUES "
            "('Pre', 1, 'Christopher Williamson', 'Kangaroos', 'right anterior cruciate ligament rupture', 320), "
            "('Pre', 1, 'Tom Hay', 'Cats', 'right quad strain', 14)");
    }
    env.game.career().careerName = built.careerName;
    const std::unique_ptr<PortalForm> form = openShownPortal(env);
    ASSERT_TRUE(form);
    checkFits(form.get(), "injuries");
    const auto* injuries = form->findChild<QTableWidget*>("flexInjuryPanel");
    ASSERT_NE(injuries, nullptr);
    ASSERT_EQ(injuries->columnCount(), 4);
    EXPECT_LE(injuries->horizontalHeader()->length(), injuries->viewport()->width()) << "columns out of view";
    const auto* event = form->findChild<QLabel*>("lbleventDesc");
    ASSERT_NE(event, nullptr);
    EXPECT_LE(event->fontMetrics().horizontalAdvance(event->text()), event->contentsRect().width())
        << "'" << event->text().toStdString() << "' wraps";
}

// In the season the ladder's panel shows the Adv Ladder within it, with
// the season's end's two-figure counts: every column in view, the last (AL)
// too, none behind a scroll bar.
TEST(PortalFit, TheAdvLadderShowsEveryColumn) {
    FitEnv env;
    const BuiltCareer built = test::buildPortalCareer(env.root(), env.game.random());
    env.game.career().careerName = built.careerName;
    {
        Database db(built.careerFolder / "data" / "seasonData.mdb");
        db.exec(
            "UPDATE LadderNormal SET Top8W = 10, Top8L = 12, Under12W = 11, Under12L = 10, Over60W = 10, "
            "Over60L = 10, HomeW = 11, HomeL = 11, AwayW = 11, AwayL = 11");
    }
    const int week = firstWeekOf(built, SeasonPhase::Season);
    ASSERT_NE(week, 0);
    test::setStoredWeek(built.careerRoot, week);
    const std::unique_ptr<PortalForm> form = openShownPortal(env);
    ASSERT_TRUE(form);
    activate(form.get(), "Label1");
    const auto* ladder = form->findChild<QTableWidget*>("flexSeasonAdv");
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(ladder->isVisible());
    checkFits(form.get(), "adv_ladder");
    EXPECT_LE(ladder->horizontalHeader()->length(), ladder->viewport()->width()) << "columns out of view";
    EXPECT_FALSE(ladder->horizontalScrollBar()->isVisible()) << "a column behind a scroll bar";
    const QWidget* panel = form->findChild<QWidget*>("panelLadder");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), panel->size()).contains(QRect(ladder->mapTo(panel, QPoint(0, 0)), ladder->size())))
        << "the ladder stands past its panel";
}

// Stat Gorlick's season totals and averages show every column at once: the
// longest name whole and the last column ("Fant") in view.
TEST(PlayersFit, TotalsAndAveragesShowEveryColumnInView) {
    test::StatsFixture f;
    test::StatsFixture::addTotals(f.current(), "Kangaroos", "Christopher Williamson", 22, 512);
    test::StatsFixture::addTotals(f.current(), "Cats", "Sam O'Brien", 2, 25);
    stats::BrowserOptions options;
    test::ScriptedPrompts quiet;
    stats::PlayersForm form(f.career(), options, quiet);
    form.show();
    settle();
    for (const stats::PlayersView view : {stats::PlayersView::Totals, stats::PlayersView::Averages}) {
        form.showView(view);
        settle();
        SCOPED_TRACE(view == stats::PlayersView::Totals ? "totals" : "averages");
        const QTableWidget* grid = form.grid();
        ASSERT_EQ(grid->rowCount(), 2);
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width()) << "columns out of view";
        checkFits(&form, view == stats::PlayersView::Totals ? "totals" : "averages");
    }
}

// A long step's note (the trade week's, a simulation's line) takes room
// kept for it, with the developer's buttons shown or not: the window keeps
// its size and the Injuries panel its place.
TEST(PortalFit, ANoteKeepsTheWindowAndPanelsInPlace) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        std::optional<test::DeveloperSwitchOn> on;
        if (developer) on.emplace();
        FitEnv env;
        env.game.career().careerName = test::buildPortalCareer(env.root(), env.game.random()).careerName;
        const std::unique_ptr<PortalForm> form = openShownPortal(env);
        ASSERT_TRUE(form);
        const QWidget* injuries = form->findChild<QWidget*>("panelInjuries");
        ASSERT_NE(injuries, nullptr);
        const auto place = [&] { return QRect(injuries->mapTo(form.get(), QPoint(0, 0)), injuries->size()); };
        const QRect window = form->geometry();
        const QRect panel = place();
        auto* observer = static_cast<WeekObserver*>(form.get());
        for (const char* text :
             {"Simulating Trade Week", "Simulating the trade week: every club's offers are weighed and answered..."}) {
            observer->status(text, 40);
            settle();
            checkFits(form.get(), developer ? "developer_note" : "note");
            EXPECT_EQ(form->geometry(), window) << text;
            EXPECT_EQ(place(), panel) << text;
        }
        observer->hideStatus();
        settle();
        EXPECT_EQ(form->geometry(), window);
        EXPECT_EQ(place(), panel);
    }
}

// Tribunal Headquarters with a round's charges: none (the round given has
// none), two short ones, or one of the longest kind against long names.
QWidget* openTribunal(int round, bool longCharge) {
    struct Held {
        test::TribunalCareer career;
        std::unique_ptr<TribunalHearing> hearing;
    };
    auto* held = new Held;
    held->career.state.currentRound = round;
    if (longCharge) {
        Database data(held->career.ctx.seasonDataDb());
        data.exec(
            "INSERT INTO Report (Type, Rnd, PlayerName, TeamName, ReportType, reportIndex) VALUES ('Season', ?, "
            "'Christopher Mayne-Wellington', 'Kangaroos', "
            "'unsportsmanlike conduct towards Bartholomew Fitzgerald-Smythe', 1)",
            {round - 1});
    }
    held->hearing = std::make_unique<TribunalHearing>(held->career.ctx, hearingRound(held->career.state));
    auto* form = new TribunalForm(*held->hearing);
    QObject::connect(form, &QObject::destroyed, [held] { delete held; });
    return form;
}

struct OneSizeRow {
    const char* name;
    // The window opened with each of the contents that once moved it.
    std::vector<std::pair<const char*, std::function<QWidget*(FitEnv&)>>> openings;
};

// Windows that once took their size from what they showed: each opens at
// one size in one place (the last one's), whatever it shows, and shows all
// of it.
TEST(OneSizeFit, EachWindowOpensAtOneSizeInOnePlaceWhateverItShows) {
    const OneSizeRow rows[] = {
        {"Form16",
         {{"long_charge", [](FitEnv&) { return openTribunal(3, true); }},
          {"no_charges", [](FitEnv&) { return openTribunal(10, false); }},
          {"short_charges", [](FitEnv&) { return openTribunal(3, false); }}}},
        {"Form61",
         {{"season", [](FitEnv& e) { return openRoundScreen(e, "Season", 3); }},
          {"preseason", [](FitEnv& e) { return openRoundScreen(e, "Pre", 2); }},
          {"break_week", [](FitEnv& e) { return openRoundScreen(e, "Pre", 5); }},
          {"grand_final", [](FitEnv& e) { return openRoundScreen(e, "Finals", 5); }}}},
        {"frmGame",
         {{"fixture_clubs", [](FitEnv&) { return openDressedMatch({}); }},
          {"long_names",
           [](FitEnv&) {
               return openDressedMatch([](MatchState& s) {
                   s.club(Side::Team1) = "Greater Western Sydney Giants";
                   s.club(Side::Team2) = "North Melbourne Kangaroos";
               });
           }}}},
    };
    for (const OneSizeRow& row : rows) {
        SCOPED_TRACE(row.name);
        forgetWindowPlaces();
        std::optional<QRect> first;
        for (const auto& [what, open] : row.openings) {
            SCOPED_TRACE(what);
            FitEnv env;
            QPointer<QWidget> form = open(env);
            ASSERT_NE(form, nullptr);
            showOpened(form);
            ASSERT_TRUE(form);
            checkFits(form, std::string("one_size_") + what);
            const QRect at = form->geometry();
            if (!first) first = at;
            EXPECT_EQ(at.size(), first->size())
                << "was " << first->width() << "x" << first->height() << ", now " << at.width() << "x" << at.height();
            EXPECT_EQ(at.topLeft(), first->topLeft()) << "was at " << first->x() << "," << first->y();
            delete form->window();
            settle();
        }
    }
}

// A widget's place and size in its window.
QRect placeIn(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The buttons of a menu page shown, each with the room it takes.
std::vector<std::pair<std::string, QRect>> pageButtons(QWidget* menu) {
    std::vector<std::pair<std::string, QRect>> shown;
    for (QPushButton* b : menu->findChildren<QPushButton*>()) {
        if (b->isVisible() && b->property("menuButton").toBool())
            shown.emplace_back(b->text().toStdString(), placeIn(b));
    }
    return shown;
}

// The Utilities and Editors pages, with the developer's buttons or without:
// no button touches another, each row stands apart as the first two do.
TEST(MenuFit, NoButtonOfAPageTouchesAnother) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        std::optional<test::DeveloperSwitchOn> on;
        if (developer) on.emplace();
        FitEnv env;
        std::unique_ptr<QWidget> menu(MainMenuForm::open(env.game, {}, env.dialogs, env.wait));
        ASSERT_TRUE(menu);
        showOpened(menu.get());
        for (const char* page : {"lblmenu_3", "lblmenu_6"}) {
            SCOPED_TRACE(page);
            activate(menu.get(), page);
            const auto shown = pageButtons(menu.get());
            EXPECT_GE(shown.size(), 4U);
            for (std::size_t i = 0; i < shown.size(); ++i) {
                for (std::size_t k = i + 1; k < shown.size(); ++k) {
                    // Grown by a few pixels, two buttons apart do not meet.
                    EXPECT_FALSE(shown[i].second.adjusted(-3, -3, 3, 3).intersects(shown[k].second))
                        << "'" << shown[i].first << "' touches '" << shown[k].first << "'";
                }
            }
        }
    }
}

// The Import's "From:" line shows a long chosen path whole, in the room it
// kept from the start: the dialog neither widens nor moves.
TEST(OneSizeFit, TheImportKeepsItsSizeAndPlaceForALongPath) {
    FitEnv env;
    const QString path =
        "/home/player/Documents/Quendara leagues/rosters of the 2031 season as the league's own site "
        "keeps them/first and second divisions/every club with its reserves and rookies/"
        "seasonStatsWithEveryPlayerOfTheLeague.mdb";
    test::ScriptedPrompts prompts;
    prompts.texts = {QString("Imported 2031")};
    prompts.paths = {path};
    auto* form = new RosterImportForm(env.root(), nullptr, prompts);
    showOpened(form);
    const QRect opened = form->geometry();
    form->findChild<QPushButton*>("Command5")->click();
    settle();
    checkFits(form, "long_path");
    EXPECT_EQ(form->geometry(), opened) << "now " << form->width() << "x" << form->height();
    auto* from = form->findChild<QLabel*>("lblImportDb");
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->text().remove(QChar(0x200B)), path);
    delete form;
}

// The main menu's panels stay put when the answer to "Check for updates"
// shows ("No update address is set").
TEST(OneSizeFit, TheMainMenuKeepsItsPanelsWhenTheUpdateAnswerShows) {
    FitEnv env;
    env.game.settings().versionFileUrl.clear();
    std::unique_ptr<QWidget> menu(MainMenuForm::open(env.game, {}, env.dialogs, env.wait));
    ASSERT_TRUE(menu);
    showOpened(menu.get());
    const QRect window = menu->geometry();
    std::map<std::string, QRect> before;
    for (const char* name : {"fraInfo", "lblWeb", "lbldate", "cmbSettings", "lstBirthdays"}) {
        const auto* w = menu->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        before[name] = placeIn(w);
    }
    test::click(menu->findChild<QWidget*>("lblUpdatesLink"));
    settle();
    const auto* answer = menu->findChild<QLabel*>("lblUpdateResult");
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(answer->isVisible());
    EXPECT_EQ(answer->text(), "No update address is set");
    checkFits(menu.get(), "update_answer");
    EXPECT_EQ(menu->geometry(), window);
    for (const auto& [name, at] : before) EXPECT_EQ(placeIn(menu->findChild<QWidget*>(name.c_str())), at) << name;
}

// The draft's player panel shows a drafted player's heading ("<name> -
// drafted by <club> (pick N)") and the longest scouting phrases whole, in
// every draft; the pre-season draft's free agent his whole ex-club and the
// stats button. Each draft opens at one size whatever names it holds, and
// shows a name of 22 characters whole in the panel, the prospects and the order.
TEST(DraftFit, ThePlayerPanelShowsTheLongestHeadingAndPhrasesWhole) {
    const std::string longName = "Bartholomew Fitzgerald";
    for (const DraftKind kind : {DraftKind::National, DraftKind::Rookie, DraftKind::Preseason}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::vector<QSize> sizes;
        for (const std::string& name : {std::string("Jack Fitz"), longName}) {
            FitEnv env;
            test::DraftLeague league(env.root() / "draft");
            TeamListFile crop = readTeamList(nullptr, league.rosterPath, rookieClub);
            for (PlayerRecord& p : crop.players) {
                if (p.name == "Rookie 1") p.name = name;
                p.scoutStrengths = {"", "Lives at the feet of the pack, always first to the loose ball",
                                    "Loves the tough match-up and wins it more often than not",
                                    "Lovely long kick, hits the leading forward on the chest"};
                p.scoutWeaknesses = {"", "Stiff through the hips, struggles to change direction",
                                     "Not much of a threat overhead when it's crowded",
                                     "Gets caught flat-footed when the play turns"};
            }
            writeTeamList(nullptr, league.rosterPath, rookieClub, crop);
            for (const std::string& club : league.clubs) {
                ClubRecord r = readClubRecord(clubRecordPath(league.rosterPath, club));
                r.prospectNames[1] = name;
                writeClubRecord(clubRecordPath(league.rosterPath, club), r);
            }
            // Scouted enough to show every phrase.
            league.visits("Swans", std::vector<int>(40, 3));
            // A free agent whose club's name is long beside the stats button.
            fs::create_directories(league.rosterPath / "Bombers");
            writeTeamList(nullptr, league.rosterPath, "Bombers", newTeamList());
            const std::string agent = kind == DraftKind::Preseason ? name : "Free Agent Too";
            league.addPlayer("Bombers", "Extras", agent, "n", 0, "1994-01-01", 87);
            auto form =
                std::make_unique<DraftForm>(league.setup(kind, "Swans"), env.game.random(), nullptr, env.yesSayer);
            form->setPace(-1);
            form->setPlayerScreen([](const std::string&, const std::string&, QWidget*) {});
            showOpened(form.get());
            form->start();
            for (int i = 0; i < 3; ++i) form->advance();
            settle();
            form->selectPlayer(name);
            settle();
            const auto* heading = form->findChild<QLabel*>("lblPPlayer");
            ASSERT_NE(heading, nullptr);
            EXPECT_TRUE(heading->text().startsWith(QString::fromStdString(name)));
            if (kind == DraftKind::National) EXPECT_TRUE(heading->text().contains("drafted by"));
            // Every column in view, none scrolled aside, each name on one line.
            checkDraftNamesWhole(form.get());
            sizes.push_back(form->size());
            checkFits(form.get(),
                      "long_heading_" + std::to_string(static_cast<int>(kind)) + "_" + std::to_string(name.size()));
        }
        EXPECT_EQ(sizes.front(), sizes.back());
    }
}

// The scouting view shows each prospect's strengths and weaknesses whole,
// two-line phrases included, none over another.
TEST(ScoutingFit, EveryProspectsPhrasesReadWhole) {
    FitEnv env;
    fs::create_directories(env.root() / "scouting");
    const test::RookieCareer career(env.root() / "scouting");
    generateRookieCrop(career.request, env.game.random());
    {
        // Each prospect scouted three times: every phrase shows.
        ClubRecord scouted = career.record("Cats");
        for (std::size_t i = 1; i < scouted.prospectVisits.size(); ++i) scouted.prospectVisits[i] = 3;
        writeClubRecord(clubRecordPath(career.request.rosterPath, "Cats"), scouted);
    }
    ScoutingForm form(career.week("Cats"), oleFromYmd(2020, 6, 1), env.game.random());
    const auto record = career.record("Cats");
    const auto& names = record.prospectNames;
    form.loadDetails(names[1]);
    showOpened(&form);
    for (std::size_t i = 1; i < names.size() && i <= 40; ++i) {
        if (names[i].empty()) continue;
        form.loadDetails(names[i]);
        QCoreApplication::processEvents();
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(cutCaptions(&form), std::vector<std::string>{});
    }
    checkFits(&form, "every_phrase");
}

// Team Selection zoomed in or out: the Player Search floating in its corner
// covers no part of the hint beside it.
TEST(LineupFit, ThePlayerSearchLeavesTheHintWholeInEveryView) {
    const auto row = std::find_if(std::begin(kForms), std::end(kForms),
                                  [](const FormRow& r) { return std::string(r.name) == "frmLineup"; });
    ASSERT_NE(row, std::end(kForms));
    FitEnv env;
    std::unique_ptr<QWidget> form(row->open(env));
    showOpened(form.get());
    const auto* hint = form->findChild<QLabel*>("lblhelp");
    const auto* search = form->findChild<QWidget*>("frmSmartSearch");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(search, nullptr);
    for (const char* view : {"opened", "imgZoom", "imgZoom"}) {
        SCOPED_TRACE(view);
        if (std::string(view) != "opened") activate(form.get(), view);
        EXPECT_FALSE(placeIn(search).intersects(placeIn(hint)))
            << "the search at " << placeIn(search).x() << " covers the hint ending at " << placeIn(hint).right();
    }
}

// The lines a wrapped label shows its text in, as it lays them out.
QStringList shownLines(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width() - 2 * label->margin());
        lines << label->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// The Advanced Scoreboard's best players and goal kickers wrap between
// names, never inside one ("S." / "Hammond-1").
TEST(ScoreboardFit, EachBestPlayerAndGoalKickerReadsOnOneLine) {
    boardMatch() = fitMatch().s;
    for (TeamState& t : boardMatch().teams) {
        for (PlayerRecord& p : t.players) p.goals = 2;
    }
    AdvancedScoreboardForm form(boardMatch());
    form.show();
    settle();
    checkFits(&form, "every_kicker");
    for (const char* name : {"lblt1best", "lblt2best", "lblt1goals", "lblt2goals"}) {
        SCOPED_TRACE(name);
        const auto* label = form.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        const QStringList lines = shownLines(label);
        // Every player kicked goals: that list takes several lines.
        if (std::string(name).find("goals") != std::string::npos) EXPECT_GT(lines.size(), 1);
        for (int i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].trimmed().endsWith(','))
                << "a name is broken after '" << lines[i].toStdString() << "'";
        }
    }
}

// A message box opens centred on the window it belongs to (or, with none,
// on the screen), whether its text takes one line or wraps over several,
// and shows its text whole.
TEST(MessageBoxFit, OpensCentredWhateverItsText) {
    const char* texts[] = {
        "Done.",
        "Sim Pre-season: every club plays its pre-season matches and the cup is decided. The week's tasks of "
        "your club are done for you as they would be in a season simmed to its end.",
        "Nothing of yours is waiting: every task of the week is done, and the next week may be simulated "
        "whenever you are ready. Press Sim Week to go on."};
    QWidget owner;
    owner.setObjectName("frmBoxOwner");
    owner.resize(900, 560);
    owner.show();
    settle();
    for (QWidget* parent : {&owner, static_cast<QWidget*>(nullptr)}) {
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(parent != nullptr ? "over its window: " : "alone: ") + text);
            auto* box = new QMessageBox(QMessageBox::Information, "Sim Best and Fairest Votes?", text,
                                        QMessageBox::Yes | QMessageBox::No, parent);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->show();
            settle();
            const QRect frame = box->frameGeometry();
            const QRect over = parent != nullptr ? owner.frameGeometry() : box->screen()->availableGeometry();
            // The frame of a box not yet drawn is guessed from the last one
            // drawn: the centre may be off by half of one.
            const QSize extra = (frame.size() - box->size()).expandedTo(realFrame());
            EXPECT_NEAR(frame.center().x(), over.center().x(), 2 + extra.width())
                << "box at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            EXPECT_NEAR(frame.center().y(), over.center().y(), 2 + extra.height())
                << "box at " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
            checkFits(box, "message");
            box->close();
            settle();
        }
    }
}

// A long message box as shown: within the screen, its OK in view, and
// every name of `names` in it, in its text or its scrolling list.
void checkLongBox(QMessageBox* box, const QStringList& names) {
    checkFits(box, "long_message");
    QAbstractButton* ok = box->button(box->button(QMessageBox::Yes) != nullptr ? QMessageBox::Yes : QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    EXPECT_TRUE(box->screen()->availableGeometry().contains(okOnScreen))
        << "OK at " << okOnScreen.y() << ", box " << box->height() << " high";
    auto* list = box->findChild<QPlainTextEdit*>("txtMessageList");
    ASSERT_NE(list, nullptr) << "no scrolling list";
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->verticalScrollBar()->maximum(), 0) << "the list scrolls";
    const QString shown = box->text() + "\n" + list->toPlainText();
    for (const QString& name : {names.front(), names[400], names.back()}) {
        EXPECT_TRUE(shown.contains(name)) << name.toStdString();
    }
}

// Checks the next message box once it is up, then closes whatever modal
// window came, so the test never waits on it; `seen` tells it was a box.
void checkNextBox(bool& seen, std::function<void(QMessageBox*)> check) {
    seen = false;
    QTimer::singleShot(0, [&seen, check = std::move(check)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) ADD_FAILURE() << "no message box came up";
        if (box != nullptr) {
            seen = true;
            settle();
            check(box);
        }
        if (modal != nullptr) modal->close();
    });
}

// The game's message box with a long text or list (the players an export
// left out, a page of names): it stays within the screen, its OK in view,
// and what does not fit scrolls in a list under the text; nothing is lost.
TEST(MessageBoxFit, ALongTextOrListScrollsWithItsOkInView) {
    QStringList names;
    for (int i = 1; i <= 774; ++i) names << QString("Club%1/Player Number%2").arg(i % 18).arg(i);
    struct Case {
        const char* what;
        QString text;
        QString details;
        bool question = false;
    };
    const Case cases[] = {
        {"a list in one paragraph", "Not exported (no player file or no name list): " + names.join(", "), {}},
        {"a lead, then a list", "Export Done! 0 players.\n\nNot exported (774):\n\n" + names.join("\n"), {}},
        {"a list as details", "Export Done! 0 players.\n\nNot exported (774):", names.join("\n")},
        {"a question after a list",
         "These folders belong to no club: " + names.join(", ") + "\n\nRemove them?",
         {},
         true},
    };
    QWidget owner;
    owner.setObjectName("frmBoxOwner");
    owner.resize(900, 560);
    owner.show();
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        checkNextBox(seen, [&](QMessageBox* box) { checkLongBox(box, names); });
        if (c.question) {
            EXPECT_FALSE(qtPrompts().askYesNo(&owner, "Roster Slot Import", c.text, Prompts::Answer::No));
        } else {
            qtPrompts().inform(&owner, "Roster Slot Export", c.text, Prompts::Icon::Information, c.details);
        }
        EXPECT_TRUE(seen);
    }
}

// A message or question quoting a long value whole (300 typed characters,
// a deep path) wraps it inside the box: the box within the screen, its
// text whole and its buttons in view.
TEST(MessageBoxFit, AThreeHundredCharacterValueWrapsInsideTheBox) {
    const QString value = QString("Kangaroos").repeated(33) + "xyz";
    QWidget owner;
    owner.setObjectName("frmBoxOwner");
    owner.resize(900, 560);
    owner.show();
    settle();
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "message");
        bool seen = false;
        checkNextBox(seen, [&](QMessageBox* box) {
            checkFits(box, question ? "long_value_question" : "long_value");
            EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
            QString shown = box->text();
            EXPECT_EQ(shown.remove(QChar(0x200B)).count(value), 1) << "the value is not whole";
        });
        const QString text = "The name for the new roster slot, \"" + value + "\", cannot be used.";
        if (question) {
            EXPECT_FALSE(
                qtPrompts().askYesNo(&owner, "Please Enter Name", text + "\n\nTry again?", Prompts::Answer::No));
        } else {
            qtPrompts().inform(&owner, "Please Enter Name", text, Prompts::Icon::Warning);
        }
        EXPECT_TRUE(seen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, FormFitTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormRow>& info) { return std::string(info.param.name); });

}  // namespace

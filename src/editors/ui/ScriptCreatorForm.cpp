/*
 * Edits a player factory script as a grid of rows, one of its two pages at a time. getPage copies
 * a page of script_ into the cell widgets, and setPage reads the widgets back and stores them, so
 * it has to run before the page is left or the script is saved. Choices in the first columns flow
 * to the right: a source fills the club list, a club fills the player list, and a template or
 * player can fill the row's details through factory_. Unsaved work is found by comparing the cells
 * with pageShown_ and script_ with saved_.
 */
#include "editors/ui/ScriptCreatorForm.h"

#include "editors/factory/ScriptRun.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/ui/TextConv.h"
#include "development/generation/Positions.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"
#include "stats/ui/AbbreviationForm.h"

namespace quendara {

namespace fs = std::filesystem;
using C = ScriptColumn;

namespace {

const QString kTitle = QStringLiteral("Player Factory Script Creator");

// How one script column appears in the grid: the stem of its widgets' object names, whether it is
// a combo box (list) or a line edit, and its minimum width in pixels.
struct ColumnDef {
    const char* name;
    bool list;
    int width;
};
// Indexed by ScriptColumn, so the order must follow that enum. The list flag decides the widget's
// type, and the static_casts on cell() elsewhere rely on it: turning a list column into a text
// column here breaks them. An entry left out at the end would still compile, with a null name.
constexpr std::array<ColumnDef, kScriptColumns> kColumns = {{
    {"cmbTeamlist", true, 120}, {"cmbTeam", true, 110},  {"cmbPlayer", true, 150}, {"txtVar", false, 40},
    {"txtTeam", false, 90},     {"txtName", false, 140}, {"cmbLineup", true, 50},  {"txtNo", false, 40},
    {"txtDOB", false, 90},      {"txtHgt", false, 44},   {"txtWgt", false, 44},    {"cmbState", true, 72},
    {"txtTown", false, 110},    {"txtDeb", false, 48},   {"txtGms", false, 44},    {"txtRat", false, 40},
    {"txtRK", false, 40},       {"txtRA", false, 40},    {"txtRS", false, 40},     {"txtRM", false, 40},
    {"txtRD", false, 40},       {"txtPot", false, 40},   {"txt1Pos", true, 54},    {"txt2Pos", true, 54},
    {"txt3Pos", true, 54},      {"txtKey", true, 56},
}};

// These fixed choices are added to the boxes once, in fillForms; unlike the club and player lists
// they are not cleared when a row is refilled.
const QStringList kPositionCodes = {"-1", "FF", "F", "C", "B", "BF", "R"};
const QStringList kKeys = {"-1", "Yes", "No"};
const QStringList kStates = {"-1", "N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"};
const QStringList kLineups = {"-1", "n", "r", "v"};

std::size_t col(C c) { return static_cast<std::size_t>(c); }

// Puts a text into a list: its item, or no choice for an empty text. A
// text the list lacks (a list or club gone since the script was saved) is
// added so that the row keeps it.
void setListText(QComboBox* box, const std::string& text) {
    if (text.empty()) {
        box->setCurrentIndex(-1);
        return;
    }
    const QString q = toQString(text);
    // MatchFixedString ignores case, so a stored "vic" selects the item "VIC", and the row then
    // reads back as "VIC".
    int at = box->findText(q, Qt::MatchFixedString);
    if (at < 0) {
        box->addItem(q);
        at = box->count() - 1;
    }
    box->setCurrentIndex(at);
}

void fillList(QComboBox* box, const std::vector<std::string>& items) {
    box->clear();
    for (const std::string& s : items) box->addItem(toQString(s));
    // Adding to an empty box selects the first item; without this reset a freshly filled list
    // would look like a choice the user had made.
    box->setCurrentIndex(-1);
}

}  // namespace

// Order matters here: factory_ and all cells must exist before fillForms, which asks the factory
// for its slots and writes into each row.
ScriptCreatorForm::ScriptCreatorForm(fs::path gameFolder, Random& random, QWidget* parent, Prompts& prompts)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), prompts_(prompts) {
    const GameFolder folder(gameFolder_);
    factory_ = std::make_unique<PlayerFactory>(folder.lists(), folder.data() / pathFromName(kCareerStatsDb), random);
    // Qualified because the member newScript hides the free function of the same name; the same
    // holds for saveScript further down.
    script_ = quendara::newScript();
    setObjectName(QStringLiteral("frmPlayerFactory_team"));
    setWindowTitle(kTitle);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* cmdNew = formparts::button(QStringLiteral("New"), "cmdNew");
    auto* cmdLoad = formparts::button(QStringLiteral("Load"), "cmdLoad");
    auto* cmdSave = formparts::button(QStringLiteral("Save"), "cmdSave");
    auto* cmdKey = formparts::button(QStringLiteral("Key"), "cmdKey");
    auto* optLeave = new QRadioButton(QStringLiteral("Leave on change"), this);
    optLeave->setObjectName(QStringLiteral("optLeave"));
    optLeave->setChecked(true);
    // Radio buttons with the same parent exclude each other, so keeping a pointer to this one is
    // enough: unchecked means "Leave on change".
    optReplace_ = new QRadioButton(QStringLiteral("Replace on change"), this);
    optReplace_->setObjectName(QStringLiteral("optReplace"));
    auto* cmdPrev = formparts::button(QStringLiteral("< Details"), "cmdPrev");
    auto* cmdNext = formparts::button(QStringLiteral("Ratings >"), "cmdNext");
    lblStatus_ = new QLabel(QStringLiteral("Page 1/2"), this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    auto* cmdNextPage = formparts::button(QStringLiteral(">"), "cmdNextPage");
    cmdNextPage->setToolTip(QStringLiteral("Next page"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdNew, cmdLoad, cmdSave, cmdKey, optLeave, optReplace_, cmdPrev,
                                                      cmdNext, lblStatus_, cmdNextPage}) {
        top->addWidget(w);
    }
    top->addStretch();
    root->addLayout(top);

    auto* grid = new QWidget;
    auto* g = new QGridLayout(grid);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    auto* cmdTeamAll = formparts::button(QStringLiteral("Fill"), "cmdTeamAll");
    cmdTeamAll->setToolTip(QStringLiteral("Every used row takes the first row's team"));
    auto* cmdPlayerAll = formparts::button(QStringLiteral("Fill"), "cmdPlayerAll");
    cmdPlayerAll->setToolTip(QStringLiteral("Each row takes the next player of the first row's list"));
    for (int c = 0; c < kScriptColumns; ++c) {
        // The Player heading is placed at the club's grid column and spans two, which requires
        // Player to follow Club directly in ScriptColumn. Grid column 0 holds the row numbers,
        // hence 1 + c for column c.
        if (c == static_cast<int>(C::Club)) continue;  // "Player" spans the club and player lists
        auto* heading = new QLabel(toQString(std::string(scriptColumnHeading(static_cast<C>(c)))));
        heading->setStyleSheet(QStringLiteral("font-weight: bold;"));
        if (c == static_cast<int>(C::Player)) {
            auto* box = new QHBoxLayout;
            box->addWidget(heading);
            box->addWidget(cmdPlayerAll);
            box->addStretch();
            g->addLayout(box, 0, 1 + static_cast<int>(C::Club), 1, 2);
        } else if (c == static_cast<int>(C::Team)) {
            auto* box = new QHBoxLayout;
            box->addWidget(heading);
            box->addWidget(cmdTeamAll);
            box->addStretch();
            g->addLayout(box, 0, 1 + c);
        } else {
            g->addWidget(heading, 0, 1 + c);
        }
    }
    for (int i = 0; i < kPageRows; ++i) {
        auto* id = new QPushButton(QString::number(i + 1));
        // The name carries the zero-based row, while the caption counts from one. getPage finds
        // the button by this name to renumber it, so the two must change together.
        id->setObjectName(QStringLiteral("lblID_%1").arg(i));
        id->setFlat(true);
        id->setAutoDefault(false);
        id->setToolTip(QStringLiteral("Row options: fill down or delete"));
        id->setFixedWidth(34);
        g->addWidget(id, 1 + i, 0);
        connect(id, &QPushButton::clicked, this, [this, i] { rowOptions(i); });
        for (int c = 0; c < kScriptColumns; ++c) {
            const ColumnDef& def = kColumns[static_cast<std::size_t>(c)];
            QWidget* w = nullptr;
            if (def.list) {
                auto* box = new QComboBox;
                box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                w = box;
            } else {
                auto* edit = new QLineEdit;
                w = edit;
            }
            // Gives names such as "cmbState_3": the column's stem and the zero-based row.
            w->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(def.name)).arg(i));
            w->setMinimumWidth(def.width);
            w->setMaximumWidth(def.width + 60);
            g->addWidget(w, 1 + i, 1 + c);
            cells_[static_cast<std::size_t>(i)][static_cast<std::size_t>(c)] = w;
        }
        auto* src = static_cast<QComboBox*>(cell(i, C::Source));
        auto* club = static_cast<QComboBox*>(cell(i, C::Club));
        auto* player = static_cast<QComboBox*>(cell(i, C::Player));
        // activated is not emitted by changes made from code, so putRow can fill these lists
        // without setting off the choice handlers and overwriting the details it is about to put.
        connect(src, &QComboBox::activated, this, [this, i] { sourceChosen(i); });
        connect(club, &QComboBox::activated, this, [this, i] { clubChosen(i); });
        connect(player, &QComboBox::activated, this, [this, i] { playerChosen(i); });
    }
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrRows"));
    scroll_->setWidget(grid);
    scroll_->setWidgetResizable(true);
    root->addWidget(scroll_, 1);
    addCloseRow(this, root);

    connect(cmdNew, &QPushButton::clicked, this, &ScriptCreatorForm::newScript);
    connect(cmdLoad, &QPushButton::clicked, this, &ScriptCreatorForm::loadScript);
    connect(cmdSave, &QPushButton::clicked, this, &ScriptCreatorForm::saveScript);
    connect(cmdKey, &QPushButton::clicked, this, &ScriptCreatorForm::showKey);
    connect(cmdNextPage, &QPushButton::clicked, this, &ScriptCreatorForm::nextPage);
    connect(cmdTeamAll, &QPushButton::clicked, this, &ScriptCreatorForm::teamAll);
    connect(cmdPlayerAll, &QPushButton::clicked, this, &ScriptCreatorForm::playerAll);
    connect(cmdNext, &QPushButton::clicked, this,
            [this] { scroll_->horizontalScrollBar()->setValue(cell(0, C::Rat)->x() - cell(0, C::Source)->x()); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { scroll_->horizontalScrollBar()->setValue(0); });

    fillForms();
    // Takes the blank grid as the unchanged state, so that a form opened and closed without edits
    // has nothing to ask about.
    rememberSaved();
    // Open wide enough to show most columns, within the screen.
    QSize wanted(1240, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Leaves a margin for the window frame. On an available area of 1024 by 768 the limit is
        // 1004 by 728, and the form opens at 1004 by 700.
        wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(20, 40));
    }
    resize(wanted);
}

// Defined where PlayerFactory is a complete type, which deleting factory_ requires.
ScriptCreatorForm::~ScriptCreatorForm() = default;

// Returns the plain widget; callers cast it to the type that kColumns gives the column. The row is
// counted on the page, from 0 to kPageRows - 1, and is not checked.
QWidget* ScriptCreatorForm::cell(int row, C column) const { return cells_[static_cast<std::size_t>(row)][col(column)]; }

void ScriptCreatorForm::warn(const QString& title, const QString& text) {
    prompts_.inform(this, title, text, Prompts::Icon::Warning);
}

// Runs once, from the constructor: the fixed lists are appended without clearing, so a second run
// would double their items.
void ScriptCreatorForm::fillForms() {
    sources_.assign(1, std::string(kTemplateSource));
    for (const std::string& s : factory_->rosterSlots()) sources_.push_back(s);
    // The sort starts at the second entry, which keeps the template source at the top of the list.
    std::sort(sources_.begin() + 1, sources_.end());
    for (int i = 0; i < kPageRows; ++i) {
        fillList(static_cast<QComboBox*>(cell(i, C::Source)), sources_);
        static_cast<QComboBox*>(cell(i, C::Lineup))->addItems(kLineups);
        static_cast<QComboBox*>(cell(i, C::State))->addItems(kStates);
        for (C p : {C::Pos1, C::Pos2, C::Pos3}) static_cast<QComboBox*>(cell(i, p))->addItems(kPositionCodes);
        static_cast<QComboBox*>(cell(i, C::Key))->addItems(kKeys);
        putRow(i, emptyCells());
    }
}

// A combo box without a choice reads as an empty text, the counterpart of setListText, so an empty
// cell survives being put and read back.
ScriptCells ScriptCreatorForm::readRow(int row) const {
    ScriptCells out;
    for (int c = 0; c < kScriptColumns; ++c) {
        QWidget* w = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            out.text[static_cast<std::size_t>(c)] =
                box->currentIndex() < 0 ? std::string() : fromQString(box->currentText());
        } else {
            out.text[static_cast<std::size_t>(c)] = fromQString(static_cast<QLineEdit*>(w)->text());
        }
    }
    return out;
}

// Works from left to right because each list depends on the cell before it: getTeams reads the
// source from its widget and clears club and player, and getPlayers reads the club. Both are told
// to stay quiet and to leave Var alone, since putDetails sets it last.
void ScriptCreatorForm::putRow(int row, const ScriptCells& cells) {
    auto* src = static_cast<QComboBox*>(cell(row, C::Source));
    setListText(src, cells[C::Source]);
    getTeams(row, false);
    setListText(static_cast<QComboBox*>(cell(row, C::Club)), cells[C::Club]);
    // A template row has no players to list. Its player text is still put into the hidden box, so
    // reading the row returns it.
    if (cells[C::Source] != kTemplateSource) getPlayers(row, false);
    setListText(static_cast<QComboBox*>(cell(row, C::Player)), cells[C::Player]);
    putDetails(row, cells);
}

// The cells from Var on: the player's details.
void ScriptCreatorForm::putDetails(int row, const ScriptCells& cells) {
    // Source, Club and Player come before Var and are not touched, so loadDetails can refresh a
    // row without rebuilding its lists.
    for (int c = static_cast<int>(C::Var); c < kScriptColumns; ++c) {
        QWidget* w = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
        const std::string& text = cells.text[static_cast<std::size_t>(c)];
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            setListText(box, text);
        } else {
            static_cast<QLineEdit*>(w)->setText(toQString(text));
        }
    }
}

ScriptPage ScriptCreatorForm::readPage() const {
    ScriptPage page;
    for (int i = 0; i < kPageRows; ++i) page[static_cast<std::size_t>(i)] = readRow(i);
    return page;
}

// Replaces the contents of all cells with the stored page, so edits not yet taken by setPage are
// lost; nextPage therefore stores first.
void ScriptCreatorForm::getPage() {
    const ScriptPage page = showPage(script_, currentPage_);
    for (int i = 0; i < kPageRows; ++i) {
        static_cast<QPushButton*>(findChild<QPushButton*>(QStringLiteral("lblID_%1").arg(i)))
            ->setText(QString::number(kPageRows * (currentPage_ - 1) + i + 1));
        putRow(i, page[static_cast<std::size_t>(i)]);
    }
    lblStatus_->setText(QStringLiteral("Page %1/2").arg(currentPage_));
    // Read back from the widgets instead of copied from page, because a list may return a text in
    // its own spelling. Comparing with page itself could then report a change the user never made.
    pageShown_ = readPage();
}

// Returns false, with the reason already shown, when the page was not stored. The caller must then
// stop, or the edits would be missing from what it does next.
bool ScriptCreatorForm::setPage() {
    // A typed cell is kept exactly or the page is refused, never stored as "?".
    if (const auto problem = formparts::untypableIn(*this)) {
        warn(QStringLiteral("Error"), *problem);
        return false;
    }
    try {
        storePage(script_, currentPage_, readPage());
        return true;
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Script Error"), e);
        return false;
    }
}

// resetVar is true when the user picked the source and false when a stored row is being put. It
// sets Var to its starting value, "5" for a template and "0" for a player, and also decides
// whether a failure is reported.
void ScriptCreatorForm::getTeams(int row, bool resetVar) {
    auto* club = static_cast<QComboBox*>(cell(row, C::Club));
    auto* player = static_cast<QComboBox*>(cell(row, C::Player));
    // Both lists are emptied before the source is looked at, so a club or player of the former
    // source cannot remain beside the new one.
    club->clear();
    player->clear();
    const std::string source = readRow(row)[C::Source];
    const bool isTemplate = source == kTemplateSource;
    // For a template the club box lists the templates, and there is no player to choose.
    player->setVisible(!isTemplate);
    if (resetVar) static_cast<QLineEdit*>(cell(row, C::Var))->setText(isTemplate ? "5" : "0");
    if (source.empty()) return;
    try {
        fillList(club, isTemplate ? factory_->templates() : factory_->clubs(source));
    } catch (const std::exception& e) {
        // A loaded row naming a list that is gone keeps its text quietly.
        if (resetVar) reportFailure(prompts_, this, QStringLiteral("Error"), e);
    }
}

void ScriptCreatorForm::getPlayers(int row, bool report) {
    auto* player = static_cast<QComboBox*>(cell(row, C::Player));
    player->clear();
    const ScriptCells cells = readRow(row);
    // Without a source and a real club there is nothing to look up; the list stays empty and no
    // error is raised.
    if (cells[C::Source].empty() || cells[C::Club].empty() || cells[C::Club] == kUnset) return;
    try {
        fillList(player, factory_->players(cells[C::Source], cells[C::Club]));
    } catch (const std::exception& e) {
        if (report) reportFailure(prompts_, this, QStringLiteral("Error"), e);
    }
}

void ScriptCreatorForm::sourceChosen(int row) { getTeams(row, true); }

// A template is a complete model once chosen, so its details are loaded at once, whichever change
// option is set. A club only leads to its player list.
void ScriptCreatorForm::clubChosen(int row) {
    if (readRow(row)[C::Source] == kTemplateSource) {
        loadDetails(row, true);
    } else {
        getPlayers(row, true);
    }
}

// With "Leave on change" the player is chosen but the details stay as typed, which lets a row name
// another player without losing edits.
void ScriptCreatorForm::playerChosen(int row) {
    if (optReplace_->isChecked()) loadDetails(row, false);
}

void ScriptCreatorForm::loadDetails(int row, bool isTemplate) {
    // fillFromModel works on this copy. If it throws, the return below comes before putDetails and
    // the row keeps what it showed; messages alone do not stop the details from being put.
    ScriptCells cells = readRow(row);
    try {
        const auto messages = fillFromModel(*factory_, cells, isTemplate, optReplace_->isChecked());
        // One box for the row, each message once.
        QStringList lines;
        for (const std::string& m : groupMessagesByRow(messages, std::vector<int>(messages.size(), row + 1)))
            lines << messageText(m.c_str());
        if (!lines.isEmpty()) warn(QStringLiteral("Incompatible Data"), lines.join("\n"));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error Found"), e);
        return;
    }
    putDetails(row, cells);
}

void ScriptCreatorForm::newScript() {
    // The script and the page number are set before getPage, which shows from both; rememberSaved
    // comes last so that the blank script counts as unchanged.
    script_ = quendara::newScript();
    currentPage_ = 1;
    getPage();
    rememberSaved();
}

void ScriptCreatorForm::loadScript() {
    const fs::path templates = pathNoCase(GameFolder(gameFolder_).lists(), kTemplatesFolder);
    const QString file = prompts_.chooseFile(this, QStringLiteral("Open"), QString::fromStdString(templates.string()),
                                             QStringLiteral("Player factory scripts (*.qzs)"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty()) return;
    try {
        // Assigned only once reading has succeeded, so a file that cannot be read leaves the
        // current script and page in place.
        script_ = readScript(fs::path(file.toStdString()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    currentPage_ = 1;
    getPage();
    rememberSaved();
}

// Returns true only after the file is written; settledChanges passes this result on when closing.
// Cancelling the name or leaving it blank counts as not saved.
bool ScriptCreatorForm::saveScript() {
    // The page on show exists only in the widgets until now; the other page was stored when the
    // user left it.
    if (!setPage()) return false;
    // A script that cannot be saved is refused before its name is asked.
    if (const auto refused = checkScript(script_)) {
        warn(QStringLiteral("Script Error"), messageText(refused->c_str()));
        warn(QStringLiteral("Player Factory"), QStringLiteral("Errors Saving File"));
        return false;
    }
    const auto answer =
        prompts_.askText(this, QStringLiteral("Enter Save Name"), QStringLiteral("Enter name of player factory script"),
                         QStringLiteral("script"));
    if (!answer || answer->trimmed().isEmpty()) return false;
    const TypedName typed = nameFromTyped(answer->trimmed().toStdString());
    if (typed.problem) {
        warn(QStringLiteral("Player Factory"), messageText(typed.problem->c_str()));
        return false;
    }
    try {
        quendara::saveScript(pathNoCase(GameFolder(gameFolder_).lists(), kTemplatesFolder), typed.name, script_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Script Error"), e);
        warn(QStringLiteral("Player Factory"), QStringLiteral("Errors Saving File"));
        return false;
    }
    // Only reached after a successful write, so a failed save leaves the script marked as changed.
    rememberSaved();
    prompts_.inform(this, QStringLiteral("Player Factory"), QStringLiteral("Script saved successfully"),
                    Prompts::Icon::Information);
    return true;
}

// Takes both snapshots together. After loading or saving, script_ and the cells agree; when
// closing, the cells may hold edits the user chose to drop, and these then count as settled.
void ScriptCreatorForm::rememberSaved() {
    saved_ = script_;
    pageShown_ = readPage();
}

// Two tests, as edits live in two places. Cells typed on this page differ from pageShown_; an edit
// made on page 1 before moving to page 2 is already in script_, where only the comparison with
// saved_ finds it.
bool ScriptCreatorForm::changed() const { return readPage() != pageShown_ || !sameScript(script_, saved_); }

// True means closing may go on: nothing was changed, or the user's answer settled it.
bool ScriptCreatorForm::settledChanges() {
    if (!changed()) return true;
    return settleBeforeClosing(prompts_, this, QStringLiteral("Do you wish to save the changes to this script?"),
                               [this] { return saveScript(); });
}

void ScriptCreatorForm::closeEvent(QCloseEvent* event) {
    if (!settledChanges()) {
        // Ignoring the event keeps the window open with its edits.
        event->ignore();
        return;
    }
    rememberSaved();  // answered: not asked again
    QWidget::closeEvent(event);
}

void ScriptCreatorForm::nextPage() {
    // A refused page stays on show, so the cell that caused the refusal can be corrected.
    if (!setPage()) return;
    currentPage_ = currentPage_ == 1 ? 2 : 1;
    getPage();
}

// Yes to the first question fills, No leads on to the delete question, and Cancel leaves. Both
// actions change only the cells on show; script_ receives them with the next setPage.
void ScriptCreatorForm::rowOptions(int row) {
    const auto fill = prompts_.askYesNoCancel(this, QStringLiteral("Row Options"),
                                              QStringLiteral("Do you wish to run the Row Fill option?"));
    if (fill == Prompts::Answer::Cancel) return;
    const bool filling = fill == Prompts::Answer::Yes;
    if (!filling &&
        prompts_.askYesNoCancel(this, QStringLiteral("Row Options"),
                                QStringLiteral("Do you wish to run the Row Delete option?")) != Prompts::Answer::Yes) {
        return;
    }
    const QString title = filling ? QStringLiteral("Row Fill") : QStringLiteral("Row Delete");
    const auto answer =
        prompts_.askText(this, title,
                         filling ? QStringLiteral("How many rows do you wish to fill down from this one")
                                 : QStringLiteral("How many rows do you wish to delete from this one"),
                         QStringLiteral("1"));
    if (!answer || answer->trimmed().isEmpty()) return;
    const auto count = parseRowCount(answer->toStdString());
    if (!count) {
        prompts_.inform(this, QString(), QStringLiteral("Not a valid number"), Prompts::Icon::None);
        return;
    }
    // Checked before anything is written, because the loops below index cells_ directly and must
    // not pass row kPageRows - 1.
    const auto refused = filling ? checkRowFill(row, *count) : checkRowDelete(row, *count);
    if (refused) {
        warn(title, messageText(refused->c_str()));
        return;
    }
    if (filling) {
        const ScriptCells source = readRow(row);
        // Filling starts below the source row, while deleting includes the row itself. With row 2
        // and a count of 3, a fill writes rows 3 to 5 and a delete blanks rows 2 to 4. Deleting
        // does not move later rows up.
        for (int j = row + 1; j <= row + *count; ++j) putRow(j, source);
    } else {
        for (int j = row; j < row + *count; ++j) putRow(j, emptyCells());
    }
}

void ScriptCreatorForm::teamAll() {
    if (!prompts_.askYesNo(
            this, QStringLiteral("Auto Fill"),
            QStringLiteral(
                "Are you sure you want to make all Team fields equal the same as the first row for this page?"))) {
        return;
    }
    ScriptPage page = readPage();
    fillTeamDown(page);
    // Only the Team cells are written back; putting whole rows would rebuild every club and player
    // list for nothing.
    for (int i = 0; i < kPageRows; ++i) {
        static_cast<QLineEdit*>(cell(i, C::Team))->setText(toQString(page[static_cast<std::size_t>(i)][C::Team]));
    }
}

void ScriptCreatorForm::playerAll() {
    if (!prompts_.askYesNo(this, QStringLiteral("Auto Fill"),
                           QStringLiteral("This will take the first rows player list and create a new row for each "
                                          "value, overwriting any existing rows. Do you wish to continue?"))) {
        return;
    }
    auto* first = static_cast<QComboBox*>(cell(0, C::Player));
    std::vector<std::string> players;
    // The names are copied out first, because putRow on row 0 clears this very list.
    for (int k = 0; k < first->count(); ++k) players.push_back(fromQString(first->itemText(k)));
    ScriptPage page = readPage();
    fillPlayersDown(page, players);
    // Stops at the shorter of the two: five players rewrite rows 0 to 4 and leave the rest as they
    // were, and players beyond the page's last row are not placed.
    for (std::size_t i = 0; i < players.size() && i < page.size(); ++i) putRow(static_cast<int>(i), page[i]);
}

void ScriptCreatorForm::showKey() {
    auto* key = new stats::AbbreviationForm(this);
    // Each click opens a new window, which deletes itself when closed; one still open goes with
    // this form, its parent.
    key->setAttribute(Qt::WA_DeleteOnClose);
    key->showFactoryPage();
    key->move(geometry().topRight());
    key->show();
}

}  // namespace quendara

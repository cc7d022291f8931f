/*
 * Lets the user edit a club's players through two table models, one for ratings and one for plim,
 * that share one PlayerGridEditor. Choosing a roster slot builds a new editor and lists its clubs;
 * choosing a club loads its rows into both models. A typed value passes the checks in setData and
 * waits in the model's pending map until its row is left, another club or slot is chosen, or the
 * window closes. Pending edits belong to the loaded rows and the current editor, so they have to
 * be settled before either is replaced.
 */
#include "editors/ui/PlayerGridForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/ui/TextConv.h"
#include "editors/roster/RosterEditing.h"
#include "tables/FieldText.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// Null gives an empty string, so in the grid it looks the same as an empty text.
QString valueText(const SqlValue& v) {
    switch (v.type()) {
    case SqlValue::Type::Null: return {};
    case SqlValue::Type::Integer: return QString::number(v.toInt64());
    case SqlValue::Type::Real: return QString::fromStdString(numberText(v.toDouble()));
    case SqlValue::Type::Text: return toQString(v.toText());
    }
    return {};
}

}  // namespace

PlayerGridModel::PlayerGridModel(GridTable table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

// Pending edits are keyed by row number, so they go with the rows they belong to: kept, they would
// land on whichever players now stand at those numbers. Commit anything worth keeping before the
// call.
void PlayerGridModel::setRows(GridRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    pending_.clear();
    endResetModel();
}

QString PlayerGridModel::storedText(int row, int column) const {
    return valueText(rows_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// Sends all edits of the row to the editor in one call, under the rowid loaded with the row, and
// stores the row that comes back. Whether the write succeeds or is refused, the row has no pending
// entry afterwards; the loop in commitAll depends on that.
std::optional<std::string> PlayerGridModel::commit(int row, PlayerGridEditor& editor) {
    const auto it = pending_.find(row);
    if (it == pending_.end()) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> edits;
    std::optional<std::string> refused;
    try {
        for (const auto& [column, text] : it->second) {
            // A name typed with letters the files cannot keep is refused, never stored as "?".
            const std::string& name = rows_.columns[static_cast<std::size_t>(column)];
            edits.emplace_back(name, typedText(text, name));
        }
        // The edits are copied by now, and `it` must not be used after this. If typedText throws,
        // this line is not reached and the catch block erases by row number instead.
        pending_.erase(it);
        rows_.rows[static_cast<std::size_t>(row)] =
            editor.commitRow(table_, rows_.rowids[static_cast<std::size_t>(row)], edits);
    } catch (const std::exception& e) {
        // The form shows the refusal: the model has no prompts.
        pending_.erase(row);
        refused = e.what();
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
    return refused;
}

// Ends because each commit removes its row, refused or not. A refusal does not stop later rows,
// and the first message is the one returned: with rows 2, 5 and 7 pending and the last two
// refused, row 2 is written and row 5's message comes back.
std::optional<std::string> PlayerGridModel::commitAll(PlayerGridEditor& editor) {
    std::optional<std::string> refused;
    while (!pending_.empty()) {
        auto r = commit(pending_.begin()->first, editor);
        if (r && !refused) refused = r;
    }
    return refused;
}

QStringList PlayerGridModel::pendingNames() const {
    QStringList names;
    const int name = nameColumn();
    for (const auto& [row, cells] : pending_) {
        // The stored name is used even when a new one is pending. Without a name column the row
        // counts from one, so row 4 gives "5".
        names << (name < 0 ? QString::number(row + 1) : storedText(row, name));
    }
    return names;
}

void PlayerGridModel::dropPending() {
    if (pending_.empty()) return;
    beginResetModel();
    pending_.clear();
    endResetModel();
}

// Zero below a valid parent, because Qt asks this way for a cell's children and a table has none.
int PlayerGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.rows.size());
}

int PlayerGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.columns.size());
}

// A pending text wins over the stored value. Both roles give the same text, so an editor opens
// with what the cell shows.
QVariant PlayerGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    const auto it = pending_.find(index.row());
    if (it != pending_.end()) {
        const auto cell = it->second.find(index.column());
        if (cell != it->second.end()) return cell->second;
    }
    return storedText(index.row(), index.column());
}

// A text equal to the one shown is no edit, so opening and leaving a cell marks nothing. The
// comparison uses the pending text when there is one: typing the stored value back is still
// recorded as an edit.
bool PlayerGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const QString text = value.toString();
    if (text == data(index, Qt::EditRole).toString()) return false;
    // A cell takes only what its column may hold: a refused value is never
    // shown, the cell keeps what it had.
    try {
        const std::string& column = rows_.columns[static_cast<std::size_t>(index.column())];
        const std::string typed = typedText(text, column);
        // The result is not used; the call is here for the exception that refuses the value.
        gridValue(table_, column, typed);
        if (table_ == GridTable::Ratings && SqlValue(column).matches(SqlValue(std::string("team")))) {
            if (auto bad = clubNameProblem(typed)) throw RosterEditError("Invalid Team Name: " + *bad);
        }
    } catch (const std::exception& e) {
        // The form shows it in a box.
        emit refused(failureText(e));
        return false;
    }
    pending_[index.row()][index.column()] = text;
    emit dataChanged(index, index);
    // The row's heading marks it as holding edits not yet written.
    emit headerDataChanged(Qt::Vertical, index.row(), index.row());
    return true;
}

// A row heading is the row's number from one and the stored name, so row 2 starts with "3"; while
// the row has edits the pencil stands in place of the number.
QVariant PlayerGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        return section < columnCount() ? toQString(rows_.columns[static_cast<std::size_t>(section)]) : QVariant();
    }
    const QString mark = hasPending(section) ? QStringLiteral("✎") : QString::number(section + 1);
    const int name = nameColumn();
    return name < 0 ? mark : mark + QStringLiteral("  ") + storedText(section, name);
}

int PlayerGridModel::nameColumn() const {
    for (std::size_t c = 0; c < rows_.columns.size(); ++c) {
        if (SqlValue(rows_.columns[c]).matches(SqlValue(std::string("Name")))) return static_cast<int>(c);
    }
    return -1;
}

// The base class leaves editing out of its flags; without this the view would open no editor.
Qt::ItemFlags PlayerGridModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

PlayerGridForm::PlayerGridForm(fs::path gameFolder, QWidget* parent, Prompts& prompts)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), prompts_(prompts) {
    setObjectName(QStringLiteral("frmEditPlayerGrid"));
    setWindowTitle(QStringLiteral("Player Editor Grid"));
    setModal(true);
    setSizeGripEnabled(true);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Roster Slot to Use"), this));
    cmbTeamlist_ = new QComboBox(this);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(14);
    top->addWidget(cmbTeamlist_);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Choose Team:"), this));
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam_->setMinimumContentsLength(18);
    top->addWidget(cmbTeam_);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("View"), this));
    optRatings_ = new QRadioButton(QStringLiteral("Ratings"), this);
    optRatings_->setObjectName(QStringLiteral("optRatings"));
    optRatings_->setChecked(true);
    optPlim_ = new QRadioButton(QStringLiteral("Plim"), this);
    optPlim_->setObjectName(QStringLiteral("optPlim"));
    top->addWidget(optRatings_);
    top->addWidget(optPlim_);
    top->addStretch();
    root->addLayout(top);
    auto* note = new QLabel(
        QStringLiteral(
            "Note: It is recommended you edit players' names in the Team Name/Player Name Editor. NOT THIS GRID."),
        this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    root->addWidget(note);

    ratings_ = new PlayerGridModel(GridTable::Ratings, this);
    plim_ = new PlayerGridModel(GridTable::Plim, this);
    auto makeGrid = [this](const char* name, PlayerGridModel* model) {
        auto* view = new QTableView(this);
        view->setObjectName(QString::fromLatin1(name));
        view->setModel(model);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->horizontalHeader()->setDefaultSectionSize(90);
        // One line a player; his name stays in the row heading while the
        // columns scroll past.
        view->setWordWrap(false);
        view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
        view->setMinimumSize(900, 420);
        // Has to follow setModel, which gives the view a new selection model. Moving within a row
        // writes nothing, and previous is invalid when no cell was current before.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, model](const QModelIndex& current, const QModelIndex& previous) {
                    if (previous.isValid() && current.row() != previous.row()) commitRow(*model, previous.row());
                });
        return view;
    };
    for (PlayerGridModel* model : {ratings_, plim_}) {
        connect(model, &PlayerGridModel::refused, this, [this](const QString& message) {
            prompts_.inform(this, QStringLiteral("Player Editor Grid"), message, Prompts::Icon::Warning);
        });
    }
    grdRatings_ = makeGrid("grdRatings", ratings_);
    grdPlim_ = makeGrid("grdPlim", plim_);
    grdPlim_->hide();
    // Until a club is chosen the grid says what to choose.
    auto* choose = new QLabel(QStringLiteral("Choose a roster slot and a team to see and edit its players."), this);
    choose->setObjectName(QStringLiteral("lblChoose"));
    root->addWidget(choose);
    connect(ratings_, &QAbstractItemModel::modelReset, choose,
            [this, choose] { choose->setVisible(ratings_->rowCount(QModelIndex()) == 0); });
    root->addWidget(grdRatings_, 1);
    root->addWidget(grdPlim_, 1);
    addCloseRow(this, root);

    // QComboBox sends activated for the user's choices and not for changes made by code, so
    // filling the lists loads nothing by itself.
    connect(cmbTeamlist_, &QComboBox::activated, this, [this] {
        if (listReady_) getTeams();
    });
    connect(cmbTeam_, &QComboBox::activated, this, [this] {
        if (listReady_) loadTeam(false);
    });
    // Just changes which grid is visible: pending edits stay in their model, and commitAll covers
    // the hidden one too.
    connect(optRatings_, &QRadioButton::toggled, this, [this](bool on) {
        grdRatings_->setVisible(on);
        grdPlim_->setVisible(!on);
    });

    getTeamLists();
}

PlayerGridForm::~PlayerGridForm() = default;

// QDialog comes here on accept, reject and the window's close button; returning without the base
// call keeps the window open.
void PlayerGridForm::done(int result) {
    if (!settledOnClose()) return;
    QDialog::done(result);
}

// A text still in an open editor is not in the model yet, and closing would overlook it. The
// delegate's signal makes the view pass it to setData, so it meets the usual checks.
void PlayerGridForm::takeOpenCell() {
    QWidget* focus = QApplication::focusWidget();
    for (QTableView* view : {grdRatings_, grdPlim_}) {
        // Only a cell's editor lives inside the viewport.
        if (focus != nullptr && view->viewport()->isAncestorOf(focus)) {
            emit view->itemDelegate()->commitData(focus);
        }
    }
}

// The open cell is taken first because it may add a row to the pending ones. A player edited in
// both grids is named once.
bool PlayerGridForm::settledOnClose() {
    takeOpenCell();
    QStringList names = ratings_->pendingNames() + plim_->pendingNames();
    names.removeDuplicates();
    if (names.isEmpty()) return true;
    return settleBeforeClosing(
        prompts_, this, names, [this] { return commitAll(); },
        [this] {
            ratings_->dropPending();
            plim_->dropPending();
        });
}

void PlayerGridForm::getTeamLists() {
    listReady_ = false;
    formparts::fillListBox(cmbTeamlist_, editableSlots(gameFolder_ / pathFromName(kListsFolder)));
    getTeams();
    listReady_ = true;
}

// Commits first, while the old editor and rows still exist, then empties everything, so a slot
// that cannot be read leaves no players of the former one on show. A slot without clubs stays
// empty.
void PlayerGridForm::getTeams() {
    commitAll();
    cmbTeam_->clear();
    editor_.reset();
    ratings_->setRows({});
    plim_->setRows({});
    if (cmbTeamlist_->currentIndex() < 0) return;
    try {
        editor_ = std::make_unique<PlayerGridEditor>(
            pathNoCase(gameFolder_ / pathFromName(kListsFolder), fromQString(cmbTeamlist_->currentText())));
        for (const std::string& c : editor_->clubs()) cmbTeam_->addItem(toQString(c));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    if (cmbTeam_->count() == 0) return;
    cmbTeam_->setCurrentIndex(0);
    loadTeam(true);
}

// The combo may already show the new club, but the models still hold the old club's rows and
// rowids, so commitAll writes the edits to the players they were typed for.
void PlayerGridForm::loadTeam(bool byName) {
    commitAll();
    if (!editor_ || cmbTeam_->currentIndex() < 0) return;
    const std::string club = fromQString(cmbTeam_->currentText());
    try {
        ratings_->setRows(editor_->load(GridTable::Ratings, club, byName));
        plim_->setRows(editor_->load(GridTable::Plim, club, byName));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
    }
    // Each column as wide as its widest cell: names and towns read whole.
    for (QTableView* view : {grdRatings_, grdPlim_}) view->resizeColumnsToContents();
}

void PlayerGridForm::commitRow(PlayerGridModel& model, int row) {
    if (!editor_ || !model.hasPending(row)) return;
    if (auto refused = model.commit(row, *editor_)) {
        prompts_.inform(this, QStringLiteral("Player Editor Grid"), messageText(refused->c_str()),
                        Prompts::Icon::Warning);
        return;
    }
    // A new name reaches the other table too: show it there.
    PlayerGridModel& other = &model == ratings_ ? *plim_ : *ratings_;
    // setRows would clear the other grid's pending edits, so it is reloaded just when it has none.
    if (!other.anyPending() && cmbTeam_->currentIndex() >= 0) {
        try {
            other.setRows(editor_->load(&other == ratings_ ? GridTable::Ratings : GridTable::Plim,
                                        fromQString(cmbTeam_->currentText()), true));
        } catch (const std::exception& e) {
            // The edit is kept; only the other grid may show the old name.
            reportFailure(prompts_, this, QStringLiteral("Error"), e);
        }
    }
}

// Goes on to the second model after a refusal, so a bad row in one grid does not hold back the
// other. Without an editor no rows are loaded, and the answer is true.
bool PlayerGridForm::commitAll() {
    if (!editor_) return true;
    bool all = true;
    for (PlayerGridModel* model : {ratings_, plim_}) {
        if (auto refused = model->commitAll(*editor_)) {
            prompts_.inform(this, QStringLiteral("Player Editor Grid"), messageText(refused->c_str()),
                            Prompts::Icon::Warning);
            all = false;
        }
    }
    return all;
}

}  // namespace quendara

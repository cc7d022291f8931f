/*
 * Provides three dialogs for looking through recorded seasons: season data, league leaders and
 * best performances. They share one course: a change in a list calls refresh, which gathers the
 * choices, loads a table inside a try block and puts it, or a note saying why there is none, in
 * the grid. The constructor leaves the season list empty, so refresh has nothing to load until
 * seasonBox fills it. seasonBox holds refresh back with loading_ while it sets several lists, then
 * picks the category last, and that change brings the first load.
 */
#include "stats/ui/HistoryForms.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "stats/BestPerformances.h"
#include "stats/LeagueLeaders.h"
#include "stats/SeasonDataView.h"
#include "stats/SeasonList.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

namespace {

// Adding to an empty list makes its first item current, so the forms set the index to -1
// themselves where they want no choice at the start.
QComboBox* pickList(const char* name, const std::vector<std::string>& items) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    for (const auto& i : items) c->addItem(toQString(i));
    return c;
}

// A list with its caption above it.
QVBoxLayout* captioned(const char* caption, QWidget* list) {
    auto* col = new QVBoxLayout;
    auto* l = new QLabel(caption);
    l->setStyleSheet("font-weight: bold;");
    col->addWidget(l);
    col->addWidget(list);
    return col;
}

// A text that is not in the list changes nothing, and neither does one already chosen; without a
// change there is no signal and so no refresh.
void selectText(QComboBox* list, const QString& text) {
    const int i = list->findText(text);
    if (i >= 0) list->setCurrentIndex(i);
}

// Goes through double so that whole numbers and averages are written by the same countText; a
// double holds whole numbers exactly up to 2 to the power 53.
QString wholeText(std::int64_t v) { return toQString(countText(static_cast<double>(v))); }

// The foot of a browser screen: its Close button on the right.
QHBoxLayout* closeRow(QDialog* form) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");
    // A push button in a QDialog is otherwise a candidate for the Enter key, and pressing Enter in
    // a list could close the form.
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, form, &QDialog::close);
    row->addWidget(close);
    return row;
}

// The best performances' column of the players who share the figure.
constexpr int kBestPlayers = 2;

constexpr const char* kNothingShown = "Nothing recorded for this choice yet: choose another season or category.";

}  // namespace

// ---------------------------------------------------------------- Form69

SeasonDataForm::SeasonDataForm(BrowserData data, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      data_(std::move(data)),
      prompts_(prompts),
      cmbTeam_(pickList("cmbTeam", seasonDataClubs())),
      cmbYear_(pickList("cmbYear", {})),
      cmbData_(pickList("cmbData", seasonDataCategories())),
      cmbView_(pickList("cmbView", seasonDataTypes())),
      frmScores_(new QGroupBox("View")),
      frmCrowd_(new QGroupBox),
      lblinjury_(ui::label(nullptr, "lblinjury",
                           "Injury Lists will be updated after each "
                           "weeks Training.")),
      grid_(new StatsGrid) {
    setObjectName("Form69");
    setWindowTitle("Season Data");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    frmScores_->setObjectName("frmScores");
    frmCrowd_->setObjectName("frmCrowd");
    grid_->setObjectName("flexMyData");
    grid_->setNextSortDescending(false);
    // The lists are cleared before their signals are connected further down, so none of this sets
    // off a load.
    cmbData_->setCurrentIndex(-1);
    cmbTeam_->setCurrentIndex(-1);
    cmbView_->setCurrentIndex(-1);
    cmbTeam_->setMinimumContentsLength(10);
    cmbData_->setMinimumContentsLength(14);

    // The quarter options and the score summary.
    auto* options = new QVBoxLayout;
    auto* group = new QButtonGroup(this);
    const std::array<std::pair<const char*, const char*>, 6> opts = {
        {{"optAll", "All"}, {"optQ1", "Q1"}, {"optQ2", "Q2"}, {"optQ3", "Q3"}, {"optQ4", "Q4"}, {"optFinal", "Final"}}};
    // The loop index becomes the button's id, and the connection below reads it: 0 is All, 1 to 4
    // are the quarters and 5 is Final, which starts checked.
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(opts[static_cast<std::size_t>(i)].second);
        b->setObjectName(opts[static_cast<std::size_t>(i)].first);
        group->addButton(b, i);
        options->addWidget(b);
        if (i == 5) b->setChecked(true);
    }
    // Turns ids into the quarters chooseQuarter expects: 0 becomes -1 for all, 5 becomes 0 for the
    // final score, and 3 stays 3. idClicked is sent for a user's click and not for setChecked, so
    // chooseQuarter can check a button without calling itself.
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { chooseQuarter(id == 0 ? -1 : (id == 5 ? 0 : id)); });
    auto* summary = new QGridLayout;
    scoreHeads_ = {ui::label(nullptr, "Label1_8", "For"), ui::label(nullptr, "Label1_13", "Against")};
    summary->addWidget(scoreHeads_[0], 0, 1);
    summary->addWidget(scoreHeads_[1], 0, 2);
    const std::array<const char*, 4> rows = {"Total Score:", "Avg Score:", "High Score:", "Low Score:"};
    // The four For labels come first, then the four Against, so a label's place is side * 4 + r:
    // the high score against is 1 * 4 + 2 = 6. The texts in refresh are listed in this same order
    // and must stay so.
    const std::array<const char*, 8> names = {"lblTScoreF", "lblAScoreF", "lblHScoreF", "lblLScoreF",
                                              "lblTScoreA", "lblAScoreA", "lblHScoreA", "lblLScoreA"};
    for (int r = 0; r < 4; ++r) {
        summary->addWidget(new QLabel(rows[static_cast<std::size_t>(r)]), r + 1, 0);
        for (int side = 0; side < 2; ++side) {
            QLabel* l = ui::label(nullptr, names[static_cast<std::size_t>(side * 4 + r)], "0");
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            l->setMinimumWidth(60);
            scores_[static_cast<std::size_t>(side * 4 + r)] = l;
            summary->addWidget(l, r + 1, side + 1);
        }
    }
    auto* scoresLayout = new QHBoxLayout(frmScores_);
    scoresLayout->addLayout(options);
    scoresLayout->addSpacing(12);
    scoresLayout->addLayout(summary);

    auto* crowdLayout = new QGridLayout(frmCrowd_);
    const std::array<const char*, 4> crowdRows = {"Total Crowd:", "Avg Crowd:", "High Crowd:", "Low Crowd:"};
    const std::array<const char*, 4> crowdNames = {"lbltCrowd", "lblACrowd", "lblHCrowd", "lblLCrowd"};
    for (int r = 0; r < 4; ++r) {
        crowdLayout->addWidget(new QLabel(crowdRows[static_cast<std::size_t>(r)]), r, 0);
        QLabel* l = ui::label(nullptr, crowdNames[static_cast<std::size_t>(r)], "0");
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
        crowdValues_[static_cast<std::size_t>(r)] = l;
        crowdLayout->addWidget(l, r, 1);
    }
    frmScores_->hide();
    frmCrowd_->hide();
    lblinjury_->hide();

    QString date = "Start of week: ";
    // A week date of zero or one outside the valid range counts as no date, and shortDateText is
    // not called for it.
    const bool dated = data_.weekDate != 0 && isValidOle(data_.weekDate);
    if (dated) date += toQString(shortDateText(data_.weekDate));
    auto* lbldate = ui::label(nullptr, "lbldate", date);
    // A caption with no date after it says nothing.
    if (!dated) lbldate->hide();

    auto* lists = new QHBoxLayout;
    lists->addLayout(captioned("Team to View:", cmbTeam_));
    lists->addLayout(captioned("Season to View:", cmbYear_));
    lists->addLayout(captioned("Data to View:", cmbData_));
    lists->addLayout(captioned("View:", cmbView_));
    lists->addStretch(1);
    lists->addWidget(lbldate, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->addWidget(frmScores_);
    side->addWidget(frmCrowd_);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(grid_, 1);
    middle->addLayout(side);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(lblinjury_);
    layout->addLayout(middle, 1);
    layout->addLayout(closeRow(this));
    resize(1180, 680);

    // Connected last, once the grid and the boxes that refresh touches are in place.
    for (QComboBox* c : {cmbTeam_, cmbYear_, cmbData_, cmbView_})
        connect(c, &QComboBox::currentTextChanged, this, [this] { refresh(); });
    grid_->setEnabled(false);
    grid_->showNote("Choose a team, a season, the data and a view to see the season's figures.");
}

void SeasonDataForm::seasonBox(const std::string& category) {
    // Setting the season, team and view would otherwise load a table for each step. The seasons
    // are appended without clearing the list, so this is to be called once per form; a second call
    // would list them twice.
    loading_ = true;
    for (const auto& s : historySeasonList(data_)) cmbYear_->addItem(toQString(s));
    cmbYear_->setCurrentIndex(0);
    cmbTeam_->setCurrentIndex(0);
    cmbView_->setCurrentIndex(0);
    loading_ = false;
    // Comes after loading_ is lowered, so going from no category to this one runs the single
    // refresh that fills the form. A category that is not in the list leaves the choice empty, and
    // nothing is loaded.
    selectText(cmbData_, toQString(category.empty() ? std::string("Game Results") : category));
}

void SeasonDataForm::choose(QComboBox* list, const QString& text) { selectText(list, text); }

// Takes -1 for all columns, 0 for the final score and 1 to 4 for a quarter. Choosing all leaves
// quarter_ alone: after 3 and then -1, the load is given quarter 3 together with allColumns_ set.
void SeasonDataForm::chooseQuarter(int quarter) {
    if (quarter < 0) {
        allColumns_ = true;
    } else {
        allColumns_ = false;
        quarter_ = quarter;
    }
    const char* name = quarter < 0 ? "optAll" : (quarter == 0 ? "optFinal" : nullptr);
    // Rebuilds the button's object name, so 2 finds "optQ2". When called from code this brings the
    // buttons into line with the choice; a quarter without a button leaves them as they were, but
    // the refresh still runs.
    const QString opt = name ? QString(name) : QString("optQ%1").arg(quarter);
    if (auto* b = findChild<QRadioButton*>(opt)) b->setChecked(true);
    refresh();
}

void SeasonDataForm::refresh() {
    if (loading_) return;
    // Disabled before anything is checked, so a table that no longer matches an incomplete choice
    // cannot be worked with. The early return below and a failed read leave it disabled.
    grid_->setEnabled(false);
    if (cmbTeam_->currentText().isEmpty() || cmbData_->currentText().isEmpty() || cmbView_->currentText().isEmpty() ||
        cmbYear_->currentText().isEmpty())
        return;
    SeasonDataChoice c;
    c.season = historySeasonOfText(fromQString(cmbYear_->currentText()));
    c.club = fromQString(cmbTeam_->currentText());
    c.category = fromQString(cmbData_->currentText());
    c.type = fromQString(cmbView_->currentText());
    c.scores = {quarter_, allColumns_};
    SeasonDataResult r;
    try {
        r = loadSeasonData(data_, c);
    } catch (const std::exception& e) {
        // Emptied until a choice reads again, so old rows never pass for this one.
        grid_->showNote(kNothingShown);
        reportFailure(prompts_, this, "Season Data", e);
        return;
    }
    if (r.refusal) {
        // A refusal does not touch the grid's contents, so the table shown before stays and is
        // made usable again. The side boxes stay as they were too, since they are updated further
        // down.
        grid_->setEnabled(true);
        prompts_.warn(this, "Season Data", toQString(*r.refusal));
        return;
    }
    // The result says by its optional parts which boxes apply; a part that is absent hides its
    // box, and the old figures in it are not cleared.
    lblinjury_->setVisible(r.injuryNote);
    frmScores_->setVisible(r.scores.has_value());
    frmCrowd_->setVisible(r.crowds.has_value());
    if (r.scores) {
        const ScoreSummary& s = *r.scores;
        // Figures for one club are split into its own and its opponents' scores; otherwise the
        // same two columns stand for the home and away sides.
        scoreHeads_[0]->setText(s.byClub ? "For" : "Home");
        scoreHeads_[1]->setText(s.byClub ? "Against" : "Away");
        // The averages go straight to countText, because wholeText takes a whole number and would
        // cut off their fraction.
        const std::array<QString, 8> texts = {wholeText(s.totalFor),     toQString(countText(s.avgFor)),
                                              wholeText(s.highFor),      wholeText(s.lowFor),
                                              wholeText(s.totalAgainst), toQString(countText(s.avgAgainst)),
                                              wholeText(s.highAgainst),  wholeText(s.lowAgainst)};
        for (std::size_t i = 0; i < 8; ++i) scores_[i]->setText(texts[i]);
    }
    if (r.crowds) {
        crowdValues_[0]->setText(wholeText(r.crowds->total));
        crowdValues_[1]->setText(toQString(countText(r.crowds->average)));
        crowdValues_[2]->setText(wholeText(r.crowds->high));
        crowdValues_[3]->setText(wholeText(r.crowds->low));
    }
    // The table is moved out, so r.table must not be read after this line.
    grid_->setTable(std::move(r.table));
    grid_->setEnabled(true);
}

// ---------------------------------------------------------------- Form71

LeadersForm::LeadersForm(BrowserData data, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      data_(std::move(data)),
      prompts_(prompts),
      cmbTeam_(pickList("cmbTeam", leaderTypes())),
      cmbYear_(pickList("cmbYear", {})),
      cmbData_(pickList("cmbData", leaderCategories())),
      cmbView_(pickList("cmbView", leaderAmounts())),
      grid_(new StatsGrid) {
    setObjectName("Form71");
    setWindowTitle("League Leaders");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    grid_->setObjectName("flexMyData");
    grid_->setNextSortDescending(false);
    // These lists were filled with their first item chosen; clearing them lets the form open on
    // its note instead of a half-made choice.
    cmbTeam_->setCurrentIndex(-1);
    cmbData_->setCurrentIndex(-1);
    cmbView_->setCurrentIndex(-1);

    auto* lists = new QHBoxLayout;
    lists->addLayout(captioned("Type:", cmbTeam_));
    lists->addLayout(captioned("Season to View:", cmbYear_));
    lists->addLayout(captioned("Leader Category:", cmbData_));
    lists->addLayout(captioned("Amount:", cmbView_));
    lists->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(grid_, 1);
    layout->addLayout(closeRow(this));
    resize(640, 640);
    grid_->showNote("Choose a type, a season, a category and an amount to see the leaders.");

    for (QComboBox* c : {cmbTeam_, cmbYear_, cmbData_, cmbView_})
        connect(c, &QComboBox::currentTextChanged, this, [this] { refresh(); });
}

void LeadersForm::seasonBox(const std::string& category) {
    // Works as in SeasonDataForm: the lists are set quietly, and the category picked at the end
    // starts the one load.
    loading_ = true;
    for (const auto& s : historySeasonList(data_)) cmbYear_->addItem(toQString(s));
    cmbYear_->setCurrentIndex(0);
    cmbTeam_->setCurrentIndex(0);
    // Chooses the fourth amount, so leaderAmounts must have at least four entries; with fewer, Qt
    // would leave the list without a choice and refresh would return before loading.
    cmbView_->setCurrentIndex(3);
    loading_ = false;
    selectText(cmbData_, toQString(category.empty() ? std::string("Goals") : category));
}

void LeadersForm::choose(QComboBox* list, const QString& text) { selectText(list, text); }

void LeadersForm::refresh() {
    // The four lists must have a choice, or the grid keeps what it shows.
    if (loading_ || cmbTeam_->currentText().isEmpty() || cmbData_->currentText().isEmpty() ||
        cmbView_->currentText().isEmpty() || cmbYear_->currentText().isEmpty())
        return;
    LeadersChoice c;
    c.season = historySeasonOfText(fromQString(cmbYear_->currentText()));
    c.type = fromQString(cmbTeam_->currentText());
    c.category = fromQString(cmbData_->currentText());
    c.amount = fromQString(cmbView_->currentText());
    LeadersResult r;
    try {
        r = loadLeaders(data_, c);
    } catch (const std::exception& e) {
        grid_->showNote(kNothingShown);
        reportFailure(prompts_, this, "Leaders", e);
        return;
    }
    if (r.refusal) {
        // Unlike the season data form, a refusal here replaces the table, so the leaders of the
        // previous choice do not stay under the new one. The same words are shown in the grid and
        // as a warning.
        grid_->showNote(toQString(*r.refusal));
        prompts_.warn(this, "Leaders", toQString(*r.refusal));
        return;
    }
    // A load that succeeds without finding anyone is no failure: the grid says so and no message
    // box appears.
    if (r.table.rows.empty()) {
        grid_->showNote(kNothingShown);
        return;
    }
    grid_->setTable(std::move(r.table));
}

// ---------------------------------------------------------------- frmBest

BestForm::BestForm(BrowserData data, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      data_(std::move(data)),
      prompts_(prompts),
      cmbStartYear_(pickList("cmbStartYear", {})),
      cmbData_(pickList("cmbData", bestCategories())),
      grid_(new StatsGrid) {
    setObjectName("frmBest");
    setWindowTitle("Best Performances");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    grid_->setObjectName("flexMyData");
    // Rows stay in the order loadBest gives them, as the user cannot sort this grid.
    grid_->setSortable(false);
    cmbData_->setCurrentIndex(-1);
    cmbData_->setMinimumContentsLength(14);

    auto* lists = new QHBoxLayout;
    lists->addLayout(captioned("Season:", cmbStartYear_));
    lists->addLayout(captioned("Best Category:", cmbData_));
    lists->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(grid_, 1);
    layout->addLayout(closeRow(this));
    resize(620, 640);
    grid_->showNote("Choose a season and a category to see the best performances.");

    for (QComboBox* c : {cmbStartYear_, cmbData_})
        connect(c, &QComboBox::currentTextChanged, this, [this] { refresh(); });
}

void BestForm::seasonBox(const std::string& category) {
    // With two lists to set, the flag keeps the season from starting a load; the category below
    // starts it.
    loading_ = true;
    for (const auto& s : historySeasonList(data_)) cmbStartYear_->addItem(toQString(s));
    cmbStartYear_->setCurrentIndex(0);
    loading_ = false;
    selectText(cmbData_, toQString(category.empty() ? std::string("Goals") : category));
}

void BestForm::choose(QComboBox* list, const QString& text) { selectText(list, text); }

void BestForm::refresh() {
    if (loading_ || cmbData_->currentText().isEmpty() || cmbStartYear_->currentText().isEmpty()) return;
    const int season = historySeasonOfText(fromQString(cmbStartYear_->currentText()));
    // loadBest works with the category's stem, not its caption, so the text in the list has to be
    // converted first.
    const std::string stem = bestStem(fromQString(cmbData_->currentText()));
    BestResult r;
    try {
        r = loadBest(data_, season, stem);
    } catch (const std::exception& e) {
        grid_->showNote(kNothingShown);
        reportFailure(prompts_, this, "Best Performances", e);
        return;
    }
    if (r.refusal) {
        grid_->showNote(toQString(*r.refusal));
        prompts_.warn(this, "Best Performances", toQString(*r.refusal));
        return;
    }
    grid_->setTable(std::move(r.table));
    // Remembers the width the column has straight after the table is set, before fitPlayers
    // narrows it. The column is number 2, so a table needs at least three; with fewer the width is
    // 0 and fitPlayers does nothing.
    playersWidth_ = grid_->columnCount() > kBestPlayers ? grid_->columnWidth(kBestPlayers) : 0;
    fitPlayers();
}

void BestForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Starts again from the remembered width, so widening the window gives the column back what
    // narrowing took, up to that width.
    fitPlayers();
}

// A long tie list wraps between names in the room the other columns leave,
// so that Val stays in view; room is kept for the scroll bar its lines bring.
void BestForm::fitPlayers() {
    if (grid_->columnCount() <= kBestPlayers || playersWidth_ <= 0) return;
    int others = 0;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        if (c != kBestPlayers) others += grid_->columnWidth(c);
    }
    // maximumViewportSize is the room with no scroll bars shown, and the bar's width is then
    // always taken off. The result therefore does not depend on whether the bar is visible now,
    // which the row heights set below may change. With 580 pixels, a bar of 16 and other columns
    // of 240, room is 324.
    const int room = grid_->maximumViewportSize().width() - grid_->verticalScrollBar()->sizeHint().width() - others;
    const int heading = grid_->horizontalHeader()->sectionSizeHint(kBestPlayers);
    // The column takes its remembered width if that fits, else the room, but not less than its
    // heading: with room 324, a width of 500 becomes 324 and one of 200 stays 200. In a very
    // narrow window room can be negative, and the heading's width is used instead.
    grid_->setColumnWidth(kBestPlayers, std::max({std::min(playersWidth_, room), heading, 1}));
    grid_->setWordWrap(true);
    // Must follow the change of width, since the number of lines a list of names wraps to, and so
    // the row's height, depends on it.
    grid_->resizeRowsToContents();
}

}  // namespace quendara::stats

/*
 * Builds a grid of fourteen totals for two clubs and fills it from the live match state. The
 * constructor makes the labels once; `refresh` then only changes their text, and it runs on
 * opening, showing and activation. Row captions, object names and the figures are matched by index
 * alone, so the three lists must keep the same order.
 */
#include "match/screen/ui/TeamStatsForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ui/TextConv.h"
#include "match/screen/MatchStatsTables.h"
#include "match/screen/ui/ScoreboardForms.h"

namespace quendara {

namespace {

// The captions on screen. Row r here names element r of `values`.
const char* const kRows[14] = {"Kicks",   "H/Balls",  "Disposals", "Marks",        "Goals",   "Points", "Frees",
                               "Against", "Hit Outs", "Tackles",   "Inside Fifty", "Rebound", "Clear",  "Clanger"};
// The endings of the labels' object names: row 0 gives "lblT1Kicks" and "lblT2Kicks".
const char* const kNames[14] = {"Kicks",   "Handballs", "Disp",    "Marks",       "Goals", "Points", "Frees",
                                "Against", "HitOuts",   "Tackles", "InsideFifty", "Rebnd", "Clear",  "Clng"};

// Flattens the named totals into row order, so that `refresh` can walk them with one index.
std::array<int, 14> values(const TeamStatsColumn& c) {
    return {c.kicks,   c.handballs, c.disposals, c.marks,       c.goals,   c.points, c.frees,
            c.against, c.hitOuts,   c.tackles,   c.insideFifty, c.rebound, c.clear,  c.clanger};
}

}  // namespace

// `state_` is a reference, so the match state must outlive the form.
TeamStatsForm::TeamStatsForm(const MatchState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
    setObjectName("Form6");
    setWindowTitle("Team Stats");
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    for (int t = 0; t < 2; ++t) {
        auto* head = new QLabel(t == 0 ? "Team One" : "Team Two", this);
        head->setObjectName(t == 0 ? "lblHeading_0" : "lblHeading_10");
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        head->setAlignment(Qt::AlignRight);
        heads_[static_cast<std::size_t>(t)] = head;
        // Column 0 holds the captions and row 0 the headings, hence the + 1 on clubs and rows.
        grid->addWidget(head, 0, t + 1);
    }
    for (int r = 0; r < 14; ++r) {
        grid->addWidget(new QLabel(kRows[r], this), r + 1, 0);
        for (int t = 0; t < 2; ++t) {
            auto* l = new QLabel("0", this);
            l->setObjectName(QString("lblT%1%2").arg(t + 1).arg(kNames[r]));
            l->setAlignment(Qt::AlignRight);
            values_[static_cast<std::size_t>(t)][static_cast<std::size_t>(r)] = l;
            grid->addWidget(l, r + 1, t + 1);
        }
    }
    outer->addLayout(grid);
    addRefreshHideRow(this, outer, [this] { refresh(); });
    refresh();
}

// The form is found again by its object name, so "Form6" must match the constructor. `state` is
// used only when a new form is made; one already there keeps its own reference. Without a parent
// each call makes a new form.
TeamStatsForm* TeamStatsForm::openTeamStats(QWidget* parent, const MatchState& state) {
    auto* form = parent != nullptr ? parent->findChild<TeamStatsForm*>("Form6", Qt::FindDirectChildrenOnly) : nullptr;
    if (form == nullptr) form = new TeamStatsForm(state, parent);
    form->show();
    form->raise();
    // A form already visible gets no new show event, so it is refreshed here.
    form->refresh();
    return form;
}

void TeamStatsForm::refresh() {
    for (Side side : {Side::Team1, Side::Team2}) {
        const auto t = static_cast<std::size_t>(sideIndex(side));
        heads_[t]->setText(toQString(state_.club(side)));
        const auto v = values(teamStatsColumn(state_, side));
        for (std::size_t r = 0; r < v.size(); ++r) values_[t][r]->setText(QString::number(v[r]));
    }
}

void TeamStatsForm::changeEvent(QEvent* e) {
    // Qt sends this event on gaining and on losing activation; only the gain needs new figures.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) refresh();
    QWidget::changeEvent(e);
}

void TeamStatsForm::showEvent(QShowEvent* e) {
    refresh();
    QWidget::showEvent(e);
}

}  // namespace quendara

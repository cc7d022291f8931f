/*
 * Ranks the career's players in a grid, by the category, start season and amount chosen in the
 * lists. The constructor fills the fixed lists and leaves a note in the grid; seasonBox then adds
 * the seasons, sets the opening choices and asks for the first table. From then on each choice by
 * the user calls refresh, which turns the list texts into a query. A flag holds refresh back while
 * seasonBox is still setting the lists.
 */
#include "stats/ui/CareerLeadersForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

CareerLeadersForm::CareerLeadersForm(CareerFiles files, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      files_(std::move(files)),
      prompts_(prompts),
      cmbData_(new QComboBox),
      cmbFilter_(new QComboBox),
      cmbStartYear_(new QComboBox),
      cmbView_(new QComboBox),
      grid_(new StatsGrid) {
    setObjectName("frmCareerLeaders");
    setWindowTitle("All Time Player Leaders");
    cmbData_->setObjectName("cmbData");
    cmbFilter_->setObjectName("cmbFilter");
    cmbStartYear_->setObjectName("cmbStartYear");
    cmbView_->setObjectName("cmbView");
    grid_->setObjectName("flexMyData");
    grid_->setSortable(false);
    for (const auto& c : leaderCategories()) cmbData_->addItem(c.entry);
    for (const char* a : kLeaderAmounts) cmbFilter_->addItem(a);
    for (const char* a : {"10", "20", "30", "50", "100", "150", "200"}) cmbView_->addItem(a);
    cmbStartYear_->addItem("FIRST");

    auto* top = new QGridLayout;
    const std::pair<const char*, QComboBox*> lists[] = {
        {"Leader Category:", cmbData_}, {"Start Season:", cmbStartYear_}, {"Amount:", cmbFilter_}};
    int col = 0;
    for (const auto& [caption, box] : lists) {
        top->addWidget(new QLabel(caption), 0, col);
        top->addWidget(box, 1, col);
        ++col;
    }
    // The second amount list keeps its value but changes nothing the table
    // shows: it is not offered beside the one that does.
    cmbView_->setParent(this);
    // The form is the parent of this list, so it is deleted with the form although no layout holds
    // it. refresh still reads its text and does nothing when that is empty, so the list must keep
    // its entries.
    cmbView_->hide();
    top->setColumnStretch(col, 1);
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    layout->addLayout(foot);
    resize(820, 600);
    grid_->showNote("Choose a category, a start season and an amount to see the career leaders.");

    for (QComboBox* box : {cmbData_, cmbFilter_, cmbStartYear_, cmbView_})
        connect(box, &QComboBox::activated, this, [this](int) { refresh(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// Call this once for each form, since the years are added to the list without clearing it. The
// start year itself is covered by "FIRST": a career begun in 2020 and now in 2023 offers FIRST,
// 2021, 2022 and 2023. In a first season the loop adds nothing.
void CareerLeadersForm::seasonBox(const QString& category) {
    filling_ = true;
    for (int y = files_.startYear + 1; y <= files_.seasonYear; ++y) cmbStartYear_->addItem(QString::number(y));
    cmbStartYear_->setCurrentIndex(0);
    cmbView_->setCurrentIndex(0);
    cmbData_->setCurrentText(category);
    // A fixed list takes this text only if it has such an entry; otherwise the former choice
    // stays.
    cmbFilter_->setCurrentText("100");
    filling_ = false;
    refresh();
}

void CareerLeadersForm::refresh() {
    if (filling_ || cmbView_->currentText().isEmpty()) return;
    LeadersQuery q;
    q.category = fromQString(cmbData_->currentText());
    // The words in the lists become 0 and the numbers pass as they are: "ALL" with "FIRST" gives
    // amount 0 and start season 0, "50" with "2021" gives 50 and 2021.
    q.amount = cmbFilter_->currentText() == "ALL" ? 0 : cmbFilter_->currentText().toInt();
    q.startSeason = cmbStartYear_->currentText() == "FIRST" ? 0 : cmbStartYear_->currentText().toInt();
    try {
        // The leaders are worked out before the grid is touched. A GameError replaces the old
        // table with a note, so figures for an earlier choice do not stay under the new one; other
        // exceptions pass through.
        grid_->setTable(careerLeaders(files_, q));
        grid_->show();
    } catch (const GameError& e) {
        // The window says why it is empty; the message names the file.
        grid_->showNote("No leaders to show: the career's player history could not be read.");
        reportFailure(prompts_, this, windowTitle(), e);
    }
}

}  // namespace quendara::stats

/*
 * Shows a table of clubs against rating groups, each rank shaded by how good it is, for a season
 * picked from a combo box. The constructor builds the widgets, lists the seasons and loads the
 * running one; a later pick calls fillData with a year, or 0 for the running season. fillData
 * reads the ranks from that season's file, turns them into a Grid and hands it to grid_, or leaves
 * a note there when reading fails.
 */
#include "stats/ui/TeamRankingsForm.h"

#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "data/GameError.h"
#include "data/ui/TextConv.h"
#include "stats/TeamRankings.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

namespace {

// Only the low 24 bits are kept: QColor::rgb() puts the alpha in the top byte, so an opaque
// 0xFF102030 becomes 0x102030.
unsigned shadeColour(RankShade shade) {
    switch (shade) {
    case RankShade::Best: return bestCell().rgb() & 0xFFFFFFu;
    case RankShade::Worst: return badCell().rgb() & 0xFFFFFFu;
    // Middle leaves the switch and takes the caution colour below, as would a value outside the
    // three cases.
    case RankShade::Middle: break;
    }
    return cautionCell().rgb() & 0xFFFFFFu;
}

}  // namespace

// The combo box and grid start without a parent; the dialog owns them once the layout built on
// this takes them in.
TeamRankingsForm::TeamRankingsForm(CareerFiles files, Prompts& prompts, QWidget* parent)
    : QDialog(parent), files_(std::move(files)), prompts_(prompts), cmbYear_(new QComboBox), grid_(new StatsGrid) {
    setObjectName("frmTeamRankings");
    setWindowTitle("Team Rankings");
    cmbYear_->setObjectName("cmbYear");
    grid_->setObjectName("flexMyData");
    grid_->setSortable(false);

    auto* top = new QHBoxLayout;
    auto* heading = new QLabel("Season:");
    heading->setObjectName("lblheading_1");
    top->addWidget(heading);
    top->addWidget(cmbYear_);
    top->addStretch(1);
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");
    auto* legend = new QVBoxLayout;
    for (const char* line :
         {"Crumbs - Crumbs, Clearance", "Kick - Long Kick, Short Kick, KickMax",
          "Ath - Strength, Speed, Agility, Health", "Goal - Goal Acc Grnd, Goal Acc Mark, Goal Sense",
          "Def - Tack, Def Grnd, Def Air, Def One"})
        legend->addWidget(new QLabel(line));
    auto* body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addLayout(legend);
    legend->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    layout->addLayout(foot);
    resize(900, 560);
    grid_->showNote("Choose a season to see how the clubs rank.");

    cmbYear_->addItem("CURRENT");
    // Finished seasons only: with startYear 2005 and seasonYear 2008 the list gains 2005, 2006 and
    // 2007. When the two are equal, CURRENT stands alone.
    for (int y = files_.startYear; y < files_.seasonYear; ++y) cmbYear_->addItem(QString::number(y));
    // activated fires on a user's choice, not on setCurrentIndex, so the constructor has to load
    // the first table itself.
    connect(cmbYear_, &QComboBox::activated, this,
            [this](int) { fillData(cmbYear_->currentText() == "CURRENT" ? 0 : cmbYear_->currentText().toInt()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    cmbYear_->setCurrentIndex(0);
    fillData(0);
}

void TeamRankingsForm::fillData(int season) {
    const std::filesystem::path file = season == 0 ? files_.seasonStatsDb() : files_.archive(season);
    std::vector<ClubRanks> ranks;
    try {
        ranks = teamRankings(file, files_.teamNames);
    } catch (const GameError& e) {
        // The window says why it is empty; the message names the file.
        grid_->showNote("No rankings for this season: its players' ratings could not be read.");
        reportFailure(prompts_, this, windowTitle(), e);
        return;
    }
    Grid t;
    t.addColumn("Team", 1300);
    for (const char* h : kRankingHeadings) t.addColumn(h, 900);
    // Counts clubs with missing ranks too; shadeOf judges a rank against this total.
    const int clubs = static_cast<int>(ranks.size());
    for (const auto& club : ranks) {
        std::vector<GridCell> row{GridCell::ofText(club.club)};
        for (const auto& rank : club.ranks) {
            if (!rank) {
                // An empty cell keeps the later ranks under their own headings.
                row.push_back(GridCell::ofText(""));
                continue;
            }
            GridCell c = GridCell::ofNumber(*rank, std::to_string(*rank));
            c.setColour(shadeColour(shadeOf(*rank, clubs)));
            row.push_back(std::move(c));
        }
        t.rows.push_back(std::move(row));
    }
    grid_->setTable(std::move(t));
    // The user's club stands out in bold, as on the portal's ladder.
    for (int r = 0; r < grid_->rowCount(); ++r) {
        // Runs after setTable because the bold font goes on the grid's own items; an empty
        // controlledTeam marks no row.
        const QTableWidgetItem* name = grid_->item(r, 0);
        if (name == nullptr || files_.controlledTeam.empty() || name->text() != toQString(files_.controlledTeam))
            continue;
        for (int c = 0; c < grid_->columnCount(); ++c) {
            if (QTableWidgetItem* item = grid_->item(r, c)) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
        }
    }
    grid_->show();
}

}  // namespace quendara::stats

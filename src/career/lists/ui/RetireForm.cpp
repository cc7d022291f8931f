/*
 * Shows the year's retirements in a table and guards the closing of the window. showRetirees fills
 * the rows and sets calcDone_; until then, both ways out, reject() and closeEvent(), go through
 * mayClose(), which asks the user. A click on a player's name is passed to the callback given at
 * construction, if there is one.
 */
#include "career/lists/ui/RetireForm.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/ui/GridColumns.h"
#include "data/ui/TextConv.h"

namespace quendara {

RetireForm::RetireForm(Prompts& prompts, OpenPlayer openPlayer, QWidget* parent)
    : QDialog(parent), prompts_(prompts), openPlayer_(std::move(openPlayer)) {
    setObjectName("frmRetire");
    setWindowTitle("Retiring Players");
    auto* layout = new QVBoxLayout(this);
    flexRetire_ = new QTableWidget(0, 3, this);
    flexRetire_->setObjectName("flexRetire");
    flexRetire_->setHorizontalHeaderLabels({"Club", "Player", "Age"});
    flexRetire_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexRetire_->setSelectionBehavior(QAbstractItemView::SelectRows);
    flexRetire_->verticalHeader()->hide();
    // One line a player, as tall as the game's other grids.
    flexRetire_->setWordWrap(false);
    flexRetire_->verticalHeader()->setDefaultSectionSize(flexRetire_->fontMetrics().height() + 4);
    flexRetire_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    flexRetire_->setMinimumSize(480, 360);
    layout->addWidget(flexRetire_);
    auto* hint = new QLabel("Click on a player's name to view career of player", this);
    hint->setObjectName("Label25");
    // Without a callback a click does nothing, so the hint is hidden too.
    hint->setVisible(static_cast<bool>(openPlayer_));
    layout->addWidget(hint);
    connect(flexRetire_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        // Only the name column reacts. The club in column 0 goes along with the name, and both
        // cells exist because showRetirees fills every row.
        if (column != 1 || !openPlayer_) return;
        openPlayer_(fromQString(flexRetire_->item(row, 0)->text()), fromQString(flexRetire_->item(row, 1)->text()),
                    this);
    });
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    // Goes through reject(), so the button asks the same question as Esc.
    connect(close, &QPushButton::clicked, this, &RetireForm::reject);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void RetireForm::showRetirees(const std::vector<Retiree>& retirees) {
    // The rows must exist first, as setItem needs a valid row.
    flexRetire_->setRowCount(static_cast<int>(retirees.size()));
    for (int i = 0; i < static_cast<int>(retirees.size()); ++i) {
        const Retiree& r = retirees[static_cast<std::size_t>(i)];
        flexRetire_->setItem(i, 0, new QTableWidgetItem(toQString(r.club)));
        flexRetire_->setItem(i, 1, new QTableWidgetItem(toQString(r.name)));
        flexRetire_->setItem(i, 2, new QTableWidgetItem(toQString(r.age)));
    }
    alignFigures(flexRetire_, 2);
    // Set for an empty list too: a year with no retirements still counts as calculated.
    calcDone_ = true;
}

bool RetireForm::mayClose() {
    if (calcDone_) return true;
    return prompts_.askOkCancel(this, "Retiring Players",
                                "The retirement process has not been completed, if you quit all changes will be lost. "
                                "Are you sure you want to quit?",
                                Prompts::Answer::Cancel);
}

// Handles the window frame's close. QDialog's own handler would call reject(), so it is left out
// to ask only once.
void RetireForm::closeEvent(QCloseEvent* event) {
    if (mayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
}

void RetireForm::reject() {
    if (mayClose()) QDialog::reject();
}

}  // namespace quendara

/*
 * Lists the clubs with their champions in a two-column table that cannot be edited. The
 * constructor does all the work: it copies the pairs into table items in the order given and then
 * sizes the window to the rows.
 */
#include "stats/ui/ClubChampsForm.h"

#include "data/ui/WindowClose.h"

#include <algorithm>

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/ui/TextConv.h"
#include "stats/StatsTable.h"

namespace quendara::stats {

ClubChampsForm::ClubChampsForm(const std::vector<std::pair<std::string, std::string>>& champions, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmClubChamps");
    setWindowTitle("Club Champions");
    flexChamp_ = new QTableWidget(this);
    flexChamp_->setObjectName("flexChamp");
    flexChamp_->hide();
    flexChamp_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexChamp_->verticalHeader()->hide();
    // The row height follows the font, and the window height below is worked out from the same
    // value.
    flexChamp_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    flexChamp_->setColumnCount(2);
    flexChamp_->setHorizontalHeaderLabels({"Team", "Club Champion"});
    flexChamp_->setColumnWidth(0, twipsToPixels(2000));
    flexChamp_->setColumnWidth(1, twipsToPixels(2750));
    // The rows must exist before setItem can place anything in them; the table then owns the
    // items.
    flexChamp_->setRowCount(static_cast<int>(champions.size()));
    for (int i = 0; i < static_cast<int>(champions.size()); ++i) {
        const auto& [club, champion] = champions[static_cast<std::size_t>(i)];
        flexChamp_->setItem(i, 0, new QTableWidgetItem(toQString(club)));
        flexChamp_->setItem(i, 1, new QTableWidgetItem(toQString(champion)));
    }
    flexChamp_->show();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(flexChamp_);
    addCloseRow(this, layout);
    const int rowsHigh = flexChamp_->horizontalHeader()->sizeHint().height() +
                         flexChamp_->verticalHeader()->defaultSectionSize() * static_cast<int>(champions.size());
    // The width is that of both columns, 2000 + 2750 = 4750 twips, plus a margin. The height stops
    // at 700: a 24-pixel heading with 18 rows of 22 gives 420 + 70 = 490, while 40 such rows would
    // give 974 and are cut to 700, leaving the rest to scrolling.
    resize(twipsToPixels(4750) + 40, std::min(rowsHigh + 70, 700));
}

}  // namespace quendara::stats

#include "development/ui/LevelupForm.h"

#include "data/ui/WindowClose.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "development/ui/DevGridView.h"

namespace quendara {

LevelupForm::LevelupForm(std::vector<LevelUp> rows, QWidget* parent) : QDialog(parent), grid_(levelUpSummary(rows)) {
    setObjectName("frmLevelup");
    setWindowTitle("Plim Level Ups");
    auto* layout = new QVBoxLayout(this);
    flexPlim_ = newDevTable("flexPlim");
    layout->addWidget(flexPlim_);
    showGrid(flexPlim_, grid_, devGridLook(devTextSize(0)));
    // The last column takes what the window leaves over: no white band.
    flexPlim_->horizontalHeader()->setStretchLastSection(true);
    addCloseRow(this, layout);
    connect(flexPlim_->horizontalHeader(), &QHeaderView::sectionClicked, this, &LevelupForm::sortBy);
    // Wide enough for the three columns without a scroll bar.
    int width = 0;
    for (int c = 0; c < flexPlim_->columnCount(); ++c) width += flexPlim_->columnWidth(c);
    resize(width + 60, 520);
}

void LevelupForm::sortBy(int column) {
    if (grid_.rows.empty()) return;
    sortDescending(grid_, column);
    showGrid(flexPlim_, grid_, devGridLook(devTextSize(0)));
}

}  // namespace quendara

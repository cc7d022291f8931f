/*
 * Shows a fixed two-column key to the ladder's short headings, built entirely in the constructor
 * from one table of pairs. Nothing is read from the career, and the form keeps no state of its
 * own.
 */
#include "career/season/ui/LadderAbbreviationsForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quendara {

LadderAbbreviationsForm::LadderAbbreviationsForm(QWidget* parent) : QDialog(parent) {
    setObjectName("Form7");
    setWindowTitle("Ladder Abbreviations");
    // Row order here is display order, and a further pair needs no other change. The 12 and 60 are
    // margins in points, at six points a goal: 2 goals make 12 and 10 goals make 60.
    static const std::pair<const char*, const char*> kLines[] = {
        {"LR", "Ladder Position the round before"},
        {"8W", "Wins against teams who were currently in the top 8"},
        {"8L", "Losses against teams who were currently in the top 8"},
        {"12W", "Wins against teams by 2 goals or less"},
        {"12L", "Losses against teams by 2 goals or less"},
        {"60W", "Wins against teams by 10 goals or more"},
        {"60L", "Losses against teams by 10 goals or more"},
        {"HW", "Wins at home"},
        {"HL", "Losses at home"},
        {"AW", "Wins away"},
        {"AL", "Losses away"},
    };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const auto& [abbr, meaning] : kLines) {
        auto* a = new QLabel(abbr, this);
        // Starts from the label's own font, so that only the weight differs from the meaning
        // beside it.
        QFont bold = a->font();
        bold.setBold(true);
        a->setFont(bold);
        grid->addWidget(a, row, 0);
        grid->addWidget(new QLabel(meaning, this), row, 1);
        ++row;
    }
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdNextRnd");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(close, 0, Qt::AlignRight);
}

}  // namespace quendara

/*
 * Builds a dialog that explains abbreviations on three stacked pages, with one button for each
 * page. The constructor turns each abbreviation list into a group box through page(), adds the
 * boxes to the stack and connects the buttons to the public show methods. Those pass a fixed index
 * to showPage, which marks the button and turns the stack together. The order in which pages are
 * added, the indices 0 to 2 and the button array in showPage must therefore agree.
 */
#include "stats/ui/AbbreviationForm.h"

#include "stats/Abbreviations.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <array>
#include <functional>

namespace quendara::stats {

namespace {

// The page shown, marked as the game marks a chosen tab.
const char* const kChosenPage =
    "background-color: palette(highlight); color: palette(highlighted-text); font-weight: bold;";

using Line = Abbreviation;

// The ratings lines that the player factory's lines follow in the controls'
// numbering; later ratings lines are numbered after the factory's.
constexpr int kFirstRatingsLines = 37;

// A page of lines in two columns; `number` gives each line's number in
// the controls' names.
QGroupBox* page(const char* name, const char* title, const std::vector<Line>& lines,
                const std::function<int(int)>& number) {
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(12);
    // Rounding up gives the left column the odd line: 37 lines make 19 per column, so i = 18 sits
    // in row 18 on the left and i = 19 starts at row 0 on the right. With no lines this is 0, but
    // then the loop that divides by it does not run.
    const int perColumn = static_cast<int>((lines.size() + 1) / 2);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        auto* abbr = new QLabel(lines[static_cast<std::size_t>(i)].first);
        abbr->setObjectName(QString("Label1_%1").arg(number(i)));
        abbr->setStyleSheet("font-weight: bold;");
        auto* meaning = new QLabel(lines[static_cast<std::size_t>(i)].second);
        meaning->setObjectName(QString("Label2_%1").arg(number(i)));
        meaning->setWordWrap(true);
        meaning->setMinimumWidth(260);
        // A grid cannot give a wrapped label the height of its lines; at its
        // narrowest it needs the most.
        meaning->setMinimumHeight(meaning->heightForWidth(260));
        const int col = (i / perColumn) * 2;
        grid->addWidget(abbr, i % perColumn, col, Qt::AlignTop);
        grid->addWidget(meaning, i % perColumn, col + 1, Qt::AlignTop);
    }
    // The empty row below the last line takes the spare height, so the lines stay packed at the
    // top.
    grid->setRowStretch(perColumn, 1);
    return box;
}

}  // namespace

AbbreviationForm::AbbreviationForm(QWidget* parent)
    : QDialog(parent),
      cmdSS_(new QPushButton("Stat Gorlick")),
      cmdPF_(new QPushButton("Player Factory")),
      cmdStats_(new QPushButton("Statistics")),
      pages_(new QStackedWidget) {
    setObjectName("Form2");
    setWindowTitle("Abbreviation Dictionary");
    cmdSS_->setObjectName("cmdSS");
    cmdPF_->setObjectName("cmdPF");
    cmdStats_->setObjectName("cmdStatistics");
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdNextRnd");
    const int factory = static_cast<int>(factoryAbbreviations().size());
    const int ratings = static_cast<int>(ratingsAbbreviations().size());
    pages_->addWidget(page("framSS", "Stat Gorlick", ratingsAbbreviations(),
                           [factory](int i) { return i < kFirstRatingsLines ? i : i + factory; }));
    pages_->addWidget(
        page("framFactory", "Player Factory", factoryAbbreviations(), [](int i) { return kFirstRatingsLines + i; }));
    pages_->addWidget(page("framStatistics", "Statistics", statisticsAbbreviations(),
                           [factory, ratings](int i) { return ratings + factory + i; }));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSS_);
    buttons->addWidget(cmdStats_);
    buttons->addWidget(cmdPF_);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    connect(cmdSS_, &QPushButton::clicked, this, &AbbreviationForm::showStatsPage);
    connect(cmdPF_, &QPushButton::clicked, this, &AbbreviationForm::showFactoryPage);
    connect(cmdStats_, &QPushButton::clicked, this, &AbbreviationForm::showStatisticsPage);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The stack would open on its first page anyway; this call also marks the button that belongs
    // to it.
    showStatsPage();
}

// The array follows the order of the pages in the stack, not that of the buttons on screen, where
// Statistics stands before Player Factory.
void AbbreviationForm::showPage(int page) {
    const std::array<QPushButton*, 3> buttons = {cmdSS_, cmdPF_, cmdStats_};
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setStyleSheet(static_cast<int>(i) == page ? kChosenPage : "");
    pages_->setCurrentIndex(page);
}

void AbbreviationForm::showStatsPage() { showPage(0); }

void AbbreviationForm::showFactoryPage() { showPage(1); }

void AbbreviationForm::showStatisticsPage() { showPage(2); }

}  // namespace quendara::stats

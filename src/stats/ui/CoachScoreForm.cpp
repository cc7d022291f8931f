/*
 * Shows a coach's score for a chosen season, with category rows spread over several pages and a
 * summary beside them. The constructor builds a row for each category and files its amount and
 * score labels under the category's number, then reads the coach record, summarises it and opens
 * the latest season. Choosing a year calls loadData, which only rewrites label texts from the
 * record and summary kept in the form. The next and previous buttons turn the pages and leave the
 * season as it is.
 */
#include "stats/ui/CoachScoreForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"

namespace quendara::stats {

// Both label lists start as 58 null pointers, for category numbers 0 to 57. Numbers without a row
// on any page stay null, which loadData checks. The labels made here have no parent yet; they get
// their owner when the layouts that hold them are set on a widget.
CoachScoreForm::CoachScoreForm(CareerFiles files, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      files_(std::move(files)),
      prompts_(prompts),
      pages_(new QStackedWidget),
      cmbYear_(new QComboBox),
      amounts_(58),
      scores_(58),
      lblRosterScore_(ui::label(nullptr, "lblRosterScore")),
      lblYearScore_(ui::label(nullptr, "lblYearScore")),
      lblTotalScore_(ui::label(nullptr, "lblTotalScore")),
      lblAverageScore_(ui::label(nullptr, "lblAverageScore")),
      lblPerScore_(ui::label(nullptr, "lblPerScore")) {
    setObjectName("Form36");
    setWindowTitle("Coach Score");
    cmbYear_->setObjectName("cmbYear");

    for (int p = 0; p < kCoachPages; ++p) {
        auto* box = new QGroupBox(kCoachPageTitles[p]);
        auto* grid = new QGridLayout(box);
        int col = 0;
        for (const char* h : {"Category", "Pts", "Amount", "Score"}) {
            auto* l = new QLabel(h);
            l->setStyleSheet("font-weight: bold;");
            // Figures and their headings read from the right.
            if (col > 0) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(l, 0, col++);
        }
        // Row 0 holds the headings.
        int row = 1;
        // The category's number, not its row, ties the controls together: number 12 gives
        // lblAmount_12 and amounts_[12] wherever the row stands. Each number must be below 58,
        // because the lists are indexed without a check.
        for (const auto& c : coachPages()[static_cast<std::size_t>(p)]) {
            const QString n = QString::number(c.number);
            grid->addWidget(ui::label(nullptr, "lblCategory_" + n, c.caption), row, 0);
            QLabel* points = ui::label(nullptr, "lblPts_" + n, toQString(pointsText(c.pointsTenths)));
            points->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(points, row, 1);
            amounts_[static_cast<std::size_t>(c.number)] = ui::label(nullptr, "lblAmount_" + n);
            scores_[static_cast<std::size_t>(c.number)] = ui::label(nullptr, "lblScore_" + n);
            amounts_[static_cast<std::size_t>(c.number)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            scores_[static_cast<std::size_t>(c.number)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(amounts_[static_cast<std::size_t>(c.number)], row, 2);
            grid->addWidget(scores_[static_cast<std::size_t>(c.number)], row, 3);
            ++row;
        }
        grid->setColumnStretch(0, 1);
        // The row after the last category takes the spare height, so shorter pages keep their rows
        // together at the top.
        grid->setRowStretch(row, 1);
        grid->setVerticalSpacing(2);
        // The window takes the longest page's size: every row of every page
        // shows, down to its last.
        pages_->addWidget(box);
    }

    auto* next = new QPushButton("Next Category");
    next->setObjectName("cmdNext");
    auto* previous = new QPushButton("Previous Category");
    previous->setObjectName("Command1");
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");

    auto* listScore = new QGroupBox("Team List Score");
    auto* listLayout = new QVBoxLayout(listScore);
    listLayout->addWidget(lblRosterScore_);
    auto* help = ui::label(nullptr, "lblScoreHelp", "Team List scores update after finals");
    help->setWordWrap(true);
    listLayout->addWidget(help);

    auto* summaryBox = new QGroupBox("SCORE SUMMARY");
    auto* summaryLayout = new QGridLayout(summaryBox);
    const std::pair<const char*, QLabel*> lines[] = {
        {"This Year", lblYearScore_}, {"Total", lblTotalScore_}, {"Average", lblAverageScore_}, {"%", lblPerScore_}};
    int r = 0;
    for (const auto& [caption, label] : lines) {
        summaryLayout->addWidget(new QLabel(caption), r, 0);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        summaryLayout->addWidget(label, r++, 1);
    }

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("Select year:"));
    side->addWidget(cmbYear_);
    side->addWidget(listScore);
    side->addWidget(summaryBox);
    side->addStretch(1);
    side->addWidget(close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(pages_, 1);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    connect(next, &QPushButton::clicked, this, &CoachScoreForm::nextPage);
    connect(previous, &QPushButton::clicked, this, &CoachScoreForm::previousPage);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A year becomes a season index by its distance from the start year: with a career begun in
    // 2020, choosing 2023 loads season 3.
    connect(cmbYear_, &QComboBox::activated, this,
            [this](int) { loadData(cmbYear_->currentText().toInt() - files_.startYear); });

    // After the year turns and before its first match the new season has
    // nothing in the record yet.
    const int viewYear = files_.betweenSeasons() ? files_.seasonYear - 1 : files_.seasonYear;
    // If the record cannot be read, the form still opens, with no years to choose and empty score
    // labels. record_ then stays unset, and loadData returns at once.
    try {
        record_ = readCoachRecord(files_.coachRecordFile());
    } catch (const GameError& e) {
        reportFailure(prompts_, this, windowTitle(), e);
        return;
    }
    summary_ = summarise(*record_, files_.startYear, viewYear);
    // Both end years count, so a career begun in 2020 and viewed up to 2022 should have 3 seasons.
    // Before the first match of a first season viewYear is one less than the start year, 0 are
    // expected and no warning appears.
    if (summary_.seasons() < viewYear - files_.startYear + 1)
        prompts_.warn(this, windowTitle(),
                      toQString("The coach record " + files_.coachRecordFile().filename().string() + " holds " +
                                std::to_string(summary_.seasons()) + " season(s); the later ones are left out."));
    // The years are added without gaps from the start year, so an entry's place in the list equals
    // its season index. The last entry is therefore the latest season, the one opened below.
    for (int k = 0; k < summary_.seasons(); ++k) cmbYear_->addItem(QString::number(files_.startYear + k));
    if (summary_.seasons() > 0) {
        cmbYear_->setCurrentIndex(summary_.seasons() - 1);
        loadData(summary_.seasons() - 1);
    }
}

void CoachScoreForm::loadData(int k) {
    // This guard covers a record that was not read and a season outside the summary. It also keeps
    // the index into seasonScores further down within the seasons counted.
    if (!record_ || k < 0 || k >= summary_.seasons()) return;
    const auto scores = scoreCategories(*record_, k);
    for (std::size_t n = 0; n < scores.size(); ++n) {
        // The position in the scores is the category number, the same number the labels are filed
        // under. A category that is scored but has no row on a page is passed over.
        if (amounts_[n] == nullptr) continue;
        amounts_[n]->setText(toQString(scores[n].amount));
        scores_[n]->setText(toQString(pointsText(scores[n].scoreTenths)));
    }
    // Every score in points with two decimals, as the average; the share of
    // the most a coach can score with its sign.
    const double list = static_cast<std::size_t>(k) < record_->seasonScore.size()
                            ? record_->seasonScore[static_cast<std::size_t>(k)]
                            : 0;
    // The record may hold fewer list scores than seasons; a season past their end shows the list
    // score as 0.
    lblRosterScore_->setText(toQString(twoDecimals(list)));
    lblYearScore_->setText(
        toQString(twoDecimals(static_cast<double>(summary_.seasonScores[static_cast<std::size_t>(k)]))));
    // The total, the average and the percentage cover the whole summary, so they read the same
    // whichever year is chosen. Only the list score and the year's score above depend on k.
    lblTotalScore_->setText(toQString(twoDecimals(summary_.total)));
    lblAverageScore_->setText(toQString(summary_.average()));
    lblPerScore_->setText(toQString(summary_.percent()) + "%");
}

// The remainder leads from the last page back to the first: with 7 pages, index 6 gives 7 % 7 = 0.
void CoachScoreForm::nextPage() { pages_->setCurrentIndex((pages_->currentIndex() + 1) % kCoachPages); }
void CoachScoreForm::previousPage() {
    // Adding the page count first keeps the value from going below zero: from index 0 of 7 pages,
    // (0 + 7 - 1) % 7 = 6, the last page. A plain 0 - 1 would stay -1 after the remainder and name
    // no page.
    pages_->setCurrentIndex((pages_->currentIndex() + kCoachPages - 1) % kCoachPages);
}
// Counts from 1, while the stack counts from 0.
int CoachScoreForm::page() const { return pages_->currentIndex() + 1; }
// The cast holds because the constructor puts nothing but group boxes into the stack. A page of
// another type would need a different way to find its title.
QString CoachScoreForm::pageTitle() const { return static_cast<QGroupBox*>(pages_->currentWidget())->title(); }
// The category must be one that has a row on a page. at() throws for a number outside 0 to 57, but
// a number inside that range without a row has no label to read.
QString CoachScoreForm::amountText(int category) const {
    return amounts_.at(static_cast<std::size_t>(category))->text();
}
QString CoachScoreForm::scoreText(int category) const { return scores_.at(static_cast<std::size_t>(category))->text(); }
QString CoachScoreForm::rosterScore() const { return lblRosterScore_->text(); }
QString CoachScoreForm::summary(const char* name) const {
    // The copy into a string makes the comparisons below go by the text and not by the pointer. A
    // name that matches none of the three gives the percentage.
    const std::string n = name;
    if (n == "This Year") return lblYearScore_->text();
    if (n == "Total") return lblTotalScore_->text();
    if (n == "Average") return lblAverageScore_->text();
    return lblPerScore_->text();
}

}  // namespace quendara::stats

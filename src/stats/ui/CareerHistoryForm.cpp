/*
 * Shows one table of career history at a time, picked by a category and, for some categories, by a
 * second list of entries. A choice in the first list goes to chooseCategory, which either shows a
 * table at once or fills the second list and passes its opening entry to chooseInfo. chooseInfo
 * builds the table for the pair, and show puts it in the grid and warns of seasons that could not
 * be read. chooseInfo and show read the category back from the first list, so that list must
 * already stand on the category being shown.
 */
#include "stats/ui/CareerHistoryForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/ui/TextConv.h"
#include "stats/ui/StatsGrid.h"

namespace quendara::stats {

namespace {

// The text must match a category entry exactly. Any other category gives nullopt, which lets
// chooseInfo go on to its remaining cases.
std::optional<DraftKind> draftKindOf(const std::string& category) {
    if (category == "National Draft Picks") return DraftKind::National;
    if (category == "Rookie Draft Picks") return DraftKind::Rookie;
    if (category == "Pre-season Draft Picks") return DraftKind::Preseason;
    return std::nullopt;
}

}  // namespace

CareerHistoryForm::CareerHistoryForm(CareerFiles files, DraftReader readDraft, Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      files_(std::move(files)),
      readDraft_(std::move(readDraft)),
      prompts_(prompts),
      cmbData_(new QComboBox),
      cmbInfo_(new QComboBox),
      lblInfo_(new QLabel("Heading:")),
      grid_(new StatsGrid) {
    setObjectName("Form31");
    setWindowTitle("Career History");
    cmbData_->setObjectName("cmbData");
    cmbInfo_->setObjectName("cmbInfo");
    lblInfo_->setObjectName("lblheading_0");
    grid_->setObjectName("flexMyData");
    grid_->setSortable(false);
    for (const char* c : kHistoryCategories) cmbData_->addItem(c);
    // A combo box selects its first entry as soon as it is filled. Clearing the selection leaves
    // the form without a category until the user or getStat picks one.
    cmbData_->setCurrentIndex(-1);
    cmbInfo_->setMinimumWidth(180);

    auto* heading = new QLabel("Select Category:");
    heading->setObjectName("lblheading_2");
    auto* close = new QPushButton("Close");
    close->setObjectName("cmdClose");
    auto* top = new QGridLayout;
    top->addWidget(heading, 0, 0);
    top->addWidget(cmbData_, 1, 0);
    top->addWidget(lblInfo_, 0, 1);
    top->addWidget(cmbInfo_, 1, 1);
    top->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_, 1);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(close);
    layout->addLayout(foot);
    resize(900, 600);
    grid_->showNote("Choose a category to see the career's history.");

    // The activated signal comes from the user's choices only, not from changes made in code. That
    // is why getStat and chooseCategory call the next step themselves after setting a list.
    connect(cmbData_, &QComboBox::activated, this, [this](int) { chooseCategory(cmbData_->currentText()); });
    connect(cmbInfo_, &QComboBox::activated, this, [this](int) { chooseInfo(cmbInfo_->currentText()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    lblInfo_->hide();
    cmbInfo_->hide();
}

void CareerHistoryForm::getStat(const QString& category) {
    const QString c = category.isEmpty() ? QStringLiteral("Premiers") : category;
    // The list is set before chooseCategory runs, because chooseInfo and the notes in show take
    // the category from the list and not from the argument.
    cmbData_->setCurrentText(c);
    chooseCategory(c);
}

void CareerHistoryForm::chooseCategory(const QString& category) {
    lblInfo_->hide();
    cmbInfo_->hide();
    const std::string c = fromQString(category);
    if (c == "Premiers") {
        show(premiersTable(files_));
        return;
    }
    if (c == "Vorlane Winners") {
        show(medalWinnersTable(files_));
        return;
    }
    const CategoryChoices choices = categoryChoices(files_, c);
    // An empty label means that the category offers no second list: the grid keeps what it showed
    // and the second list stays hidden.
    if (choices.label.empty()) return;
    // While the flag is set chooseInfo returns at once, so no table is built from a half-filled
    // list.
    filling_ = true;
    cmbInfo_->clear();
    for (const auto& e : choices.entries) cmbInfo_->addItem(toQString(e));
    filling_ = false;
    lblInfo_->setText(toQString(choices.label));
    lblInfo_->show();
    cmbInfo_->show();
    if (choices.entries.empty()) {
        // No year to choose yet (a first season): the last table stays out,
        // and the grid says why it is empty.
        grid_->showNote("Nothing is recorded for " + category + " yet: it fills as the career's seasons are played.");
        return;
    }
    // A club's history opens on the user's club.
    const int own = files_.controlledTeam.empty() ? -1 : cmbInfo_->findText(toQString(files_.controlledTeam));
    // findText gives -1 when the club is not among the entries, as in a list of years, and the
    // first entry is taken instead. A club found at index 4 stays at 4. The list has at least one
    // entry here, so index 0 exists.
    cmbInfo_->setCurrentIndex(std::max(own, 0));
    chooseInfo(cmbInfo_->currentText());
}

void CareerHistoryForm::chooseInfo(const QString& entry) {
    if (filling_) return;
    const std::string c = fromQString(cmbData_->currentText());
    const std::string e = fromQString(entry);
    if (c == "Team Performance") {
        show(teamPerformanceTable(files_, e));
    } else if (const auto kind = draftKindOf(c)) {
        // The entry is a year in text form for the drafts and the teams of the year; toInt turns
        // text that is not a number into 0.
        show(draftPicksTable(files_, entry.toInt(), *kind, readDraft_));
    } else if (c == "Awards") {
        show(awardsTable(files_, e));
    } else if (c == "All-Australian Teams") {
        show(teamOfYearTable(files_, entry.toInt()));
    } else if (c == "Club Champions") {
        show(clubChampionsTable(files_, e));
    }
}

void CareerHistoryForm::show(const HistoryTable& table) {
    // A copy, since the table passed in is const and a note may have to be added. A note that came
    // with the table is kept.
    Grid shown = table.table;
    if (shown.rows.empty() && shown.note.empty()) {
        // Bare headings say nothing: the note says why the list is empty.
        shown.note = "Nothing is recorded for " + fromQString(cmbData_->currentText()) +
                     " yet: it fills as the career's seasons are played.";
    }
    grid_->setTable(shown);
    // The grid is filled first, so the seasons that could be read are in place when the warning
    // about the others appears.
    if (!table.problems.empty()) {
        QString text = "Some seasons could not be read and are left out:";
        for (const auto& p : table.problems) text += "\n" + toQString(p);
        prompts_.warn(this, windowTitle(), text);
    }
}

}  // namespace quendara::stats

/*
 * Builds a dialog that makes test rookies by grade and lists them in a table. The constructor lays
 * out the widgets first and opens the tester last, so a failure there can still be shown in the
 * status line. Each create button leads to createRookie, which generates the rookie, refreshes the
 * table and then hands over to advanceYears when a number of years is picked. The table is rebuilt
 * from the tester after each change and holds no data of its own, and failures are caught inside
 * the method that was running.
 */
#include "devtools/ui/RookieTesterForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "devtools/RookieTester.h"

namespace quendara {

namespace {
constexpr const char* kTitle = "Rookie Tester";
// These three openings say how far the work got before the failure, so each catch block must use
// the one for its own step.
constexpr const char* kNoRookie = "No rookie was made: ";
constexpr const char* kNothingCleared = "Nothing was cleared: ";
constexpr const char* kNoYears = "His years were not simulated: ";
}  // namespace

RookieTesterForm::RookieTesterForm(const std::filesystem::path& gameFolder, Random& random, QWidget* parent,
                                   Prompts& prompts, DevelopmentSettings settings)
    : QDialog(parent), random_(random), settings_(settings), prompts_(prompts) {
    setObjectName("frmrookietest");
    setWindowTitle(kTitle);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QGridLayout;
    const std::pair<const char*, const char*> creates[] = {{"Command1", "*"},  {"Command3", "B5"}, {"Command4", "R1"},
                                                           {"Command5", "R2"}, {"Command6", "R3"}, {"Command7", "R4"},
                                                           {"Command8", "R5"}, {"Command9", "R5+"}};
    int column = 0;
    for (const auto& [name, grade] : creates) {
        auto* b = new QPushButton(QString("Create a %1").arg(grade), this);
        b->setObjectName(name);
        // Each lambda keeps its own copy of the grade, since it runs long after this loop and its
        // variables are gone.
        const QString code = grade;
        connect(b, &QPushButton::clicked, this, [this, code] { createRookie(code); });
        buttons->addWidget(b, 0, column++);
    }
    auto* clear = new QPushButton("Clear", this);
    clear->setObjectName("Command2");
    connect(clear, &QPushButton::clicked, this, &RookieTesterForm::clearRookies);
    // The loop leaves column one past the last create button, so Clear lands at the end of the
    // same row.
    buttons->addWidget(clear, 0, column);
    layout->addLayout(buttons);
    auto* years = new QHBoxLayout;
    auto* yearsLabel = new QLabel("Sim Years:", this);
    yearsLabel->setObjectName("Label1");
    cmbyears_ = new QComboBox(this);
    cmbyears_->setObjectName("cmbyears");
    // Steps of ten up to the limit, counted from 0. A limit that is not a multiple of ten would
    // not be offered itself: 25 would give 0, 10 and 20.
    for (int y = 0; y <= rookietest::kMostSimYears; y += 10) cmbyears_->addItem(QString::number(y));
    cmbyears_->setCurrentText("0");
    yearsLabel->setBuddy(cmbyears_);
    years->addWidget(yearsLabel);
    years->addWidget(cmbyears_);
    years->addStretch();
    layout->addLayout(years);

    grid_ = new QTableWidget(this);
    grid_->setObjectName("flexRookie");
    grid_->setColumnCount(10);
    grid_->setHorizontalHeaderLabels(
        {"Name", "Preferred", "Secondary", "Third", "Key", "Height", "Weight", "Overall", "Potential", "Health Limit"});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    // The call without a column sets every section, so it has to come before the one for column 0
    // or it would undo it. Both need the columns to exist already.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    layout->addWidget(grid_, 1);
    status_ = new QLabel(this);
    status_->setObjectName("lblStatus");
    status_->setWordWrap(true);
    layout->addWidget(status_);
    resize(1000, 520);

    // If the tester cannot be opened, tester_ stays null, and the public methods then return at
    // once.
    try {
        tester_ = std::make_unique<rookietest::RookieTester>(gameFolder);
        fillGrid();
    } catch (const std::exception& e) {
        // Said in the status line, the buttons off: nothing here can work.
        status_->setText(failureText(e));
        // The search finds Clear as well as the create buttons, because all of them are children
        // of this form. It must run after they have been made.
        for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(false);
    }
}

// Defined here, where RookieTester is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
RookieTesterForm::~RookieTesterForm() = default;

void RookieTesterForm::createRookie(const QString& grade) {
    if (!tester_) return;
    try {
        const rookietest::TesterRookie r = tester_->generate(grade.toStdString(), random_);
        // The two-argument arg fills both places in one pass, so a percent sign in the name cannot
        // disturb the grade.
        status_->setText(QString("%1 (%2) made.").arg(toQString(r.player.name), grade));
        fillGrid();
        prompts_.inform(this, kTitle, "Done", Prompts::Icon::Information);
        // Runs after the rookie is listed and reported, and catches its own failures. A failed
        // simulation is therefore never reported as "No rookie was made".
        advanceYears(r.player.name, grade);
    } catch (const std::exception& e) {
        status_->setText(failureReport(kTitle, e, kNoRookie));
        reportFailure(prompts_, this, kTitle, e, kNoRookie, {}, Prompts::Icon::Information);
    }
}

void RookieTesterForm::advanceYears(const std::string& name, const QString& grade) {
    const int years = cmbyears_->currentText().toInt();
    // With 0 years picked the "made" status from createRookie stays as it is.
    if (years <= 0) return;
    try {
        const int weeks = tester_->advanceYears(name, years, settings_, random_);
        fillGrid();
        // Set after fillGrid, so the success text appears only once the developed values are in
        // the table.
        status_->setText(QString("%1 (%2) made and developed for %3 years (%4 weeks).")
                             .arg(toQString(name), grade)
                             .arg(years)
                             .arg(weeks));
    } catch (const std::exception& e) {
        status_->setText(failureReport(kTitle, e, kNoYears));
        reportFailure(prompts_, this, kTitle, e, kNoYears, {}, Prompts::Icon::Information);
    }
}

void RookieTesterForm::clearRookies() {
    if (!tester_) return;
    try {
        tester_->clear();
        fillGrid();
        status_->setText("The tester's rows were removed; the player files stay.");
    } catch (const std::exception& e) {
        status_->setText(failureReport(kTitle, e, kNothingCleared));
        reportFailure(prompts_, this, kTitle, e, kNothingCleared, {}, Prompts::Icon::Information);
    }
}

void RookieTesterForm::fillGrid() {
    // Needs tester_ to be set; callers check that first. The list is read before the table is
    // touched, so a failed read leaves the old rows showing.
    const std::vector<rookietest::TesterRow> rows = tester_->rookies();
    grid_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const rookietest::TesterRow& r = rows[static_cast<std::size_t>(i)];
        // The cells follow the order of the header labels set in the constructor, and their number
        // must match the column count. Potential always shows one decimal and the health limit
        // two, so 71 reads "71.0" and 0.9 reads "0.90".
        const QString cells[10] = {toQString(r.name),
                                   toQString(r.preferred),
                                   toQString(r.secondary),
                                   toQString(r.third),
                                   r.key ? "Yes" : "No",
                                   QString::number(r.height),
                                   QString::number(r.weight),
                                   QString::number(r.overall),
                                   QString::number(r.potential, 'f', 1),
                                   QString::number(r.healthLimit, 'f', 2)};
        // The table owns the items and deletes the one it replaces, so refilling does not leak.
        for (int c = 0; c < 10; ++c) grid_->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

}  // namespace quendara

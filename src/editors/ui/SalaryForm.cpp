/*
 * Shows the salaries of one club of a roster slot and spreads a salary cap over that club or over
 * the whole slot. Choosing a slot fills the club list, choosing a club fills the table, and the
 * two apply buttons turn the typed fields into a checked SalaryPlan that a SalaryBalancer carries
 * out on the slot's folder. No balancer is kept: each action builds one from the slot chosen at
 * that moment and then reads the table afresh. Exceptions end in a message box, and the form stays
 * usable.
 */
#include "editors/ui/SalaryForm.h"
#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"
#include "editors/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/NumberRules.h"
#include "data/ui/TextConv.h"
#include "editors/roster/RosterEditing.h"
#include "editors/roster/SalaryBalancer.h"
#include "tables/FieldText.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QString kTitle = QStringLiteral("Salary Cap Management");

using formparts::button;

QLineEdit* edit(const char* name, const QString& text, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// An amount as typed: shown as money, so its "$" and separators are allowed.
std::string amount(const QLineEdit* e) {
    // "$6,000,000" loses its "$", matches the grouped pattern and becomes "6000000". Commas go
    // only when they stand as thousands separators: "1,5" does not match, so its comma stays in
    // the text for checkSalaryInputs to judge.
    QString text = e->text().trimmed();
    if (text.startsWith('$')) text.remove(0, 1);
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    if (grouped.match(text).hasMatch()) text.remove(',');
    return typedText(text);
}

QString money(double v) { return QString::fromStdString(moneyText(v)); }

}  // namespace

// Builds the widgets first and fills them last, because getRosters and loadSlot write into the
// combo boxes and the table made here.
SalaryForm::SalaryForm(fs::path gameFolder, Random& random, QWidget* parent, Prompts& prompts)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), random_(random), prompts_(prompts) {
    setObjectName(QStringLiteral("frmSalary"));
    setWindowTitle(kTitle);

    auto* outer = new QVBoxLayout(this);
    auto* root = new QHBoxLayout;
    outer->addLayout(root, 1);
    addCloseRow(this, outer);
    auto* left = new QFormLayout;
    cmbTeamList_ = new QComboBox(this);
    cmbTeamList_->setObjectName(QStringLiteral("cmbTeamList"));
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam_->setMinimumContentsLength(18);
    txtSalary_ = edit("txtSalary", money(6000000), this);
    txtCapPer_ = edit("txtCapPer", QStringLiteral("100"), this);
    txtVariation_ = edit("txtVariation", QStringLiteral("20"), this);
    chkRookieMin_ = new QCheckBox(QStringLiteral("Set Rookies Min"), this);
    chkRookieMin_->setObjectName(QStringLiteral("chkRookieMin"));
    txtMinValue_ = edit("txtMinValue", money(50000), this);
    chkYears_ = new QCheckBox(QStringLiteral("Random Years"), this);
    chkYears_->setObjectName(QStringLiteral("chkYears"));
    left->addRow(QStringLiteral("Select Roster Slot:"), cmbTeamList_);
    left->addRow(QStringLiteral("Select Team to Set Salary Cap:"), cmbTeam_);
    left->addRow(QStringLiteral("Enter Salary Cap:"), txtSalary_);
    left->addRow(QStringLiteral("Enter % of Cap to Use:"), txtCapPer_);
    left->addRow(QStringLiteral("Variation:"), txtVariation_);
    left->addRow(chkRookieMin_);
    left->addRow(QStringLiteral("Rookie Min Value:"), txtMinValue_);
    left->addRow(chkYears_);
    auto* cmdTeam = button(QStringLiteral("Apply to Team Selected"), "Command1", this);
    auto* cmdAll = button(QStringLiteral("Apply to All Teams in Roster Slot"), "Command2", this);
    left->addRow(cmdTeam);
    left->addRow(cmdAll);
    root->addLayout(left);

    flexSalary_ = new QTableWidget(this);
    flexSalary_->setObjectName(QStringLiteral("flexSalary"));
    flexSalary_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    flexSalary_->verticalHeader()->hide();
    flexSalary_->setMinimumWidth(460);
    root->addWidget(flexSalary_, 1);

    // activated fires on a user's choice only, not on setCurrentIndex, so filling the lists from
    // code starts no loading. That is also why loadSlot is called by hand at the end.
    connect(cmbTeamList_, &QComboBox::activated, this, &SalaryForm::loadSlot);
    connect(cmbTeam_, &QComboBox::activated, this, &SalaryForm::showTeam);
    connect(cmdTeam, &QPushButton::clicked, this, &SalaryForm::applyTeam);
    connect(cmdAll, &QPushButton::clicked, this, &SalaryForm::applyAll);

    getRosters();
    loadSlot();
}

SalaryForm::~SalaryForm() = default;

// Needs a chosen slot: with none the current text is empty and names no slot, so callers check an
// index first.
fs::path SalaryForm::slotFolder() const {
    return pathNoCase(gameFolder_ / pathFromName(kListsFolder), fromQString(cmbTeamList_->currentText()));
}

void SalaryForm::getRosters() {
    cmbTeamList_->clear();
    for (const std::string& s : editableSlots(gameFolder_ / pathFromName(kListsFolder))) {
        cmbTeamList_->addItem(toQString(s));
    }
    // The last slot is chosen. With no slots this is index -1, on which loadSlot stops after
    // emptying the club list and the table.
    cmbTeamList_->setCurrentIndex(cmbTeamList_->count() - 1);
}

// Empties club list and table before reading, so that a slot that fails to load does not leave
// another slot's clubs on show.
void SalaryForm::loadSlot() {
    cmbTeam_->clear();
    flexSalary_->clear();
    flexSalary_->setRowCount(0);
    flexSalary_->setColumnCount(0);
    if (cmbTeamList_->currentIndex() < 0) return;
    try {
        for (const std::string& c : SalaryBalancer(slotFolder()).clubs()) cmbTeam_->addItem(toQString(c));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
    // A combo box selects the first item added to it; clearing the choice makes the user pick a
    // club before anything is shown or applied.
    cmbTeam_->setCurrentIndex(-1);
}

// The rows are read before the table is touched, so a failed read leaves the former table
// standing. Without a chosen club it does nothing.
void SalaryForm::showTeam() {
    if (cmbTeam_->currentIndex() < 0) return;
    std::vector<SalaryRow> rows;
    try {
        rows = SalaryBalancer(slotFolder()).showTeam(fromQString(cmbTeam_->currentText()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    // clear() drops the headings along with the items, so the labels are set again each time.
    flexSalary_->clear();
    flexSalary_->setColumnCount(3);
    flexSalary_->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("Overall"), QStringLiteral("Salary")});
    flexSalary_->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SalaryRow& row = rows[static_cast<std::size_t>(r)];
        flexSalary_->setItem(r, 0, new QTableWidgetItem(toQString(row.name)));
        flexSalary_->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(ratingText(row.overall))));
        flexSalary_->setItem(r, 2, new QTableWidgetItem(money(row.salary)));
    }
    flexSalary_->setColumnWidth(0, 200);
    flexSalary_->setColumnWidth(1, 100);
    flexSalary_->setColumnWidth(2, 120);
    // Adds rather than assigns: viewing clubs of 5,000,000 and then 4,500,000 makes 9,500,000. The
    // apply methods set it to zero first.
    totalSalary_ += SalaryBalancer::totalSalary(rows);
}

void SalaryForm::applyTeam() {
    if (cmbTeam_->currentIndex() < 0) return;
    try {
        // The cap and the rookie minimum pass through amount, which accepts money signs; the
        // percentage and the variation are taken as plain text. Checking sits inside the try, so
        // refused input is reported before the balancer is asked to change salaries.
        const SalaryPlan plan =
            checkSalaryInputs({amount(txtSalary_), typedText(txtCapPer_->text()), typedText(txtVariation_->text()),
                               amount(txtMinValue_), chkRookieMin_->isChecked(), chkYears_->isChecked()});
        SalaryBalancer(slotFolder()).balanceSalary(fromQString(cmbTeam_->currentText()), plan, random_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    // Zeroed so that showTeam's addition leaves just this club's total for the message below.
    totalSalary_ = 0;
    showTeam();
    prompts_.inform(this, kTitle, QStringLiteral("Done... Total Salary is: %1").arg(money(totalSalary_)),
                    Prompts::Icon::Information);
}

// Needs only a slot. If a club is chosen too, its table is refreshed afterwards; otherwise
// showTeam returns at once.
void SalaryForm::applyAll() {
    if (cmbTeamList_->currentIndex() < 0) return;
    try {
        const SalaryPlan plan =
            checkSalaryInputs({amount(txtSalary_), typedText(txtCapPer_->text()), typedText(txtVariation_->text()),
                               amount(txtMinValue_), chkRookieMin_->isChecked(), chkYears_->isChecked()});
        SalaryBalancer(slotFolder()).balanceAll(plan, random_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    totalSalary_ = 0;
    showTeam();
    prompts_.inform(this, kTitle, QStringLiteral("Finished All"), Prompts::Icon::None);
}

}  // namespace quendara

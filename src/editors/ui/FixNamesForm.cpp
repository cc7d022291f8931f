/*
 * Steps through a list of names, offers similar ones from a roster list and renames the chosen one
 * in the statistics database. The candidates are read once when the form opens; processPlayer then
 * sets index_ and refills the controls for one name. Picking a suggestion only copies it to the
 * text box, and change works from that box alone, so typed and suggested names take the same path.
 */
#include "editors/ui/FixNamesForm.h"
#include "editors/ui/FormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "editors/players/NameFixing.h"

namespace quendara {

namespace {

using formparts::button;

const QString kTitle = QStringLiteral("Fix Names");

}  // namespace

FixNamesForm::FixNamesForm(FixNamesRequest request, QWidget* parent, Prompts& prompts)
    : QDialog(parent), request_(std::move(request)), prompts_(prompts) {
    setObjectName(QStringLiteral("frmFixNames"));
    setWindowTitle(kTitle);

    auto* root = new QGridLayout(this);
    root->addWidget(new QLabel(QStringLiteral("Old Name"), this), 0, 0);
    lblOldName_ = new QLabel(this);
    lblOldName_->setObjectName(QStringLiteral("lblOldName"));
    lblOldName_->setMinimumWidth(220);
    lblOldName_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    root->addWidget(lblOldName_, 0, 1);
    root->addWidget(new QLabel(QStringLiteral("Suggested Names"), this), 1, 0, Qt::AlignTop);
    lstNames_ = new QListWidget(this);
    lstNames_->setObjectName(QStringLiteral("lstNames"));
    root->addWidget(lstNames_, 1, 1);
    root->addWidget(new QLabel(QStringLiteral("Manual Change"), this), 2, 0);
    txtManual_ = new QLineEdit(this);
    txtManual_->setObjectName(QStringLiteral("txtManual"));
    root->addWidget(txtManual_, 2, 1);
    auto* row = new QHBoxLayout;
    cmdPrev_ = button(QStringLiteral("<"), "cmdPrev", this);
    auto* cmdChange = button(QStringLiteral("Change"), "cmdChange", this);
    cmdNext_ = button(QStringLiteral(">"), "cmdNext", this);
    lblStatus_ = new QLabel(this);
    lblStatus_->setObjectName(QStringLiteral("lblStatus"));
    row->addWidget(cmdPrev_);
    row->addWidget(cmdChange);
    row->addWidget(cmdNext_);
    row->addStretch();
    row->addWidget(lblStatus_);
    root->addLayout(row, 3, 0, 1, 2);

    // The row number is looked up in shown_, which has the same order as the list. The bounds test
    // covers the \"None found\" row, which has no entry there.
    connect(lstNames_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int i = lstNames_->row(item);
        if (i >= 0 && i < static_cast<int>(shown_.size()))
            txtManual_->setText(toQString(shown_[static_cast<std::size_t>(i)]));
    });
    connect(cmdChange, &QPushButton::clicked, this, &FixNamesForm::change);
    // The step is not checked here. processPlayer switches off the arrow that would lead past
    // either end of the list.
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { processPlayer(index_ - 1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { processPlayer(index_ + 1); });

    // If reading fails, candidates_ stays empty and the form still opens, so a name can be typed
    // by hand.
    try {
        candidates_ = candidateNames(request_.listDb, request_.sourceTable);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Critical);
    }
    processPlayer(0);
}

// Accepts an index outside the list, in which case the old name is empty and change refuses to
// act. For index 1 of three names the status reads 2/3 and both arrows are enabled.
void FixNamesForm::processPlayer(int index) {
    const int count = static_cast<int>(request_.names.size());
    index_ = index;
    lstNames_->clear();
    // Undoes the disabling left by an earlier name that had no suggestions.
    lstNames_->setEnabled(true);
    txtManual_->clear();
    const std::string old =
        index >= 0 && index < count ? request_.names[static_cast<std::size_t>(index)] : std::string();
    lblOldName_->setText(toQString(old));
    lblStatus_->setText(QStringLiteral("%1/%2").arg(index + 1).arg(count));
    cmdPrev_->setEnabled(index > 0);
    cmdNext_->setEnabled(index + 1 < count);
    shown_ = suggestNames(old, candidates_);
    if (shown_.empty()) {
        lstNames_->addItem(QStringLiteral("None found"));
        lstNames_->setEnabled(false);
        return;
    }
    for (const std::string& name : shown_) lstNames_->addItem(toQString(name));
}

void FixNamesForm::refuse(const std::string& why) {
    prompts_.inform(this, QStringLiteral("Error"), messageText(why.c_str()), Prompts::Icon::Warning);
}

// Each check returns before the database is touched: an empty box, no current player, then a name
// that nameFromTyped reports a problem with. What gets written is typed.name, not the raw text of
// the box.
void FixNamesForm::change() {
    if (txtManual_->text().isEmpty()) {
        refuse("No name selected");
        return;
    }
    const int count = static_cast<int>(request_.names.size());
    if (index_ < 0 || index_ >= count) {
        refuse("No player to fix");
        return;
    }
    const TypedName typed = nameFromTyped(txtManual_->text().toStdString());
    if (typed.problem) {
        refuse(*typed.problem);
        return;
    }
    try {
        fixName(request_.statsDb, request_.mapTable, request_.nameColumn,
                request_.names[static_cast<std::size_t>(index_)], typed.name);
    } catch (const std::exception& e) {
        // Returning here keeps the old name in request_, so a new attempt still looks for the name
        // that was to be replaced.
        reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Critical);
        return;
    }
    // A second change of the same player renames the rows just renamed.
    request_.names[static_cast<std::size_t>(index_)] = typed.name;
    lblOldName_->setText(toQString(typed.name));
    prompts_.inform(this, kTitle, QStringLiteral("Name changed"), Prompts::Icon::Information);
}

}  // namespace quendara

/*
 * Runs one of three actions, backup, restore or delete, on a career picked from a list. Clicking
 * an option stores the action and shows the career frame; the button in that frame hands the
 * selected name to the method for the stored action. Those methods talk to the player through
 * dialogs_ and leave the work on the files to backup_. After each run the list is read again from
 * the season folder, so what it offers follows the disk and not the outcome of the action.
 */
#include "app/ui/BackupForm.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Careers.h"
#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/Prompts.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

QString fromPath(const std::string& s) { return toQString(s); }

// Copies can take a moment; the busy cursor says so.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs its own restore. Tied to a scope,
    // the restore also happens when a copy throws: the object is gone before the catch block runs,
    // and the failure box shows with the normal cursor.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// backup_ is built from the member seasonFolder_, not from the parameter, which has been moved
// from by then. The dialogs object is kept by reference and must outlive the form.
BackupForm::BackupForm(std::filesystem::path seasonFolder, DatabaseCopier copyDatabase, Prompts& dialogs,
                       QWidget* parent, CareerCheck checkCareer)
    : QDialog(parent),
      seasonFolder_(std::move(seasonFolder)),
      backup_(seasonFolder_, std::move(copyDatabase), std::move(checkCareer)),
      dialogs_(dialogs) {
    setObjectName("Form35");
    setWindowTitle("Career Backup/Restore/Delete");
    setModal(true);

    auto* options = new QGroupBox("Choose an option", this);
    options->setObjectName("fraOptions");
    optBackup_ = new QRadioButton("Backup Career", options);
    optBackup_->setObjectName("optBackup");
    optRestore_ = new QRadioButton("Restore Career from Backup", options);
    optRestore_->setObjectName("optRestore");
    optDelete_ = new QRadioButton("Delete Career and any Backups", options);
    optDelete_->setObjectName("optDelete");
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(optBackup_);
    optionsLayout->addWidget(optRestore_);
    optionsLayout->addWidget(optDelete_);

    fraCareer_ = new QGroupBox("Choose a Career", this);
    fraCareer_->setObjectName("fraCareer");
    auto* heading = new QLabel("Current Careers:", fraCareer_);
    heading->setObjectName("lblCurrent");
    cmbSeasonSlot_ = new QComboBox(fraCareer_);
    cmbSeasonSlot_->setObjectName("cmbSeasonSlot");
    cmbSeasonSlot_->setMinimumWidth(220);
    lblcareers_ = new QLabel("No current careers created...", fraCareer_);
    lblcareers_->setObjectName("lblcareers");
    cmdGo_ = new QPushButton("Menu Choice", fraCareer_);
    cmdGo_->setObjectName("cmdGo");
    // As wide as its longest caption, so the dialog keeps its width whichever
    // option is chosen.
    int goWidth = 0;
    // A button's size hint follows its current text, so each option's text is set in turn and the
    // widest hint kept. With hints of 90, 180 and 200 pixels, goWidth ends at 200.
    for (QRadioButton* option : {optBackup_, optRestore_, optDelete_}) {
        cmdGo_->setText(option->text());
        goWidth = std::max(goWidth, cmdGo_->sizeHint().width());
    }
    cmdGo_->setText("Menu Choice");
    cmdGo_->setMinimumWidth(goWidth);
    auto* careerLayout = new QVBoxLayout(fraCareer_);
    careerLayout->addWidget(heading);
    careerLayout->addWidget(cmbSeasonSlot_);
    careerLayout->addWidget(lblcareers_);
    careerLayout->addWidget(cmdGo_);
    // The window keeps one size: the career's frame has its room before an
    // option shows it, and its lines keep theirs as careers come and go.
    for (QWidget* w : std::initializer_list<QWidget*>{fraCareer_, cmbSeasonSlot_, lblcareers_, cmdGo_})
        keepRoomWhenHidden(w);
    // Hidden until chooseOption shows it, so the player cannot press the button inside while
    // action_ is still None.
    fraCareer_->hide();

    auto* back = new QPushButton("Close", this);
    back->setObjectName("cmdBack");
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(options);
    layout->addWidget(fraCareer_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back);
    layout->addLayout(buttons);

    // The clicked signal, unlike toggled, stays silent when code checks a button with setChecked,
    // so an action is chosen by a click and not by setup code.
    connect(optBackup_, &QRadioButton::clicked, this, [this] { chooseOption(Action::Backup, optBackup_->text()); });
    connect(optRestore_, &QRadioButton::clicked, this, [this] { chooseOption(Action::Restore, optRestore_->text()); });
    connect(optDelete_, &QRadioButton::clicked, this, [this] { chooseOption(Action::Delete, optDelete_->text()); });
    connect(cmdGo_, &QPushButton::clicked, this, &BackupForm::runAction);

    getCurrentCareers();
    keepTitleWhole(this);
}

// Rebuilds the list from the folder and selects its first entry. A selection is not carried over:
// after a backup of the third of three careers, the first one is selected again.
void BackupForm::getCurrentCareers() {
    cmbSeasonSlot_->clear();
    // The namespace must be written out: inside the class the bare name finds this method, which
    // takes no argument, and the call would not compile.
    const auto careers = quendara::getCurrentCareers(seasonFolder_);
    for (const auto& c : careers) {
        cmbSeasonSlot_->addItem(fromPath(c));
    }
    const bool any = !careers.empty();
    if (any) {
        cmbSeasonSlot_->setCurrentIndex(0);
    }
    // The list and its button trade places with the label that says there are no careers. Set
    // while the frame is still hidden, these flags take effect once the frame is shown.
    cmbSeasonSlot_->setVisible(any);
    cmdGo_->setVisible(any);
    lblcareers_->setVisible(!any);
}

// The stored action and the button's caption change together, so the button names what runAction
// will do. Choosing another option later just overwrites both.
void BackupForm::chooseOption(Action action, const QString& caption) {
    action_ = action;
    cmdGo_->setText(caption);
    fraCareer_->show();
}

// With no careers the combo box's text is empty and no action runs. The list is read again in
// either case, also after a refusal or a failure, since a failed delete may still have removed
// something.
void BackupForm::runAction() {
    const QString chosen = cmbSeasonSlot_->currentText();
    if (!chosen.isEmpty()) {
        const std::string career = fromQString(chosen);
        switch (action_) {
        case Action::Backup: backup(career); break;
        case Action::Restore: restore(career); break;
        case Action::Delete: remove(career); break;
        case Action::None: break;
        }
    }
    getCurrentCareers();
}

// The catch block returns, so the closing message is reached only when backupCareer came back
// without throwing.
void BackupForm::backup(const std::string& career) {
    dialogs_.inform(this, "Backup Career",
                    "The career will now be copied to its backup. This can take a moment; "
                    "the game carries on when the copy has finished.",
                    Prompts::Icon::Information);
    try {
        BusyCursor busy;
        backup_.backupCareer(career);
    } catch (const std::exception& e) {
        reportFailure(dialogs_, this, "Backup Failed", e,
                      "The backup could not be created. The previous backup is kept.\n\n");
        return;
    }
    dialogs_.inform(this, "Backup Career", "Backup Created!");
}

// Leaves early in three cases: no backup exists, the player does not answer yes, or the copy
// throws. The check for a backup comes before the question, so the player is not asked to confirm
// something that cannot be done.
void BackupForm::restore(const std::string& career) {
    // Without a backup there is nothing to ask; with one, the question
    // says how long it takes: one box before, one after.
    if (!backup_.hasBackup(career)) {
        dialogs_.inform(this, "Backup Failed", "No backup has been created for this career",
                        Prompts::Icon::Information);
        return;
    }
    if (!dialogs_.askYesNo(this, "Restore Career",
                           "This will replace the current career with the last backed up version. "
                           "The copy can take a moment; the game carries on when it has finished. "
                           "Are you sure you want to revert to the backup?",
                           Prompts::Answer::No)) {
        return;
    }
    try {
        BusyCursor busy;
        backup_.restoreCareer(career);
    } catch (const std::exception& e) {
        reportFailure(dialogs_, this, "Restore Failed", e,
                      "The career could not be restored and is left as it was.\n\n");
        return;
    }
    dialogs_.inform(this, "Restore Career", "Career Restored!");
}

void BackupForm::remove(const std::string& career) {
    if (!dialogs_.askYesNo(this, "Delete Career",
                           "Are you sure you want to delete the entire career: " + fromPath(career),
                           Prompts::Answer::No)) {
        return;
    }
    // Declared outside the try block because it is read after it. The catch block returns, so past
    // that point it holds the result of deleteCareer.
    CareerBackup::DeleteOutcome out;
    try {
        out = backup_.deleteCareer(career);
    } catch (const std::exception& e) {
        reportFailure(dialogs_, this, "Delete Career", e);
        return;
    }
    const QString detail = toQString(out.detail);
    // The two failures are tested separately, since the backup and the career can each fail. If
    // both flags are set, two warnings appear, each with the same detail text; the closing message
    // depends on ok() alone.
    if (out.backupFailed) {
        dialogs_.inform(this, "Delete Career", "Error, Can't Delete Career Backup\n\n" + detail,
                        Prompts::Icon::Warning);
    }
    if (out.careerFailed) {
        dialogs_.inform(this, "Delete Career", "Error, Can't Delete Career\n\n" + detail, Prompts::Icon::Warning);
    }
    if (out.ok()) {
        dialogs_.inform(this, "Delete Career", "Career Deleted!", Prompts::Icon::Information);
    }
}

}  // namespace quendara

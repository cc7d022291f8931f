/*
 * Edits the settings files of a game folder in one dialog with three pages. Choosing a file reads
 * it into the text boxes and into the table working_, of which the grid shows one preset at a
 * time; saving builds a record from both and writes it. A copy of boxes and table, taken on
 * loading and saving, tells whether anything changed. The flags filling_ and syncingSlider_ mark
 * changes the code makes itself, so that widget signals are not taken for the player's. Saving
 * under a new name, deleting and restoring end in getSettings, which lists the files anew and
 * picks one to load.
 */
#include "app/ui/SettingsEditorForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "app/SettingsEditing.h"
#include "app/SettingsList.h"
#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/Controls.h"
#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/Prompts.h"
#include "data/ui/TextConv.h"
#include "editors/ui/TypedChanges.h"

namespace quendara {

namespace {

// The order is part of the data: an entry's place plus 1 is the last index into the area table, so
// "Defensive" at place 1 reads and writes preset 2. Moving an entry would put its name on another
// preset's values.
const char* const kPresets[] = {"Goal Attacking", "Defensive", "Full Forward", "Full Back",
                                "Normal",         "Work Hard", "Rest"};
const char* const kRows[] = {"Forward fifty", "Forward", "Centre", "Ruck"};
const char* const kColumns[] = {"Forward fifty", "Forward", "Centre", "Back", "Back fifty"};
// Object name stems, one for each column and in the order of kColumns; the row number is appended,
// so the "Back fifty" cell of the "Ruck" row is cmbAreaBF_3.
const char* const kColumnArrays[] = {"cmbAreaFF", "cmbAreaF", "cmbAreaC", "cmbAreaB", "cmbAreaBF"};

QLineEdit* field(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

}  // namespace

// Builds the widgets first, then connects them, and only then fills in a file, because loading
// relies on the connected signals to bring the sliders and the grid into step.
SettingsEditorForm::SettingsEditorForm(std::filesystem::path gameFolder, Prompts& dialogs, QWidget* parent)
    : QDialog(parent), gameFolder_(std::move(gameFolder)), dialogs_(dialogs) {
    setObjectName("frmStyle");
    setWindowTitle("Quendy Settings");
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cmbSettings_ = new QComboBox(this);
    cmbSettings_->setObjectName("cmbSettings");
    cmbSettings_->setMinimumWidth(200);
    top->addWidget(new QLabel("Settings file", this));
    top->addWidget(cmbSettings_, 1);
    layout->addLayout(top);

    auto* pageRow = new QHBoxLayout;
    const char* pageNames[] = {"cmdGeneral", "cmdInGame", "cmdPlayerTypes"};
    const char* pageCaptions[] = {"General settings", "In game settings", "Player types"};
    // One index serves the button, its caption, pages_ and the Page value, so all four must keep
    // the same order: 1 is cmdInGame, "In game settings", the in game frame and Page::InGame.
    for (int i = 0; i < 3; ++i) {
        auto* b = ui::button(this, pageNames[i], pageCaptions[i]);
        pageRow->addWidget(b);
        pageButtons_[static_cast<std::size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { showPage(static_cast<Page>(i)); });
    }
    layout->addLayout(pageRow);

    QFrame* general = buildGeneralPage();
    QFrame* inGame = buildInGamePage();
    QFrame* types = buildTypesPage();

    // Must be filled before the first showPage call, which goes through this array.
    pages_ = {general, inGame, types};
    for (QFrame* p : pages_) {
        layout->addWidget(p);
    }

    auto* buttons = new QHBoxLayout;
    auto* save = ui::button(this, "cmdSave", "Save");
    auto* saveAsButton = ui::button(this, "cmdSaveAs", "Save As");
    cmdDelete_ = ui::button(this, "cmdDelete", "Delete");
    cmdRestore_ = ui::button(this, "cmdRestore", "Restore");
    auto* close = ui::button(this, "cmdClose", "Close");
    for (QPushButton* b : {save, saveAsButton, cmdDelete_, cmdRestore_}) {
        buttons->addWidget(b);
    }
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    // Writes to the file selected in the list and confirms only a save that worked; saveSettings
    // has already told the player about one that failed.
    connect(save, &QPushButton::clicked, this, [this] {
        const std::string name = selectedName();
        if (!name.empty() && saveSettings(name)) {
            dialogs_.inform(this, "Settings Editor", "Settings \"" + toQString(name) + "\" saved.",
                            Prompts::Icon::Information);
        }
    });
    connect(saveAsButton, &QPushButton::clicked, this, &SettingsEditorForm::saveAs);
    connect(cmdDelete_, &QPushButton::clicked, this, &SettingsEditorForm::deleteSetting);
    connect(cmdRestore_, &QPushButton::clicked, this, &SettingsEditorForm::restoreOriginal);
    // QDialog::accept ends in done(), so this button passes the same question about unsaved
    // changes as other ways of closing.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmbSettings_, &QComboBox::currentIndexChanged, this, &SettingsEditorForm::settingsChosen);
    connect(cmbAreaPresets_, &QComboBox::currentIndexChanged, this, &SettingsEditorForm::showPreset);
    connect(txtReportTendency_, &QLineEdit::textChanged, this, &SettingsEditorForm::reportTextChanged);
    connect(sRepTend_, &QSlider::valueChanged, this, &SettingsEditorForm::reportSliderChanged);
    connect(txtGoalAccGround_, &QLineEdit::textChanged, this, &SettingsEditorForm::goalTextChanged);
    connect(sgoalAccuracy_, &QSlider::valueChanged, this, &SettingsEditorForm::goalSliderChanged);

    // The callback may turn to each page in turn, so the page to start with is set after it.
    holdSizeAcrossPages(this, static_cast<int>(pages_.size()), [this](int i) { showPage(static_cast<Page>(i)); });
    showPage(Page::General);
    // An empty name leaves the choice of the first file to chooseSettingsName. This comes last
    // because it loads through settingsChosen, which must be connected by now.
    getSettings({});
}

QFrame* SettingsEditorForm::buildGeneralPage() {
    auto* general = new QFrame(this);
    general->setObjectName("fraGeneral");
    general->setFrameShape(QFrame::StyledPanel);
    auto* generalForm = new QFormLayout(general);
    generalForm->addRow(new QLabel("<b>General settings</b>", general));
    txtDefaultList_ = field("txtDefaultList", general);
    txtStartYear_ = field("txtStartYear", general);
    txtBrowserFirstYear_ = field("txtBrowserFirstYear", general);
    txtBrowserLastYear_ = field("txtBrowserLastYear", general);
    generalForm->addRow("Default list folder", txtDefaultList_);
    generalForm->addRow("Start career year", txtStartYear_);
    generalForm->addRow("Stat Gorlick first year", txtBrowserFirstYear_);
    generalForm->addRow("Stat Gorlick last year", txtBrowserLastYear_);
    return general;
}

// Lays out one grid row for each in game value, with a help button and, for two of them, a slider
// and the label that shows its figure.
QFrame* SettingsEditorForm::buildInGamePage() {
    auto* inGame = new QFrame(this);
    inGame->setObjectName("fraInGame");
    inGame->setFrameShape(QFrame::StyledPanel);
    auto* inGameGrid = new QGridLayout(inGame);
    inGameGrid->addWidget(new QLabel("<b>In game settings</b>", inGame), 0, 0, 1, 4);
    txtReportTendency_ = field("txtReportTendency", inGame);
    txtGoalAccGround_ = field("txtGoalAccGround", inGame);
    txtGoalAccSetShot_ = field("txtGoalAccSetShot", inGame);
    txtMarkLongKick_ = field("txtMarkLongKick", inGame);
    txtMarkShortKick_ = field("txtMarkShortKick", inGame);
    sRepTend_ = new QSlider(Qt::Horizontal, inGame);
    sRepTend_->setObjectName("sRepTend");
    sRepTend_->setRange(0, 100);
    sgoalAccuracy_ = new QSlider(Qt::Horizontal, inGame);
    sgoalAccuracy_->setObjectName("sgoalAccuracy");
    sgoalAccuracy_->setRange(0, 100);
    lblRepTend_ = ui::label(inGame, "lblRepTend");
    lblGoalAccuracy_ = ui::label(inGame, "lblGoalAccuracy");
    txtHelp_ = new QTextEdit("Click ? to get help for setting", inGame);
    txtHelp_->setObjectName("txtHelp");
    txtHelp_->setReadOnly(true);
    txtHelp_->setMaximumHeight(60);
    struct Row {
        const char* label;
        QLineEdit* edit;
        QSlider* slider;
        QLabel* position;
        const char* help;
    };
    // A null slider means that the value is only typed; its label is then null as well and neither
    // is placed.
    const Row rows[] = {
        {"Report tendency", txtReportTendency_, sRepTend_, lblRepTend_, "higher number, less reports"},
        {"Goal acc ground", txtGoalAccGround_, sgoalAccuracy_, lblGoalAccuracy_,
         "positive number, increase % from avg, lower number, decrease %"},
        {"Goal acc set shot", txtGoalAccSetShot_, nullptr, nullptr,
         "positive number, increase % from avg, lower number, decrease %"},
        {"Mark - long kick", txtMarkLongKick_, nullptr, nullptr, "higher number, harder to mark"},
        {"Mark - short kick", txtMarkShortKick_, nullptr, nullptr, "higher number, harder to mark"},
    };
    // Row 0 holds the title, so the values start at 1 while the help buttons count from 0: the
    // first is cmdHelp_0 in row 1. After the five values r is 6, the row the help text takes.
    int r = 1;
    for (const Row& row : rows) {
        inGameGrid->addWidget(new QLabel(row.label, inGame), r, 0);
        inGameGrid->addWidget(row.edit, r, 1);
        auto* help = ui::button(inGame, QString("cmdHelp_%1").arg(r - 1), "?");
        help->setFixedWidth(28);
        // Copied into the lambda by value, since row is gone by the time the button is clicked.
        const QString text = row.help;
        connect(help, &QPushButton::clicked, this, [this, text] { txtHelp_->setPlainText(text); });
        inGameGrid->addWidget(help, r, 2);
        if (row.slider != nullptr) {
            inGameGrid->addWidget(row.slider, r, 3);
            inGameGrid->addWidget(row.position, r, 4);
        }
        ++r;
    }
    inGameGrid->addWidget(txtHelp_, r, 0, 1, 5);
    return inGame;
}

// Lays the page out as title, preset list, column headings and then one line for each group, which
// is why the cells start at grid row 3.
QFrame* SettingsEditorForm::buildTypesPage() {
    auto* types = new QFrame(this);
    types->setObjectName("fraPlayerTypes");
    types->setFrameShape(QFrame::StyledPanel);
    auto* typesGrid = new QGridLayout(types);
    typesGrid->addWidget(new QLabel("<b>Player types</b>", types), 0, 0, 1, 6);
    cmbAreaPresets_ = new QComboBox(types);
    cmbAreaPresets_->setObjectName("cmbAreaPresets");
    for (const char* p : kPresets) {
        cmbAreaPresets_->addItem(p);
    }
    typesGrid->addWidget(cmbAreaPresets_, 1, 0, 1, 6);
    for (int z = 0; z < kZones; ++z) {
        typesGrid->addWidget(new QLabel(kColumns[z], types), 2, z + 1);
    }
    for (int g = 0; g < kGroups; ++g) {
        typesGrid->addWidget(new QLabel(kRows[g], types), 3 + g, 0);
        for (int z = 0; z < kZones; ++z) {
            auto* cell = new QComboBox(types);
            cell->setObjectName(QString("%1_%2").arg(kColumnArrays[z]).arg(g));
            // fillForms: every cell offers 0 to 100.
            for (int v = 0; v <= 100; ++v) {
                cell->addItem(QString::number(v));
            }
            // grid_ counts zones and groups from 0, but the area table counts them from 1;
            // showPreset and storeGridValue convert between the two.
            grid_[static_cast<std::size_t>(z)][static_cast<std::size_t>(g)] = cell;
            typesGrid->addWidget(cell, 3 + g, z + 1);
            // Connected after the numbers are in, because a combo box selects its first item by
            // itself and that would arrive here as an edit.
            connect(cell, &QComboBox::currentIndexChanged, this, [this, z, g] { storeGridValue(z + 1, g + 1); });
        }
    }
    return types;
}

void SettingsEditorForm::showPage(Page page) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const bool on = static_cast<int>(i) == static_cast<int>(page);
        pages_[i]->setVisible(on);
        QFont f = pageButtons_[i]->font();
        f.setUnderline(on);
        pageButtons_[i]->setFont(f);
    }
}

// Gives an empty name when nothing is selected; callers take that as nothing to act on.
std::string SettingsEditorForm::selectedName() const {
    return cmbSettings_->currentIndex() < 0 ? std::string() : fromQString(cmbSettings_->currentText());
}

// Takes the texts as they stand, without judging them; recordFromFields turns them into values
// when saving.
SettingsFields SettingsEditorForm::shownFields() const {
    SettingsFields f;
    f.defaultList = fromQString(txtDefaultList_->text());
    f.startYear = fromQString(txtStartYear_->text());
    f.browserFirstYear = fromQString(txtBrowserFirstYear_->text());
    f.browserLastYear = fromQString(txtBrowserLastYear_->text());
    f.reportTendency = fromQString(txtReportTendency_->text());
    f.goalAccGround = fromQString(txtGoalAccGround_->text());
    f.goalAccSetShot = fromQString(txtGoalAccSetShot_->text());
    f.markLongKick = fromQString(txtMarkLongKick_->text());
    f.markShortKick = fromQString(txtMarkShortKick_->text());
    return f;
}

// With no file on show nothing counts as changed. The boxes are compared as text, so another
// spelling of the same number is a change, while turning to another preset is not, since that
// leaves working_ alone.
bool SettingsEditorForm::changed() const {
    return !shownName_.empty() && (shownFields() != savedFields_ || working_ != savedTable_);
}

// Returns true when the caller may go on and replace or close what is shown.
bool SettingsEditorForm::settledChanges() {
    if (!changed()) return true;
    // Saves under shownName_ and not under the selected name: when the player has just picked
    // another file, the list already stands on the new one, and the old file's edits would be
    // written into it.
    return settleBeforeClosing(dialogs_, this,
                               "Do you wish to save the changes to the settings \"" + toQString(shownName_) + "\"?",
                               [this] { return saveSettings(shownName_); });
}

void SettingsEditorForm::settingsChosen() {
    // Refilling the list changes its index too; those steps must neither ask nor load.
    if (filling_) return;
    if (!settledChanges()) {
        // The changes stay on show, and so does their file's name.
        filling_ = true;
        cmbSettings_->setCurrentIndex(cmbSettings_->findText(toQString(shownName_)));
        filling_ = false;
        return;
    }
    loadSettings();
}

void SettingsEditorForm::done(int result) {
    // Returning without calling QDialog::done keeps the dialog open with the edits in place.
    if (!settledChanges()) return;
    // Answered: not asked again.
    savedFields_ = shownFields();
    savedTable_ = working_;
    QDialog::done(result);
}

// Lists the files afresh and selects currentName, or whichever name chooseSettingsName gives.
// Edits on show are given up without a question, so call it only when they are saved or no longer
// wanted.
void SettingsEditorForm::getSettings(const std::string& currentName) {
    // Called after a save, a delete or a restore: nothing on show is owed.
    shownName_.clear();
    filling_ = true;
    cmbSettings_->clear();
    const auto names = quendara::listSettingsNames(gameFolder_);
    for (const auto& n : names) {
        cmbSettings_->addItem(toQString(n));
    }
    // The first item added became the current one by itself. Going back to -1 makes sure that
    // selecting index 0 below is a change and so sends the signal that loads the file.
    cmbSettings_->setCurrentIndex(-1);
    filling_ = false;
    if (const auto chosen = chooseSettingsName(names, currentName)) {
        const int index = cmbSettings_->findText(toQString(*chosen));
        if (index >= 0) {
            cmbSettings_->setCurrentIndex(index);  // which loads it
        }
    }
}

void SettingsEditorForm::loadSettings() {
    const std::string name = selectedName();
    if (name.empty()) {
        return;
    }
    SettingsForMending read;
    std::filesystem::path file;
    try {
        file = settingsPath(gameFolder_, name);
        // With the error code the check reports a failure as "not a regular file" instead of
        // throwing, and the player gets the plain message.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            dialogs_.inform(this, "Settings Editor", toQString(std::string(noSettingsFileMessage)),
                            Prompts::Icon::Information);
            return;
        }
        read = readSettingsForMending(gameFolder_, name);
    } catch (const std::exception& e) {
        reportFailure(dialogs_, this, "Settings Editor", e, "Error: ");
        return;
    }
    const SettingsRecord& record = read.record;
    const SettingsFields f = fieldsFromRecord(record);
    // Each setText that changes a box sends textChanged, and through it the two sliders and their
    // labels follow the loaded values.
    txtDefaultList_->setText(toQString(f.defaultList));
    txtStartYear_->setText(toQString(f.startYear));
    txtBrowserFirstYear_->setText(toQString(f.browserFirstYear));
    txtBrowserLastYear_->setText(toQString(f.browserLastYear));
    txtReportTendency_->setText(toQString(f.reportTendency));
    txtGoalAccGround_->setText(toQString(f.goalAccGround));
    txtGoalAccSetShot_->setText(toQString(f.goalAccSetShot));
    txtMarkLongKick_->setText(toQString(f.markLongKick));
    txtMarkShortKick_->setText(toQString(f.markShortKick));
    // Must be in place before the preset is shown, as the grid is filled from it.
    working_ = record.areaTable;
    // A file opens on the first preset. Setting index 0 when it is already 0 sends no signal, so
    // the grid is then filled by a direct call; otherwise it would keep the previous file's
    // numbers.
    if (cmbAreaPresets_->currentIndex() == 0) {
        showPreset();
    } else {
        cmbAreaPresets_->setCurrentIndex(0);
    }
    shownName_ = name;
    // Read back from the boxes rather than taken from f, so that changed() later compares like
    // with like.
    savedFields_ = shownFields();
    savedTable_ = working_;
    // The original settings can be restored but not deleted, and for other files it is the
    // reverse, so just one of the two buttons shows.
    const bool original = name == kOriginalSettings;
    cmdRestore_->setVisible(original);
    cmdDelete_->setVisible(!original);
    // A damaged file is shown as it stands, with what is wrong in it, so
    // that the player can mend it and save.
    if (!read.problems.empty()) {
        std::string text = "The settings file " + file.string() + " is damaged:";
        for (const std::string& p : read.problems) text += "\n- " + p;
        text += "\nMend the values and save to use it again.";
        dialogs_.inform(this, "Settings Editor", toQString(text), Prompts::Icon::Warning);
    }
}

// Writes the boxes and working_ to the named file and returns whether that worked. Failures are
// told to the player here, so callers need only stop.
bool SettingsEditorForm::saveSettings(const std::string& name) {
    // Typed text is kept exactly or refused, never stored as "?".
    if (const auto problem =
            untypableText({txtDefaultList_->text(), txtStartYear_->text(), txtBrowserFirstYear_->text(),
                           txtBrowserLastYear_->text(), txtReportTendency_->text(), txtGoalAccGround_->text(),
                           txtGoalAccSetShot_->text(), txtMarkLongKick_->text(), txtMarkShortKick_->text()})) {
        dialogs_.inform(this, "Error", messageText(problem->c_str()), Prompts::Icon::Information);
        return false;
    }
    const SettingsFields f = shownFields();
    try {
        // Both the conversion and the folder check come before the write; if either throws, the
        // file keeps its old content.
        const SettingsRecord record = recordFromFields(f, working_);
        checkDefaultList(gameFolder_, f.defaultList);
        quendara::saveSettings(gameFolder_, name, record);
        // Under another name the shown file still has its unsaved edits, so its saved copy stays
        // as it was.
        if (name == shownName_) {
            savedFields_ = f;
            savedTable_ = working_;
        }
    } catch (const SettingsFieldError& e) {
        // The field's own words: what it reads and what it may hold.
        reportFailure(dialogs_, this, "Settings Editor", e);
        return false;
    } catch (const std::exception& e) {
        reportFailure(dialogs_, this, "Settings Editor", e, "Error: ");
        return false;
    }
    return true;
}

void SettingsEditorForm::saveAs() {
    // Offers the selected name with "_1" added, so "original" suggests "original_1".
    const auto answer =
        dialogs_.askText(this, "Settings file", "Enter name of new settings file", toQString(selectedName() + "_1"));
    // A cancelled box and an empty answer both end here without a message.
    if (!answer || answer->isEmpty()) {
        return;
    }
    const TypedName typed = nameFromTyped(answer->toStdString());
    const std::string& name = typed.name;
    if (typed.problem) {
        dialogs_.inform(this, "Settings file", messageText(typed.problem->c_str()), Prompts::Icon::Information);
        return;
    }
    // An existing file is replaced only after a yes, and No is the preset answer. A new name goes
    // straight on to the save.
    if (std::error_code ec; std::filesystem::exists(settingsPath(gameFolder_, name), ec) &&
                            !dialogs_.askYesNo(this, "Settings file",
                                               "A settings file named \"" + toQString(name) +
                                                   "\" already exists. Do you want to replace it?",
                                               Prompts::Answer::No)) {
        return;
    }
    if (saveSettings(name)) {
        // Loads the new file and forgets the former one's edits without asking: they now live
        // under the new name, and the former file keeps its last saved values.
        getSettings(name);
    }
}

void SettingsEditorForm::deleteSetting() {
    const std::string name = selectedName();
    if (name.empty()) {
        return;
    }
    if (quendara::deleteSetting(gameFolder_, name)) {
        // Forgets the shown name too, so edits to the deleted file are not offered for saving,
        // which would create it again.
        getSettings({});
    }
}

void SettingsEditorForm::restoreOriginal() {
    // Restoring replaces every value of "original": asked first.
    if (quendara::hasOriginalSpare(gameFolder_) &&
        !dialogs_.askYesNo(this, "Restore",
                           "Do you wish to put back the settings \"original\" from its spare copy original.bak? "
                           "Every value \"original\" holds now, saved or not, is replaced.",
                           Prompts::Answer::No)) {
        return;
    }
    if (!quendara::restoreOriginal(gameFolder_)) {
        dialogs_.inform(this, "Restore Error", toQString(std::string(noRestoreFileMessage)),
                        Prompts::Icon::Information);
        return;
    }
    getSettings(std::string(kOriginalSettings));
}

// Copies the chosen preset's numbers from working_ into the grid. It changes only what is shown,
// so edits made to other presets stay in the table.
void SettingsEditorForm::showPreset() {
    const int preset = cmbAreaPresets_->currentIndex() + 1;
    // With no preset selected the index is -1, which gives 0 here.
    if (preset < 1) {
        return;
    }
    // Setting a cell sends its change signal; the flag keeps storeGridValue from treating that as
    // the player's edit.
    filling_ = true;
    for (int z = 1; z <= kZones; ++z) {
        for (int g = 1; g <= kGroups; ++g) {
            const int v =
                working_[static_cast<std::size_t>(z)][static_cast<std::size_t>(g)][static_cast<std::size_t>(preset)];
            QComboBox* cell = grid_[static_cast<std::size_t>(z - 1)][static_cast<std::size_t>(g - 1)];
            const int index = cell->findText(QString::number(v));
            if (index < 0) {
                // A value outside 0..100 from a file made elsewhere still shows.
                cell->addItem(QString::number(v));
            }
            // Searched again because the number may just have been added. In a cell with only 0 to
            // 100, the value 120 lands at index 101, and it stays on offer there afterwards.
            cell->setCurrentIndex(cell->findText(QString::number(v)));
        }
    }
    // Ends at false whatever it was before, so showPreset must not be called from within another
    // stretch that relies on filling_.
    filling_ = false;
}

// Takes zone and group counted from 1. Changing "Ruck" under "Back fifty" with "Normal" chosen
// writes working_[5][4][5]; the file itself changes only on saving.
void SettingsEditorForm::storeGridValue(int zone, int group) {
    if (filling_) {
        return;
    }
    const int preset = cmbAreaPresets_->currentIndex() + 1;
    QComboBox* cell = grid_[static_cast<std::size_t>(zone - 1)][static_cast<std::size_t>(group - 1)];
    if (preset < 1 || cell->currentIndex() < 0) {
        return;
    }
    const auto v = parseSettingsInteger(fromQString(cell->currentText()));
    working_[static_cast<std::size_t>(zone)][static_cast<std::size_t>(group)][static_cast<std::size_t>(preset)] =
        v.value_or(0);
}

// Moves the slider and its label after the typed text. Text that does not parse leaves both where
// they were.
void SettingsEditorForm::reportTextChanged() {
    const auto v = parseSettingsDecimal(fromQString(txtReportTendency_->text()));
    if (!v) {
        return;
    }
    // Without the flag the slider's signal would write its own whole step back into the box and
    // replace what the player is typing. A figure beyond the slider's range stays as typed while
    // the slider stops at its end.
    syncingSlider_ = true;
    sRepTend_->setValue(reportTendencyToSlider(*v));
    // Beside its slider the figure reads as the box does.
    lblRepTend_->setText(txtReportTendency_->text());
    syncingSlider_ = false;
}

// Handles a slider moved by the player. The new text comes back through reportTextChanged, which
// sets the label and, with the flag up, ends the round there.
void SettingsEditorForm::reportSliderChanged(int position) {
    if (!syncingSlider_) {
        txtReportTendency_->setText(QString::number(sliderToReportTendency(position)));
    }
}

// Works as reportTextChanged does, with its own conversion; the two pairs can share one flag
// because each raises it only around its own setValue call.
void SettingsEditorForm::goalTextChanged() {
    const auto v = parseSettingsDecimal(fromQString(txtGoalAccGround_->text()));
    if (!v) {
        return;
    }
    syncingSlider_ = true;
    sgoalAccuracy_->setValue(goalAccuracyToSlider(*v));
    lblGoalAccuracy_->setText(txtGoalAccGround_->text());
    syncingSlider_ = false;
}

void SettingsEditorForm::goalSliderChanged(int position) {
    if (!syncingSlider_) {
        // Written by settingsDecimalText, unlike the report figure, which QString::number prints.
        // The text has to be one parseSettingsDecimal reads, or the label would not follow the
        // slider.
        txtGoalAccGround_->setText(toQString(settingsDecimalText(sliderToGoalAccuracy(position))));
    }
}

}  // namespace quendara

/*
 * Shows the new-career form, checks what was chosen and builds the career while the window waits.
 * begin() checks the typed names, loads the chosen settings into a copy and asks checkNewCareer;
 * only then does it keep the settings and call buildCareer, whose reports reach the progress frame
 * through FormProgress. The fields and the progress frame take turns in the same place, and
 * closeEvent reads the frame's visibility as the sign that a build is running. testSchedule starts
 * from the same choices but goes to the season file functions instead.
 */
#include "career/start/ui/NewCareerForm.h"

#include "career/start/CareerSeasonFile.h"
#include "data/DeveloperSwitch.h"

#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/WindowClose.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>

#include "career/start/RosterCheck.h"
#include "data/FileNames.h"
#include "data/Wait.h"
#include "data/records/SettingsRecord.h"
#include "data/ui/Controls.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

QCheckBox* yesBox(QWidget* parent, const char* name) {
    auto* box = new QCheckBox("Yes", parent);
    box->setObjectName(name);
    return box;
}

// Shows each step on the progress frame and lets the screen redraw.
class FormProgress final : public CareerBuildObserver {
public:
    // Owns none of what it is given. It lives on begin()'s stack for one build, while the form
    // keeps the label and the bar.
    FormProgress(QLabel* status, QProgressBar* bar, Wait& wait) : status_(status), bar_(bar), wait_(wait) {}
    void status(const std::string& text) override {
        status_->setText(toQString(text));
        // The build runs on the window's own thread, so without this pause a new line of text
        // might not be painted until the work is over.
        wait_.waitSeconds(0.02);
    }
    void progress(int percent) override { bar_->setValue(percent); }

private:
    QLabel* status_;
    QProgressBar* bar_;
    Wait& wait_;
};

}  // namespace

NewCareerForm::NewCareerForm(std::filesystem::path gameRoot, Settings& settings, Random& random, Wait& wait,
                             Built built, Prompts& prompts, CareerSeasonMakers makers, QWidget* parent)
    : QWidget(parent),
      gameRoot_(std::move(gameRoot)),
      settings_(settings),
      random_(random),
      wait_(wait),
      built_(std::move(built)),
      prompts_(prompts),
      makers_(std::move(makers)) {
    setObjectName("Form60");
    setWindowTitle("Quendara - New Career");

    // Parent of the three boxes of fields and the note, so hiding this one widget hides them all.
    // It must exist before the build functions below, which put their boxes in it.
    inputs_ = new QWidget(this);
    auto* heading = ui::label(this, "lblTitle", "New Career");
    heading->setStyleSheet("font-size: 24px; font-weight: bold;");

    QGroupBox* career = buildCareerBox();
    QGroupBox* schedule = buildScheduleBox();
    QGroupBox* options = buildOptionsBox();
    auto* note = ui::label(
        inputs_, "lblNote",
        "Note: If you want to start a career by redrafting all players then use the 'Redraft Players' Utility "
        "found on the main menu");
    note->setWordWrap(true);

    auto* right = new QVBoxLayout;
    right->addWidget(schedule);
    right->addWidget(options);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(career, 3);
    columns->addLayout(right, 2);
    auto* inputsLayout = new QVBoxLayout(inputs_);
    inputsLayout->setContentsMargins(0, 0, 0, 0);
    inputsLayout->addLayout(columns);
    inputsLayout->addWidget(note);

    // Makes frmprogress_, which the main layout and the page switch below both use.
    buildProgressFrame();

    cmdBegin_ = ui::button(this, "cmdBegin", "Begin");
    cmdBegin_->setDefault(true);
    cmdMain_ = ui::button(this, "cmdMain", "Close");
    connect(cmdBegin_, &QPushButton::clicked, this, &NewCareerForm::begin);
    connect(cmdMain_, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    // The switch is read once, while the form is made; the button is not added to a form already
    // open.
    if (developerSwitchOn()) {
        auto* command1 = ui::button(this, "Command1", toQString(std::string(kTestScheduleTitle)));
        command1->setAutoDefault(false);
        connect(command1, &QPushButton::clicked, this, &NewCareerForm::testSchedule);
        buttons->addWidget(command1);
    }
    buttons->addStretch();
    buttons->addWidget(cmdBegin_);
    buttons->addWidget(cmdMain_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(inputs_);
    layout->addWidget(frmprogress_);
    layout->addLayout(buttons);
    closeOnEscape(this);

    // These fill combo boxes that buildCareerBox makes, so they can only come after it.
    getTeamLists();
    getSettings();
    // The window keeps its size when the progress shows.
    holdSizeAcrossPages(this, 2, [this](int i) {
        // Page 0 is the fields and page 1 the progress frame; just one of them shows at a time.
        inputs_->setVisible(i == 0);
        frmprogress_->setVisible(i == 1);
    });
    // Whichever page was shown last while measuring, the form opens on the fields. A frame left
    // visible would also make closeEvent refuse to close.
    inputs_->show();
    frmprogress_->hide();
}

QGroupBox* NewCareerForm::buildCareerBox() {
    auto* career = new QGroupBox("Career", inputs_);
    career->setObjectName("fraCareer");
    txtSeasonName_ = new QLineEdit("Career01", career);
    txtSeasonName_->setObjectName("txtSeasonName");
    txtUserName_ = new QLineEdit("Player1", career);
    txtUserName_->setObjectName("txtUserName");
    cmbSeasonControl_ = new QComboBox(career);
    cmbSeasonControl_->setObjectName("cmbSeasonControl");
    // Filled from the league's clubs alone, so the free-agent pool cannot be picked as the team to
    // manage.
    for (const std::string& club : leagueClubs()) cmbSeasonControl_->addItem(toQString(club));
    cmbTeamlist_ = new QComboBox(career);
    cmbTeamlist_->setObjectName("cmbTeamlist");
    cmbSettings_ = new QComboBox(career);
    cmbSettings_->setObjectName("cmbSettings");
    // Pick-only: the fixture needs 23 rounds, the match 5 to 20 minutes.
    cSeasonLength_ = new QComboBox(career);
    cSeasonLength_->setObjectName("cSeasonLength");
    cSeasonLength_->addItem("23");
    cSeasonQuarterLength_ = new QComboBox(career);
    cSeasonQuarterLength_->setObjectName("cSeasonQuarterLength");
    for (const char* minutes : {"5", "10", "15", "20"}) cSeasonQuarterLength_->addItem(minutes);
    // The text must be one of the items just added. In a box that cannot be typed in, an unknown
    // text changes nothing, and the first item, 5, would stay chosen.
    cSeasonQuarterLength_->setCurrentText("20");
    auto* careerForm = new QFormLayout(career);
    careerForm->addRow("New Career Name:", txtSeasonName_);
    careerForm->addRow("Your Name:", txtUserName_);
    careerForm->addRow("Team to manage:", cmbSeasonControl_);
    careerForm->addRow("Roster Slot to Use:", cmbTeamlist_);
    careerForm->addRow("Settings file", cmbSettings_);
    careerForm->addRow("Season Length:", cSeasonLength_);
    careerForm->addRow("Quarter Length:", cSeasonQuarterLength_);
    return career;
}

QGroupBox* NewCareerForm::buildScheduleBox() {
    auto* schedule = new QGroupBox("Schedule Type:", inputs_);
    schedule->setObjectName("fraSchedule");
    optBlockBustersSchedule_ = new QRadioButton("Blockbusters", schedule);
    optBlockBustersSchedule_->setObjectName("optBlockBustersSchedule");
    // Qt lets only one radio button of the same parent be on, so chosen() reads this one alone:
    // off means a random schedule.
    optBlockBustersSchedule_->setChecked(true);
    optRandomSchedule_ = new QRadioButton("Random", schedule);
    optRandomSchedule_->setObjectName("optRandomSchedule");
    // Independent of the two buttons above and may be on with either. When it is, the real-life
    // fixture is copied and none is generated.
    chkStart_ = new QCheckBox("Start with real-life schedule", schedule);
    chkStart_->setObjectName("chkStart");
    auto* scheduleLayout = new QVBoxLayout(schedule);
    scheduleLayout->addWidget(optBlockBustersSchedule_);
    scheduleLayout->addWidget(optRandomSchedule_);
    scheduleLayout->addWidget(chkStart_);
    return schedule;
}

QGroupBox* NewCareerForm::buildOptionsBox() {
    auto* options = new QGroupBox("Options", inputs_);
    options->setObjectName("fraOptions");
    chkSwitch_ = yesBox(options, "chkSwitch");
    chkPressConf_ = yesBox(options, "chkPressConf");
    chkRedraft_ = yesBox(options, "chkRedraft");
    chkSacked_ = yesBox(options, "chkSacked");
    auto* optionsForm = new QFormLayout(options);
    optionsForm->addRow("Switch Teams?", chkSwitch_);
    optionsForm->addRow("After Match Press Conference?", chkPressConf_);
    optionsForm->addRow("Re-draft Entire League?", chkRedraft_);
    optionsForm->addRow("Can Get Sacked?", chkSacked_);
    return options;
}

void NewCareerForm::buildProgressFrame() {
    // A child of the form and not of inputs_, so it can stay visible while the fields are hidden.
    frmprogress_ = new QGroupBox("Please Wait...", this);
    frmprogress_->setObjectName("frmprogress");
    auto* patience =
        ui::label(frmprogress_, "lblPatience", "Creating a career takes a long time, please be patient...");
    progressBar1_ = new QProgressBar(frmprogress_);
    progressBar1_->setObjectName("ProgressBar1");
    progressBar1_->setRange(0, 100);
    lblstatus_ = ui::label(frmprogress_, "lblstatus");
    // While the career is made the progress takes the fields' place, its
    // lines in the middle of it.
    auto* progressLayout = new QVBoxLayout(frmprogress_);
    progressLayout->addStretch();
    progressLayout->addWidget(patience);
    progressLayout->addWidget(progressBar1_);
    progressLayout->addWidget(lblstatus_);
    progressLayout->addStretch();
    frmprogress_->hide();
}

void NewCareerForm::getTeamLists() {
    cmbTeamlist_->clear();
    std::vector<std::string> lists;
    std::error_code ec;
    // A lists folder that is missing or cannot be read sets ec and ends the loop. The box is then
    // left empty, or with the lists found so far, and no error is shown here.
    for (std::filesystem::directory_iterator it(gameRoot_ / kListsFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_directory(typeEc)) continue;
        const std::string name = nameFromPath(it->path());
        // Hidden folders are lists still being made.
        if (name != kTemplatesFolder && !name.empty() && name.front() != '.') lists.push_back(name);
    }
    // The directory gives its entries in no fixed order. The sort goes by character code, so "Zed"
    // comes before "alpha".
    std::sort(lists.begin(), lists.end());
    for (const std::string& list : lists) cmbTeamlist_->addItem(toQString(list));
    // The last list stays chosen.
    cmbTeamlist_->setCurrentIndex(cmbTeamlist_->count() - 1);
}

void NewCareerForm::getSettings() {
    cmbSettings_->clear();
    const std::vector<std::string> names = listSettingsNames(gameRoot_);
    for (const std::string& name : names) cmbSettings_->addItem(toQString(name));
    // findText gives -1 when there is no such file; the first name is taken instead, or nothing
    // when there are no names. begin() refuses that last case by its empty settings name.
    const int original = cmbSettings_->findText(toQString(std::string(kOriginalSettings)));
    cmbSettings_->setCurrentIndex(original >= 0 ? original : (names.empty() ? -1 : 0));
}

// Copies the fields into a plain value, so the checks and the build work on one fixed set of
// choices. Nothing is checked here; that is left to the callers.
NewCareer NewCareerForm::chosen() const {
    NewCareer c;
    c.careerName = fromQString(txtSeasonName_->text());
    c.userName = fromQString(txtUserName_->text());
    c.controlledTeam = fromQString(cmbSeasonControl_->currentText());
    c.teamListName = fromQString(cmbTeamlist_->currentText());
    c.settingsName = fromQString(cmbSettings_->currentText());
    // toInt gives 0 for text that is no number. Both boxes offer only numbers to pick, so that
    // does not come up.
    c.seasonLength = cSeasonLength_->currentText().toInt();
    c.quarterLength = cSeasonQuarterLength_->currentText().toInt();
    c.blockbusters = optBlockBustersSchedule_->isChecked();
    c.realLifeSchedule = chkStart_->isChecked();
    c.switchTeams = chkSwitch_->isChecked();
    c.pressConferences = chkPressConf_->isChecked();
    c.redraft = chkRedraft_->isChecked();
    c.canBeSacked = chkSacked_->isChecked();
    return c;
}

// Disabling the Close button does not stop the window's own close button, so a close during a
// build is refused here. begin() is still running at that time and goes on using the form's
// widgets.
void NewCareerForm::closeEvent(QCloseEvent* event) {
    if (frmprogress_->isVisible()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void NewCareerForm::keyPressEvent(QKeyEvent* event) {
    // A plain window has no default button of its own: the boxes pass Enter on.
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                       (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier);
    if (!enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A push button in focus takes Enter for itself, so Enter on Close closes the form; from any
    // other field it means Begin.
    auto* inHand = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* pressed = inHand != nullptr ? inHand : cmdBegin_;
    // Begin is disabled during a build, so Enter cannot start a second one.
    if (pressed->isVisible() && pressed->isEnabled()) pressed->click();
}

// Swaps fields and progress and locks the two buttons as one step. After a failed build it is
// called with false, and the fields come back with the choices still in them.
void NewCareerForm::showBuilding(bool building) {
    inputs_->setVisible(!building);
    cmdBegin_->setEnabled(!building);
    cmdMain_->setEnabled(!building);
    frmprogress_->setVisible(building);
}

void NewCareerForm::begin() {
    // Each pair ties a field to the words that lead its message. The first field with a problem
    // ends the attempt, before anything is read from disk.
    for (const auto& [box, what] :
         {std::pair{txtSeasonName_, "Career name: "}, std::pair{txtUserName_, "Your name: "}}) {
        if (const auto problem = untypableText(box->text())) {
            prompts_.inform(this, "New Career", messageText((what + *problem).c_str()), Prompts::Icon::Warning);
            return;
        }
    }
    const NewCareer career = chosen();
    if (career.settingsName.empty()) {
        prompts_.inform(this, "Settings Editor", toQString(std::string(noSettingsFileMessage)), Prompts::Icon::Warning);
        return;
    }
    // Loaded into a copy, so a settings file that does not load, or a career that is refused,
    // leaves the current settings untouched.
    Settings loaded = settings_;
    const SettingsLoad load = loadSettings(gameRoot_, career.settingsName, loaded);
    if (load.status != SettingsLoad::Loaded) {
        prompts_.inform(this, "Settings Editor", toQString(load.message), Prompts::Icon::Warning);
        return;
    }
    // The start year comes from the settings file just chosen, not from the settings in force
    // until now.
    const std::vector<CareerRefusal> refusals = checkNewCareer(gameRoot_, career, loaded.startYear);
    if (!refusals.empty()) {
        // All the reasons are shown, one message after another, so the player can put them right
        // in one go.
        for (const CareerRefusal& r : refusals) {
            prompts_.inform(this, toQString(r.title), toQString(r.text), Prompts::Icon::Warning);
        }
        // Looks at the last reason only: when it is about the roster, the roster box gets the
        // focus.
        if (refusals.back().title == kInvalidRosterTitle) cmbTeamlist_->setFocus();
        return;
    }
    // All checks have passed. The settings are kept before the build because buildCareer is handed
    // settings_ itself.
    settings_ = loaded;

    showBuilding(true);
    FormProgress progress(lblstatus_, progressBar1_, wait_);
    BuiltCareer built;
    try {
        built = buildCareer(gameRoot_, career, settings_, random_, progress, makers_);
    } catch (const CareerBuildError& e) {
        showBuilding(false);
        reportFailure(prompts_, this, toQString(e.title()), e, {}, {}, Prompts::Icon::Critical);
        return;
    }
    // With crazySim_ set, the message that waits for a click is left out and the form goes
    // straight on.
    if (!crazySim_) {
        prompts_.inform(this, "Quendara Plim Career Mode",
                        "Career is now Constructed, click OK to start your reign as coach!",
                        Prompts::Icon::Information);
    }
    // Must come before close(): closeEvent takes a visible frame for a running build and would
    // ignore the request.
    frmprogress_->hide();
    // An empty callback is allowed, and calling one would throw. It gets the built career while
    // the form is still open.
    if (built_) built_(built);
    close();
}

// Neither the typed names nor the settings file is checked as in begin(): the career must already
// exist, and its coach, roster list and settings name are taken from its record. The settings in
// force supply only the rookie list factor.
void NewCareerForm::testSchedule() {
    const NewCareer career = chosen();
    const QString title = toQString(std::string(kTestScheduleTitle));
    try {
        // Asked before the question, so the player is not made to confirm something that would
        // then be refused. runTestSchedule makes the same check again after the answer.
        if (const auto refusal = checkTestSchedule(gameRoot_, career, makers_)) {
            prompts_.inform(this, toQString(refusal->title), toQString(refusal->text), Prompts::Icon::Warning);
            return;
        }
        if (!prompts_.askYesNo(this, title, toQString(testScheduleQuestion(career.careerName)), Prompts::Answer::No)) {
            return;
        }
        runTestSchedule(gameRoot_, career, settings_, random_, makers_);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, title, e, {}, {}, Prompts::Icon::Critical);
        return;
    }
    prompts_.inform(this, title,
                    toQString("The season record, the re-signing orders and the fixture of \"" + career.careerName +
                              "\" were written again."),
                    Prompts::Icon::Information);
}

}  // namespace quendara

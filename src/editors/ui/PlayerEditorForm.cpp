/*
 * Runs the dialog in which one player of a roster list at a time is loaded or created, edited over
 * three pages, filled from templates and saved. The boxes are the working copy: readSheet gathers
 * them into a PlayerSheet and writeSheet puts one back, both finding a field's widget by the
 * object name kFieldControls gives it. open_ holds the player being edited and shown_ the values
 * last put on show; boxes that differ from shown_ are unsaved changes. Opening another player,
 * choosing NEW and closing settle these first. The chooser at the top can move on while a player
 * is open, so openSlot_ remembers the folder he came from.
 */
#include "editors/ui/PlayerEditorForm.h"
#include "data/ui/Failure.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "editors/players/TemplateLibrary.h"
#include "editors/roster/RosterEditing.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

// The unset item of a list shows as a blank, never as the stored "-1".
QString shownItem(const std::string& item) { return item == "-1" ? QString() : toQString(item); }

// The last entry of the club and player boxes. Both are tested against this exact text, so it must
// be the same wherever it is added or compared.
const QString kNew = QStringLiteral("NEW");
const QString kTitle = QStringLiteral("Player Editor");
// Indexed by the page's place in the stacked widget; kRowsPerColumn is indexed by the EditorPage
// value. Both must keep the order in which the constructor adds the pages.
constexpr const char* kPageNames[] = {"Player Details", "Ratings", "Development"};
// Boxes a page shows in each of its columns.
constexpr int kRowsPerColumn[] = {10, 11, 9};

using formparts::button;

// The form's controls of the sheet's fields: each box's name and, where it
// has one, the name of its auto-fill button. The one place that knows them.
struct FieldControl {
    // The key controlOf searches by; the first row with it wins, so a field belongs in one row.
    SheetField field;
    const char* box;
    // May be null only for a field that fillButtons() does not list, because buildPage hands this
    // name to the button it makes.
    const char* autoButton;
};
using F = SheetField;
// A field added to editorBoxes() needs a row here, or building the pages throws. Box names must
// differ from one another, since findChild returns a single match. Overall and Template have rows
// although they stand beside the pages: calculating, reading and moving the focus reach them by
// name too.
constexpr FieldControl kFieldControls[] = {
    {F::Team, "cmbPTeam", nullptr},
    {F::Height, "cmbPHeight", "bAuto_height"},
    {F::Weight, "cmbPWeight", "bAuto_weight"},
    {F::BirthDay, "cmbPDay", "bAuto_DOB"},
    {F::BirthMonth, "cmbPMonth", nullptr},
    {F::BirthYear, "cmbPYear", nullptr},
    {F::LineupType, "cmbLineup", "bAuto_lineup"},
    {F::PreferredPosition, "cmbPPreferred", "bAuto_pos"},
    {F::SecondaryPosition, "cmbPSecondary", nullptr},
    {F::ThirdPosition, "cmbPThird", nullptr},
    {F::KeyPosition, "cmbPKey", nullptr},
    {F::ContractYears, "cmbContract", "bAuto_yrs"},
    {F::Salary, "cmbSalary", "bAuto_sal"},
    {F::Number, "cmbNo", "bAuto_no"},
    {F::Debut, "cmbDebut", "bAuto_debut"},
    {F::State, "cmbState", "bAuto_loc"},
    {F::Town, "txtTown", nullptr},
    {F::Games, "cmbGames", "bAuto_games"},
    {F::Crumbs, "cmbPCrumbs", "bAuto_Crumbs"},
    {F::Clearance, "cmbClearance", "bAuto_Clearance"},
    {F::LongKick, "cmbPLKick", "bAuto_LKick"},
    {F::ShortKick, "cmbPSKick", "bAuto_SKick"},
    {F::KickMax, "cmbPKickMax", "bAuto_KickMax"},
    {F::GoalAccuracyInPlay, "cmbPGoalAccGrnd", "bAuto_GoalAccGrnd"},
    {F::GoalAccuracySetShot, "cmbPGoalAccSet", "bAuto_GoalAccSet"},
    {F::GoalSense, "cmbGoalSense", "bAuto_GoalSense"},
    {F::Handball, "cmbPHBall", "bAuto_HBall"},
    {F::MarkContested, "cmbPMarkCon", "bAuto_MarkCon"},
    {F::MarkUncontested, "cmbPMarkUncon", "bAuto_MarkUncon"},
    {F::Tackling, "cmbPTack", "bAuto_Tack"},
    {F::Strength, "cmbPStrength", "bAuto_Strength"},
    {F::Speed, "cmbPSpeed", "bAuto_Speed"},
    {F::Agility, "cmbPAgility", "bAuto_Agility"},
    {F::Health, "cmbPHealth", "bAuto_Health"},
    {F::HitOut, "cmbPHitOut", "bAuto_HitOut"},
    {F::FreeKickTendency, "cmbPFreeKick", "bAuto_FreeKick"},
    {F::Discipline, "cmbPDisc", "bAuto_Disc"},
    {F::InjuryTendency, "cmbPInj", "bAuto_Inj"},
    {F::ReportTendency, "cmbPRep", "bAuto_Rep"},
    {F::Leadership, "cmbPLeader", "bAuto_Leader"},
    {F::DefenceGround, "cmbPDefGrnd", "bAuto_DefGrnd"},
    {F::DefenceAir, "cmbPDefAir", "bAuto_DefAir"},
    {F::DefenceOneOnOne, "cmbPDefOne", "bAuto_DefOne"},
    {F::ShortKickShare, "cmbPShortPer", "bAuto_Per"},
    {F::LongKickShare, "cmbPLongPer", nullptr},
    {F::HandballShare, "cmbPHBallPer", nullptr},
    {F::RunShare, "cmbPRunPer", nullptr},
    {F::PlayerType, "cmbPType", "bAuto_Type"},
    {F::Potential, "cmbPotential", "bAuto_Pot"},
    {F::ImprovementRuck, "cmbImpr_R", "bAuto_Impr"},
    {F::ImprovementBackFifty, "cmbImpr_BF", nullptr},
    {F::ImprovementBack, "cmbImpr_B", nullptr},
    {F::ImprovementCenter, "cmbImpr_C", nullptr},
    {F::ImprovementForward, "cmbImpr_F", nullptr},
    {F::ImprovementForwardFifty, "cmbImpr_FF", nullptr},
    {F::ImprovementKey, "cmbImpr_K", nullptr},
    {F::ImprovementNonKey, "cmbImpr_NK", nullptr},
    {F::PlimRuck, "txt_R", "bAuto_Plim"},
    {F::PlimBackFifty, "txt_BF", nullptr},
    {F::PlimBack, "txt_B", nullptr},
    {F::PlimCenter, "txt_C", nullptr},
    {F::PlimForward, "txt_F", nullptr},
    {F::PlimForwardFifty, "txt_FF", nullptr},
    {F::PlimKey, "txt_K", nullptr},
    {F::PlimNonKey, "txt_NK", nullptr},
    {F::Overall, "lblOverall", nullptr},
    {F::Template, "cmbTemplates", nullptr},
};

// A plain search through the table. A missing row is a programming error and shows up as soon as
// the form is built, because buildPage asks for the name of each box it places.
const FieldControl& controlOf(SheetField field) {
    for (const FieldControl& c : kFieldControls)
        if (c.field == field) return c;
    throw std::logic_error("no control shows a field of the player sheet");
}

QString controlName(SheetField field) { return QString::fromLatin1(controlOf(field).box); }

// name and label are object names, of the slider and of the number beside it; caption is the text
// the user reads.
struct SliderDef {
    const char* name;
    const char* caption;
    const char* label;
};
// The order matters: sliders_ is filled in this order, and fillContext pairs its entries by
// position with overall, kicking, athleticism, skill, mark, defence and misc. Swapping two rows
// here alone would feed one slider's value into another rating.
constexpr SliderDef kSliders[] = {{"scOverall", "Overall", "lblGOverall"}, {"scKicking", "Kicking", "lblGKicking"},
                                  {"scAth", "Athleticism", "lblGAth"},     {"scSkill", "Skill", "lblGSkill"},
                                  {"scMark", "Mark", "lblGMark"},          {"scDef", "Defence", "lblGDef"},
                                  {"scMisc", "Misc", "lblGMisc"}};

}  // namespace

// random and prompts are kept as references and must outlive the form. The current year is taken
// once, so year lists, editors and template fills agree even if the dialog stays open over New
// Year.
PlayerEditorForm::PlayerEditorForm(fs::path gameFolder, Random& random, QWidget* parent, Prompts& prompts,
                                   ImportOpener openImport)
    : QDialog(parent),
      gameFolder_(std::move(gameFolder)),
      random_(random),
      prompts_(prompts),
      openImport_(std::move(openImport)),
      thisYear_(civilFromOle(todayOle()).y) {
    // Built from the member, since the parameter has been moved from.
    if (!openImport_) openImport_ = rosterImportOpener(gameFolder_);
    setObjectName(QStringLiteral("Form72"));
    setWindowTitle(kTitle);
    setModal(true);

    auto* root = new QVBoxLayout(this);
    buildChooser(root);

    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* pageBar = new QHBoxLayout;
    cmdPrev_ = button(QStringLiteral("<"), "cmdPrevSeason", this);
    cmdNext_ = button(QStringLiteral(">"), "cmdNextSeason", this);
    pageCaption_ = new QLabel(this);
    pageCaption_->setObjectName(QStringLiteral("lblPageCaption"));
    pageCaption_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    pageBar->addWidget(cmdPrev_);
    pageBar->addWidget(cmdNext_);
    pageBar->addWidget(pageCaption_, 1);
    left->addLayout(pageBar);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    // Adding the pages in this order makes a page's index in the stack select its caption in
    // kPageNames.
    for (EditorPage p : {EditorPage::Details, EditorPage::Ratings, EditorPage::Development}) {
        pages_->addWidget(buildPage(p));
    }
    left->addWidget(pages_, 1);
    body->addLayout(left, 1);

    body->addLayout(buildTemplateSide());
    root->addLayout(body, 1);
    addCloseRow(this, root);

    // currentIndexChanged also fires when code changes the box, as getTeamLists does while filling
    // it. The flag holds those changes back, so the clubs are read once and not for each step of
    // the filling.
    connect(cmbTeamlist_, &QComboBox::currentIndexChanged, this, [this] {
        if (listsReady_) getTeams();
    });
    connect(cmbTeam_, &QComboBox::activated, this, &PlayerEditorForm::clubChosen);
    // The player box is connected twice on purpose. Any change, from the user or from code,
    // updates the button caption and the name box; only a user's own choice may lead to newChosen,
    // which can ask about unsaved changes and close the open player.
    connect(cmbPlayer_, &QComboBox::currentIndexChanged, this, &PlayerEditorForm::playerChosen);
    connect(cmbPlayer_, &QComboBox::activated, this, &PlayerEditorForm::newChosen);
    connect(cmdBegin_, &QPushButton::clicked, this, &PlayerEditorForm::openPlayer);
    connect(cmdSave_, &QPushButton::clicked, this, &PlayerEditorForm::savePlayer);
    connect(cmdPrev_, &QPushButton::clicked, this, [this] { cyclePage(-1); });
    connect(cmdNext_, &QPushButton::clicked, this, [this] { cyclePage(1); });

    // Reading begins only when all pages exist: getTeams fills the Team box of a page as well and
    // uses it without a null check.
    getTeamLists();
    getTemplates();
    // A failure here does not stop the form. locations_ stays empty and the text goes with each
    // FillContext, so other fills keep working.
    try {
        locations_ = storeLocations(gameFolder_ / pathFromName(kDataFolder));
    } catch (const std::exception& e) {
        // The location button says so, in these words, when it is pressed.
        locationsError_ = e.what();
    }
    keepPlaceWhenHidden();
    showPages(false);
}

PlayerEditorForm::~PlayerEditorForm() = default;

// Choosing a list, club and player, and the actions on them.
void PlayerEditorForm::buildChooser(QVBoxLayout* root) {
    auto* chooser = new QGridLayout;
    cmbTeamlist_ = new QComboBox(this);
    cmbTeamlist_->setObjectName(QStringLiteral("cmbTeamlist"));
    cmbTeamlist_->setMinimumContentsLength(12);
    auto* cmdCopy = button(QStringLiteral("C"), "cmdCopy", this);
    cmdCopy->setToolTip(QStringLiteral("Copy List to a New List"));
    cmbTeam_ = new QComboBox(this);
    cmbTeam_->setObjectName(QStringLiteral("cmbTeam"));
    cmbTeam_->setMinimumContentsLength(16);
    txtTeam_ = new QLineEdit(this);
    txtTeam_->setObjectName(QStringLiteral("txtTeam"));
    txtTeam_->setPlaceholderText(QStringLiteral("Enter new team name here"));
    // The hint is read whole.
    txtTeam_->setMinimumWidth(txtTeam_->fontMetrics().horizontalAdvance(txtTeam_->placeholderText()) + 24);
    // Shown by clubChosen only while NEW is the chosen club.
    txtTeam_->hide();
    cmbPlayer_ = new QComboBox(this);
    cmbPlayer_->setObjectName(QStringLiteral("cmbPlayer"));
    cmbPlayer_->setMinimumContentsLength(18);
    txtPlayer_ = new QLineEdit(this);
    txtPlayer_->setObjectName(QStringLiteral("txtPlayer"));
    txtPlayer_->setPlaceholderText(QStringLiteral("Enter new player name here"));
    txtPlayer_->setMinimumWidth(txtPlayer_->fontMetrics().horizontalAdvance(txtPlayer_->placeholderText()) + 24);
    txtPlayer_->hide();
    cmdBegin_ = button(QStringLiteral("&Load Player"), "cmdBegin", this);
    cmdSave_ = button(QStringLiteral("&Save"), "cmdSave", this);
    auto* cmdImport = button(QStringLiteral("&IMPORT"), "cmdImport", this);
    auto* cmdDelete = button(QStringLiteral("&Delete Player"), "Command1", this);
    // Its own key: Alt+D is the player's.
    auto* cmdDeleteTeam = button(QStringLiteral("Delete &Entire Team and Players"), "Command2", this);
    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(cmbTeamlist_, 1);
    slotRow->addWidget(cmdCopy);
    chooser->addWidget(new QLabel(QStringLiteral("Roster Slot to Use"), this), 0, 0);
    chooser->addLayout(slotRow, 1, 0);
    chooser->addWidget(new QLabel(QStringLiteral("Choose Team:"), this), 0, 1);
    chooser->addWidget(cmbTeam_, 1, 1);
    chooser->addWidget(txtTeam_, 2, 1);
    chooser->addWidget(new QLabel(QStringLiteral("Choose Player:"), this), 0, 2);
    chooser->addWidget(cmbPlayer_, 1, 2);
    chooser->addWidget(txtPlayer_, 2, 2);
    // The actions get a row of their own so their captions never squeeze.
    auto* actions = new QHBoxLayout;
    // The minimum width is measured from each caption in the font in use, plus 24 pixels.
    for (QPushButton* b : {cmdBegin_, cmdSave_, cmdImport, cmdDelete, cmdDeleteTeam}) {
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        actions->addWidget(b);
    }
    // Its caption turns into "&Create Player" for a new player.
    cmdBegin_->setMinimumWidth(cmdBegin_->fontMetrics().horizontalAdvance(QStringLiteral("&Create Player")) + 24);
    actions->addStretch(1);
    root->addLayout(chooser);
    root->addLayout(actions);
    connect(cmdCopy, &QPushButton::clicked, this, &PlayerEditorForm::copyList);
    // Imports the list chosen in the box now, which need not be the one the open player came from.
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        if (cmbTeamlist_->currentIndex() >= 0) openImport_(this, fromQString(cmbTeamlist_->currentText()));
    });
    connect(cmdDelete, &QPushButton::clicked, this, &PlayerEditorForm::deletePlayer);
    connect(cmdDeleteTeam, &QPushButton::clicked, this, &PlayerEditorForm::deleteClub);
}

// Template fills, target year and overall.
QVBoxLayout* PlayerEditorForm::buildTemplateSide() {
    auto* side = new QVBoxLayout;
    auto* frame = new QGroupBox(QStringLiteral("Auto Generate from Template"), this);
    frame->setObjectName(QStringLiteral("fraGenerate"));
    auto* fg = new QGridLayout(frame);
    cmbTemplates_ = new QComboBox(frame);
    // Named through the table so that a refused fill can name the Template field and have the
    // focus put here.
    cmbTemplates_->setObjectName(controlName(SheetField::Template));
    cmbTemplates_->setMinimumContentsLength(14);
    fg->addWidget(cmbTemplates_, 0, 0, 1, 3);
    auto* cmdFill = button(QStringLiteral("Fill Empty"), "cmdFill", frame);
    cmdFill->setToolTip(QStringLiteral("any empty stats will be auto filled based on template chosen"));
    auto* cmdFillAll = button(QStringLiteral("Fill All"), "cmdFillAll", frame);
    cmdFillAll->setToolTip(QStringLiteral("fill all stats based on template chosen"));
    fg->addWidget(cmdFill, 1, 0, 1, 2);
    fg->addWidget(cmdFillAll, 1, 2);
    int row = 2;
    for (const SliderDef& d : kSliders) {
        auto* slider = new QSlider(Qt::Horizontal, frame);
        slider->setObjectName(QString::fromLatin1(d.name));
        slider->setRange(1, 100);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setValue(50);
        slider->setMinimumWidth(130);
        // The slider was set to 50 before the connection below exists, so the label needs its
        // first text written by hand.
        auto* value = new QLabel(QStringLiteral("50"), frame);
        value->setObjectName(QString::fromLatin1(d.label));
        value->setMinimumWidth(28);
        connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setText(QString::number(v)); });
        fg->addWidget(new QLabel(QString::fromLatin1(d.caption), frame), row, 0);
        fg->addWidget(slider, row, 1);
        fg->addWidget(value, row, 2);
        // Kept by position; fillContext reads the values back in this order.
        sliders_.push_back(slider);
        ++row;
    }
    side->addWidget(frame);
    auto* year = new QHBoxLayout;
    cmbTargetYear_ = new QComboBox(this);
    cmbTargetYear_->setObjectName(QStringLiteral("cmbPTargetYear"));
    // One item a year from 1900 on, the current year last and preset. Were the year 1950, there
    // would be 51 items and index 50 would be chosen.
    for (int y = 1900; y <= thisYear_; ++y) cmbTargetYear_->addItem(QString::number(y));
    cmbTargetYear_->setCurrentIndex(cmbTargetYear_->count() - 1);
    year->addWidget(new QLabel(QStringLiteral("Target Year"), this));
    year->addWidget(cmbTargetYear_);
    side->addLayout(year);
    auto* overall = new QHBoxLayout;
    lblOverall_ = new QLabel(QStringLiteral("0"), this);
    lblOverall_->setObjectName(controlName(SheetField::Overall));
    lblOverall_->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    // A QLabel has no clicked signal; the filter lets a click on the number recalculate it, as the
    // button beside it does.
    lblOverall_->installEventFilter(this);
    auto* cmdCalc = button(QStringLiteral("< Calc"), "Command3", this);
    cmdCalc->setToolTip(QStringLiteral("Update Overall Rating"));
    overall->addWidget(new QLabel(QStringLiteral("Overall"), this));
    overall->addWidget(lblOverall_);
    overall->addWidget(cmdCalc);
    overall->addStretch();
    side->addLayout(overall);
    auto* note =
        new QLabel(QStringLiteral("Note: Your new ratings will not be activated until you use the IMPORT tool"), this);
    note->setObjectName(QStringLiteral("lblNote"));
    note->setWordWrap(true);
    side->addWidget(note);
    side->addStretch();
    connect(cmdCalc, &QPushButton::clicked, this, &PlayerEditorForm::calcOverall);
    connect(cmdFill, &QPushButton::clicked, this, [this] { fill(false); });
    connect(cmdFillAll, &QPushButton::clicked, this, [this] { fill(true); });
    return side;
}

// Lays out the boxes of one page in the order of editorBoxes(), filling a column from top to
// bottom before starting the next.
QWidget* PlayerEditorForm::buildPage(EditorPage page) {
    auto* w = new QWidget(pages_);
    w->setObjectName(QStringLiteral("page_%1").arg(static_cast<int>(page)));
    auto* grid = new QGridLayout(w);
    grid->setVerticalSpacing(4);
    const int perColumn = kRowsPerColumn[static_cast<int>(page)];
    int index = 0;
    // Each column of boxes takes two grid columns, one for labels and one for the controls. On the
    // Ratings page, with 11 rows, the box with index 13 gets row 13 % 11 = 2 and column (13 / 11)
    // * 2 = 2, with its controls in column 3.
    auto place = [&](QWidget* label, QHBoxLayout* boxes, QPushButton* auto_) {
        const int r = index % perColumn;
        const int c = (index / perColumn) * 2;
        if (label != nullptr) grid->addWidget(label, r, c);
        if (auto_ != nullptr) boxes->addWidget(auto_);
        boxes->addStretch();
        grid->addLayout(boxes, r, c + 1);
        ++index;
    };
    // Gives null for a field without an auto-fill, which place then leaves out. The click handler
    // copies the field, because the lambda's parameter is gone by the time the button is pressed.
    auto autoButton = [&](SheetField field) -> QPushButton* {
        for (const SheetField f : fillButtons()) {
            if (f == field) {
                auto* b = button(QStringLiteral("A"), controlOf(field).autoButton, w);
                b->setToolTip(QStringLiteral("Auto Fill this Stat"));
                b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("A")) + 18);
                connect(b, &QPushButton::clicked, this, [this, field] { runButton(field); });
                return b;
            }
        }
        return nullptr;
    };
    for (const EditorBox& box : editorBoxes()) {
        if (box.page != page) continue;
        if (box.kind == BoxKind::Month || box.kind == BoxKind::Year) continue;  // on the day's row
        auto* boxes = new QHBoxLayout;
        // Adds to the row being built, so that several lists can share one row.
        auto addCombo = [&](const EditorBox& b) {
            auto* combo = new QComboBox(w);
            combo->setObjectName(controlName(b.field));
            for (const std::string& item : boxItems(b, thisYear_)) combo->addItem(shownItem(item));
            boxes->addWidget(combo);
        };
        if (box.kind == BoxKind::Free || box.kind == BoxKind::Plim) {
            auto* edit = new QLineEdit(w);
            edit->setObjectName(controlName(box.field));
            edit->setMaximumWidth(box.kind == BoxKind::Plim ? 90 : 220);
            boxes->addWidget(edit);
        } else if (box.kind == BoxKind::Day) {
            // The three parts of the birth date share a row and one button, the day's. The month
            // and year are looked up and used without a null check, so editorBoxes() must hold
            // both whenever it holds the day.
            addCombo(box);
            addCombo(*findBox(SheetField::BirthMonth));
            addCombo(*findBox(SheetField::BirthYear));
        } else {
            addCombo(box);
        }
        place(new QLabel(toQString(std::string(box.caption)), w), boxes, autoButton(box.field));
    }
    // The empty row below the last one takes the spare height, keeping the boxes together at the
    // top.
    grid->setRowStretch(perColumn, 1);
    return w;
}

// Only the mouse release on the overall label is consumed; all other events go on to QDialog.
bool PlayerEditorForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblOverall_ && event->type() == QEvent::MouseButtonRelease) {
        calcOverall();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

fs::path PlayerEditorForm::lists() const { return gameFolder_ / pathFromName(kListsFolder); }

// The folder of the list chosen now. Saving uses openSlot_ instead, because the choice may have
// moved since the player was opened.
fs::path PlayerEditorForm::slotFolder() const { return pathNoCase(lists(), fromQString(cmbTeamlist_->currentText())); }

void PlayerEditorForm::inform(const QString& title, const QString& text, Prompts::Icon icon) {
    prompts_.inform(this, title, text, icon);
}

// The inverse of writeSheet: a blank list entry becomes "-1" again, while an empty text box stays
// an empty string. Page fields are found by name, whichever page is in front.
PlayerSheet PlayerEditorForm::readSheet() const {
    PlayerSheet sheet;
    for (const EditorBox& box : editorBoxes()) {
        const QString name = controlName(box.field);
        if (auto* combo = findChild<QComboBox*>(name)) {
            sheet.set(box.field,
                      combo->currentText().isEmpty() ? std::string("-1") : fromQString(combo->currentText()));
        } else if (auto* edit = findChild<QLineEdit*>(name)) {
            sheet.set(box.field, fromQString(edit->text()));
        }
    }
    // Overall is a label, which the loop's searches for combo and line edits cannot find, so it is
    // read separately.
    sheet.set(SheetField::Overall, fromQString(lblOverall_->text()));
    return sheet;
}

// Shows a sheet without altering it. "-1" appears as a blank, and a value a list lacks is either
// added or shown as a blank, depending on the kind of box.
void PlayerEditorForm::writeSheet(const PlayerSheet& sheet) {
    for (const EditorBox& box : editorBoxes()) {
        const QString name = controlName(box.field);
        if (auto* combo = findChild<QComboBox*>(name)) {
            const QString text = shownItem(sheet.get(box.field));
            // The whole text must match, case included.
            int i = combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            // The club list and the salary list take what the player holds.
            if (i < 0 && (box.kind == BoxKind::Team || box.kind == BoxKind::Salary) && !text.isEmpty()) {
                combo->addItem(text);
                i = combo->count() - 1;
            }
            // Falls back to the blank entry. A list without one gets index -1 and shows nothing,
            // which readSheet also turns into "-1".
            if (i < 0) i = combo->findText(QString());
            combo->setCurrentIndex(i);
        } else if (auto* edit = findChild<QLineEdit*>(name)) {
            edit->setText(toQString(sheet.get(box.field)));
        }
    }
    lblOverall_->setText(toQString(sheet.get(SheetField::Overall)));
}

void PlayerEditorForm::keepPlaceWhenHidden() {
    // The window keeps the size it has with a player open and a new name
    // asked for, so that loading one or choosing NEW never makes it jump.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pages_, pageCaption_, cmdSave_, cmdPrev_, cmdNext_, txtTeam_, txtPlayer_}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

// Showing starts at the first page and leaves the caption's text alone, so callers follow it with
// cyclePage(0), and showSaved puts the former page back itself.
void PlayerEditorForm::showPages(bool shown) {
    pages_->setVisible(shown);
    pageCaption_->setVisible(shown);
    cmdSave_->setVisible(shown);
    cmdPrev_->setVisible(shown);
    cmdNext_->setVisible(shown);
    if (shown) {
        pages_->setCurrentIndex(0);
    }
}

// Takes -1, 0 or 1 and wraps round the three pages. The added 3 keeps the remainder from going
// negative: from page 0 one step back gives (0 - 1 + 3) % 3 = 2. Step 0 stays on the page and only
// renews its caption.
void PlayerEditorForm::cyclePage(int step) {
    if (!open_) return;
    const int i = (pages_->currentIndex() + step + 3) % 3;
    pages_->setCurrentIndex(i);
    const QString who =
        open_ ? toQString(open_->name) + (open_->isNew ? QStringLiteral(" (NEW)") : QString()) : QString();
    pageCaption_->setText(QString::fromLatin1(kPageNames[i]) + QStringLiteral(" - ") + who);
}

// With the flag down the list box's signal does nothing, and getTeams is called once when the
// filling is done.
void PlayerEditorForm::getTeamLists() {
    listsReady_ = false;
    formparts::fillListBox(cmbTeamlist_, editableSlots(lists()));
    getTeams();
    listsReady_ = true;
}

// Fills two boxes with the same clubs: the chooser at the top, which also gets NEW, and the Team
// box of the page, which does not. The chooser's former club is noted before the clearing so that
// it can be chosen again.
void PlayerEditorForm::getTeams() {
    const QString remembered = cmbTeam_->currentText();
    auto* playerClub = findChild<QComboBox*>(controlName(SheetField::Team));
    cmbTeam_->clear();
    playerClub->clear();
    cmbPlayer_->clear();
    if (cmbTeamlist_->currentIndex() < 0) return;
    std::vector<std::string> clubs;
    try {
        clubs = PlayerEditor(slotFolder(), thisYear_).clubs();
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    for (const std::string& c : clubs) {
        cmbTeam_->addItem(toQString(c));
        playerClub->addItem(toQString(c));
    }
    cmbTeam_->addItem(kNew);
    // A list without clubs leaves only NEW, so the box for a new club's name is opened at once.
    if (clubs.empty()) {
        cmbTeam_->setCurrentIndex(0);
        clubChosen();
        return;
    }
    // A former choice of NEW is not restored, and a club that is no longer listed is not found;
    // both lead to the first club.
    const int again = remembered.isEmpty() || remembered == kNew ? -1 : cmbTeam_->findText(remembered);
    cmbTeam_->setCurrentIndex(again >= 0 ? again : 0);
    playerClub->setCurrentIndex(0);
    // The chooser reacts to activated, which setCurrentIndex does not emit, so the players have to
    // be fetched by this call.
    clubChosen();
}

// Under NEW the players of the club chosen before stay listed, so one of them can be loaded with
// the new club's name on his sheet. Only an empty player box is given an entry of its own.
void PlayerEditorForm::clubChosen() {
    if (cmbTeam_->currentText() == kNew) {
        txtTeam_->show();
        if (cmbPlayer_->count() == 0) {
            cmbPlayer_->addItem(kNew);
            playerChosen();
        }
        return;
    }
    txtTeam_->hide();
    getPlayers();
}

void PlayerEditorForm::getPlayers() {
    // Signals are blocked so that clearing and adding do not run playerChosen for passing states;
    // it is called once at the end instead.
    cmbPlayer_->blockSignals(true);
    cmbPlayer_->clear();
    try {
        for (const std::string& p :
             PlayerEditor(slotFolder(), thisYear_).players(fromQString(cmbTeam_->currentText()))) {
            cmbPlayer_->addItem(toQString(p));
        }
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
    }
    // Added even when the read failed, so the box is never left empty and a new player can still
    // be entered.
    cmbPlayer_->addItem(kNew);
    cmbPlayer_->setCurrentIndex(0);
    cmbPlayer_->blockSignals(false);
    playerChosen();
}

// Changes only the button's caption and the name box. The open player stays on the pages until the
// button is pressed or newChosen closes him.
void PlayerEditorForm::playerChosen() {
    if (cmbPlayer_->currentText() == kNew) {
        cmdBegin_->setText(QStringLiteral("&Create Player"));
        txtPlayer_->show();
        txtPlayer_->setFocus();
    } else {
        cmdBegin_->setText(QStringLiteral("&Load Player"));
        txtPlayer_->hide();
    }
}

void PlayerEditorForm::getTemplates() {
    cmbTemplates_->clear();
    try {
        for (const std::string& t : templateNames(lists())) cmbTemplates_->addItem(toQString(t));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
    }
    // No template is preset, so fill asks for one before it does anything.
    cmbTemplates_->setCurrentIndex(-1);
}

// The baseline is read back from the boxes, not taken from the stored sheet. A stored value that a
// list can only show as a blank therefore does not count as a change right after loading.
void PlayerEditorForm::rememberShown() {
    shown_ = readSheet();
    shown_.set(SheetField::Overall, "");
}

// Compares the boxes with the baseline from rememberShown. Overall is emptied on both sides, so
// pressing Calc alone never makes the player count as changed.
bool PlayerEditorForm::changed() const {
    if (!open_) return false;
    // A new player is in no list until he is saved.
    if (open_->isNew) return true;
    PlayerSheet now = readSheet();
    now.set(SheetField::Overall, "");  // a shown sum, not a value
    return now != shown_;
}

// True when the caller may replace or drop the open player. A failed save makes the save step
// return false; callers then leave everything as it is.
bool PlayerEditorForm::settledChanges() {
    if (!changed()) return true;
    const QString who = toQString(open_->name) + (open_->isNew ? QStringLiteral(" (NEW)") : QString());
    return settleBeforeClosing(prompts_, this,
                               QStringLiteral("Do you wish to save the changes to ") + who + QStringLiteral("?"),
                               [this] { return saveOpenPlayer(); });
}

// Accept, reject and the close button all arrive here through QDialog, so returning early keeps
// the window open. A new player is closed, as changed() would report him for as long as he is
// open; a listed one gets the present boxes as his new baseline.
void PlayerEditorForm::done(int result) {
    if (!settledChanges()) return;
    if (open_ && open_->isNew) {
        closePlayer();  // dropped
    } else if (open_) {
        rememberShown();  // answered: not asked again
    }
    QDialog::done(result);
}

void PlayerEditorForm::newChosen() {
    if (!open_ || cmbPlayer_->currentText() != kNew) return;
    // The pages belong to the open player: they never stand under NEW.
    if (!settledChanges()) {
        // Puts the choice back on the open player, ignoring case. This change of index runs
        // playerChosen, which restores the button's caption and hides the name box. If the chooser
        // no longer lists him, NEW stays chosen.
        const int back = cmbPlayer_->findText(toQString(open_->name), Qt::MatchFixedString);
        if (back >= 0) cmbPlayer_->setCurrentIndex(back);
        return;
    }
    // A save lists the saved player again: NEW is what was chosen.
    if (const int at = cmbPlayer_->findText(kNew); at >= 0) cmbPlayer_->setCurrentIndex(at);
    closePlayer();
}

// The boxes keep their values while hidden; the next openPlayer overwrites them before they are
// shown.
void PlayerEditorForm::closePlayer() {
    open_.reset();
    showPages(false);
    pageCaption_->clear();
    lblOverall_->setText(QStringLiteral("0"));
}

// Loads the chosen player or creates one under NEW. Until settledChanges agrees, neither open_ nor
// the boxes are touched.
void PlayerEditorForm::openPlayer() {
    if (cmbPlayer_->currentIndex() < 0 || cmbTeamlist_->currentIndex() < 0) return;
    // Another player takes the boxes: the open one's changes first.
    if (!settledChanges()) return;
    // The club's name box keeps its text while hidden, so the text counts only when NEW is the
    // chosen club.
    const bool newClub = cmbTeam_->currentText() == kNew && !txtTeam_->text().isEmpty();
    try {
        // Fixed at this point: later saves go to this folder even if another list is chosen
        // meanwhile.
        openSlot_ = slotFolder();
        PlayerEditor editor(openSlot_, thisYear_);
        if (cmbPlayer_->currentText() == kNew) {
            // With "Reds" chosen, the new player goes to "Reds"; with NEW and "Blues" typed, to
            // "Blues"; with NEW and nothing typed, create is given an empty club name.
            const QString club = newClub ? txtTeam_->text() : cmbTeam_->currentText();
            OpenPlayer created =
                editor.create(typedText(txtPlayer_->text()), typedText(club == kNew ? QString() : club));
            open_ = std::move(created);
        } else {
            open_ = editor.load(fromQString(cmbPlayer_->currentText()));
        }
    } catch (const std::exception& e) {
        // Nothing opens: the boxes keep no other player's values on show.
        open_.reset();
        showPages(false);
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    // A copy, so that putting the typed club on it leaves open_->loaded as the editor returned it.
    // This also covers a listed player who is loaded while a new club is being named.
    PlayerSheet sheet = open_->loaded;
    if (newClub) sheet.set(SheetField::Team, fromQString(txtTeam_->text()));
    // The order counts: the baseline is read from the boxes, so they must be written first.
    // cyclePage(0) at the end gives the caption the new player's name.
    writeSheet(sheet);
    rememberShown();
    showPages(true);
    cyclePage(0);
}

void PlayerEditorForm::savePlayer() {
    if (saveOpenPlayer()) inform(kTitle, QStringLiteral("Save Complete"), Prompts::Icon::Information);
}

// Shared by the Save button and the question about unsaved changes. True means stored and shown
// again; on failure the boxes keep what was typed, so it can be corrected.
bool PlayerEditorForm::saveOpenPlayer() {
    if (!open_) return false;
    try {
        // Into the list he was opened from, whichever list is chosen now.
        PlayerEditor editor(openSlot_, thisYear_);
        // Typed text is kept exactly or refused, never turned into "?".
        if (const auto* club = findChild<QComboBox*>(controlName(SheetField::Team))) {
            // Called only for its check, the result is dropped. The club is the one list tested
            // this way because openPlayer can put a typed name into it.
            typedText(club->currentText(), findBox(SheetField::Team)->caption);
        }
        // Only the text boxes are found here; for a field shown as a list the search gives null
        // and it is passed over.
        for (const EditorBox& box : editorBoxes()) {
            if (const auto* edit = findChild<QLineEdit*>(controlName(box.field))) {
                typedText(edit->text(), box.caption);
            }
        }
        // showSaved afterwards takes the name and the loaded sheet from open_ as this call leaves
        // them.
        editor.save(*open_, readSheet());
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return false;
    }
    showSaved();
    return true;
}

void PlayerEditorForm::showSaved() {
    // The lists learn a new player or club; the saved player stays chosen
    // and on show, as stored.
    const QString club = toQString(open_->loaded.get(SheetField::Team));
    // Must come before writeSheet, because it empties and refills the Team box of the page. It
    // reads the list chosen now; if the player was opened from another, the searches below may
    // find nothing and the choice stays as getTeams made it.
    getTeams();
    const int clubAt = cmbTeam_->findText(club, Qt::MatchFixedString);
    // When the club is already the chosen one, getTeams has just listed its players, so a second
    // read is spared.
    if (clubAt >= 0 && clubAt != cmbTeam_->currentIndex()) {
        cmbTeam_->setCurrentIndex(clubAt);
        clubChosen();
    }
    const int playerAt = cmbPlayer_->findText(toQString(open_->name), Qt::MatchFixedString);
    if (playerAt >= 0) cmbPlayer_->setCurrentIndex(playerAt);
    writeSheet(open_->loaded);
    rememberShown();
    // showPages goes to the first page, so the page in use is noted and restored; saving from
    // Ratings stays on Ratings.
    const int page = pages_->currentIndex();
    showPages(true);
    pages_->setCurrentIndex(page);
    cyclePage(0);
}

// Works on the boxes as they stand, saved or not, and changes only the label.
void PlayerEditorForm::calcOverall() { lblOverall_->setText(QString::number(sheetOverall(readSheet()))); }

// Collects what the fills need besides the sheet. It returns nothing only when needModel is set
// and the chosen template cannot be loaded; without needModel such a failure is passed over and
// the context simply has no model.
std::optional<FillContext> PlayerEditorForm::fillContext(bool needModel) {
    FillContext context{random_};
    const QString chosen = cmbTemplates_->currentText();
    if (!chosen.isEmpty()) {
        // The last template is kept and used again while its name stays chosen, so its file is
        // read once for a run of button presses.
        if (!model_ || modelName_ != fromQString(chosen)) {
            try {
                model_ = loadTemplate(lists(), fromQString(chosen));
                modelName_ = fromQString(chosen);
            } catch (const std::exception& e) {
                // Drops the former template, whose values would otherwise be used under the newly
                // chosen name. It also makes the next call try to load again.
                model_.reset();
                if (needModel) {
                    reportFailure(prompts_, this, QStringLiteral("Auto Stat"), e);
                    return std::nullopt;
                }
            }
        }
        // The context points into the form's own members, so it has to be used before model_ or
        // locations_ changes. Both callers make a fresh one for each fill.
        if (model_) context.model = &*model_;
    }
    context.locations = locations_ ? &*locations_ : nullptr;
    context.locationsError = locationsError_;
    FillSliders& s = context.sliders;
    // Pairs with kSliders by position: sliders_[1] is Kicking and goes to s.kicking. The loop runs
    // over all sliders, so a slider added to the table needs its target added here at the same
    // place.
    int* values[] = {&s.overall, &s.kicking, &s.athleticism, &s.skill, &s.mark, &s.defence, &s.misc};
    for (std::size_t i = 0; i < sliders_.size(); ++i) *values[i] = sliders_[i]->value();
    context.targetYear = cmbTargetYear_->currentText().toInt();
    context.thisYear = thisYear_;
    return context;
}

// Fills the whole sheet, or only its empty fields when fillAll is false. It works on a copy read
// from the boxes and stores nothing, so the result counts as an unsaved change until Save.
void PlayerEditorForm::fill(bool fillAll) {
    if (cmbTemplates_->currentText().isEmpty()) {
        inform(QStringLiteral("Auto Stat"), QStringLiteral("Select a Template First"), Prompts::Icon::Information);
        cmbTemplates_->setFocus();
        return;
    }
    if (!open_) {
        inform(kTitle, QStringLiteral("Select or create a player first"), Prompts::Icon::Information);
        return;
    }
    auto context = fillContext(true);
    if (!context) return;
    PlayerSheet sheet = readSheet();
    const auto refused = fillStats(fillAll, sheet, *context);
    // Written back even after a refusal, so what was filled before it stays on show. The message
    // then comes with the focus on the field the refusal names.
    writeSheet(sheet);
    if (refused) {
        inform(QStringLiteral("Auto Stat"), messageText(refused->message.c_str()), Prompts::Icon::Information);
        if (auto* w = findChild<QWidget*>(controlName(refused->focus))) w->setFocus();
    }
}

void PlayerEditorForm::runButton(SheetField field) {
    // A single field's fill is tried even without a usable template; autoFill may refuse it with a
    // message of its own. There is no test for an open player, because these buttons are on pages
    // shown only while one is open.
    auto context = fillContext(false);
    if (!context) return;
    PlayerSheet sheet = readSheet();
    const auto refused = autoFill(field, sheet, *context);
    writeSheet(sheet);
    if (refused) {
        inform(QStringLiteral("Auto Stat"), messageText(refused->message.c_str()), Prompts::Icon::Information);
        if (auto* w = findChild<QWidget*>(controlName(refused->focus))) w->setFocus();
    }
}

void PlayerEditorForm::copyList() {
    if (cmbTeamlist_->currentIndex() < 0) return;
    const QString slot = cmbTeamlist_->currentText();
    // For a list "default2020" the suggested name is "default2020_1". Cancelling and leaving the
    // name empty both end without a copy.
    const auto answer = prompts_.askText(this, QStringLiteral("Copy List"), QStringLiteral("Enter name of new list"),
                                         slot + QStringLiteral("_1"));
    if (!answer || answer->isEmpty()) return;
    try {
        copyRosterList(lists(), fromQString(slot), typedText(*answer));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    inform(QStringLiteral("List Copy"), QStringLiteral("List Copied. Choose the list on the left to start using it"),
           Prompts::Icon::Information);
    // Read again so that the new list appears among the choices.
    getTeamLists();
}

void PlayerEditorForm::deletePlayer() {
    if (cmbPlayer_->currentIndex() < 0 || cmbPlayer_->currentText() == kNew) {
        inform(QStringLiteral("No Team Selected"), QStringLiteral("You have not selected a player to delete"),
               Prompts::Icon::Information);
        return;
    }
    const QString name = cmbPlayer_->currentText();
    if (!prompts_.askYesNo(this, QStringLiteral("Delete Player"),
                           QStringLiteral("Are you sure you want to delete ") + name)) {
        return;
    }
    try {
        PlayerEditor(slotFolder(), thisYear_).deletePlayer(fromQString(name));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    // The pages close only when the deleted player is the one on them. A new player stays open,
    // since he is not in the list yet and cannot be the one deleted.
    if (open_ && !open_->isNew && toQString(open_->name) == name) {
        open_.reset();
        showPages(false);
    }
    // Keeps the club chosen if it is still listed, otherwise shows the first one.
    getTeams();
}

void PlayerEditorForm::deleteClub() {
    if (cmbTeam_->currentIndex() < 0 || cmbTeam_->currentText() == kNew) {
        inform(QStringLiteral("No Team Selected"), QStringLiteral("You have not selected a team to delete"),
               Prompts::Icon::Information);
        return;
    }
    const QString club = cmbTeam_->currentText();
    if (!prompts_.askYesNo(this, QStringLiteral("Delete Team and Players"),
                           QStringLiteral("Are you sure you want to delete the team ") + club +
                               QStringLiteral(" and all of its players?"))) {
        return;
    }
    try {
        PlayerEditor(slotFolder(), thisYear_).deleteClub(fromQString(club));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return;
    }
    // The open player is closed whichever club he belongs to, and without a question about unsaved
    // changes.
    open_.reset();
    showPages(false);
    inform(QStringLiteral("Delete Team and Players"), QStringLiteral("Team deleted"), Prompts::Icon::Information);
    // Clears the choice so that getTeams remembers no club and starts at the first one left.
    cmbTeam_->setCurrentIndex(-1);
    getTeams();
}

}  // namespace quendara

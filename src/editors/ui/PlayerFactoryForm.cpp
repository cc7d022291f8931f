/*
 * Lets the user put one player together from boxes and sliders and save the result into a roster
 * list or as a template. The widgets hold the working copy: formState() reads them into a
 * FactoryInputs, a generator or the PlayerFactory changes that value, and showState() writes it
 * back, so a change that throws leaves the boxes alone. A save and Auto Fill read through
 * checkedState() instead, which refuses typed boxes that formState() would leave unset. An unset
 * value is an empty optional or kNotSet in the state and a blank in the widgets. The panels must
 * be built before their lists are filled, and saved_ holds the snapshot that closing compares with
 * the form.
 */
#include "editors/ui/PlayerFactoryForm.h"

#include "data/ui/Failure.h"
#include "data/ui/WindowClose.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "data/FileNames.h"
#include "data/GameFolder.h"
#include "data/NameChecks.h"
#include "data/OleDate.h"
#include "data/ui/Controls.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"
#include "development/generation/Positions.h"
#include "development/generation/RatingGeneration.h"
#include "editors/factory/FactoryBoxes.h"
#include "editors/factory/FactorySaveTarget.h"
#include "editors/factory/PlayerFactory.h"
#include "editors/factory/ScriptFile.h"
#include "editors/factory/ScriptRun.h"
#include "editors/players/PlayerSheet.h"
#include "editors/ui/FormParts.h"
#include "editors/ui/TypedChanges.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

const QString kTitle = QStringLiteral("Player Factory");

// Pairs the object name a widget is given with the text shown beside it.
struct BoxDef {
    const char* name;
    const char* caption;
};
// The rating boxes' names, in the order of RatingBox; their captions are
// the logic's, which names them when it refuses one.
constexpr std::array<const char*, kRatingBoxes> kBoxNames = {
    "cmbPlkick",     "cmbPskick",   "cmbPgoalaccgrnd", "cmbPgoalaccset", "cmbPkickmax",  "cmbPhitout",
    "cmbPhball",     "cmbPcrumbs",  "cmbPclear",       "cmbPgoalsense",  "cmbPfreekick", "cmbPmarkcon",
    "cmbPmarkuncon", "cmbPdefgrnd", "cmbPdefair",      "cmbPdefone",     "cmbPdisc",     "cmbPtack",
    "cmbPstrength",  "cmbPspeed",   "cmbPagility",     "cmbPhealth",     "cmbPshortper", "cmbPlongper",
    "cmbPhballper",  "cmbPrunper",  "cmbPleader",      "cmbPInj",        "cmbPrep",
};

// Section sliders in the order of Section.
constexpr std::array<BoxDef, kSectionSliders> kSectionDefs = {{
    {"scKicking", "Kicking"},
    {"scAth", "Athleticism"},
    {"scSkill", "Skill"},
    {"scMark", "Mark"},
    {"scDef", "Defence"},
    {"scMisc", "Misc"},
}};
// Object names of the value labels, matched to kSectionDefs by index: entry 1, "lblGAth", shows
// the value of "scAth".
constexpr std::array<const char*, kSectionSliders> kSectionLabels = {"lblGKicking", "lblGAth", "lblGSkill",
                                                                     "lblGMark",    "lblGDef", "lblGMisc"};
// Looked up by the numeric value of Section, so the order must stay that of the enum. It differs
// from the order in which buildSkills() lays the groups out.
constexpr std::array<const char*, kSectionSliders> kShuffleNames = {
    "cmdShuffle_Kicking", "cmdShuffle_Ath", "cmdShuffle_Skill", "cmdShuffle_Mark", "cmdShuffle_Def", "cmdShuffle_Misc"};

// Development zones: r, bf, b, c, f, ff, k, nk.
constexpr std::array<const char*, 8> kZoneCaptions = {"R", "BF", "B", "C", "F", "FF", "K", "NK"};
// formState() and showState() tie the first six positions to impr.field[0] to [5], the seventh to
// impr.k and the eighth to impr.nk. Moving an entry here without moving it in the other zone
// arrays would put a caption or name on the wrong zone.
constexpr std::array<const char*, 8> kImprSliders = {"scImpr_r", "scImpr_BF", "scImpr_B", "scImpr_C",
                                                     "scImpr_F", "scImpr_FF", "scImpr_K", "scImpr_NK"};
constexpr std::array<const char*, 8> kImprLabels = {"lblImpr_r", "lblImpr_bf", "lblImpr_b", "lblImpr_c",
                                                    "lblImpr_f", "lblImpr_ff", "lblImpr_k", "lblImpr_nk"};
constexpr std::array<const char*, 8> kPlimBoxNames = {"txt_R", "txt_BF", "txt_B", "txt_C",
                                                      "txt_F", "txt_FF", "txt_K", "txt_NK"};

// The leading "-1" is turned into a blank by fillForms(). "N/A" stays a value of its own and is
// not the same as unset.
const QStringList kStates = {"-1", "N/A", "VIC", "SA", "WA", "NSW", "QLD", "TAS", "ACT", "NT", "Ireland", "OTH"};
const QStringList kPositionNames = {"-1", "Forward Fifty", "Forward", "Center", "Back", "Back Fifty", "Ruck"};

// Works the year out anew at each call. It ends the year lists and stands in for a target year
// that cannot be read.
int thisYear() { return civilFromOle(todayOle()).y; }

QComboBox* combo(const char* name, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLineEdit* edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// Both ends are included, and a step that does not land on the upper end stops below it: 0 to 10
// by 3 gives 0, 3, 6, 9. The step must be above zero or the loop would not end.
void addRange(QComboBox* c, int from, int to, int step = 1) {
    for (int v = from; v <= to; v += step) c->addItem(QString::number(v));
}

// The form's "-1" (unset) shows as a blank box, never as a raw value.
QString shown(const QString& text) { return text == QStringLiteral("-1") ? QString() : text; }

// A slider with the label that shows its value (none while unset).
QSlider* slider(const char* name, const char* label, int low, int high, int start, QWidget* parent,
                QLabel** valueLabel) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(low, high);
    s->setValue(start);
    s->setMinimumWidth(110);
    // The start value was set before the label existed and before any connection, so the label
    // gets its first text here. A start of -1 gives an empty label.
    auto* l = ui::label(parent, label, shown(QString::number(start)));
    l->setMinimumWidth(28);
    // The label is the connection's context object, so the lambda is dropped when the label is
    // destroyed and cannot write to a dead widget.
    QObject::connect(s, &QSlider::valueChanged, l, [l](int v) { l->setText(shown(QString::number(v))); });
    *valueLabel = l;
    return s;
}

// The lists take only their own items: a value they lack leaves them as
// they are.
void selectText(QComboBox* c, const QString& text) {
    // An unset value is looked up as the blank item, because fillForms() has blanked the "-1"
    // entries. MatchFixedString ignores case, so "vic" selects "VIC".
    const int at = c->findText(shown(text), Qt::MatchFixedString);
    if (at >= 0) c->setCurrentIndex(at);
}
// A number is matched by its decimal text, so 180 selects the item "180"; a number outside the
// list's range changes nothing.
void selectNumber(QComboBox* c, int v) { selectText(c, QString::number(v)); }
// An empty optional goes through its stored form, which selects the blank item where the list has
// one.
void selectNumber(QComboBox* c, const std::optional<int>& v) { selectNumber(c, toStored(v)); }

// A blank item is no number, so toInt() fails and the result is kNotSet; "180" gives 180.
int numberOf(const QComboBox* c) {
    bool ok = false;
    const int v = c->currentText().toInt(&ok);
    return ok ? v : kNotSet;
}
std::optional<int> chosenNumber(const QComboBox* c) { return fromStored(numberOf(c)); }

// A box with no selection and a box on its blank item both give "-1", the stored mark for unset,
// which chosenText() then turns into an empty optional.
std::string textOf(const QComboBox* c) {
    return c->currentIndex() < 0 || c->currentText().isEmpty() ? std::string("-1") : fromQString(c->currentText());
}
std::optional<std::string> chosenText(const QComboBox* c) { return fromStored(textOf(c)); }

// A blank box, or one holding "-1", leaves the value to the factory.
std::optional<std::string> typedText(const QLineEdit* e) {
    // Trimming comes first, so a box holding nothing but spaces counts as blank.
    const QString t = e->text().trimmed();
    return t.isEmpty() ? std::nullopt : fromStored(fromQString(t));
}

// The key position box: "-1" (unset), "Yes" or "No".
std::optional<bool> keyOf(const QComboBox* c) {
    const QString t = c->currentText();
    if (c->currentIndex() < 0 || (t != "Yes" && t != "No")) return std::nullopt;
    return t == "Yes";
}

// The reverse of keyOf(). The "-1" for an unset key ends up on the blank item, since selectText()
// passes it through shown().
QString keyText(const std::optional<bool>& key) { return !key ? QStringLiteral("-1") : *key ? "Yes" : "No"; }

// Ten significant digits without trailing zeros: 250000.0 becomes "250000" and 2.5 stays "2.5". A
// stored -1.0 becomes exactly "-1", which shown() needs in order to recognise it as unset.
QString number(double v) { return QString::number(v, 'g', 10); }

}  // namespace

// The order matters: the name and town tables are read before factory_ is made with pointers to
// them, the panels are built before they are filled, and the snapshot is taken last, when the
// boxes hold their first values.
PlayerFactoryForm::PlayerFactoryForm(fs::path gameFolder, Random& random, QWidget* parent, Prompts& prompts)
    : QWidget(parent, Qt::Window), gameFolder_(std::move(gameFolder)), random_(random), prompts_(prompts) {
    // No widget shows the base values. The form carries them itself: formState() copies them out
    // and showState() puts them back.
    baseValues_.fill(kNotSet);
    setObjectName(QStringLiteral("frmPlayerFactory"));
    setWindowTitle(kTitle);
    const GameFolder folder(gameFolder_);
    // Names and home towns are needed only when a save draws them; without
    // them Auto Fill says what is missing and why it could not be read.
    try {
        // The two tables are read in separate try blocks, so that a failure of one does not keep
        // the other from loading.
        names_ = storeNames(folder.data());
    } catch (const std::exception& e) {
        tablesProblem_ = e.what();
    }
    try {
        locations_ = storeLocations(folder.data());
    } catch (const std::exception& e) {
        // A line break goes in between only if the names failed as well, so one failure gives one
        // line and two failures give two.
        tablesProblem_ += (tablesProblem_.empty() ? "" : "\n") + std::string(e.what());
    }
    // The pointers lead into the optionals names_ and locations_, or are null where a table did
    // not load. Those members must therefore not be reset or reassigned while factory_ may still
    // use them.
    factory_ = std::make_unique<PlayerFactory>(folder.lists(), folder.data() / pathFromName(kCareerStatsDb), random_,
                                               names_ ? &*names_ : nullptr, locations_ ? &*locations_ : nullptr);

    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    buildLeft(left);
    buildSkills(middle);
    buildDetails(middle);
    buildDevelopment(middle);
    middle->addStretch();
    top->addLayout(left);
    top->addLayout(middle, 1);
    root->addLayout(top, 1);
    buildSave(root);
    addCloseRow(this, root);

    // The fixed lists are filled before the rosters: fillForms() blanks each "-1" item in the
    // combo boxes it finds, and names loaded from disk afterwards are not touched by that.
    fillForms();
    getRosters();
    getTemplates();
    // One size for the skills, the details and the development.
    holdSizeAcrossPages(this, 3, [this](int i) {
        // Page 0 consists of two panels, the section sliders and the rating boxes, so both follow
        // the same condition, as they do in showView().
        fraSkills_->setVisible(i == 0);
        fraAdvanced_->setVisible(i == 0);
        fraDetails_->setVisible(i == 1);
        fraDev_->setVisible(i == 2);
    });
    optSkills_->setChecked(true);
    // The callback above changes which panels are visible, so the view is set again from the radio
    // buttons.
    showView();
    // Makes the freshly filled form the baseline, so that closing it untouched asks nothing.
    rememberSaved();
}

// Defined here, where PlayerFactory is a complete type, as destroying the object that factory_
// owns requires.
PlayerFactoryForm::~PlayerFactoryForm() = default;

// Builds the left column: roster choice, template choice, overall skill, settings and view. The
// connections come at the end, once the widgets they name exist.
void PlayerFactoryForm::buildLeft(QVBoxLayout* column) {
    auto* step1 = new QGroupBox(QStringLiteral("1. Choose Roster Slot to Use"), this);
    auto* g1 = new QGridLayout(step1);
    cmbTeamlist_ = combo("cmbTeamlist", step1);
    cmbTeam_ = combo("cmbTeam", step1);
    cmbPlayer_ = combo("cmbPlayer", step1);
    // Keeps room for about sixteen characters, so the box does not shrink to nothing while no
    // players are listed.
    cmbPlayer_->setMinimumContentsLength(16);
    auto* cmdDelete = formparts::button(QStringLiteral("<< Del"), "cmdDelete");
    auto* cmdDelTeam = formparts::button(QStringLiteral("<< Del"), "cmdDelTeam");
    auto* cmdDelPlayer = formparts::button(QStringLiteral("<< Del"), "cmdDelPlayer");
    g1->addWidget(new QLabel(QStringLiteral("Roster Slot to Use"), step1), 0, 0);
    g1->addWidget(cmbTeamlist_, 0, 1);
    g1->addWidget(cmdDelete, 0, 2);
    g1->addWidget(new QLabel(QStringLiteral("Choose Team:"), step1), 1, 0);
    g1->addWidget(cmbTeam_, 1, 1);
    g1->addWidget(cmdDelTeam, 1, 2);
    g1->addWidget(new QLabel(QStringLiteral("Choose Player:"), step1), 2, 0);
    g1->addWidget(cmbPlayer_, 2, 1);
    g1->addWidget(cmdDelPlayer, 2, 2);
    column->addWidget(step1);

    auto* step2 =
        new QGroupBox(QStringLiteral("2. Choose Player Create Option. Either Template or Player based"), this);
    auto* g2 = new QGridLayout(step2);
    cmbTemplates_ = combo("cmbTemplates", step2);
    auto* cmdApply = formparts::button(QStringLiteral("<< Apply"), "cmdApply");
    chkSkills_ = new QCheckBox(QStringLiteral("Player Skills"), step2);
    chkSkills_->setObjectName(QStringLiteral("chkSkills"));
    chkDetails_ = new QCheckBox(QStringLiteral("Player Details"), step2);
    chkDetails_->setObjectName(QStringLiteral("chkDetails"));
    chkDev_ = new QCheckBox(QStringLiteral("Development"), step2);
    chkDev_->setObjectName(QStringLiteral("chkDev"));
    chkSkills_->setChecked(true);
    g2->addWidget(new QLabel(QStringLiteral("Templates:"), step2), 0, 0);
    g2->addWidget(cmbTemplates_, 0, 1);
    g2->addWidget(cmdApply, 0, 2);
    g2->addWidget(new QLabel(QStringLiteral("Use Template Values:"), step2), 1, 0);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(chkSkills_);
    ticks->addWidget(chkDetails_);
    ticks->addWidget(chkDev_);
    g2->addLayout(ticks, 1, 1, 1, 2);
    column->addWidget(step2);

    auto* step3 =
        new QGroupBox(QStringLiteral("3. Choose Player Skill Compared to Player Create Option Selected"), this);
    auto* g3 = new QGridLayout(step3);
    QLabel* lblSkill = nullptr;
    QLabel* lblVar = nullptr;
    // The starting values 50 and 5 last only until fillForms(), which shows a blank FactoryInputs
    // and so sets both sliders to that type's own defaults.
    slSkill_ = slider("slSkill", "lblSkill", 1, 100, 50, step3, &lblSkill);
    slVar_ = slider("slVar", "lblVar", 0, 99, 5, step3, &lblVar);
    auto* cmd3Set = formparts::button(QStringLiteral("Set"), "cmd3Set");
    g3->addWidget(new QLabel(QStringLiteral("Worse Player"), step3), 0, 0);
    g3->addWidget(slSkill_, 0, 1);
    g3->addWidget(new QLabel(QStringLiteral("Better Player"), step3), 0, 2);
    g3->addWidget(lblSkill, 0, 3);
    g3->addWidget(new QLabel(QStringLiteral("Variation %"), step3), 1, 0);
    g3->addWidget(slVar_, 1, 1);
    g3->addWidget(lblVar, 1, 3);
    g3->addWidget(cmd3Set, 1, 2);
    column->addWidget(step3);

    auto* settings = new QGroupBox(QStringLiteral("Settings"), this);
    auto* gs = new QGridLayout(settings);
    auto* cmdClear = formparts::button(QStringLiteral("Clear All"), "cmdClear");
    auto* cmdAutoFill = formparts::button(QStringLiteral("Auto Fill"), "cmdAutoFill");
    cmbPTargetYear_ = combo("cmbPTargetYear", settings);
    auto* cmdOpenFile = formparts::button(QStringLiteral("Run Player Create Script"), "cmdOpenFile");
    gs->addWidget(cmdClear, 0, 0);
    gs->addWidget(cmdAutoFill, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Target Year:"), settings), 1, 0);
    gs->addWidget(cmbPTargetYear_, 1, 1);
    gs->addWidget(cmdOpenFile, 2, 0, 1, 2);
    column->addWidget(settings);

    auto* view = new QGroupBox(QStringLiteral("Choose View"), this);
    auto* gv = new QHBoxLayout(view);
    optSkills_ = new QRadioButton(QStringLiteral("Skills"), view);
    optSkills_->setObjectName(QStringLiteral("optSkills"));
    optPlayerDetails_ = new QRadioButton(QStringLiteral("Player Details"), view);
    optPlayerDetails_->setObjectName(QStringLiteral("optPlayerDetails"));
    optDev_ = new QRadioButton(QStringLiteral("Development Ratings"), view);
    optDev_->setObjectName(QStringLiteral("optDev"));
    gv->addWidget(optSkills_);
    gv->addWidget(optPlayerDetails_);
    gv->addWidget(optDev_);
    column->addWidget(view);
    column->addStretch();

    // activated is sent for a choice made by the user and not when code changes the index, so
    // refilling the boxes does not start further loads. The refill methods therefore call the next
    // step themselves: getRosters() calls getTeams(), which calls getPlayers().
    connect(cmbTeamlist_, &QComboBox::activated, this, &PlayerFactoryForm::getTeams);
    connect(cmbTeam_, &QComboBox::activated, this, &PlayerFactoryForm::getPlayers);
    connect(cmbPlayer_, &QComboBox::activated, this, &PlayerFactoryForm::loadPlayer);
    connect(cmdApply, &QPushButton::clicked, this, &PlayerFactoryForm::applyTemplate);
    connect(cmdDelete, &QPushButton::clicked, this, &PlayerFactoryForm::deleteList);
    connect(cmdDelTeam, &QPushButton::clicked, this, &PlayerFactoryForm::deleteTeam);
    connect(cmdDelPlayer, &QPushButton::clicked, this, &PlayerFactoryForm::deletePlayer);
    // Does the same as the Set button of step 4. setRatings() gets the whole state, with the skill
    // and variation sliders and the six section sliders in it.
    connect(cmd3Set, &QPushButton::clicked, this,
            [this] { changeState([this](FactoryInputs& f) { setRatings(random_, f); }); });
    connect(cmdClear, &QPushButton::clicked, this, &PlayerFactoryForm::clearAll);
    connect(cmdAutoFill, &QPushButton::clicked, this, &PlayerFactoryForm::autoFill);
    connect(cmdOpenFile, &QPushButton::clicked, this, &PlayerFactoryForm::runScript);
    for (QRadioButton* o : {optSkills_, optPlayerDetails_, optDev_}) {
        // Switching the view toggles two buttons, the old one off and the new one on. Reacting to
        // "on" alone runs showView() once per switch.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showView();
        });
    }
}

// Builds both panels of the Skills view: the six section sliders, and the rating boxes with a
// Shuffle button for each section.
void PlayerFactoryForm::buildSkills(QVBoxLayout* column) {
    fraSkills_ = new QGroupBox(QStringLiteral("4. Comparison Override"), this);
    auto* g = new QGridLayout(fraSkills_);
    for (int i = 0; i < kSectionSliders; ++i) {
        QLabel* shown = nullptr;
        sections_[static_cast<std::size_t>(i)] =
            slider(kSectionDefs[static_cast<std::size_t>(i)].name, kSectionLabels[static_cast<std::size_t>(i)], 1, 100,
                   50, fraSkills_, &shown);
        // Three sections go on a row and each takes three grid columns for caption, slider and
        // value. Section 4, for example, lands on row 1 in columns 3, 4 and 5.
        g->addWidget(new QLabel(QLatin1String(kSectionDefs[static_cast<std::size_t>(i)].caption), fraSkills_), i / 3,
                     (i % 3) * 3);
        g->addWidget(sections_[static_cast<std::size_t>(i)], i / 3, (i % 3) * 3 + 1);
        g->addWidget(shown, i / 3, (i % 3) * 3 + 2);
    }
    auto* cmd4Set = formparts::button(QStringLiteral("Set"), "cmd4Set");
    // Sits on row 2, below the two rows of sliders, and spans the nine columns they use.
    g->addWidget(cmd4Set, 2, 0, 1, 9, Qt::AlignRight);
    connect(cmd4Set, &QPushButton::clicked, this,
            [this] { changeState([this](FactoryInputs& f) { setRatings(random_, f); }); });
    column->addWidget(fraSkills_);

    fraAdvanced_ = new QGroupBox(QStringLiteral("4. Advanced View"), this);
    auto* a = new QGridLayout(fraAdvanced_);
    a->setVerticalSpacing(3);
    // One column per section, its Shuffle button at the foot.
    struct Group {
        Section section;
        int first;
        int count;
    };
    // Each entry is a run of consecutive RatingBox values: first index and length. Together the
    // runs must cover every box once, here 5 + 6 + 2 + 5 + 4 + 7 = 29. A box left out would leave
    // a null pointer in ratings_, which formState() and showState() go through from end to end.
    const Group groups[] = {{Section::Kicking, 0, 5},  {Section::Skill, 5, 6},        {Section::Mark, 11, 2},
                            {Section::Defence, 13, 5}, {Section::Athleticism, 18, 4}, {Section::Misc, 22, 7}};
    int gridColumn = 0;
    int gridRow = 0;
    for (const Group& grp : groups) {
        // Starts a new pair of grid columns when the group and its Shuffle button would pass 14
        // rows. Kicking takes 6 rows and Skill 7, so Mark would need 13 + 3 = 16 and moves on.
        // Mark, Defence and Athleticism then fill exactly 3 + 6 + 5 = 14, and Misc gets the third
        // pair to itself.
        if (gridRow + grp.count + 1 > 14) {
            gridColumn += 2;
            gridRow = 0;
        }
        for (int k = 0; k < grp.count; ++k) {
            const auto box = static_cast<std::size_t>(grp.first + k);
            // Any text is taken as typed; a save refuses what is off the scale.
            auto* e = edit(kBoxNames[box], fraAdvanced_);
            e->setMaximumWidth(60);
            // Stored by RatingBox value and not by place on the panel, so the layout can change
            // without moving a rating to another box.
            ratings_[box] = e;
            auto* caption =
                new QLabel(toQString(std::string(ratingBoxCaption(static_cast<RatingBox>(box)))), fraAdvanced_);
            caption->setBuddy(e);
            a->addWidget(caption, gridRow, gridColumn);
            a->addWidget(e, gridRow, gridColumn + 1);
            ++gridRow;
        }
        auto* shuffle =
            formparts::button(QStringLiteral("Shuffle"), kShuffleNames[static_cast<std::size_t>(grp.section)]);
        a->addWidget(shuffle, gridRow, gridColumn + 1);
        ++gridRow;
        // Copied for the lambda, because grp refers to a local array that is gone by the time the
        // button is pressed.
        const Section section = grp.section;
        connect(shuffle, &QPushButton::clicked, this, [this, section] {
            changeState([this, section](FactoryInputs& f) { shuffleSection(random_, f, section); });
        });
    }
    column->addWidget(fraAdvanced_);
}

// Builds the details panel as two columns of captioned boxes. The combo boxes are still empty
// here; fillForms() gives them their items, and getTeams() fills the club list.
void PlayerFactoryForm::buildDetails(QVBoxLayout* column) {
    fraDetails_ = new QGroupBox(QStringLiteral("6. Remaining Player Details"), this);
    auto* f = new QGridLayout(fraDetails_);
    cmbPTeam_ = combo("cmbPTeam", fraDetails_);
    txtPTeam_ = edit("txtPTeam", fraDetails_);
    cmbPHeight_ = combo("cmbPHeight", fraDetails_);
    cmbPWeight_ = combo("cmbPWeight", fraDetails_);
    cmbPDay_ = combo("cmbPDay", fraDetails_);
    cmbPMonth_ = combo("cmbPMonth", fraDetails_);
    cmbPYear_ = combo("cmbPYear", fraDetails_);
    cmbLineup_ = combo("cmbLineup", fraDetails_);
    cmbContract_ = combo("cmbContract", fraDetails_);
    cmbSalary_ = combo("cmbSalary", fraDetails_);
    cmbNo_ = combo("cmbNo", fraDetails_);
    cmbDebut_ = combo("cmbDebut", fraDetails_);
    cmbState_ = combo("cmbState", fraDetails_);
    txtTown_ = edit("txtTown", fraDetails_);
    cmbPType_ = combo("cmbPType", fraDetails_);
    cmbPPreferred_ = combo("cmbPPreferred", fraDetails_);
    cmbPSecondary_ = combo("cmbPSecondary", fraDetails_);
    cmbPThird_ = combo("cmbPThird", fraDetails_);
    cmbPKey_ = combo("cmbPKey", fraDetails_);
    auto* dob = new QHBoxLayout;
    dob->addWidget(cmbPDay_);
    dob->addWidget(cmbPMonth_);
    dob->addWidget(cmbPYear_);
    // The order of these pairs is the order on screen. Adding a pair moves what follows it down,
    // as the rows are counted and not fixed.
    const std::pair<const char*, QWidget*> left[] = {{"Team:", cmbPTeam_},         {"Newly Created Team", txtPTeam_},
                                                     {"Height:", cmbPHeight_},     {"Weight:", cmbPWeight_},
                                                     {"Lineup Type:", cmbLineup_}, {"Contract:", cmbContract_},
                                                     {"Salary:", cmbSalary_},      {"Number:", cmbNo_}};
    const std::pair<const char*, QWidget*> right[] = {{"Debut:", cmbDebut_},
                                                      {"State:", cmbState_},
                                                      {"Town:", txtTown_},
                                                      {"Player Type:", cmbPType_},
                                                      {"Preferred Pos:", cmbPPreferred_},
                                                      {"Secondary Pos:", cmbPSecondary_},
                                                      {"Third Pos:", cmbPThird_},
                                                      {"Key Position:", cmbPKey_}};
    int row = 0;
    // Each caption is its box's buddy: a refusal names the box by it.
    for (const auto& [caption, w] : left) {
        auto* label = new QLabel(QLatin1String(caption), fraDetails_);
        label->setBuddy(w);
        f->addWidget(label, row, 0);
        f->addWidget(w, row++, 1);
    }
    // The left pairs take rows 0 to 7, so the birth date falls on row 8. Its caption has no buddy,
    // since three boxes share it.
    f->addWidget(new QLabel(QStringLiteral("Birth Date (d/m/y):"), fraDetails_), row, 0);
    f->addLayout(dob, row, 1);
    // The right column starts again at the top. Its eight pairs also end at row 7, which puts
    // Clear Details on row 8 beside the birth date.
    row = 0;
    for (const auto& [caption, w] : right) {
        auto* label = new QLabel(QLatin1String(caption), fraDetails_);
        label->setBuddy(w);
        f->addWidget(label, row, 2);
        f->addWidget(w, row++, 3);
    }
    auto* cmdClearDetails = formparts::button(QStringLiteral("Clear Details"), "cmdClearDetails");
    f->addWidget(cmdClearDetails, row, 3);
    // clearDetails() works on the state and not on the widgets; the boxes go blank when
    // changeState() shows the result.
    connect(cmdClearDetails, &QPushButton::clicked, this,
            [this] { changeState([](FactoryInputs& form) { form.clearDetails(); }); });
    column->addWidget(fraDetails_);
}

// Builds the development panel: potential, games played, and a row with an improvement slider and
// a Plim box for each of the eight zones.
void PlayerFactoryForm::buildDevelopment(QVBoxLayout* column) {
    fraDev_ = new QGroupBox(QStringLiteral("5. Development Ratings"), this);
    auto* g = new QGridLayout(fraDev_);
    QLabel* lblPotential = nullptr;
    QLabel* lblGames = nullptr;
    // The lower end of the range is kNotSet itself, so the leftmost position means unset and shows
    // no number. This holds for the games and improvement sliders too.
    scPotential_ = slider("scPotential", "lblPotential", kNotSet, 100, kNotSet, fraDev_, &lblPotential);
    scGames_ = slider("scGames", "lblGames", kNotSet, 450, kNotSet, fraDev_, &lblGames);
    g->addWidget(new QLabel(QStringLiteral("Overall Potential"), fraDev_), 0, 0);
    g->addWidget(scPotential_, 0, 1);
    g->addWidget(lblPotential, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Games Played"), fraDev_), 1, 0);
    g->addWidget(scGames_, 1, 1);
    g->addWidget(lblGames, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Improvement"), fraDev_), 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Plim"), fraDev_), 2, 3);
    for (std::size_t i = 0; i < 8; ++i) {
        QLabel* shown = nullptr;
        impr_[i] = slider(kImprSliders[i], kImprLabels[i], kNotSet, 10, kNotSet, fraDev_, &shown);
        plim_[i] = edit(kPlimBoxNames[i], fraDev_);
        plim_[i]->setMaximumWidth(80);
        // Rows 0 to 2 hold the two sliders and the headings, so the zones take rows 3 to 10 and
        // the Generate buttons follow on row 11. A ninth zone would collide with those buttons.
        const int r = 3 + static_cast<int>(i);
        g->addWidget(new QLabel(QLatin1String(kZoneCaptions[i]), fraDev_), r, 0);
        g->addWidget(impr_[i], r, 1);
        g->addWidget(shown, r, 2);
        g->addWidget(plim_[i], r, 3);
    }
    auto* cmdImpr = formparts::button(QStringLiteral("Generate Impr"), "cmdImpr");
    auto* cmdPlim = formparts::button(QStringLiteral("Generate Plim"), "cmdPlim");
    g->addWidget(cmdImpr, 11, 1);
    g->addWidget(cmdPlim, 11, 3);
    connect(cmdImpr, &QPushButton::clicked, this,
            [this] { changeState([this](FactoryInputs& f) { calcPots(random_, f); }); });
    connect(cmdPlim, &QPushButton::clicked, this,
            [this] { changeState([this](FactoryInputs& f) { calcInitialPlim(random_, f); }); });
    column->addWidget(fraDev_);
}

// Builds the save strip, with the boxes for a new list's name hidden until NEW is the save slot.
void PlayerFactoryForm::buildSave(QVBoxLayout* column) {
    auto* step7 = new QGroupBox(QStringLiteral("7. Save"), this);
    auto* g = new QGridLayout(step7);
    cmbSaveSlot_ = combo("cmbSaveSlot", step7);
    lblnewslot_ = ui::label(step7, "lblnewslot", QStringLiteral("New Save Slot"));
    txtSaveSlot_ = edit("txtSaveSlot", step7);
    txtName_ = edit("txtName", step7);
    txtTemplate_ = edit("txtTemplate", step7);
    chkOverride_ = new QCheckBox(QStringLiteral("Override values"), step7);
    chkOverride_->setObjectName(QStringLiteral("chkOverride"));
    auto* cmdSave = formparts::button(QStringLiteral("Save"), "cmdSave");
    auto* cmdSaveTemplate = formparts::button(QStringLiteral("Save as Template"), "cmdSaveTemplate");
    // One strip across the foot of the form, so that the panels above keep
    // the width.
    g->addWidget(new QLabel(QStringLiteral("Save Slot"), step7), 0, 0);
    g->addWidget(cmbSaveSlot_, 0, 1);
    g->addWidget(lblnewslot_, 0, 2);
    g->addWidget(txtSaveSlot_, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Name"), step7), 0, 4);
    g->addWidget(txtName_, 0, 5);
    g->addWidget(chkOverride_, 0, 6);
    g->addWidget(cmdSave, 0, 7);
    g->addWidget(new QLabel(QStringLiteral("Template Name"), step7), 1, 4);
    g->addWidget(txtTemplate_, 1, 5);
    g->addWidget(cmdSaveTemplate, 1, 7);
    g->setColumnStretch(5, 1);
    column->addWidget(step7);
    lblnewslot_->hide();
    txtSaveSlot_->hide();
    // Their room is kept while hidden: choosing NEW leaves the Name box
    // where it stood.
    keepRoomWhenHidden(lblnewslot_);
    keepRoomWhenHidden(txtSaveSlot_);
    // currentTextChanged also reacts when code changes the choice. After a save into a new list,
    // or a refill by getRosters(), the name boxes therefore hide or show without another call.
    connect(cmbSaveSlot_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // The length is passed along because a string view does not promise a terminating zero
        // after its text.
        const bool isNew = text == QLatin1String(kNewSlotChoice.data(), static_cast<int>(kNewSlotChoice.size()));
        lblnewslot_->setVisible(isNew);
        txtSaveSlot_->setVisible(isNew);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(false); });
    connect(cmdSaveTemplate, &QPushButton::clicked, this, [this] { save(true); });
}

// Gives the combo boxes their fixed items and then shows a blank player. The unset item is entered
// as "-1" like the stored value and blanked near the end.
void PlayerFactoryForm::fillForms() {
    const int year = thisYear();
    cmbPHeight_->addItem("-1");
    addRange(cmbPHeight_, 130, 230);
    cmbPWeight_->addItem("-1");
    addRange(cmbPWeight_, 50, 200);
    cmbPDay_->addItem("-1");
    addRange(cmbPDay_, 1, 31);
    cmbPMonth_->addItem("-1");
    addRange(cmbPMonth_, 1, 12);
    cmbPYear_->addItem("-1");
    addRange(cmbPYear_, 1900, year);
    // Debut has 0 as a choice apart from unset, and so has the salary list below.
    cmbDebut_->addItems({"-1", "0"});
    addRange(cmbDebut_, 1900, year);
    // The target year has no unset item. Selecting an unset value there finds nothing and leaves
    // the year as it stands.
    addRange(cmbPTargetYear_, 1900, year);
    cmbState_->addItems(kStates);
    cmbLineup_->addItems({"-1", "n", "r", "v"});
    for (QComboBox* p : {cmbPPreferred_, cmbPSecondary_, cmbPThird_}) p->addItems(kPositionNames);
    cmbPKey_->addItems({"-1", "Yes", "No"});
    cmbContract_->addItem("-1");
    addRange(cmbContract_, 0, 10);
    cmbSalary_->addItems({"-1", "0"});
    // The amounts run from kLeastSalary to kMostSalary in steps of kSalaryStep. A salary between
    // two steps is missing here, and showState() adds it when it has to be shown.
    addRange(cmbSalary_, kLeastSalary, kMostSalary, kSalaryStep);
    cmbNo_->addItem("-1");
    addRange(cmbNo_, 0, 99);
    cmbPType_->addItem("-1");
    for (std::string_view t : autofill::kPlayerTypeNames) cmbPType_->addItem(toQString(std::string(t)));
    // Must run after the lists are filled and before showState(), because selectText() looks for a
    // blank item, not for "-1", when a value is unset.
    for (QComboBox* c : findChildren<QComboBox*>()) {
        for (int i = 0; i < c->count(); ++i) c->setItemText(i, shown(c->itemText(i)));
    }
    // Gives the form its first state. The year is set by hand because the year list ends with the
    // current one.
    FactoryInputs blank;
    blank.targetYear = year;
    showState(blank);
}

// Reads the boxes without refusing anything, so it can run at any moment, even halfway through the
// user's typing. Code about to save or to fill gaps uses checkedState() instead.
FactoryInputs PlayerFactoryForm::formState() const {
    FactoryInputs f;
    f.name = typedText(txtName_);
    f.templateName = fromQString(txtTemplate_->text().trimmed());
    f.club = chosenText(cmbPTeam_);
    f.newClub = fromQString(txtPTeam_->text().trimmed());
    f.height = chosenNumber(cmbPHeight_);
    f.weight = chosenNumber(cmbPWeight_);
    f.day = chosenNumber(cmbPDay_);
    f.month = chosenNumber(cmbPMonth_);
    f.year = chosenNumber(cmbPYear_);
    f.lineupType = chosenText(cmbLineup_);
    f.preferred = chosenText(cmbPPreferred_);
    f.secondary = chosenText(cmbPSecondary_);
    f.third = chosenText(cmbPThird_);
    f.key = keyOf(cmbPKey_);
    f.contract = chosenNumber(cmbContract_);
    bool ok = false;
    // Read as a double because a salary may be an amount that showState() added with a fraction.
    // The blank item fails to parse and leaves the salary unset.
    const double salary = cmbSalary_->currentText().toDouble(&ok);
    f.salary = ok ? fromStored(salary) : std::nullopt;
    f.number = chosenNumber(cmbNo_);
    f.debut = chosenNumber(cmbDebut_);
    f.state = chosenText(cmbState_);
    f.town = typedText(txtTown_);
    f.playerType = chosenText(cmbPType_);
    f.potential = fromStored(scPotential_->value());
    f.games = fromStored(scGames_->value());
    // The improvements stay plain integers, and an untouched slider passes kNotSet on as its
    // value. Sliders 6 and 7 are k and nk, which have members of their own in impr.
    for (std::size_t i = 0; i < 6; ++i) f.impr.field[i] = impr_[i]->value();
    f.impr.k = impr_[6]->value();
    f.impr.nk = impr_[7]->value();
    // A box that cannot be read is left unset here; a save refuses it.
    readTypedBoxesLeniently(typedBoxes(), f);
    // Taken from the member, as no box shows these values. Without this line a change made through
    // formState() and showState() would lose them.
    f.baseValues = baseValues_;
    f.skill = slSkill_->value();
    f.variation = slVar_->value();
    for (std::size_t i = 0; i < sections_.size(); ++i) f.sections[i] = sections_[i]->value();
    f.targetYear = numberOf(cmbPTargetYear_);
    // Makes sure the generators get a real year even when nothing is selected.
    if (f.targetYear == kNotSet) f.targetYear = thisYear();
    f.overrideValues = chkOverride_->isChecked();
    return f;
}

// Collects the rating and Plim boxes as raw text. The same text serves the lenient reading, the
// strict reading and the snapshot used to detect changes.
TypedBoxes PlayerFactoryForm::typedBoxes() const {
    TypedBoxes typed;
    for (std::size_t i = 0; i < ratings_.size(); ++i) typed.ratings[i] = fromQString(ratings_[i]->text());
    for (std::size_t i = 0; i < plim_.size(); ++i) typed.plim[i] = fromQString(plim_[i]->text());
    return typed;
}

// Reads the typed boxes a second time, strictly, over the lenient result. A box that is refused
// ends in a FactoryError, so callers must be ready to catch it.
FactoryInputs PlayerFactoryForm::checkedState() const {
    FactoryInputs f = formState();
    readTypedBoxes(typedBoxes(), f);
    return f;
}

// Writes a state into the boxes, the counterpart of formState(). A combo box that lacks the value
// keeps its present choice; the club and the salary are the exceptions, as a missing one is added
// to the list first.
void PlayerFactoryForm::showState(const FactoryInputs& f, bool keepTyped) {
    txtName_->setText(shown(toQString(toStored(f.name))));
    txtTemplate_->setText(shown(toQString(f.templateName)));
    showClub(f.club);
    txtPTeam_->setText(shown(toQString(f.newClub)));
    selectNumber(cmbPHeight_, f.height);
    selectNumber(cmbPWeight_, f.weight);
    selectNumber(cmbPDay_, f.day);
    selectNumber(cmbPMonth_, f.month);
    selectNumber(cmbPYear_, f.year);
    selectText(cmbLineup_, toQString(toStored(f.lineupType)));
    selectText(cmbPPreferred_, toQString(toStored(f.preferred)));
    selectText(cmbPSecondary_, toQString(toStored(f.secondary)));
    selectText(cmbPThird_, toQString(toStored(f.third)));
    selectText(cmbPKey_, keyText(f.key));
    selectNumber(cmbContract_, f.contract);
    // Without the added item selectText() would find nothing and leave the previous player's
    // salary on show. The lookup and the new item both use number(), so their texts agree.
    if (f.salary && cmbSalary_->findText(number(*f.salary)) < 0) cmbSalary_->addItem(number(*f.salary));
    selectText(cmbSalary_, number(toStored(f.salary)));
    selectNumber(cmbNo_, f.number);
    selectNumber(cmbDebut_, f.debut);
    selectText(cmbState_, toQString(toStored(f.state)));
    txtTown_->setText(shown(toQString(toStored(f.town))));
    selectText(cmbPType_, toQString(toStored(f.playerType)));
    scPotential_->setValue(toStored(f.potential));
    scGames_->setValue(toStored(f.games));
    for (std::size_t i = 0; i < 6; ++i) impr_[i]->setValue(f.impr.field[i]);
    impr_[6]->setValue(f.impr.k);
    impr_[7]->setValue(f.impr.nk);
    // A box keeps what was typed while it shows the value to be shown, so
    // that text a save will refuse stays there to be seen.
    const std::array<std::optional<double>, kPlimBoxes> plim = {f.plim.field[0], f.plim.field[1], f.plim.field[2],
                                                                f.plim.field[3], f.plim.field[4], f.plim.field[5],
                                                                f.plim.k,        f.plim.nk};
    // With keepTyped a box is rewritten only when its text does not already stand for the value.
    // Without it, as in clearAll(), every box is rewritten. The order of plim must match plim_,
    // with k and nk last.
    for (std::size_t i = 0; i < plim_.size(); ++i) {
        if (!keepTyped || !plimBoxShows(i, fromQString(plim_[i]->text()), plim[i])) {
            plim_[i]->setText(shown(number(toStored(plim[i]))));
        }
    }
    // The ratings follow the same rule as the Plim boxes, with the test made for the particular
    // rating box.
    for (std::size_t i = 0; i < ratings_.size(); ++i) {
        const auto box = static_cast<RatingBox>(i);
        if (!keepTyped || !ratingBoxShows(box, fromQString(ratings_[i]->text()), f.ratings[i])) {
            ratings_[i]->setText(shown(QString::number(f.ratings[i])));
        }
    }
    baseValues_ = f.baseValues;
    slSkill_->setValue(f.skill);
    slVar_->setValue(f.variation);
    for (std::size_t i = 0; i < sections_.size(); ++i) sections_[i]->setValue(f.sections[i]);
    selectNumber(cmbPTargetYear_, f.targetYear);
    chkOverride_->setChecked(f.overrideValues);
}

// Selects a club in the details panel and adds it first if the loaded list has no such club. An
// unset club adds nothing and selects the blank item.
void PlayerFactoryForm::showClub(const std::optional<std::string>& club) {
    const QString text = toQString(toStored(club));
    if (cmbPTeam_->findText(text, Qt::MatchFixedString) < 0 && club && !club->empty()) {
        // A club that this list lacks is kept as the list shows it.
        cmbPTeam_->insertItem(std::max(0, cmbPTeam_->count() - 1), text);
    }
    selectText(cmbPTeam_, text);
}

void PlayerFactoryForm::warn(const QString& title, const QString& text) {
    prompts_.inform(this, title, text, Prompts::Icon::Warning);
}

// The Set, Shuffle, Clear Details and Generate buttons come through here. The change works on a
// copy, so if it throws, the failure is reported and no box is altered. As formState() is lenient,
// a mistyped rating does not stop these buttons.
void PlayerFactoryForm::changeState(const std::function<void(FactoryInputs&)>& change) {
    FactoryInputs f = formState();
    try {
        change(f);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    showState(f);
}

// Reloads the roster lists and save slots, then the clubs and players below them. Choices are
// remembered by text, because adding or deleting a list can shift the indexes.
void PlayerFactoryForm::getRosters() {
    const std::string previousSlot = fromQString(cmbTeamlist_->currentText());
    const std::string previousSave =
        cmbSaveSlot_->currentIndex() < 0 ? std::string() : fromQString(cmbSaveSlot_->currentText());
    const SlotChoices choices = refreshSlotChoices(*factory_, previousSave);
    formparts::fillListBox(cmbTeamlist_, choices.lists);
    // If the list is gone, as after deleteList(), nothing is found and the choice stays where the
    // refill put it.
    selectText(cmbTeamlist_, toQString(previousSlot));
    cmbSaveSlot_->clear();
    for (const std::string& s : choices.saveSlots) cmbSaveSlot_->addItem(toQString(s));
    cmbSaveSlot_->setCurrentIndex(choices.saveIndex);
    // Setting the list in code sends no activated signal, so the clubs have to be loaded by hand.
    getTeams();
}

// Refills both club boxes, the one for choosing a player and the one in the details panel, from
// the selected list.
void PlayerFactoryForm::getTeams() {
    cmbTeam_->clear();
    // Must be read before the box is cleared below. Otherwise changing the list would lose the
    // club entered for the player being made.
    const std::string kept = textOf(cmbPTeam_);
    cmbPTeam_->clear();
    cmbPlayer_->clear();
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    std::vector<std::string> clubs;
    if (!slot.empty()) {
        try {
            // A failed read is reported and leaves clubs empty. The method still goes on, so the
            // details panel gets back its blank item and the club chosen before.
            clubs = factory_->clubs(slot);
        } catch (const std::exception& e) {
            reportFailure(prompts_, this, kTitle, e);
        }
    }
    for (const std::string& c : clubs) {
        cmbTeam_->addItem(toQString(c));
        cmbPTeam_->addItem(toQString(c));
    }
    // The blank item must come last, as showClub() inserts a missing club just before the final
    // entry.
    cmbPTeam_->addItem(QString());  // no club chosen
    // The club chosen stays chosen, in this list or not.
    showClub(fromStored(kept));
    // With no clubs the player box stays empty, as it was cleared at the start.
    if (clubs.empty()) return;
    cmbTeam_->setCurrentIndex(0);
    getPlayers();
}

void PlayerFactoryForm::getPlayers() {
    cmbPlayer_->clear();
    const std::string club = fromQString(cmbTeam_->currentText());
    // Neither an empty choice nor the unset mark names a club to look in, so the player box is
    // left empty.
    if (club.empty() || club == kUnset) return;
    try {
        // players() returns its full result before the first item is added, so a failed read
        // leaves the box empty and not half filled.
        for (const std::string& p : factory_->players(fromQString(cmbTeamlist_->currentText()), club)) {
            cmbPlayer_->addItem(toQString(p));
        }
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
}

// Refills the template box from the start; the template chosen before is not selected again.
void PlayerFactoryForm::getTemplates() {
    cmbTemplates_->clear();
    try {
        for (const std::string& t : factory_->templates()) cmbTemplates_->addItem(toQString(t));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
    }
}

// The player is read over the current state of the form, and the item's text is what tells the
// factory which player is meant.
void PlayerFactoryForm::loadPlayer() {
    if (cmbPlayer_->currentIndex() < 0) return;
    readIntoState([this](FactoryInputs& f) {
        return factory_->loadPlayer(f, fromQString(cmbTeamlist_->currentText()),
                                    fromQString(cmbPlayer_->currentText()));
    });
}

// The three ticks decide which parts of the template are handed over: skills, details and
// development. The rest of the form goes in as it stands.
void PlayerFactoryForm::applyTemplate() {
    if (cmbTemplates_->currentIndex() < 0) return;
    readIntoState([this](FactoryInputs& f) {
        return factory_->applyTemplate(
            f, fromQString(cmbTemplates_->currentText()),
            TemplateParts{chkSkills_->isChecked(), chkDetails_->isChecked(), chkDev_->isChecked()});
    });
}

// What did not fit the form is said one message at a time; a failed read
// leaves the form as it was.
void PlayerFactoryForm::readIntoState(const std::function<std::vector<std::string>(FactoryInputs&)>& read) {
    FactoryInputs f = formState();
    try {
        QStringList lines;
        for (const std::string& m : groupMessagesByRow(read(f), {})) lines << messageText(m.c_str());
        // Messages do not stop the load: once they are shown, the values that were read still go
        // into the boxes below.
        if (!lines.isEmpty()) warn(QStringLiteral("Incompatible Data"), lines.join("\n"));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error Found"), e);
        return;
    }
    showState(f);
    // What was just loaded becomes the baseline, so closing straight after a load or a template
    // does not ask about changes.
    rememberSaved();
}

// Passes false for keepTyped, so that text which cannot be read is wiped too. Otherwise such text
// could stay in its box, since it already reads as unset.
void PlayerFactoryForm::clearAll() {
    FactoryInputs f = formState();
    f.clearAll();
    f.targetYear = thisYear();
    showState(f, false);
}

void PlayerFactoryForm::autoFill() {
    FactoryInputs f;
    try {
        // Filling what is unset must not take a refused box for an empty one.
        f = checkedState();
        AutoFillContext context;
        // Null here means the table did not load. The filling code decides whether it needs the
        // table for this player.
        context.names = names_ ? &*names_ : nullptr;
        context.locations = locations_ ? &*locations_ : nullptr;
        const std::string slot = fromQString(cmbTeamlist_->currentText());
        // The list's clubs are read only when the form names no club, so with a club given an
        // unreadable list does not stop the fill.
        if (!slot.empty() && !f.saveClub()) context.slotClubs = factory_->clubs(slot);
        try {
            autoFillForm(random_, f, context);
        } catch (const FactoryError& e) {
            // The reason a table failed at start-up is added only if there was one. The new error
            // leaves this inner block and is reported by the outer catch, like any other.
            if (tablesProblem_.empty()) throw;
            throw FactoryError(std::string(e.what()) + "\n\n" + tablesProblem_);
        }
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, kTitle, e);
        return;
    }
    showState(f);
}

// Returns the chosen slot and, for NEW, the typed list name. An empty result means the name was
// refused and the user has been told, so callers just stop.
std::optional<PlayerFactoryForm::SaveChoice> PlayerFactoryForm::saveChoice() {
    SaveChoice out;
    out.choice = cmbSaveSlot_->currentIndex() < 0 ? std::string() : fromQString(cmbSaveSlot_->currentText());
    if (out.choice == kNewSlotChoice) {
        const TypedName typed = nameFromTyped(txtSaveSlot_->text().trimmed().toStdString());
        // Only a name with text in it is refused here. A box left blank goes on as an empty
        // newName.
        if (!typed.name.empty() && typed.problem) {
            warn(QStringLiteral("Error"), QStringLiteral("New Save Slot: ") + messageText(typed.problem->c_str()));
            txtSaveSlot_->setFocus();
            return std::nullopt;
        }
        out.newName = typed.name;
    }
    return out;
}

// Saves into a list or as a template and returns true only when something was written.
// settledChanges() relies on that, so a refused, failed or cancelled save must return false.
bool PlayerFactoryForm::save(bool asTemplate) {
    // Everything is checked before a list is made or a row written.
    if (const auto problem = formparts::untypableIn(*this)) {
        warn(QStringLiteral("Error"), *problem);
        return false;
    }
    FactoryInputs f;
    try {
        f = checkedState();
    } catch (const FactoryError& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        return false;
    }
    std::optional<SaveChoice> target;
    if (asTemplate) {
        const TypedName typed = nameFromTyped(txtTemplate_->text().trimmed().toStdString());
        if (typed.problem) {
            warn(kTitle, QStringLiteral("Template Name: ") + messageText(typed.problem->c_str()));
            return false;
        }
        // The name given back by nameFromTyped() replaces the typed text, so the template is saved
        // under the name that was checked.
        f.templateName = typed.name;
    } else {
        target = saveChoice();
        if (!target) return false;
        // Names become roster entries and the club a folder of the list.
        const auto badName = !f.name ? std::nullopt : checkNameText(*f.name);
        // Both checks pass over what the user left out: an unset name and an empty new club count
        // as no problem.
        const auto badClub = f.newClub.empty() ? std::nullopt : checkPathComponent(f.newClub);
        if (badName || badClub) {
            // If both are bad, the name is reported first, and the club comes up at the next
            // attempt.
            warn(kTitle, (badName ? QStringLiteral("Name: ") : QStringLiteral("Newly Created Team: ")) +
                             messageText((badName ? *badName : *badClub).c_str()));
            return false;
        }
    }
    // Handed to the saving code, which asks when the save would overwrite something. The answer
    // decides between going on and SaveOutcome::Cancelled.
    const auto confirm = [this] {
        return prompts_.askOkCancel(this, QStringLiteral("Player Replace"),
                                    QStringLiteral("Do you wish to overwrite existing player/template with this name"),
                                    Prompts::Answer::Yes, Prompts::Icon::Information);
    };
    // Noted before the save, because saving works on f and may fill in a club. The closing message
    // needs to know what the user had given.
    const bool clubGiven = f.saveClub().has_value();
    try {
        const SaveOutcome outcome = asTemplate ? factory_->saveTemplate(f, false, confirm)
                                               : saveIntoList(*factory_, f, target->choice, target->newName, confirm);
        // A cancelled save returns before showState(), so the boxes keep what the user entered.
        if (outcome == SaveOutcome::Cancelled) return false;
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e, {}, QStringLiteral("\nNothing was saved."));
        return false;
    }
    // Shows the player as saved, with whatever the save filled in for values left unset.
    showState(f);
    if (target && target->choice == kNewSlotChoice) {
        // The new list becomes the save choice.
        cmbSaveSlot_->addItem(toQString(target->newName));
        // Selecting the new list also hides the boxes for its name, through the currentTextChanged
        // connection. It comes before getRosters(), which reads the present choice from this box
        // in order to restore it.
        cmbSaveSlot_->setCurrentIndex(cmbSaveSlot_->count() - 1);
        txtSaveSlot_->clear();
    }
    prompts_.inform(this, kTitle,
                    asTemplate ? QStringLiteral("Save Complete") : messageText(saveCompleteText(clubGiven, f).c_str()),
                    Prompts::Icon::Information);
    if (asTemplate) {
        getTemplates();
    } else {
        getRosters();
    }
    // Comes after the lists are rebuilt, so the baseline matches the form as it now stands and
    // closing does not ask about a player just saved.
    rememberSaved();
    return true;
}

// Runs a script whose players go into the chosen save slot. The slot is checked before the file
// dialog opens, so the user does not pick a file only to have the slot refused.
void PlayerFactoryForm::runScript() {
    if (cmbSaveSlot_->count() == 0 || cmbSaveSlot_->currentIndex() < 0) {
        warn(QStringLiteral("Error"), QStringLiteral("Please choose the roster list to save the script's players to"));
        cmbSaveSlot_->setFocus();
        return;
    }
    if (const auto problem = formparts::untypableIn(*this)) {
        warn(QStringLiteral("Error"), *problem);
        return;
    }
    const auto target = saveChoice();
    if (!target) return;
    try {
        checkSaveSlot(*factory_, target->choice, target->newName);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        cmbSaveSlot_->setFocus();
        return;
    }
    // The dialog opens in the templates folder under the lists, found whatever the case of its
    // name on disk.
    const fs::path templates = pathNoCase(GameFolder(gameFolder_).lists(), kTemplatesFolder);
    const QString file = prompts_.chooseFile(this, QStringLiteral("Open"), QString::fromStdString(templates.string()),
                                             QStringLiteral("Player factory scripts (*.qzs)"));
    // A new list is made only once there is a script to run into it.
    if (file.isEmpty()) return;
    ScriptRunResult result;
    try {
        // A script that cannot be read is told before the list is made.
        const Script rows = readScript(fs::path(file.toStdString()));
        // From here on a new list may exist on disk. It is therefore entered as the save choice at
        // once, before the rows run.
        const std::string slot = resolveSaveSlot(*factory_, target->choice, target->newName);
        if (target->choice == kNewSlotChoice) {
            cmbSaveSlot_->addItem(toQString(slot));
            cmbSaveSlot_->setCurrentIndex(cmbSaveSlot_->count() - 1);
            txtSaveSlot_->clear();
        }
        // The present boxes go in as the state the rows start from, read leniently.
        result = runScriptRows(*factory_, slot, rows, formState());
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Error"), e);
        // The lists are reloaded after a failure too, because a new list may have been made before
        // the script stopped.
        getRosters();
        return;
    }
    // Said once, naming the rows, not once a row.
    if (!result.messages.empty()) {
        QStringList lines;
        for (const std::string& m : groupMessagesByRow(result.messages, result.messageRows))
            lines << messageText(m.c_str());
        warn(QStringLiteral("Incompatible Data"), lines.join("\n"));
    }
    // Of several saved players the form shows the last; if no row was saved, it stays as it was.
    if (!result.saved.empty()) showState(result.saved.back());
    prompts_.inform(this, kTitle, QStringLiteral("Auto fill Complete"), Prompts::Icon::Information);
    getRosters();
    // With no row saved, the old baseline stays, and changes the user made earlier are still asked
    // about on closing.
    if (!result.saved.empty()) rememberSaved();
}

void PlayerFactoryForm::deleteList() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty()) return;
    if (!prompts_.askYesNo(
            this, QStringLiteral("Delete List"),
            QStringLiteral("Are you sure you want to remove the ENTIRE list and ALL its teams and players"))) {
        return;
    }
    try {
        factory_->removeList(slot);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Delete List"), e);
    }
    // Runs after a failure as well, so that the boxes show the lists as they are now. The other
    // two deletions refresh in the same way.
    getRosters();
}

void PlayerFactoryForm::deleteTeam() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    const std::string club = fromQString(cmbTeam_->currentText());
    if (slot.empty() || cmbTeam_->currentIndex() < 0) return;
    if (!prompts_.askYesNo(this, QStringLiteral("Delete Team"),
                           QStringLiteral("Are you sure you want to remove the ENTIRE team and ALL its players"))) {
        return;
    }
    try {
        factory_->removeTeam(slot, club);
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Delete Team"), e);
    }
    // The lists themselves have not changed, so only the clubs and players are reloaded. A removed
    // club that was chosen in the details panel stays chosen there, as getTeams() keeps it.
    getTeams();
}

void PlayerFactoryForm::deletePlayer() {
    const std::string slot = fromQString(cmbTeamlist_->currentText());
    if (slot.empty() || cmbPlayer_->currentIndex() < 0) return;
    if (!prompts_.askYesNo(this, QStringLiteral("Delete Player"),
                           QStringLiteral("Are you sure you want to remove this player"))) {
        return;
    }
    try {
        // No club is passed: the item's text identifies the player within the list, just as it
        // does in loadPlayer().
        factory_->removePlayer(slot, fromQString(cmbPlayer_->currentText()));
    } catch (const std::exception& e) {
        reportFailure(prompts_, this, QStringLiteral("Delete Player"), e);
    }
    getPlayers();
}

// Keeps the typed text beside the state, because an unreadable box looks unset in the state.
// Without the text, a change from blank to something unreadable would go unnoticed.
FactorySnapshot PlayerFactoryForm::snapshot() const { return FactorySnapshot{formState(), typedBoxes()}; }

void PlayerFactoryForm::rememberSaved() { saved_ = snapshot(); }

// True when a save would now give something different from the baseline and at least part of the
// form was set by the user.
bool PlayerFactoryForm::changed() const {
    const FactorySnapshot now = snapshot();
    // A form left wholly to the factory holds nothing of the player's.
    return savesDiffer(saved_, now) && !leavesAllToFactory(now);
}

// Returns true when the window may close, either because nothing changed or because the question
// was settled. The save offered here goes into the chosen list, not to a template, and a failed
// one counts as not settled.
bool PlayerFactoryForm::settledChanges() {
    if (!changed()) return true;
    const auto name = typedText(txtName_);
    const QString who = name ? toQString(*name) : QStringLiteral("the player you are making");
    return settleBeforeClosing(prompts_, this,
                               QStringLiteral("Do you wish to save the changes to ") + who + QStringLiteral("?"),
                               [this] { return save(false); });
}

// Ignoring the event keeps the window open with its boxes untouched.
void PlayerFactoryForm::closeEvent(QCloseEvent* event) {
    if (!settledChanges()) {
        event->ignore();
        return;
    }
    rememberSaved();  // answered: not asked again
    QWidget::closeEvent(event);
}

// Shows the panels of the checked view and hides the rest. The Skills view has two panels, the
// others one each.
void PlayerFactoryForm::showView() {
    const bool skills = optSkills_->isChecked();
    fraSkills_->setVisible(skills);
    fraAdvanced_->setVisible(skills);
    fraDetails_->setVisible(optPlayerDetails_->isChecked());
    fraDev_->setVisible(optDev_->isChecked());
}

}  // namespace quendara

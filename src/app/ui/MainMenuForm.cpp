/*
 * Builds the main menu in code and runs the program's start-up from it. Start-up's findings are
 * kept in report_, from which the settings, careers, birthdays and messages are filled. The column
 * of entries on the left decides which controls the centre shows; these are all created once,
 * hidden, and shown page by page. Other screens come from the openers in forms_, and an opener
 * that is not set leaves its button or entry disabled. When a career portal opens, this menu
 * closes for good and a new one is made after the portal is destroyed.
 */
#include "app/ui/MainMenuForm.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "app/Careers.h"
#include "app/Game.h"
#include "app/MenuTexts.h"
#include "app/VersionCheck.h"
#include "app/ui/Artwork.h"
#include "app/ui/BackupForm.h"
#include "app/ui/ClickLabel.h"
#include "app/ui/SettingsEditorForm.h"
#include "app/ui/SplashForm.h"
#include "app/ui/VersionFetcher.h"
#include "data/FileNames.h"
#include "data/TextCodec.h"
#include "data/ui/PageFit.h"
#include "data/ui/Prompts.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "tables/ui/GameTablesInstall.h"

namespace quendara {

namespace {

// The position of a caption is its meaning: menuClicked switches on the same index, and
// wirePageButtons disables entries by number. Moving a caption means changing both.
const char* const kMenuCaptions[MainMenuForm::kMenuEntries] = {
    "Load Career", "New Career", "Practice", "Utilities", "Stat Gorlick", "Launch Manual", "Player Editor"};
const char* const kEditSettings = "-- Edit settings --";

const QColor kEntryBack(239, 235, 222);
const QColor kHoverBack(255, 0, 0);
// These two colours are also a link's state. linkHovered and resetLinks compare the stored colour
// with them, so a link drawn in some other colour takes no part in hovering.
const QColor kLinkBlue(0, 0, 255);
const QColor kLinkRed(255, 0, 0);
const QColor kFocusRing(255, 204, 0);

// The border is always drawn, in the entry's own colour until the entry
// has the keys, so the entry keeps its size as focus moves.
QString entryStyle(const QColor& back, const QColor& text) {
    // The background colour is used twice, as fill and as resting border. For kEntryBack, name()
    // gives #efebde, so %1 becomes that value in both places and the border cannot be seen until
    // the `keys` property is true.
    return QString(
               "QLabel { background-color: %1; color: %2; padding: 5px 19px; border: 3px solid %1;"
               " font-size: 20px; font-weight: bold; } QLabel[keys=\"true\"] { border-color: %3; }"
               " QLabel:disabled { color: rgb(150, 146, 136); }")
        .arg(back.name(), text.name(), kFocusRing.name());
}

// Used both for messages and for the address that openManualPage hands to the browser, so a change
// here touches more than what the user reads.
QString pathText(const std::filesystem::path& p) { return toQString(utf8ToCp1252(p.string())); }

// The same setting that shows the career portal's developer buttons.
bool developerTools() {
    // Unset and set-but-empty both mean off. Any other value turns the tools on, even "0".
    const char* dev = std::getenv("QUENDARA_DEVELOPER");
    return dev != nullptr && *dev != '\0';
}

}  // namespace

// The order matters: build() must have made the widgets before applyStartup() writes the report
// into them. The settings box is already connected by then, which is why fillSettingsList mutes
// it.
MainMenuForm::MainMenuForm(Game& game, MenuForms forms, Prompts& dialogs, Wait& wait, QWidget* parent)
    : QWidget(parent), game_(game), forms_(std::move(forms)), dialogs_(dialogs), wait_(wait) {
    setObjectName("Form59");
    setWindowTitle("Quendara Plim v3.01");
    fetcher_ = new VersionFetcher(this);
    build();
    // screen() can be null, and then the window keeps its default size.
    if (const QScreen* s = screen()) {
        setGeometry(s->availableGeometry());
    }
    report_ = runStartup(game_, localToday(), [](const std::filesystem::path& data) { installGameTables(data); });
    applyStartup();
}

// The menu deletes itself when it closes, so the caller must not delete the pointer it gets.
// `forms` is copied, but game, dialogs and wait are handed on from one menu to the next by
// reference and must outlive them all.
MainMenuForm* MainMenuForm::open(Game& game, const MenuForms& forms, Prompts& dialogs, Wait& wait) {
    auto* menu = new MainMenuForm(game, forms, dialogs, wait);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->showMaximized();
    return menu;
}

// The object name is how wirePageButtons finds the button again. The menuButton property ties it
// to the style sheet set in build(); it is set before the button is first shown because Qt does
// not restyle a widget when a dynamic property changes later.
QPushButton* MainMenuForm::makeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setProperty("menuButton", true);
    b->setMinimumHeight(36);
    b->setCursor(Qt::PointingHandCursor);
    b->hide();
    return b;
}

// Creation comes before wiring: wirePageButtons looks the buttons up by name and reads
// editorButtons_, and wireInfoCard connects the card's labels.
void MainMenuForm::build() {
    setMouseTracking(true);
    // The menu's own large buttons only: the editors it opens are its
    // children and keep the game's one button style.
    setStyleSheet(
        "QPushButton[menuButton=\"true\"] { background-color: rgb(239, 235, 222); color: black; font-size: 15px;"
        " font-weight: bold; border: 2px solid rgb(120, 110, 90); padding: 6px 14px; }"
        "QPushButton[menuButton=\"true\"]:hover { background-color: rgb(255, 0, 0); color: white; }"
        "QPushButton[menuButton=\"true\"]:focus { border-color: rgb(255, 204, 0); outline: none; }"
        "QPushButton[menuButton=\"true\"]:disabled { color: rgb(150, 146, 136); border-color: rgb(170, 165, 150); }");

    auto* root = new QVBoxLayout(this);
    // Sizes come from the captions and shrink with the screen: the menu must
    // fit a laptop's work area whatever page it shows.
    root->setContentsMargins(28, 20, 28, 12);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(24);
    root->addLayout(columns, 1);
    columns->addLayout(buildMenuColumn());
    columns->addLayout(buildPage(), 1);
    columns->addWidget(buildInfoCard());

    lblNotice_ = new QLabel(this);
    lblNotice_->setObjectName("lblNotice");
    lblNotice_->setStyleSheet("color: rgb(220, 230, 220); font-size: 12px;");
    lblNotice_->setWordWrap(true);
    root->addWidget(lblNotice_);

    for (QLabel* link :
         {static_cast<QLabel*>(lblUpdatesLink_), static_cast<QLabel*>(lblWeb_), static_cast<QLabel*>(lblDonateLink_)}) {
        setLinkColour(link, kLinkBlue);
    }
    // Black marks the answer as plain text, so hovering leaves it alone until checkForUpdates
    // stores blue for it.
    setLinkColour(lblUpdateResult_, Qt::black);

    wirePageButtons();
    wireInfoCard();

    // Moves over the background reach the form through plain containers.
    for (QWidget* w : findChildren<QWidget*>()) {
        // The test is for exactly QFrame, which leaves out labels, lists and other subclasses.
        // Without tracking, a frame gets moves only while a button is held; with it, the frame
        // ignores the move and Qt passes it up to mouseMoveEvent, which clears the highlights.
        if (qobject_cast<QFrame*>(w) == w && w->metaObject() == &QFrame::staticMetaObject) {
            w->setMouseTracking(true);
        }
    }
}

// Left: logo and menu entries.
QVBoxLayout* MainMenuForm::buildMenuColumn() {
    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    auto* logo = new LogoWidget(this);
    left->addWidget(logo);
    // A spacer with the Preferred policy can shrink below its 30 pixels on a low screen, which
    // addSpacing() would not allow.
    left->addItem(new QSpacerItem(0, 30, QSizePolicy::Minimum, QSizePolicy::Preferred));
    for (int i = 0; i < kMenuEntries; ++i) {
        auto* entry = new ClickLabel(kMenuCaptions[i], this);
        entry->setObjectName(QString("lblmenu_%1").arg(i));
        entry->setStyleSheet(entryStyle(kEntryBack, Qt::black));
        // Tab reaches the entries first, in the order they stand.
        entry->setFocusPolicy(Qt::StrongFocus);
        connect(entry, &ClickLabel::clicked, this, [this, i] { menuClicked(i); });
        connect(entry, &ClickLabel::hovered, this, [this, i] { menuHovered(i); });
        lblmenu_[static_cast<std::size_t>(i)] = entry;
        left->addWidget(entry);
    }
    // One width for the column on every page: the widest entry's.
    int widest = 0;
    // Measured after the style sheets are set, since padding, border and font size all count in
    // the hint. The hover style differs only in colours, so the width stays right.
    for (QLabel* entry : lblmenu_) widest = std::max(widest, entry->sizeHint().width());
    for (QLabel* entry : lblmenu_) entry->setFixedWidth(widest);
    left->addStretch();
    return left;
}

// Centre: the page the chosen entry opens.
QVBoxLayout* MainMenuForm::buildPage() {
    auto* page = new QVBoxLayout;
    // This gap too gives way when height is short, before the buttons below have to.
    page->addItem(new QSpacerItem(0, 150, QSizePolicy::Minimum, QSizePolicy::Preferred));
    pageTitle_ = new QLabel(this);
    pageTitle_->setObjectName("lblheading_1");
    pageTitle_->setStyleSheet("color: white; font-size: 30px; font-weight: bold;");
    pageTitle_->hide();
    page->addWidget(pageTitle_);
    page->addSpacing(12);

    auto* careerRow = new QHBoxLayout;
    cmbSeasonSlot_ = new QComboBox(this);
    cmbSeasonSlot_->setObjectName("cmbSeasonSlot");
    cmbSeasonSlot_->setMinimumSize(240, 36);
    cmbSeasonSlot_->setStyleSheet("font-size: 16px;");
    cmbSeasonSlot_->hide();
    cmdLoad_ = makeButton("cmdLoad", "LOAD", this);
    cmdLoad_->setMinimumWidth(120);
    careerRow->addWidget(cmbSeasonSlot_);
    careerRow->addWidget(cmdLoad_);
    careerRow->addStretch();
    page->addLayout(careerRow);
    lblcareers_ = new QLabel("No current careers created...", this);
    lblcareers_->setObjectName("lblcareers");
    lblcareers_->setStyleSheet("color: white; font-size: 18px; font-style: italic;");
    lblcareers_->hide();
    page->addWidget(lblcareers_);

    page->addLayout(buildToolButtons());
    page->addStretch();
    return page;
}

// The utilities and editors, each hidden until its page is shown.
QGridLayout* MainMenuForm::buildToolButtons() {
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(14);
    buttons->setVerticalSpacing(10);
    struct ButtonDef {
        const char* name;
        const char* caption;
    };
    const ButtonDef utilities[] = {{"Command1", "Default Teams"},
                                   {"cmdInjury", "Injury Editor"},
                                   {"cmdReport", "Report Editor"},
                                   {"cmdRosters", "Import Rosters"},
                                   {"cmdCareerUtil", "Career Backup/Restore/Delete"},
                                   {"cmdRedraft", "Redraft Players"},
                                   {"cmdQuendyStyle", "Quendy Settings Editor"},
                                   {"cmdLocations", "Location Editor"},
                                   {"cmdCoordGet", "Coord Getter"},
                                   {"cmdScouting", "Import Scouting Comments"},
                                   {"cmdSchedule", "Schedule Creator"}};
    int row = 0;
    // Buttons fill two columns from left to right: number 0 goes to row 0, column 0, number 1 to
    // row 0, column 1, and the eleventh, number 10, to row 5, column 0. `row` therefore counts
    // buttons, not rows.
    for (const auto& d : utilities) {
        auto* b = makeButton(d.name, d.caption, this);
        utilityButtons_.push_back(b);
        buttons->addWidget(b, row / 2, row % 2);
        ++row;
    }
    if (developerTools()) {
        const ButtonDef developer[] = {{"cmdRookieTester", "Rookie Tester"},
                                       {"cmdDebug", "Debug Xone"},
                                       {"cmdHtmlConverter", "HTML to Table Converter"}};
        // Goes on from the same counter, so the first of these takes the free cell beside the last
        // utility, at row 5, column 1. They join utilityButtons_ and so show and hide with that
        // page.
        for (const auto& d : developer) {
            auto* b = makeButton(d.name, d.caption, this);
            utilityButtons_.push_back(b);
            buttons->addWidget(b, row / 2, row % 2);
            ++row;
        }
    }
    // The editors' page takes rows of its own below the utilities': two
    // buttons in one cell, one of them hidden, leave no gap between rows.
    const int editorRows = (row + 1) / 2;
    // The division above rounds up. With 11 utilities editorRows is (11 + 1) / 2 = 6; with the
    // three developer buttons it is (14 + 1) / 2 = 7. Rounding down would put the first editor
    // into a half-filled row. From here `row` counts real rows, one button to each.
    const ButtonDef editors[] = {{"cmdPFEditor", "Player Editor"},
                                 {"cmdPFGrid", "Player Editor (Grid View)"},
                                 {"cmdPFNames", "Team Name/Player Name Editor"},
                                 {"cmdPF_Salary", "Salary Balancer"}};
    row = 0;
    for (const auto& d : editors) {
        auto* b = makeButton(d.name, d.caption, this);
        editorButtons_.push_back(b);
        buttons->addWidget(b, editorRows + row, 0);
        ++row;
    }
    // The player factory's own tools, beside the editors on the same page.
    const ButtonDef factory[] = {{"cmdPFList", "List Management"},
                                 {"cmdPFScript", "Script Creator"},
                                 {"cmdPF_Generate", "Script Generator"},
                                 {"cmdPFManual", "Launch Manual"},
                                 {"cmdPF_Ratings", "Generate Ratings with Stats"}};
    row = 0;
    for (const auto& d : factory) {
        auto* b = makeButton(d.name, d.caption, this);
        editorButtons_.push_back(b);
        buttons->addWidget(b, editorRows + row, 1);
        ++row;
    }
    return buttons;
}

// Right: birthdays, settings, updates and date on a card.
QFrame* MainMenuForm::buildInfoCard() {
    auto* card = new QFrame(this);
    card->setObjectName("fraInfo");
    card->setMinimumWidth(250);
    card->setMaximumWidth(360);
    card->setStyleSheet(
        "QFrame#fraInfo { background-color: rgb(239, 235, 222); border: 3px solid rgb(120, 110, 90); }"
        "QLabel { color: black; font-size: 14px; }");
    auto* info = new QVBoxLayout(card);
    info->setContentsMargins(18, 16, 18, 16);
    auto* birthdaysHeading = new QLabel("Today's Birthdays", card);
    birthdaysHeading->setObjectName("lblheading_0");
    birthdaysHeading->setStyleSheet("font-size: 18px; font-weight: bold;");
    info->addWidget(birthdaysHeading);
    lstBirthdays_ = new QListWidget(card);
    lstBirthdays_->setObjectName("lstBirthdays");
    lstBirthdays_->setMinimumHeight(100);
    lstBirthdays_->setStyleSheet("background-color: white; font-size: 14px;");
    info->addWidget(lstBirthdays_);
    info->addSpacing(10);
    auto* settingsHeading = new QLabel("Settings file", card);
    settingsHeading->setObjectName("lblheading_11");
    settingsHeading->setStyleSheet("font-weight: bold;");
    info->addWidget(settingsHeading);
    cmbSettings_ = new QComboBox(card);
    cmbSettings_->setObjectName("cmbSettings");
    info->addWidget(cmbSettings_);
    info->addSpacing(10);
    lblUpdatesLink_ = new ClickLabel("> Check for updates", card);
    lblUpdatesLink_->setObjectName("lblUpdatesLink");
    // Tab reaches it after the settings box, as the card's last stop.
    lblUpdatesLink_->setFocusPolicy(Qt::StrongFocus);
    // As wide as its words: the ring and the click are the link's own.
    info->addWidget(lblUpdatesLink_, 0, Qt::AlignLeft);
    lblUpdateResult_ = new ClickLabel("No new updates", card);
    lblUpdateResult_->setObjectName("lblUpdateResult");
    // Its room is kept before the first check: the answer moves nothing.
    lblUpdateResult_->ensurePolished();
    // The possible answers are got by asking for them: the first argument stands for the published
    // version text and the second for the program's own version. The cases are an empty text, 9999
    // against 0, two equal versions, and no address at all. An answer with new wording needs its
    // case here, or the label may widen when it appears.
    int answerWidth = 0;
    for (const std::string& answer : {checkVersionText("", "").text, checkVersionText("9999", "0").text,
                                      checkVersionText("0", "0").text, noUpdateAddress().text}) {
        answerWidth = std::max(answerWidth, lblUpdateResult_->fontMetrics().horizontalAdvance(toQString(answer)));
    }
    lblUpdateResult_->setMinimumWidth(answerWidth + 2 * lblUpdateResult_->margin());
    keepRoomWhenHidden(lblUpdateResult_);
    lblUpdateResult_->hide();
    info->addWidget(lblUpdateResult_);
    lblWeb_ = new ClickLabel(QString(), card);
    lblWeb_->setObjectName("lblWeb");
    info->addWidget(lblWeb_);
    const char* donate[] = {"Enjoying the game?", "Want to see future versions?", "Please consider donating."};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(donate[i], card);
        l->setObjectName(QString("lblDonate_%1").arg(i));
        l->hide();
        info->addWidget(l);
    }
    lblDonateLink_ = new ClickLabel("> Learn more", card);
    lblDonateLink_->setObjectName("lblDonateLink");
    lblDonateLink_->hide();
    info->addWidget(lblDonateLink_);
    info->addStretch();
    lbldate_ = new QLabel(card);
    lbldate_->setObjectName("lbldate");
    lbldate_->setStyleSheet("font-size: 16px; font-weight: bold;");
    info->addWidget(lbldate_);
    return card;
}

// Connects each button to its opener and decides what is enabled. The names in these tables must
// be the ones given in buildToolButtons, because apart from the developer buttons the result of
// findChild is used without a null test.
void MainMenuForm::wirePageButtons() {
    connect(cmdLoad_, &QPushButton::clicked, this, &MainMenuForm::loadCareer);
    const std::pair<const char*, const MenuForms::Modal*> modal[] = {
        {"Command1", &forms_.defaultTeams},       {"cmdInjury", &forms_.injuryEditor},
        {"cmdReport", &forms_.reportEditor},      {"cmdRosters", &forms_.importRosters},
        {"cmdRedraft", &forms_.redraft},          {"cmdPFEditor", &forms_.playerEditor},
        {"cmdPFGrid", &forms_.playerGrid},        {"cmdPFNames", &forms_.nameEditor},
        {"cmdSchedule", &forms_.schedule},        {"cmdPF_Ratings", &forms_.statsToRatings},
        {"cmdLocations", &forms_.locationEditor}, {"cmdCoordGet", &forms_.outlineTool},
        {"cmdScouting", &forms_.scoutingImport}};
    for (const auto& entry : modal) {
        // The table is local and ends with this method, so the click handler keeps the pointer
        // stored in it, which points into forms_ and lasts as long as the menu.
        const MenuForms::Modal* opener = entry.second;
        auto* b = findChild<QPushButton*>(entry.first);
        b->setEnabled(static_cast<bool>(*opener));
        connect(b, &QPushButton::clicked, this, [this, opener] { openModal(*opener); });
    }
    const std::pair<const char*, const MenuForms::Modeless*> modeless[] = {{"cmdPFList", &forms_.playerFactory},
                                                                           {"cmdPFScript", &forms_.factoryTeam},
                                                                           {"cmdPF_Generate", &forms_.factoryGenerate},
                                                                           {"cmdPF_Salary", &forms_.salary}};
    for (const auto& entry : modeless) {
        const MenuForms::Modeless* opener = entry.second;
        auto* b = findChild<QPushButton*>(entry.first);
        b->setEnabled(static_cast<bool>(*opener));
        // Unlike openModeless(), this ignores the returned form and leaves the menu on screen, so
        // these tools stand beside it.
        connect(b, &QPushButton::clicked, this, [this, opener] {
            if (*opener) {
                (*opener)(game_);
            }
        });
    }
    const std::pair<const char*, const MenuForms::Modal*> developer[] = {{"cmdRookieTester", &forms_.rookieTester},
                                                                         {"cmdDebug", &forms_.debugForm},
                                                                         {"cmdHtmlConverter", &forms_.htmlConverter}};
    for (const auto& entry : developer) {
        const MenuForms::Modal* opener = entry.second;
        // Null is normal here: these buttons exist only when developerTools() was true while the
        // page was built.
        if (auto* b = findChild<QPushButton*>(entry.first)) {
            b->setEnabled(static_cast<bool>(*opener));
            connect(b, &QPushButton::clicked, this, [this, opener] { openModal(*opener); });
        }
    }
    connect(findChild<QPushButton*>("cmdCareerUtil"), &QPushButton::clicked, this, &MainMenuForm::openBackupForm);
    connect(findChild<QPushButton*>("cmdQuendyStyle"), &QPushButton::clicked, this, &MainMenuForm::openSettingsEditor);
    connect(findChild<QPushButton*>("cmdPFManual"), &QPushButton::clicked, this,
            [this] { openManualPage(kFactoryManualPage); });
    // The test for an opener is made once, here. forms_ must be complete when the menu is
    // constructed, as nothing enables these controls afterwards.
    cmdLoad_->setEnabled(static_cast<bool>(forms_.careerPortal));

    // The numbers are positions in kMenuCaptions. Entries 0, 3 and 5 are left enabled because they
    // need no opener: Load Career, Utilities and Launch Manual work from this form.
    lblmenu_[1]->setEnabled(static_cast<bool>(forms_.newCareer));
    lblmenu_[2]->setEnabled(static_cast<bool>(forms_.practice));
    lblmenu_[4]->setEnabled(static_cast<bool>(forms_.statsBrowser));
    // Must come after the loops above, which set the enabled state that it reads.
    bool anyEditor = false;
    for (QPushButton* b : editorButtons_) {
        // The manual alone is no reason to open the page.
        anyEditor = anyEditor || (b->isEnabled() && b->objectName() != "cmdPFManual");
    }
    lblmenu_[6]->setEnabled(anyEditor);
}

void MainMenuForm::wireInfoCard() {
    connect(cmbSettings_, &QComboBox::currentIndexChanged, this, &MainMenuForm::settingsChosen);
    connect(lblUpdatesLink_, &ClickLabel::clicked, this, &MainMenuForm::checkForUpdates);
    connect(lblUpdateResult_, &ClickLabel::clicked, this, &MainMenuForm::updateResultClicked);
    connect(lblWeb_, &ClickLabel::clicked, this, &MainMenuForm::openHomePage);
    connect(lblDonateLink_, &ClickLabel::clicked, this, &MainMenuForm::openDonationPage);
    // The hover handler needs the label itself to find its stored colour, so each connection
    // captures its own pointer.
    for (ClickLabel* link : {lblUpdatesLink_, lblUpdateResult_, lblWeb_, lblDonateLink_}) {
        connect(link, &ClickLabel::hovered, this, [this, link] { linkHovered(link); });
    }
}

// Writes the start-up report into the widgets and queues its messages. The zero timers fire only
// once control is back in the event loop, and having the menu as their context they are dropped if
// it is destroyed first. Each captures its own copy of the text, so later changes to report_
// cannot reach it.
void MainMenuForm::applyStartup() {
    lblNotice_->setText(toQString(report_.notice));
    lbldate_->setText(toQString(report_.dateLabel));
    fillSettingsList(report_.settings);
    lstBirthdays_->clear();
    for (const auto& line : report_.birthdays) {
        lstBirthdays_->addItem(toQString(line));
    }
    if (report_.birthdayError) {
        // Shown over the menu once it is on screen; start-up goes on.
        QTimer::singleShot(0, this, [this, error = toQString(*report_.birthdayError)] {
            dialogs_.inform(this, "Error Loading",
                            error +
                                "\n\nToday's birthdays cannot be shown. Check that the roster list "
                                "named in the settings file is in the lists folder of the game "
                                "folder: " +
                                pathText(game_.folder().lists()),
                            Prompts::Icon::Warning);
        });
    }
    if (report_.installError) {
        QTimer::singleShot(0, this, [this, error = toQString(*report_.installError)] {
            dialogs_.inform(this, "Error Loading", "The game's data could not be installed.\n\n" + error,
                            Prompts::Icon::Warning);
        });
    }
    // Damaged files and what a killed run left, in one message naming each file.
    std::vector<std::string> problems = report_.recovered;
    // The order is recovered files, then damaged ones, then the ground outline. One recovered and
    // two damaged files give a single message with three paragraphs under its heading.
    problems.insert(problems.end(), report_.damaged.begin(), report_.damaged.end());
    if (report_.groundsError) {
        problems.push_back(*report_.groundsError +
                           " (the match ground cannot be drawn until the outline is "
                           "made again with the Coord Getter)");
    }
    if (!problems.empty()) {
        QString text = QStringLiteral("Some of the game's files need attention:");
        for (const auto& line : problems) {
            text += "\n\n" + toQString(line);
        }
        QTimer::singleShot(0, this,
                           [this, text] { dialogs_.inform(this, "Error Loading", text, Prompts::Icon::Warning); });
    }
    getCurrentCareers();
    // The web address shows only when the game has one.
    lblWeb_->setText(toQString(game_.settings().homePageUrl));
    // Also takes the empty label out of the layout, so no gap is left on the card.
    lblWeb_->setVisible(!lblWeb_->text().isEmpty());
}

// Reads the settings files again and refills the box. The free function of the same name needs its
// namespace written out, since inside the class the member hides it.
void MainMenuForm::getSettings() {
    report_.settings = quendara::getSettings(game_);
    fillSettingsList(report_.settings);
}

// Clearing, adding the first item and setting the index all emit currentIndexChanged. The flag
// makes settingsChosen ignore these, which would otherwise select a settings file, or even open
// the editor, while the list is half built.
void MainMenuForm::fillSettingsList(const SettingsChoice& choice) {
    // The choice has already been read; filling the list reads nothing.
    rebuildingSettings_ = true;
    cmbSettings_->clear();
    for (const auto& name : choice.names) {
        cmbSettings_->addItem(toQString(name));
    }
    // Must stay last, because settingsChosen knows this entry by its position and not by its text.
    cmbSettings_->addItem(kEditSettings);
    // With no choice, or a name that findText cannot find, the index is -1 and the box shows
    // nothing selected.
    cmbSettings_->setCurrentIndex(choice.selected ? cmbSettings_->findText(toQString(*choice.selected)) : -1);
    rebuildingSettings_ = false;
    if (choice.error) {
        QTimer::singleShot(0, this, [this, error = toQString(*choice.error)] {
            dialogs_.inform(this, "Settings Editor", error, Prompts::Icon::Information);
        });
    }
}

// Copies report_.careers into the box and reads no folder. A caller that expects a change on disk
// must refresh report_.careers first, as openModeless and openBackupForm do.
void MainMenuForm::getCurrentCareers() {
    cmbSeasonSlot_->clear();
    for (const auto& c : report_.careers) {
        cmbSeasonSlot_->addItem(toQString(c));
    }
    careersFound_ = !report_.careers.empty();
}

// A negative index means that nothing is selected. With two settings files the box holds three
// entries, so index 2 equals count() - 1 and opens the editor, while 0 and 1 select a file.
void MainMenuForm::settingsChosen(int index) {
    if (rebuildingSettings_ || index < 0) {
        return;
    }
    if (index == cmbSettings_->count() - 1) {
        openSettingsEditor();
        return;
    }
    if (const auto error = selectSettings(game_, fromQString(cmbSettings_->itemText(index)))) {
        dialogs_.inform(this, "Settings Editor", toQString(*error), Prompts::Icon::Information);
    }
}

// `entry` is an index into kMenuCaptions. The page is cleared before a form opens, so no old page
// is waiting when the menu comes back.
void MainMenuForm::menuClicked(int entry) {
    if (!lblmenu_[static_cast<std::size_t>(entry)]->isEnabled()) {
        return;
    }
    switch (entry) {
    case 0: showLoadCareer(); break;
    case 1:
        hidePageControls();
        openModeless(forms_.newCareer);
        break;
    case 2:
        hidePageControls();
        openModeless(forms_.practice);
        break;
    case 3: showButtonPage("Utilities", utilityButtons_); break;
    case 4:
        hidePageControls();
        openStatsBrowser();
        break;
    case 5:
        pageTitle_->hide();
        cmbSeasonSlot_->hide();
        cmdLoad_->hide();
        lblcareers_->hide();
        for (QPushButton* b : utilityButtons_) {
            b->hide();
        }
        openManual();
        break;
    case 6: showButtonPage("Player Factory", editorButtons_); break;
    default: break;
    }
}

void MainMenuForm::hidePageControls() {
    pageTitle_->hide();
    cmbSeasonSlot_->hide();
    cmdLoad_->hide();
    lblcareers_->hide();
    for (QPushButton* b : utilityButtons_) {
        b->hide();
    }
    for (QPushButton* b : editorButtons_) {
        b->hide();
    }
}

// Relies on careersFound_, which getCurrentCareers keeps in step with the list. The LOAD button
// appears only together with a filled list, and otherwise the line saying that there are no
// careers takes their place.
void MainMenuForm::showLoadCareer() {
    hidePageControls();
    pageTitle_->setText("Load Career");
    pageTitle_->show();
    if (careersFound_) {
        cmbSeasonSlot_->setCurrentIndex(0);
        cmbSeasonSlot_->show();
        cmbSeasonSlot_->setFocus();
        cmdLoad_->show();
    } else {
        lblcareers_->show();
    }
}

// Everything is hidden first, so a page never mixes with the one before it. Buttons without an
// opener are shown too, greyed, but the focus skips them; if all are disabled it stays where it
// was.
void MainMenuForm::showButtonPage(const QString& title, const std::vector<QPushButton*>& buttons) {
    hidePageControls();
    pageTitle_->setText(title);
    pageTitle_->show();
    for (QPushButton* b : buttons) {
        b->show();
    }
    // The keys go on to the page's first button, as Load Career's go to its list.
    for (QPushButton* b : buttons) {
        if (b->isEnabled()) {
            b->setFocus();
            break;
        }
    }
}

// Shows a form in place of the menu. The menu waits for destroyed(), not for closing, so the
// opener must return a form that is deleted when it closes, or the menu stays hidden. A null
// result leaves the menu as it is.
void MainMenuForm::openModeless(const MenuForms::Modeless& opener) {
    if (!opener) {
        return;
    }
    QWidget* form = opener(game_);
    if (form == nullptr) {
        return;
    }
    hide();
    connect(form, &QObject::destroyed, this, [this] {
        // A career made meanwhile is on offer at once.
        report_.careers = quendara::getCurrentCareers(game_.folder().season());
        getCurrentCareers();
        // The name is taken and cleared in one step, so a career is opened automatically only once
        // and not again after the next form closes.
        const std::string built = std::exchange(game_.state().careerToOpen, std::string());
        if (!built.empty() && forms_.careerPortal) {
            game_.career().careerName = built;
            // openPortal() has closed this menu when it returns true, so show() must not run. When
            // it fails the menu comes back, with the career in its list.
            if (openPortal()) return;
        }
        show();
    });
}

void MainMenuForm::openModal(const MenuForms::Modal& opener) {
    if (opener) {
        opener(game_, this);
    }
}

// Roster path and mode are set before the splash exists, so they are in place whenever it calls
// the browser. The callback holds its own copy of the opener and a reference to the game, and so
// does not depend on this menu.
void MainMenuForm::openStatsBrowser() {
    ProgramState& state = game_.state();
    state.rosterPath = game_.folder().list(game_.settings().defaultList);
    state.programMode = ProgramMode::RosterList;
    const MenuForms::Modeless browser = forms_.statsBrowser;
    Game& game = game_;
    auto* splash = new SplashForm(wait_, [browser, &game] {
        if (browser) {
            browser(game);
        }
    });
    splash->show();
    splash->setFocus();
}

void MainMenuForm::openManual() { openManualPage(kManualIndexPage); }

// `page` is relative to the manual folder inside the game folder. With the error code an
// unreadable path counts as not found instead of throwing.
void MainMenuForm::openManualPage(std::string_view page) {
    const std::filesystem::path manual = game_.folder().manual() / page;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(manual, ec)) {
        dialogs_.inform(this, "Launch Manual", "The manual was not found: " + pathText(manual),
                        Prompts::Icon::Information);
        return;
    }
    // Without a program to show web pages the player still learns where
    // the manual is.
    if (!openLink(QUrl::fromLocalFile(pathText(manual)).toString())) {
        dialogs_.inform(this, "Launch Manual",
                        "No web browser could be started to show the manual. Open this file in a web browser:\n\n" +
                            pathText(manual),
                        Prompts::Icon::Information);
    }
}

// The index is negative when the list is empty. The career name must be stored before
// openPortal(), because the portal's opener is given nothing but the game.
void MainMenuForm::loadCareer() {
    if (!forms_.careerPortal || cmbSeasonSlot_->currentIndex() < 0) {
        return;
    }
    game_.career().careerName = fromQString(cmbSeasonSlot_->currentText());
    openPortal();
}

// Returns false, with the menu untouched, if no portal was made. On true this menu is closing, and
// the caller must not show it again.
bool MainMenuForm::openPortal() {
    QWidget* portal = forms_.careerPortal(game_);
    if (portal == nullptr) {
        return false;
    }
    // When the portal closes, a new menu runs the whole start-up again.
    Game& game = game_;
    // These local references let the callback below capture the long-lived objects themselves;
    // naming the members there would capture `this`, which is gone by the time it runs.
    Prompts& dialogs = dialogs_;
    Wait& wait = wait_;
    const MenuForms forms = forms_;
    // The context is the application, not this menu: a connection tied to the menu would vanish
    // with it, and no menu would follow the portal.
    connect(portal, &QObject::destroyed, qApp,
            [&game, &dialogs, &wait, forms] { MainMenuForm::open(game, forms, dialogs, wait); });
    // Must come before close(), or closeEvent would take this for the end of the program and quit.
    endOnUnload_ = false;
    close();
    return true;
}

void MainMenuForm::openBackupForm() {
    BackupForm form(game_.folder().season(), copyDatabaseSnapshot, dialogs_, this);
    form.exec();
    // A deleted career must not stay on offer.
    report_.careers = quendara::getCurrentCareers(game_.folder().season());
    getCurrentCareers();
    // One of these two is visible exactly while the Load Career page is. Showing the page again
    // swaps the list for the empty text if the last career was deleted; other pages stay as they
    // are.
    if (cmbSeasonSlot_->isVisible() || lblcareers_->isVisible()) {
        showLoadCareer();
    }
}

void MainMenuForm::openSettingsEditor() {
    {
        // The inner block destroys the editor before getSettings() reads the files. Refilling also
        // moves the box off its edit entry, so that entry can be chosen again.
        SettingsEditorForm editor(game_.folder().root(), dialogs_, this);
        editor.exec();
    }
    // Back to "original" (or the first file), whatever was chosen before.
    getSettings();
}

// Both ways to an answer end in `show`, which sets text, colour and visibility together. Without
// an address the answer comes at once and nothing is fetched.
void MainMenuForm::checkForUpdates() {
    const auto show = [this](const VersionCheckResult& r) {
        lblUpdateResult_->setText(toQString(r.text));
        setLinkColour(lblUpdateResult_, r.blue ? kLinkBlue : QColor(Qt::black));
        lblUpdateResult_->show();
    };
    const QString url = toQString(game_.settings().versionFileUrl);
    if (url.isEmpty()) {
        show(noUpdateAddress());
        return;
    }
    // `show` is copied into the callback, as this method has normally returned when the reply
    // comes. It uses the menu through `this`; the fetcher is the menu's child and does not outlive
    // it.
    fetcher_->fetch(url, [this, show](const QByteArray& body) {
        show(checkVersionText(utf8ToCp1252(body.toStdString()), game_.settings().programVersion));
    });
}

// The label's text decides, not its colour, so resultOpensHomePage must recognise the wording that
// checkVersionText produces.
void MainMenuForm::updateResultClicked() {
    if (resultOpensHomePage(fromQString(lblUpdateResult_->text()))) {
        openHomePage();
    }
}

void MainMenuForm::openHomePage() { openLink(toQString(game_.settings().homePageUrl)); }

void MainMenuForm::openDonationPage() { openLink(toQString(game_.settings().donationPageUrl)); }

// An empty target is false without asking the dialogs object. The web links ignore the result, so
// an address that is not set simply does nothing; openManualPage uses it to show the path instead.
bool MainMenuForm::openLink(const QString& target) {
    if (target.isEmpty()) {
        return false;
    }
    return dialogs_.openUrl(QUrl(target));
}

void MainMenuForm::menuHovered(int entry) {
    if (lblmenu_[static_cast<std::size_t>(entry)]->isEnabled()) {
        setMenuLook(entry);
    }
}

// Restyles the whole column, so at most one entry is lit and no previous one needs remembering.
// With 2, entry 2 turns red with white text and the other six go back to cream; -1 matches no
// entry and clears them all.
void MainMenuForm::setMenuLook(int hovered) {
    for (int i = 0; i < kMenuEntries; ++i) {
        const bool on = i == hovered;
        lblmenu_[static_cast<std::size_t>(i)]->setStyleSheet(on ? entryStyle(kHoverBack, Qt::white)
                                                                : entryStyle(kEntryBack, Qt::black));
    }
}

// Stores the colour and draws it, so the map always tells what is on screen. Change a link's
// colour only through here, or linkHovered and resetLinks will act on an old value.
void MainMenuForm::setLinkColour(QLabel* link, const QColor& colour) {
    linkColours_[link] = colour;
    QString style = QString("QLabel { color: %1; font-size: 15px; font-weight: bold; }").arg(colour.name());
    // The focus policy is read at this moment, so it must be set before the link's first colour,
    // as buildInfoCard does for the updates link.
    if (link->focusPolicy() != Qt::NoFocus) {
        // The ring of the menu entries; its room is kept so the link keeps its size.
        style += QString(" QLabel { border: 2px solid transparent; } QLabel[keys=\"true\"] { border-color: %1; }")
                     .arg(kFocusRing.name());
    }
    link->setStyleSheet(style);
}

// Only blue and red swap. Moving from a red link to a blue one first turns the old one blue, then
// the new one red; a black answer stays black. Assigning to a key already in the map adds no
// entry, so changing colours inside the loop does not disturb it.
void MainMenuForm::linkHovered(QLabel* link) {
    for (auto& [other, colour] : linkColours_) {
        if (other != link && colour == kLinkRed) {
            setLinkColour(other, kLinkBlue);
        }
    }
    if (linkColours_[link] == kLinkBlue) {
        setLinkColour(link, kLinkRed);
    }
}

void MainMenuForm::resetLinks() {
    for (auto& [link, colour] : linkColours_) {
        if (colour == kLinkRed) {
            setLinkColour(link, kLinkBlue);
        }
    }
}

// A move that arrives here is over the background, off every entry and link, so this is where
// highlights end. The labels report only being hovered, not being left.
void MainMenuForm::mouseMoveEvent(QMouseEvent* event) {
    setMenuLook(-1);
    resetLinks();
    QWidget::mouseMoveEvent(event);
}

// Everything is worked out from the current size, so the picture follows any resize without stored
// geometry.
void MainMenuForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QLinearGradient grass(r.topLeft(), r.bottomRight());
    grass.setColorAt(0, QColor(22, 86, 42));
    grass.setColorAt(1, QColor(8, 44, 22));
    p.fillRect(r, grass);
    // Lightens every second of 24 equal strips. At a width of 1200 each is 50 pixels wide: 0 to
    // 50, 100 to 150, and so on. An alpha of 8 out of 255 keeps them faint.
    for (int i = 0; i < 24; i += 2) {
        p.fillRect(QRectF(r.width() * i / 24.0, 0, r.width() / 24.0, r.height()), QColor(255, 255, 255, 8));
    }
    // The oval's lines, faint behind the page.
    p.setPen(QPen(QColor(255, 255, 255, 40), 4));
    p.setBrush(Qt::NoBrush);
    // For 1200 by 800 the oval runs from x 216 to 1128 and from y 96 to 736, so it is 640 high.
    // The square's side is then 640 * 0.36 = 230.4 and the circle's radius about 32. Both hang on
    // the height alone and keep their shape in a wide window.
    const QRectF oval = r.adjusted(r.width() * 0.18, r.height() * 0.12, -r.width() * 0.06, -r.height() * 0.08);
    p.drawEllipse(oval);
    const qreal sq = oval.height() * 0.36;
    p.drawRect(QRectF(oval.center().x() - sq / 2, oval.center().y() - sq / 2, sq, sq));
    p.drawEllipse(oval.center(), sq * 0.14, sq * 0.14);
}

void MainMenuForm::keyPressEvent(QKeyEvent* event) {
    // The menu is no dialog: its buttons pass Enter on, and it presses them.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // click() emits the same signal as the mouse, so the connections of wirePageButtons serve
    // both. A disabled button falls through to the default handling.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button != nullptr && button->isEnabled()) {
        button->click();
        return;
    }
    // Enter on the career list does what the LOAD button does; loadCareer() itself checks that
    // there is a portal and a selection.
    if (enter && focusWidget() == cmbSeasonSlot_) {
        loadCareer();
        return;
    }
    QWidget::keyPressEvent(event);
}

// endOnUnload_ tells the two kinds of closing apart: while it is true the user is leaving the
// program, and openPortal() clears it when the menu only makes way for a portal. If another window
// refuses to close, the event is ignored and the menu stays open.
void MainMenuForm::closeEvent(QCloseEvent* event) {
    if (endOnUnload_) {
        // The menu is the program: closing it closes everything, unless a
        // window keeps its typed changes.
        if (!closeOtherWindows(this)) {
            event->ignore();
            return;
        }
        event->accept();
        QCoreApplication::quit();
        return;
    }
    event->accept();
}

}  // namespace quendara

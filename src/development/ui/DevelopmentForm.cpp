/*
 * Shows one club's development in three switchable grids beside a fixed table of level targets.
 * The constructor builds the widgets, opens the figures once, connects the signals and draws the
 * first view. After that a change of club or view goes through drawView to one of the show
 * methods, which refills its Grid, marks its table as current_ and calls applySize. Sorting and
 * size changes skip the reading and repaint from the Grids already held, so applySize is where the
 * data reaches the screen.
 */
#include "development/ui/DevelopmentForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/GameError.h"
#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"
#include "data/ui/WindowClose.h"
#include "development/ui/DevGridView.h"
#include "development/ui/LevelupForm.h"

namespace quendara {

namespace {

// What the player reads when the list's figures cannot be read: the file
// and what it lacks in words, not the database's own error text.
QString unreadable(const std::exception& e) {
    // A missing table has its own wording; other errors get the general sentence with their text.
    if (const auto note = missingTableNote(e)) return toQString(*note);
    return failureText(e, "The development figures cannot be shown: ");
}

}  // namespace

// The source is moved into source_, so the body has to read from the member and not from the
// parameter.
DevelopmentForm::DevelopmentForm(DevelopmentSource source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)) {
    setObjectName("frmDevelopment");
    setWindowTitle("Development");

    cmbTeam_ = new QComboBox;
    cmbTeam_->setObjectName("cmbTeam");
    for (const std::string& c : source_.clubs) cmbTeam_->addItem(toQString(c));

    auto* framOptions = new QGroupBox;
    framOptions->setObjectName("framOptions");
    auto* options = new QHBoxLayout(framOptions);
    optPlim_ = new QRadioButton("Plim");
    optPlim_->setObjectName("optPlim");
    optRatings_ = new QRadioButton("Ratings Change This Season");
    optRatings_->setObjectName("optRatings");
    optLevelUps_ = new QRadioButton("This Week's Level Ups");
    optLevelUps_->setObjectName("optLevelUps");
    for (QRadioButton* o : {optPlim_, optRatings_, optLevelUps_}) options->addWidget(o);
    // Checked before the signals are connected, so it does not draw yet.
    optPlim_->setChecked(true);

    chkShowImpr_ = new QCheckBox("Show Improvement");
    chkShowImpr_->setObjectName("chkShowImpr");
    chkShowImpr_->setVisible(false);
    cmbSize_ = new QComboBox;
    cmbSize_->setObjectName("cmbSize");
    cmbSize_->addItems({"Normal", "Large", "Largest!"});
    cmdLevelUps_ = new QPushButton("Level Ups");
    cmdLevelUps_->setObjectName("cmdLevelUps");

    auto* top = new QHBoxLayout;
    top->addWidget(cmbTeam_);
    top->addWidget(framOptions);
    top->addWidget(chkShowImpr_);
    top->addStretch(1);
    top->addWidget(new QLabel("Size"));
    top->addWidget(cmbSize_);
    top->addWidget(cmdLevelUps_);

    flexDisplay_ = newDevTable("flexDisplay");
    flexRatings_ = newDevTable("flexRatings");
    flexLevelUps_ = newDevTable("flexLevelUps");
    flexPlim_ = newDevTable("flexPlim");
    grids_ = new QStackedWidget;
    for (QTableWidget* g : {flexDisplay_, flexRatings_, flexLevelUps_}) grids_->addWidget(g);
    auto* side = new QVBoxLayout;
    auto* lblheading = new QLabel("Plim Level Targets");
    lblheading->setObjectName("lblheading");
    side->addWidget(lblheading);
    side->addWidget(flexPlim_);
    // Filled before it is measured, because the fixed width and height below are taken from the
    // finished columns and rows. It stays at the smallest text size, so the measurements remain
    // right when the player picks another size.
    showGrid(flexPlim_, levelTargetTable(), devGridLook(devTextSize(0)));
    flexPlim_->setFixedWidth(flexPlim_->columnWidth(0) + flexPlim_->columnWidth(1) + 2 * flexPlim_->frameWidth() + 4);
    flexPlim_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flexPlim_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scroll bars are off, so the height must cover the header, both frame edges and the rows. A
    // 24 pixel header, a 1 pixel frame and ten rows of 20 give 24 + 2 + 2 + 200 = 228.
    int height = flexPlim_->horizontalHeader()->sizeHint().height() + 2 * flexPlim_->frameWidth() + 2;
    for (int r = 0; r < flexPlim_->rowCount(); ++r) height += flexPlim_->rowHeight(r);
    flexPlim_->setFixedHeight(height);
    side->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addWidget(grids_, 1);
    body->addLayout(side);
    lblMessage_ = new QLabel;
    lblMessage_->setObjectName("lblMessage");
    lblMessage_->setWordWrap(true);
    lblMessage_->setVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblMessage_);
    layout->addLayout(body, 1);
    addCloseRow(this, layout);

    try {
        // On a GameError figures_ stays null. The window still opens with the message, and
        // showPlim and showRatings test the pointer and draw empty grids.
        figures_ = std::make_unique<DevelopmentFigures>(source_.league);
    } catch (const GameError& e) {
        lblMessage_->setText(unreadable(e));
        lblMessage_->setVisible(true);
    }

    // Connected after the combo boxes are filled, since adding the first item already changes the
    // current index and would draw a half-built window.
    connect(cmbTeam_, &QComboBox::currentIndexChanged, this, [this] { drawView(); });
    // Switching views toggles two buttons, one off and one on; reacting to the one going on draws
    // once.
    connect(optPlim_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) drawView();
    });
    connect(optRatings_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) drawView();
    });
    connect(optLevelUps_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) drawView();
    });
    connect(chkShowImpr_, &QCheckBox::toggled, this, [this] { showRatings(); });
    connect(cmbSize_, &QComboBox::currentIndexChanged, this, [this] { applySize(); });
    connect(cmdLevelUps_, &QPushButton::clicked, this, [this] { openSummary(); });
    // Sorts the held rows in place and repaints. The next showPlim reads them afresh, so the sort
    // does not carry over to another club.
    connect(flexDisplay_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortDescending(plim_, column);
        applySize();
    });
    connect(flexRatings_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        sortDescending(ratings_, column);
        applySize();
    });

    // The user's club, or the first when he coaches none of them.
    const int own = cmbTeam_->findText(toQString(source_.controlledTeam));
    cmbTeam_->setCurrentIndex(own >= 0 ? own : 0);
    // Needed because setCurrentIndex sends no signal when the index is already the wanted one, as
    // with the first club.
    drawView();
    resize(1240, 700);
}

DevelopmentForm::~DevelopmentForm() = default;

QString DevelopmentForm::club() const { return cmbTeam_->currentText(); }

// A name not in the list leaves the selection as it is. A found one redraws through the index
// signal.
void DevelopmentForm::chooseClub(const QString& club) {
    const int i = cmbTeam_->findText(club);
    if (i >= 0) cmbTeam_->setCurrentIndex(i);
}

// An index of -1, meaning nothing is selected, counts as the smallest size.
int DevelopmentForm::sizeChoice() const { return std::max(0, cmbSize_->currentIndex()); }

void DevelopmentForm::drawView() {
    chkShowImpr_->setVisible(optRatings_->isChecked());
    if (optRatings_->isChecked()) {
        showRatings();
    } else if (optPlim_->isChecked()) {
        showPlim();
    } else {
        showLevelUps();
    }
}

void DevelopmentForm::showOnly(QTableWidget* grid) {
    current_ = grid;
    if (grid != nullptr) grids_->setCurrentWidget(grid);
}

void DevelopmentForm::showPlim() {
    // Emptied first, so a failed read or a missing selection shows an empty grid and not the
    // previous club's rows.
    plim_ = {};
    try {
        if (figures_ && cmbTeam_->currentIndex() >= 0) {
            // The combo index addresses source_.clubs directly, so the box must keep the order of
            // that list and must not be sorted.
            plim_ = figures_->plim(source_.clubs[static_cast<std::size_t>(cmbTeam_->currentIndex())]);
        }
    } catch (const GameError& e) {
        lblMessage_->setText(unreadable(e));
        lblMessage_->setVisible(true);
    }
    current_ = flexDisplay_;
    applySize();
}

void DevelopmentForm::showRatings() {
    ratings_ = {};
    try {
        if (figures_ && cmbTeam_->currentIndex() >= 0) {
            // Ticking or clearing the improvement box comes back here, as the figures are asked
            // for anew with that flag.
            ratings_ = figures_->ratings(source_.clubs[static_cast<std::size_t>(cmbTeam_->currentIndex())],
                                         chkShowImpr_->isChecked());
        }
    } catch (const GameError& e) {
        lblMessage_->setText(unreadable(e));
        lblMessage_->setVisible(true);
    }
    current_ = flexRatings_;
    applySize();
}

void DevelopmentForm::showLevelUps() {
    std::vector<LevelUp> rows;
    // Level-ups come from a callback and not from figures_, so this view works even when the
    // figures could not be opened. Without a callback the list is empty.
    if (source_.clubLevelUps && cmbTeam_->currentIndex() >= 0) {
        rows = source_.clubLevelUps(source_.clubs[static_cast<std::size_t>(cmbTeam_->currentIndex())]);
    }
    levelUps_ = levelUpView(rows);
    current_ = flexLevelUps_;
    applySize();
}

void DevelopmentForm::applySize() {
    // Widths grow with the size choice, in twips. At choice 2 the zone columns are 755 wide for
    // ratings and 800 for Plim, and a level-up column is 3500.
    const int choice = sizeChoice();
    const int text = devTextSize(choice);
    // The name columns keep their width.
    showGrid(flexRatings_, ratings_,
             devGridLook(text, [choice](int c, int twips) { return c == 0 ? twips : 555 + 100 * choice; }));
    showGrid(flexDisplay_, plim_,
             devGridLook(text, [choice](int c, int twips) { return c == 0 ? twips : 600 + 100 * choice; }));
    showGrid(flexLevelUps_, levelUps_, devGridLook(text, [choice](int, int) { return 2500 + 500 * choice; }));
    // All three tables are refilled, then the current one is raised, so a later switch finds them
    // at the chosen size.
    showOnly(current_);
}

void DevelopmentForm::openSummary() {
    // Made on the heap because open() returns at once while the window is still showing; the
    // delete-on-close attribute below frees it.
    auto* summary = new LevelupForm(source_.weekLevelUps ? source_.weekLevelUps() : std::vector<LevelUp>{}, this);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->open();
}

}  // namespace quendara

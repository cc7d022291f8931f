/*
 * Builds a card with two pages in a stack and keeps its labels in step with a name, two flags and
 * two notes. fill() stores the name, reads the ratings, then goes through showSeasonStats() or
 * showGameByGame(), which read the figures for the stored name from sources_, so setSources() has
 * to come before it. Changing page only turns the stack, since both pages are already filled;
 * changing the statistics view reads again. Whatever changes a flag calls markSwitches()
 * afterwards, and whatever changes a note calls setNote(). The viewChosen signal comes only from
 * clicks, not from calls made in code.
 */
#include "match/analysis/ui/PlayerCardWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "data/ui/TextConv.h"

namespace quendara {

// A page switch: a caption that reacts to the left button.
class CardSwitch : public QLabel {
public:
    // May stay empty: a click then does nothing, because the release handler tests it before
    // calling.
    std::function<void()> onClick;
    CardSwitch(const QString& text, QWidget* parent) : QLabel(text, parent) { setCursor(Qt::PointingHandCursor); }
    void setChosen(bool chosen) {
        setStyleSheet(chosen ? "font-weight: bold; color: black;" : "font-weight: bold; color: rgb(128,128,128);");
    }

protected:
    // Acts on release and does not hand the event on to QLabel.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick) onClick();
    }
};

namespace {

// Runs parallel to kRatingCaptions and to the values of CardRatings: one index serves all three.
// Index 13, for example, is lblHO here and "Hit Outs" there. Moving an entry in one list alone
// puts figures under the wrong caption, and a list that is too short still compiles, with null
// pointers at its end.
constexpr std::array<const char*, kCardRatings> kRatingNames = {
    "lblOv",      "lblCrumb", "lblLKick", "lblSKick", "lblKMax", "lblHBall", "lblMarkC",  "lblMarkU",  "lblTack",
    "lblStrgth",  "lblSpeed", "lblAg",    "lblHlth",  "lblHO",   "lblGGrnd", "lblGMrk",   "lblFKTend", "lblDisc",
    "lblInjTend", "lblRepTn", "lblLShip", "lblDefG",  "lblDefA", "lblDef1",  "lblRClear", "lblGSens"};
constexpr std::array<const char*, kCardRatings> kRatingCaptions = {
    "Overall",   "Crumbs",    "Long Kick",  "Short Kick", "Kick Max",   "Handball",   "Mark Cont.",
    "Mark Unc.", "Tackling",  "Strength",   "Speed",      "Agility",    "Health",     "Hit Outs",
    "Goal Grnd", "Goal Mark", "Free Kicks", "Discipline", "Inj. Tend.", "Rep. Tend.", "Leadership",
    "Def. Grnd", "Def. Air",  "Def. One",   "Clearance",  "Goal Sense"};
// Paired by index with kStatShort and with the values and tips of CardStats, so the order must
// change in all of them together.
constexpr std::array<const char*, kCardStats> kStatNames = {"lblKicks", "lblHBalls", "lblMarks", "lblDisp",  "lblGoals",
                                                            "lblPts",   "lblHOs",    "lblTacks", "lblRebnd", "lblIns50",
                                                            "lblClear", "lblClng",   "lblFreeF", "lblFreeA"};
constexpr std::array<const char*, kCardStats> kStatShort = {
    "Kicks",   "Handballs",   "Marks",      "Disposals",  "Goals",    "Behinds",   "Hit Outs",
    "Tackles", "Rebound 50s", "Inside 50s", "Clearances", "Clangers", "Frees For", "Frees Agst"};

// The page switches and pictures keep the names each card has always had.
struct CardNames {
    const char* ratings;
    const char* stats;
    const char* season;
    const char* lastGame;
    const char* ratingsPicture;
    const char* statsPicture;
};
// Object names are case-sensitive, and the spelling differs from card to card (lblseason1 but
// lblSeason2), so a lookup must use the exact form. Unlike the other labels these names get no
// "_index" suffix.
constexpr std::array<CardNames, 4> kCardNames = {{
    {"lblRatings1", "lblStats1", "lblseason1", "lblcurrent1", "imgCardLeft", "imgCardStatsLeft"},
    {"lblRatings2", "lblStats2", "lblSeason2", "lblCurrent2", "imgCardCenter", "imgCardStatsCenter"},
    {"lblRatings3", "lblStats3", "lblSeason3", "lblCurrent3", "imgCardRight", "imgCardStatsRight"},
    {"lblRatings4", "lblstats4", "lblseason4", "lblcurrent4", "imgCardOut", "imgCardStatsOut"},
}};

// False for the texts that stand for an empty slot, so that showGameByGame() does not look them up
// as players.
bool namesPlayer(const std::string& name) { return !name.empty() && name != "N/A" && name != "no player"; }

// The face both pages are drawn on.
QFrame* cardFace(const char* name, QWidget* parent) {
    auto* face = new QFrame(parent);
    face->setObjectName(name);
    // The selector carries the object name because QLabel is a QFrame too: a plain QFrame rule
    // would draw the border and gradient around each label on the page as well.
    face->setStyleSheet(QString("QFrame#%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfaf0, "
                                "stop:1 #e8e0c8); border: 1px solid #9a8c64; border-radius: 6px; }")
                            .arg(name));
    return face;
}

}  // namespace

PlayerCardWidget::PlayerCardWidget(int index, bool reservesLine, QWidget* parent) : QFrame(parent), index_(index) {
    // An index outside 0 to 3 borrows the nearest set of names instead of reading past the array.
    // With index 5 the switches take the fourth set, while the suffix is still "_5".
    const CardNames& names = kCardNames[static_cast<std::size_t>(std::clamp(index, 0, 3))];
    const QString suffix = QString("_%1").arg(index);
    setObjectName(QString("frmCard") + suffix);
    setFrameShape(QFrame::StyledPanel);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 4, 6, 4);
    root->setSpacing(2);

    // Makes a label of the card named with the suffix, such as lblPlayerName_2. It holds the
    // suffix by reference, so it must not outlive the constructor.
    auto named = [this, &suffix](const char* name, const QString& text = "N/A") {
        auto* l = new QLabel(text, this);
        l->setObjectName(name + suffix);
        return l;
    };
    nameLabel_ = named("lblPlayerName");
    nameLabel_->setStyleSheet("font-weight: bold; font-size: 12pt;");
    key_ = named("imgKey", "KEY");
    key_->setToolTip("Key position player");
    key_->setStyleSheet("color: white; background: rgb(160,30,30); font-weight: bold; padding: 0 3px;");
    key_->hide();
    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel_, 1);
    top->addWidget(key_);
    root->addLayout(top);
    positions_ = named("lblPositions");
    attributes_ = named("lblAttrib");
    attributes_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* second = new QHBoxLayout;
    second->addWidget(positions_);
    second->addStretch();
    second->addWidget(attributes_);
    root->addLayout(second);

    // The click handlers capture the card itself. That holds because each switch is a descendant
    // of the card and is destroyed with it.
    auto makeSwitch = [this](const char* name, const char* text, const char* tip, std::function<void()> click) {
        auto* s = new CardSwitch(text, this);
        s->setObjectName(name);
        s->setToolTip(tip);
        s->onClick = std::move(click);
        return s;
    };
    ratingsSwitch_ = makeSwitch(names.ratings, "RATINGS", "Click to view players ratings", [this] { showRatings(); });
    statsSwitch_ =
        makeSwitch(names.stats, "STATS", "Click to view players last game/season stats", [this] { showStats(); });
    auto* pages = new QHBoxLayout;
    pages->addWidget(ratingsSwitch_);
    pages->addSpacing(12);
    pages->addWidget(statsSwitch_);
    pages->addStretch();
    root->addLayout(pages);

    // Lays the values out two to a row: captions in columns 0 and 3, values in 1 and 4, with
    // column 2 as the gap. Entry 5 lands in row 2 (5 / 2), column 3 (1 * 3), its value in column
    // 4. Each value label is also stored in `labels` at the same index, which is how the fill
    // methods reach it later.
    auto valueGrid = [](QFrame* face, int count, const auto& captions, const auto& objectNames, auto& labels,
                        const QString& sfx) {
        auto* g = new QGridLayout(face);
        g->setContentsMargins(6, 4, 6, 4);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(0);
        for (int i = 0; i < count; ++i) {
            const int row = i / 2;
            const int col = (i % 2) * 3;
            auto* caption = new QLabel(QString(captions[static_cast<std::size_t>(i)]), face);
            caption->setStyleSheet("color: rgb(90,80,50);");
            auto* v = new QLabel("-", face);
            v->setObjectName(objectNames[static_cast<std::size_t>(i)] + sfx);
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            v->setMinimumWidth(24);
            v->setStyleSheet("font-weight: bold;");
            g->addWidget(caption, row, col);
            g->addWidget(v, row, col + 1);
            labels[static_cast<std::size_t>(i)] = v;
        }
        g->setColumnMinimumWidth(2, 10);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(3, 1);
        return g;
    };
    ratingsPage_ = cardFace(names.ratingsPicture, this);
    valueGrid(ratingsPage_, kCardRatings, kRatingCaptions, kRatingNames, ratings_, suffix);
    statsPage_ = cardFace(names.statsPicture, this);
    QGridLayout* statsGrid = valueGrid(statsPage_, kCardStats, kStatShort, kStatNames, stats_, suffix);
    // The view is switched before the signal goes out, so a receiver asking seasonView() gets the
    // new answer. The signal sits in the click handler rather than in showSeasonStats(), so fill()
    // can call that method without announcing a user's choice.
    seasonSwitch_ = makeSwitch(names.season, "SEASON AVG", "Click to view season stats", [this] {
        showSeasonStats();
        emit viewChosen(true);
    });
    lastGameSwitch_ = makeSwitch(names.lastGame, "LAST GAME", "Click to view last games stats", [this] {
        showGameByGame();
        emit viewChosen(false);
    });
    // Made as children of the card, the two switches move to the statistics page so that they show
    // and hide with it.
    seasonSwitch_->setParent(statsPage_);
    lastGameSwitch_->setParent(statsPage_);
    // The 14 figures take rows 0 to 6. Row 7 stays empty, the switches share row 8, each across a
    // caption and its value, and the reserves line takes all five columns of row 9. More figures
    // would need these rows moved down.
    statsGrid->addWidget(seasonSwitch_, 8, 0, 1, 2);
    statsGrid->addWidget(lastGameSwitch_, 8, 3, 1, 2);
    // Without the line seconds_ stays null, which is why its users test it first.
    if (reservesLine) statsGrid->addWidget(buildSecondsRow(suffix), 9, 0, 1, 5);
    // One face at a time, the card as large as the larger: it keeps its
    // size from page to page.
    faces_ = new QStackedWidget(this);
    faces_->addWidget(ratingsPage_);
    faces_->addWidget(statsPage_);
    root->addWidget(faces_);
    note_ = named("lblCardNote", "");
    note_->setStyleSheet("color: rgb(128,128,128);");
    note_->setWordWrap(true);
    note_->hide();
    root->addWidget(note_);
    root->addStretch();
    // Has to wait until the stack and all four switches exist, because it turns the stack and
    // restyles every switch through markSwitches().
    showRatings();
    markSwitches();
}

// Needs statsPage_ to exist already, as the row's parent. It sets secondsRow_ and seconds_ and
// returns the row for the caller to place in the grid.
QWidget* PlayerCardWidget::buildSecondsRow(const QString& suffix) {
    secondsRow_ = new QWidget(statsPage_);
    // The verdicts under their caption, across the card: three long ones
    // take another line rather than widen the card.
    auto* v = new QVBoxLayout(secondsRow_);
    v->setContentsMargins(0, 4, 0, 0);
    v->setSpacing(0);
    auto* caption = new QLabel("Last 3 Seconds Games:", secondsRow_);
    caption->setObjectName("lblSeconds" + suffix);
    seconds_ = new QLabel(secondsRow_);
    seconds_->setObjectName("lblSecondsForm" + suffix);
    seconds_->setWordWrap(true);
    v->addWidget(caption);
    v->addWidget(seconds_);
    return secondsRow_;
}

void PlayerCardWidget::fill(const std::string& playerName, bool seasonView) {
    // Stored first, because the statistics methods called below take the player from name_ and not
    // from a parameter.
    name_ = playerName;
    nameLabel_->setText(toQString(playerName));
    const CardRatings r = readCardRatings(sources_, playerName);
    // A name the ratings do not hold shows no other player's figures.
    positions_->setText(r.found ? toQString(r.positions) : "-");
    attributes_->setText(r.found ? toQString(r.attributes) : "-");
    key_->setVisible(r.found && r.keyPos);
    for (std::size_t i = 0; i < kCardRatings; ++i) ratings_[i]->setText(toQString(r.values[i]));
    // Only kept here. It reaches the screen when the statistics are read and setNote() joins both
    // notes, so it must be set before that.
    ratingsNote_ = r.note;
    seasonView_ = seasonView;
    if (seasonView) {
        showSeasonStats();
    } else {
        // An empty last game still clears the previous player's figures.
        clearStats();
        showGameByGame();
    }
}

void PlayerCardWidget::showEmpty(const std::string& caption) {
    // The caption is kept as the name, so playerName() returns it. The page and the statistics
    // view stay as they were for the next player.
    name_ = caption;
    nameLabel_->setText(toQString(caption));
    positions_->setText("-");
    attributes_->setText("-");
    key_->hide();
    clearRatings();
    clearStats();
    ratingsNote_.clear();
    statsNote_.clear();
    if (seconds_) seconds_->clear();
    setNote();
}

void PlayerCardWidget::clearRatings() {
    for (QLabel* l : ratings_) l->setText("-");
}

void PlayerCardWidget::clearStats() {
    for (QLabel* l : stats_) {
        l->setText("-");
        l->setToolTip({});
    }
}

// Used for the season averages, which bring their own tips; the last game writes its texts without
// coming through here.
void PlayerCardWidget::setStats(const CardStats& stats) {
    for (std::size_t i = 0; i < kCardStats; ++i) {
        stats_[i]->setText(toQString(stats.values[i]));
        stats_[i]->setToolTip(toQString(stats.tips[i]));
    }
    statsNote_ = stats.note;
    setNote();
}

void PlayerCardWidget::setReservesLine(const std::string& line) {
    if (seconds_) seconds_->setText(toQString(line));
}

// Turns the page without reading anything: the values were written by the last fill().
void PlayerCardWidget::showRatings() {
    ratingsShown_ = true;
    faces_->setCurrentWidget(ratingsPage_);
    markSwitches();
}

void PlayerCardWidget::showStats() {
    ratingsShown_ = false;
    faces_->setCurrentWidget(statsPage_);
    markSwitches();
}

// Reads the averages afresh at each call, so a second click on the switch picks up changed
// sources.
void PlayerCardWidget::showSeasonStats() {
    seasonView_ = true;
    setStats(readSeasonAverages(sources_, name_));
    markSwitches();
}

void PlayerCardWidget::showGameByGame() {
    seasonView_ = false;
    // Marked before the check below, so the chosen view shows on the switches even when the slot
    // has no player.
    markSwitches();
    // Nothing is read for a placeholder name and the labels are left alone; fill() has already set
    // them to "-" on its way here.
    if (!namesPlayer(name_)) return;
    const CardStats stats = readLastGame(sources_, name_);
    for (std::size_t i = 0; i < kCardStats; ++i) stats_[i]->setText(toQString(stats.values[i]));
    // The last game keeps the tips as they were.
    statsNote_ = stats.note;
    setNote();
}

// Joins the two notes into one line. "A" and "B" give "A. B.", "A" twice gives "A.", and "B" alone
// gives "B.". With both empty the label is hidden, so it takes no room in the card.
void PlayerCardWidget::setNote() {
    std::string text = ratingsNote_;
    // Both halves of the card may miss the same file: said once.
    if (!statsNote_.empty() && statsNote_ != text) text += (text.empty() ? "" : ". ") + statsNote_;
    // Each note is a sentence of its own.
    if (!text.empty() && text.back() != '.') text += '.';
    note_->setText(toQString(text));
    note_->setVisible(!text.empty());
}

// Derives all four styles from the two flags. The pairs are independent: the season or last game
// choice is remembered while the ratings page is in front.
void PlayerCardWidget::markSwitches() {
    ratingsSwitch_->setChosen(ratingsShown_);
    statsSwitch_->setChosen(!ratingsShown_);
    seasonSwitch_->setChosen(seasonView_);
    lastGameSwitch_->setChosen(!seasonView_);
}

}  // namespace quendara

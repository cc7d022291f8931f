/*
 * Draws the team selection screen and turns clicks into calls on a LineupEditor, which holds the
 * line-ups and the lists. A click changes the editor, and refresh() then copies editor_->view()
 * into the slots, lists and markers, so an edit without a refresh() would not show. Two views
 * share the left side, the whole oval and three cards for one line of it, and setZoomedIn()
 * switches between them. accept() ends the work: it saves the user's own line-up or hands both
 * teams to the match.
 */
#include "matchday/ui/LineupForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "data/FinalsWeeks.h"
#include "data/ui/Failure.h"
#include "data/ui/GameLook.h"
#include "data/ui/TextConv.h"
#include "match/analysis/ui/PlayerCardWidget.h"
#include "match/analysis/ui/PlayerSearchPanel.h"
#include "matchday/LineupFiles.h"

namespace quendara {

namespace {

// A label that reports which button was released over it.
class PlayerLabel : public QLabel {
public:
    // Left unset, the label ignores releases.
    std::function<void(Qt::MouseButton)> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (onClick) onClick(event->button());
    }
};

// Where each slot stands on the ground, as shares of its width and height:
// backs on the left, forwards on the right, the followers down the middle.
constexpr std::array<std::array<double, 2>, kFieldSlots> kSlotPlaces = {{
    {0.90, 0.50},
    {0.90, 0.80},
    {0.90, 0.20},  // full forward, pockets
    {0.72, 0.50},
    {0.72, 0.20},
    {0.72, 0.80},  // half-forward line
    {0.50, 0.08},
    {0.50, 0.42},
    {0.50, 0.58},
    {0.50, 0.75},  // wing, centre, ruck-rover, rover
    {0.50, 0.92},  // wing
    {0.28, 0.20},
    {0.28, 0.50},
    {0.28, 0.80},  // half-back line
    {0.10, 0.20},
    {0.10, 0.50},
    {0.10, 0.80},  // back pocket, full back, back pocket
    {0.50, 0.25},  // ruck
}};

// Width over height, about 1.56.
constexpr double kGroundAspect = 610.0 / 391.0;

// The selected text is bold as well as blue, so selecting a player can widen his label; the slots
// are placed again after each change for that reason.
QString blueOrBlack(bool selected) {
    return selected ? QStringLiteral("color: rgb(0,0,255); font-weight: bold;") : QStringLiteral("color: black;");
}

}  // namespace

// The oval with the 18 field slots placed on it; it keeps the picture's
// aspect and moves the slots as the window changes size.
class GroundView : public QWidget {
public:
    // Paints the oval and each slot's code, while the captions are child labels laid over it by
    // placeSlots(). No layout manages those labels.
    explicit GroundView(QWidget* parent) : QWidget(parent) {
        setMinimumSize(420, 270);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // Filled by buildGround(), indexed by slot. Painting and placing skip null entries.
    std::array<QLabel*, kFieldSlots> labels{};

protected:
    // The largest rectangle of the picture's aspect that fits, centred in the widget. At 800 by
    // 400 the ratio of 2 is too wide, so the height is kept, the width becomes 624 and 88 pixels
    // stay free on each side.
    QRectF oval() const {
        double w = width(), h = height();
        if (w / h > kGroundAspect)
            w = h * kGroundAspect;
        else
            h = w / kGroundAspect;
        return {(width() - w) / 2, (height() - h) / 2, w, h};
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = oval();
        p.setBrush(QColor(58, 140, 62));
        p.setPen(QPen(Qt::white, 3));
        // Drawn 2 pixels inside, so that the 3-pixel outline is not cut off at the widget's edge.
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        p.setBrush(Qt::NoBrush);
        QPainterPath field;
        field.addEllipse(r.adjusted(2, 2, -2, -2));
        // Clipped to the oval, because the arcs below belong to ellipses that reach past its ends.
        p.setClipPath(field);
        p.setPen(QPen(QColor(255, 255, 255, 170), 2));
        const QPointF c = r.center();
        // Both sides are taken from the width, which keeps the shape square.
        p.drawRect(QRectF(c.x() - r.width() * 0.09, c.y() - r.width() * 0.09, r.width() * 0.18, r.width() * 0.18));
        p.drawEllipse(c, r.width() * 0.025, r.width() * 0.025);
        // The fifty-metre arcs at both ends.
        p.drawArc(QRectF(r.left() - r.width() * 0.22, c.y() - r.height() * 0.4, r.width() * 0.44, r.height() * 0.8),
                  -70 * 16, 140 * 16);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. This arc
        // runs from 110 to 250 degrees and bulges left towards the centre; the one before it runs
        // from -70 to 70 and bulges right.
        p.drawArc(QRectF(r.right() - r.width() * 0.22, c.y() - r.height() * 0.4, r.width() * 0.44, r.height() * 0.8),
                  110 * 16, 140 * 16);
        // The codes and end captions can lie outside the oval, so clipping has to be off before
        // they are drawn.
        p.setClipping(false);
        // Each slot's position just above it.
        QFont small = font();
        // The floor of 7 also covers a font sized in pixels, for which pointSizeF() returns -1.
        small.setPointSizeF(std::max(7.0, small.pointSizeF() * 0.85));
        small.setBold(true);
        p.setFont(small);
        const QFontMetrics codeMetrics(small);
        const int codeHeight = codeMetrics.height();
        for (int i = 0; i < kFieldSlots; ++i) {
            const QLabel* l = labels[static_cast<std::size_t>(i)];
            if (!l) continue;
            // The code follows the label's present geometry, so the labels must be placed before
            // the ground is painted.
            const QRect g = l->geometry();
            const SlotPosition at = slotPosition(i);
            const QString code = QString::fromUtf8(at.code.data(), static_cast<int>(at.code.size()));
            // On a dark tab, so that it reads on the grass and off it.
            const int w = codeMetrics.horizontalAdvance(code) + 8;
            const QRect tab(g.center().x() - w / 2, g.top() - codeHeight, w, codeHeight);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(25, 70, 30));
            p.drawRoundedRect(tab, 3, 3);
            p.setPen(QColor(255, 255, 210));
            p.drawText(tab, Qt::AlignCenter, code);
        }
        // Which end is which: the backs defend the left goal, the forwards
        // attack the right one.
        QFont ends = font();
        ends.setBold(true);
        p.setFont(ends);
        p.setPen(palette().color(QPalette::WindowText));
        const QFontMetrics fm(ends);
        p.drawText(QRectF(r.left(), r.top(), r.width() * 0.3, fm.height() * 2.0), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("\u25C0 Backs"));
        p.drawText(QRectF(r.right() - r.width() * 0.3, r.top(), r.width() * 0.3, fm.height() * 2.0),
                   Qt::AlignRight | Qt::AlignTop, QStringLiteral("Forwards \u25B6"));
    }
    // The places are shares of the oval, so a new size means placing every slot again.
    void resizeEvent(QResizeEvent*) override { placeSlots(); }

public:
    // Slots follow the oval's size and their own captions.
    void placeSlots() {
        const QRectF r = oval();
        // At least 90 pixels, or 17 percent of the oval's width when that is more: a 1000-pixel
        // oval gives 170, a 400-pixel one gives 90.
        const int least = std::max(90, static_cast<int>(r.width() * 0.17));
        for (int i = 0; i < kFieldSlots; ++i) {
            QLabel* l = labels[static_cast<std::size_t>(i)];
            if (!l) continue;
            const auto& at = kSlotPlaces[static_cast<std::size_t>(i)];
            // A long name widens its own slot rather than being cut.
            const int w = std::max(least, l->sizeHint().width() + 6);
            const int h = l->sizeHint().height();
            // The shares in kSlotPlaces give a label's centre, hence half its size is taken off.
            // In an oval 600 wide, slot 0 has its centre 540 from the left edge, and a label of
            // 102 starts at 489.
            l->setGeometry(static_cast<int>(r.left() + at[0] * r.width() - w / 2.0),
                           static_cast<int>(r.top() + at[1] * r.height() - h / 2.0), w, h);
        }
    }
};

// The small ground beside the zoom button: every line in the overall
// view, the current one lit in the line view.
class LinePicture : public QWidget {
public:
    explicit LinePicture(QWidget* parent) : QWidget(parent) { setFixedSize(96, 62); }
    // Without a value the whole team is meant. The line counts from 0, so the tip adds 1.
    void setLine(std::optional<int> line) {
        line_ = line;
        setToolTip(line ? QString("Line %1 of %2").arg(*line + 1).arg(kViewLines) : QString("The whole team"));
        update();
    }
    std::optional<int> line() const { return line_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(QColor(58, 140, 62));
        p.drawEllipse(r);
        // Each line across the ground, backs on the left; the followers
        // gather round the centre.
        constexpr std::array<double, kViewLines> across = {0.10, 0.28, 0.50, 0.72, 0.90, 0.50};
        for (int i = 0; i < kViewLines; ++i) {
            const bool lit = !line_ || *line_ == i;
            // In the line view the other lines are left out altogether, not dimmed.
            if (line_ && !lit) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(line_ ? QColor(250, 205, 90) : QColor(255, 255, 255, 150));
            const double x = r.left() + across[static_cast<std::size_t>(i)] * r.width();
            // The last line is the followers, drawn as a blob because they share the centre's
            // place across the ground; the others are upright bars.
            if (i == kViewLines - 1) {
                p.drawEllipse(QPointF(x, r.center().y()), r.width() * 0.07, r.height() * 0.12);
            } else {
                // The two end lines are shorter because the oval narrows there.
                const double h = i == 0 || i == 4 ? 0.5 : 0.8;
                p.drawRoundedRect(QRectF(x - 3, r.center().y() - r.height() * h / 2, 6, r.height() * h), 2, 2);
            }
        }
    }

private:
    std::optional<int> line_;
};

LineupForm::LineupForm(LineupFormContext context, QWidget* parent) : QWidget(parent), context_(std::move(context)) {
    setObjectName("frmLineup");
    setWindowTitle("Team Selection");
    // Without a source the clubs are read from the roster folder. The lambda copies the folder and
    // the flag, so it does not depend on this context staying in place.
    if (!context_.source) {
        const auto folder = context_.rosterFolder;
        const bool current = context_.setup.current22;
        context_.source = [folder, current](const std::string& club) {
            return clubSourceFromFiles(folder, club, current);
        };
    }
    // Made before any widget, since buildHeading() already asks it for the club names.
    editor_ = std::make_unique<LineupEditor>(context_.setup, context_.source);
    const bool own = context_.setup.mode == SelectionMode::OwnClub;

    QHBoxLayout* top = buildHeading(own);
    zoomOut_ = buildGround();
    // The line view: one line of the ground, each player on his card.
    zoomIn_ = buildLineView();
    QHBoxLayout* views = buildViewButtons();
    QHBoxLayout* buttons = buildButtons(own);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addLayout(views);
    left->addWidget(zoomOut_, 1);
    left->addWidget(zoomIn_, 1);
    left->addLayout(buttons);

    QVBoxLayout* right = buildSide();
    auto* root = new QHBoxLayout(this);
    root->addLayout(left, 3);
    root->addLayout(right, 2);
    // Touches both views, the zoom and line buttons and the line picture, so it has to wait until
    // all of them are built.
    setZoomedIn(false);
    resize(1240, 740);
    refresh();
    // Opens with the first named player in slot order on the card. If no slot names a player, the
    // card stays as it was built.
    for (const auto& caption : editor_->view().lineup) {
        if (namesPlayer(caption)) {
            showCard(caption);
            break;
        }
    }
}

LineupForm::~LineupForm() = default;

// The round or the match, the clubs to choose between and the date.
QHBoxLayout* LineupForm::buildHeading(bool own) {
    auto* top = new QHBoxLayout;
    lblTeams_ = new QLabel(this);
    lblTeams_->setObjectName("lblTeams");
    lblTeams_->setStyleSheet("font-size: 16pt; font-weight: bold;");
    // Makes a club name that acts on the left button only.
    auto clubLabel = [this](const char* name, const std::string& club, std::function<void()> click) {
        auto* l = new PlayerLabel(toQString(club), this);
        l->setObjectName(name);
        l->setStyleSheet("font-size: 13pt; font-weight: bold;");
        l->setCursor(Qt::PointingHandCursor);
        l->onClick = [click](Qt::MouseButton b) {
            if (b == Qt::LeftButton) click();
        };
        return l;
    };
    // Another club comes up on the whole ground, with nothing selected.
    lblhometeam_ = clubLabel("lblhometeam", editor_->setup().homeTeam, [this] {
        // Only a real change of club leaves the line view, and it does so before the editor
        // switches; clicking the club already shown keeps the current line.
        if (!editor_->showingHome()) setZoomedIn(false);
        editor_->showHome();
        refresh();
    });
    lblawayteam_ = clubLabel("lblawayteam", editor_->setup().awayTeam, [this] {
        if (editor_->showingHome()) setZoomedIn(false);
        editor_->showAway();
        refresh();
    });
    lbldate_ = new QLabel(toQString(context_.matchDateText), this);
    lbldate_->setObjectName("lbldate");
    if (own) {
        // For the user's own club the heading names the round, with the number passed through
        // shownRound(), and the away label is hidden because there is only one club to choose.
        const std::string phase(seasonPhaseName(context_.seasonPhase));
        const bool finals = context_.seasonPhase == SeasonPhase::Finals;
        lblTeams_->setText(QString("%1 %2 (%3)")
                               .arg(finals ? "Week" : "Rnd")
                               .arg(shownRound(context_.seasonPhase, context_.currentRound))
                               .arg(toQString(phase)));
        lblawayteam_->hide();
    } else {
        lblTeams_->setText(toQString(editor_->setup().homeTeam).toUpper() + " Vs " +
                           toQString(editor_->setup().awayTeam).toUpper());
    }
    top->addWidget(lblTeams_);
    top->addSpacing(20);
    top->addWidget(lblhometeam_);
    top->addWidget(lblawayteam_);
    top->addStretch();
    top->addWidget(lbldate_);
    return top;
}

// The whole ground: the 18 on the oval and the interchange.
QWidget* LineupForm::buildGround() {
    auto* zoomOut = new QWidget(this);
    zoomOut->setObjectName("frmZoomOut");
    auto* overall = new QVBoxLayout(zoomOut);
    overall->setContentsMargins(0, 0, 0, 0);
    ground_ = new GroundView(zoomOut);
    ground_->setObjectName("imgGround");
    // Used for field and interchange alike. slots_ holds all 22 labels by slot number, and the
    // ground keeps a second pointer to its 18.
    auto makeSlot = [this](int i, QWidget* parent) {
        auto* l = new PlayerLabel(parent);
        l->setObjectName(QString("lblPlayer_%1").arg(i));
        const SlotPosition at = slotPosition(i);
        l->setToolTip(QString::fromUtf8(at.name.data(), static_cast<int>(at.name.size())));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
        l->onClick = [this, i](Qt::MouseButton b) {
            // The left button edits through the editor and redraws. Another button changes nothing
            // and opens the card, provided the slot names a player.
            if (b == Qt::LeftButton) {
                editor_->clickSlot(i);
                refresh();
            } else if (namesPlayer(editor_->view().lineup[static_cast<std::size_t>(i)])) {
                showCard(editor_->view().lineup[static_cast<std::size_t>(i)]);
            }
        };
        slots_[static_cast<std::size_t>(i)] = l;
        return l;
    };
    // Field labels are children of the ground, which positions them itself; the interchange labels
    // below go into an ordinary layout.
    for (int i = 0; i < kFieldSlots; ++i) ground_->labels[static_cast<std::size_t>(i)] = makeSlot(i, ground_);
    auto* bench = new QHBoxLayout;
    bench->addWidget(new QLabel("Interchange:", zoomOut));
    for (int i = kFieldSlots; i < kLineupSlots; ++i) bench->addWidget(makeSlot(i, zoomOut));
    overall->addWidget(ground_, 1);
    overall->addLayout(bench);
    return zoomOut;
}

// The view's picture, the zoom and line buttons and which end is which.
QHBoxLayout* LineupForm::buildViewButtons() {
    auto* views = new QHBoxLayout;
    linePicture_ = new LinePicture(this);
    linePicture_->setObjectName("imgLine");
    zoom_ = new QPushButton(this);
    zoom_->setObjectName("imgZoom");
    up_ = new QPushButton("Up", this);
    up_->setObjectName("imgUp");
    up_->setToolTip("The line behind");
    down_ = new QPushButton("Down", this);
    down_->setObjectName("imgDown");
    down_->setToolTip("The line ahead");
    views->addWidget(linePicture_);
    views->addWidget(zoom_);
    views->addWidget(up_);
    views->addWidget(down_);
    views->addStretch();
    // Which end is which, beside the view buttons where it costs no height.
    lblEnds_ = new QLabel(this);
    lblEnds_->setObjectName("lblEnds");
    lblEnds_->setWordWrap(true);
    lblEnds_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    views->addWidget(lblEnds_, 1);
    // The line view's own state decides the direction, so the button needs no flag.
    connect(zoom_, &QPushButton::clicked, this, [this] { setZoomedIn(!lineView_.zoomedIn()); });
    connect(up_, &QPushButton::clicked, this, [this] {
        // The cards are filled again only when the line has moved.
        if (lineView_.up()) showLine();
    });
    connect(down_, &QPushButton::clicked, this, [this] {
        if (lineView_.down()) showLine();
    });
    return views;
}

QHBoxLayout* LineupForm::buildButtons(bool own) {
    auto* buttons = new QHBoxLayout;
    // Adds each button to the row as it is made, so the order of the calls is the order on screen.
    auto button = [this, buttons](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* autoButton = button("imgAuto", "Auto");
    QPushButton* defaultButton = button("imgDefault", "Default");
    QPushButton* saveButton = button("imgSave", "Save");
    QPushButton* acceptButton = button("imgAccept", "Accept");
    autoButton->setToolTip("Let the computer pick the team");
    buttons->addStretch();
    auto* help = new QLabel("Left-click to swap players. Right-click to view ratings/stats", this);
    help->setObjectName("lblhelp");
    buttons->addWidget(help);
    connect(autoButton, &QPushButton::clicked, this, [this] {
        // Without a picking function the button does nothing.
        if (!context_.autoPick) return;
        setZoomedIn(false);
        // A slot or list player may still be selected from a half-finished swap. That selection is
        // dropped before the new pick arrives, so the next click starts a fresh swap.
        editor_->dropSelection();
        editor_->applyPick(context_.autoPick(editor_->shownClub()));
        refresh();
    });
    connect(defaultButton, &QPushButton::clicked, this, [this] {
        // Goes back to the line-up the editor loads for this club, giving up the changes on
        // screen.
        editor_->reloadShown();
        refresh();
    });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        try {
            // Writes the shown club's line-up as it stands on screen together with the editor's
            // default reserves. A failure is reported and returns, so the message of success below
            // cannot follow it.
            writeDefaultLineup(context_.rosterFolder, editor_->shownClub(), editor_->view().lineup,
                               editor_->defaultReserves());
        } catch (const GameError& e) {
            reportFailure(*context_.prompts, this, "Save Lineup", e);
            return;
        }
        context_.prompts->inform(this, "Save Lineup", "Saved Team as Default", Prompts::Icon::Information);
    });
    connect(acceptButton, &QPushButton::clicked, this, &LineupForm::accept);
    // Auto is offered for the user's own club and in practice matches, Default and Save in
    // practice matches only; Accept is there in every mode.
    const bool practice = context_.setup.practice;
    autoButton->setVisible(own || practice);
    defaultButton->setVisible(practice);
    saveButton->setVisible(practice);
    return buttons;
}

namespace {
// Calls back when the widget it watches moves or changes size.
class GeometryWatcher final : public QObject {
public:
    // The parent owns the watcher. Here that is the watched widget itself, so both go together.
    GeometryWatcher(QObject* parent, std::function<void()> moved) : QObject(parent), moved_(std::move(moved)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) moved_();
        // Passes on the base class's answer, so the watched widget still receives the event.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> moved_;
};
}  // namespace

// The lists, the selected player's card, his statistics and the search's corner.
QVBoxLayout* LineupForm::buildSide() {
    auto* right = new QVBoxLayout;
    QWidget* lists = buildLists();
    right->addWidget(lists, 1);
    // The fourth card belongs to the side panel; cards 0 to 2 are those of the line view.
    cards_[3] = new PlayerCardWidget(3, true, this);
    cards_[3]->setSources(context_.card);
    // Card 3 remembers the view for every later fill; the line's cards do not.
    connect(cards_[3], &PlayerCardWidget::viewChosen, this, [this](bool season) { cardSeasonPage_ = season; });
    right->addWidget(cards_[3]);
    right->addWidget(buildStatsPanel());
    // Before the user's match the lists are not his to change.
    const bool listsShown = context_.setup.mode != SelectionMode::Match || context_.setup.practice;
    // The lists are built even when hidden, because refresh() fills them in every mode.
    if (!listsShown) lists->hide();

    // The search floats over the form; this corner is where it starts.
    search_ = new PlayerSearchPanel(this);
    connect(search_, &PlayerSearchPanel::itemChosen, this, &LineupForm::runSearch);
    searchDock_ = new QWidget(this);
    // Keeps free the height the panel has at this moment. The panel is not in the layout, so
    // without the dock nothing would reserve room for it.
    searchDock_->setFixedHeight(search_->height());
    // The corner moves when the view zooms in or out: the search follows it
    // and never covers the hint beside it.
    searchDock_->installEventFilter(new GeometryWatcher(searchDock_, [this] { placeSearch(); }));
    right->addWidget(searchDock_);
    if (!listsShown) {
        // Without the lists the card keeps its own height and the search
        // sits under it, with the room below to open into.
        QSizePolicy card = cards_[3]->sizePolicy();
        card.setVerticalPolicy(QSizePolicy::Maximum);
        cards_[3]->setSizePolicy(card);
        right->addStretch(1);
    }
    return right;
}

QWidget* LineupForm::buildLists() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabRow = new QHBoxLayout;
    // The index t means the same list throughout the form: 0 available, 1 unavailable, 2 rookies.
    // refresh() relies on this order for its layouts and notes.
    const std::array<const char*, 3> tabNames = {"imgavail", "imgunavail", "imgrookie"};
    const std::array<const char*, 3> tabTexts = {"Available", "Unavailable", "Rookies"};
    const std::array<const char*, 3> frameNames = {"frmavailable", "frmunavail", "frmRookie"};
    for (int t = 0; t < 3; ++t) {
        auto* b = new QPushButton(tabTexts[static_cast<std::size_t>(t)], box);
        b->setObjectName(tabNames[static_cast<std::size_t>(t)]);
        b->setCheckable(true);
        connect(b, &QPushButton::clicked, this, [this, t] { openTab(t); });
        tabRow->addWidget(b);
        tabs_[static_cast<std::size_t>(t)] = b;
        // Each list scrolls, so a long unavailable list stays inside the form.
        auto* scroll = new QScrollArea(box);
        scroll->setObjectName(frameNames[static_cast<std::size_t>(t)]);
        scroll->setWidgetResizable(true);
        auto* inner = new QWidget(scroll);
        auto* v = new QVBoxLayout(inner);
        v->setSpacing(1);
        v->addLayout(factsHeading(inner));
        // Said in place of an empty list.
        static const std::array<const char*, 3> kEmpty = {
            "No player of the club is fit and free to be picked.",
            "Every player of the club is fit and free to be picked: none is injured or suspended.",
            "The club has no rookies listed."};
        auto* note = new QLabel(kEmpty[static_cast<std::size_t>(t)], inner);
        note->setObjectName(QString("lblEmpty_%1").arg(t));
        note->setStyleSheet(emptyNoteStyle());
        note->setWordWrap(true);
        note->hide();
        v->addWidget(note);
        emptyNotes_[static_cast<std::size_t>(t)] = note;
        // The stretch has to stay last, since fillList() inserts new rows just before it.
        v->addStretch();
        scroll->setWidget(inner);
        frames_[static_cast<std::size_t>(t)] = scroll;
        listLayouts_[static_cast<std::size_t>(t)] = v;
    }
    layout->addLayout(tabRow);
    // The three frames share one place in the column; openTab() keeps all but one hidden.
    for (QWidget* f : frames_) layout->addWidget(f, 1);
    openTab(0);
    return box;
}

// The checked state is set here for every button. A click on the open tab would otherwise uncheck
// it while its list stays visible.
void LineupForm::openTab(int tab) {
    for (int t = 0; t < 3; ++t) {
        tabs_[static_cast<std::size_t>(t)]->setChecked(t == tab);
        frames_[static_cast<std::size_t>(t)]->setVisible(t == tab);
    }
}

QWidget* LineupForm::buildLineView() {
    auto* view = new QWidget(this);
    view->setObjectName("frmZoomIn");
    auto* h = new QHBoxLayout(view);
    h->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        // The number passed is the card's place in the line, the same index showLine() uses to
        // fill it.
        auto* card = new PlayerCardWidget(i, true, view);
        card->setSources(context_.card);
        h->addWidget(card, 1);
        cards_[static_cast<std::size_t>(i)] = card;
    }
    return view;
}

QWidget* LineupForm::buildStatsPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName("frmStats");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(6, 3, 6, 3);
    auto* text =
        new QLabel("Launch Stat Gorlick for all the player stats, ratings and game by game performances ", panel);
    text->setWordWrap(true);
    auto* button = new QPushButton("Stats", panel);
    button->setObjectName("imgStats");
    h->addWidget(text, 1);
    h->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this] {
        // The browser reads the roster list's figures in a practice match,
        // the career's otherwise.
        if (context_.openStats) context_.openStats(this, !context_.setup.practice);
    });
    // Without a function to open the statistics the whole panel is hidden.
    panel->setVisible(static_cast<bool>(context_.openStats));
    return panel;
}

void LineupForm::runSearch(int item) {
    // The qualified name is needed, because inside the class plain runSearch would mean this
    // method. The search covers the club on screen.
    const SearchResult result = quendara::runSearch(context_.card, editor_->shownClub(), item);
    // A search that did not run ends silently, while one that ran and found no rows is reported.
    // In both cases the ranking shown before stays.
    if (!result.ran) return;
    if (result.table.rows.empty()) {
        context_.prompts->inform(this, "Database Error", "No data found", Prompts::Icon::Warning);
        return;
    }
    search_->showRanking(result.table);
}

// Used for the side card and the line's cards, so they all open on the page last chosen on card 3.
// The name is looked up in the roster of the club on screen.
void LineupForm::fillCard(PlayerCardWidget* card, const std::string& name) {
    card->fill(name, cardSeasonPage_);
    std::string seconds;
    try {
        const PlayerRecord p = readListPlayer(nullptr, context_.rosterFolder, editor_->shownClub(), name);
        // A record without a name leaves the reserves line empty.
        if (!p.name.empty()) seconds = reservesLine(p.lastReserveGames);
    } catch (const GameError&) {
        // No roster file (a source given in place of the files): the reserves
        // line stays empty. The form's own read of the roster reports a
        // damaged file as it opens.
    }
    // Set on every fill, also when empty, so the last player's line does not stay on the card.
    card->setReservesLine(seconds);
}

void LineupForm::showCard(const std::string& name) { fillCard(cards_[3], name); }

void LineupForm::setZoomedIn(bool in) {
    // The line view can only toggle, so it is called just when the state differs. That makes a
    // repeated setZoomedIn(false) harmless.
    if (lineView_.zoomedIn() != in) lineView_.toggleZoom();
    zoomOut_->setVisible(!in);
    zoomIn_->setVisible(in);
    up_->setVisible(in);
    down_->setVisible(in);
    zoom_->setText(in ? "Zoom Out" : "Zoom In");
    zoom_->setToolTip(in ? "Back to the whole team" : "Look at the team line by line");
    // The picture gets no line in the overall view, which makes it light the whole team.
    linePicture_->setLine(in ? std::optional<int>(lineView_.line()) : std::nullopt);
    // The cards are not kept up to date while hidden, so they are filled on the way in.
    if (in) showLine();
}

void LineupForm::showLine() {
    // Gives the slot behind each of the three cards for the current line.
    const auto& shown = lineView_.cardSlots();
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& caption = editor_->view().lineup[static_cast<std::size_t>(shown[i])];
        if (namesPlayer(caption)) fillCard(cards_[i], caption);
        // An empty slot shows no one rather than the card's last player.
        else
            cards_[i]->showEmpty(caption.empty() ? std::string(kNoPlayer) : caption);
    }
    up_->setEnabled(lineView_.line() > 0);
    down_->setEnabled(lineView_.line() < kViewLines - 1);
    linePicture_->setLine(lineView_.line());
}

void LineupForm::placeSearch() {
    if (!search_->movedByUser()) {
        // Until the user moves it, it sits in the corner kept free for it.
        const QPoint at = searchDock_->mapTo(this, QPoint(0, 0));
        search_->setFixedWidth(searchDock_->width());
        search_->moveInside(at);
    } else {
        // A place chosen by the user is kept, and only corrected when the panel would leave the
        // form.
        search_->keepInside();
    }
    // The panel overlaps its sibling widgets and has to be on top of them to be seen.
    search_->raise();
}

void LineupForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSearch();
}

void LineupForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The dock's place comes from the layout, which Qt brings up to date for showing, so a
    // position worked out earlier may no longer hold.
    placeSearch();
}

namespace {

// The columns beside a listed name, with their headings' tips.
constexpr std::array<std::pair<const char*, const char*>, 4> kFactColumns = {
    {{"Pos", "Preferred position"}, {"Ovr", "Overall rating"}, {"Form", "Season form"}, {"Fit", "Fitness"}}};

// The widest text expected in a column plus 8 pixels. Heading and rows both take their widths from
// here, which keeps the columns in line.
int factWidth(const QFontMetrics& fm, std::size_t column) {
    static constexpr std::array<const char*, 4> widest = {"Pos", "Ovr", "+8.0", "100%"};
    return fm.horizontalAdvance(widest[column]) + 8;
}

}  // namespace

QHBoxLayout* LineupForm::factsHeading(QWidget* parent) {
    auto* row = new QHBoxLayout;
    auto* gap = new QLabel(parent);
    // The same 16 pixels as the marker in front of each listed name.
    gap->setFixedWidth(16);
    row->addWidget(gap);
    auto* name = new QLabel("Name", parent);
    row->addWidget(name, 1);
    for (std::size_t c = 0; c < kFactColumns.size(); ++c) {
        auto* h = new QLabel(kFactColumns[c].first, parent);
        h->setToolTip(kFactColumns[c].second);
        h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        h->setFixedWidth(factWidth(h->fontMetrics(), c));
        row->addWidget(h);
    }
    // Done in one pass at the end, so that the name and the four headings share the style.
    for (int i = 0; i < row->count(); ++i) {
        if (auto* l = qobject_cast<QLabel*>(row->itemAt(i)->widget())) l->setStyleSheet("font-weight: bold;");
    }
    return row;
}

// Rows are made once and reused: the list grows to the longest length seen and surplus rows are
// hidden. After 30 names a list of 25 keeps rows 25 to 29 but hides them. `labels`, `facts` and,
// if given, `markers` stay parallel, one element per row.
void LineupForm::fillList(QVBoxLayout* layout, std::vector<QLabel*>& labels, std::vector<QLabel*>* markers,
                          std::vector<std::array<QLabel*, 4>>& facts, const std::vector<ListEntry>& entries,
                          const char* name, const char* markerName, std::optional<int> selected,
                          const std::function<void(int, Qt::MouseButton)>& click) {
    while (labels.size() < entries.size()) {
        const int i = static_cast<int>(labels.size());
        auto* row = new QHBoxLayout;
        auto* marker = new QLabel(layout->parentWidget());
        marker->setFixedWidth(16);
        if (markerName) marker->setObjectName(QString("%1_%2").arg(markerName).arg(i));
        auto* l = new PlayerLabel(layout->parentWidget());
        l->setObjectName(QString("%1_%2").arg(name).arg(i));
        l->onClick = [click, i](Qt::MouseButton b) { click(i, b); };
        row->addWidget(marker);
        row->addWidget(l, 1);
        std::array<QLabel*, 4> cells{};
        for (std::size_t c = 0; c < cells.size(); ++c) {
            cells[c] = new QLabel(layout->parentWidget());
            cells[c]->setObjectName(QString("%1%2_%3").arg(name, kFactColumns[c].first).arg(i));
            cells[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cells[c]->setFixedWidth(factWidth(cells[c]->fontMetrics(), c));
            row->addWidget(cells[c]);
        }
        // Before the stretch at the end, so the rows stay packed at the top.
        layout->insertLayout(layout->count() - 1, row);
        labels.push_back(l);
        facts.push_back(cells);
        if (markers)
            markers->push_back(marker);
        else
            marker->hide();
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const bool shown = i < entries.size();
        labels[i]->setVisible(shown);
        for (QLabel* cell : facts[i]) cell->setVisible(shown);
        // Hidden before the test below, so a surplus row loses its marker too.
        if (markers) (*markers)[i]->setVisible(false);
        if (!shown) continue;
        labels[i]->setText(toQString(entries[i].name));
        labels[i]->setStyleSheet(blueOrBlack(selected && *selected == static_cast<int>(i)));
        // The entry carries only name and marker here; the figures come from the player's record.
        // A record without a name gives blank cells instead of the previous player's figures.
        const PlayerRecord p = editor_->listedPlayer(entries[i].name);
        const ListFacts f = p.name.empty() ? ListFacts{} : listFacts(p);
        const std::array<const std::string*, 4> texts = {&f.position, &f.overall, &f.form, &f.fitness};
        for (std::size_t c = 0; c < texts.size(); ++c) facts[i][c]->setText(toQString(*texts[c]));
        // Markers are set afresh on every load, so none is left from before.
        if (markers && entries[i].marker) {
            (*markers)[i]->setText(toQString(entries[i].marker->symbol));
            (*markers)[i]->setToolTip(toQString(entries[i].marker->tip));
            (*markers)[i]->setStyleSheet("color: rgb(200,0,0); font-weight: bold;");
            (*markers)[i]->setVisible(true);
        }
    }
}

// Brings the whole form in line with the editor: slots, club names, lists, notes and, when zoomed
// in, the cards. It changes nothing in the editor, so calling it once too often does no harm.
void LineupForm::refresh() {
    const ClubView& v = editor_->view();
    for (int i = 0; i < kLineupSlots; ++i) {
        QLabel* l = slots_[static_cast<std::size_t>(i)];
        l->setText(toQString(v.lineup[static_cast<std::size_t>(i)]));
        const bool selected = editor_->selectedSlot() == i;
        l->setStyleSheet(QString("QLabel { background: rgba(255,255,255,220); %1 }").arg(blueOrBlack(selected)));
    }
    // After the captions and styles are set, because the widths are measured from them. The
    // repaint that follows moves the painted codes along with the labels.
    ground_->placeSlots();
    ground_->update();
    lblEnds_->setText(endsText());
    const bool home = editor_->showingHome();
    // The club on screen is black, the other one grey.
    lblhometeam_->setStyleSheet(
        QString("font-size: 13pt; font-weight: bold; color: %1;").arg(home ? "black" : "rgb(128,128,128)"));
    lblawayteam_->setStyleSheet(
        QString("font-size: 13pt; font-weight: bold; color: %1;").arg(home ? "rgb(128,128,128)" : "black"));
    // Wraps an edit of the editor so that it runs on the left button only and is followed by a
    // refresh().
    auto listClick = [this](auto onLeft) {
        return [this, onLeft](int i, Qt::MouseButton b) {
            if (b == Qt::LeftButton) {
                onLeft(i);
                refresh();
            }
        };
    };
    auto rightCard = [this](const std::vector<ListEntry>& list) {
        return [this, &list](int i, Qt::MouseButton b) {
            if (b != Qt::LeftButton && i < static_cast<int>(list.size()))
                showCard(list[static_cast<std::size_t>(i)].name);
        };
    };
    // Both handlers see every release, but one acts on the left button and the other on the rest,
    // so no release triggers both.
    auto both = [](auto a, auto b) {
        return [a, b](int i, Qt::MouseButton m) {
            a(i, m);
            b(i, m);
        };
    };
    fillList(listLayouts_[0], avail_, &availMarkers_, availFacts_, v.available, "lblavail", "lblavailI",
             editor_->selectedAvailable(),
             both(listClick([this](int i) { editor_->clickAvailable(i); }), rightCard(editor_->view().available)));
    // Unavailable players have no left-click action and no selection; they can only be looked up.
    fillList(listLayouts_[1], unavail_, &unavailMarkers_, unavailFacts_, v.unavailable, "lblunavail", "lblunavailI",
             std::nullopt, rightCard(editor_->view().unavailable));
    // Rookies carry no markers, hence the two null arguments.
    fillList(listLayouts_[2], rookies_, nullptr, rookieFacts_, v.rookies, "lblrookie", nullptr,
             editor_->selectedRookie(),
             both(listClick([this](int i) { editor_->clickRookie(i); }), rightCard(editor_->view().rookies)));
    emptyNotes_[0]->setVisible(v.available.empty());
    emptyNotes_[1]->setVisible(v.unavailable.empty());
    emptyNotes_[2]->setVisible(v.rookies.empty());
    // An edit may have changed the line on the cards, so they are filled again.
    if (lineView_.zoomedIn()) showLine();
}

// This screen draws the forwards on the right for both clubs, whereas on the match ground only the
// away side attacks that way. The text tells the user which case applies.
QString LineupForm::endsText() const {
    // The match ground puts the home side's forwards at the left-hand goal.
    if (context_.setup.mode == SelectionMode::OwnClub)
        return "Forwards at the right-hand end. In a match the home side attacks the left-hand goal.";
    const QString club = toQString(editor_->shownClub());
    return editor_->showingHome()
               ? "Forwards at the right-hand end. On the match ground " + club + " (home) attack the left-hand goal."
               : "Forwards at the right-hand end, where " + club + " (away) attack on the match ground too.";
}

// Two endings: the user's own club is checked and saved to its files, while a match passes both
// teams on without writing any file here. The form closes only when nothing has been refused.
void LineupForm::accept() {
    if (context_.setup.mode == SelectionMode::OwnClub) {
        if (!validTeam(editor_->view().lineup)) {
            QString text = "Invalid players currently selected on team\n";
            // Lists the empty slots by name, so the user sees where a player is needed.
            for (const std::string& line : editor_->emptySlots()) text += "\n" + toQString(line);
            text += "\n\nClick the empty slot, then a player of the available list to fill it.";
            context_.prompts->inform(this, "Lineup Error", text, Prompts::Icon::Warning);
            return;
        }
        try {
            saveDefault(context_.rosterFolder, editor_->shownClub(), editor_->view().lineup, context_.currentRound,
                        context_.seasonPhase);
        } catch (const GameError& e) {
            reportFailure(*context_.prompts, this, "Lineup Error", e);
            // The form stays open after a failed save, so the line-up on screen is not lost.
            return;
        }
        close();
        return;
    }
    const auto teams = editor_->acceptMatch();
    // Shows the editor's state after accepting, which matters when the check below refuses the
    // teams and the form stays open.
    refresh();
    if (context_.checkMatch) {
        // A returned text means refusal and is shown to the user; no value lets the match start.
        // Without a check the teams go straight on.
        if (const auto problem = context_.checkMatch(teams)) {
            context_.prompts->inform(this, "Lineup Error", toQString(*problem), Prompts::Icon::Warning);
            return;
        }
    }
    // The teams are a local copy, handed over before the form closes.
    if (context_.startMatch) context_.startMatch(teams);
    close();
}

}  // namespace quendara

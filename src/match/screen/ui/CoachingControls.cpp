/*
 * Connects the game form's clicks, keys and menus to the running match. Slot clicks arrive by
 * signal: left ones go through the stored picks and may swap two players, right ones open the
 * strategy pop-up or the statistics card. Both cards and the search panel float over the field,
 * and one event filter serves them, the field and the form. The name of the last player opened is
 * shared by the right click and the Esc key, and the menu entries act directly on the engine's
 * match state.
 */
#include "match/screen/ui/CoachingControls.h"

#include <QAbstractButton>
#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include <QEvent>
#include "data/ui/TextConv.h"
#include "match/analysis/PlayerSearch.h"
#include "match/analysis/ui/PlayerCardWidget.h"
#include "match/analysis/ui/PlayerSearchPanel.h"
#include "match/coach/Aggression.h"
#include "match/coach/ZonePresence.h"
#include "match/engine/MatchEngine.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PlayerPopUp.h"

namespace quendara {

// The form is the QObject parent and so deletes this object. The argument is moved from in the
// initialiser list: the body must use sources_, not sources.
CoachingControls::CoachingControls(GameForm& form, MatchEngine& engine, CardSources sources)
    : QObject(&form), form_(form), engine_(engine), sources_(std::move(sources)) {
    FieldWidget* field = form.field();
    field_ = field;
    popUp_ = new PlayerPopUp(field, form.prompts());
    // The pop-up is given addresses, not copies, so the engine's state has to stay in place while
    // the form is open.
    popUp_->setMatch(&engine.state(), &effectivePresets(engine.context().settings.areaTable));
    form.setPlayerCard(popUp_);

    zoom_ = new QFrame(field);
    zoom_->setObjectName("frmZoomIn");
    // Opaque: the ground's labels must not show through the card.
    zoom_->setFrameShape(QFrame::Box);
    zoom_->setAutoFillBackground(true);
    {
        QPalette pal = zoom_->palette();
        pal.setColor(QPalette::Window, QColor(250, 248, 238));
        zoom_->setPalette(pal);
    }
    auto* lay = new QVBoxLayout(zoom_);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(0);
    // Every card closes the same way: its "X", or Esc.
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* closeCard = new QPushButton("X", zoom_);
    closeCard->setObjectName("cmdCloseZoom");
    closeCard->setFlat(true);
    // Clicking the cross must not take the keyboard focus from the widget that has it.
    closeCard->setFocusPolicy(Qt::NoFocus);
    closeCard->setCursor(Qt::PointingHandCursor);
    closeCard->setToolTip("Close the card (Esc)");
    closeRow->addWidget(closeCard);
    lay->addLayout(closeRow);
    card_ = new PlayerCardWidget(0, false, zoom_);
    card_->setSources(sources_);
    lay->addWidget(card_);
    // A child created before its parent is shown would appear together with it unless hidden
    // explicitly.
    zoom_->hide();
    // Closes the statistics only. The pop-up may stay open and is told, so that its own switch
    // agrees with what is visible.
    connect(closeCard, &QPushButton::clicked, this, [this] {
        zoom_->hide();
        popUp_->setStatsShown(false);
    });

    connect(&form, &GameForm::slotClicked, this, [this](SlotRef at, Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            leftClick(at.side, at.slot);
        else
            rightClick(at.side, at.slot);
    });
    connect(popUp_, &PlayerPopUp::changed, this, &CoachingControls::refresh);
    connect(popUp_, &PlayerPopUp::closed, zoom_, &QWidget::hide);
    connect(popUp_, &PlayerPopUp::moved, this, &CoachingControls::placeStatsCard);
    // The card must be shown before it is placed: placing does nothing while it is hidden, and its
    // size is fixed at the first showing.
    connect(popUp_, &PlayerPopUp::statsToggled, this, [this] {
        if (zoom_->isVisible()) {
            zoom_->hide();
            popUp_->setStatsShown(false);
            return;
        }
        showStatsCard(popUp_->cardSide(), popUp_->cardPlayerName());
        placeStatsCard();
        popUp_->setStatsShown(true);
    });
    search_ = new PlayerSearchPanel(field);
    search_->setFixedWidth(360);
    search_->setExpanded(false);
    search_->moveInside(QPoint(8, field->height()));
    search_->showClubSwitch(toQString(engine.state().homeTeam()), toQString(engine.state().awayTeam()));
    connect(search_, &PlayerSearchPanel::itemChosen, this, &CoachingControls::runSearch);
    // Choosing the other club repeats the current search on that side's line-up.
    connect(search_, &PlayerSearchPanel::sideChosen, this, [this] { runSearch(search_->currentItem()); });
    field->installEventFilter(this);
    form.installEventFilter(this);
    // The panels are watched themselves, not their children, so the buttons inside them still
    // receive their own clicks.
    for (QWidget* w : std::initializer_list<QWidget*>{popUp_, zoom_, search_}) w->installEventFilter(this);

    // The number view closes the statistics card with the pop-up.
    if (auto* viewSwitch = form.findChild<QAbstractButton*>("imgSwitch")) {
        connect(viewSwitch, &QAbstractButton::clicked, this, [this] {
            if (!form_.field()->nameView()) zoom_->hide();
        });
    }

    connectMenus();
    form.showCoachingHelp();
}

bool CoachingControls::eventFilter(QObject* watched, QEvent* e) {
    // Esc is taken only while a card is open. Otherwise it goes on to whatever else handles it in
    // the form.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        (popUp_->isVisible() || zoom_->isVisible())) {
        popUp_->hide();
        zoom_->hide();
        popUp_->setStatsShown(false);
        // Forgotten with the cards, so the next right click starts afresh.
        cardName_.clear();
        return true;
    }
    // A click on a floating panel is not a click on the player under it.
    if ((watched == popUp_ || watched == zoom_ || watched == search_) &&
        (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
         e->type() == QEvent::MouseButtonDblClick)) {
        // Qt hands a mouse event on to the parent widget unless it is both handled and accepted,
        // and the parent here is the field.
        e->accept();
        return true;
    }
    // The search stays at the ground's foot unless the user moved it.
    // (The field is compared, never asked: the filter also sees the form's
    // own destruction.)
    if (e->type() == QEvent::Resize && watched == field_) {
        if (search_->movedByUser())
            search_->keepInside();
        else
            search_->moveInside(QPoint(8, field_->height()));
    }
    return QObject::eventFilter(watched, e);
}

// Collects the names of both line-ups from the current state at each search, so swaps made since
// the last one count. Empty slots are skipped, and a list can therefore be shorter than the number
// of slots.
void CoachingControls::runSearch(int item) {
    const MatchState& s = engine_.state();
    MatchSearchSides sides{{s.homeTeam(), s.awayTeam()}, {}};
    for (Side side : {Side::Team1, Side::Team2}) {
        const TeamState& t = s.team(side);
        for (int slot = 0; slot < kLineupSlots; ++slot) {
            const std::optional<int> e = t.slotEntry(slot);
            if (e) sides.lineups[static_cast<std::size_t>(sideIndex(side))].push_back(t.player(*e).name);
        }
    }
    const SearchResult r = runMatchSearch(sources_, sides, search_->chosenSide(), item);
    // A search that did not run leaves the previous ranking in place.
    if (!r.ran) return;
    if (r.table.note == kNoSearchData) {
        // As the selection form: the grid keeps what it showed.
        form_.prompts().warn(search_, "Database Error", toQString(std::string(kNoSearchData)));
        return;
    }
    search_->showRanking(r.table);
}

void CoachingControls::refresh(Side side) { form_.refreshLineup(side); }

void CoachingControls::leftClick(Side side, int slot) {
    // Coaching works on the names; the number view only shows.
    if (!form_.field()->nameView()) return;
    const PickResult r = picks_.click(engine_.state(), side, slot);
    if (r == PickResult::Ignored) return;
    // Sent for a pick and for a swap alike, so the mark drawn on the field follows the stored
    // pick. Only a swap changes who stands where and needs the line-up refreshed.
    form_.setPicked(side, picks_.picked(side));
    if (r == PickResult::Swapped) refresh(side);
}

// Opens, replaces or closes the card of the player in a slot. Visibility is tested along with the
// name, because the cross hides the card without clearing the name: a right click on the same
// player then opens it again instead of closing nothing.
void CoachingControls::rightClick(Side side, int slot) {
    if (!form_.field()->nameView()) return;
    const MatchState& s = engine_.state();
    const std::optional<int> e = s.team(side).slotEntry(slot);
    if (!e) return;
    const std::string& name = s.team(side).player(*e).name;
    // A second right click on the same player closes his card.
    if (name == cardName_ && (popUp_->isVisible() || zoom_->isVisible())) {
        popUp_->hide();
        zoom_->hide();
        cardName_.clear();
        return;
    }
    // Remembered before the two cases part, so the second click closes either kind of card.
    cardName_ = name;
    if (!s.userCoaches(side)) {
        popUp_->hide();
        showStatsCard(side, name);
        // Moved only after showing, since the width used here is fixed by the first showing.
        zoom_->move(form_.field()->width() - zoom_->width() - 8, 8);
        zoom_->raise();
        return;
    }
    zoom_->hide();
    // The position comes from the slot he stands in now, not from his record.
    popUp_->open(side, name, std::string(positionName(slotGroup(slot))));
    // First shown at the ground's top right, clear of the moves panel;
    // after that where the user left it.
    if (!popUpPlaced_) {
        // On a field 900 wide a pop-up of 300 goes to x = 592. The lower limit of 0 keeps its left
        // edge visible on a narrow field.
        popUp_->move(std::max(0, form_.field()->width() - popUp_->width() - 8), 8);
        popUpPlaced_ = true;
    }
}

void CoachingControls::showStatsCard(Side, const std::string& name) {
    card_->fill(name, true);
    // Measured after the first fill, so the size hints include a real player's content.
    if (!cardSized_) {
        // Sized once, as its larger page needs: it never jumps after.
        const bool ratings = card_->ratingsShown();
        zoom_->ensurePolished();  // measured in the fonts it is drawn with
        QSize largest;
        // Each page has to be switched in to be measured, and the page that was showing is put
        // back afterwards. Width and height grow separately: 300 x 200 and 260 x 240 give 300 x
        // 240.
        for (bool page : {false, true}) {
            page ? card_->showRatings() : card_->showStats();
            largest = largest.expandedTo(card_->sizeHint()).expandedTo(card_->minimumSizeHint());
        }
        ratings ? card_->showRatings() : card_->showStats();
        // Its margins and cross above it; room for a longer name and a note
        // of two lines.
        const int cross = zoom_->findChild<QPushButton*>("cmdCloseZoom")->sizeHint().height();
        // The 8 is the layout's margin of 4 on both sides. A largest page of 300 x 240, a cross 24
        // high and lines of 15 give 348 x 302.
        zoom_->setFixedSize(largest + QSize(8 + 40, 8 + cross + 2 * zoom_->fontMetrics().lineSpacing()));
        cardSized_ = true;
    }
    zoom_->show();
    zoom_->raise();
}

void CoachingControls::placeStatsCard() {
    if (!zoom_->isVisible()) return;
    QPoint at = popUp_->geometry().topRight() + QPoint(4, 0);
    const QWidget* field = form_.field();
    // Flips to the pop-up's left when the right side has no room. For a pop-up at x = 592, 300
    // wide, the right edge is 891 and the card would start at 895. A card 348 wide passes a field
    // of 900, so it goes to 592 - 348 - 4 = 240.
    if (at.x() + zoom_->width() > field->width()) at.setX(std::max(0, popUp_->x() - zoom_->width() - 4));
    zoom_->move(at);
}

void CoachingControls::connectMenus() {
    auto autoCoach = [this](GameMenu m, Side side) {
        QAction* a = form_.menuAction(m);
        a->setCheckable(true);
        // A checkable action flips its own tick when triggered. Setting it again from the toggle's
        // result ties the tick to the team's real state.
        form_.connectMenu(m, [this, a, side] { a->setChecked(toggleAutoCoach(engine_.state().team(side))); });
    };
    autoCoach(GameMenu::AutoCoach1, Side::Team1);
    autoCoach(GameMenu::AutoCoach2, Side::Team2);

    // Each entry acts on team 1, team 2 or both.
    struct Reset {
        GameMenu menu;
        bool team1;
        bool team2;
    };
    auto sidesOf = [](const Reset& r) {
        std::vector<Side> sides;
        if (r.team1) sides.push_back(Side::Team1);
        if (r.team2) sides.push_back(Side::Team2);
        return sides;
    };
    for (const Reset& r : {Reset{GameMenu::SetAllA1, true, false}, Reset{GameMenu::SetAllA2, false, true},
                           Reset{GameMenu::SetBothA, true, true}}) {
        // The handler keeps its own list of sides, because the Reset entries are gone once the
        // loop ends.
        form_.connectMenu(r.menu, [this, sides = sidesOf(r)] {
            for (Side s : sides) setAllDefaultAggression(engine_.state().team(s));
        });
    }
    // No separate user value of aggression is kept: each player keeps his.
    for (GameMenu m : {GameMenu::SetAllA1User, GameMenu::SetAllA2User, GameMenu::SetBothAUser}) {
        form_.connectMenu(m, [] {});
    }
    for (const Reset& r : {Reset{GameMenu::SetDefault1, true, false}, Reset{GameMenu::SetDefault2, false, true},
                           Reset{GameMenu::SetBoth, true, true}}) {
        form_.connectMenu(r.menu, [this, sides = sidesOf(r)] {
            MatchState& st = engine_.state();
            // Whether the match has started is read when the entry is chosen, not when it is
            // connected, so one handler serves before and after the first bounce.
            for (Side s : sides) setAllDefaultAreas(st.team(s), st.matchStarted);
        });
    }
    for (const Reset& r : {Reset{GameMenu::SetUser1, true, false}, Reset{GameMenu::SetUser2, false, true},
                           Reset{GameMenu::SetBothUser, true, true}}) {
        form_.connectMenu(r.menu, [this, sides = sidesOf(r)] {
            MatchState& st = engine_.state();
            for (Side s : sides) setAllUserAreas(st.team(s), st.matchStarted);
        });
    }
}

CoachingControls* addCoachingControls(GameForm& form, MatchEngine& engine, CardSources sources) {
    return new CoachingControls(form, engine, std::move(sources));
}

}  // namespace quendara

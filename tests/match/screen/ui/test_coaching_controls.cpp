// The user's coaching on the game form of a match he coaches for team 1:
// clicks on the ground and the bench, the player card's panels and the
// Strategy menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "data/db/Database.h"
#include "data/schema/CareerSchemas.h"
#include "data/ui/GameLook.h"
#include "match/analysis/ui/PlayerSearchPanel.h"
#include "match/coach/ComputerCoach.h"
#include "match/coach/ZonePresence.h"
#include "match/screen/ui/CoachingControls.h"
#include "match/screen/ui/FieldWidget.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/PlayerPopUp.h"
#include "support/LeagueSuite.h"
#include "support/MatchFixtures.h"
#include "support/ScriptedPrompts.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

// Puts a real form, engine and computer coach around a practice match in which the user coaches
// team 1. Tests act through clicks, typing and menu actions, then read the result from the match
// state, the widgets or the recorded messages.
class CoachingOnTheForm : public test::LeagueSuite<2> {
protected:
    Settings config = test::factoryConfig();
    OvalOutline outline = test::ovalOutline();
    MatchState s;
    Random random{7};
    ComputerCoach coach;
    test::ScriptedPrompts prompts;
    // Members are initialised in declaration order, so prompts has to stay declared above the form
    // that receives it. The form has no parent to delete it; TearDown does that.
    GameForm* form = new GameForm(nullptr, prompts);
    std::unique_ptr<MatchEngine> engine;
    CoachingControls* controls = nullptr;
    PlayerPopUp* card = nullptr;
    std::vector<QString> messages;
    std::vector<QWidget*> over;  // the form each message shows over
    CardSources cardSources;     // none: the cards and search find nothing

    // The order matters: the match is loaded before the engine is built on it, the form is
    // attached to the engine and coach before the controls are added, and the game is set up last,
    // when message recording is already in place.
    void SetUp() override {
        test::loadLeagueMatch(s, config, folder(), 0, 1, test::Kind{MatchStage::Practice, Coaching::Team1});
        engine = std::make_unique<MatchEngine>(s, random, *form, config, outline, MatchHooks{&coach});
        form->attach(*engine);
        form->attachCoach(coach);
        controls = addCoachingControls(*form, *engine, cardSources);
        card = controls->popUp();
        // The two lists grow together, so messages[i] and over[i] describe the same box. The
        // message is kept as "title: text".
        prompts.onShow = [this](QWidget* parent, const test::ScriptedPrompts::Shown& box) {
            messages.push_back(QString::fromStdString(box.title + ": " + box.text));
            over.push_back(parent);
        };
        form->resize(1200, 740);
        // isVisible() is true only when a widget's ancestors are shown too, so the visibility
        // checks in the tests need the form on show.
        form->show();
        engine->setupGame();
    }
    // Outside a running event loop processEvents() leaves deferred deletions waiting, so they are
    // sent explicitly. That destroys the form and its children while the engine and match state,
    // members of the fixture, still exist.
    void TearDown() override {
        form->deleteLater();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TeamState& t1() { return s.team(Side::Team1); }
    TeamState& t2() { return s.team(Side::Team2); }
    // Looks up whoever stands in the slot at the moment of the call, and the slot must be filled
    // because its entry is dereferenced. A reference kept from it follows the player, not the
    // slot, through later swaps.
    PlayerRecord& at(Side side, int slot) { return s.team(side).player(*s.team(side).slotEntry(slot)); }
    template <class W>
    W* child(const char* name) const {
        // findChild searches the whole tree below the form, so widgets inside the cards are found
        // by name as well. A wrong name is reported here before null is returned.
        W* w = form->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A real mouse release on a field label.
    void releaseOn(Side side, int slot, Qt::MouseButton button) {
        FieldWidget* field = form->field();
        // The label's box is in the field's own coordinates, so its centre is converted to widget
        // coordinates to land the click at the form's current size.
        const QPointF p = field->toWidget(FieldWidget::labelBox(side, slot, true).center());
        QMouseEvent e(QEvent::MouseButtonRelease, p, field->mapToGlobal(p), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(field, &e);
    }
    void releaseOnBench(Side side, int k, Qt::MouseButton button) {
        // Bench labels count from 1, so T1Inter_1 is the one for kFirstInterSlot. The temporary
        // UTF-8 bytes live until the end of the full expression, long enough for the lookup.
        auto* l = child<QLabel>(QString("T%1Inter_%2").arg(side == Side::Team1 ? 1 : 2).arg(k).toUtf8().constData());
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(2, 2), l->mapToGlobal(QPointF(2, 2)), button, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(l, &e);
    }
    // Clearing and inserting are separate edits, so whatever listens for text changes sees an
    // empty box before the new text. With empty text only the clearing has an effect.
    void type(const char* box, const QString& text) {
        auto* edit = child<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->insert(text);
    }
    void click(const char* name) { child<QPushButton>(name)->click(); }
    // Writes a picture only when QUENDARA_FORM_PICTURES names a folder; otherwise it does nothing,
    // and no test result depends on it.
    void save(QWidget* w, const char* file) {
        const QString out = qEnvironmentVariable("QUENDARA_FORM_PICTURES");
        if (!out.isEmpty()) w->grab().save(out + "/" + file);
    }
};

TEST_F(CoachingOnTheForm, ClicksOnTheGroundAndBenchSwapTheCoachedSideOnly) {
    // The player indexes are noted before the swap, since the slots will hold each other's player
    // afterwards.
    const int fwd = *t1().slotEntry(3);
    const int back = *t1().slotEntry(13);
    releaseOn(Side::Team1, 3, Qt::LeftButton);
    // The first click only picks the slot. The second makes the swap and clears the pick, shown as
    // -1.
    EXPECT_EQ(form->field()->picked(Side::Team1), 3);
    releaseOn(Side::Team1, 13, Qt::LeftButton);
    EXPECT_EQ(form->field()->picked(Side::Team1), -1);
    EXPECT_EQ(t1().slotEntry(3), back);
    EXPECT_EQ(t1().slotEntry(13), fwd);

    // Bench 1 picked (red), then a centre: they are interchanged and the
    // bench label names the centre.
    const int centre = *t1().slotEntry(6);
    releaseOnBench(Side::Team1, 1, Qt::LeftButton);
    EXPECT_TRUE(child<QLabel>("T1Inter_1")->styleSheet().contains("255, 0, 0"));
    releaseOn(Side::Team1, 6, Qt::LeftButton);
    EXPECT_EQ(t1().slotEntry(kFirstInterSlot), centre);
    EXPECT_TRUE(child<QLabel>("T1Inter_1")->styleSheet().isEmpty());
    EXPECT_EQ(child<QLabel>("T1Inter_1")->text().toStdString(), shortName(s, t1().player(centre)));

    // auto makes a copy here, so the comparison below is with the line-up as it was before the
    // clicks on team 2.
    const auto other = t2().slotEntries();
    releaseOn(Side::Team2, 3, Qt::LeftButton);
    releaseOn(Side::Team2, 13, Qt::LeftButton);
    EXPECT_EQ(t2().slotEntries(), other);
    EXPECT_EQ(form->field()->picked(Side::Team2), -1);
}

TEST_F(CoachingOnTheForm, OpeningCardsChangesNothingInTheMatch) {
    // A forward without the key role facing a back with it: showing his
    // "NO" must not hand it to the back.
    at(Side::Team1, 3).matchKeyPos = false;
    at(Side::Team2, facingSlot(3)).matchKeyPos = true;
    // The mirrored case: this forward has the key role and the player facing him does not, so
    // showing "YES" must not pass it on either.
    at(Side::Team1, 2).matchKeyPos = true;
    at(Side::Team2, facingSlot(2)).matchKeyPos = false;
    // A full copy of both teams, so that a change to any compared player field by opening a card
    // or turning its pages shows up at the end.
    const auto before = s.teams;
    // The slots take in forwards, the centre, backs, the ruck and the bench, because the card
    // opens differently by position.
    for (int slot : {3, 2, 0, 6, 13, 15, kRuckSlot, kFirstInterSlot, kFirstInterSlot + 2}) {
        controls->rightClick(Side::Team1, slot);
        ASSERT_TRUE(card->isVisible()) << slot;
        controls->rightClick(Side::Team1, slot);
        EXPECT_FALSE(card->isVisible()) << "a second right click closes the card";
    }
    controls->rightClick(Side::Team1, 3);
    EXPECT_TRUE(child<QRadioButton>("optNoKey")->isChecked());
    controls->rightClick(Side::Team1, 2);
    EXPECT_TRUE(child<QRadioButton>("optKey")->isChecked());
    click("imgDefending");
    click("imgArea");
    click("imgKickOut");
    EXPECT_EQ(s.teams[0].players, before[0].players);
    EXPECT_EQ(s.teams[1].players, before[1].players);
}

TEST_F(CoachingOnTheForm, TheOtherSidesCardShowsOnlyStatistics) {
    controls->rightClick(Side::Team2, 6);
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(controls->statsCard()->isVisible());
    controls->rightClick(Side::Team2, 6);
    EXPECT_FALSE(controls->statsCard()->isVisible());
    // The number view closes it with the pop-up.
    controls->rightClick(Side::Team2, 6);
    // The same button turns the names into numbers, which is why the coached side's card refuses
    // to open just below.
    child<QPushButton>("imgSwitch")->click();
    EXPECT_FALSE(controls->statsCard()->isVisible());
    controls->rightClick(Side::Team1, 6);
    EXPECT_FALSE(card->isVisible()) << "cards open only in the name view";
}

// Both sides' cards close the same ways, and keep their size whoever and
// whatever page they show, so the next click lands where the last did.
TEST_F(CoachingOnTheForm, CardsCloseByTheirCrossOrEscapeAndKeepTheirSize) {
    // The key goes straight to the form, whichever widget has the focus, so it is the form's own
    // handling that closes the cards.
    auto escape = [this] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(form, &press);
    };
    controls->rightClick(Side::Team2, 6);
    const QSize statsSize = controls->statsCard()->size();
    child<QPushButton>("cmdCloseZoom")->click();
    EXPECT_FALSE(controls->statsCard()->isVisible());
    controls->rightClick(Side::Team2, 12);
    EXPECT_EQ(controls->statsCard()->size(), statsSize);
    escape();
    EXPECT_FALSE(controls->statsCard()->isVisible());

    controls->rightClick(Side::Team1, 6);
    const QSize cardSize = card->size();
    card->openDefendingPanel();
    EXPECT_EQ(card->size(), cardSize);
    card->openKickOutPanel();
    EXPECT_EQ(card->size(), cardSize);
    // Opens the statistics beside the player's card, so both are up when a single Escape has to
    // close them.
    child<QPushButton>("cmdShowStats")->click();
    EXPECT_TRUE(controls->statsCard()->isVisible());
    escape();
    EXPECT_FALSE(card->isVisible());
    EXPECT_FALSE(controls->statsCard()->isVisible());
    // A back opens on another panel, at the same size.
    controls->rightClick(Side::Team1, 13);
    EXPECT_EQ(card->size(), cardSize);
}

TEST_F(CoachingOnTheForm, PanelsOpenByPosition) {
    struct Case {
        int slot;
        PlayerPopUp::Panel panel;
        bool keyEnabled;
        bool areaTab;
    };
    // Forwards 0 and 3 may be given the key role; the centre and ruck may not. Backs open on
    // Defending with no area tab, while the bench opens on Area but has its tab hidden too.
    const Case cases[] = {
        {0, PlayerPopUp::Panel::Area, true, true},
        {3, PlayerPopUp::Panel::Area, true, true},
        {6, PlayerPopUp::Panel::Area, false, true},
        {kRuckSlot, PlayerPopUp::Panel::Area, false, true},
        {13, PlayerPopUp::Panel::Defending, false, false},
        {15, PlayerPopUp::Panel::Defending, false, false},
        {kFirstInterSlot, PlayerPopUp::Panel::Area, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts with the card closed, so the panel seen is the one this right click
        // chose.
        card->hide();
        controls->rightClick(Side::Team1, c.slot);
        EXPECT_EQ(card->panel(), c.panel) << c.slot;
        EXPECT_EQ(child<QWidget>("frmKey")->isEnabled(), c.keyEnabled) << c.slot;
        // isVisibleTo(card) asks whether the tab would show when the card does, apart from the
        // state of the widgets above the card.
        EXPECT_EQ(child<QWidget>("imgArea")->isVisibleTo(card), c.areaTab) << c.slot;
    }
}

TEST_F(CoachingOnTheForm, KeyOptionSetsThePlayerAndHisOpponent) {
    // Both men start without the role, so finding it on both afterwards can only come from the
    // click.
    at(Side::Team1, 3).matchKeyPos = false;
    at(Side::Team2, facingSlot(3)).matchKeyPos = false;
    controls->rightClick(Side::Team1, 3);
    child<QRadioButton>("optKey")->click();
    EXPECT_TRUE(at(Side::Team1, 3).matchKeyPos);
    EXPECT_TRUE(at(Side::Team2, facingSlot(3)).matchKeyPos);
    child<QRadioButton>("optNoKey")->click();
    EXPECT_FALSE(at(Side::Team1, 3).matchKeyPos);
    EXPECT_FALSE(at(Side::Team2, facingSlot(3)).matchKeyPos);
}

TEST_F(CoachingOnTheForm, AggressionBoxKeepsItsRangeAndAcceptAdjustsThePlayer) {
    PlayerRecord& back = at(Side::Team1, 13);
    controls->rightClick(Side::Team1, 13);
    auto* slider = child<QSlider>("sliAgression");
    EXPECT_EQ(child<QLineEdit>("txtAgression")->text(), "50");
    save(card, "frmPlayerPopUp_def.png");
    // The range is 1 to 100 and the box corrects itself while it is typed in: 150 becomes 100 and
    // -7 becomes 1, with the slider following. An empty box is left alone and the slider keeps its
    // last value.
    type("txtAgression", "150");
    EXPECT_EQ(child<QLineEdit>("txtAgression")->text(), "100");
    EXPECT_EQ(slider->value(), 100);
    type("txtAgression", "-7");
    EXPECT_EQ(child<QLineEdit>("txtAgression")->text(), "1");
    EXPECT_EQ(slider->value(), 1);
    type("txtAgression", "");
    EXPECT_EQ(slider->value(), 1);
    slider->setValue(80);
    EXPECT_EQ(child<QLineEdit>("txtAgression")->text(), "80");
    EXPECT_EQ(back.aggression, 50) << "nothing is stored before Accept";
    click("imgDefAccept");
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(back.aggression, 80);
    // Higher aggression costs one-on-one defence: at 80 the adjusted figure falls below the
    // player's own defOne.
    EXPECT_LT(back.aggDefOne, back.defOne);

    controls->rightClick(Side::Team1, 13);
    type("txtAgression", "abc");
    click("imgDefAccept");
    EXPECT_TRUE(card->isVisible()) << "no number, nothing to accept";
    EXPECT_EQ(back.aggression, 80);
    // Default only fills the box. Cancelling afterwards leaves the accepted 80 in place.
    click("imgDefDefault");
    EXPECT_EQ(child<QLineEdit>("txtAgression")->text().toDouble(), back.defaultAggression);
    click("imgDefCancel");
    EXPECT_EQ(back.aggression, 80);
}

TEST_F(CoachingOnTheForm, AreaAcceptRefusesBadBoxesAndStoresTheUserSet) {
    PlayerRecord& fwd = at(Side::Team1, 3);
    const AreaSet before = fwd.area;
    controls->rightClick(Side::Team1, 3);
    save(card, "frmPlayerPopUp_area.png");
    for (const char* bad : {"101", "-1", "x", ""}) {
        type("txtBack", bad);
        click("imgAreaAccept");
        // Boxes are numbered from 0 in the order the loop below lists them, so txtBack is 3. Out
        // of range, negative, not a number and empty are all refused, and the player's set stays
        // as it was.
        EXPECT_EQ(card->refusedBox(), 3) << bad;
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(fwd.area, before);
    }
    for (const char* box : {"txtFFifty", "txtForward", "txtCenter", "txtBack", "txtBFifty"}) type(box, "0");
    click("imgAreaAccept");
    EXPECT_EQ(card->refusedBox(), 0) << "a player who goes nowhere";
    type("txtFFifty", "12.5");
    type("txtForward", "13.5");
    click("imgAreaAccept");
    EXPECT_FALSE(card->isVisible());
    // Halves round to the even number: 12.5 gives 12 and 13.5 gives 14. The set adds up to 26, so
    // a total of 100 is not required, only something above zero.
    EXPECT_EQ(fwd.area, (AreaSet{12, 14, 0, 0, 0}));
    EXPECT_EQ(fwd.storedAreaF, fwd.area);

    // Open, Default, Accept: the default set, the user set untouched.
    controls->rightClick(Side::Team1, 3);
    click("imgAreaDefault");
    click("imgAreaAccept");
    // Accepting the default changes the set in use but not the stored one, so the user's own
    // figures survive.
    EXPECT_EQ(fwd.area, fwd.defaultAreaF);
    EXPECT_EQ(fwd.storedAreaF, (AreaSet{12, 14, 0, 0, 0}));
}

TEST_F(CoachingOnTheForm, PresetsAreRecognisedAndChosen) {
    const AreaTable& table = effectivePresets(config.areaTable);
    PlayerRecord& fwd = at(Side::Team1, 3);
    // The set is given to the player before the card opens, so the card has to recognise it from
    // the numbers alone.
    fwd.area = presetSet(table, 2, 3);
    controls->rightClick(Side::Team1, 3);
    auto* presets = child<QComboBox>("cmbAreaPresets");
    EXPECT_EQ(presets->currentText(), "Full Forward");
    // Entry 2 of the set is the txtCenter box. One more than the preset's figure matches no
    // preset, so the list falls back to "None".
    type("txtCenter", QString::number(fwd.area[2] + 1));
    EXPECT_EQ(presets->currentText(), "None");

    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    presets->setCurrentIndex(5);
    emit presets->activated(5);  // the user's pick of "Normal"
    click("imgAreaAccept");
    EXPECT_EQ(fwd.area, presetSet(table, 2, 5));
    EXPECT_EQ(fwd.storedAreaF, presetSet(table, 2, 5));
}

TEST_F(CoachingOnTheForm, BenchCardWorksWithThePreferredPositionsSet) {
    const AreaTable& table = effectivePresets(config.areaTable);
    PlayerRecord& bench = at(Side::Team1, kFirstInterSlot);
    // A bench slot has no position of its own, so the preferred one, set before the card opens,
    // decides which presets apply: the same group 2 as for the forward in slot 3.
    bench.preferredPos = Position::Forward;
    bench.area = presetSet(table, 2, 1);
    controls->rightClick(Side::Team1, kFirstInterSlot);
    auto* presets = child<QComboBox>("cmbAreaPresets");
    EXPECT_EQ(presets->currentText(), "Goal Attacking");
    EXPECT_EQ(child<QLineEdit>("txtFFifty")->text().toInt(), bench.area[0]);
    presets->setCurrentIndex(6);
    emit presets->activated(6);
    // Choosing a preset fills the boxes at once; the player gets the set only on Accept.
    EXPECT_EQ(child<QLineEdit>("txtFFifty")->text().toInt(), presetSet(table, 2, 6)[0]);
    click("imgAreaAccept");
    EXPECT_EQ(bench.area, presetSet(table, 2, 6));
    save(form, "frmGame_coaching.png");
}

TEST_F(CoachingOnTheForm, KickOutChoiceTellsTheUserAndKeepsTheCardOpen) {
    controls->rightClick(Side::Team1, 13);
    click("imgKickOut");
    click("imgKickOut1");
    // The checks below index the first message, so the test has to stop if there is none.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(),
              "Kick-Out Players: " + at(Side::Team1, 13).name + " set to first option Kickout player");
    EXPECT_EQ(over[0], card);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Information);
    // The option stores the player's entry, not his slot number, so it stays with the man after a
    // swap.
    EXPECT_EQ(t1().kickOutPlayer1, t1().slotEntry(13));
    EXPECT_TRUE(card->isVisible());
    save(card, "frmPlayerPopUp_kick.png");
    click("cmdShowStats");
    EXPECT_TRUE(controls->statsCard()->isVisible());
    QCoreApplication::processEvents();
    save(form, "frmGame_card.png");
}

TEST_F(CoachingOnTheForm, StrategyMenuFollowsTheCoachedSide) {
    auto* auto1 = child<QAction>("mnuAutoCoach");
    EXPECT_TRUE(auto1->isEnabled());
    // Team 2 is not the user's, so the items that act on it, or on both sides, are greyed out.
    EXPECT_FALSE(child<QAction>("mnuAutoCoach2")->isEnabled());
    EXPECT_TRUE(child<QAction>("mnuSetAllA1")->isEnabled());
    EXPECT_FALSE(child<QAction>("mnuSetAllA2")->isEnabled());
    EXPECT_FALSE(child<QAction>("mnuSetBoth")->isEnabled());
    EXPECT_TRUE(child<QAction>("mnuSetUser1")->isEnabled());

    auto1->trigger();
    EXPECT_TRUE(t1().autoCoach);
    EXPECT_TRUE(auto1->isChecked());
    auto1->trigger();
    EXPECT_FALSE(t1().autoCoach);
    EXPECT_FALSE(auto1->isChecked());

    // Moves the value off its default first, so the menu item has something to put back.
    at(Side::Team1, 6).aggression = 90;
    child<QAction>("mnuSetAllA1")->trigger();
    EXPECT_EQ(at(Side::Team1, 6).aggression, at(Side::Team1, 6).defaultAggression);
}

// The computer reviews the user's side only while he hands it over.
TEST_F(CoachingOnTheForm, AutoCoachSwitchDecidesWhetherReviewsMoveTheUsersSide) {
    s.matchStarted = true;
    // Tired players give the computer a reason to change the line-up, and the event count set
    // below makes a review due.
    for (int slot = 0; slot < kFieldSlots; ++slot) at(Side::Team1, slot).fitness = 0.2f;
    const auto lineup = t1().slotEntries();
    s.eventCount = config.coachReviewInterval;
    coach.tick(engine->context());
    EXPECT_EQ(t1().slotEntries(), lineup);
    child<QAction>("mnuAutoCoach")->trigger();
    // Nothing but the switch differs from the first tick, so the changed line-up is due to it.
    coach.tick(engine->context());
    EXPECT_NE(t1().slotEntries(), lineup);
}

// The search's two club labels choose the side it lists and run the
// chosen item again; the chosen one is marked as the game marks a tab.
class SearchOnTheForm : public CoachingOnTheForm {
protected:
    test::TempDir cards;

    // The card database and its sources have to be ready before the base SetUp runs, because that
    // is where the controls are given cardSources.
    void SetUp() override {
        cardSources = {cards.path() / "seasonStats.mdb", cards.path() / "careerStats.mdb", true, 2019, 0};
        Database db(cardSources.cardDb, OpenMode::Create);
        schema::createSeasonStatsDb(db);
        // Player 23 is on the list but not in the match's 22.
        const std::pair<const char*, int> players[] = {{"Albatross Player1", 70},
                                                       {"Albatross Player2", 65},
                                                       {"Albatross Player23", 80},
                                                       {"Bandicoots Player1", 60},
                                                       {"Bandicoots Player5", 55}};
        for (const auto& [name, overall] : players) {
            // The club is the name's first word: "Albatross Player23" is stored under "Albatross".
            const std::string club = std::string(name).substr(0, std::string(name).find(' '));
            db.exec("INSERT INTO Ratings (team, Name, overall) VALUES (?, ?, ?)", {club, name, overall});
        }
        CoachingOnTheForm::SetUp();
    }
    QStringList listed() const {
        auto* grid = form->findChild<QTableWidget*>("flexSmartSearch");
        QStringList names;
        for (int r = 0; r < grid->rowCount(); ++r) names << grid->item(r, 0)->text();
        return names;
    }
    // Picks an item as a user would, sending the activated signal that setCurrentIndex() leaves
    // out.
    void choose(int item) {
        auto* combo = child<QComboBox>("cmbSearch");
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
};

TEST_F(SearchOnTheForm, TheClubLabelsChooseTheSideAndRunTheItemAgain) {
    controls->search()->setExpanded(true);
    auto* t1 = child<QLabel>("lblT1Search");
    auto* t2 = child<QLabel>("lblT2Search");
    // child() only records a missing label and carries on, so this stops the test before a null
    // one is used.
    ASSERT_TRUE(t1 && t2);
    EXPECT_EQ(t1->text(), "Albatross");
    EXPECT_EQ(t2->text(), "Bandicoots");
    EXPECT_TRUE(t1->isVisible() && t2->isVisible());
    for (QLabel* l : {t1, t2}) EXPECT_EQ(l->toolTip(), "Select team to view");
    const auto marked = [&](QLabel* chosen, QLabel* other) {
        EXPECT_EQ(chosen->styleSheet(), tabLabelStyle(true));
        EXPECT_EQ(other->styleSheet(), tabLabelStyle(false));
    };
    marked(t1, t2);

    // A heading lists nothing: a club click then runs nothing either.
    QTest::mouseClick(t2, Qt::LeftButton);
    EXPECT_TRUE(listed().isEmpty());
    marked(t2, t1);

    choose(1);  // Overall, for the chosen club
    EXPECT_EQ(listed(), (QStringList{"Bandicoots Player1", "Bandicoots Player5"}));
    QTest::mouseClick(t1, Qt::LeftButton);
    marked(t1, t2);
    // The club click repeats the chosen item without a new choice in the list. Players come
    // highest first, 70 before 65; Player23 has 80 but is left out because he is not in the match.
    EXPECT_EQ(listed(), (QStringList{"Albatross Player1", "Albatross Player2"}));
    QTest::mouseClick(t1, Qt::RightButton);
    QTest::mouseClick(t2, Qt::RightButton);  // only the left button chooses
    marked(t1, t2);

    // Nobody has played a game this season: said in a box, for either
    // club, and the grid keeps what it showed.
    EXPECT_TRUE(messages.empty());
    choose(33);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back(), "Database Error: No data found");
    EXPECT_EQ(listed(), (QStringList{"Albatross Player1", "Albatross Player2"}));
    // Changing club runs the item again, so a second box appears. The grid still lists Albatross
    // players although Bandicoots is now chosen, because a search without data does not clear it.
    QTest::mouseClick(t2, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.back(), "Database Error: No data found");
    EXPECT_EQ(listed(), (QStringList{"Albatross Player1", "Albatross Player2"}));
    save(controls->search(), "search_clubs.png");
}

}  // namespace
}  // namespace quendara

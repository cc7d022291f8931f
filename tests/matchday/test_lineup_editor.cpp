/*
 * Checks the line-up editor from loading a club to saving its 22. A source function hands the
 * editor a ClubSource, loading sorts the club's players into slots and into available, unavailable
 * and rookie lists, and two clicks then exchange a slot's player with another slot or a list row.
 * The tests use clubs built in memory by one helper, whose fixed order decides the row numbers in
 * the clicks; the file test goes through saved files and on into a match's state. The last tests
 * cover the facts shown beside a name and the reason given for each empty slot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "SelectionFixtures.h"
#include "data/RatingScales.h"
#include "match/engine/MatchState.h"
#include "matchday/LineupEditor.h"
#include "matchday/LineupFiles.h"
#include "support/MatchFixtures.h"
#include "support/TempDir.h"

namespace quendara {
namespace {

namespace fs = std::filesystem;
using test::candidate;

// A club of 22 fit players in its line-up, one more fit, one injured but
// fit, one suspended and one on the rookie list.
ClubSource club(const std::string& prefix) {
    ClubSource s;
    s.roster = newTeamList();
    for (int i = 0; i < kLineupSlots; ++i) {
        const std::string name = prefix + " P" + std::to_string(i);
        s.roster.players.push_back(candidate(name, "Center", false, 5));
        s.lineup[static_cast<std::size_t>(i)] = name;
        s.clubList.push_back(name);
    }
    // The name is copied to the club list before the record is moved into the roster; the other
    // way round would read a moved-from string. The order of these calls matters too: it puts
    // Spare ahead of Sore in the available rows that later clicks pick by number.
    auto extra = [&](PlayerRecord p) {
        s.clubList.push_back(p.name);
        s.roster.players.push_back(std::move(p));
    };
    extra(candidate(prefix + " Spare", "Center", false, 5));
    PlayerRecord sore = candidate(prefix + " Sore", "Center", false, 5);
    sore.injuries = {test::injury("hamstring", 12.4f)};
    extra(sore);
    PlayerRecord banned = candidate(prefix + " O'Banned", "Center", false, 5);
    banned.available = 0;
    banned.reports = {test::report("striking", 2)};
    extra(banned);
    PlayerRecord kid = candidate(prefix + " Kid", "Center", false, 5);
    kid.lineupType = "r";
    extra(kid);
    return s;
}

// The suspended player moved into slot 3 of a saved line-up.
ClubSource clubWithBannedInSlot(const std::string& prefix) {
    ClubSource s = club(prefix);
    s.lineup[3] = prefix + " O'Banned";
    return s;
}

LineupEditor::SourceOf sources(std::map<std::string, ClubSource> clubs) {
    // The map is moved into the returned function, so it lives as long as the editor's source
    // does. at() throws for a club the test did not supply, so a wrong name cannot pass as an
    // empty club.
    return [clubs = std::move(clubs)](const std::string& name) { return clubs.at(name); };
}

LineupEditorSetup ownClub() {
    LineupEditorSetup s;
    s.mode = SelectionMode::OwnClub;
    s.current22 = true;
    s.controlledTeam = "Blues";
    return s;
}

// The controlled club is also the home club, so the Cats are the opponent. Their side can be
// edited only when practice is set.
LineupEditorSetup match(bool practice = false) {
    LineupEditorSetup s;
    s.mode = SelectionMode::Match;
    s.practice = practice;
    s.current22 = true;
    s.controlledTeam = "Blues";
    s.homeTeam = "Blues";
    s.awayTeam = "Cats";
    return s;
}

std::vector<std::string> names(const std::vector<ListEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.name);
    return out;
}

// Own-club mode opens the suspended player's slot at loading, which makes the 22 invalid until
// someone is picked. Match mode takes the stored 22 as it stands and lists nobody as unavailable.
TEST(LineupEditorLoad, ASuspendedPlayerLeavesHisSlotOnlyInOwnClubMode) {
    LineupEditor own(ownClub(), sources({{"Blues", clubWithBannedInSlot("Blues")}}));
    EXPECT_EQ(own.view().lineup[3], "no player");
    ASSERT_FALSE(own.view().unavailable.empty());
    const ListEntry& first = own.view().unavailable.front();
    EXPECT_EQ(first.name, "Blues O'Banned");
    ASSERT_TRUE(first.marker);
    EXPECT_EQ(first.marker->symbol, "R");
    EXPECT_EQ(first.marker->tip, "Suspended: striking|Weeks Out: 2");
    EXPECT_FALSE(validTeam(own.view().lineup));
    // The player he replaced is back among the others.
    EXPECT_EQ(names(own.view().available), (std::vector<std::string>{"Blues P3", "Blues Spare", "Blues Sore"}));

    LineupEditor before(match(), sources({{"Blues", clubWithBannedInSlot("Blues")}, {"Cats", club("Cats")}}));
    EXPECT_EQ(before.view().lineup[3], "Blues O'Banned");
    EXPECT_TRUE(before.view().unavailable.empty());
}

// The available field decides the list, not the injury: Sore carries an injury but is still fit,
// so he stays available and only gains a marker. His effect of 12.4 reads as 12 in the tip.
TEST(LineupEditorLoad, ListsAndMarkersFollowTheModeWord) {
    const ClubSource s = club("Blues");
    const ClubView current = loadClubView(s, true, SelectionMode::OwnClub);
    EXPECT_EQ(names(current.available), (std::vector<std::string>{"Blues Spare", "Blues Sore"}));
    ASSERT_TRUE(current.available[1].marker);
    EXPECT_EQ(current.available[1].marker->tip, "Injured: hamstring|Est Days Out: 3|Effect %: 12");
    EXPECT_EQ(names(current.unavailable), (std::vector<std::string>{"Blues O'Banned"}));
    EXPECT_EQ(names(current.rookies), (std::vector<std::string>{"Blues Kid"}));

    // The default line-up lists everyone not a rookie as available, unmarked.
    const ClubView byDefault = loadClubView(s, false, SelectionMode::OwnClub);
    EXPECT_EQ(names(byDefault.available), (std::vector<std::string>{"Blues Spare", "Blues Sore", "Blues O'Banned"}));
    EXPECT_TRUE(byDefault.unavailable.empty());
    for (const auto& e : byDefault.available) EXPECT_FALSE(e.marker) << e.name;
}

TEST(LineupEditorLoad, TheUnavailableListHasNoLimit) {
    ClubSource s = club("Blues");
    for (int i = 0; i < 20; ++i) {
        PlayerRecord p = candidate("Blues Hurt " + std::to_string(i), "Center", false, 5);
        p.available = 0;
        s.clubList.push_back(p.name);
        s.roster.players.push_back(p);
    }
    // The 20 added here and the suspended player that club() already holds make 21.
    EXPECT_EQ(loadClubView(s, true, SelectionMode::OwnClub).unavailable.size(), 21u);
}

TEST(LineupEditorLoad, ValidTeamRefusesOpenSlotsOnly) {
    const struct {
        const char* caption;
        bool valid;
    } cases[] = {{"Blues P0", true}, {"no player", false}, {"", false}, {"N/A", false}, {"Someone Else", true}};
    for (const auto& c : cases) {
        // The last slot is the one changed, so a check that stopped short of all 22 would miss it.
        // Only the caption counts: "Someone Else" is on no roster and still passes.
        LineupNames slots = club("Blues").lineup;
        slots[21] = c.caption;
        EXPECT_EQ(validTeam(slots), c.valid) << c.caption;
    }
}

// A click sequence on the home club in practice mode: 's' slot, 'a'
// available row, 'r' rookie row.
struct Click {
    char what;
    int index;
};

// Plays the clicks in order on one editor. The first click of a pair leaves a selection behind and
// the second completes the swap, so the order of the list matters.
void run(LineupEditor& e, std::initializer_list<Click> clicks) {
    for (const Click& c : clicks) {
        if (c.what == 's') e.clickSlot(c.index);
        if (c.what == 'a') e.clickAvailable(c.index);
        if (c.what == 'r') e.clickRookie(c.index);
    }
}

// A second click on the same entry drops the selection, and a click on another available row moves
// it. In "available clicked twice" the slot click therefore finds nothing to swap with and only
// selects slot 2, and the fourth click clears that. In "available selection moves" row 1 replaces
// row 0, so Sore goes in and Spare stays first.
TEST(LineupEditorSwaps, EachPairExchangesItsPlayers) {
    const struct {
        const char* label;
        std::initializer_list<Click> clicks;
        int slot;
        const char* inSlot;
        char list;
        const char* inList;
    } cases[] = {
        {"slot then slot", {{'s', 0}, {'s', 5}}, 0, "Blues P5", 's', "Blues P0"},
        {"slot then available", {{'s', 2}, {'a', 0}}, 2, "Blues Spare", 'a', "Blues P2"},
        {"available then slot", {{'a', 0}, {'s', 2}}, 2, "Blues Spare", 'a', "Blues P2"},
        {"slot then rookie", {{'s', 4}, {'r', 0}}, 4, "Blues Kid", 'r', "Blues P4"},
        {"rookie then slot", {{'r', 0}, {'s', 4}}, 4, "Blues Kid", 'r', "Blues P4"},
        {"same slot twice", {{'s', 1}, {'s', 1}}, 1, "Blues P1", 's', "Blues P1"},
        {"available clicked twice", {{'a', 0}, {'a', 0}, {'s', 2}, {'s', 2}}, 2, "Blues P2", 'a', "Blues Spare"},
        {"available selection moves", {{'a', 0}, {'a', 1}, {'s', 2}}, 2, "Blues Sore", 'a', "Blues Spare"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh editor, since swaps change the lists. Practice mode is used
        // because the rookie rows take clicks there, while own-club mode ignores them.
        LineupEditor e(match(true), sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}));
        run(e, c.clicks);
        EXPECT_EQ(e.view().lineup[static_cast<std::size_t>(c.slot)], c.inSlot) << c.label;
        // The slot-to-slot case looks at the other end of its swap, slot 5; the same-slot case has
        // no other end and looks at slot 1 again.
        if (c.list == 's')
            EXPECT_EQ(e.view().lineup[static_cast<std::size_t>(c.slot == 0 ? 5 : c.slot)], c.inList) << c.label;
        if (c.list == 'a') EXPECT_EQ(e.view().available[0].name, c.inList) << c.label;
        if (c.list == 'r') EXPECT_EQ(e.view().rookies[0].name, c.inList) << c.label;
        EXPECT_FALSE(e.selectedSlot() || e.selectedAvailable() || e.selectedRookie()) << c.label;
    }
}

TEST(LineupEditorSwaps, MarkersFollowThePlayerIntoTheAvailableList) {
    // The available rows are P3, Spare and Sore, in club-list order, so row 2 is Sore. A swap puts
    // the slot's old occupant in the very row the new one came from, so clicking row 2 and slot 3
    // again undoes it.
    LineupEditor e(ownClub(), sources({{"Blues", clubWithBannedInSlot("Blues")}}));
    // "no player" goes to the list unmarked.
    e.clickSlot(3);
    e.clickAvailable(2);  // Blues Sore, injured
    EXPECT_EQ(e.view().lineup[3], "Blues Sore");
    EXPECT_EQ(e.view().available[2].name, "no player");
    EXPECT_FALSE(e.view().available[2].marker);
    EXPECT_TRUE(validTeam(e.view().lineup));
    // The injured player swapped back out gets his "+" again.
    e.clickAvailable(2);
    e.clickSlot(3);
    ASSERT_TRUE(e.view().available[2].marker);
    EXPECT_EQ(e.view().available[2].marker->symbol, "+");
}

TEST(LineupEditorSwaps, RookiesAndTheOpponentAreOutOfReach) {
    LineupEditor own(ownClub(), sources({{"Blues", club("Blues")}}));
    // If the rookie click were taken, the first click on slot 4 would bring Kid in. As it is
    // ignored, that click only selects the slot and the next one clears it.
    own.clickRookie(0);
    own.clickSlot(4);
    own.clickSlot(4);
    EXPECT_FALSE(own.selectedRookie());
    EXPECT_EQ(own.view().lineup[4], "Blues P4");
    EXPECT_EQ(own.view().rookies[0].name, "Blues Kid");

    LineupEditor e(match(), sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}));
    e.showAway();
    EXPECT_FALSE(e.editable());
    const ClubView before = e.view();
    // The clicks try a slot swap, an available swap and a rookie swap. Comparing the whole view
    // catches a change in any list, not only in the slots clicked.
    run(e, {{'s', 0}, {'s', 1}, {'a', 0}, {'s', 2}, {'r', 0}, {'s', 3}});
    EXPECT_EQ(e.view(), before);
}

TEST(LineupEditorClubs, SelectionsSurviveSwitchingAndAcceptIsTheSameFromEitherSide) {
    auto edited = [] {
        auto e =
            std::make_unique<LineupEditor>(match(true), sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}));
        run(*e, {{'s', 0}, {'s', 1}});
        e->showAway();
        run(*e, {{'a', 0}, {'s', 7}});
        return e;
    };
    // Both editors get the same edits, but this one is accepted while showing the away side and
    // the other while showing the home side. A result that depended on the club shown, or lost the
    // hidden club's edits, would differ.
    auto e = edited();
    e->showHome();
    EXPECT_EQ(e->view().lineup[0], "Blues P1");
    e->showAway();
    EXPECT_EQ(e->view().lineup[7], "Cats Spare");

    const auto fromAway = e->acceptMatch();
    auto other = edited();
    other->showHome();
    const auto fromHome = other->acceptMatch();
    EXPECT_EQ(fromAway.home, fromHome.home);
    EXPECT_EQ(fromAway.away, fromHome.away);
    EXPECT_EQ(fromAway.home[0], "Blues P1");
    EXPECT_EQ(fromAway.away[7], "Cats Spare");
}

TEST(LineupEditorClubs, ThePracticeOpensOnTheUsersSideAndTheUsersMatchOnHisClub) {
    LineupEditorSetup practice = match(true);
    // In practice startAway picks the side, even though the controlled club is still the Blues. In
    // the user's own match the controlled club decides, so the Cats open although they play away.
    practice.startAway = true;
    LineupEditor a(practice, sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}));
    EXPECT_EQ(a.shownClub(), "Cats");

    LineupEditorSetup away = match();
    away.controlledTeam = "Cats";
    LineupEditor b(away, sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}));
    EXPECT_EQ(b.shownClub(), "Cats");
    EXPECT_TRUE(b.editable());
}

TEST(LineupEditorClubs, AComputerMatchPlaysBothPicks) {
    LineupEditorSetup setup = match();
    setup.controlledTeam = "Lions";  // neither club is the user's
    auto pick = [](const std::string& c) {
        LineupNames n = club(c).lineup;
        // The swap makes each pick differ from the stored line-up, so returning the stored names
        // instead of the picks would fail.
        std::swap(n[0], n[21]);
        return n;
    };
    const auto teams = computerMatchTeams(setup, sources({{"Blues", club("Blues")}, {"Cats", club("Cats")}}), pick);
    EXPECT_EQ(teams.home, pick("Blues"));
    EXPECT_EQ(teams.away, pick("Cats"));
}

TEST(LineupEditorFiles, SaveThenReopenFindsTheSame22) {
    test::TempDir dir;
    const ClubSource s = club("Blues");
    fs::create_directories(dir.path() / "Blues");
    writeTeamList(nullptr, dir.path(), "Blues", s.roster);
    writeClubList(dir.path(), "Blues", s.clubList);
    // A club never saved opens with every slot open.
    auto fromFiles = [&](const std::string& c) { return clubSourceFromFiles(dir.path(), c, true); };
    LineupEditor first(ownClub(), fromFiles);
    EXPECT_EQ(first.view().lineup[0], "N/A");
    EXPECT_EQ(first.view().available.size(), 24u);

    LineupEditor e(ownClub(), [&](const std::string&) { return s; });
    // Spare takes slot 0 from P0, then P20 and P1 change places. Both a new name and a new order
    // must therefore survive the save, and Spare is the player the match should find at index 0.
    run(e, {{'s', 0}, {'a', 0}, {'s', 20}, {'s', 1}});
    ASSERT_TRUE(validTeam(e.view().lineup));
    saveDefault(dir.path(), "Blues", e.view().lineup, 3, SeasonPhase::Season);

    LineupEditor reopened(ownClub(), fromFiles);
    EXPECT_EQ(reopened.view().lineup, e.view().lineup);
    EXPECT_EQ(readCurrentLineup(dir.path(), "Blues").names, e.view().lineup);

    // The match loads the saved 22 from the files.
    MatchState state;
    state.club(Side::Team1) = "Blues";
    loadTeamFromFile(state, Side::Team1, dir.path(), readCurrentLineup(dir.path(), "Blues").names,
                     test::factoryConfig());
    EXPECT_EQ(state.team(Side::Team1).player(0).name, "Blues Spare");
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

// What the lists show beside a name, for the states a player can be in.
TEST(ListFacts, PositionOverallFormAndFitness) {
    PlayerRecord base;
    base.name = "A B";
    base.preferredPos = Position::BackFifty;
    // 75 is the rating as shown; convertRatingIn turns it into the stored value, and each case
    // expects the list to turn it back into 75.
    base.overall = static_cast<float>(convertRatingIn(75, ratingKindOverall));
    base.available = -1;
    struct Case {
        const char* what;
        float form;
        std::optional<float> injuryEffect;
        int reportWeeks;
        bool available;
        ListFacts shown;
    };
    // Form has one decimal and a plus sign when positive. 2.25 is exact in binary, so "+2.3" shows
    // that a half rounds up, and -0.01 must read "0.0" without a minus sign. Fitness is 100 less
    // the injury effect, so 35 leaves 65%, unless "Out" or "Susp" takes its place.
    const Case cases[] = {
        {"fit, good form", 2.25F, std::nullopt, 0, true, {"BF", "75", "+2.3", "100%"}},
        {"no form", 0.0F, std::nullopt, 0, true, {"BF", "75", "0.0", "100%"}},
        {"a hair under nothing", -0.01F, std::nullopt, 0, true, {"BF", "75", "0.0", "100%"}},
        {"poor form, carrying an injury", -3.0F, 35.0F, 0, true, {"BF", "75", "-3.0", "65%"}},
        {"an old injury mended", 0.0F, 0.0F, 0, true, {"BF", "75", "0.0", "100%"}},
        {"unavailable", 0.0F, std::nullopt, 0, false, {"BF", "75", "0.0", "Out"}},
        {"suspended", 0.0F, std::nullopt, 2, true, {"BF", "75", "0.0", "Susp"}},
        {"fined, not suspended", 0.0F, std::nullopt, 0, true, {"BF", "75", "0.0", "100%"}},
    };
    for (const Case& c : cases) {
        PlayerRecord p = base;
        p.seasonForm = c.form;
        if (c.injuryEffect) p.injuries.push_back(InjuryEntry{"hamstring", 0, 0, *c.injuryEffect, 1, 3, 3});
        // Each case gets a report, even with 0 weeks, so having one is not enough to read "Susp";
        // the weeks must be above zero. The suspended case is marked available, so there the
        // report alone decides.
        p.reports.push_back(ReportEntry{"", "striking", 0, static_cast<std::int16_t>(c.reportWeeks), 1});
        p.available = c.available ? -1 : 0;
        EXPECT_EQ(listFacts(p), c.shown) << c.what;
    }
}

TEST(LineupEditor, AcceptNamesEachEmptySlotAndWhy) {
    // The stored 22 holds the suspended player, an injured one, a name the
    // roster no longer has, a rookie-list player and an empty slot.
    ClubSource s = club("Blues");
    s.lineup[3] = "Blues O'Banned";
    PlayerRecord hurt = candidate("Blues Hurt", "Ruck", false, 5);
    hurt.available = 0;
    hurt.injuries = {test::injury("hamstring", 40.0f)};
    // The injury helper always sets a length of 3, so it is replaced here to give the 14 days
    // expected in the message.
    hurt.injuries[0].injuryLength = 14;
    s.roster.players.push_back(hurt);
    s.clubList.push_back(hurt.name);
    s.lineup[17] = "Blues Hurt";
    s.lineup[18] = "Blues Gone";
    s.lineup[20] = "Blues Kid";
    s.lineup[21] = std::string(kNoPlayer);
    LineupEditorSetup setup = ownClub();
    // With this off, a rookie-list player in the stored 22 loses his slot and is named among the
    // reasons.
    setup.rookieListPlays = false;
    LineupEditor editor(setup, sources({{"Blues", s}}));
    EXPECT_FALSE(validTeam(editor.view().lineup));
    // The reasons come in slot order and name the player who was stored there, although the slot
    // itself now reads as open.
    EXPECT_EQ(editor.emptySlots(), (std::vector<std::string>{
                                       "Forward 2: Blues O'Banned is suspended (2 weeks)",
                                       "Ruck: Blues Hurt is injured (hamstring, 14 days out)",
                                       "Interchange 1: Blues Gone is no longer on the club's list",
                                       "Interchange 3: Blues Kid is on the rookie list and cannot play",
                                       "Interchange 4: no player picked",
                                   }));
    // Filled again, nothing is left to say.
    int row = 0;
    // The players pushed out of these five slots, P3, P17, P18, P20 and P21, head the available
    // list in that order. A swap leaves the old caption in the same row, so no row shifts and the
    // next player is always one row further down.
    for (int k : {3, 17, 18, 20, 21}) {
        editor.clickSlot(k);
        editor.clickAvailable(row++);
    }
    EXPECT_TRUE(validTeam(editor.view().lineup));
    EXPECT_TRUE(editor.emptySlots().empty());
    // Labels count from 1 within each position, so slot 0 is the first Forward Fifty and slot 3
    // above is Forward 2, while the single Ruck slot has no number.
    EXPECT_EQ(slotLabel(0), "Forward Fifty 1");
    EXPECT_EQ(slotLabel(10), "Center 5");
}

}  // namespace
}  // namespace quendara

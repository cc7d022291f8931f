/*
 * Checks the figures and texts behind the match screen without building a widget: health bars,
 * tooltips, slot marks, field markers, the speed slider, the commentary box, the score chart and
 * the quarter board. Most of these are plain functions from a value or a match state to something
 * to draw, so tables of inputs cover the edges of their ranges. The commentary box and the chart
 * line keep state between calls, and their checks depend on the order of the calls. The board and
 * name tests fill in a MatchState by hand and no engine runs.
 */
#include <gtest/gtest.h>

#include "data/records/PlayerRecord.h"
#include "match/screen/MatchDisplay.h"

namespace quendara {
namespace {

TEST(HealthBar, ColourBandsAndLengths) {
    // Both edges of each band: red up to 0.75, pink from 0.76 to 0.84, orange from 0.85 to 0.92
    // and green from 0.93.
    const struct {
        float f;
        Rgb colour;
    } bands[] = {{0.75F, {255, 0, 0}},   {0.76F, {255, 128, 128}}, {0.84F, {255, 128, 128}}, {0.85F, {255, 128, 0}},
                 {0.92F, {255, 128, 0}}, {0.93F, {0, 255, 0}},     {0.0F, {255, 0, 0}},      {1.0F, {0, 255, 0}}};
    for (const auto& b : bands) EXPECT_EQ(healthColour(b.f), b.colour) << b.f;

    EXPECT_DOUBLE_EQ(fieldBarLength(1.0F), 50);
    EXPECT_DOUBLE_EQ(benchBarLength(1.0F), 750);
    // A straight line through 50 at 1.0 and 11.5 at 0.5 loses 7.7 for each 0.1 of fitness, which
    // would be -11.6 at 0.2; the length is held at 0 there. The bench bar is the same figure times
    // 15: 11.5 x 15 = 172.5.
    EXPECT_NEAR(fieldBarLength(0.5F), 11.5, 1e-9);
    EXPECT_NEAR(benchBarLength(0.5F), 172.5, 1e-9);
    // A very tired player's bar stays empty rather than turning round.
    EXPECT_DOUBLE_EQ(fieldBarLength(0.2F), 0);
    EXPECT_DOUBLE_EQ(benchBarLength(0.2F), 0);
}

TEST(Tooltips, PlayerFiguresAndBenchInjuries) {
    PlayerRecord p;
    p.kicks = 7;
    p.hballs = 4;
    p.marks = 3;
    p.goals = 2;
    p.fitness = 0.87F;
    // DISP is not a field of its own but kicks plus handballs, 7 + 4 = 11.
    EXPECT_EQ(playerTooltip(p), "K 7, HB 4, DISP 11, M 3, G 2, Hlth 0.87");
    // A fresh record, so that the figures above do not carry over; a whole fitness still shows two
    // decimals.
    p = PlayerRecord{};
    p.fitness = 1;
    EXPECT_EQ(playerTooltip(p), "K 0, HB 0, DISP 0, M 0, G 0, Hlth 1.00");

    // The sign of the length picks the remark: -1 adds none, -2 leaves a chance to return, and a
    // positive length such as 3 rules it out.
    const struct {
        const char* type;
        int length;
        const char* text;
    } injuries[] = {{"blood rule", -1, "blood rule"},
                    {"corked thigh", -2, "corked thigh (chance to return)"},
                    {"left hamstring strain", 3, "left hamstring strain (no chance to return)"}};
    for (const auto& i : injuries) {
        InjuryEntry e;
        e.injuryType = i.type;
        e.injuryLength = static_cast<std::int16_t>(i.length);
        EXPECT_EQ(benchInjuryTooltip(e), i.text);
    }
}

// Icons and bars mirror between the sides, except in the centre and ruck.
TEST(SlotMarks, IconSideAndBarAnchorByGroup) {
    constexpr auto L = LabelEdge::Left;
    constexpr auto R = LabelEdge::Right;
    // In these rows slots 0 to 5 and 11 to 16 swap edges between the sides, while 6 to 10 and 17
    // keep theirs. Slot 9 is the odd one, with its bar anchored on the edge opposite its icon.
    const struct {
        int slot;
        LabelEdge icon1, bar1, icon2, bar2;
    } rows[] = {{0, L, L, R, R},  {1, L, L, R, R},  {2, L, L, R, R},  {5, L, L, R, R},  {6, L, L, L, L},
                {8, L, L, L, L},  {9, L, R, L, R},  {10, L, L, L, L}, {11, R, R, L, L}, {14, R, R, L, L},
                {15, R, R, L, L}, {16, R, R, L, L}, {17, L, L, L, L}};
    for (const auto& r : rows) {
        const SlotMarks t1 = slotMarks(Side::Team1, r.slot);
        const SlotMarks t2 = slotMarks(Side::Team2, r.slot);
        EXPECT_EQ(t1.icon, r.icon1) << r.slot;
        EXPECT_EQ(t1.barAnchor, r.bar1) << r.slot;
        EXPECT_EQ(t2.icon, r.icon2) << r.slot;
        EXPECT_EQ(t2.barAnchor, r.bar2) << r.slot;
        EXPECT_FALSE(t1.bench);
    }
    // Bench slots have no icon, and their bars start from the left for both sides, so nothing
    // mirrors here.
    for (int slot = kFirstInterSlot; slot < kLineupSlots; ++slot) {
        for (Side side : {Side::Team1, Side::Team2}) {
            const SlotMarks m = slotMarks(side, slot);
            EXPECT_FALSE(m.icon.has_value());
            EXPECT_EQ(m.barAnchor, L);
            EXPECT_TRUE(m.bench);
        }
    }
}

// Down the middle of a 160-long ground: x stays, y steps by 5 units, and
// "###" writes 0 as nothing.
TEST(ScanField, MarkersDownTheMiddle) {
    // Marker i lies at 5 x i x 391 / 165, rounded: marker 33 comes to 391 and marker 165 to 1955.
    // Counting marker 0 as well makes 166.
    const auto markers = scanFieldMarkers(160, 165);
    ASSERT_EQ(markers.size(), 166u);
    EXPECT_DOUBLE_EQ(markers[0].left, 303);
    EXPECT_DOUBLE_EQ(markers[0].top, 0);
    EXPECT_EQ(markers[0].caption, "303,");
    EXPECT_DOUBLE_EQ(markers[1].top, 12);  // 5 x 391 / 165 = 11.85
    EXPECT_EQ(markers[33].caption, "303,391");
    EXPECT_EQ(markers[165].caption, "303,1955");
}

TEST(DisplaySpeed, SliderToSecondsAndBack) {
    // Each speed covers a band of positions closed at its upper end: 2 to 5 give 2.8 and 6 starts
    // 2.6. Position 0 counts with the first band.
    const struct {
        int position;
        double seconds;
    } slider[] = {{0, 3.0},   {1, 3.0},  {2, 2.8},  {5, 2.8},   {6, 2.6},   {30, 1.9},     {51, 1.35},
                  {60, 1.15}, {65, 1.0}, {85, 0.2}, {86, 0.02}, {95, 0.01}, {96, 0.00001}, {100, 0.00001}};
    // The second argument is the speed to keep when the position is off the slider. Passing 9
    // shows that no position here falls through to it, while 101 does and gets its 1.7 back.
    for (const auto& s : slider) EXPECT_DOUBLE_EQ(speedForPosition(s.position, 9), s.seconds) << s.position;
    EXPECT_DOUBLE_EQ(speedForPosition(101, 1.7), 1.7);

    // A speed can match a position without matching a preset, which a null name marks: 2.9 s sits
    // at 5 with no name. Speeds slower than the slowest, such as 5 s, go to position 1.
    const struct {
        double seconds;
        int position;
        const char* preset;
    } back[] = {{5, 1, "Very Slow"}, {3, 1, "Very Slow"},      {2.9, 5, nullptr}, {2, 25, "Slow"},
                {1.95, 30, nullptr}, {1.5, 50, "Normal"},      {1, 65, "Fast"},   {0.02, 90, "Very Fast"},
                {0.01, 95, nullptr}, {0.00001, 100, "Express"}};
    for (const auto& b : back) {
        const SliderPlace p = positionForSpeed(b.seconds);
        EXPECT_EQ(p.position, b.position) << b.seconds;
        if (b.preset == nullptr) {
            EXPECT_FALSE(p.preset) << b.seconds;
        } else {
            // Must stop the test here, as the next line reads the optional.
            ASSERT_TRUE(p.preset) << b.seconds;
            EXPECT_EQ(kSpeedPresets[static_cast<std::size_t>(*p.preset)].name, b.preset);
        }
    }
    // 1.95 opens at 30; "Set" without moving gives 1.9.
    EXPECT_DOUBLE_EQ(speedForPosition(positionForSpeed(1.95).position, 1.95), 1.9);
    // "Express" keeps its own 0.01; the slider's end gives 0.00001.
    EXPECT_DOUBLE_EQ(kSpeedPresets[5].seconds, 0.01);
    // The place on the slider agrees with the end position even though the seconds differ.
    EXPECT_EQ(kSpeedPresets[5].position, 100);
}

TEST(CommentaryBox, NewLinesPushOldOnesOut) {
    CommentaryBox box;
    EXPECT_EQ(box.line(0).text, "Commentary Box");
    for (int i = 1; i <= 6; ++i) {
        box.add(i % 2 ? LineColours::Team1 : LineColours::Team2, "line " + std::to_string(i));
    }
    // The first line has left; the top shows the second.
    EXPECT_EQ(box.line(4), (CommentaryLine{"line 2", LineColours::Team2}));
    EXPECT_EQ(box.line(0), (CommentaryLine{"line 6", LineColours::Team2}));

    box.addKeepColours("he's 38 out from goal");
    EXPECT_EQ(box.line(0), (CommentaryLine{"he's 38 out from goal", LineColours::Team2}));
    EXPECT_EQ(box.line(1).text, "line 6");
    // Pushes the lines up but repeats the newest text, so it appears twice and only the lower copy
    // has the new colours.
    box.scrollOnly(LineColours::Neutral);
    EXPECT_EQ(box.line(0), (CommentaryLine{"he's 38 out from goal", LineColours::Neutral}));
    EXPECT_EQ(box.line(1), (CommentaryLine{"he's 38 out from goal", LineColours::Team2}));
    box.rewrite("GOAL!");
    EXPECT_EQ(box.line(0).text, "GOAL!");
    EXPECT_EQ(box.line(1).text, "he's 38 out from goal");
}

// Across, a quarter is 2000 wide from 1000 on, and the second argument over the first is the part
// of it gone: 10 of 20 in quarter 2 gives 3000 + 1000 = 4000. Down, the height is 5400 - 18 x
// score, so 20 points give 5040.
TEST(ScoreChart, PointsAndSegments) {
    ScoreChartLine line;
    EXPECT_EQ(line.add(20, 0, 1, 0.1), (ChartPoint{1000, 5398}));
    // A segment needs two points, so the first has nothing to be joined to.
    EXPECT_FALSE(line.hasPrevious());
    EXPECT_EQ(line.add(20, 10, 2, 20), (ChartPoint{4000, 5040}));
    ASSERT_TRUE(line.hasPrevious());
    EXPECT_EQ(line.previous(), (ChartPoint{1000, 5398}));
    // Full time sits at 9000; an unknown quarter keeps the last offset.
    EXPECT_EQ(line.add(20, 0, 5, 100), (ChartPoint{9000, 3600}));
    // Quarter 10 is no regular quarter, so it goes on from 9000: 1 of 5 adds 400, and 106 points
    // give 5400 - 1908 = 3492.
    EXPECT_EQ(line.add(5, 1, 10, 106), (ChartPoint{9400, 3492}));
    EXPECT_EQ(line.previous(), (ChartPoint{9000, 3600}));
}

// Walks one match state forward step by step, each stage building on the scores left by the last.
// State End with quarter n means that n has not begun, and NoEnd that it is being played. A column
// not reached yet is an empty optional, which the board shows as a blank cell.
TEST(QuarterBoard, ColumnsThroughTheMatchAndExtraTime) {
    MatchState s;
    TeamState& home = s.team(Side::Team1);
    TeamState& away = s.team(Side::Team2);
    const std::optional<Score> none;
    auto cells = [](const std::array<std::optional<Score>, 4>& a) {
        std::vector<std::string> out;
        for (const auto& c : a) out.push_back(boardCell(c));
        return out;
    };
    using Cells = std::vector<std::string>;

    // Before the first bounce nothing is played.
    s.currentQuarter = 1;
    s.quarterState = QuarterState::End;
    EXPECT_EQ(cells(boardColumns(s, Side::Team1).overall), (Cells{"", "", "", ""}));
    // The total is a score from the start and not an optional, so it shows zeros where the columns
    // are blank.
    EXPECT_EQ(boardCell(boardColumns(s, Side::Team1).total), "0.0 (0)");

    // During quarter 1 its column runs live.
    s.quarterState = QuarterState::NoEnd;
    // 3 goals and 2 behinds make 3 x 6 + 2 = 20.
    home.score = {3, 2};
    away.score = {1, 4};
    EXPECT_EQ(cells(boardColumns(s, Side::Team1).overall), (Cells{"3.2 (20)", "", "", ""}));

    // At quarter time: the finished quarter, nothing yet for the second,
    // and the running total.
    home.scoreAtQuarterEnd[1] = home.score;
    away.scoreAtQuarterEnd[1] = away.score;
    s.currentQuarter = 2;
    s.quarterState = QuarterState::End;
    BoardColumns h = boardColumns(s, Side::Team1);
    BoardColumns a = boardColumns(s, Side::Team2);
    EXPECT_EQ(cells(h.overall), (Cells{"3.2 (20)", "", "", ""}));
    EXPECT_EQ(cells(h.byQuarter), (Cells{"3.2 (20)", "", "", ""}));
    EXPECT_EQ(cells(a.overall), (Cells{"1.4 (10)", "", "", ""}));
    EXPECT_EQ(boardCell(h.total), "3.2 (20)");

    // Half time 5.5 to 4.4: "2nd" is 5.5 overall and 2.3 alone; 3.0 and
    // 0.3 read apart.
    s.quarterState = QuarterState::NoEnd;
    home.score = {5, 5};
    away.score = {4, 4};
    // Quarter-end scores are running totals; a quarter alone is the difference of two of them.
    // Home has 5.5 less 3.2 = 2.3 and away 4.4 less 1.4 = 3.0, worth 18.
    home.scoreAtQuarterEnd[2] = home.score;
    away.scoreAtQuarterEnd[2] = away.score;
    s.currentQuarter = 3;
    s.quarterState = QuarterState::End;
    h = boardColumns(s, Side::Team1);
    a = boardColumns(s, Side::Team2);
    EXPECT_EQ(h.overall[1], (Score{5, 5}));
    EXPECT_EQ(h.byQuarter[1], (Score{2, 3}));
    EXPECT_EQ(boardCell(a.byQuarter[1]), "3.0 (18)");
    EXPECT_EQ(h.overall[2], none);

    // During quarter 3: live in column 3, nothing in column 4, the total
    // the score so far.
    s.quarterState = QuarterState::NoEnd;
    home.score = {6, 5};
    h = boardColumns(s, Side::Team1);
    EXPECT_EQ(h.overall[2], (Score{6, 5}));
    // A live quarter is measured from the last stored end: 6.5 less 5.5 leaves 1.0.
    EXPECT_EQ(h.byQuarter[2], (Score{1, 0}));
    EXPECT_EQ(h.overall[3], none);
    EXPECT_EQ(h.byQuarter[3], none);
    EXPECT_EQ(h.total, (Score{6, 5}));

    home.scoreAtQuarterEnd[3] = {8, 8};
    away.scoreAtQuarterEnd[3] = {8, 8};
    home.score = away.score = {10, 10};
    s.currentQuarter = 10;  // extra time after a draw: the last columns run live
    home.score = {11, 10};
    h = boardColumns(s, Side::Team1);
    EXPECT_EQ(h.overall[3], (Score{11, 10}));
    // Extra time is counted into the fourth column, so the difference is taken from the end of
    // quarter 3: 11.10 less 8.8 = 3.2.
    EXPECT_EQ(h.byQuarter[3], (Score{3, 2}));
    EXPECT_EQ(h.total.total(), 76);
    // Once the match is over the last column must give the same score from the stored end as it
    // gave live.
    home.scoreAtQuarterEnd[4] = home.score;
    s.currentQuarter = 5;
    s.quarterState = QuarterState::End;
    h = boardColumns(s, Side::Team1);
    EXPECT_EQ(h.overall[3], (Score{11, 10}));
    EXPECT_EQ(h.total, (Score{11, 10}));
}

}  // namespace
}  // namespace quendara

namespace quendara {
namespace {

TEST(QuarterBoard, BestPlayersAndGoalKickers) {
    MatchState s;
    TeamState& t = s.team(Side::Team1);
    for (int e = 0; e < kLineupSlots; ++e) t.player(e).surname = "P" + std::to_string(e);
    // Nobody has kicked a goal yet, so the text is empty and not a list of zeros.
    EXPECT_EQ(goalKickersText(s, Side::Team1), "");
    t.player(3).goals = 2;    // 6
    t.player(7).kicks = 5;    // 5
    t.player(9).hitOuts = 8;  // 2
    t.player(10).marks = 5;   // 5, after entry 7 in entry order
    t.player(12).goals = 1;
    // Six names, best first, and on equal figures the later entry leads: P10 stands before P7 at 5
    // each, and P21 is the first of those on 0. P12 has 3 for his one goal.
    EXPECT_EQ(bestPlayersText(s, Side::Team1), "P3, P10, P7, P12, P9, P21");
    EXPECT_EQ(goalKickersText(s, Side::Team1), "P3-2, P12-1");
    // One goal each overwrites the earlier 2 and makes the whole list a tie, so it must run from
    // the last entry down to the first.
    for (int e = 0; e < kLineupSlots; ++e) t.player(e).goals = 1;
    const std::string all = goalKickersText(s, Side::Team1);
    EXPECT_EQ(all.substr(0, 12), "P21-1, P20-1");
    EXPECT_EQ(all.substr(all.size() - 6), ", P0-1");
}

// Two players of a match with one surname, on one side or on both, are told
// apart by the initial; a shared initial too gives the whole name.
TEST(QuarterBoard, SharedSurnamesShowAnInitial) {
    MatchState s;
    // Distinct surnames throughout, A0, A1 and so on against B0, B1, so that only the pair a case
    // sets up can clash.
    for (Side side : {Side::Team1, Side::Team2})
        for (int e = 0; e < kLineupSlots; ++e) {
            PlayerRecord& p = s.team(side).player(e);
            p.firstName = "F" + std::to_string(e);
            p.surname = (side == Side::Team1 ? "A" : "B") + std::to_string(e);
            p.name = p.firstName + " " + p.surname;
        }
    TeamState& home = s.team(Side::Team1);
    TeamState& away = s.team(Side::Team2);
    struct Case {
        const char* homeFirst;
        const char* homeSurname;
        const char* awayFirst;
        const char* awaySurname;
        const char* homeShown;
    };
    // In turn: no clash; a clash told apart by J and M; the same clash with the case of the
    // letters ignored; John and Jack sharing a J, so the whole name; and no first name to take an
    // initial from, so the surname stands alone.
    const Case cases[] = {
        {"John", "Dempsey", "Mark", "Smith", "Dempsey"},      {"John", "Dempsey", "Mark", "Dempsey", "J. Dempsey"},
        {"John", "Dempsey", "Mark", "DEMPSEY", "J. Dempsey"}, {"John", "Dempsey", "Jack", "Dempsey", "John Dempsey"},
        {"", "Dempsey", "Mark", "Dempsey", "Dempsey"},
    };
    for (const Case& c : cases) {
        home.player(0).firstName = c.homeFirst;
        home.player(0).surname = c.homeSurname;
        home.player(0).name = std::string(c.homeFirst) + " " + c.homeSurname;
        away.player(5).firstName = c.awayFirst;
        away.player(5).surname = c.awaySurname;
        EXPECT_EQ(shortName(s, home.player(0)), c.homeShown) << c.awayFirst << " " << c.awaySurname;
    }
    // Within one side, and on the scoreboard's lines.
    home.player(4).firstName = "Zac";
    // Player 3 has been F3 A3 since the loop above, so both now share A3 and show F. and Z.
    home.player(4).surname = "A3";
    home.player(3).goals = 2;
    home.player(4).goals = 1;
    EXPECT_EQ(goalKickersText(s, Side::Team1), "F. A3-2, Z. A3-1");
    EXPECT_NE(bestPlayersText(s, Side::Team1).find("F. A3"), std::string::npos);
    // A player with no surname shows his whole name.
    home.player(6).surname.clear();
    EXPECT_EQ(shortName(s, home.player(6)), "F6 A6");
}

}  // namespace
}  // namespace quendara

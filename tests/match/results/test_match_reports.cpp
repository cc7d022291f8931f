/*
 * Scripts the random draws that the report hook takes, then checks who is charged, with what text,
 * and what the commentary says. The draws must be queued in the order checkSide uses them: the
 * 1-in-300 chance and the tendency for a player, then the kind, the roll against that kind's
 * chance and, where one is needed, the opponent. The zone lists set who is near enough to be
 * charged or named. A charge appends an entry to a player's reports, which start with one entry,
 * so size 1 means uncharged and size 2 charged once.
 */
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "match/results/MatchReports.h"
#include "tables/GameTableError.h"

namespace quendara {
namespace {

using test::drawFor;
using test::pick;

// Kinds are known by their place counted from 1, which is also the reportIndex a charge carries:
// striking is 2. The last number is how many players a kind involves: 1 names nobody, 2 names one
// opponent, and 3 or 4 can form a melee if enough opponents are near.
ReportTable offences() {
    ReportTable t;
    t.kinds.push_back({100, "abusive language towards an umpire", 1, 1});
    t.kinds.push_back({100, "striking", 1.5f, 2});
    t.kinds.push_back({100, "melee involvement", 0.3f, 4});
    t.kinds.push_back({100, "wrestling with", 0.3f, 3});
    return t;
}

struct Reports : ::testing::Test {
    test::ResultsMatch m;
    // Must stay ahead of reports, which is built from it; members are initialised in the order
    // they are declared.
    ReportTable table = offences();
    MatchReports reports{table};
    const int centre = 6;

    // The 1-in-300 chance hits, then his tendency draw, then kind k.
    void reportWith(int tendencyDraw, int kind) {
        m.script({pick(1, 300), pick(tendencyDraw, 100)});
        // Kind 0 queues nothing more, for a player whose tendency lets him off before a kind is
        // drawn. The second pick is the highest roll there is, 100, and still passes because the
        // kinds in offences() have a chance of 100.
        if (kind > 0) m.random.script({pick(kind, 4), pick(100, 100)});
    }
    PlayerRecord& p1(int e) { return m.player(Side::Team1, e); }
    PlayerRecord& p2(int e) { return m.player(Side::Team2, e); }
};

TEST_F(Reports, TendencyDecidesOnceTheChanceHits) {
    // Even the lowest tendency roll, 1, is above 0, so he is let off although the chance hit.
    p1(centre).repTend = 0;
    m.zone(Side::Team1, {centre});
    reportWith(1, 0);
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_EQ(p1(centre).reports.size(), 1u);

    // With a tendency of 100 only the missed chance, a 2 where 1 is needed, can keep him from
    // being reported. One draw is enough, as the tendency is not rolled after a miss.
    p1(centre).repTend = 100;
    m.script({pick(2, 300)});
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_EQ(p1(centre).reports.size(), 1u);
    reportWith(100, 1);
    reports.checkSide(m.ctx, Side::Team1);
    ASSERT_EQ(p1(centre).reports.size(), 2u);
    const ReportEntry& e = p1(centre).reports[1];
    EXPECT_EQ(e.reportType, "abusive language towards an umpire");
    EXPECT_EQ(e.oppName, "");
    EXPECT_EQ(e.reportIndex, 1);
    EXPECT_EQ(e.reportWeeks, 0);
    EXPECT_EQ(e.reportDate, m.s.matchDate);
}

TEST_F(Reports, OffenceAgainstOneOpponentNamesHim) {
    p1(centre).repTend = 50;
    m.zone(Side::Team1, {centre});
    m.zone(Side::Team2, {6, 7});
    // A roll equal to the tendency counts as a report: 50 against 50.
    reportWith(50, 2);
    m.random.script({drawFor(1, 1, 0)});  // the second name of their list
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_TRUE(m.random.scriptEmpty());
    ASSERT_EQ(p1(centre).reports.size(), 2u);
    const ReportEntry& e = p1(centre).reports[1];
    EXPECT_EQ(e.oppName, p2(7).name);
    // The opponent's name is joined straight on to the kind's text, so the type already reads as a
    // phrase for the commentary.
    EXPECT_EQ(e.reportType, "striking " + p2(7).name);
    EXPECT_EQ(e.reportIndex, 2);
    EXPECT_EQ(p2(7).reports.size(), 1u);  // the victim is not charged
}

TEST_F(Reports, NoOpponentNearLeavesTheOffenceWithoutOne) {
    p1(centre).repTend = 50;
    m.zone(Side::Team1, {centre});
    m.zone(Side::Team2, {});
    reportWith(50, 2);
    // An empty zone still uses up a draw for the opponent, so one has to be queued.
    m.random.script({0.5});  // random(-1, 0) is 0 whatever the draw
    reports.checkSide(m.ctx, Side::Team1);
    const ReportEntry& e = p1(centre).reports.back();
    EXPECT_EQ(e.oppName, "");
    // With no name to join on, the kind's text keeps its trailing space.
    EXPECT_EQ(e.reportType, "striking ");
}

TEST_F(Reports, MeleeChargesEveryParticipantOnce) {
    m.s.matchDelay = 1;
    p1(centre).repTend = 100;
    p1(2).repTend = 50;
    // Their tendencies of 10, 30 and 20 run against the zone order 6, 7, 8: they are taken as 7,
    // 8, 6, the highest first. This is what shows whether the zone list itself was reordered on
    // the way.
    p2(6).repTend = 10;
    p2(7).repTend = 30;
    p2(8).repTend = 20;
    m.zone(Side::Team1, {2, centre});
    m.zone(Side::Team2, {6, 7, 8});
    // the melee kind forms: 3 opponents, c = 2 >= 4 / 2; player 2 escapes
    m.script({pick(300, 300), pick(1, 300), pick(100, 100), pick(3, 4), pick(1, 100)});
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_TRUE(m.random.scriptEmpty());

    // taken: theirs 7, theirs 8, ours 6 (the offender), theirs 6
    ASSERT_EQ(p1(centre).reports.size(), 2u) << "the offender is charged once";
    EXPECT_EQ(p1(centre).reports[1].oppName, "");
    EXPECT_EQ(p1(centre).reports[1].reportType, "melee involvement");
    for (int e : {6, 7, 8}) {
        ASSERT_EQ(p2(e).reports.size(), 2u) << e;
        // The others are charged against "multiple", while the offender's own entry names nobody.
        EXPECT_EQ(p2(e).reports[1].oppName, "multiple");
        EXPECT_EQ(p2(e).reports[1].reportType, "melee involvement");
        EXPECT_EQ(p2(e).reports[1].reportIndex, 3);
    }
    EXPECT_EQ(p1(2).reports.size(), 1u);
    // A melee gives two lines for the whole brawl and none for the single players charged. The
    // names stand in the order they were taken, with a comma after the last as well.
    ASSERT_EQ(m.observer.lines.size(), 2u);
    EXPECT_EQ(m.observer.lines[0], "There's a brawl between " + p2(7).name + ", " + p2(8).name + ", " +
                                       p1(centre).name + ", " + p2(6).name + ", ");
    EXPECT_EQ(m.observer.lines[1], "It's a fair dinkum MELEE!!");
    EXPECT_EQ(m.observer.waits, (std::vector<double>{1, 1}));
    // the contests' lists keep their order
    const ZoneList& theirs = m.team(Side::Team2).zonePlayers;
    EXPECT_EQ((std::vector<int>(theirs.begin(), theirs.end())), (std::vector<int>{6, 7, 8}));
}

TEST_F(Reports, TooFewNearForAMelee) {
    p1(centre).repTend = 100;
    m.zone(Side::Team1, {centre});
    m.zone(Side::Team2, {6, 7});  // c = 1: no melee of 3 or 4
    // the melee kind is drawn again; the 3-player kind becomes an offence
    // against one opponent
    reportWith(1, 3);
    // Kind 4 replaces the melee kind that could not form, passes its chance with 1, and then index
    // 0 of the two opponents is drawn, which is player 6.
    m.random.script({pick(4, 4), pick(1, 100), drawFor(0, 1, 0)});
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_TRUE(m.random.scriptEmpty());
    const ReportEntry& e = p1(centre).reports.back();
    EXPECT_EQ(e.reportType, "wrestling with " + p2(6).name);
    EXPECT_EQ(e.oppName, p2(6).name);
    EXPECT_EQ(p2(6).reports.size(), 1u);
}

TEST_F(Reports, TwoPlayerKindNeverFormsAMelee) {
    p1(centre).repTend = 100;
    m.zone(Side::Team1, {centre});
    // Seven opponents would be plenty for a melee, so only the kind's count of 2 keeps it to one
    // victim. Index 3 of 2, 3, 4, 5 is player 5.
    m.zone(Side::Team2, {2, 3, 4, 5, 6, 7, 8});
    reportWith(1, 2);
    m.random.script({drawFor(3, 6, 0)});
    reports.checkSide(m.ctx, Side::Team1);
    EXPECT_EQ(p1(centre).reports.back().oppName, p2(5).name);
}

TEST_F(Reports, CommentaryOfAReport) {
    m.s.matchDelay = 2;
    p1(centre).repTend = 100;
    m.zone(Side::Team1, {centre});
    m.zone(Side::Team2, {7});
    reportWith(1, 2);
    // One opponent gives a range of 0 to 0, which still takes a draw.
    m.random.script({drawFor(0, 0, 0)});
    reports.checkSide(m.ctx, Side::Team1);
    reportWith(1, 1);
    reports.checkSide(m.ctx, Side::Team1);
    const std::string& n = p1(centre).name;
    EXPECT_EQ(m.observer.lines,
              (std::vector<std::string>{n + " undisciplined play there",
                                        n + " HAS BEEN REPORTED!! for striking " + p2(7).name,
                                        "Look out! what was " + n + " thinking then",
                                        n + " HAS BEEN REPORTED!! for abusive language towards an umpire"}));
    // Each report waits twice, and the first wait is the match delay of 2.
    EXPECT_EQ(m.observer.waits, (std::vector<double>{2, 5, 2, 5}));
}

TEST_F(Reports, TableWithoutAChargeableOffenceIsAnError) {
    p1(centre).repTend = 100;
    m.zone(Side::Team1, {centre});
    m.zone(Side::Team2, {6});
    // Three tables that can never yield a charge: a melee with one opponent near, a chance of 0.5
    // that a lowest roll of 1 cannot meet beside a kind for 0 players, and no kinds at all.
    // Drawing again would go on for ever, so the hook has to throw.
    ReportTable onlyMelee;
    onlyMelee.kinds.push_back({100, "melee involvement", 0.3f, 4});
    ReportTable neverDrawn;
    neverDrawn.kinds.push_back({0.5f, "striking", 1, 2});
    neverDrawn.kinds.push_back({100, "nobody", 1, 0});
    ReportTable empty;
    for (const ReportTable* t : {&onlyMelee, &neverDrawn, &empty}) {
        MatchReports hook(*t);
        m.script({pick(1, 300), pick(1, 100)});
        EXPECT_THROW(hook.checkSide(m.ctx, Side::Team1), GameTableError);
    }
}

}  // namespace
}  // namespace quendara

#pragma once

// A loaded match of two fixture clubs with a context for calling the
// in-match checks directly, draws scripted per test.

#include <string>
#include <vector>

#include "data/OleDate.h"
#include "match/results/CompulsoryInterchange.h"
#include "support/Draws.h"
#include "support/MatchFixtures.h"

namespace quendara::test {

// Keeps commentary, waits and the compulsory interchange questions.
class ResultsObserver : public MatchObserver {
public:
    std::vector<std::string> lines;
    std::vector<double> waits;
    std::vector<std::string> asked;  // injured names
    std::vector<std::string> askedInjury;
    std::optional<int> answer;  // list index chosen, or the close box

    void commentary(LineColours, std::string_view t) override { lines.emplace_back(t); }
    void commentaryKeepColours(std::string_view t) override { lines.emplace_back(t); }
    void wait(double s) override { waits.push_back(s); }
    void compulsoryInterchange(CompulsoryInterchange& c) override {
        asked.push_back(c.injuredName());
        askedInjury.push_back(c.injuryType());
        if (answer) c.done(answer);
    }
};

struct ResultsMatch {
    Settings config = factoryConfig();
    OvalOutline outline = ovalOutline();
    MatchState s;
    Random random = Random::scripted({});
    ResultsObserver observer;
    MatchHooks hooks;
    MatchContext ctx{s, random, observer, config, outline, hooks};

    explicit ResultsMatch(test::Kind kind = MatchStage::Season) {
        loadFixtureMatch(s, config, kind, 20);
        s.matchDate = oleFromYmd(2021, 4, 3);
        s.matchDelay = 0;
        s.currentQuarter = 2;
        s.quarterState = QuarterState::NoEnd;
    }
    TeamState& team(Side side) { return s.team(side); }
    PlayerRecord& player(Side side, int entry) { return s.team(side).player(entry); }
    // The side's zone list holds exactly these entries.
    void zone(Side side, std::initializer_list<int> entries) {
        ZoneList& z = s.team(side).zonePlayers;
        z.clear();
        for (int e : entries) z.push(e);
    }
    void script(std::initializer_list<double> uniforms) { random.script(uniforms); }
};

}  // namespace quendara::test

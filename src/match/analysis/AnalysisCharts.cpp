/*
 * Turns a match's recorded disposals and shots into dots, texts and key shapes placed in screen
 * pixels. possessionChart and goalChart run the same steps for team 1 and then team 2, appending
 * to one ChartScene. resolveChoice reads each box text as a whole side, one player or nothing, and
 * nothing adds no elements. possessionDot and goalDot give the positions, with separate scales for
 * the large and small pictures, and individualCharts joins both small charts for one side.
 */
#include "match/analysis/AnalysisCharts.h"

#include "data/NumberRules.h"
#include "match/analysis/GameAnalysis.h"
#include "match/analysis/MatchEventLog.h"

namespace quendara {

namespace {

// Where a side's titles go: title, second line, third line.
struct TextPlaces {
    ScreenPoint title, second, third;
};

// The small pictures stand close together and the page's text is larger
// for them: each chart's lines stand clear of its picture, the goal chart's
// above it and the ground's below it.
TextPlaces possessionPlaces(Side side, bool small) {
    // The small places ignore the side, so two sides drawn together would print their titles on
    // the same spot; individualCharts avoids this by silencing one side with kViewNone.
    if (small) {
        const ChartFrame& f = kGroundSmallFrame;
        const double below = f.top + f.height + 2;
        return {{static_cast<double>(f.left), below}, {static_cast<double>(f.left), below + kSmallChartLine}, {}};
    }
    return side == Side::Team1 ? TextPlaces{{400, 75}, {400, 90}, {}} : TextPlaces{{400, 110}, {400, 125}, {}};
}

TextPlaces goalPlaces(Side side, bool small) {
    if (small) {
        const ChartFrame& f = kGoalSmallFrame;
        const double x = f.left;
        const double top = f.top - 3 * kSmallChartLine - 2;
        return {{x, top}, {x, top + kSmallChartLine}, {x, top + 2 * kSmallChartLine}};
    }
    return side == Side::Team1 ? TextPlaces{{400, 60}, {400, 75}, {400, 90}}
                               : TextPlaces{{400, 105}, {400, 120}, {400, 135}};
}

void possessionsOf(ChartScene& scene, const MatchState& state, const MatchEventLog& log, Side side,
                   std::string_view choice, bool small) {
    const AnalysisChoice c = resolveChoice(state, side, choice);
    if (c.kind == AnalysisChoice::Kind::Nothing) return;
    const bool red = side == Side::Team1;
    const TextPlaces at = possessionPlaces(side, small);
    const bool whole = c.kind == AnalysisChoice::Kind::WholeSide;
    // The entry is -1 for a whole side, so the player lookup may run only when whole is false.
    const std::string who = whole ? upperName(state.club(side)) : upperName(state.team(side).player(c.entry).name);
    scene.texts.push_back({"Possession Chart for " + who, at.title, red});
    double metres = 0;
    // One loop serves both cases: a whole side takes each entry, a single player skips all but his
    // own, so metres ends as the side's sum or his own distance.
    for (int e = 0; e < kTeamEntries; ++e) {
        if (!whole && e != c.entry) continue;
        const GameAnalysisRecord& r = log.analysis(side, e);
        metres += r.distanceRun;
        for (const DisposalPoint& d : r.disposals) scene.dots.push_back({possessionDot(d.x, d.y, small), 4, red});
    }
    scene.texts.push_back({"Distance Covered " + distanceText(metres), at.second, red});
}

void shotsOf(ChartScene& scene, const MatchState& state, const GameAnalysisRecord& r, Side side, bool small) {
    for (bool goals : {true, false}) {
        for (const ShotPoint& p : goals ? r.goals : r.behinds) {
            const double d = shotDistance(side, p.x, state.groundLength);
            // Colour does not tell the side here as it does on the possession chart: red means a
            // shot from a mark, the other colour one on the run, and the dot or square tells the
            // side. Goals get size 10 and behinds 5.
            scene.dots.push_back({goalDot(p.y, d, small), goals ? 10.0 : 5.0, p.from == ShotFrom::Mark,
                                  side == Side::Team1 ? ChartDot::Mark::Dot : ChartDot::Mark::Square});
        }
    }
}

void goalsOf(ChartScene& scene, const MatchState& state, const MatchEventLog& log, Side side, std::string_view choice,
             bool small) {
    const AnalysisChoice c = resolveChoice(state, side, choice);
    if (c.kind == AnalysisChoice::Kind::Nothing) return;
    const bool red = side == Side::Team1;
    const TextPlaces at = goalPlaces(side, small);
    const TeamState& team = state.team(side);
    // The side's shape beside its title: whose shot a mark is.
    constexpr double kKey = 8;
    // The key's centre sits 8 pixels left of and 8 below the title's top left corner: a title at
    // (400, 60) gives (392, 68).
    scene.keys.push_back({{at.title.x - kKey, at.title.y + kKey}, kKey, red, ChartDot::Mark::Key});
    if (c.kind == AnalysisChoice::Kind::WholeSide) {
        scene.texts.push_back({"Goal Chart for " + upperName(state.club(side)), at.title, red});
        long assists = 0;
        for (int e = 0; e < kTeamEntries; ++e) {
            assists += log.analysis(side, e).goalAssists;
            shotsOf(scene, state, log.analysis(side, e), side, small);
        }
        scene.texts.push_back({"Goal Tally " + goalTally(team.score.goals, team.score.behinds), at.second, red});
        scene.texts.push_back({"Goal Assists " + std::to_string(assists), at.third, red});
        return;
    }
    const PlayerRecord& p = team.player(c.entry);
    const GameAnalysisRecord& r = log.analysis(side, c.entry);
    scene.texts.push_back({"Goal Chart for " + upperName(p.name), at.title, red});
    scene.texts.push_back({"Goal Tally " + goalTally(cint(p.goals), cint(p.behinds)), at.second, red});
    scene.texts.push_back({"Goal Assists " + std::to_string(r.goalAssists), at.third, red});
    shotsOf(scene, state, r, side, small);
}

}  // namespace

// Each axis has its own scale: (100, 50) on the ground lands on (430, 260) in the large picture
// and (598, 387.5) in the small one. The offsets are literals and are not taken from the
// ChartFrame constants, so moving a picture means changing them here too.
ScreenPoint possessionDot(double x, double y, bool small) {
    return small ? ScreenPoint{380 + 2.18 * x, 305 + 1.65 * y} : ScreenPoint{120 + 3.1 * x, 140 + 2.4 * y};
}

// On a ground 160 long, x = 130 is 130 out for team 1 and 30 out for team 2.
double shotDistance(Side side, double x, int groundLength) { return side == Side::Team1 ? x : groundLength - x; }

// With y = 50 and d = 30 the dot lands on (300, 298) large and (505, 169) small.
ScreenPoint goalDot(double y, double d, bool small) {
    return small ? ScreenPoint{395 + 2.2 * y, 85 + 2.8 * d} : ScreenPoint{160 + 2.8 * y, 190 + 3.6 * d};
}

std::string goalTally(int goals, int behinds) {
    return std::to_string(goals) + "." + std::to_string(behinds) + "." + std::to_string(6 * goals + behinds);
}

std::string distanceText(double metres) { return vbFormat(metres / 1000.0, "#####0.00") + "km"; }

ChartScene possessionChart(const MatchState& state, const MatchEventLog& log, std::string_view team1Choice,
                           std::string_view team2Choice, bool small) {
    ChartScene scene;
    possessionsOf(scene, state, log, Side::Team1, team1Choice, small);
    possessionsOf(scene, state, log, Side::Team2, team2Choice, small);
    return scene;
}

ChartScene goalChart(const MatchState& state, const MatchEventLog& log, std::string_view team1Choice,
                     std::string_view team2Choice, bool small) {
    ChartScene scene;
    goalsOf(scene, state, log, Side::Team1, team1Choice, small);
    goalsOf(scene, state, log, Side::Team2, team2Choice, small);
    return scene;
}

ChartScene individualCharts(const MatchState& state, const MatchEventLog& log, std::string_view choice, Side side) {
    // The other side gets kViewNone, which resolveChoice turns into Nothing, so only one side's
    // texts claim the shared small places.
    const std::string_view t1 = side == Side::Team1 ? choice : kViewNone;
    const std::string_view t2 = side == Side::Team1 ? kViewNone : choice;
    ChartScene scene = possessionChart(state, log, t1, t2, true);
    ChartScene shots = goalChart(state, log, t1, t2, true);
    scene.dots.insert(scene.dots.end(), shots.dots.begin(), shots.dots.end());
    scene.texts.insert(scene.texts.end(), shots.texts.begin(), shots.texts.end());
    // Replacing the scene's keys loses nothing, because possessionsOf adds none.
    scene.keys = std::move(shots.keys);
    return scene;
}

}  // namespace quendara

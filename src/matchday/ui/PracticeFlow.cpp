/*
 * Links the practice set-up form to the team selection and then to the shown match, through the
 * two callables that practiceOpeners fills in. The lineup step opens a selection form and passes
 * on either the accepted teams or the news that the form went without them. The match step waits
 * for the next turn of the event loop, then builds a prepared state and the steps that
 * openShownMatch runs. The callables keep references to the random source and, for the match, the
 * outline, so both must outlive them.
 */
#include "matchday/ui/PracticeFlow.h"

#include <QEvent>
#include <QTimer>
#include <memory>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/ui/TextConv.h"
#include "match/engine/TeamLoading.h"
#include "match/screen/ui/CoachingControls.h"
#include "matchday/ui/LineupForm.h"
#include "matchday/ui/ShownMatchOpening.h"

namespace quendara {

namespace {

void playPracticeMatch(const PracticeMatch& m, const PracticeOpeners::Teams& teams, Random& random,
                       const OvalOutline& outline, const CardSources& card, const std::function<void()>& done) {
    // The set-up goes with the form: the engine reads its settings.
    auto match = std::make_shared<const PracticeMatch>(m);
    ShownMatchSteps steps;
    steps.title = "Practice";
    steps.dataFolder = match->dataFolder;
    steps.injuries = match->injuries;
    steps.reports = match->reports;
    // Points into the shared copy, not into m. The loadTeams closure below holds that copy, so the
    // settings live as long as the steps do.
    steps.settings = &match->settings;
    steps.card = card;
    steps.venueCaption = match->conditions.venueCaption;
    steps.loadTeams = [match, teams](MatchState& s) {
        loadTeamFromFile(s, Side::Team1, match->rosterFolder, teams.home, match->settings);
        loadTeamFromFile(s, Side::Team2, match->rosterFolder, teams.away, match->settings);
    };
    steps.done = done;
    MatchState prepared;
    applyPractice(*match, prepared);
    openShownMatch(std::move(prepared), random, outline, std::move(steps));
}

}  // namespace

LineupFormContext practiceLineupContext(const PracticeMatch& m, Random& random,
                                        const std::filesystem::path& careerStatsDb) {
    LineupFormContext c;
    c.setup.mode = SelectionMode::Match;
    c.setup.practice = true;
    c.setup.current22 = false;
    c.setup.homeTeam = m.home.name;
    c.setup.awayTeam = m.away.name;
    c.setup.startAway = m.coaching == Coaching::Team2;
    c.rosterFolder = m.rosterFolder;
    // The card gets the year before the start year: a start year of 2005 passes 2004.
    c.card = CardSources{m.rosterFolder / kSeasonStatsDb, careerStatsDb, false, m.settings.startYear - 1, todayOle()};
    const std::filesystem::path folder = m.rosterFolder;
    c.autoPick = [folder, &random](const std::string& club) { return practicePick(folder, club, random); };
    // Captures the whole match by value, because the check runs on accept, when the caller's match
    // may have gone.
    c.checkMatch = [m](const LineupEditor::MatchTeams& teams) { return checkPracticeTeams(m, teams.home, teams.away); };
    return c;
}

PracticeOpeners practiceOpeners(Random& random, const OvalOutline& outline, std::filesystem::path careerStatsDb,
                                Prompts& prompts, PracticeStats openStats) {
    PracticeOpeners o;
    o.lineup = [&random, careerStatsDb, &prompts, openStats](const PracticeMatch& m,
                                                             std::function<void(const PracticeOpeners::Teams&)> start,
                                                             std::function<void()> closed) {
        LineupFormContext c = practiceLineupContext(m, random, careerStatsDb);
        c.prompts = &prompts;
        if (openStats) {
            c.openStats = [openStats, folder = m.rosterFolder](QWidget* owner, bool) { openStats(owner, folder); };
        }
        // Shared by two handlers, one of which runs while the form is being destroyed. It is set
        // before `start` runs, so the later destruction does not also call `closed` and bring the
        // set-up back over the match.
        auto accepted = std::make_shared<bool>(false);
        c.startMatch = [accepted, start](const PracticeOpeners::Teams& teams) {
            *accepted = true;
            if (start) start(teams);
        };
        auto* form = new LineupForm(std::move(c));
        // Without this, closing would only hide the form, and the destroyed handler below would
        // not run.
        form->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(form, &QObject::destroyed, [accepted, closed] {
            if (!*accepted && closed) closed();
        });
        form->show();
    };
    o.match = [&random, &outline, careerStatsDb](const PracticeMatch& m, const PracticeOpeners::Teams& teams,
                                                 std::function<void()> done) {
        const CardSources card = practiceLineupContext(m, random, careerStatsDb).card;
        // The selection closes first; the match then plays in its own turn
        // of the event loop.
        QTimer::singleShot(
            0, [m, teams, &random, &outline, card, done] { playPracticeMatch(m, teams, random, outline, card, done); });
    };
    return o;
}

}  // namespace quendara

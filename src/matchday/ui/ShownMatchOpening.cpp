/*
 * Opens a match on a new game form and plays it there. A session object owned by the form holds
 * the steps and the match, so the menu callbacks can reach both for as long as the form exists.
 * Inside playOnForm the line-ups are loaded before the engine is built, and the form gets its
 * engine and menus before it is shown and play begins.
 */
#include "matchday/ui/ShownMatchOpening.h"

#include <memory>

#include "match/screen/ShownMatch.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/ShownMatchPlay.h"
#include "match/screen/ui/StatisticsMenu.h"
#include "matchday/Crowd.h"
#include "matchday/ui/ConditionsForms.h"

namespace quendara {

namespace {

// The match and its steps; they go with the form.
class ShownMatchSession : public QObject {
public:
    ShownMatchSession(ShownMatchSteps s, QObject* owner)
        : QObject(owner), steps(std::move(s)), shown(steps.dataFolder) {}

    // Must stay declared before `shown`, which is built from steps.dataFolder; members are
    // initialised in the order of declaration.
    ShownMatchSteps steps;
    ShownMatch shown;
};

}  // namespace

void openShownMatch(MatchState prepared, Random& random, const OvalOutline& outline, ShownMatchSteps steps) {
    auto* form = new GameForm;
    if (steps.modal) form->setWindowModality(Qt::ApplicationModal);
    // `done` is copied here, and the owner and title below, because steps is moved into the
    // session afterwards.
    QObject::connect(form, &QObject::destroyed, [done = steps.done] {
        if (done) done();
    });
    const QPointer<QWidget> owner = steps.owner ? steps.owner : QPointer<QWidget>(form);
    const QString title = steps.title;
    auto* session = new ShownMatchSession(std::move(steps), form);
    const ShownMatchSteps& how = session->steps;
    ShownMatch& shown = session->shown;
    // Moved in before the engine is built, so that the engine, loadTeams and the menus all work on
    // this one state.
    shown.state = std::move(prepared);
    MatchState& s = shown.state;
    playOnForm(form, owner, title, [&] {
        const Settings& settings = *how.settings;
        how.loadTeams(s);
        shown.engine =
            std::make_unique<MatchEngine>(s, random, *form, settings, outline, shown.hooks(how.injuries, how.reports));
        form->attach(*shown.engine);
        if (how.votesPending) form->setClubVotesPending(how.votesPending);
        form->attachCoach(shown.coach);
        addCoachingControls(*form, *shown.engine, how.card);
        StatisticsSource statistics;
        statistics.state = [session] { return &session->shown.state; };
        statistics.log = [session] { return &session->shown.log; };
        if (how.clubVotes) {
            statistics.clubVotes = [session](QWidget* parent) {
                session->steps.clubVotes(parent, session->shown.state);
            };
            statistics.clubVotesReady = how.votesPending;
        }
        connectStatistics(*form, std::move(statistics));
        addConditionsMenu(*form, [session] {
            const MatchState& m = session->shown.state;
            return ConditionsShown{session->steps.venueCaption,
                                   session->shown.crowd,
                                   m.sky,
                                   m.temperature,
                                   m.windStrength,
                                   m.windText,
                                   m.homeTeam(),
                                   m.awayTeam()};
        });
        form->show();
        shown.engine->setupGame();
        shown.crowd = getCrowd(random, s.homeTeam(), s.awayTeam());
        // Any other outcome skips fullTime. The crowd handed over is the one drawn before play,
        // which the conditions menu also shows.
        if (form->playShownMatch() == QuarterOutcome::FullTime && how.fullTime) {
            how.fullTime(s, shown.crowd);
            refreshClubVotes(*form);
        }
    });
}

}  // namespace quendara

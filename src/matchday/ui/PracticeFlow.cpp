#include "matchday/ui/PracticeFlow.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "data/FileNames.h"
#include "data/OleDate.h"
#include "data/ui/TextConv.h"
#include "match/screen/ShownMatch.h"
#include "match/screen/ui/CoachingControls.h"
#include "match/screen/ui/GameForm.h"
#include "match/screen/ui/ShownMatchPlay.h"
#include "match/screen/ui/StatisticsMenu.h"
#include "matchday/Crowd.h"
#include "matchday/ui/ConditionsForms.h"
#include "matchday/ui/LineupForm.h"

namespace quendara {

namespace {

// A shown practice match with its set-up; it goes with the form.
class PracticeSession : public QObject {
public:
    PracticeSession(const PracticeMatch& m, QObject* owner) : QObject(owner), match(m), shown(m.dataFolder) {}

    PracticeMatch match;
    ShownMatch shown;
};

void playPracticeMatch(const PracticeMatch& m, const PracticeOpeners::Teams& teams, Random& random,
                       const OvalOutline& outline, const CardSources& card, const std::function<void()>& done) {
    auto* form = new GameForm;
    QObject::connect(form, &QObject::destroyed, [done] {
        if (done) done();
    });
    auto* session = new PracticeSession(m, form);
    ShownMatch& shown = session->shown;
    MatchState& s = shown.state;
    applyPractice(session->match, s);
    playOnForm(form, form, "Practice", [&] {
        const Settings& settings = session->match.settings;
        loadTeamFromFile(s, Side::Team1, m.rosterFolder, teams.home, settings);
        loadTeamFromFile(s, Side::Team2, m.rosterFolder, teams.away, settings);
        shown.engine = std::make_unique<MatchEngine>(s, random, *form, settings, outline,
                                                     shown.hooks(m.injuries, m.reports));
        form->attach(*shown.engine);
        form->attachCoach(shown.coach);
        addCoachingControls(*form, *shown.engine, card);
        connectStatistics(*form,
                          {[session] { return &session->shown.state; }, [session] { return &session->shown.log; }});
        addConditionsMenu(*form, [session] {
            const MatchState& st = session->shown.state;
            return ConditionsShown{session->match.conditions.venueCaption, session->shown.crowd, st.sky,
                                   st.temperature, st.windStrength, st.windText, st.homeTeam(), st.awayTeam()};
        });
        form->show();
        shown.engine->setupGame();
        shown.crowd = getCrowd(random, s.homeTeam(), s.awayTeam());
        form->playShownMatch();
    });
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
    c.card = CardSources{m.rosterFolder / kSeasonStatsDb, careerStatsDb, false, m.settings.startYear - 1,
                         todayOle()};
    const std::filesystem::path folder = m.rosterFolder;
    c.autoPick = [folder, &random](const std::string& club) {
        return practicePick(folder, club, random);
    };
    c.checkMatch = [m](const LineupEditor::MatchTeams& teams) { return checkPracticeTeams(m, teams.home, teams.away); };
    return c;
}

PracticeOpeners practiceOpeners(Random& random, const OvalOutline& outline, std::filesystem::path careerStatsDb,
                                PracticeMessage message, std::function<void(QWidget* owner)> openStats) {
    PracticeOpeners o;
    o.lineup = [&random, careerStatsDb, message, openStats](const PracticeMatch& m,
                                                            std::function<void(const PracticeOpeners::Teams&)> start,
                                                            std::function<void()> closed) {
        LineupFormContext c = practiceLineupContext(m, random, careerStatsDb);
        c.message = message;
        if (openStats) c.openStats = [openStats](QWidget* owner, bool) { openStats(owner); };
        auto accepted = std::make_shared<bool>(false);
        c.startMatch = [accepted, start](const PracticeOpeners::Teams& teams) {
            *accepted = true;
            if (start) start(teams);
        };
        auto* form = new LineupForm(std::move(c));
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
        QTimer::singleShot(0, [m, teams, &random, &outline, card, done] {
            playPracticeMatch(m, teams, random, outline, card, done);
        });
    };
    return o;
}

}  // namespace quendara

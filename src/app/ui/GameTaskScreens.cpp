/*
 * Fills a TaskScreens record with callbacks that the week's tasks call when they need the user.
 * The winners and honours callbacks build a form on the stack, run it with exec() and return once
 * the user closes it. The others change a WeekTaskTable, putting the user's screens into it.
 * Nothing is shown while the record is being built.
 */
#include "app/ui/GameTaskScreens.h"

#include "career/round/ui/ReservesForm.h"
#include "career/season/ui/ClubChampionForm.h"
#include "career/season/ui/CongratulationsForm.h"
#include "career/tasks/ui/AwardsTaskForms.h"
#include "career/tasks/ui/ContractTaskForms.h"
#include "career/tasks/ui/DraftTaskForms.h"
#include "career/tasks/ui/ListTaskForms.h"
#include "career/tasks/ui/TradeTaskForms.h"
#include "career/tasks/ui/TrainingTaskForms.h"
#include "career/week/ui/TribunalForm.h"
#include "stats/ClubChampionsList.h"
#include "stats/ui/ClubChampsForm.h"

namespace quendara {

TaskScreens gameTaskScreens(const PlayerScreen& playerScreen) {
    TaskScreens s;
    s.winners.cupWinner = [](WeekContext& ctx, const StoredResult& final) {
        CongratulationsForm form;
        form.loadPreseasonData(final.winner(), final.winnerScore(), final.loser(), final.loserScore(),
                               ctx.state.seasonYear);
        form.exec();
    };
    s.winners.premiers = [](WeekContext&, const PremiersNews& news) {
        CongratulationsForm form;
        // The reference into `news` lasts long enough because exec() returns before this callback
        // does.
        const StoredResult& gf = news.grandFinal;
        form.loadPremierData(gf.winner(), gf.winnerScore(), news.bestPlayer, gf.loser(), gf.loserScore(),
                             news.seasonYear, news.bestPlayerClub);
        form.exec();
    };
    s.honours.tribunal = [](WeekContext&, TribunalHearing& hearing) { TribunalForm(hearing).exec(); };
    s.honours.clubChampion = [](WeekContext& ctx, ClubChampionCount& count) {
        // `ctx` may be captured by reference since the form, and the callback it holds, are gone
        // when this statement ends. The ranking reaches the career through storeUserChampion.
        ClubChampionForm(count, [&ctx](const ChampionRanking& ranking) { storeUserChampion(ctx, ranking); }).exec();
    };
    s.honours.clubChampions = [](WeekContext& ctx) {
        stats::ClubChampsForm(stats::clubChampionsList(ctx.state.rosterPath, careerClubs(ctx.state))).exec();
    };
    s.reserves = [](WeekTaskTable& t) { addReservesScreen(t); };
    s.training = [](WeekTaskTable& t) { t = withTrainingScreen(std::move(t)); };
    // `playerScreen` is copied into the callback: the record outlives this call, and the default
    // argument is a temporary.
    s.trade = [playerScreen](WeekTaskTable& t) { t = withTradeForm(std::move(t), playerScreen); };
    s.contracts = [playerScreen](WeekTaskTable& t) { t = withContractsForm(std::move(t), playerScreen); };
    s.lists = [playerScreen](WeekTaskTable& t) { t = withListForms(std::move(t), playerScreen); };
    s.drafts = [playerScreen](WeekTaskTable& t) { t = withDraftForms(std::move(t), playerScreen); };
    s.awards = [](WeekTaskTable& t) { t = withAwardsScreens(std::move(t)); };
    return s;
}

}  // namespace quendara

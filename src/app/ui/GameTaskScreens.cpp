#include "app/ui/GameTaskScreens.h"

#include "career/season/ui/ClubChampionForm.h"
#include "career/season/ui/CongratulationsForm.h"
#include "career/week/ui/TribunalForm.h"
#include "stats/ClubChampionsList.h"
#include "stats/ui/ClubChampsForm.h"

namespace quendara {

SeasonScreens seasonScreens() {
    SeasonScreens s;
    s.winners.cupWinner = [](WeekContext& ctx, const StoredResult& final) {
        CongratulationsForm form;
        form.loadPreseasonData(final.winner(), final.winnerScore(), final.loser(), final.loserScore(),
                               ctx.state.seasonYear);
        form.exec();
    };
    s.winners.premiers = [](WeekContext&, const PremiersNews& news) {
        CongratulationsForm form;
        const StoredResult& gf = news.grandFinal;
        form.loadPremierData(gf.winner(), gf.winnerScore(), news.bestPlayer, gf.loser(), gf.loserScore(),
                             news.seasonYear, news.bestPlayerClub);
        form.exec();
    };
    s.honours.tribunal = [](WeekContext&, TribunalHearing& hearing) { TribunalForm(hearing).exec(); };
    s.honours.clubChampion = [](WeekContext& ctx, ClubChampionCount& count) {
        ClubChampionForm(count, [&ctx](const ChampionRanking& ranking) { storeUserChampion(ctx, ranking); }).exec();
    };
    s.honours.clubChampions = [](WeekContext& ctx) {
        stats::ClubChampsForm(stats::clubChampionsList(ctx.state.rosterPath, careerClubs(ctx.state))).exec();
    };
    return s;
}

}  // namespace quendara

#include "app/ui/ContractLinks.h"

#include "app/Game.h"
#include "market/ContractRollOver.h"
#include "market/ui/ContractForms.h"

namespace quendara {

void openFinances(Game& game, QWidget* portal) {
    const CareerState& s = game.career();
    FinancesSetup setup;
    setup.careerFolder = s.careerFolder;
    setup.rosterFolder = s.rosterPath;
    setup.teamNames = s.teamNames;
    setup.userClub = s.controlledTeam;
    // Contract years count as the contracts form counts them: from the
    // season just played until this year's roll-over.
    setup.baseYear = contractBaseYear(s.seasonPhase, s.seasonYear, contractsRolledOver(s.careerFolder, s.seasonYear));
    // Its seasons are the portal's: those the contracts have passed are left out.
    setup.firstYear = s.seasonYear;
    setup.weekDate = s.weekDate;
    setup.salaryCap = game.settings().salaryCap;
    FinancesForm(setup, portal).exec();
}

void openResignSummary(Game& game, QWidget* portal) {
    const CareerState& s = game.career();
    ResignSummaryForm(weekResignings(s.careerFolder, s.seasonPhase, s.currentRound), portal).exec();
}

}  // namespace quendara

#include "career/tasks/DeveloperTasks.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "career/records/SeasonRecord.h"
#include "career/season/ClubChampions.h"
#include "career/season/MoodReset.h"
#include "career/tasks/CareerWeek.h"
#include "career/tasks/RookieTasks.h"
#include "career/tasks/TaskRatings.h"
#include "career/tasks/TradeTasks.h"
#include "career/week/WeekCommit.h"
#include "career/week/WeekTasks.h"
#include "data/GameError.h"
#include "data/db/Database.h"
#include "data/records/ImprovementCodes.h"
#include "data/records/RatingsTable.h"
#include "data/records/TeamList.h"
#include "market/ContractRollOver.h"
#include "market/DraftFile.h"

namespace quendara {

namespace fs = std::filesystem;

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The one player the developer looks up on the Blues' list.
constexpr const char* kTestPlayer = "Blues Test Player";

void clearYearsDraftFile(const CareerState& st) {
    clearDraftFile(st.careerRoot, st.seasonYear, static_cast<int>(st.teamNames.size()) - 1);
}

// "Advance Contracts", and what it did in words. The contracts move on once
// a year, after the re-signings of the "Last Week to Sign" week: pressed
// before them, a roll-over would leave that week's re-signings undone, so it
// is refused.
std::string advanceContractsNow(WeekContext& ctx) {
    const CareerState& st = ctx.state;
    const std::string nothing = "; nothing was changed.";
    // Rolled over before the off-season, the players out of contract would
    // leave their clubs part way through a season or before the user could
    // re-sign them in the Break.
    if (st.seasonPhase != SeasonPhase::Off) return "Contracts are advanced in the off-season" + nothing;
    if (contractsRolledOver(st.careerFolder, st.seasonYear))
        return "This off-season's contracts were advanced already" + nothing;
    const int signingWeek = findEventWeek(readSeasonRecord(ctx.seasonRecordFile()).calendar, kLastSigningWeek);
    if (st.weekIndex <= signingWeek) {
        return "Contracts are advanced after the re-signings of the week \"" + std::string(kLastSigningWeek) + "\"" +
               nothing;
    }
    if (ctx.week == nullptr) throw GameError("Contracts can only be advanced from a running career.");
    ctx.week->rollOverContracts(ctx);
    return "Contracts Advanced";
}

}  // namespace

std::vector<std::string> runListCheck(const CareerState& st) {
    std::set<std::string> listed;
    for (const std::string& club : careerClubs(st)) {
        const std::shared_ptr<const TeamListFile> list = readSharedTeamList(nullptr, st.rosterPath, club);
        for (std::size_t i = 1; i < list->players.size(); ++i) listed.insert(lower(list->players[i].name));
    }
    std::vector<std::string> missing;
    Database stats(weekCommitDb(st.careerRoot), OpenMode::ReadOnly);
    for (const taskratings::ClubRow& row : taskratings::clubsAndNamesByName(stats)) {
        if (!listed.contains(lower(row.name))) missing.push_back(row.name + " (" + row.club + ")");
    }
    return missing;
}

int showImprovement(const CareerState& st) {
    Database stats(weekCommitDb(st.careerRoot));
    Transaction t = stats.transaction();
    std::map<std::string, std::optional<TeamListFile>> lists;
    int written = 0;
    for (const taskratings::ClubRow& row : taskratings::idsClubsAndNames(stats)) {
        const std::string& club = row.club;
        auto [it, fresh] = lists.try_emplace(club);
        if (fresh) {
            std::error_code ec;
            if (!club.empty() && fs::is_regular_file(teamListPath(st.rosterPath, club), ec))
                it->second = readTeamList(nullptr, st.rosterPath, club);
        }
        if (!it->second) continue;
        const PlayerRecord p = getPlayerFromList(*it->second, row.name);
        if (p.name.empty()) continue;
        // The columns hold each tendency's whole-number code, as the week's
        // development reads them; the potential is a decimal.
        taskratings::setImprovement(
            stats, row.rowid,
            {encodeImpr(p.imprB), encodeImpr(p.imprBF), encodeImpr(p.imprC), encodeImpr(p.imprF), encodeImpr(p.imprFF),
             encodeImpr(p.imprK), encodeImpr(p.imprNK), encodeImpr(p.imprR)},
            p.potential);
        ++written;
    }
    t.commit();
    return written;
}

void simToFirstWeekAfterGrandFinal(WeekContext& ctx) {
    if (ctx.week == nullptr) throw GameError("The simulation to the next year needs the running week.");
    CareerWeek& week = *ctx.week;
    week.playToNextYear();
    // The first week of the year is the Break's first: its step 0 and the
    // jobs of the new week are done. What the button adds to it:
    WeekContext now{ctx.state, ctx.gameRoot, ctx.settings, ctx.random, ctx.observer};
    now.store = ctx.store;
    ctx.observer.status("Generating Rookie Crop", 0);
    week.taskTable().runJob(Job::GenerateRooks, now);
    processAllPlayers(ctx.state);
    clearYearsDraftFile(ctx.state);
    week.startWeek();
    ctx.observer.hideStatus();
}

bool developerEndsProgram(DeveloperButton button) {
    using B = DeveloperButton;
    static const std::set<B> ends = {B::ClubChampions,  B::EndProgram, B::CheckLocks,       B::SetDate,
                                     B::FindTestPlayer, B::ListCheck,  B::CheckEmptyPlayers};
    return ends.contains(button);
}

bool developerOnlyEndsProgram(DeveloperButton button) {
    using B = DeveloperButton;
    return button == B::EndProgram || button == B::CheckLocks || button == B::SetDate || button == B::CheckEmptyPlayers;
}

void addDeveloperTasks(WeekTaskTable& p) {
    p.developer[DeveloperButton::GenerateRookies] = [](WeekContext& ctx) {
        ctx.observer.status("Generating Next Week", 0);
        generateRookieCrop(rookieCropRequest(ctx, true), ctx.random);
        ctx.observer.message("Generate Rookies", "Done");
    };
    p.developer[DeveloperButton::TradeWeek] = [](WeekContext& ctx) {
        // A stored week keeps its picks: emptying them would undo its trades.
        if (auto over = tradeWeekOverNote(ctx.state)) throw GameError(*over);
        clearYearsDraftFile(ctx.state);
    };
    p.developer[DeveloperButton::AdvanceContracts] = [](WeekContext& ctx) {
        ctx.observer.message("Advance Contracts", advanceContractsNow(ctx));
    };
    p.developer[DeveloperButton::SimToNextYear] = simToFirstWeekAfterGrandFinal;
    p.developer[DeveloperButton::DeleteJunk] = [](WeekContext&) {};
    p.developer[DeveloperButton::ClubChampions] = [](WeekContext& ctx) {
        getClubChampions(ctx, false, "DeveloperClubChampions");
    };
    p.developer[DeveloperButton::CareerRookieCrop] = [](WeekContext& ctx) {
        generateRookieCrop(rookieCropRequest(ctx, false), ctx.random);
    };
    p.developer[DeveloperButton::ShowImprovement] = [](WeekContext& ctx) {
        showImprovement(ctx.state);
        ctx.observer.message("Show Impr", "Done");
    };
    p.developer[DeveloperButton::FindTestPlayer] = [](WeekContext& ctx) {
        const TeamListFile blues = readTeamList(ctx.store, ctx.state.rosterPath, "Blues");
        (void)findPlayerIndex(blues, kTestPlayer);
    };
    p.developer[DeveloperButton::ListCheck] = [](WeekContext& ctx) {
        const std::vector<std::string> missing = runListCheck(ctx.state);
        std::string text = missing.empty()
                               ? "Every player in Ratings is on a club's list."
                               : std::to_string(missing.size()) + " players in Ratings are on no club's list:";
        // The box must fit the screen: the first names, then how many more.
        constexpr std::size_t kShown = 25;
        for (std::size_t i = 0; i < missing.size() && i < kShown; ++i) text += "\n" + missing[i];
        if (missing.size() > kShown) text += "\nand " + std::to_string(missing.size() - kShown) + " more";
        ctx.observer.message("Move Player Test", text);
    };
    // The buttons that only end the program.
    for (DeveloperButton end : {DeveloperButton::EndProgram, DeveloperButton::CheckLocks, DeveloperButton::SetDate,
                                DeveloperButton::CheckEmptyPlayers}) {
        p.developer[end] = [](WeekContext&) {};
    }
}

}  // namespace quendara

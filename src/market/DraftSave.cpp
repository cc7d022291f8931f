// Storing a finished draft: Ratings and Plim rows in the caller's
// transaction, roster and history files as bytes for after the commit.

#include <map>

#include "data/GameError.h"
#include "data/RatingScales.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"
#include "data/records/RosterRow.h"
#include "market/Draft.h"
#include "market/DraftFile.h"
#include "market/MarketRatings.h"

namespace quendara {

namespace fs = std::filesystem;

DraftTerms draftTerms(DraftKind kind) {
    switch (kind) {
    case DraftKind::National: return {2, 50000, "n"};
    case DraftKind::Preseason: return {1, 100000, "n"};
    case DraftKind::Rookie: break;
    }
    return {1, 0, "r"};
}

namespace {

void applyTerms(PlayerRecord& p, const DraftTerms& t) {
    p.contract = static_cast<std::int16_t>(t.contract);
    p.salary = t.salary;
    p.pendingContract = 0;
    p.pendingSalary = 0;
    p.lineupType = t.lineupType;
}

// The roster files the save touches, each read once, keyed by its path.
class Lists {
public:
    Lists(CareerStore* store, fs::path roster) : store_(store), roster_(std::move(roster)) {}

    TeamListFile& of(const std::string& club) {
        const fs::path file = teamListPath(roster_, club);
        auto it = lists_.find(file);
        if (it == lists_.end()) it = lists_.emplace(file, readTeamList(store_, roster_, club)).first;
        return it->second;
    }

    // The player moves to the end of the destination; from the crop he
    // stays there too, changed, as the crop keeps every rookie.
    bool move(const std::string& name, const std::string& from, const std::string& to, const DraftTerms& terms,
              bool keepInSource) {
        TeamListFile& source = of(from);
        const int index = findPlayerIndex(source, name);
        if (index == 0) return false;
        PlayerRecord moved = source.players[static_cast<std::size_t>(index)];
        moved.team = to;
        applyTerms(moved, terms);
        TeamListFile& destination = of(to);
        if (&source == &destination) {
            source.players[static_cast<std::size_t>(index)] = std::move(moved);
            return true;
        }
        if (keepInSource) {
            source.players[static_cast<std::size_t>(index)] = moved;
        } else {
            source.players.erase(source.players.begin() + index);
        }
        if (destination.players.empty()) destination.players.resize(1);
        destination.players.push_back(std::move(moved));
        return true;
    }

    void output(std::vector<DraftFileOut>& out) const {
        for (const auto& [file, list] : lists_) out.push_back({file, encodeTeamList(list)});
    }

private:
    CareerStore* store_;
    fs::path roster_;
    std::map<fs::path, TeamListFile> lists_;
};

// A drafted newcomer's row: the crop record on the draft's terms, his
// overall the record's own (recordOverall) and his goal sense converted as
// a skill, as the crop draws it on the internal scale. His improvement
// codes come with him, as at career creation.
RatingsRow newRow(const PlayerRecord& p, const std::string& club, const DraftTerms& t, bool usePotential) {
    RatingsRow row = ratingsRowFromPlayer(p);
    row.team = club;
    row.debut = 0;
    row.lineupType = t.lineupType;
    row.goalSense = convertRatingOut(p.goalSense, ratingKindGeneral);
    row.playerType = p.playerType;
    row.contract = static_cast<std::int16_t>(t.contract);
    row.salary = t.salary;
    row.pendingContract = 0;
    row.pendingSalary = 0;
    if (!usePotential) {
        row.potential = 0;
        row.imprR = row.imprBF = row.imprB = row.imprC = row.imprF = row.imprFF = row.imprK = row.imprNK = 0;
    }
    row.overall = recordOverall(p);
    return row;
}

}  // namespace

std::vector<DraftFileOut> writeDraftResults(Database& stats, const Draft& draft) {
    const DraftSetup& s = draft.setup();
    const DraftTerms terms = draftTerms(s.kind);
    Lists lists(s.store, s.rosterFolder);

    for (int k = 1; k <= draft.total(); ++k) {
        const std::string& name = draft.pickNames()[static_cast<std::size_t>(k)];
        if (name.empty() || name == kForfeitPick) continue;
        const std::string& club = draft.order()[static_cast<std::size_t>(k)];
        const std::optional<marketratings::DraftRow> row = marketratings::draftRow(stats, name);
        if (!row) {
            const PlayerRecord p = getPlayerFromList(draft.crop(), name);
            if (p.name.empty())
                throw GameError("Draft pick " + std::to_string(k) + " (" + name + ", " + club +
                                ") is neither in the player database nor in the rookie crop; nothing was saved.");
            RosterRowInserter rows(stats);
            rows.addRatings(newRow(p, club, terms, s.usePotential));
            rows.addPlim(plimRowFromPlayer(p));
            lists.move(name, rookieClub, club, terms, true);
        } else if (row->lineupType == ratings::list::kCropRookie) {
            // A rookie of a developer's crop has his Ratings and Plim rows
            // already: they become his club's, and he leaves the crop.
            marketratings::signDraftee(stats, name, club, terms.contract, terms.salary, terms.lineupType);
            lists.move(name, rookieClub, club, terms, true);
        } else {
            const std::string now = row->team;
            const std::string start = row->startTeam.value_or(now);
            marketratings::signDraftee(stats, name, club, terms.contract, terms.salary, terms.lineupType);
            // His roster record is where the season began, or where the
            // database has him now.
            if (!lists.move(name, start, club, terms, false) && start != now) lists.move(name, now, club, terms, false);
        }
    }

    std::vector<DraftFileOut> out;
    lists.output(out);
    const fs::path history = draftHistoryPath(s.careerRoot, s.seasonYear, s.kind);
    DraftFile record = readDraftFile(history);
    std::vector<std::string> names(draft.pickNames().size()), teams(draft.order().size());
    for (int k = 1; k <= draft.total(); ++k) {
        names[static_cast<std::size_t>(k)] = draft.pickNames()[static_cast<std::size_t>(k)];
        teams[static_cast<std::size_t>(k)] = draft.order()[static_cast<std::size_t>(k)];
    }
    record.pickedNames = std::move(names);
    record.pickedTeams = std::move(teams);
    out.push_back({history, encodeDraftFile(record)});
    return out;
}

}  // namespace quendara

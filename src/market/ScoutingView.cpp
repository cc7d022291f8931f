/*
 * Turns a club's board and the season's crop into text for the scouting screen. The rows and the
 * details both join the two by prospect name: the board supplies visits and shown ratings, the
 * crop supplies the personal data. Visits decide how much of the details is filled in, and the
 * true rating is not passed on. Nothing is kept between calls, so each result is only as fresh as
 * the records given.
 */
#include "market/ScoutingView.h"

#include <map>

#include "data/Lookups.h"
#include "data/NumberRules.h"
#include "data/OleDate.h"
#include "market/Scouting.h"

namespace quendara {

namespace {

constexpr std::string_view kLocked = "Locked";

// Entry 0 of the crop is skipped, as elsewhere here. The pointer leads into the crop, so it holds
// only while the crop lives unchanged.
const PlayerRecord* findProspect(const TeamListFile& crop, std::string_view name) {
    for (std::size_t i = 1; i < crop.players.size(); ++i) {
        if (crop.players[i].name == name) return &crop.players[i];
    }
    return nullptr;
}

}  // namespace

// Days of the month are ignored: someone born on 20 March 2002 is "18.0" from 1 March 2020, since
// 18 * 12 + 0 = 216 months and 216 / 12 = 18.
std::string ageInYears(double dob, double day) {
    const CivilDate a = civilFromOle(dob);
    const CivilDate b = civilFromOle(day);
    const int months = (b.y - a.y) * 12 + (b.m - a.m);
    return vbFormat(months / 12.0, "###0.0");
}

std::string keyPositionText(bool keyPos) { return std::string("Key Position ") + (keyPos ? "Yes" : "No"); }

std::vector<ProspectRow> prospectRows(const ClubRecord& board, const TeamListFile& crop,
                                      const std::vector<const ClubRecord*>& others, double day) {
    // The keys are views of the crop's own strings. For a repeated name emplace keeps the first
    // entry, the same one findProspect would return.
    std::map<std::string_view, const PlayerRecord*> byName;
    for (std::size_t i = 1; i < crop.players.size(); ++i) byName.emplace(crop.players[i].name, &crop.players[i]);
    const auto opp = oppVisitTotals(board, others);
    std::vector<ProspectRow> rows;
    rows.reserve(kProspectEntries - 1);
    // A name missing from the crop still gets its row, with the crop's columns blank, so row k - 1
    // is board entry k.
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        ProspectRow r;
        r.name = board.prospectNames[k];
        r.visits = board.prospectVisits[k];
        r.grade = getRookieGrade(board.prospectScores[k], r.visits);
        r.oppVisits = opp[k];
        const auto it = byName.find(r.name);
        if (it != byName.end()) {
            const PlayerRecord& p = *it->second;
            r.age = ageInYears(p.dob, day);
            r.position = getPos(p.preferredPos.position());
            r.key = p.keyPos ? "Yes" : "No";
            r.height = std::to_string(p.height);
            r.weight = std::to_string(p.weight);
            r.state = p.state;
            r.town = p.town;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

ProspectDetails prospectDetails(const ClubRecord& board, const TeamListFile& crop, std::string_view name, double day) {
    ProspectDetails d;
    d.strengths.fill(std::string(kLocked));
    d.weaknesses.fill(std::string(kLocked));
    d.secondPos = d.thirdPos = kLocked;
    for (std::size_t k = 1; k < kProspectEntries; ++k) {
        if (board.prospectNames[k] == name) {
            d.visits = board.prospectVisits[k];
            break;
        }
    }
    const PlayerRecord* p = findProspect(crop, name);
    // An unknown name returns with everything still "Locked" and the name empty.
    if (p == nullptr) return d;
    d.name = p->name;
    d.location = p->town + "(" + p->state + ")";
    d.height = std::to_string(p->height) + " cm";
    d.weight = std::to_string(p->weight) + " kg";
    d.age = ageInYears(p->dob, day) + " yr";
    d.keyPosition = keyPositionText(p->keyPos);
    // The crop's lists count from 1 and the screen's from 0. With two visits, entries 1 and 2
    // replace the first two "Locked" texts and the third stays.
    for (int n = 0; n < 3 && n < d.visits; ++n) {
        d.strengths[static_cast<std::size_t>(n)] = p->scoutStrengths[static_cast<std::size_t>(n + 1)];
        d.weaknesses[static_cast<std::size_t>(n)] = p->scoutWeaknesses[static_cast<std::size_t>(n + 1)];
    }
    d.firstPos = p->preferredPos.text();
    if (d.visits >= 2) d.secondPos = p->secondaryPos.text();
    if (d.visits >= 3) d.thirdPos = p->thirdPos.text();
    return d;
}

// The visit limit is tested before the repeat, and an empty name is never taken for a repeat.
std::optional<std::string> scoutRefusal(int visits, std::string_view name,
                                        const std::array<std::string, 2>& otherChoices) {
    if (visits >= 3) return "Already scouted player maximum amount of times";
    for (const std::string& c : otherChoices) {
        if (!name.empty() && c == name) return "Already scouting this player";
    }
    return std::nullopt;
}

}  // namespace quendara

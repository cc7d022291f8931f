/*
 * Turns a club's spare players into a played reserves game. choosePositions puts names into 22
 * slots, and playReservesGame walks those slots, drawing one performance step for each player it
 * finds in the roster. That step sets both his verdict and his season form, while his slot decides
 * which two Plim columns grow. Plim rows go straight to the statistics database; the changed
 * roster is encoded once after the loop and written out after the commit.
 */
#include "career/round/ReservesGame.h"

#include <algorithm>

#include "career/round/RoundRatings.h"
#include "data/FileNames.h"
#include "data/Lookups.h"
#include "data/Position.h"
#include "data/Random.h"
#include "data/db/Database.h"
#include "data/records/RatingsTable.h"

namespace quendara {

namespace fs = std::filesystem;

double getReservesForm(float overall, Random& random) {
    // Drawn before the check on overall, so a negative overall still uses up one number of the
    // random sequence.
    const int d = random.random(100, 1);
    if (overall < 0) return 0;
    // Lowest draw of each step from +2 down to -2; 0 where the step never comes.
    using Bounds = std::array<int, 8>;
    static constexpr std::array<std::pair<float, Bounds>, 9> kBands = {{
        {9, {70, 55, 45, 10, 5, 1, 0, 0}},
        {8, {75, 55, 40, 20, 5, 1, 0, 0}},
        {7, {80, 60, 40, 25, 5, 1, 0, 0}},
        {6, {90, 70, 40, 25, 15, 5, 1, 0}},
        {5, {90, 75, 45, 30, 20, 5, 1, 0}},
        {4, {90, 75, 50, 35, 20, 10, 1, 0}},
        {3, {95, 80, 65, 50, 30, 15, 5, 1}},
        {2, {95, 80, 75, 60, 40, 25, 10, 1}},
        {0, {95, 85, 80, 70, 50, 35, 15, 1}},
    }};
    static constexpr std::array<double, 8> kSteps = {2, 1, 0.5, 0, -0.5, -1, -1.5, -2};
    // Only the first band at or below the overall counts, and its bounds fall from left to right,
    // so the first one the draw reaches gives the step. Overall 6.5 with a draw of 30 uses band 6:
    // 30 misses 90, 70 and 40 but reaches 25, the fourth bound, so the step is 0.
    for (const auto& [from, bounds] : kBands) {
        if (overall < from) continue;
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            if (bounds[i] > 0 && d >= bounds[i]) return kSteps[i];
        }
        break;
    }
    return 0;
}

std::string reservesVerdict(double step) {
    static constexpr std::pair<double, const char*> kVerdicts[] = {
        {2, "Excellent"},  {1, "Very solid"}, {0.5, "Good"}, {0, "Ok"},
        {-0.5, "Average"}, {-1, "Poor"},      {-1.5, "Bad"}, {-2, "Showed nothing at all"}};
    // Runs from the highest step down, so a value between two steps takes the lower one's text:
    // 0.75 gives "Good".
    for (const auto& [reach, text] : kVerdicts) {
        if (step >= reach) return text;
    }
    return kDidNotPlay;
}

float reservesForm(float seasonForm, double step) {
    // The cap also pulls down a form that was already above it: 6 with a step of -1 makes 5,
    // stored as 4.
    return std::clamp(static_cast<float>(seasonForm + step), kSeasonFormFloor, kReservesFormCap);
}

namespace {

// Candidate slots of a zone for a key-position player and for another.
// A text that names no position has none.
std::vector<int> candidateSlots(std::optional<Position> zone, bool key) {
    if (!zone) return {};
    switch (*zone) {
    case Position::ForwardFifty: return key ? std::vector<int>{0} : std::vector<int>{2, 1};
    case Position::Forward: return key ? std::vector<int>{3} : std::vector<int>{4, 5};
    // Slots are tried in the order listed, and centre players share these five whether key or not.
    // No zone leads to slots 18 to 21; only the leftover pass in choosePositions fills those.
    case Position::Center: return {8, 9, 7, 6, 10};
    case Position::Back: return key ? std::vector<int>{12} : std::vector<int>{11, 13};
    case Position::BackFifty: return key ? std::vector<int>{15} : std::vector<int>{14, 16};
    case Position::Ruck: return {17};
    }
    return {};
}

}  // namespace

std::array<std::string, kReservesSlots> choosePositions(ReservesSquad squad, const TeamListFile& roster) {
    std::array<std::string, kReservesSlots> slots;
    slots.fill(kFreeSlot);
    // Lowest overall first, as the screen has always placed them.
    std::stable_sort(squad.begin(), squad.end(),
                     [](const ReservesEntry& a, const ReservesEntry& b) { return a.overall < b.overall; });
    std::vector<bool> placed(squad.size(), false);
    for (std::size_t i = 0; i < squad.size(); ++i) {
        const PlayerRecord p = getPlayerFromList(roster, squad[i].name);
        for (const StoredPosition* zone : {&p.preferredPos, &p.secondaryPos, &p.thirdPos}) {
            for (int slot : candidateSlots(zone->position(), p.keyPos)) {
                auto& caption = slots[static_cast<std::size_t>(slot)];
                if (caption == kFreeSlot) {
                    caption = squad[i].name;
                    placed[i] = true;
                    break;
                }
            }
            if (placed[i]) break;
        }
    }
    // Second pass, for players whose zones were all taken: each gets the lowest free slot whatever
    // his position, still in order of rising overall, so the highest rated of them are the ones
    // left off.
    for (std::size_t i = 0; i < squad.size(); ++i) {
        if (placed[i]) continue;
        const auto free = std::find(slots.begin(), slots.end(), kFreeSlot);
        if (free == slots.end()) break;
        *free = squad[i].name;
    }
    // playReservesGame skips "non listed" but would look up "N/A" as a player's name.
    std::replace(slots.begin(), slots.end(), std::string(kFreeSlot), std::string(kNotListed));
    return slots;
}

SlotPoints slotPoints(int slot, const PlayerRecord& player) {
    switch (slot) {
    case 0: return {"ff", "k"};
    case 1:
    case 2: return {"ff", "nk"};
    case 3: return {"f", "k"};
    case 4:
    case 5: return {"f", "nk"};
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: return {"c", "nk"};
    case 11:
    case 13: return {"b", "nk"};
    case 12: return {"b", "k"};
    case 14:
    case 16: return {"bf", "nk"};
    case 15: return {"bf", "k"};
    case 17: return {"r", "k"};
    default: break;
    }
    // Slots without a fixed zone earn by the player's preferred position. Non-key zones sit at 0
    // to 4 and key ones from 5, so category 7 gives "f" and "k".
    static constexpr const char* kZones[] = {"bf", "b", "c", "f", "ff", "bf", "b", "f", "ff", "r"};
    const int category = getTrainingCategory(player.preferredPos.position(), player.keyPos);
    return {kZones[category], category < 5 ? "nk" : "k"};
}

void addPlim(PlayerRecord& p, std::string_view column, float points) {
    if (column == "r")
        p.plimR += points;
    else if (column == "b")
        p.plimB += points;
    else if (column == "bf")
        p.plimBF += points;
    else if (column == "c")
        p.plimC += points;
    else if (column == "f")
        p.plimF += points;
    else if (column == "ff")
        p.plimFF += points;
    else if (column == "k")
        p.plimK += points;
    else if (column == "nk")
        p.plimNK += points;
}

void writePlimRow(Database& stats, const PlayerRecord& p) { roundratings::storePlim(stats, p.name, p); }

std::vector<ReservesResult> playReservesGame(const fs::path& careerRoot, const std::string& club,
                                             const std::array<std::string, kReservesSlots>& slots, Random& random,
                                             const std::optional<WeekStepKey>& key) {
    const fs::path rosterFolder = careerRoot / kCurrentFolder / kListsFolder;
    Database stats(weekCommitDb(careerRoot));
    TeamListFile list = readTeamList(nullptr, rosterFolder, club);
    std::vector<ReservesResult> results;
    Transaction work = stats.transaction();
    for (int slot = 0; slot < kReservesSlots; ++slot) {
        const std::string& name = slots[static_cast<std::size_t>(slot)];
        if (name.empty() || name == kNotListed) continue;
        const int index = findPlayerIndex(list, name);
        if (index <= 0) continue;
        PlayerRecord& p = list.players[static_cast<std::size_t>(index)];
        auto& games = p.lastReserveGames;
        // Oldest entry first, or the newest verdict would be copied over both older ones.
        games[2] = games[1];
        games[1] = games[0];
        const double step = getReservesForm(p.overall, random);
        games[0] = reservesVerdict(step);
        p.seasonForm = reservesForm(p.seasonForm, step);
        // Slot 3, for example, adds 40 to plimF and 40 to plimK.
        const SlotPoints points = slotPoints(slot, p);
        addPlim(p, points.zone, 40);
        addPlim(p, points.key, 40);
        writePlimRow(stats, p);
        results.push_back({name, games[0], points});
    }
    // Marked inside the same transaction as the Plim rows, so the week cannot count as done
    // without them.
    if (key) markWeekStep(stats, *key);
    listWeekFiles(stats, careerRoot, {{teamListPath(rosterFolder, club), encodeTeamList(list)}});
    work.commit();
    writeWeekFiles(stats, careerRoot);
    return results;
}

}  // namespace quendara

/*
 * Turns 22 chosen names and a club's roster into a side ready to play. The names are checked
 * first, then each is looked up in the roster and its record goes through matchCopy, which carries
 * over the stored ratings and works out the values that depend on slot, settings and kind of
 * match. The slot table and the line-up names are written to the match state last, once every
 * player has been found. Loading from a folder only adds reading the roster in front of the same
 * path.
 */
#include "match/engine/TeamLoading.h"

#include "data/records/SettingsRecord.h"
#include "match/engine/MatchState.h"

namespace quendara {

// Takes the first bound that x does not exceed, so bounds are inclusive and must stay ascending
// and paired with limits by index. An overall of 6.2 gives x = 62, which first fits under 65 and
// returns 0.85; above 95 the loop falls through to 0.70.
double getHealthLimit(float overall) {
    const float x = overall * 10.0f;
    constexpr float bounds[] = {30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    constexpr double limits[] = {0.92, 0.91, 0.90, 0.89, 0.88, 0.87, 0.86, 0.85, 0.84, 0.82, 0.80, 0.77, 0.74, 0.72};
    for (std::size_t i = 0; i < std::size(bounds); ++i) {
        if (x <= bounds[i]) return limits[i];
    }
    return 0.70;
}

namespace {

// The settings table counts zones from 1, while an AreaSet holds zone 1 at element 0, hence the
// shift by one.
AreaSet presetSet(const Settings& config, int group, int preset) {
    AreaSet set{};
    for (int z = 1; z <= 5; ++z)
        set[static_cast<std::size_t>(z - 1)] =
            config.areaTable[static_cast<std::size_t>(z)][static_cast<std::size_t>(group)]
                            [static_cast<std::size_t>(preset)];
    return set;
}

}  // namespace

PlayerRecord matchCopy(const PlayerRecord& stored, int slot, const MatchState& state, const Settings& config) {
    // Must come before the presetSet calls: the type indexes the settings table there without
    // another check, and a negative one would turn into a huge index.
    if (stored.playerType < 0 || stored.playerType > 7) {
        throw MatchSetupError("\"" + stored.name + "\" has player type " + std::to_string(stored.playerType) +
                              ", which is no zone preset");
    }
    // Starts from a default record, so a field neither copied nor set below keeps its default; a
    // new field of PlayerRecord has to be added here to reach the match.
    PlayerRecord p;
    p.firstName = stored.firstName;
    p.surname = stored.surname;
    p.team = stored.team;
    p.pno = stored.pno;
    p.state = stored.state;
    p.town = stored.town;
    p.debut = stored.debut;
    p.preferredPos = stored.preferredPos;
    p.secondaryPos = stored.secondaryPos;
    p.thirdPos = stored.thirdPos;
    p.keyPos = stored.keyPos;
    p.salary = stored.salary;
    p.spareByte = stored.spareByte;
    p.spareInt1 = stored.spareInt1;
    p.shortKick = stored.shortKick;
    p.goalAccGrnd = stored.goalAccGrnd;
    p.goalAccMark = stored.goalAccMark;
    p.speed = stored.speed;
    p.crumbs = stored.crumbs;
    p.defGrnd = stored.defGrnd;
    p.defAir = stored.defAir;
    p.defOne = stored.defOne;
    p.ho = stored.ho;
    p.strength = stored.strength;
    p.agility = stored.agility;
    p.hBall = stored.hBall;
    p.kickMax = stored.kickMax;
    p.longKickFactor = stored.longKickFactor;
    p.shortKickFactor = stored.shortKickFactor;
    p.shortKickPer = stored.shortKickPer;
    p.longKickPer = stored.longKickPer;
    p.hballPer = stored.hballPer;
    p.runPer = stored.runPer;
    p.longKick = stored.longKick;
    p.defaultAggression = stored.defaultAggression;
    p.overall = stored.overall;
    p.injTend = stored.injTend;
    p.repTend = stored.repTend;
    p.tack = stored.tack;
    p.discipline = stored.discipline;
    p.freeKickTend = stored.freeKickTend;
    p.markContest = stored.markContest;
    p.markUncontest = stored.markUncontest;
    p.clearance = stored.clearance;
    p.goalSense = stored.goalSense;
    p.storedAreaFF = stored.storedAreaFF;
    p.storedAreaF = stored.storedAreaF;
    p.storedAreaC = stored.storedAreaC;
    p.storedAreaR = stored.storedAreaR;
    p.injuries = stored.injuries;
    p.reports = stored.reports;

    p.name = stored.firstName + " " + stored.surname;
    p.aggCrumbs = stored.crumbs;
    p.aggMarkContest = stored.markContest;
    p.markContestCopy = stored.markContest;
    p.aggMarkUncontest = stored.markUncontest;
    p.aggDefGrnd = stored.defGrnd;
    p.aggDefAir = stored.defAir;
    p.aggDefOne = stored.defOne;
    p.clearanceCopy = stored.clearance;
    p.goalSenseCopy = stored.goalSense;
    p.health = stored.health > 3.9f ? 3.9f : stored.health;
    p.healthLimit = getHealthLimit(stored.overall);

    const int type = stored.playerType;
    p.playerType = stored.playerType;
    // All four presets are kept whatever the slot; the switch below picks the one in force at the
    // start.
    p.defaultAreaFF = presetSet(config, 1, type);
    p.defaultAreaF = presetSet(config, 2, type);
    p.defaultAreaC = presetSet(config, 3, type);
    p.defaultAreaR = presetSet(config, 4, type);

    const bool key = stored.keyPos;
    switch (slotGroup(slot)) {
    case SlotGroup::ForwardFifty:
        p.area = p.defaultAreaFF;
        p.matchKeyPos = key;
        break;
    case SlotGroup::Forward:
        p.area = p.defaultAreaF;
        p.matchKeyPos = key;
        break;
    case SlotGroup::Center: p.area = p.defaultAreaC; break;
    // Backs get no percentages here: playerMove has them follow the zones of the forwards they
    // face, so they never draw on their own.
    case SlotGroup::Back:
    case SlotGroup::BackFifty: p.matchKeyPos = key; break;
    case SlotGroup::Ruck:
        p.area = p.defaultAreaR;
        // The ruck counts as a key position even when his stored flag says otherwise.
        p.matchKeyPos = true;
        break;
    case SlotGroup::Inter: break;
    }

    // Full fitness, the same ceiling restStep recovers to.
    p.fitness = 1;
    p.aggression = 50;
    p.available = -1;
    p.spareSingle = 1;
    // Stored confidence counts only in a career match; elsewhere everyone starts level at 1.
    p.confidence = state.careerMatch() ? stored.confidence : 1.0f;
    return p;
}

void loadTeam(MatchState& state, Side side, const TeamListFile& roster, const LineupNames& names,
              const Settings& config) {
    TeamState& team = state.team(side);
    // A club short of fit players gets empty slots from the computer's pick:
    // say so plainly rather than report a nameless player.
    std::string empty;
    // Gathers all empty slots before anything in the side is changed, counted from 1 for the
    // reader: empty slots 4 and 9 give "5, 10", and the comma then selects the plural "slots".
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        if (names[static_cast<std::size_t>(slot)].empty()) {
            empty += (empty.empty() ? "" : ", ") + std::to_string(slot + 1);
        }
    }
    if (!empty.empty()) {
        throw MatchSetupError("The " + state.club(side) + " line-up has no player in slot" +
                              (empty.find(',') == std::string::npos ? " " : "s ") + empty +
                              " of 22: the club has fewer than 22 players who can play.");
    }
    // Clears every entry, also any beyond the 22 filled below, so nobody from an earlier load
    // remains. A throw from the loop below leaves the players partly filled with the old slot
    // table still in place, so the side must be loaded again before use.
    for (auto& p : team.players) p = PlayerRecord{};
    LineupSlots slots;
    slots.fill(-1);
    for (int slot = 0; slot < kLineupSlots; ++slot) {
        const std::string& name = names[static_cast<std::size_t>(slot)];
        for (int earlier = 0; earlier < slot; ++earlier) {
            if (names[static_cast<std::size_t>(earlier)] == name) {
                throw MatchSetupError("\"" + name + "\" stands twice in the " + state.club(side) + " line-up");
            }
        }
        const int index = findPlayerIndex(roster, name);
        // Index 0 means not found; real roster entries start at 1.
        if (index == 0) {
            throw MatchSetupError("\"" + name + "\" of the " + state.club(side) + " line-up is not on the club's list");
        }
        team.players[static_cast<std::size_t>(slot)] =
            matchCopy(roster.players[static_cast<std::size_t>(index)], slot, state, config);
        // Entry and slot numbers start out equal: the player named for slot 7 is entry 7.
        slots[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(slot);
    }
    team.setSlotEntries(slots);
    state.lineup(side) = names;
}

void loadTeamFromFile(MatchState& state, Side side, const std::filesystem::path& rosterFolder, const LineupNames& names,
                      const Settings& config) {
    const TeamListFile roster = readTeamList(nullptr, rosterFolder, state.club(side));
    loadTeam(state, side, roster, names, config);
}

}  // namespace quendara

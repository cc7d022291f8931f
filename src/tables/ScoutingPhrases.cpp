/*
 * Maps phrase keys to phrase lists, stores those lists in a file and draws single phrases from
 * them. The member table, the phrases array and the lists in the file share one index, so a
 * member's place decides which list belongs to it everywhere. loadScoutingPhrases reads and checks
 * the lists; getScoutingPhrase then finds the list for a key and picks from it.
 */
#include "tables/ScoutingPhrases.h"

#include "data/FileNames.h"
#include "data/Random.h"
#include "data/files/RecordIO.h"
#include "tables/GameTableError.h"

namespace quendara {

// The order is part of the file format: the file holds no member names, so moving an entry would
// attach phrases to another key without an error. Each Pos entry is followed by its Neg entry, as
// with pagility at 0 and nagility at 1. The keys cannot be derived from the file names:
// "(+)contmark" goes with "pmarkcon".
const std::array<ScoutingMember, scoutingMemberCount> scoutingMembers = {{
    {"agilityPos", "(+)agility", "pagility"},
    {"agilityNeg", "(-)agility", "nagility"},
    {"contMarkPos", "(+)contmark", "pmarkcon"},
    {"contMarkNeg", "(-)contmark", "nmarkcon"},
    {"crumbsPos", "(+)crumbs", "pcrumbs"},
    {"crumbsNeg", "(-)crumbs", "ncrumbs"},
    {"def1on1Pos", "(+)def1on1", "pdefOne"},
    {"def1on1Neg", "(-)def1on1", "ndefOne"},
    {"defAirPos", "(+)defair", "pdefAir"},
    {"defAirNeg", "(-)defair", "ndefAir"},
    {"defGroundPos", "(+)defground", "pdefGrnd"},
    {"defGroundNeg", "(-)defground", "ndefGrnd"},
    {"disciplinePos", "(+)discipline", "pdisc"},
    {"disciplineNeg", "(-)discipline", "ndisc"},
    {"drawFreesPos", "(+)drawfrees", "pfreekicktend"},
    {"drawFreesNeg", "(-)drawfrees", "nfreekicktend"},
    {"hballPos", "(+)hball", "phball"},
    {"hballNeg", "(-)hball", "nhball"},
    {"healthPos", "(+)health", "phealth"},
    {"healthNeg", "(-)health", "nhealth"},
    {"injuryPos", "(+)injury", "pinjtend"},
    {"injuryNeg", "(-)injury", "ninjtend"},
    {"longKickAccPos", "(+)longkickacc", "plongkick"},
    {"longKickAccNeg", "(-)longkickacc", "nlongkick"},
    {"kickMaxPos", "(+)kickmax", "pkickmax"},
    {"kickMaxNeg", "(-)kickmax", "nkickmax"},
    {"leaderPos", "(+)leader", "pleader"},
    {"leaderNeg", "(-)leader", "nleader"},
    {"reportPos", "(+)report", "preptend"},
    {"reportNeg", "(-)report", "nreptend"},
    {"ruckPos", "(+)ruck", "pruck"},
    {"ruckNeg", "(-)ruck", "nruck"},
    {"runGoalAccPos", "(+)rungoalacc", "pgoalacc"},
    {"runGoalAccNeg", "(-)rungoalacc", "ngoalacc"},
    {"setGoalAccPos", "(+)setgoalacc", "pgoalaccmark"},
    {"setGoalAccNeg", "(-)setgoalacc", "ngoalaccmark"},
    {"shortKickPos", "(+)shortkick", "pshortkick"},
    {"shortKickNeg", "(-)shortkick", "nshortkick"},
    {"speedPos", "(+)speed", "pspeed"},
    {"speedNeg", "(-)speed", "nspeed"},
    {"strengthPos", "(+)strength", "pstrength"},
    {"strengthNeg", "(-)strength", "nstrength"},
    {"tacklePos", "(+)tackle", "ptack"},
    {"tackleNeg", "(-)tackle", "ntack"},
    {"uncontMarkPos", "(+)uncontmark", "pmarkuncon"},
    {"uncontMarkNeg", "(-)uncontmark", "nmarkuncon"},
    {"clearancePos", "(+)clearance", "pclearance"},
    {"clearanceNeg", "(-)clearance", "nclearance"},
    {"goalSensePos", "(+)goalsense", "pgoalsense"},
    {"goalSenseNeg", "(-)goalsense", "ngoalsense"},
}};

int scoutingMemberIndex(std::string_view key) {
    for (int i = 0; i < scoutingMemberCount; ++i) {
        if (scoutingMembers[static_cast<std::size_t>(i)].key == key) return i;
    }
    return -1;
}

std::vector<std::uint8_t> encodeScoutingPhrases(const ScoutingPhrases& p) {
    RecordWriter w;
    for (const auto& list : p.phrases) {
        DynamicList<std::string> stored;
        // With no phrases, stored keeps no value and the list is written as never sized, not as
        // three blanks.
        if (!list.empty()) {
            std::vector<std::string> elements;
            // The 3 counts the blank in front and the two behind: 4 phrases make 7 elements, with
            // the phrases at 1 to 4.
            elements.reserve(list.size() + 3);
            elements.emplace_back();
            elements.insert(elements.end(), list.begin(), list.end());
            elements.emplace_back();
            elements.emplace_back();
            stored = std::move(elements);
        }
        w.dynamicList(stored, [](RecordWriter& w, const std::string& s) { w.str(s); });
    }
    return w.take();
}

std::optional<ScoutingPhrases> decodeScoutingPhrases(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.empty()) return std::nullopt;
    RecordReader r(bytes, fileName);
    ScoutingPhrases p;
    for (auto& list : p.phrases) {
        auto stored = r.dynamicList<std::string>(2, [](RecordReader& r) { return r.str(); });
        // Phrases stand at 1 .. upper bound - 2.
        if (stored && stored->size() >= 4) {
            // Four elements are the least that hold a phrase beside the three blanks. With two,
            // end() - 2 would lie before begin() + 1 and the range would be invalid.
            list.assign(stored->begin() + 1, stored->end() - 2);
        }
    }
    // Lists that were unsized or too short are still empty here; validateScoutingPhrases is what
    // turns them into an error.
    return p;
}

std::optional<ScoutingPhrases> readScoutingFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    const auto bytes = readFileBytes(file);
    return decodeScoutingPhrases(bytes, file.string());
}

void writeScoutingFile(const std::filesystem::path& file, const ScoutingPhrases& p) {
    writeFileAtomic(file, encodeScoutingPhrases(p));
}

std::optional<std::string> validateScoutingPhrases(const ScoutingPhrases& p) {
    for (std::size_t i = 0; i < p.phrases.size(); ++i) {
        if (p.phrases[i].empty()) {
            // The phrases array and scoutingMembers have the same fixed length, so i is valid in
            // both.
            return "The scouting phrase list \"" + std::string(scoutingMembers[i].fileName) + "\" has no phrase.";
        }
    }
    return std::nullopt;
}

ScoutingPhrases loadScoutingPhrases(const std::filesystem::path& dataFolder) {
    const auto file = pathNoCase(dataFolder, kScoutingFile);
    auto p = readScoutingFile(file);
    // This catches a missing or zero-byte file. One that has lists but lacks phrases gets past it
    // and fails the check that follows.
    if (!p) throw GameTableError("The scouting phrases file " + file.string() + " is missing or empty.");
    if (auto why = validateScoutingPhrases(*p)) throw GameTableError(*why + " (" + file.string() + ")");
    return *p;
}

std::string getScoutingPhrase(const ScoutingPhrases& p, std::string_view key, Random& random) {
    const int i = scoutingMemberIndex(key);
    // The test must come before the cast to size_t, where -1 would become a huge index. An unknown
    // key or an empty list returns without using up a random draw.
    if (i < 0) return {};
    const auto& list = p.phrases[static_cast<std::size_t>(i)];
    if (list.empty()) return {};
    const int k = random.random(static_cast<double>(list.size()), 1);
    // The draw counts from 1, hence the - 1: with 4 phrases, a draw of 4 picks index 3.
    return list[static_cast<std::size_t>(k - 1)];
}

}  // namespace quendara

#pragma once

// The scouting report phrases of data/scouting.dat: for each of 25 ratings a
// list of phrases for a strong rating and one for a weak rating.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendara {

class Random;

struct ScoutingMember {
    std::string_view member;    // agilityPos
    std::string_view fileName;  // (+)agility, the phrase text file
    std::string_view key;       // pagility, the key the rookie report asks for
};

inline constexpr int scoutingMemberCount = 50;
extern const std::array<ScoutingMember, scoutingMemberCount> scoutingMembers;

// Index of a key in file order, or -1.
int scoutingMemberIndex(std::string_view key);

struct ScoutingPhrases {
    // phrases[i] for member i in file order; in the file a list holds a
    // blank element 0, the phrases, and two blank elements after them.
    std::array<std::vector<std::string>, scoutingMemberCount> phrases;

    bool operator==(const ScoutingPhrases&) const = default;
};

// A list without phrases is written as never sized.
std::vector<std::uint8_t> encodeScoutingPhrases(const ScoutingPhrases& p);
// nullopt for an empty file. A list with an upper bound below 3 holds no
// phrases. Damage throws RecordFileError.
std::optional<ScoutingPhrases> decodeScoutingPhrases(std::span<const std::uint8_t> bytes, const std::string& fileName);
std::optional<ScoutingPhrases> readScoutingFile(const std::filesystem::path& file);
void writeScoutingFile(const std::filesystem::path& file, const ScoutingPhrases& p);

// Names the first list without a phrase, or nullopt.
std::optional<std::string> validateScoutingPhrases(const ScoutingPhrases& p);

// loadScoutingPhrases: data/scouting.dat of the data folder, checked.
// Throws GameTableError when missing or failing the check.
ScoutingPhrases loadScoutingPhrases(const std::filesystem::path& dataFolder);

// A phrase drawn uniformly from the key's list; "" for an unknown key.
std::string getScoutingPhrase(const ScoutingPhrases& p, std::string_view key, Random& random);

}  // namespace quendara

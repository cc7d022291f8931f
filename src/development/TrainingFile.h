#pragma once

// A club's training choices: per player an intensity and one or two
// training categories. Only the user's club keeps them from week to week,
// in <club>_Training.dat of its folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records/TeamList.h"

namespace quendara {

inline constexpr std::int16_t kLowIntensity = 0;
inline constexpr std::int16_t kMedIntensity = 1;
inline constexpr std::int16_t kHighIntensity = 2;
inline constexpr std::int16_t kNoCategory = -1;

// Five parallel lists, one entry per player, indexed alike.
struct TrainingFile {
    std::vector<std::string> names;
    std::vector<std::int16_t> intensity;
    std::vector<std::int16_t> category1;
    std::vector<std::int16_t> category2;  // -1: one category only
    std::vector<std::int16_t> injured;    // -1 injured, 0 fit

    std::size_t size() const { return names.size(); }
    // Sizes all five lists to n entries of the default choice.
    void resize(std::size_t n);
    // First entry of that name; nothing when absent.
    std::optional<std::size_t> find(const std::string& name) const;

    bool operator==(const TrainingFile&) const = default;
};

// <roster folder>/<club>/<club>_Training.dat; the club must be one plain name.
std::filesystem::path trainingFilePath(const std::filesystem::path& rosterFolder, const std::string& club);

std::vector<std::uint8_t> encodeTrainingFile(const TrainingFile& file);
// Bytes after the record are ignored. Lists of different lengths, or any
// other damage, throw RecordFileError naming the file.
TrainingFile decodeTrainingFile(std::span<const std::uint8_t> bytes, const std::string& fileName);

// The choices for `names` (the club's players, by name): Low, Back Fifty
// and Back, and Low for anyone the roster marks injured. A name missing
// from the roster is fit.
TrainingFile defaultTrainingChoices(const std::vector<std::string>& names, const TeamListFile& roster);

// The choices for `names` from a saved file: each name found there keeps
// its intensity and categories, others get the defaults; the injured mark
// always comes from the roster, and an injured player trains Low.
TrainingFile mergeTrainingChoices(const std::vector<std::string>& names, const TeamListFile& roster,
                                  const TrainingFile& saved);

struct LoadedChoices {
    TrainingFile choices;
    // Set when the file was there but could not be read: the defaults are
    // used and the player is told why.
    std::optional<std::string> damage;
};

// The choices the Training screen opens with: from the club's file when
// there is one, else the defaults.
LoadedChoices loadTrainingChoices(const std::filesystem::path& rosterFolder, const std::string& club,
                                  const std::vector<std::string>& names, const TeamListFile& roster);

}  // namespace quendara

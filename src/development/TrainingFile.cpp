/*
 * Keeps a club's training choices as five parallel lists and moves them to and from the bytes of
 * its file. Loading decodes the file and merges it onto the wanted names, so the result takes its
 * order and length from `names` and not from the file. The defaults are the same merge with
 * nothing saved. The encoder and decoder must take the five lists in the same order.
 */
#include "development/TrainingFile.h"

#include <system_error>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/files/RecordIO.h"

namespace quendara {

namespace fs = std::filesystem;

// Entries already there keep their values and only added ones get the defaults. Category 1 beside
// category 0 makes the default a choice of two categories.
void TrainingFile::resize(std::size_t n) {
    names.resize(n);
    intensity.resize(n, kLowIntensity);
    category1.resize(n, 0);
    category2.resize(n, 1);
    injured.resize(n, 0);
}

// A linear scan with an exact, case-sensitive match; of duplicate names the first entry counts.
std::optional<std::size_t> TrainingFile::find(const std::string& name) const {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return i;
    }
    return std::nullopt;
}

fs::path trainingFilePath(const fs::path& rosterFolder, const std::string& club) {
    // The club becomes both a folder and part of a file name, so it is checked before any path is
    // built from it.
    if (auto problem = checkPathComponent(club)) throw RecordFileError((rosterFolder / club).string(), *problem);
    return pathNoCase(pathNoCase(rosterFolder, club), clubTrainingFile(club));
}

std::vector<std::uint8_t> encodeTrainingFile(const TrainingFile& file) {
    RecordWriter w;
    const auto number = [](RecordWriter& out, std::int16_t v) { out.i16(v); };
    w.dynamicList(std::optional(file.names), [](RecordWriter& out, const std::string& s) { out.str(s); });
    w.dynamicList(std::optional(file.intensity), number);
    w.dynamicList(std::optional(file.category1), number);
    w.dynamicList(std::optional(file.category2), number);
    w.dynamicList(std::optional(file.injured), number);
    return w.take();
}

TrainingFile decodeTrainingFile(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    RecordReader r(bytes, fileName);
    const auto number = [](RecordReader& in) { return in.i16(); };
    TrainingFile f;
    // A list that comes back as nothing counts as empty, so five such lists decode to a choice for
    // nobody.
    f.names =
        r.dynamicList<std::string>(2, [](RecordReader& in) { return in.str(); }).value_or(std::vector<std::string>{});
    const std::vector<std::int16_t> none;
    f.intensity = r.dynamicList<std::int16_t>(2, number).value_or(none);
    f.category1 = r.dynamicList<std::int16_t>(2, number).value_or(none);
    f.category2 = r.dynamicList<std::int16_t>(2, number).value_or(none);
    f.injured = r.dynamicList<std::int16_t>(2, number).value_or(none);
    // find() gives an index into `names` that callers use on the other lists unchecked: 40 names
    // with 39 intensities must fail here.
    const std::size_t n = f.names.size();
    if (f.intensity.size() != n || f.category1.size() != n || f.category2.size() != n || f.injured.size() != n) {
        r.fail("training lists of different lengths");
    }
    return f;
}

namespace {

// The roster's injured flag of a name; fit when he is not on the roster.
std::int16_t injuredOnRoster(const TeamListFile& roster, const std::string& name) {
    // Entry 0 is the list's blank head, so only an index above it is a player. Any nonzero flag
    // becomes -1.
    const int at = findPlayerIndex(roster, name);
    return at > 0 && roster.players[static_cast<std::size_t>(at)].injured != 0 ? std::int16_t{-1} : std::int16_t{0};
}

}  // namespace

TrainingFile defaultTrainingChoices(const std::vector<std::string>& names, const TeamListFile& roster) {
    return mergeTrainingChoices(names, roster, TrainingFile{});
}

TrainingFile mergeTrainingChoices(const std::vector<std::string>& names, const TeamListFile& roster,
                                  const TrainingFile& saved) {
    TrainingFile f;
    f.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        f.names[i] = names[i];
        if (const auto at = saved.find(names[i])) {
            f.intensity[i] = saved.intensity[*at];
            f.category1[i] = saved.category1[*at];
            f.category2[i] = saved.category2[*at];
        }
        f.injured[i] = injuredOnRoster(roster, names[i]);
        // Comes after the saved values are copied, so it overrides a saved High; the saved
        // categories stay.
        if (f.injured[i] != 0) f.intensity[i] = kLowIntensity;
    }
    return f;
}

LoadedChoices loadTrainingChoices(const fs::path& rosterFolder, const std::string& club,
                                  const std::vector<std::string>& names, const TeamListFile& roster) {
    LoadedChoices out;
    // Outside the try below: a bad club name throws to the caller and is not reported as damage.
    const fs::path file = trainingFilePath(rosterFolder, club);
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        out.choices = defaultTrainingChoices(names, roster);
        return out;
    }
    try {
        const std::vector<std::uint8_t> bytes = readFileBytes(file);
        out.choices = mergeTrainingChoices(names, roster, decodeTrainingFile(bytes, file.string()));
    } catch (const RecordFileError& e) {
        // Replaces the choices as a whole, so no part of a damaged file is mixed with the
        // defaults.
        out.choices = defaultTrainingChoices(names, roster);
        out.damage = std::string(e.what()) + " Every player starts from the default training.";
    }
    return out;
}

}  // namespace quendara

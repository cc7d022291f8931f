/*
 * Converts settings between the stored record, the text fields as typed and the slider positions.
 * fieldsFromRecord fills the fields, and recordFromFields reads them back through integerField and
 * decimalField, which throw at the first bad one, so the caller gets a complete record or none.
 * The default list's name is copied there without a look at the disk; checkDefaultList is the
 * separate test that its folder exists.
 */
#include "app/SettingsEditing.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "data/FileNames.h"
#include "data/NameChecks.h"
#include "data/NumberRules.h"
#include "editors/tables/NumberFields.h"

namespace quendara {

// One position stands for 6 points, so a stored value can shift when it passes through the slider:
// 303 / 6 is 50.5, which rounds to 50 and comes back as 300.
int reportTendencyToSlider(double reportTendency) { return cint(reportTendency / 6.0); }
int sliderToReportTendency(int position) { return cint(6.0 * position); }
// One position is a hundredth: an offset of 0.1 gives 60, and -0.5 gives 0.
int goalAccuracyToSlider(double offset) { return cint(offset * 100.0 + 50.0); }
double sliderToGoalAccuracy(int position) { return (position - 50) * 0.01; }

std::optional<double> parseSettingsDecimal(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    // Empty text or nothing but spaces and tabs; without this return the substr below would throw.
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::string trimmed = text.substr(start, end - start + 1);
    // Plain decimals only: no hex, infinities or NaN.
    for (const char c : trimmed) {
        // strtod alone would take "0x10", "inf" and "nan". The letter e is let through for
        // exponents, so "1e3" is read as 1000.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E')) {
            return std::nullopt;
        }
    }
    // strtod sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    char* stop = nullptr;
    const double v = std::strtod(trimmed.c_str(), &stop);
    // The whole text must have been used: in "1.2.3" strtod stops after "1.2", and the text is
    // refused.
    if (stop != trimmed.c_str() + trimmed.size() || errno == ERANGE || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<std::int16_t> parseSettingsInteger(const std::string& text) {
    const auto v = parseSettingsDecimal(text);
    // A fraction is refused, never rounded: what is stored is what was typed.
    if (!v || *v != std::floor(*v) || *v < -32768 || *v > 32767) {
        return std::nullopt;
    }
    // The range test above keeps this cast from overflowing. "12.0" and "1e3" pass as 12 and 1000,
    // while "12.5" does not.
    return static_cast<std::int16_t>(*v);
}

std::string settingsDecimalText(double value) { return vbStr(value); }

SettingsFields fieldsFromRecord(const SettingsRecord& r) {
    SettingsFields f;
    f.defaultList = r.defaultList;
    f.startYear = std::to_string(r.startYear);
    f.browserFirstYear = std::to_string(r.browserFirstYear);
    f.browserLastYear = std::to_string(r.browserLastYear);
    f.reportTendency = std::to_string(r.reportTendency);
    f.goalAccGround = settingsDecimalText(r.goalAccGround);
    f.goalAccSetShot = settingsDecimalText(r.goalAccSetShot);
    f.markLongKick = std::to_string(r.markLongKick);
    f.markShortKick = std::to_string(r.markShortKick);
    return f;
}

namespace {

std::string reads(const std::string& text) { return " (it reads \"" + text + "\")."; }

// A whole number within the range the settings file keeps for it, refused
// as the table editors refuse one.
std::int16_t integerField(const std::string& text, const char* label, int low, int high) {
    const std::string caption = std::string("\"") + label + "\"";
    const auto read = readNumberField({caption, static_cast<double>(low), static_cast<double>(high), true}, text);
    // The result holds either the number or the reason it was refused; the reason becomes the
    // exception's message unchanged.
    if (const auto* why = std::get_if<std::string>(&read)) throw SettingsFieldError(*why);
    return static_cast<std::int16_t>(std::get<double>(read));
}

double decimalField(const std::string& text, const char* label) {
    // Both limits are allowed values. Text that is no number and a number out of range end in the
    // same message, which quotes the limits and what was typed.
    if (const auto v = parseSettingsDecimal(text); v && *v >= kSettingsLeastGoalAcc && *v <= kSettingsMostGoalAcc) {
        return *v;
    }
    throw SettingsFieldError(std::string("\"") + label + "\" must be a number from " +
                             settingsDecimalText(kSettingsLeastGoalAcc) + " to " +
                             settingsDecimalText(kSettingsMostGoalAcc) + reads(text));
}

}  // namespace

SettingsRecord recordFromFields(const SettingsFields& f, const AreaTable& table) {
    constexpr const char* kFirst = "Stat Gorlick first year";
    constexpr const char* kLast = "Stat Gorlick last year";
    SettingsRecord r;
    r.startYear = integerField(f.startYear, "Start career year", kSettingsFirstYear, kSettingsLastYear);
    r.browserFirstYear = integerField(f.browserFirstYear, kFirst, kSettingsFirstYear, kSettingsLastYear);
    r.browserLastYear = integerField(f.browserLastYear, kLast, kSettingsFirstYear, kSettingsLastYear);
    // Compared only after both years have passed their own range check. Equal years are accepted
    // and mean a single season.
    if (r.browserFirstYear > r.browserLastYear) {
        throw SettingsFieldError(std::string("\"") + kFirst + "\" (" + std::to_string(r.browserFirstYear) +
                                 ") must not be after \"" + kLast + "\" (" + std::to_string(r.browserLastYear) + ").");
    }
    r.reportTendency =
        integerField(f.reportTendency, "Report tendency", kSettingsLeastReportTendency, kSettingsMostWhole);
    r.goalAccGround = decimalField(f.goalAccGround, "Goal acc ground");
    r.goalAccSetShot = decimalField(f.goalAccSetShot, "Goal acc set shot");
    r.markLongKick = integerField(f.markLongKick, "Mark - long kick", kSettingsLeastMark, kSettingsMostWhole);
    r.markShortKick = integerField(f.markShortKick, "Mark - short kick", kSettingsLeastMark, kSettingsMostWhole);
    r.defaultList = f.defaultList;
    r.areaTable = table;
    return r;
}

void checkDefaultList(const std::filesystem::path& gameFolder, const std::string& list) {
    const std::filesystem::path lists = gameFolder / std::string(kListsFolder);
    std::error_code ec;
    // The name is judged before it is looked up, so an empty one or one that is no plain folder
    // name never reaches the disk. The templates folder lies among the lists but is not a roster
    // list.
    const bool named = !list.empty() && !checkPathComponent(list) && list != kTemplatesFolder;
    const auto found = named ? resolveNoCase(lists, list) : std::nullopt;
    // With the error code given, a folder that cannot be examined counts as not found instead of
    // throwing a filesystem error.
    if (!found || !std::filesystem::is_directory(*found, ec)) {
        throw SettingsFieldError("\"Default list folder\" must name a roster list, a folder of " + lists.string() +
                                 reads(list));
    }
}

bool hasOriginalSpare(const std::filesystem::path& gameFolder) {
    // The lookup ignores case, and a folder that bears the spare's name does not count as the
    // spare.
    const auto spare = resolveNoCase(gameFolder / std::string(kDataFolder), settingsSpareFile(kOriginalSettings));
    std::error_code ec;
    return spare && std::filesystem::is_regular_file(*spare, ec);
}

}  // namespace quendara

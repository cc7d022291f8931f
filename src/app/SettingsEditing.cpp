#include "app/SettingsEditing.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "data/NumberRules.h"

namespace quendara {

int reportTendencyToSlider(double reportTendency) { return cint(reportTendency / 6.0); }
int sliderToReportTendency(int position) { return cint(6.0 * position); }
int goalAccuracyToSlider(double offset) { return cint(offset * 100.0 + 50.0); }
double sliderToGoalAccuracy(int position) { return (position - 50) * 0.01; }

std::optional<double> parseSettingsDecimal(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (start == std::string::npos) {
        return std::nullopt;
    }
    const std::string trimmed = text.substr(start, end - start + 1);
    // Plain decimals only: no hex, infinities or NaN.
    for (const char c : trimmed) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' ||
              c == 'E')) {
            return std::nullopt;
        }
    }
    errno = 0;
    char* stop = nullptr;
    const double v = std::strtod(trimmed.c_str(), &stop);
    if (stop != trimmed.c_str() + trimmed.size() || errno == ERANGE || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

std::optional<std::int16_t> parseSettingsInteger(const std::string& text) {
    const auto v = parseSettingsDecimal(text);
    if (!v || *v < -32768.5 || *v > 32767.5) {
        return std::nullopt;
    }
    const int whole = cint(*v);
    if (whole < -32768 || whole > 32767) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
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

std::int16_t integerField(const std::string& text, const char* label) {
    if (const auto v = parseSettingsInteger(text)) {
        return *v;
    }
    throw SettingsFieldError(std::string("\"") + label + "\" must be a whole number from -32768 to 32767.");
}

double decimalField(const std::string& text, const char* label) {
    if (const auto v = parseSettingsDecimal(text)) {
        return *v;
    }
    throw SettingsFieldError(std::string("\"") + label + "\" must be a number.");
}

}  // namespace

SettingsRecord recordFromFields(const SettingsFields& f, const AreaTable& table) {
    SettingsRecord r;
    r.startYear = integerField(f.startYear, "Start career year");
    r.browserFirstYear = integerField(f.browserFirstYear, "Stat Gorlick first year");
    r.browserLastYear = integerField(f.browserLastYear, "Stat Gorlick last year");
    r.reportTendency = integerField(f.reportTendency, "Report tendency");
    r.goalAccGround = decimalField(f.goalAccGround, "Goal acc ground");
    r.goalAccSetShot = decimalField(f.goalAccSetShot, "Goal acc set shot");
    r.markLongKick = integerField(f.markLongKick, "Mark - long kick");
    r.markShortKick = integerField(f.markShortKick, "Mark - short kick");
    r.defaultList = f.defaultList;
    r.areaTable = table;
    return r;
}

}  // namespace quendara

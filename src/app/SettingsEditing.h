#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/GameError.h"
#include "data/records/SettingsRecord.h"

namespace quendara {

// The settings editor's sliders: position 50 is a report tendency of 300 and
// a goal-accuracy offset of 0. Roundings take halves to the even number.
int reportTendencyToSlider(double reportTendency);
int sliderToReportTendency(int position);
int goalAccuracyToSlider(double offset);
double sliderToGoalAccuracy(int position);

// The text of a number field as the settings file holds it: a whole number
// from -32768 to 32767 (a fraction is no whole number), or a decimal.
// nullopt when the text is not such a number.
std::optional<std::int16_t> parseSettingsInteger(const std::string& text);
std::optional<double> parseSettingsDecimal(const std::string& text);

// A decimal as the editor shows it: up to 15 significant digits.
std::string settingsDecimalText(double value);

// The editor's text fields, as typed.
struct SettingsFields {
    std::string defaultList;
    std::string startYear;
    std::string browserFirstYear;
    std::string browserLastYear;
    std::string reportTendency;
    std::string goalAccGround;
    std::string goalAccSetShot;
    std::string markLongKick;
    std::string markShortKick;

    bool operator==(const SettingsFields&) const = default;
};

// A field that does not hold its number; the message names the field.
class SettingsFieldError : public GameError {
public:
    using GameError::GameError;
};

SettingsFields fieldsFromRecord(const SettingsRecord& record);
// Throws SettingsFieldError before anything is built when a field is wrong:
// not a number, outside the range the game keeps for it (the one the
// message quotes), or a browser's first year after its last.
SettingsRecord recordFromFields(const SettingsFields& fields, const AreaTable& table);
// Throws SettingsFieldError unless `list` names a roster list folder of
// lists/ under the game folder (any case).
void checkDefaultList(const std::filesystem::path& gameFolder, const std::string& list);
// True when the spare copy of "original" (data/original.bak) is there for
// "Restore" to copy.
bool hasOriginalSpare(const std::filesystem::path& gameFolder);

}  // namespace quendara

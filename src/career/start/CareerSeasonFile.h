#pragma once

// A career's season record, its clubs' re-signing orders and its first
// fixture, made from the new-career choices: the last step of building a
// career, and the developer's "Test Schedule", which makes them again for a
// career that has not yet been played.

#include <filesystem>
#include <optional>
#include <string>

#include "career/start/CareerBuilder.h"

namespace quendara {

class Random;
struct Settings;

// Writes the three into the career at `careerRoot` (season/<career>) for
// the season `year`: the fixture first, then the season record, then the
// re-signing orders.
void writeCareerSeasonFiles(const std::filesystem::path& gameRoot, const std::filesystem::path& careerRoot,
                            const NewCareer& career, int year, double rookieListFactor, Random& random,
                            const CareerSeasonMakers& makers);

inline constexpr std::string_view kTestScheduleTitle = "Test Schedule";

// Why "Test Schedule" cannot run for the career named in `choices`: no such
// career, or one already played past its first week. Nothing when it can.
std::optional<CareerRefusal> checkTestSchedule(const std::filesystem::path& gameRoot, const NewCareer& choices,
                                               const CareerSeasonMakers& makers = standardSeasonMakers());

// What "Test Schedule" will write again, asked before it runs.
std::string testScheduleQuestion(const std::string& careerName);

// Writes the season files of the named career again from the choices. Its
// coach, roster list and settings stay its own, as its other files name
// them. Throws CareerBuildError when checkTestSchedule refuses (nothing
// written).
void runTestSchedule(const std::filesystem::path& gameRoot, const NewCareer& choices, const Settings& settings,
                     Random& random, const CareerSeasonMakers& makers = standardSeasonMakers());

}  // namespace quendara

#pragma once

// Starting a new career: the checks before anything is written, then the
// career's folder tree, databases, record files and first fixture. The
// career is built under a hidden temporary name and takes its own name only
// when complete, so a failure or a killed build never leaves a career that
// the careers list shows.

#include <filesystem>
#include <string>
#include <vector>

#include "career/start/CareerSeason.h"
#include "data/GameError.h"

namespace quendara {

class Random;
struct Settings;

// What the new-career form asks for.
struct NewCareer {
    std::string careerName = "Career01";
    std::string userName = "Player1";
    std::string controlledTeam = "Blues";
    std::string teamListName;  // folder under lists/
    std::string settingsName = "original";
    int seasonLength = 23;
    int quarterLength = 20;
    bool blockbusters = true;
    bool realLifeSchedule = false;
    bool switchTeams = false;
    bool pressConferences = false;
    bool redraft = false;
    bool canBeSacked = false;
};

// A message box's title and text.
struct CareerRefusal {
    std::string title;
    std::string text;
    bool operator==(const CareerRefusal&) const = default;
};

inline constexpr std::string_view kInvalidRosterTitle = "Invalid Roster";
inline constexpr std::string_view kCareerExistsTitle = "Career Slot Exists";

// Why a real-life schedule for `year` cannot be read, and how to make one:
// the game ships none.
std::string missingRealLifeSchedule(int year);

// Everything that stops a career before anything is written, in the order
// to show: the names, the lengths and club, the roster list, an existing
// career of that name, a missing real-life schedule. Empty when it can be
// built. startYear is the chosen settings' first year.
std::vector<CareerRefusal> checkNewCareer(const std::filesystem::path& gameRoot, const NewCareer& career,
                                          int startYear);

// A build that failed part way; nothing of the career is left.
class CareerBuildError : public GameError {
public:
    CareerBuildError(std::string title, const std::string& text) : GameError(text), title_(std::move(title)) {}
    const std::string& title() const { return title_; }

private:
    std::string title_;
};

// Told of each step while a career is built.
class CareerBuildObserver {
public:
    virtual ~CareerBuildObserver() = default;
    virtual void status(const std::string& text) = 0;
    virtual void progress(int percent) = 0;
};

class SilentCareerBuild final : public CareerBuildObserver {
public:
    void status(const std::string&) override {}
    void progress(int) override {}
};

// Where the built career lies.
struct BuiltCareer {
    std::string careerName;
    std::filesystem::path careerRoot;    // season/<career>
    std::filesystem::path careerFolder;  // season/<career>/current
    std::filesystem::path rosterPath;    // season/<career>/current/lists
    int seasonYear = 0;
};

// Builds the career with the loaded settings. Throws CareerBuildError when
// a check of checkNewCareer fails (nothing written) or a step fails (what
// was built is removed again; the message says what failed).
BuiltCareer buildCareer(const std::filesystem::path& gameRoot, const NewCareer& career, const Settings& settings,
                        Random& random, CareerBuildObserver& observer,
                        const CareerSeasonMakers& makers = standardSeasonMakers());

}  // namespace quendara

#pragma once

// "Match Preview" (Form15): one club's selected 22 placed by line on the
// ground, and who came into and went out of the side. The two club labels
// switch between the home and the away club.

#include <QDialog>
#include <array>
#include <filesystem>
#include <string>

#include "data/SeasonPhase.h"
#include "data/ui/Prompts.h"
#include "match/engine/SlotLayout.h"

class QLabel;
class QListWidget;

namespace quendara {

class MatchPreviewForm : public QDialog {
    Q_OBJECT
public:
    MatchPreviewForm(std::filesystem::path rosterFolder, SeasonPhase phase, int round, QWidget* parent = nullptr,
                     Prompts& prompts = qtPrompts());

    // Keeps both clubs and shows the home club's line-up.
    void getTeams(const std::string& team1, const std::string& team2);
    // Shows team 1 (home) or team 2 (away).
    void showClub(bool home);

private:
    std::filesystem::path rosterFolder_;
    SeasonPhase phase_;
    int round_;
    std::string team1_;
    std::string team2_;
    std::array<QLabel*, kLineupSlots> pos_{};
    QLabel* lblt1Lineup_ = nullptr;
    QLabel* lblt2lineup_ = nullptr;
    // Over the ground while the club shown has no line-up to show.
    QLabel* lblNoLineup_ = nullptr;
    QListWidget* lstIns_ = nullptr;
    QListWidget* lstOuts_ = nullptr;
    Prompts& prompts_;
};

}  // namespace quendara

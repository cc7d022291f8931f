#pragma once

// frmReserves, "Reserves Game": the user's reserves placed into the 22
// slots of a lineup, rearranged by the user, then played with one click.
// The game itself and its storing live in ReservesGame.h.

#include <QDialog>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "career/round/ReservesGame.h"
#include "data/ui/Prompts.h"
#include "match/analysis/PlayerCard.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quendara {

class PlayerCardWidget;
class Random;

struct ReservesFormContext {
    std::filesystem::path careerRoot;  // season/<career>
    Random* random = nullptr;
    CardSources card;
    // The week's mark of the user's game; none for a developer's replay.
    std::optional<WeekStepKey> key;
    Prompts* prompts = &qtPrompts();
};

class ReservesForm : public QDialog {
    Q_OBJECT
public:
    explicit ReservesForm(ReservesFormContext context, QWidget* parent = nullptr);

    // Places the squad of `club` into the slots.
    void choosePositions(const ReservesSquad& squad, const std::string& club);

    // A click on a slot: the left button picks or swaps, any other opens
    // the card.
    void clickSlot(int slot, Qt::MouseButton button);
    // START MATCH.
    void startMatch();

    const std::array<std::string, kReservesSlots>& slotNames() const { return slots_; }
    bool played() const { return played_; }

private:
    void showSlot(int slot);

    ReservesFormContext context_;
    std::string club_;
    std::array<std::string, kReservesSlots> slots_;
    std::array<QLabel*, kReservesSlots> labels_{};
    std::optional<int> pending_;
    bool played_ = false;
    bool cardSeason_ = false;
    PlayerCardWidget* card_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* summary_ = nullptr;
    QTableWidget* grid_ = nullptr;
};

// Adds the user's half of the "Reserves" task and the developer button
// "Player Reserves" to the career's weeks.
struct WeekTaskTable;
void addReservesScreen(WeekTaskTable& taskTable);

}  // namespace quendara

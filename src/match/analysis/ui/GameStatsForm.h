#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "data/ui/Prompts.h"
#include "match/analysis/GameStats.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;

namespace quendara {

// "Game Stats" (Form65): one club's players in one played match of the
// career, sixteen figures each and a totals row. Pick a season, a type, a
// round and a match; a click on a club's name shows that club. Only reads.
class GameStatsForm : public QDialog {
    Q_OBJECT
public:
    // A match to start at; by default the latest stored one.
    struct Pick {
        std::string year;  // an entry of the year list ("CURRENT" or a year)
        std::string type;
        int round = 0;
        int match = 0;  // 0-based within the round, in the order played
        bool away = false;
    };

    GameStatsForm(GameStatsCareer career, std::optional<Pick> pick = std::nullopt, QWidget* parent = nullptr,
                  Prompts& prompts = qtPrompts());

    // Shows the form modal over `parent`.
    static void open(const GameStatsCareer& career, const std::optional<Pick>& pick, QWidget* parent);

    // What the lists and club names do when chosen, as a click runs them.
    void yearChosen();
    void typeChosen();
    void roundChosen();
    void matchChosen(bool away);
    void showSide(bool away);
    void sortByColumn(int column);

private:
    void clearGrids();
    void guarded(const std::function<void()>& action);
    void selectLast(QComboBox* box);

    GameStatsCareer career_;
    std::optional<GameStatsYear> year_;
    Prompts& prompts_;
    bool matchGuard_ = false;

    QComboBox* cmbYear_;
    QComboBox* cmbType_;
    QComboBox* cmbData_;
    QComboBox* cmbHTeam_;
    QComboBox* cmbATeam_;
    QPushButton* lblHTeam_;
    QPushButton* lblATeam_;
    QLabel* lbldetails_;
    QTableWidget* grid_;
    QTableWidget* totals_;
    QFrame* progress_;
};

}  // namespace quendara

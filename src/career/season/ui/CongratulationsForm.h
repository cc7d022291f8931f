/*
 * Declares a results dialog with two ways to fill it, which share the private helpers and the
 * labels below.
 */
#pragma once

#include <QDialog>
#include <string>

class QLabel;

namespace quendara {

// "Congratulations..." (Form37): the premiers with the grand final's
// medallist, or the pre-season cup's winners.
class CongratulationsForm : public QDialog {
    Q_OBJECT
public:
    explicit CongratulationsForm(QWidget* parent = nullptr);

    // Six of the arguments are strings, so the compiler can't catch a swap: the medallist stands
    // between the winner's score and the loser, and the medallist's club follows the year.
    void loadPremierData(const std::string& winner, const std::string& winnerScore, const std::string& medallist,
                         const std::string& loser, const std::string& loserScore, int year,
                         const std::string& medallistClub);
    void loadPreseasonData(const std::string& winner, const std::string& winnerScore, const std::string& loser,
                           const std::string& loserScore, int year);

private:
    void setClubs(const std::string& winner, const std::string& winnerScore, const std::string& loser,
                  const std::string& loserScore);
    void showMedal(bool shown);

    // These labels are children of the form, which deletes them; the pointers are there for the
    // load methods to change text and visibility.
    QLabel* heading_ = nullptr;
    QLabel* medalHeading_ = nullptr;
    QLabel* winnerTeam_ = nullptr;
    QLabel* winnerTeam2_ = nullptr;
    QLabel* loser_ = nullptr;
    QLabel* winnerScore_ = nullptr;
    QLabel* loserScore_ = nullptr;
    QLabel* medallist_ = nullptr;
    QLabel* medallistClub_ = nullptr;
};

}  // namespace quendara

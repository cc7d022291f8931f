#pragma once

// Form9 "Conditions" (venue, crowd, temperature, wind, sky) and Form34
// "Crowd Information" (venue, crowd), opened from the game form's
// Conditions menu. Both read the running match through a source, so they
// show the weather as it stands when opened or refreshed.

#include <QDialog>
#include <functional>
#include <string>

class QLabel;

namespace quendara {

class GameForm;

struct ConditionsShown {
    std::string venue;
    int crowd = 0;  // 0 until the match has drawn its crowd
    std::string sky;
    int temperature = 0;
    int windStrength = 0;
    std::string windText;
    std::string homeTeam;
    std::string awayTeam;
};
using ConditionsSource = std::function<ConditionsShown()>;

class ConditionsForm : public QDialog {
    Q_OBJECT
public:
    explicit ConditionsForm(ConditionsSource source, QWidget* parent = nullptr);
    // Fills the five values from the source (load and Refresh).
    void refresh();

private:
    ConditionsSource source_;
    QLabel* venue_ = nullptr;
    QLabel* crowd_ = nullptr;
    QLabel* temp_ = nullptr;
    QLabel* wind_ = nullptr;
    QLabel* sky_ = nullptr;
};

class CrowdInfoForm : public QDialog {
    Q_OBJECT
public:
    explicit CrowdInfoForm(ConditionsSource source, QWidget* parent = nullptr);
    void refresh();

private:
    ConditionsSource source_;
    QLabel* venue_ = nullptr;
    QLabel* crowd_ = nullptr;
};

// Connects the game form's "Conditions" menu: "Show" (Ctrl+W) opens Form9,
// an added "Crowd Information" Form34; each is made once, modeless, and
// refreshed whenever it is opened.
void addConditionsMenu(GameForm& gameForm, ConditionsSource source);

}  // namespace quendara

#pragma once

// "Set Display Speed": a slider and six presets choose the wait after each
// event; a five-line box shows the speed. The chosen speed reaches the
// match only through "Set".

#include <QWidget>
#include <array>
#include <functional>

#include "match/screen/MatchDisplay.h"

class QLabel;
class QSlider;
class QRadioButton;
class QTimer;

namespace quendara {

class SpeedForm final : public QWidget {
    Q_OBJECT
public:
    explicit SpeedForm(QWidget* parent = nullptr);
    // "Set" hands the form's speed here.
    void onSet(std::function<void(double)> set) { set_ = std::move(set); }
    // Places the slider for a delay and restarts the demonstration.
    void getSpeed(double seconds);
    // The speed for a slider position; restarts the demonstration.
    void setSpeed(int position);
    double speed() const { return speed_; }
    void choosePreset(int index);

private:
    void demoStep();

    QSlider* slider_ = nullptr;
    std::array<QRadioButton*, 6> presets_{};
    std::array<QLabel*, CommentaryBox::kLines> lines_{};
    QTimer* demo_ = nullptr;
    CommentaryBox box_;
    std::function<void(double)> set_;
    double speed_ = 1.5;
    int nextLine_ = 0;
    bool placing_ = false;
};

}  // namespace quendara

#pragma once

// What of the player's input gets through while a task of the week runs and
// its notes let the window paint: Esc and the Crazy Sim box only. Any other
// click or key would enter the week the task is changing, so it is taken
// and dropped. It is not held back either: a key held back from the window
// system can stay there, unseen, until some other event comes.

#include <QObject>
#include <functional>

class QWidget;

namespace quendara {

class TaskInputGate : public QObject {
public:
    TaskInputGate(QWidget* box, std::function<void()> onEscape, QObject* parent);

    // Runs the events waiting now with the gate across the whole program.
    void pump();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_;
    std::function<void()> onEscape_;
    int depth_ = 0;  // a pump inside a pump keeps the gate until the outer ends
};

}  // namespace quendara

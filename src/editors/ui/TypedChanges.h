#pragma once

// What the player typed into an editor's boxes and has not stored yet, so
// that closing the window asks before it is dropped or written.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "data/ui/Prompts.h"

class QWidget;

namespace quendara {

// The boxes of one frame (text boxes, check boxes, drop-downs) and what
// they held when last filled from the file or stored.
class TypedFrame {
public:
    TypedFrame() = default;
    explicit TypedFrame(std::vector<QWidget*> boxes);

    // What the boxes hold now is what is stored.
    void settle();
    // A box holds something else than when last settled.
    bool changed() const;

private:
    std::vector<QWidget*> boxes_;
    QStringList settled_;
};

// The text boxes and check boxes inside `frame`, in their order.
std::vector<QWidget*> typedBoxesIn(const QWidget& frame);

// "Save Changes": Yes, No or Cancel on `question` before the window closes
// (or its changes are put aside). True when the window may go on: No drops
// the changes (through `drop`, when given), Yes goes on once `save`
// succeeds; Cancel keeps the window as it is.
bool settleBeforeClosing(Prompts& prompts, QWidget* form, const QString& question, const std::function<bool()>& save,
                         const std::function<void()>& drop = {});
// The same, asking about the changes listed (one a line).
bool settleBeforeClosing(Prompts& prompts, QWidget* form, const QStringList& changes, const std::function<bool()>& save,
                         const std::function<void()>& drop = {});

}  // namespace quendara

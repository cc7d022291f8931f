#pragma once

// "Compulsory Interchange": the user picks the bench player who replaces
// his injured player. Modal; the match waits meanwhile. The close box lets
// the computer choose, so the injured player never stays on the ground
// while a bench player is free.

#include <QDialog>

#include "data/ui/Prompts.h"
#include "match/results/CompulsoryInterchange.h"

class QListWidget;

namespace quendara {

class CompulsoryInterchangeForm final : public QDialog {
    Q_OBJECT
public:
    CompulsoryInterchangeForm(CompulsoryInterchange& choice, QWidget* parent = nullptr, Prompts& prompts = qtPrompts());
    // Done: the picked bench player goes on (QDialog's done(int) stays).
    using QDialog::done;
    void done();
    // The close box (and Escape).
    void reject() override;

private:
    CompulsoryInterchange& choice_;
    QListWidget* list_ = nullptr;
    Prompts& prompts_;
};

}  // namespace quendara

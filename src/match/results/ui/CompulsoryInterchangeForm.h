#pragma once

// "Compulsory Interchange": the user picks the bench player who replaces
// his injured player. Modal; the match waits meanwhile. The close box lets
// the computer choose, so the injured player never stays on the ground
// while a bench player is free.

#include <QDialog>
#include <functional>

#include "match/results/CompulsoryInterchange.h"

class QListWidget;

namespace quendara {

class CompulsoryInterchangeForm final : public QDialog {
    Q_OBJECT
public:
    using Notify = std::function<void(const QString& title, const QString& text)>;
    CompulsoryInterchangeForm(CompulsoryInterchange& choice, QWidget* parent = nullptr);
    // Message boxes go here (tests record them); defaults to a real box.
    void setNotify(Notify n) { notify_ = std::move(n); }
    // Done: the picked bench player goes on (QDialog's done(int) stays).
    using QDialog::done;
    void done();
    // The close box (and Escape).
    void reject() override;

private:
    CompulsoryInterchange& choice_;
    QListWidget* list_ = nullptr;
    Notify notify_;
};

}  // namespace quendara

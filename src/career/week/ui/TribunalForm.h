#pragma once

#include <QDialog>

#include "career/week/Tribunal.h"
#include "data/ui/Prompts.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quendara {

// "Tribunal Headquarters" (Form16): the round's charges; "Get Verdicts"
// hears them all, and only then does "Back" close the form.
class TribunalForm : public QDialog {
    Q_OBJECT
public:
    explicit TribunalForm(TribunalHearing& hearing, QWidget* parent = nullptr, Prompts& prompts = qtPrompts());

    void getVerdicts();
    // Nothing left to decide.
    bool canClose() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool refuseClose();

    TribunalHearing& hearing_;
    Prompts& prompts_;
    QListWidget* lstCharges_ = nullptr;
    QListWidget* lstVerdicts_ = nullptr;
    QPushButton* getVerdicts_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace quendara

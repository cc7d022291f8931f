#pragma once

// frmRetire, "Retiring Players": the year's retirements by club, player
// and age. Closing a calculated form is what saves them (the year end does
// the saving once the form has closed); an uncalculated one asks first.

#include <QDialog>
#include <functional>
#include <vector>

#include "career/lists/Retirements.h"
#include "data/ui/Prompts.h"

class QTableWidget;

namespace quendara {

class RetireForm : public QDialog {
    Q_OBJECT
public:
    // One player's statistics screen for a click on his name.
    using OpenPlayer = std::function<void(const std::string& club, const std::string& player, QWidget* parent)>;
    explicit RetireForm(Prompts& prompts = qtPrompts(), OpenPlayer openPlayer = {}, QWidget* parent = nullptr);

    // Fills the table; the form is then calculated.
    void showRetirees(const std::vector<Retiree>& retirees);
    bool calcDone() const { return calcDone_; }
    // Closing: an uncalculated form asks before it goes.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool mayClose();

    Prompts& prompts_;
    OpenPlayer openPlayer_;
    QTableWidget* flexRetire_ = nullptr;
    bool calcDone_ = false;
};

}  // namespace quendara

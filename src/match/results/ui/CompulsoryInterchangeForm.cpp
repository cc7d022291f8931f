/*
 * Shows the injured player with the free bench players and passes the user's pick to the
 * CompulsoryInterchange it was given. The choice object judges the pick; the form turns its answer
 * into a message or closes. Leaving by another way than a valid pick goes through reject(), which
 * closes the choice first. The choice is held by reference and must outlive the form.
 */
#include "match/results/ui/CompulsoryInterchangeForm.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "data/ui/PageFit.h"

namespace quendara {

CompulsoryInterchangeForm::CompulsoryInterchangeForm(CompulsoryInterchange& choice, QWidget* parent, Prompts& prompts)
    : QDialog(parent), choice_(choice), prompts_(prompts) {
    setObjectName("Form28");
    setWindowTitle("Compulsory Interchange");
    setModal(true);
    auto* grid = new QGridLayout(this);
    auto add = [&](const char* name, const QString& text, int row, int col) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        grid->addWidget(l, row, col);
        return l;
    };
    add("lblheading_0", "Injured Player", 0, 0);
    add("lblName", QString::fromStdString(choice.injuredName()), 0, 1);
    add("lblheading_2", "Injury Status:", 1, 0);
    add("lblComeback", QString::fromStdString(choice.injuryType()), 1, 1);
    add("lblheading_1", "Replace With:", 2, 0);
    list_ = new QListWidget(this);
    list_->setObjectName("lstInterchange");
    // Names are added in the order of benchNames(), because done() hands back the row number as
    // the pick.
    for (const std::string& name : choice.benchNames()) list_->addItem(QString::fromStdString(name));
    grid->addWidget(list_, 3, 0, 1, 2);
    auto* ok = new QPushButton("Done", this);
    ok->setObjectName("Command1");
    grid->addWidget(ok, 4, 1, Qt::AlignRight);
    // The empty qOverload picks the done() without arguments; QDialog's done(int) has the same
    // name and would make the connection ambiguous.
    connect(ok, &QPushButton::clicked, this, qOverload<>(&CompulsoryInterchangeForm::done));
    keepTitleWhole(this);
}

void CompulsoryInterchangeForm::done() {
    const int row = list_->currentRow();
    // currentRow() is -1 when nothing is selected; that becomes nullopt, so the choice can answer
    // NoneSelected.
    const auto outcome = choice_.done(row >= 0 ? std::optional<int>(row) : std::nullopt);
    const QString title = QString::fromUtf8(kInvalidSwapTitle.data(), static_cast<qsizetype>(kInvalidSwapTitle.size()));
    switch (outcome) {
    case CompulsoryInterchange::Outcome::NoneSelected:
        prompts_.inform(this, title,
                        QString::fromUtf8(kChooseSwapMessage.data(), static_cast<qsizetype>(kChooseSwapMessage.size())),
                        Prompts::Icon::Information);
        // Returning without accept() keeps the dialog open, so the user can pick again.
        return;
    case CompulsoryInterchange::Outcome::BenchInjured:
        prompts_.inform(
            this, title,
            QString::fromUtf8(kInjuredSwapMessage.data(), static_cast<qsizetype>(kInjuredSwapMessage.size())),
            Prompts::Icon::Information);
        return;
    case CompulsoryInterchange::Outcome::Accepted: accept(); return;
    }
}

// QDialog sends both Escape and the close box here. The choice is closed before the base call ends
// exec(), so it is settled by the time the caller goes on.
void CompulsoryInterchangeForm::reject() {
    choice_.close();
    QDialog::reject();
}

}  // namespace quendara

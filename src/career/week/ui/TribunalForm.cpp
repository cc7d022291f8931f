#include "career/week/ui/TribunalForm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ui/Failure.h"
#include "data/ui/PageFit.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {
constexpr const char* kTitle = "Tribunal Headquarters";
// Room for a round of charges side by side with their verdicts.
constexpr QSize kSize(760, 360);
}  // namespace

TribunalForm::TribunalForm(TribunalHearing& hearing, QWidget* parent, Prompts& prompts)
    : QDialog(parent), hearing_(hearing), prompts_(prompts) {
    setObjectName("Form16");
    setWindowTitle(kTitle);

    auto* heading = new QLabel("Charges up at the tribunal:", this);
    heading->setObjectName("Label1");
    auto* none = new QLabel("No reports this week...", this);
    none->setObjectName("lblheading_0");
    QFont big = none->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    none->setFont(big);
    none->setAlignment(Qt::AlignCenter);
    lstCharges_ = new QListWidget(this);
    lstCharges_->setObjectName("lstCharges");
    lstVerdicts_ = new QListWidget(this);
    lstVerdicts_->setObjectName("lstVerdicts");
    getVerdicts_ = new QPushButton("Get Verdicts", this);
    getVerdicts_->setObjectName("Command1");
    back_ = new QPushButton("Close", this);
    back_->setObjectName("Command2");
    connect(getVerdicts_, &QPushButton::clicked, this, [this] { getVerdicts(); });
    connect(back_, &QPushButton::clicked, this, [this] { accept(); });

    auto* lists = new QHBoxLayout;
    lists->addWidget(lstCharges_);
    lists->addWidget(lstVerdicts_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(getVerdicts_);
    buttons->addStretch();
    buttons->addWidget(back_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(none, 1);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    // One size and place whatever the week's charges: a line longer than
    // its list wraps at its words instead of widening the window.
    for (QListWidget* list : {lstCharges_, lstVerdicts_}) {
        list->setWordWrap(true);
        list->setTextElideMode(Qt::ElideNone);
        list->setResizeMode(QListView::Adjust);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    for (const TribunalCharge& c : hearing_.charges()) lstCharges_->addItem(toQString(chargeLine(c)));
    const bool charges = !hearing_.charges().empty() && !hearing_.heard();
    heading->setVisible(charges);
    none->setVisible(!charges);
    lstCharges_->setVisible(charges);
    lstVerdicts_->setVisible(charges);
    getVerdicts_->setVisible(charges);
    back_->setEnabled(!charges);
    // The lists' room goes to the heading of a quiet week, which stands in the middle.
    layout->setStretchFactor(lists, charges ? 1 : 0);
    setMinimumSize(kSize);
    sizeWindowForScreen(this, kSize);
}

void TribunalForm::getVerdicts() {
    if (!getVerdicts_->isEnabled()) return;
    std::vector<Verdict> verdicts;
    try {
        verdicts = hearing_.hear();
    } catch (const std::exception& e) {
        // Nothing was stored; the form may close, and the week's jobs stop
        // with the same message until the fault is mended.
        reportFailure(prompts_, this, kTitle, e, {}, {}, Prompts::Icon::Information);
        back_->setEnabled(true);
        return;
    }
    for (const Verdict& v : verdicts) lstVerdicts_->addItem(toQString(v.line));
    getVerdicts_->setEnabled(false);
    back_->setEnabled(true);
}

bool TribunalForm::canClose() const { return back_->isEnabled(); }

bool TribunalForm::refuseClose() {
    if (canClose()) return false;
    prompts_.inform(this, kTitle, "You have yet to process this weeks tribunal results!", Prompts::Icon::Information);
    return true;
}

void TribunalForm::reject() {
    if (!refuseClose()) QDialog::reject();
}

void TribunalForm::closeEvent(QCloseEvent* event) {
    if (refuseClose()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

}  // namespace quendara

/*
 * Keeps a text copy of what a set of boxes held and compares it with what they hold now, so a
 * window can tell whether something typed is still unstored. A frame takes its copy on
 * construction and again at each settle(), which belongs after every fill or store. The closing
 * question stands apart from the frames: the caller decides when to ask and passes in how to save
 * and drop.
 */
#include "editors/ui/TypedChanges.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace quendara {

namespace {

// Any other kind of widget reads as empty text both times, so it never counts as changed.
QString valueOf(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    if (const auto* check = qobject_cast<const QCheckBox*>(box)) return check->isChecked() ? "1" : "0";
    if (const auto* combo = qobject_cast<const QComboBox*>(box)) return combo->currentText();
    return {};
}

}  // namespace

TypedFrame::TypedFrame(std::vector<QWidget*> boxes) : boxes_(std::move(boxes)) { settle(); }

void TypedFrame::settle() {
    settled_.clear();
    for (const QWidget* box : boxes_) settled_ << valueOf(box);
}

bool TypedFrame::changed() const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Compares with the boxes as they are now, so text typed and then put back is no change.
        // The index holds because settle() writes one entry per box in the same order.
        if (valueOf(boxes_[i]) != settled_[static_cast<qsizetype>(i)]) return true;
    }
    return false;
}

std::vector<QWidget*> typedBoxesIn(const QWidget& frame) {
    std::vector<QWidget*> boxes;
    // Searches nested children too. Drop-downs are not collected here, so a frame that should
    // watch one must be given it separately.
    for (QWidget* w : frame.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QCheckBox*>(w) != nullptr) boxes.push_back(w);
    }
    return boxes;
}

bool settleBeforeClosing(Prompts& prompts, QWidget* form, const QString& question, const std::function<bool()>& save,
                         const std::function<void()>& drop) {
    switch (prompts.askYesNoCancel(form, QStringLiteral("Save Changes"), question)) {
    case Prompts::Answer::Cancel: return false;
    case Prompts::Answer::No:
        if (drop) drop();
        return true;
    case Prompts::Answer::Yes: break;
    }
    // Only Yes gets here, and a failed save returns false, which keeps the window open with its
    // changes.
    return save();
}

bool settleBeforeClosing(Prompts& prompts, QWidget* form, const QStringList& changes, const std::function<bool()>& save,
                         const std::function<void()>& drop) {
    return settleBeforeClosing(
        prompts, form,
        QStringLiteral("Do you wish to save these changes before closing?\n\n") + changes.join(QLatin1Char('\n')), save,
        drop);
}

}  // namespace quendara

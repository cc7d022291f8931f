#pragma once

// Small builders shared by the editor forms: controls carry their given
// names as objectName so that tests and the menu can find them.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "data/NameChecks.h"
#include "data/ui/TextConv.h"
#include "editors/EditorMessage.h"

namespace quendara::formparts {

inline QLineEdit* field(QGridLayout* grid, int row, const QString& caption, const char* name,
                        const QString& initial = {}) {
    auto* label = new QLabel(caption);
    auto* edit = new QLineEdit(initial);
    edit->setObjectName(name);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
}

// Typed boxes' texts refused as one message, the Name Editor's, when the
// game's files cannot keep one of them.
inline EditorOutcome untypable(std::initializer_list<QString> texts) {
    if (auto problem = untypableText(texts)) return EditorMessage{EditorMessage::Icon::Information, "Error", *problem};
    return std::nullopt;
}

// The refusal of the first text box of `form` holding text the game's
// files cannot keep, checked before anything is written.
// The refusal names the box by the caption whose buddy it is, and quotes
// what was typed.
inline std::optional<QString> untypableIn(const QWidget& form) {
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) {
        auto problem = untypableText(edit->text());
        if (!problem) continue;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (label->buddy() != edit) continue;
            QString caption = label->text().remove('&').trimmed();
            if (caption.endsWith(':')) caption.chop(1);
            return QString::fromStdString(untypableMessage(caption.toStdString(), edit->text().toStdString()));
        }
        return toQString(*problem);
    }
    return std::nullopt;
}

// untypableIn as an editor's refusal, in a box titled for the editor.
inline EditorOutcome untypableRefusal(const QWidget& frame, const char* title) {
    if (const auto why = untypableIn(frame)) {
        return EditorMessage{EditorMessage::Icon::Exclamation, title, why->toStdString()};
    }
    return std::nullopt;
}

inline QPushButton* button(const QString& caption, const char* name, QWidget* parent = nullptr) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// The roster-list box of every editor: the lists that may be edited, the
// newest selected.
inline void fillListBox(QComboBox* box, const std::vector<std::string>& lists) {
    box->clear();
    for (const std::string& s : lists) box->addItem(toQString(s));
    box->setCurrentIndex(box->count() - 1);
}

}  // namespace quendara::formparts

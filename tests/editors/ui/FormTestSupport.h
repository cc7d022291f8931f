/*
 * Helpers that let tests drive editor windows without a user. A test creates the application
 * first, since Qt widgets need one, then finds boxes by object name, sends clicks and keys, and
 * reads back what was shown. Message boxes arrive through the scripted prompts and are turned into
 * editor messages, so they compare directly with what the editors return.
 */
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <vector>

#include "app/ui/GameStyle.h"
#include "editors/EditorMessage.h"
#include "support/ScriptedPrompts.h"

namespace quendara::test {

inline void ensureApplication() {
    if (QApplication::instance() == nullptr) {
        // QApplication keeps referring to argc and argv, so they are static and outlive the call.
        static int argc = 1;
        static char name[] = "test_editors_ui";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        applyGameStyle(app);
    }
}

// Clicks a list row as the user would: select it, then the click signal.
inline void clickRow(QListWidget* list, int row) {
    // setCurrentRow does not emit itemClicked, so the signal is sent by hand.
    list->setCurrentRow(row);
    emit list->itemClicked(list->item(row));
}

// A key pressed while the widget has the keyboard.
inline void pressKey(QWidget* w, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

template <class Form>
QPushButton* buttonOf(Form& form, const char* name) {
    // EXPECT does not stop the caller, so a missing name still returns null.
    auto* b = form.template findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name;
    return b;
}

template <class Form>
QLineEdit* editOf(Form& form, const char* name) {
    auto* e = form.template findChild<QLineEdit*>(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
}

template <class Form>
QListWidget* listOf(Form& form, const char* name) {
    auto* l = form.template findChild<QListWidget*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l;
}

// A message box read back as the editor message it shows.
inline EditorMessage messageOf(const ScriptedPrompts::Shown& box) {
    EditorMessage m;
    switch (box.icon) {
    case Prompts::Icon::Information: m.icon = EditorMessage::Icon::Information; break;
    case Prompts::Icon::Warning: m.icon = EditorMessage::Icon::Exclamation; break;
    case Prompts::Icon::Critical: m.icon = EditorMessage::Icon::Critical; break;
    // Neither has an editor icon, so m keeps its default.
    case Prompts::Icon::None:
    case Prompts::Icon::Question: break;
    }
    m.title = box.title;
    m.text = box.text;
    return m;
}

// Every message box `prompts` shows lands in `messages`, read back as above.
inline void keepMessages(ScriptedPrompts& prompts, std::vector<EditorMessage>& messages) {
    // The callback holds messages by reference, so the vector must outlive the prompts' use of it;
    // an earlier onShow is replaced.
    prompts.onShow = [&messages](QWidget*, const ScriptedPrompts::Shown& box) {
        if (box.kind == ScriptedPrompts::Kind::Message) messages.push_back(messageOf(box));
    };
}

inline QStringList rows(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

}  // namespace quendara::test

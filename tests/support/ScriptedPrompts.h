#pragma once

// The scripted player every form test answers the game's boxes with. Each box
// is recorded; questions, input boxes and choosers take their answers from
// the script in order. A box the script has no answer for fails the test,
// naming its title and text, unless the test gave an answer for every such
// box (`decide`, `whenDry`, `echoProposed`, `dryPath`).

#include <gtest/gtest.h>

#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/ui/Prompts.h"

namespace quendara::test {

class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Question, Text, File, Folder };
    struct Shown {
        Kind kind;
        std::string title;
        std::string text;  // the message, question or label
        Icon icon = Icon::None;
        std::string details;  // a message's details; an input box's proposed text; a chooser's start folder
        Buttons buttons = Buttons::YesNo;
        Answer byDefault = Answer::Yes;  // a question's button Enter presses
    };

    void inform(QWidget* parent, const QString& title, const QString& text, Icon icon,
                const QString& details) override {
        record(parent, {Kind::Message, s(title), s(text), icon, s(details)});
    }
    Answer ask(QWidget* parent, const QString& title, const QString& text, Buttons buttons, Icon icon,
               Answer byDefault) override {
        record(parent, {Kind::Question, s(title), s(text), icon, {}, buttons, byDefault});
        if (!answers.empty()) return take(answers);
        if (decide) return decide(shown.back());
        if (whenDry) return *whenDry;
        unexpected("question", title, text);
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    std::optional<QString> askText(QWidget* parent, const QString& title, const QString& label,
                                   const QString& proposed) override {
        record(parent, {Kind::Text, s(title), s(label), Icon::None, s(proposed)});
        if (!texts.empty()) return take(texts);
        if (echoProposed) return proposed;
        unexpected("input box", title, label);
        return std::nullopt;
    }
    QString chooseFile(QWidget* parent, const QString& title, const QString& startFolder, const QString&) override {
        record(parent, {Kind::File, s(title), {}, Icon::None, s(startFolder)});
        return choose("file chooser", title);
    }
    QString chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) override {
        record(parent, {Kind::Folder, s(title), {}, Icon::None, s(startFolder)});
        return choose("folder chooser", title);
    }
    bool openUrl(const QUrl& url) override {
        opened.push_back(url.toString().toStdString());
        return urlsOpen;
    }

    // The texts of every box shown, in order.
    std::vector<std::string> said() const {
        std::vector<std::string> out;
        for (const Shown& b : shown) out.push_back(b.text);
        return out;
    }
    // The texts of the boxes of one kind.
    std::vector<std::string> said(Kind kind) const {
        std::vector<std::string> out;
        for (const Shown& b : shown)
            if (b.kind == kind) out.push_back(b.text);
        return out;
    }
    // What the input boxes proposed, in order.
    std::vector<std::string> proposed() const {
        std::vector<std::string> out;
        for (const Shown& b : shown)
            if (b.kind == Kind::Text) out.push_back(b.details);
        return out;
    }

    std::vector<Shown> shown;
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> texts;
    std::deque<QString> paths;  // files and folders, in order
    // What every question past the script is answered; unset, such a question fails the test.
    std::optional<Answer> whenDry;
    // Answers the questions past the script, before `whenDry`: for a test
    // whose answer depends on the question or changes as it goes.
    std::function<Answer(const Shown&)> decide;
    // An input box past the script takes what it proposes.
    bool echoProposed = false;
    // What every chooser past the script returns ("" for Cancel).
    std::optional<QString> dryPath;
    bool urlsOpen = true;             // false: the machine has no browser launcher
    std::vector<std::string> opened;  // the links handed to the desktop
    // Called as each box shows, with the form it belongs to.
    std::function<void(QWidget* parent, const Shown&)> onShow;

private:
    static std::string s(const QString& q) { return q.toStdString(); }
    void record(QWidget* parent, Shown s) {
        shown.push_back(std::move(s));
        if (onShow) onShow(parent, shown.back());
    }
    static void unexpected(const char* kind, const QString& title, const QString& text) {
        ADD_FAILURE() << "unexpected " << kind << " \"" << title.toStdString() << "\": " << text.toStdString();
    }
    QString choose(const char* kind, const QString& title) {
        if (!paths.empty()) return take(paths);
        if (dryPath) return *dryPath;
        unexpected(kind, title, {});
        return {};
    }
    template <class T>
    static T take(std::deque<T>& queue) {
        T t = std::move(queue.front());
        queue.pop_front();
        return t;
    }
};

}  // namespace quendara::test

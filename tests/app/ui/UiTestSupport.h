#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <deque>
#include <string>
#include <vector>

#include "app/ui/Dialogs.h"

namespace quendara::test {

// Records every box and answers from a script (Yes when the script is dry).
class FakeDialogs final : public quendara::Dialogs {
public:
    struct Shown {
        std::string title;
        std::string text;
        Icon icon;
    };
    void message(QWidget*, const QString& title, const QString& text, Icon icon) override {
        shown.push_back({title.toStdString(), text.toStdString(), icon});
    }
    bool askYesNo(QWidget*, const QString& title, const QString& text) override {
        shown.push_back({title.toStdString(), text.toStdString(), Icon::None});
        if (answers.empty()) {
            return true;
        }
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::optional<QString> askText(QWidget*, const QString& title, const QString& label,
                                   const QString& proposed) override {
        shown.push_back({title.toStdString(), label.toStdString(), Icon::None});
        proposedTexts.push_back(proposed.toStdString());
        if (textAnswers.empty()) {
            return std::nullopt;
        }
        auto a = textAnswers.front();
        textAnswers.pop_front();
        return a;
    }

    bool openUrl(const QUrl& url) override {
        opened.push_back(url.toString().toStdString());
        return urlsOpen;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& s : shown) {
            out.push_back(s.text);
        }
        return out;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
    bool urlsOpen = true;  // false: the machine has no browser launcher
    std::deque<std::optional<QString>> textAnswers;
    std::vector<std::string> proposedTexts;
    std::vector<std::string> opened;
};

// A left click at a point of the widget.
inline void click(QWidget* w, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

// A left click inside the widget.
inline void click(QWidget* w) { click(w, QPointF(w->width() / 2.0, w->height() / 2.0)); }

}  // namespace quendara::test

#pragma once

// A driver that answers the game's windows as a player would, from a timer
// that keeps ticking inside every nested event loop a modal form runs.
//
// Each form it may meet has an entry: `on` for a form that runs a session
// of its own (a match, the line-ups; looked at on every tick it is shown),
// `answers` for a form a player answers with a few clicks (the answer is
// given again every few ticks while the form stays up). Message boxes are
// accepted. A modal form with neither fails the test at once, naming the
// form and its buttons; so does an answered form that will not close and
// any modal form that shows nothing new for a long while. After a failure
// the driver closes every form it can so the test returns to its body and
// stops there.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quendara::test {

// Clicks from the event loop, never from inside the caller: a click that
// opens a modal form returns only when the form closes.
inline void later(QAbstractButton* b) {
    QPointer<QAbstractButton> guard(b);
    QTimer::singleShot(0, b, [guard] {
        if (guard && guard->isEnabled()) guard->click();
    });
}

// The window's visible buttons, "(off)" after those not offered.
inline std::string buttonsOf(QWidget* w) {
    std::string names;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        const std::string name = b->objectName().isEmpty() ? b->text().toStdString() : b->objectName().toStdString();
        names += " " + name + (b->isEnabled() ? "" : "(off)");
    }
    return names.empty() ? " none" : names;
}

inline std::string describe(QWidget* w) {
    return w->objectName().toStdString() + " (\"" + w->windowTitle().toStdString() + "\"), buttons:" + buttonsOf(w);
}

class RoadDriver : public QObject {
public:
    // A player's answer to a form; `attempt` counts from 0 for the form.
    using Answer = std::function<void(QWidget* form, int attempt)>;

    // An answered form is answered again this many ticks apart while it
    // stays up. It fails when this many answers in a row change nothing on
    // it (a refused close), or after this many answers in all (a cycle).
    static constexpr int kAnswerSpacing = 20;
    static constexpr int kMaxAnswers = 6;
    static constexpr int kMaxAnswersInAll = 400;
    // A modal form whose look has not changed over this many ticks is taken
    // as stuck. Ticks, not time: a slow machine only ticks less often.
    static constexpr int kLookEvery = 50;
    static constexpr int kStuckLooks = 40;
    // After a failure, the forms have this many ticks to unwind before the
    // program stops, so a form that cannot be closed never hangs the run.
    static constexpr int kUnwindTicks = 3000;

    RoadDriver() {
        fail_ = [](const std::string& why) { ADD_FAILURE() << why; };
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, &RoadDriver::tick);
        timer_.start();
    }

    // Clicks the first of the named buttons that is shown and offered; with
    // none offered, closes the form when `thenClose`.
    static Answer clickFirst(std::initializer_list<const char*> names, bool thenClose = false) {
        std::vector<QString> list(names.begin(), names.end());
        return [list, thenClose](QWidget* form, int attempt) {
            for (const QString& name : list) {
                auto* b = form->findChild<QAbstractButton*>(name);
                if (b != nullptr && b->isVisible() && b->isEnabled()) {
                    later(b);
                    return;
                }
            }
            if (thenClose) closeBox()(form, attempt);
        };
    }

    // Closes the form as its close box does.
    static Answer closeBox() {
        return [](QWidget* form, int) {
            QPointer<QWidget> guard(form);
            QTimer::singleShot(0, form, [guard] {
                if (guard) guard->close();
            });
        };
    }

    // Forms looked at on every tick they are shown.
    std::map<std::string, std::function<void(QWidget*)>> on;
    // Forms a player answers with a click or two.
    std::map<std::string, Answer> answers;
    // Every message box, "title: text".
    std::vector<std::string> boxes;
    // Every answered form met.
    std::set<std::string> met;

    // Where a failure goes (a test of the driver itself takes it).
    void onFailure(std::function<void(const std::string&)> f) { fail_ = std::move(f); }
    void fail(const std::string& why) {
        if (failed()) return;
        failure_ = why;
        std::fprintf(stderr, "road: FAILED: %s\n", why.c_str());
        std::fflush(stderr);
        fail_(why);
    }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    void tick() {
        if (failed()) {
            unwind();
            return;
        }
        const std::vector<QWidget*> shown = shownWindows();
        for (QWidget* w : shown) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                answer(box);
                continue;
            }
            const auto h = on.find(w->objectName().toStdString());
            if (h != on.end()) h->second(w);
            if (failed()) return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != lastModal_) {
            lastModal_ = modal;
            lastLook_ = 0;
            sameLooks_ = 0;
            ticksUp_ = 0;
            if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr)
                std::fprintf(stderr, "road:   %s\n", modal->objectName().toStdString().c_str());
        }
        if (modal != nullptr && ++ticksUp_ % kLookEvery == 0) {
            const std::size_t now = look(modal);
            sameLooks_ = now == lastLook_ ? sameLooks_ + 1 : 0;
            lastLook_ = now;
            if (sameLooks_ >= kStuckLooks) {
                fail("the form " + describe(modal) + " shows nothing new and does not close");
                return;
            }
        }
        if (modal == nullptr) {
            // A dialog the week left up without holding the event loop.
            for (QWidget* w : shown) {
                if (modal == nullptr && qobject_cast<QDialog*>(w) != nullptr &&
                    qobject_cast<QMessageBox*>(w) == nullptr && on.count(w->objectName().toStdString()) == 0)
                    modal = w;
            }
        }
        if (modal == nullptr || qobject_cast<QMessageBox*>(modal) != nullptr) return;
        const std::string name = modal->objectName().toStdString();
        if (on.count(name) > 0) return;
        const auto a = answers.find(name);
        if (a == answers.end()) {
            fail("no answer for the form " + describe(modal));
            return;
        }
        met.insert(name);
        const int ticks = modal->property("driverTicks").toInt();
        modal->setProperty("driverTicks", ticks + 1);
        if (ticks % kAnswerSpacing != 0) return;
        const int attempt = ticks / kAnswerSpacing;
        const auto now = static_cast<qulonglong>(look(modal));
        const int still = attempt > 0 && modal->property("driverLook").toULongLong() == now
                              ? modal->property("driverStill").toInt() + 1
                              : 0;
        modal->setProperty("driverLook", now);
        modal->setProperty("driverStill", still);
        if (still >= kMaxAnswers || attempt >= kMaxAnswersInAll) {
            fail("the form " + describe(modal) + " is still up after " + std::to_string(attempt) + " answers" +
                 (still >= kMaxAnswers ? ", the last " + std::to_string(still) + " changing nothing" : ""));
            return;
        }
        std::fprintf(stderr, "road:   answer %s (%d)\n", name.c_str(), attempt);
        a->second(modal, attempt);
    }

    // The shown windows by name: Qt lists them in no fixed order, and the
    // driver must act in the same order on every run.
    static std::vector<QWidget*> shownWindows() {
        std::vector<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) shown.push_back(w);
        }
        std::stable_sort(shown.begin(), shown.end(),
                         [](QWidget* a, QWidget* b) { return a->objectName() < b->objectName(); });
        return shown;
    }

    void answer(QMessageBox* box) {
        // Marked on the box itself: a later box may reuse a freed one's address.
        if (box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        boxes.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
        std::fprintf(stderr, "road:   box %s\n", boxes.back().c_str());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (yes == nullptr) yes = box->button(QMessageBox::Ok);
        if (yes == nullptr) yes = box->defaultButton();
        if (yes == nullptr && !box->buttons().isEmpty()) yes = box->buttons().front();
        later(yes);
    }

    // What a player sees of the form, as one number.
    static std::size_t look(QWidget* w) {
        std::string all = w->windowTitle().toStdString();
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible()) continue;
            if (auto* l = qobject_cast<QLabel*>(c)) all += "|" + l->text().toStdString();
            if (auto* b = qobject_cast<QAbstractButton*>(c))
                all += "|" + b->text().toStdString() + (b->isEnabled() ? "+" : "-");
            if (auto* e = qobject_cast<QLineEdit*>(c)) all += "|" + e->text().toStdString();
            if (auto* p = qobject_cast<QProgressBar*>(c)) all += "|" + std::to_string(p->value());
            if (auto* v = qobject_cast<QAbstractItemView*>(c); v != nullptr && v->model() != nullptr) {
                const QModelIndex first = v->model()->index(0, 0);
                all += "|" + std::to_string(v->model()->rowCount()) + ":" + first.data().toString().toStdString();
            }
        }
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t->isVisible()) all += "#" + t->objectName().toStdString();
        }
        return std::hash<std::string>{}(all);
    }

    // After a failure: every form closed, refusals or not, so the nested
    // loops return and the test stops where it waits.
    void unwind() {
        if (++unwindTicks_ > kUnwindTicks) {
            std::fprintf(stderr, "road: the forms did not close after the failure; stopping: %s\n", failure_.c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        if (unwindTicks_ % 5 != 1) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || (w->windowModality() == Qt::NonModal && qobject_cast<QDialog*>(w) == nullptr))
                continue;
            QPointer<QWidget> guard(w);
            QTimer::singleShot(0, w, [guard] {
                if (!guard) return;
                if (auto* d = qobject_cast<QDialog*>(guard.data())) {
                    d->done(QDialog::Rejected);
                } else {
                    guard->close();
                    if (guard) guard->hide();
                }
            });
        }
    }

    QTimer timer_;
    std::function<void(const std::string&)> fail_;
    std::string failure_;
    QWidget* lastModal_ = nullptr;
    std::size_t lastLook_ = 0;
    int sameLooks_ = 0;
    int ticksUp_ = 0;
    int unwindTicks_ = 0;
};

}  // namespace quendara::test

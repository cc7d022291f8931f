#pragma once

// The message boxes of the draft and scouting forms, replaced in tests, and
// the named label both build their panels of.

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace quendara {

struct MarketDialogs {
    std::function<void(QWidget*, const QString& title, const QString& text)> information;
    // OK and Cancel, with the question icon or none; true for OK.
    std::function<bool(QWidget*, const QString& title, const QString& text, bool questionIcon)> askOkCancel;
};

// The real boxes wherever `dialogs` leaves one out.
MarketDialogs withMessageBoxes(MarketDialogs dialogs);

// A label with its control name, for the tests' findChild.
QLabel* namedLabel(const char* name, const QString& text = {});

}  // namespace quendara

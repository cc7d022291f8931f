#pragma once

// The draft and scouting forms' message boxes, recorded; every question is
// answered with `answer`.

#include <QString>
#include <vector>

#include "market/ui/MarketDialogs.h"

namespace quendara::test {

struct MarketBoxes {
    std::vector<QString> shown;
    std::vector<QString> asked;
    bool answer = true;
    MarketDialogs dialogs() {
        return {[this](QWidget*, const QString&, const QString& text) { shown.push_back(text); },
                [this](QWidget*, const QString&, const QString& text, bool) {
                    asked.push_back(text);
                    return answer;
                }};
    }
};

}  // namespace quendara::test

/*
 * Gives a form under test a Prompts that replies from a flag, which a test may flip between
 * questions, and hands back the recorded texts as QStrings ready to compare with widget text.
 */
#pragma once

// The draft and scouting forms' boxes, scripted and recorded; every question
// is answered with `answer`.

#include <QString>
#include <vector>

#include "support/ScriptedPrompts.h"

namespace quendara::test {

struct MarketBoxes {
    MarketBoxes() {
        prompts.decide = [this](const ScriptedPrompts::Shown&) {
            return answer ? Prompts::Answer::Yes : Prompts::Answer::No;
        };
    }
    // The decide callback holds this, so a copy would go on reading the answer of the object it
    // was copied from.
    MarketBoxes(const MarketBoxes&) = delete;
    MarketBoxes& operator=(const MarketBoxes&) = delete;

    Prompts& dialogs() { return prompts; }
    std::vector<QString> shown() const { return of(ScriptedPrompts::Kind::Message); }
    std::vector<QString> asked() const { return of(ScriptedPrompts::Kind::Question); }

    ScriptedPrompts prompts;
    bool answer = true;

private:
    std::vector<QString> of(ScriptedPrompts::Kind kind) const {
        std::vector<QString> out;
        for (const std::string& t : prompts.said(kind)) out.push_back(QString::fromStdString(t));
        return out;
    }
};

}  // namespace quendara::test

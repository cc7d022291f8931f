#pragma once

// The named label the draft and scouting forms build their panels of.

#include <QString>

class QLabel;

namespace quendara {

// A label with its control name, for the tests' findChild.
QLabel* namedLabel(const char* name, const QString& text = {});

}  // namespace quendara

#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace quendara::stats {

// How the browser's forms tell the user something: a warning box by
// default; tests record instead.
using StatsMessage = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
StatsMessage warningBox();

}  // namespace quendara::stats

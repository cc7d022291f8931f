#pragma once

// What the stats forms' tests share: the messages a form shows, kept, and
// pictures of the forms.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "stats/ui/StatsMessages.h"

namespace quendara::test {

struct Messages {
    std::vector<std::string> texts;
    stats::StatsMessage fn() {
        return [this](QWidget*, const QString&, const QString& text) { texts.push_back(text.toStdString()); };
    }
};

// Saves a picture of the form when QUENDARA_SHOTS names a folder.
inline void shoot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("QUENDARA_SHOTS")) w.grab().save(QString(dir) + "/" + name + ".png");
}

}  // namespace quendara::test

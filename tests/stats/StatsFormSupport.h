#pragma once

// What the stats forms' tests share: the scripted player that reads the
// forms' boxes, and pictures of the forms.

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/ScriptedPrompts.h"

namespace quendara::test {

// Saves a picture of the form when QUENDARA_SHOTS names a folder.
inline void shoot(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("QUENDARA_SHOTS")) w.grab().save(QString(dir) + "/" + name + ".png");
}

}  // namespace quendara::test

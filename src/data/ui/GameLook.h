#pragma once

#include <QString>

namespace quendara {

// Colours a form needs beyond the application's style, named by the
// palette's roles so that they follow the game's one look.

// A label used as a tab: the one shown highlighted, the others as buttons.
inline QString tabLabelStyle(bool shown) {
    return shown ? QStringLiteral("background-color: palette(highlight); color: palette(highlighted-text);"
                                  " font-weight: bold; padding: 4px;")
                 : QStringLiteral("background-color: palette(button); color: palette(button-text); padding: 4px;");
}

}  // namespace quendara

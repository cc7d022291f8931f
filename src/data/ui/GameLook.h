#pragma once

#include <QColor>
#include <QString>

namespace quendara {

// Colours a form needs beyond the application's style, named by the
// palette's roles so that they follow the game's one look.

// A label used as a tab: the one shown highlighted, the others as buttons.
inline QString tabLabelStyle(bool shown) {
    return shown ? QStringLiteral(
                       "background-color: palette(highlight); color: palette(highlighted-text);"
                       " font-weight: bold; padding: 4px;")
                 : QStringLiteral("background-color: palette(button); color: palette(button-text); padding: 4px;");
}

// The one look of a note that stands where a list or grid has nothing to
// show and says why.
inline QString emptyNoteStyle() { return QStringLiteral("color: palette(dark); font-style: italic;"); }

// A label that opens something when clicked reads as a link; greyed, and
// not underlined, while it cannot be clicked yet.
inline QString linkLabelStyle() {
    return QStringLiteral(
        "QLabel { color: palette(link); text-decoration: underline; }"
        " QLabel:disabled { color: palette(dark); text-decoration: none; }");
}

// Cells whose colour carries a meaning, in tints of the game's own colours
// so that black text reads on them: good in the grass, bad in a brick, the
// strongest of each a shade deeper, and a caution in the cream's yellow.
inline QColor goodCell() { return QColor(196, 226, 200); }
inline QColor bestCell() { return QColor(140, 196, 152); }
inline QColor badCell() { return QColor(240, 200, 188); }
inline QColor worstCell() { return QColor(222, 150, 130); }
inline QColor cautionCell() { return QColor(250, 238, 180); }

}  // namespace quendara

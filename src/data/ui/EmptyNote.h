#pragma once

// The game's one note for a list, grid or value with nothing to show: a
// short text in the note style (emptyNoteStyle) that says why, in place of
// a blank, a dash or a stray "N/A".

#include <QString>

class QAbstractItemView;
class QLabel;

namespace quendara {

// A note over the view's empty space, shown whenever its model holds no
// rows and hidden as soon as it holds one.
QLabel* addEmptyNote(QAbstractItemView* view, const QString& text);

// A value label shows `value`, or, while that is empty, `note` as a note.
void showValueOrNote(QLabel* label, const QString& value, const QString& note);

}  // namespace quendara

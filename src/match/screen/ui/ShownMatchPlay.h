#pragma once

// How every shown match ends on its game form, the practice match's and
// the user's career match alike.

#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace quendara {

class GameForm;

// Runs `play` (set the match up on `form` and play it) and then lets the
// form go once the user has left it. A failure is shown over `owner` under
// `title` and the form goes at once.
void playOnForm(GameForm* form, const QPointer<QWidget>& owner, const QString& title,
                const std::function<void()>& play);

}  // namespace quendara

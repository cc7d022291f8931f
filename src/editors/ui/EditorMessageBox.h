#pragma once

// How the editor forms show what their operations return.

#include <functional>

#include "editors/EditorMessage.h"

class QWidget;

namespace quendara {

// Shows the message in a message box with an OK button.
void showEditorMessage(QWidget* parent, const EditorMessage& message);

// What a form calls to show a message; tests replace it to read them.
using MessageSink = std::function<void(const EditorMessage&)>;

}  // namespace quendara

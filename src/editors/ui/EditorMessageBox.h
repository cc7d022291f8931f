#pragma once

// How the editor forms show what their operations return.

#include "data/ui/Prompts.h"
#include "editors/EditorMessage.h"

class QWidget;

namespace quendara {

// Shows the message in a box with an OK button.
void showEditorMessage(Prompts& prompts, QWidget* parent, const EditorMessage& message);

}  // namespace quendara

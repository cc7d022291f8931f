/*
 * Shows an editor's message through the shared prompts, converting its title, text and icon to
 * what they take.
 */
#include "editors/ui/EditorMessageBox.h"

#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"

namespace quendara {

namespace {

Prompts::Icon promptIcon(EditorMessage::Icon icon) {
    switch (icon) {
    // Leaves the switch for the final return, which also serves a value outside the enumeration.
    // An Exclamation becomes a Warning.
    case EditorMessage::Icon::None: break;
    case EditorMessage::Icon::Information: return Prompts::Icon::Information;
    case EditorMessage::Icon::Exclamation: return Prompts::Icon::Warning;
    case EditorMessage::Icon::Critical: return Prompts::Icon::Critical;
    }
    return Prompts::Icon::None;
}

}  // namespace

void showEditorMessage(Prompts& prompts, QWidget* parent, const EditorMessage& message) {
    prompts.inform(parent, toQString(message.title), messageText(message.text.c_str()), promptIcon(message.icon));
}

}  // namespace quendara

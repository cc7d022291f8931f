#pragma once

// What an editor operation tells the user. The logic returns it; the form
// shows it in a message box.

#include <iosfwd>
#include <optional>
#include <string>

namespace quendara {

struct EditorMessage {
    enum class Icon { None, Information, Exclamation, Critical };
    Icon icon = Icon::None;
    std::string title;  // empty: a plain box without title
    std::string text;

    bool operator==(const EditorMessage&) const = default;
};

// Icon, title and text by name, for test failures.
void PrintTo(const EditorMessage& m, std::ostream* os);

// The result of an operation: nothing to say, or a message.
using EditorOutcome = std::optional<EditorMessage>;

}  // namespace quendara

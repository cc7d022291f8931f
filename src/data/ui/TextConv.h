#pragma once

#include <QString>
#include <optional>
#include <string>

namespace quendara {

// The one conversion forms use between the logic's Windows-1252 text and Qt.
QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);

// A name the user typed, in the logic's text. A letter the game's files
// cannot keep is never turned into "?": untypableName gives the message
// to show (nameFromTyped's), and typedName throws it as a GameError.
std::optional<std::string> untypableName(const QString& text);
std::string typedName(const QString& text);

}  // namespace quendara

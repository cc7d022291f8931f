#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quendara {

// The one conversion forms use between the logic's Windows-1252 text and Qt.
QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);

// Text the player typed into any box, in the logic's text. A letter the
// game's files cannot keep is never turned into "?": untypableText gives
// the one message every form shows for it (nameFromTyped's), and typedText
// throws it as a GameError.
std::optional<std::string> untypableText(const QString& text);
std::string typedText(const QString& text);
// The same for one box, the refusal naming it (its caption) and what was
// typed.
std::string typedText(const QString& text, std::string_view field);
// The first of several boxes' texts that would be refused.
std::optional<std::string> untypableText(std::initializer_list<QString> texts);

}  // namespace quendara

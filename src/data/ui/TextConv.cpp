/*
 * Converts between Qt strings and Windows-1252 text by way of UTF-8, and turns typed text away
 * when an exact conversion fails.
 */
#include "data/ui/TextConv.h"

#include "data/FileNames.h"
#include "data/GameError.h"
#include "data/NameChecks.h"
#include "data/TextCodec.h"

namespace quendara {

QString toQString(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

std::string fromQString(const QString& text) { return utf8ToCp1252(text.toStdString()); }

std::optional<std::string> untypableText(const QString& text) {
    const std::string utf8 = text.toStdString();
    if (utf8ToCp1252Exact(utf8)) return std::nullopt;
    return nameFromTyped(utf8).problem;
}

// The check comes before the conversion, since fromQString itself reports no letter it could not
// keep.
std::string typedText(const QString& text) {
    if (auto problem = untypableText(text)) throw GameError(*problem);
    return fromQString(text);
}

std::string typedText(const QString& text, std::string_view field) {
    if (untypableText(text)) throw GameError(untypableMessage(field, text.toStdString()));
    return fromQString(text);
}

// Stops at the first refusal in the order given; an empty list gives nothing.
std::optional<std::string> untypableText(std::initializer_list<QString> texts) {
    for (const QString& t : texts) {
        if (auto problem = untypableText(t)) return problem;
    }
    return std::nullopt;
}

}  // namespace quendara

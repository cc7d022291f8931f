/*
 * Turns a caught exception into the text of a message box and shows it through the prompts. Both
 * reporting calls end in the same report text, which falls back on the name of the work when the
 * error has no words.
 */
#include "data/ui/Failure.h"

#include "data/ui/TextConv.h"

namespace quendara {

QString messageText(const char* what) {
    // A system error (a path in it) is UTF-8; the game's own words are Windows-1252.
    const QString utf8 = QString::fromUtf8(what);
    // Bytes that are not valid UTF-8 decode to the replacement character, as a lone 0xE9 does,
    // which marks the text as Windows-1252.
    return utf8.contains(QChar::ReplacementCharacter) ? toQString(what) : utf8;
}

QString failureText(const std::exception& e, const QString& lead, const QString& close) {
    return lead + messageText(e.what()) + close;
}

QString failureReport(const QString& doing, const std::exception& e, const QString& lead, const QString& close) {
    // Trimming makes a message of only spaces count as empty.
    if (messageText(e.what()).trimmed().isEmpty()) {
        return lead + doing + QStringLiteral(" failed.") + close;
    }
    return failureText(e, lead, close);
}

void reportFailure(Prompts& prompts, QWidget* parent, const QString& doing, const std::exception& e,
                   const QString& lead, const QString& close, Prompts::Icon icon) {
    prompts.inform(parent, doing, failureReport(doing, e, lead, close), icon);
}

void reportFailure(QWidget* parent, const QString& doing, const std::exception& e, const QString& lead,
                   const QString& close) {
    reportFailure(qtPrompts(), parent, doing, e, lead, close);
}

}  // namespace quendara

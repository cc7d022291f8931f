#include "data/ui/Failure.h"

#include "data/ui/Prompts.h"
#include "data/ui/TextConv.h"

namespace quendara {

QString messageText(const char* what) {
    // A system error (a path in it) is UTF-8; the game's own words are Windows-1252.
    const QString utf8 = QString::fromUtf8(what);
    return utf8.contains(QChar::ReplacementCharacter) ? toQString(what) : utf8;
}

QString failureText(const std::exception& e, const QString& lead, const QString& close) {
    return lead + messageText(e.what()) + close;
}

void showFailure(QWidget* parent, const QString& title, const std::exception& e, const QString& lead,
                 const QString& close) {
    showMessage(parent, title, failureText(e, lead, close), QMessageBox::Warning);
}

}  // namespace quendara

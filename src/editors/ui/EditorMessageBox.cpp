#include "editors/ui/EditorMessageBox.h"

#include <QMessageBox>

#include "data/ui/Failure.h"
#include "data/ui/TextConv.h"

namespace quendara {

void showEditorMessage(QWidget* parent, const EditorMessage& message) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case EditorMessage::Icon::None: icon = QMessageBox::NoIcon; break;
    case EditorMessage::Icon::Information: icon = QMessageBox::Information; break;
    case EditorMessage::Icon::Exclamation: icon = QMessageBox::Warning; break;
    case EditorMessage::Icon::Critical: icon = QMessageBox::Critical; break;
    }
    QMessageBox box(icon, toQString(message.title), messageText(message.text.c_str()), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace quendara

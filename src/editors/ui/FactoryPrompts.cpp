/*
 * Asks for a script or a folder with Qt's own file dialogs, which return a null string, and so an
 * empty one, on cancel.
 */
#include "editors/ui/FactoryPrompts.h"

#include <QFileDialog>

namespace quendara {

QString QtFactoryPrompts::chooseScript(QWidget* parent, const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), startFolder,
                                        QStringLiteral("Player factory scripts (*.qzs)"));
}

QString QtFactoryPrompts::chooseFolder(QWidget* parent, const QString& title, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent, title, startFolder);
}

}  // namespace quendara

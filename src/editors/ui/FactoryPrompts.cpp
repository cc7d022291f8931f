#include "editors/ui/FactoryPrompts.h"

#include <QFileDialog>

namespace quendara {

QString QtFactoryPrompts::chooseScript(QWidget* parent, const QString& startFolder) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), startFolder,
                                        QStringLiteral("Player factory scripts (*.qzs)"));
}

}  // namespace quendara

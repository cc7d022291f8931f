/*
 * Makes a parentless QLabel whose object name findChild can look up.
 */
#include "market/ui/MarketLabels.h"

#include <QLabel>

namespace quendara {

QLabel* namedLabel(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

}  // namespace quendara

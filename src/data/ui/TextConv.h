#pragma once

#include <QString>
#include <string>

namespace quendara {

// The one conversion forms use between the logic's Windows-1252 text and Qt.
QString toQString(const std::string& cp1252);
std::string fromQString(const QString& text);

}  // namespace quendara

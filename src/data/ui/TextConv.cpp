#include "data/ui/TextConv.h"

#include "data/TextCodec.h"

namespace quendara {

QString toQString(const std::string& cp1252) { return QString::fromStdString(cp1252ToUtf8(cp1252)); }

std::string fromQString(const QString& text) { return utf8ToCp1252(text.toStdString()); }

}  // namespace quendara

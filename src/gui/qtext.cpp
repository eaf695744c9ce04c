#include "gui/qtext.h"

#include "platform/cp1252.h"

namespace gui {

QString toQt(const std::string& cp1252) { return QString::fromStdString(plat::cp1252ToUtf8(cp1252)); }

std::string fromQt(const QString& text) { return plat::utf8ToCp1252(text.toStdString()); }

}  // namespace gui

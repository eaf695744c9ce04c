#pragma once
// Texts cross into Qt here: the program keeps CP1252 bytes, Qt keeps UTF-16.

#include <QString>
#include <string>

namespace gui {

QString toQt(const std::string& cp1252);
// Characters outside CP1252 become "?".
std::string fromQt(const QString& text);

}  // namespace gui

#pragma once
// The rules speak English (they are plain C++ without Qt): every text they hand to the windows
// through the Frontend seam is translated here, on its way to the screen. A fixed text is looked
// up as it is; a text built around names and numbers is matched against the English patterns
// below ("%1 is the Winner ..."), and its translated pattern is filled with the same pieces. A
// text no pattern knows (a new one, or a player's name) is shown as it came.

#include <QString>
#include <string>

namespace mesk {

QString CoreText(const std::string& english);
QString CoreText(const QString& english);

} // namespace mesk

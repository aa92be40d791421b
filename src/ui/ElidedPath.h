#pragma once
// A file's path shortened to a width: the folder gives way, the file's name never does, since the
// name is the part a player reads to see that the right file was chosen.

#include <QString>

class QFontMetrics;

namespace mesk {

// The path as it is when it fits `width` pixels in `metrics`; else its folder elided in the middle
// before the whole file name; else the file name alone; only a name wider than `width` by itself
// loses its middle.
QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width);

} // namespace mesk

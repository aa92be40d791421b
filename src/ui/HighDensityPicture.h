#pragma once
// Pictures for screens of any pixel ratio. Beside a picture file NAME.EXT may lie NAME@2x.EXT (up
// to @9x), drawn with that many device pixels per window pixel: Qt's naming for high-density
// screens.

#include <QPixmap>
#include <QString>

namespace mesk {

// The picture in `path` for a screen of pixel ratio `ratio`, with that pixel ratio: the variant
// of the nearest ratio at or above the screen's, else the largest there is, enlarged or reduced
// smoothly when its ratio is not the screen's. Null when no variant can be read.
QPixmap LoadPictureForRatio(const QString& path, qreal ratio);

} // namespace mesk

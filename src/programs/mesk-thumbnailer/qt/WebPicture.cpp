#include "WebPicture.h"

#include <QBuffer>
#include <QImage>

#include "services/qt/SafeFile.h"
#include "web/qt/MapRenderer.h"

namespace mesk {

bool WriteWebPicture(const ProgramState& state, int size, const std::string& path,
                     std::string& error) {
    QImage map(state.MapWidth, state.MapHeight, QImage::Format_RGB32);
    RedrawWeb(map, state, MapColors{});
    // At least one pixel each way: a tiny size must still give a picture, never an empty one.
    const QSize fitted = map.size().scaled(size, size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const QImage picture =
        fitted == map.size() ? map
                             : map.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    // Through the program's own atomic write, so a killed run leaves no copy under a name that
    // could be someone else's beside the thumbnail.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        error = "the picture could not be made";
        return false;
    }
    if (!WriteWholeFile(path, png.toStdString())) {
        error = "could not be written";
        return false;
    }
    return true;
}

} // namespace mesk

#include "WebPicture.h"

#include <QImage>
#include <QSaveFile>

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

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG") || !file.commit()) {
        error = file.errorString().toStdString();
        return false;
    }
    return true;
}

} // namespace mesk

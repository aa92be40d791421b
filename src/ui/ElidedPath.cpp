#include "ui/ElidedPath.h"

#include <QDir>
#include <QFontMetrics>

namespace mesk {

QString ElidedPath(const QString& path, const QFontMetrics& metrics, int width) {
    const QString shown = QDir::toNativeSeparators(path);
    if (metrics.horizontalAdvance(shown) <= width) {
        return shown;
    }
    const qsizetype cut = shown.lastIndexOf(QDir::separator()) + 1;
    const QString name = shown.mid(cut);
    const QString folder = shown.left(cut);
    const int room = width - metrics.horizontalAdvance(name);
    const QString ellipsis(QChar(0x2026));
    if (room < 0) {
        // A name wider than the whole room (some forty letters here) cannot show whole: it keeps
        // its start and its end, and the tip holds it all.
        return metrics.elidedText(name, Qt::ElideMiddle, width);
    }
    if (folder.isEmpty() || room < metrics.horizontalAdvance(ellipsis + QDir::separator())) {
        return name;
    }
    // The folder's last separator stays, so the name still reads as a file in a folder.
    const QString start = metrics.elidedText(folder.chopped(1), Qt::ElideMiddle,
                                             room - metrics.horizontalAdvance(QDir::separator()));
    return start + QDir::separator() + name;
}

} // namespace mesk

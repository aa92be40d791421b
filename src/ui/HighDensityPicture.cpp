#include "ui/HighDensityPicture.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <vector>

namespace mesk {
namespace {

constexpr int MaxVariant = 9; // the convention's @2x to @9x

QString VariantPath(const QString& path, int ratio) {
    if (ratio == 1) {
        return path;
    }
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : "." + info.suffix();
    const QString base = path.left(path.size() - suffix.size());
    return base + QString("@%1x").arg(ratio) + suffix;
}

} // namespace

QPixmap LoadPictureForRatio(const QString& path, qreal ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        ratio = 1;
    }
    // The smallest variant that needs no enlarging first, then the larger ones, then the smaller
    // ones from the largest down: reducing keeps detail, enlarging only blurs what is there.
    const int wanted = std::clamp(static_cast<int>(std::ceil(ratio - 1e-9)), 1, MaxVariant);
    std::vector<int> order;
    for (int n = wanted; n <= MaxVariant; ++n) {
        order.push_back(n);
    }
    for (int n = wanted - 1; n >= 1; --n) {
        order.push_back(n);
    }
    for (const int n : order) {
        const QString file = VariantPath(path, n);
        if (n > 1 && !QFileInfo::exists(file)) {
            continue;
        }
        QImageReader reader(file);
        QImage image = reader.read();
        if (image.isNull()) {
            continue;
        }
        image.setDevicePixelRatio(n);
        if (n != ratio) {
            const QSize windowSize = image.size() / n;
            image =
                image.scaled(windowSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(ratio);
        }
        return QPixmap::fromImage(image);
    }
    return QPixmap();
}

} // namespace mesk

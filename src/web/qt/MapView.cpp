#include "web/qt/MapView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace mesk {

namespace {
// Three flashes of a quarter second each way, then the mark goes.
constexpr int HintHalfPeriods = 7;
constexpr int HintHalfPeriodMs = 250;
constexpr int HintRadius = 11;
// Just outside a claimed node's own circle.
constexpr int LastClaimRadius = 9;
} // namespace
namespace {

int ButtonNumber(Qt::MouseButtons buttons) {
    int n = 0;
    if (buttons & Qt::LeftButton) {
        n |= 1;
    }
    if (buttons & Qt::RightButton) {
        n |= 2;
    }
    if (buttons & Qt::MiddleButton) {
        n |= 4;
    }
    return n;
}

int ShiftState(Qt::KeyboardModifiers m) {
    int n = 0;
    if (m & Qt::ShiftModifier) {
        n |= 1;
    }
    if (m & Qt::ControlModifier) {
        n |= 2;
    }
    if (m & Qt::AltModifier) {
        n |= 4;
    }
    return n;
}

} // namespace

MapView::MapView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    colors_.Background = palette().color(QPalette::Base);
    colors_.Foreground = palette().color(QPalette::Text);
    hintTimer_.setInterval(HintHalfPeriodMs);
    connect(&hintTimer_, &QTimer::timeout, this, [this] {
        if (--hintFlashes_ <= 0) {
            ShowHint(0, {});
            return;
        }
        update();
    });
}

void MapView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitImage();
}

void MapView::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    // Shown on a screen of another pixel ratio than the one the picture was made for.
    FitImage();
}

void MapView::FitImage() {
    // The picture has the screen's own pixels, so nodes and links are as sharp as the text; its
    // coordinates stay map pixels through the image's pixel ratio.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = contentsRect().size() * ratio;
    if (image_.size() != pixels || image_.devicePixelRatio() != ratio) {
        QImage next(pixels, QImage::Format_RGB32);
        next.setDevicePixelRatio(ratio);
        next.fill(colors_.Background);
        if (!image_.isNull()) {
            QPainter p(&next);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QPointF(0, 0), image_);
        }
        image_ = next;
    }
}

void MapView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
    if (lastShown_) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colors_.Foreground, 2));
        for (const QPoint& at : lastAt_) {
            p.drawEllipse(contentsRect().topLeft() + at, LastClaimRadius, LastClaimRadius);
        }
    }
    if (hintNode_ != 0 && hintFlashes_ % 2 == 1) {
        // Black and white together: seen on every player's colour and on the background.
        const QPoint at = contentsRect().topLeft() + hintAt_;
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        p.drawEllipse(at, HintRadius, HintRadius);
        p.setPen(QPen(Qt::white, 1));
        p.drawEllipse(at, HintRadius, HintRadius);
    }
}

void MapView::ShowLastClaims(bool shown, const QList<QPoint>& at) {
    if (shown == lastShown_ && at == lastAt_) {
        return;
    }
    lastShown_ = shown;
    lastAt_ = at;
    update();
}

void MapView::ShowHint(int16_t node, QPoint at) {
    hintNode_ = node;
    hintAt_ = at;
    hintFlashes_ = node != 0 ? HintHalfPeriods : 0;
    if (node != 0) {
        hintTimer_.start();
    } else {
        hintTimer_.stop();
    }
    update();
}

void MapView::mousePressEvent(QMouseEvent* event) {
    // The rules know left, right and middle; a side or extra button means nothing on the map.
    const int button = ButtonNumber(event->button());
    if (button == 0) {
        event->ignore();
        return;
    }
    const QPointF pos = event->position() - contentsRect().topLeft();
    emit MousePressed(button, ShiftState(event->modifiers()), static_cast<float>(pos.x()),
                      static_cast<float>(pos.y()));
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonNumber(event->button());
    if (button == 0) {
        event->ignore();
        return;
    }
    const QPointF pos = event->position() - contentsRect().topLeft();
    emit MouseReleased(button, ShiftState(event->modifiers()), static_cast<float>(pos.x()),
                       static_cast<float>(pos.y()));
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position() - contentsRect().topLeft();
    emit MouseMoved(ButtonNumber(event->buttons()), ShiftState(event->modifiers()),
                    static_cast<float>(pos.x()), static_cast<float>(pos.y()));
}

void MapView::keyPressEvent(QKeyEvent* event) {
    emit KeyPressed(KeyCodeFromQt(event->key()), ShiftState(event->modifiers()));
    QFrame::keyPressEvent(event);
}

int KeyCodeFromQt(int qtKey) {
    return qtKey == Qt::Key_Delete ? 46 : 0;
}

} // namespace mesk

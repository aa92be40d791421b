#include "web/qt/MapView.h"

#include <QAccessible>
#include <QFocusEvent>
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
// Wider than a last claim's ring and the cursor's, so all three can be told apart on one node.
constexpr int BestClaimRadius = 13;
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

// Keys that move the cursor: they show it at once, wherever the player was before.
bool MovesCursor(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Keys that act at the cursor: while it is hidden they only show it, so that nothing is claimed
// or edited at a place the player has not seen marked.
bool ActsAtCursor(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Insert:
    case Qt::Key_C:
    case Qt::Key_M:
        return true;
    default:
        return false;
    }
}

} // namespace

MapView::MapView(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Before anything that makes Qt build the map's accessible interface, which it then keeps.
    InstallMapAccessibility();
    setAccessibleName(tr("Map"));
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
    if (!bestAt_.isEmpty()) {
        // Red for red's claims, on a white halo that keeps it clear of links and neighbours.
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        for (const QPoint& at : bestAt_) {
            p.setPen(QPen(Qt::white, 4));
            p.drawEllipse(contentsRect().topLeft() + at, BestClaimRadius, BestClaimRadius);
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.drawEllipse(contentsRect().topLeft() + at, BestClaimRadius, BestClaimRadius);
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
    // Drawn over the picture on the screen only: the picture itself never holds the cursor.
    if (CursorDrawn()) {
        PaintCursor(p);
    }
}

void MapView::PaintCursor(QPainter& p) {
    const QColor mark = palette().color(QPalette::Highlight);
    // The focus frame: the border and the picture's outermost pixels, in the highlight colour.
    p.setPen(QPen(mark, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));

    const std::optional<CursorMark> cursor = cursorSource_ ? cursorSource_() : std::nullopt;
    if (!cursor) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QPointF(contentsRect().topLeft()) + QPointF(cursor->Centre);
    if (cursor->OnNode) {
        // A ring clear of the node's own circle, so its colour stays readable.
        p.setPen(QPen(mark, 2));
        p.drawEllipse(centre, 10, 10);
    } else {
        // An open spot: the outline of a node that would go there.
        p.setPen(QPen(mark, 2, Qt::DashLine));
        p.drawEllipse(centre, 6, 6);
        p.drawLine(centre - QPointF(10, 0), centre - QPointF(8, 0));
        p.drawLine(centre + QPointF(8, 0), centre + QPointF(10, 0));
        p.drawLine(centre - QPointF(0, 10), centre - QPointF(0, 8));
        p.drawLine(centre + QPointF(0, 8), centre + QPointF(0, 10));
    }
}

void MapView::AnnounceCursor(int n) {
    const int count = reading_.NodeCount ? reading_.NodeCount() : 0;
    if (n == announced_ || !hasFocus() || n < 1 || n > count) {
        announced_ = hasFocus() ? n : 0;
        return;
    }
    announced_ = n;
    // Qt itself drops the event when no reader listens.
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(n - 1);
    QAccessible::updateAccessibility(&event);
}

void MapView::AnnounceNode(int n) {
    const int count = reading_.NodeCount ? reading_.NodeCount() : 0;
    if (n < 1 || n > count) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(n - 1);
    QAccessible::updateAccessibility(&event);
}

std::optional<QPoint> MapView::CursorOnScreen() const {
    const std::optional<CursorMark> cursor =
        CursorDrawn() && cursorSource_ ? cursorSource_() : std::nullopt;
    if (!cursor) {
        return std::nullopt;
    }
    return mapToGlobal(contentsRect().topLeft() + cursor->Centre);
}

void MapView::ShowKeyboard(bool shown) {
    if (keyboardShown_ != shown) {
        keyboardShown_ = shown;
        update();
    }
}

void MapView::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        ShowKeyboard(true);
    }
    update();
    AnnounceCursor(reading_.CursorNode ? reading_.CursorNode() : 0);
}

void MapView::focusOutEvent(QFocusEvent* event) {
    QFrame::focusOutEvent(event);
    announced_ = 0;
    update();
}

bool MapView::focusNextPrevChild(bool next) {
    const bool moved = QFrame::focusNextPrevChild(next);
    // The map is often the window's only stop: Tab then lands on it again without a focus event,
    // and still means the player is at the keys.
    if (hasFocus()) {
        ShowKeyboard(true);
    }
    return moved;
}

void MapView::ShowLastClaims(bool shown, const QList<QPoint>& at) {
    if (shown == lastShown_ && at == lastAt_) {
        return;
    }
    lastShown_ = shown;
    lastAt_ = at;
    update();
}

void MapView::ShowBestClaims(const QList<QPoint>& at) {
    if (at != bestAt_) {
        bestAt_ = at;
        update();
    }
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
    ShowKeyboard(false);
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
    const int key = event->key();
    const int shift = ShiftState(event->modifiers());
    const bool alt = event->modifiers() & Qt::AltModifier;
    if (!alt &&
        (MovesCursor(key) || (keyboardShown_ && (ActsAtCursor(key) || key == Qt::Key_Delete ||
                                                 key == Qt::Key_Escape)))) {
        ShowKeyboard(true);
        emit CursorKeyPressed(key, shift);
        return;
    }
    if (!alt && ActsAtCursor(key)) {
        ShowKeyboard(true);
        return;
    }
    // Without the cursor shown the Delete key acts under the mouse pointer.
    emit KeyPressed(KeyCodeFromQt(key), shift);
    QFrame::keyPressEvent(event);
}

int KeyCodeFromQt(int qtKey) {
    return qtKey == Qt::Key_Delete ? 46 : 0;
}

} // namespace mesk

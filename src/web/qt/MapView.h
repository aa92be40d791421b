#pragma once
// picMap: the drawing surface of the main window. It keeps its picture in an off-screen image and
// paints that image on every repaint; it reports mouse and key events in map pixels.

#include <QFrame>
#include <QImage>
#include <QTimer>
#include <functional>
#include <optional>

#include "web/qt/MapAccessible.h"
#include "web/qt/MapRenderer.h"

namespace mesk {

// Where the keyboard cursor is drawn, in map pixels: round a node, or on an open spot where a node
// could go.
struct CursorMark {
    QPoint Centre;
    bool OnNode = true;
};

class MapView : public QFrame {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    const MapColors& Colors() const { return colors_; }
    // Call after drawing into Image().
    void ImageChanged() { update(); }

    // Asked at every repaint where the keyboard cursor is; nothing for no cursor (an empty map).
    void SetCursorSource(std::function<std::optional<CursorMark>()> source) {
        cursorSource_ = std::move(source);
    }
    // The player is at the keys: the map reached by Tab, or a key of the cursor pressed since the
    // last mouse press. The focus frame and the cursor are drawn only then, and only while the map
    // has the focus, so that the map of a player who only uses the mouse looks as it always did.
    bool KeyboardShown() const { return keyboardShown_; }
    // Whether the focus frame and the cursor are on the screen now.
    bool CursorDrawn() const { return keyboardShown_ && hasFocus(); }

    // Where the cursor is on the screen while it is drawn; nothing otherwise.
    std::optional<QPoint> CursorOnScreen() const;

    // What screen readers are told of the nodes.
    void SetReading(MapReading reading) { reading_ = std::move(reading); }
    const MapReading& Reading() const { return reading_; }
    // Tells screen readers that the cursor is on node n now (0 for none).
    void AnnounceCursor(int n);
    // Tells screen readers that node n reads differently now.
    void AnnounceNode(int n);
    // A hinted node, flashed over the picture for a moment at map pixel at; node 0 takes it
    // away. The picture itself is never drawn into.
    void ShowHint(int16_t node, QPoint at);
    int16_t HintNode() const { return hintNode_; }
    // Rings on each player's last claim, at map pixels, drawn over the picture while shown is
    // set; an empty list for none.
    void ShowLastClaims(bool shown, const QList<QPoint>& at);
    const QList<QPoint>& LastClaims() const { return lastAt_; }
    // Red's best first claims as an analysis found them, at map pixels: a red ring round each,
    // drawn over the picture until an empty list takes them away.
    void ShowBestClaims(const QList<QPoint>& at);
    const QList<QPoint>& BestClaims() const { return bestAt_; }

  signals:
    // Buttons: 1 left, 2 right, 4 middle (the numbering the rules use).
    void MousePressed(int button, int shift, float x, float y);
    void MouseReleased(int button, int shift, float x, float y);
    void MouseMoved(int button, int shift, float x, float y);
    void KeyPressed(int keyCode, int shift);
    // A key of the keyboard cursor (arrows, Home, End, Enter, Space, Insert, Delete, C, M,
    // Escape), as a Qt key, once the cursor is shown.
    void CursorKeyPressed(int qtKey, int shift);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    void FitImage();
    void ShowKeyboard(bool shown);
    void PaintCursor(QPainter& p);

    QImage image_;
    MapColors colors_;
    std::function<std::optional<CursorMark>()> cursorSource_;
    bool keyboardShown_ = false;
    MapReading reading_;
    int announced_ = 0;
    int16_t hintNode_ = 0;
    QPoint hintAt_;
    int hintFlashes_ = 0; // half-periods left; the ring shows on the odd ones
    QTimer hintTimer_;
    bool lastShown_ = false;
    QList<QPoint> lastAt_;
    QList<QPoint> bestAt_;
};

// Windows key codes the rules know, from Qt keys (46 is Delete); 0 for any other key.
int KeyCodeFromQt(int qtKey);

} // namespace mesk

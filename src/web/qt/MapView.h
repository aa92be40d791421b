#pragma once
// picMap: the drawing surface of the main window. It keeps its picture in an off-screen image and
// paints that image on every repaint; it reports mouse and key events in map pixels.

#include <QFrame>
#include <QImage>
#include <QTimer>

#include "web/qt/MapRenderer.h"

namespace mesk {

class MapView : public QFrame {
    Q_OBJECT
  public:
    explicit MapView(QWidget* parent = nullptr);

    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    const MapColors& Colors() const { return colors_; }
    // Call after drawing into Image().
    void ImageChanged() { update(); }

    // A hinted node, flashed over the picture for a moment at map pixel at; node 0 takes it
    // away. The picture itself is never drawn into.
    void ShowHint(int16_t node, QPoint at);
    int16_t HintNode() const { return hintNode_; }
    // Rings on each player's last claim, at map pixels, drawn over the picture while shown is
    // set; an empty list for none.
    void ShowLastClaims(bool shown, const QList<QPoint>& at);
    const QList<QPoint>& LastClaims() const { return lastAt_; }

  signals:
    // Buttons: 1 left, 2 right, 4 middle (the numbering the rules use).
    void MousePressed(int button, int shift, float x, float y);
    void MouseReleased(int button, int shift, float x, float y);
    void MouseMoved(int button, int shift, float x, float y);
    void KeyPressed(int keyCode, int shift);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FitImage();

    QImage image_;
    MapColors colors_;
    int16_t hintNode_ = 0;
    QPoint hintAt_;
    int hintFlashes_ = 0; // half-periods left; the ring shows on the odd ones
    QTimer hintTimer_;
    bool lastShown_ = false;
    QList<QPoint> lastAt_;
};

// Windows key codes the rules know, from Qt keys (46 is Delete); 0 for any other key.
int KeyCodeFromQt(int qtKey);

} // namespace mesk

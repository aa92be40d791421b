#pragma once
// Window layouts are written in twips, the unit of their tables, and converted here: 15 twips make
// one pixel on a 96-dpi screen. The layout's fonts are mapped to installed metric-compatible ones.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <cmath>

namespace mesk {

constexpr int TwipsPerPixel = 15;

constexpr int Twips(int twips) {
    // Round half away from zero so that -60 becomes -4 and 9555 becomes 637.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// "MS Sans Serif" and "Arial" have no free originals; Liberation Sans keeps their metrics.
inline QFont LayoutFont(const QString& family, double points, bool bold) {
    Q_UNUSED(family);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// A plain background of one colour, painted by the widget itself.
inline void FillBackground(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
}

// The room an option button leaves for its caption, beside the round indicator.
inline int CaptionRoom(const QRadioButton* option) {
    QStyleOptionButton opt;
    opt.initFrom(option);
    opt.text = option->text();
    return option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option).width();
}

// The layout's widths were measured in another font: an option whose caption runs wider in ours
// gets the room it needs rather than showing a cut caption.
inline void WidenToCaption(QRadioButton* option) {
    const int missing =
        option->fontMetrics().horizontalAdvance(option->text()) - CaptionRoom(option);
    if (missing > 0) {
        option->resize(option->width() + missing, option->height());
    }
}

// Help topic numbers travel with each window and menu as this dynamic property.
constexpr const char* HelpTopicProperty = "helpTopic";

} // namespace mesk

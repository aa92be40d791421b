/*
 * Finds texts that a translation made too long for their widgets and makes them fit. Missing
 * measures how many pixels a label, option, check box, button or group box lacks for its widest
 * line; Grow widens the widget into free room beside it, by its alignment; Shrink then lowers the
 * font in half-point steps, no lower than three quarters of its starting size, while the text
 * still lacks room or a sibling covers it. TranslatedTextFilter fits each window the first time it
 * is shown, and CutTexts lists what still does not fit.
 */
#include "ui/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace mesk {
namespace {

// Marks a window as fitted, so a later hide and show does not grow its widgets a second time.
constexpr const char* FittedProperty = "translatedTextsFitted";

// The text as drawn: a mnemonic's & is not.
QString Shown(const QString& text) {
    // Each & and the character after it become that character alone: "&File" becomes "File", and
    // "&&" becomes one "&".
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return QString(text).replace(mnemonic, QStringLiteral("\\1"));
}

int WidestLine(const QFontMetrics& fm, const QString& text) {
    int widest = 0;
    for (const QString& line : Shown(text).split('\n')) {
        widest = std::max(widest, fm.horizontalAdvance(line));
    }
    return widest;
}

// How much wider the widget must be for its whole text; 0 when it fits or has nothing to show.
int Missing(QWidget* w) {
    const QFontMetrics fm = w->fontMetrics();
    // Wrapped labels, rich text and pictures are not measured here and always count as fitting.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() ||
            label->textFormat() == Qt::RichText) {
            return 0;
        }
        return std::max(0, WidestLine(fm, label->text()) - label->contentsRect().width());
    }
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(option);
        opt.text = option->text();
        const QRect room =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option);
        return std::max(0, WidestLine(fm, option->text()) - room.width());
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(check);
        opt.text = check->text();
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
        return std::max(0, WidestLine(fm, check->text()) - room.width());
    }
    // Options and check boxes are buttons too, so they must be tested before this branch.
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        if (button->text().isEmpty()) {
            return 0;
        }
        // A push or tool button draws its caption inside its bevel, a few pixels each side.
        const int margin =
            2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return std::max(0, WidestLine(fm, button->text()) + margin - button->width());
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
        // The title sits inside the frame's line, a few pixels in from the left.
        return std::max(0, WidestLine(fm, frame->title()) + 16 - frame->width());
    }
    return 0;
}

Qt::Alignment Alignment(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->alignment();
    }
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) {
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

// The free room left and right of the widget in its parent: up to the nearest sibling that shares
// any of its rows, or the parent's edge.
std::pair<int, int> FreeRoom(QWidget* w) {
    QWidget* parent = w->parentWidget();
    const QRect me = w->geometry();
    int left = me.left();
    // In a 300-pixel parent, a widget ending at x 249 has 300 - 1 - 249 = 50 pixels to its right.
    int right = parent->width() - 1 - me.right();
    for (QObject* o : parent->children()) {
        auto* other = qobject_cast<QWidget*>(o);
        if (!other || other == w || other->isWindow() || !other->isVisibleTo(parent)) {
            continue;
        }
        const QRect g = other->geometry();
        // Siblings on other rows, and ones that enclose the widget or lie inside it (a frame round
        // it), set no bound.
        if (g.bottom() < me.top() || g.top() > me.bottom() || g.contains(me) || me.contains(g)) {
            continue;
        }
        // A sibling ending at x 79 beside a widget starting at x 100 leaves 100 - 79 - 1 = 20
        // pixels.
        if (g.right() < me.left()) {
            left = std::min(left, me.left() - g.right() - 1);
        } else if (g.left() > me.right()) {
            right = std::min(right, g.left() - me.right() - 1);
        } else if (g.center().x() > me.center().x()) {
            right = 0; // laid out overlapping already: no room on that side
        } else {
            left = 0;
        }
    }
    return {std::max(0, left), std::max(0, right)};
}

void Grow(QWidget* w, int missing) {
    const auto [left, right] = FreeRoom(w);
    const Qt::Alignment align = Alignment(w);
    int toLeft = 0;
    int toRight = 0;
    // Right-aligned text grows leftward first, left-aligned rightward first; either way the other
    // side takes what is left over.
    if (align & Qt::AlignRight) {
        toLeft = std::min(missing, left);
        toRight = std::min(missing - toLeft, right);
    } else if (align & Qt::AlignHCenter) {
        // Centred, with 11 missing, 3 free on the left and 20 on the right: left gets min(6, 3) =
        // 3, right min(8, 20) = 8, and the second pass on left stays at 3, so all 11 are found.
        toLeft = std::min((missing + 1) / 2, left);
        toRight = std::min(missing - toLeft, right);
        // Hands the left side any share the right side could not take.
        toLeft = std::min(missing - toRight, left);
    } else {
        toRight = std::min(missing, right);
        toLeft = std::min(missing - toRight, left);
    }
    QRect g = w->geometry();
    g.adjust(-toLeft, 0, toRight, 0);
    w->setGeometry(g);
}

// Whether a sibling drawn above the widget covers part of the text it shows.
bool Covered(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    QWidget* parent = w->parentWidget();
    if (!label || !parent || label->text().isEmpty() || !label->pixmap().isNull()) {
        return false;
    }
    const QRect room = label->contentsRect();
    const int width = std::min(room.width(), WidestLine(label->fontMetrics(), label->text()));
    const Qt::Alignment align = label->alignment();
    const int left = align & Qt::AlignRight     ? room.right() + 1 - width
                     : align & Qt::AlignHCenter ? room.left() + (room.width() - width) / 2
                                                : room.left();
    const QRect text(label->mapToParent(QPoint(left, room.top())), QSize(width, room.height()));
    const QObjectList& siblings = parent->children();
    // Widgets later in the parent's child list are drawn above this one; only those filling their
    // background hide the text.
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto* above = qobject_cast<QWidget*>(siblings[i]);
        if (above && !above->isWindow() && above->isVisibleTo(parent) &&
            above->autoFillBackground() && above->geometry().intersects(text)) {
            return true;
        }
    }
    return false;
}

void Shrink(QWidget* w) {
    QFont font = w->font();
    // From 8.25 pt the floor is 6.1875, so the font goes 7.75, 7.25, 6.75, 6.25 and stops there
    // even if the text still does not fit.
    const double floor = font.pointSizeF() * 0.75;
    while ((Missing(w) > 0 || Covered(w)) && font.pointSizeF() - 0.5 >= floor) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        w->setFont(font);
    }
}

} // namespace

QStringList CutTexts(QWidget& window) {
    QStringList cut;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Each entry reads "window/widget: text", naming both by their object names.
        if (!w->isVisibleTo(&window) || w->width() <= 0 || (Missing(w) == 0 && !Covered(w))) {
            continue;
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            text = frame->title();
        }
        cut << window.objectName() + "/" + w->objectName() + ": " + text;
    }
    return cut;
}

void FitTranslatedTexts(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const int missing = Missing(w);
        // Grow reads the parent's size and siblings, so a widget without a parent is left alone.
        if ((missing == 0 && !Covered(w)) || !w->parentWidget()) {
            continue;
        }
        // A covered text that is not too long only shrinks.
        if (missing > 0) {
            Grow(w, missing);
        }
        Shrink(w);
    }
}

bool TranslatedTextFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && !w->property(FittedProperty).toBool()) {
            w->setProperty(FittedProperty, true);
            FitTranslatedTexts(*w);
        }
    }
    // The Show event always passes on to its target.
    return QObject::eventFilter(watched, event);
}

} // namespace mesk

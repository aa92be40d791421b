#include "ui/HighScoresWindow.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <cmath>

#include "services/ScoreLines.h"
#include "ui/CoreTexts.h"
#include "ui/Layout.h"
#include "ui/WindowPlacement.h"

namespace mesk {
namespace {

// Qt's item views do not expand tabs to chosen stops, so the delegate lays the fields out itself.
// The item keeps the whole tab-separated line as its text.
class TabbedDelegate : public QStyledItemDelegate {
  public:
    TabbedDelegate(std::vector<int> stops, QObject* parent)
        : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QStringList fields = opt.text.split('\t');
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        }
        const QRect area =
            style ? style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) : opt.rect;
        const Laid laid = Lay(fields, QFontMetrics(opt.font));
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        for (qsizetype i = 0; i < laid.Texts.size(); ++i) {
            QRect r = area.adjusted(laid.Offsets[static_cast<size_t>(i)], 0, 0, 0);
            painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              laid.Texts[i]);
        }
        painter->restore();
    }

    // As wide as the line is drawn, not as its whole text: the list has nothing to scroll to.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QStringList fields = index.data(Qt::DisplayRole).toString().split('\t');
        const Laid laid = Lay(fields, QFontMetrics(option.font));
        if (!laid.Texts.isEmpty()) {
            const int drawn = laid.Offsets.back() +
                              QFontMetrics(option.font).horizontalAdvance(laid.Texts.back());
            size.setWidth(std::min(size.width(), drawn + 2 * 4));
        }
        return size;
    }

    // A line with a field cut short shows itself whole on hover.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) {
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        }
        const QStringList fields = index.data(Qt::DisplayRole).toString().split('\t');
        if (Lay(fields, QFontMetrics(option.font)).Elided) {
            QToolTip::showText(event->globalPos(), fields.join("   "), view);
        } else {
            QToolTip::hideText();
        }
        return true;
    }

  private:
    struct Laid {
        QStringList Texts;
        std::vector<int> Offsets;
        bool Elided = false;
    };

    // The stops are the columns, one a field: a field that would run into the next field's column
    // ends in an ellipsis there, so the fields after it (the score above all) keep their columns
    // instead of being pushed out of sight.
    Laid Lay(const QStringList& fields, const QFontMetrics& metrics) const {
        constexpr int Gap = 4;
        Laid laid;
        std::vector<int> widths;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            QString text = fields[i];
            const size_t column = static_cast<size_t>(i) + 1;
            if (i + 1 < fields.size() && column < stops_.size()) {
                std::vector<int> probe = widths;
                probe.push_back(0);
                const int start = TabbedFieldOffsets(probe, stops_).back();
                const int room = std::max(stops_[column] - start - Gap, 0);
                if (metrics.horizontalAdvance(text) > room) {
                    text = metrics.elidedText(text, Qt::ElideRight, room);
                    laid.Elided = true;
                }
            }
            laid.Texts << text;
            widths.push_back(metrics.horizontalAdvance(text));
        }
        laid.Offsets = TabbedFieldOffsets(widths, stops_);
        return laid;
    }

    std::vector<int> stops_;
};

} // namespace

std::vector<int> TabStopPixels(const QFont& font) {
    const double unit = QFontMetrics(font).averageCharWidth() / 4.0;
    std::vector<int> stops;
    for (int stop : ScoreTabStops) {
        stops.push_back(static_cast<int>(std::lround(stop * unit)));
    }
    return stops;
}

std::vector<int> TabbedFieldOffsets(const std::vector<int>& fieldWidths,
                                    const std::vector<int>& stops) {
    std::vector<int> offsets;
    int x = 0;
    for (size_t i = 0; i < fieldWidths.size(); ++i) {
        if (i > 0) {
            int next = x;
            bool found = false;
            for (int stop : stops) {
                if (stop > x) {
                    next = stop;
                    found = true;
                    break;
                }
            }
            if (!found && !stops.empty()) {
                const int last = stops.back();
                const int interval =
                    stops.size() > 1 ? last - stops[stops.size() - 2] : std::max(last, 1);
                next = last;
                while (next <= x) {
                    next += std::max(interval, 1);
                }
            }
            x = next;
        }
        offsets.push_back(x);
        x += fieldWidths[i];
    }
    return offsets;
}

HighScoresWindow::HighScoresWindow(const ProgramState& state, QWidget* parent)
    // A title bar and nothing else: OK is the way out.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmHighScores");
    setWindowTitle(tr("HALL of FAME"));
    setModal(true);
    setFont(LayoutFont("MS Sans Serif", 8.25, true));
    FillBackground(this, QColor(192, 64, 0));
    setProperty(HelpTopicProperty, 280);
    // Its controls sit at fixed places: one size only, so no manager offers to maximise it.
    setFixedSize(Twips(5175), Twips(4530));

    auto* list = new QListWidget(this);
    list->setObjectName("LstScores");
    list->setAccessibleName(tr("Hall of Fame"));
    list->setGeometry(TwipsRect(0, 60, 5175, 3930));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    // Columns past the right edge are cut off, as the stops put them; there is nothing to scroll
    // to.
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
    QPalette listPal = list->palette();
    listPal.setColor(QPalette::Base, QColor(255, 255, 0));
    listPal.setColor(QPalette::Text, QColor(255, 0, 0));
    list->setPalette(listPal);
    list->setItemDelegate(new TabbedDelegate(TabStopPixels(list->font()), list));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(TwipsRect(2160, 4080, 975, 375));
    setTabOrder(list, ok);
    list->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // The loading steps.
    CenterWindow(*this);
    for (const std::string& line : ScoreLines(state)) {
        // The difficulty is the rules' word for it; the web and the player are names.
        QStringList fields = QString::fromStdString(line).split('\t');
        if (fields.size() > 1) {
            fields[1] = CoreText(fields[1]);
        }
        list->addItem(fields.join('\t'));
    }
}

} // namespace mesk

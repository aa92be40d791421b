/*
 * Presents a MapView to accessibility clients as a one-column table with one row per node, reading
 * every name, position, count and cursor through the window's MapReading each time it is asked.
 * Row i is node i + 1. MapAccessible keeps one registered NodeCell per row in cells_. Fit() runs
 * before a cell is handed out and adds or removes cells from the end so the list matches the
 * current node count. Nothing is selectable, and model-change events are ignored because of that
 * on-demand reconciliation.
 */
#include "web/qt/MapAccessible.h"

#include <QCoreApplication>

#include "web/qt/MapView.h"

namespace mesk {
namespace {

// A node of the map: a cell of the map's table. It holds only its number; everything it says
// is asked of the map when a reader asks.
class NodeCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    // Holds only the table and a node number from 1 upward. A cell whose number is later above the
    // count reports itself invalid rather than reading a node that is gone.
    NodeCell(const MapAccessible* table, int node) : table_(table), node_(node) {}

    bool isValid() const override { return table_ && table_->Map() && node_ <= Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(table_->Map());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    // Only the name is answered, and only while the cell is valid, so a stale cell never asks
    // NodeName for a node past the count.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid()) {
            return table_->Reading().NodeName(node_);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? table_->NodeRect(node_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Focus needs both keyboard focus on the map and the cursor on this node.
        s.focused = table_->Map()->hasFocus() && table_->Reading().CursorNode() == node_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    // Node numbers start at 1 and rows at 0, so node 1 is row 0.
    int rowIndex() const override { return node_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(table_->Map());
    }

  private:
    // An unset NodeCount function counts as zero nodes instead of being called.
    int Count() const { return table_->Reading().NodeCount ? table_->Reading().NodeCount() : 0; }
    const MapAccessible* table_;
    int node_;
};

QAccessibleInterface* MapFactory(const QString& className, QObject* object) {
    // The class name is matched as a string, and the object must be a widget before the cast to
    // MapView.
    if (className == QLatin1String("mesk::MapView") && object && object->isWidgetType()) {
        return new MapAccessible(static_cast<MapView*>(object));
    }
    return nullptr;
}

} // namespace

void InstallMapAccessibility() {
    // The initializer of a function-local static runs once, so calling this repeatedly installs
    // the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(MapFactory);
        return true;
    }();
    (void)installed;
}

MapAccessible::MapAccessible(MapView* map) : QAccessibleWidget(map, QAccessible::Table) {}

MapAccessible::~MapAccessible() {
    // The registry owns the cells, so they are released here by id when the table goes away.
    for (QAccessible::Id id : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

MapView* MapAccessible::Map() const {
    return static_cast<MapView*>(widget());
}

const MapReading& MapAccessible::Reading() const {
    return Map()->Reading();
}

QRect MapAccessible::NodeRect(int node) const {
    const QPoint centre = Reading().NodeCentre(node);
    // NodeCentre is in map pixels relative to the contents area, so the contents' top-left is
    // added before converting to screen coordinates.
    const QPoint topLeft = Map()->mapToGlobal(Map()->contentsRect().topLeft() + centre);
    // A 13-pixel square centred on the node, covering the centre plus or minus 6. For example, a
    // global centre of (141,231) gives a rect from (135,225) to (147,237).
    return QRect(topLeft - QPoint(6, 6), QSize(13, 13));
}

void* MapAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString MapAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        const QString own = QAccessibleWidget::text(t);
        // Uses a name set on the widget if there is one; otherwise the translated default.
        return own.isEmpty() ? QCoreApplication::translate("mesk::MapView", "Map") : own;
    }
    return QAccessibleWidget::text(t);
}

void MapAccessible::Fit() const {
    const int count = rowCount();
    // Trims from the back, so surviving cells keep their positions and numbers. With 5 cells and 3
    // nodes, the cells for nodes 5 and 4 are deleted.
    while (static_cast<int>(cells_.size()) > count) {
        QAccessible::deleteAccessibleInterface(cells_.back());
        cells_.pop_back();
    }
    while (static_cast<int>(cells_.size()) < count) {
        // A new cell's node number is one more than its index.
        const int node = static_cast<int>(cells_.size()) + 1;
        cells_.push_back(QAccessible::registerAccessibleInterface(new NodeCell(this, node)));
    }
}

int MapAccessible::childCount() const {
    return rowCount();
}

QAccessibleInterface* MapAccessible::child(int index) const {
    // Reconciles the cells first, because the node count may have changed since the last query.
    Fit();
    if (index < 0 || index >= static_cast<int>(cells_.size())) {
        return nullptr;
    }
    return QAccessible::accessibleInterface(cells_[static_cast<size_t>(index)]);
}

int MapAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Fit();
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (QAccessible::accessibleInterface(cells_[i]) == child) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QAccessibleInterface* MapAccessible::childAt(int x, int y) const {
    // Scans in node order, so where two node squares overlap, the lower-numbered node is returned.
    for (int i = 0; i < childCount(); ++i) {
        if (NodeRect(i + 1).contains(x, y)) {
            return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* MapAccessible::focusChild() const {
    // A cursor of 0, or an unset CursorNode function, means no focused cell.
    const int node = Reading().CursorNode ? Reading().CursorNode() : 0;
    return node > 0 && Map()->hasFocus() ? child(node - 1) : nullptr;
}

QAccessibleInterface* MapAccessible::caption() const {
    return nullptr;
}
QAccessibleInterface* MapAccessible::summary() const {
    return nullptr;
}
QAccessibleInterface* MapAccessible::cellAt(int row, int column) const {
    // Only column 0 exists; row r is node r + 1.
    return column == 0 ? child(row) : nullptr;
}
int MapAccessible::columnCount() const {
    return 1;
}
int MapAccessible::rowCount() const {
    return Reading().NodeCount ? Reading().NodeCount() : 0;
}
int MapAccessible::selectedCellCount() const {
    return 0;
}
int MapAccessible::selectedColumnCount() const {
    return 0;
}
int MapAccessible::selectedRowCount() const {
    return 0;
}
QString MapAccessible::columnDescription(int) const {
    return QCoreApplication::translate("mesk::MapView", "Node");
}
QString MapAccessible::rowDescription(int row) const {
    return QString::number(row + 1);
}
QList<QAccessibleInterface*> MapAccessible::selectedCells() const {
    return {};
}
QList<int> MapAccessible::selectedColumns() const {
    return {};
}
QList<int> MapAccessible::selectedRows() const {
    return {};
}
bool MapAccessible::isColumnSelected(int) const {
    return false;
}
bool MapAccessible::isRowSelected(int) const {
    return false;
}
bool MapAccessible::selectRow(int) {
    return false;
}
bool MapAccessible::selectColumn(int) {
    return false;
}
bool MapAccessible::unselectRow(int) {
    return false;
}
bool MapAccessible::unselectColumn(int) {
    return false;
}
// Has nothing to do: child() and indexOfChild() resize the cell list on demand.
void MapAccessible::modelChange(QAccessibleTableModelChangeEvent*) {}

} // namespace mesk

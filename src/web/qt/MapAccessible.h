#pragma once
// The map as a screen reader sees it: a table of one column whose rows are the web's nodes, each
// a cell named as the window's reading of it says ("Node 12, free, borders red, red may claim
// it"). The cell the keyboard cursor marks has the focus.

#include <QAccessibleWidget>
#include <QString>
#include <functional>
#include <vector>

namespace mesk {

class MapView;

// What the map's reader asks of the window, at the moment it asks.
struct MapReading {
    std::function<int()> NodeCount;
    std::function<QString(int)> NodeName;  // node 1..NodeCount
    std::function<QPoint(int)> NodeCentre; // in map pixels
    std::function<int()> CursorNode;       // 0 for none
};

// Installs, once, the factory that gives every MapView this reader.
void InstallMapAccessibility();

class MapAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit MapAccessible(MapView* map);
    ~MapAccessible() override;

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The table: one column, a row per node.
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    MapView* Map() const;
    const MapReading& Reading() const;
    QRect NodeRect(int node) const;

  private:
    // Cells live as long as their node number is on the map; the accessibility registry owns them.
    void Fit() const;
    mutable std::vector<QAccessible::Id> cells_;
};

} // namespace mesk

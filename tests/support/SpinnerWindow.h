#pragma once
// A real main window in the Spinner with the real Qt front end, for tests that press on its map.

#include <QTest>

#include "services/qt/QtFileStore.h"
#include "ui/MainWindow.h"
#include "ui/QtFrontend.h"

namespace mesk::testing {

struct SpinnerWindow {
    ProgramState s;
    QtFrontend fe{s};
    QtFileStore store;
    MainWindow w{s, fe, store};
    MapView* map;
    QPoint origin; // the map's pixel (0, 0) in the map widget

    SpinnerWindow() {
        s.Game.Mode = SpinnerMode;
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        fe.SetMainWindow(&w);
        w.LoadForMode();
        w.show();
        map = w.Map();
        origin = map->contentsRect().topLeft();
    }
    ~SpinnerWindow() { w.CloseSilently(); }
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(map, button, {}, origin + QPoint(x, y));
    }
    QColor Pixel(int x, int y) const { return map->Image().pixelColor(x, y); }
};

} // namespace mesk::testing

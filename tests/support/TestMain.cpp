// One test binary for the core and the windows: widget tests need a QApplication, which runs on
// the offscreen platform so that no display is needed.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/ScratchHome.h"

int main(int argc, char** argv) {
    const mesk::testing::ScratchHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

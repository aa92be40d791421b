#include <QApplication>

#include "ui/Application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    mesk::Application mesk;
    mesk.StartUp();
    return app.exec();
}

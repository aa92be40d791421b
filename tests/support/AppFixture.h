#pragma once
// Runs the real application (state, Qt front end, windows) in a scratch program folder, so tests
// see the windows as a player does without touching the build's own data files.

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "ui/Application.h"

namespace mesk::testing {

class AppFixture : public ::testing::Test {
  protected:
    // Copies the named files from the built program folder into the scratch folder.
    void CopyProgramFiles(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            QFile::copy(QString(MESK_PROGRAM_DIR) + "/" + name, folder_.filePath(name));
        }
    }

    Application& App() {
        if (!app_) {
            savedCwd_ = QDir::currentPath();
            app_ = std::make_unique<Application>(folder_.path());
            app_->StartUp();
        }
        return *app_;
    }

    void TearDown() override {
        app_.reset();
        if (!savedCwd_.isEmpty()) {
            QDir::setCurrent(savedCwd_);
        }
    }

    QTemporaryDir folder_;

  private:
    std::unique_ptr<Application> app_;
    QString savedCwd_;
};

} // namespace mesk::testing

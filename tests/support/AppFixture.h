#pragma once
// Runs the real application (state, Qt front end, windows) in a scratch program folder, so tests
// see the windows as a player does without touching the build's own data files.

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "support/StartOnWeb.h"
#include "ui/Application.h"
#include "ui/MainWindow.h"

namespace mesk::testing {

// A mono 16-bit 22050 Hz WAV file of silence with the given number of sample bytes.
inline QByteArray SilentWav(quint32 dataBytes) {
    const quint32 rate = 22050;
    QByteArray b;
    auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i) {
            b.append(char(v >> (8 * i)));
        }
    };
    auto u16 = [&b](quint16 v) {
        b.append(char(v));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    u32(36 + dataBytes);
    b.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // block align
    u16(16);       // bits per sample
    b.append("data");
    u32(dataBytes);
    b.append(QByteArray(int(dataBytes), '\0'));
    return b;
}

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
            WriteQuietSounds();
            savedCwd_ = QDir::currentPath();
            app_ = std::make_unique<Application>(folder_.path(), MakeFrontend);
            app_->SetSecondLength(SecondLength);
            app_->StartUp();
            // The title comes once the opening sound has played.
            EXPECT_TRUE(QTest::qWaitFor([this] {
                return app_->Title() && app_->Title()->isVisible();
            })) << "the title window did not come";
        }
        return *app_;
    }

    void TearDown() override {
        app_.reset();
        if (!savedCwd_.isEmpty()) {
            QDir::setCurrent(savedCwd_);
        }
    }

    // Puts the web already in the state into play in the open main window, started from a web
    // file as the New Game dialog starts it: player 1 to move.
    MainWindow& PlayWebInMain(const GameSetup& setup, const char* webName = "T.web") {
        ProgramState& s = App().State();
        StartGameOnTables(s, folder_.filePath(webName).toStdString(), setup);
        App().Front().RedrawWeb();
        return *App().Main();
    }

    QTemporaryDir folder_;
    // The front end the application is made with; empty for the real one.
    Application::FrontendMaker MakeFrontend;
    // How long a second of the program's pauses lasts.
    std::chrono::milliseconds SecondLength{1000};

  private:
    // Start-up plays the opening sound, and a missing sound would stop it with a modal message:
    // every sound of the scratch folder is a few milliseconds of silence.
    void WriteQuietSounds() {
        if (QFile::exists(folder_.filePath("MESK.INI"))) {
            return;
        }
        QFile ini(folder_.filePath("MESK.INI"));
        if (ini.open(QIODevice::WriteOnly)) {
            ini.write("[SOUND]\r\nOpening=QUIET.WAV\r\nExit=QUIET.WAV\r\nWinning=QUIET.WAV\r\n"
                      "Player1Move=QUIET.WAV\r\nPlayer2Move=QUIET.WAV\r\n");
        }
        QFile wav(folder_.filePath("QUIET.WAV"));
        if (!wav.open(QIODevice::WriteOnly)) {
            return;
        }
        wav.write(SilentWav(440));
    }

    std::unique_ptr<Application> app_;
    QString savedCwd_;
};

} // namespace mesk::testing

#pragma once
// The real Spinner window driven as a player drives it: clicks and drags on the map, keys, the
// node popup answered by its access keys, menu entries clicked in the opened menu, Save through the
// real file dialog with the name typed in. Modal windows are answered by a queue of answers.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/Activation.h"
#include "support/ModalAnswerer.h"
#include "support/ScratchFolder.h"
#include "support/SpinnerWindow.h"

namespace mesk::testing {

inline bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
    for (int waited = 0; waited < ms; waited += 10) {
        if (done()) {
            return true;
        }
        QTest::qWait(10);
    }
    return done();
}

struct Spinner : SpinnerWindow {
    ScratchFolder folder{"mesk-undo"};
    int saves = 0;
    // Whatever modal window comes up is answered by the next answer in line.
    std::vector<std::function<void(QWidget*)>> answers;
    ModalAnswerer answerer{[this](QWidget* modal) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << modal->metaObject()->className() << " "
                          << modal->windowTitle().toStdString();
            return;
        }
        auto answer = answers.front();
        answers.erase(answers.begin());
        QTimer::singleShot(0, modal, [answer, modal] { answer(modal); });
    }};

    Spinner() { EXPECT_TRUE(ActivateWindow(w)); }

    QAction* Entry(const char* name) const { return w.findChild<QAction*>(name); }

    // Right press on a node and a key in its popup (N Connect, D Delete).
    void Popup(int x, int y, Qt::Key key) {
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                poll.stop();
                QTest::keyClick(popup, key);
            }
        });
        poll.start(10);
        Click(x, y, Qt::RightButton);
    }
    void Connect(int x0, int y0, int x1, int y1) {
        Popup(x0, y0, Qt::Key_N);
        Click(x1, y1);
    }
    void Drag(int x0, int y0, int x1, int y1) {
        QTest::mousePress(map, Qt::LeftButton, {}, origin + QPoint(x0, y0));
        QTest::mouseRelease(map, Qt::LeftButton, {}, origin + QPoint(x1, y1));
    }
    void PointAt(int x, int y) { QTest::mouseMove(map, origin + QPoint(x, y)); }
    // A closed dialog or popup may leave another window active, and the window's keys need it.
    void Activate() { EXPECT_TRUE(ActivateWindow(w)); }
    void Key(int key, Qt::KeyboardModifiers mods = {}) {
        Activate();
        map->setFocus();
        QTest::keyClick(map, static_cast<Qt::Key>(key), mods);
    }
    static void Yes(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    }
    static void No(QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    }
    // The file dialog gets a name typed in and Enter.
    static std::function<void(QWidget*)> TypeName(const std::string& path) {
        return [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->clear();
            QTest::keyClicks(name, QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        };
    }
    // Save under a fresh name; returns the bytes written.
    std::string Save() {
        const std::string path = folder.Path("step" + std::to_string(++saves) + ".web");
        answers.push_back(TypeName(path));
        Entry("mnuSave")->trigger();
        EXPECT_TRUE(answers.empty());
        return ReadFile(path);
    }
    // Chooses an entry of the Spinner menu as a player does: a click on the menu, then on it.
    void Choose(const char* name) {
        Activate();
        auto* menu = w.findChild<QMenu*>("mnuGame");
        QMenuBar* bar = w.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(WaitUntil([menu] { return menu->isVisible(); }));
        QAction* entry = Entry(name);
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        ASSERT_TRUE(WaitUntil([menu] { return !menu->isVisible(); }));
    }
};

} // namespace mesk::testing

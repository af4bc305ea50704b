// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Shared set-up and helpers of the QtTest suites.

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/LottryU2.h"
#include "support/RecordingEditorLauncher.h"
#include "support/SoundDoubles.h"

class TForm1;

namespace testsupport {

// Sets up the application as the program does (title, hint style, font names), then runs
// the suite. Use as the suite's main: PAIRWICK_TEST_MAIN(TestClass).
int RunSuite(int argc, char** argv, QObject* suite);

// A fresh temporary working directory for one test case; the old one comes back after it.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

void WriteFile(const QString& name, const QByteArray& bytes);
QByteArray ReadFile(const QString& name);  // empty when missing
bool Exists(const QString& name);

// Answers every modal box that appears while it lives: records "title|text" and presses OK
// (or closes it). Like keepassxc's TEST_MODAL, but for any number of boxes.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer();
    ~ModalAnswerer() override;
    // "title|text" of each box answered so far, in order.
    QStringList seen;
    // Stop answering (for tests that keep a modal window open on purpose).
    void pause(bool paused) { paused_ = paused; }

private:
    void poll();
    QTimer timer_;
    bool paused_ = false;
};

// The main window as the program builds it, with recording sound and editor.
struct Window {
    RecordingSoundPlayer sound;
    RecordingEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;

    // Creates the window (FormCreate runs), and shows it unless told not to (FormShow runs).
    explicit Window(bool show = true);
    ~Window();
    TfrmLottery* operator->() const { return form.get(); }
    // Destroys the help window and then the main window, as shutdown does.
    void Shutdown();
};

// Makes `window` the application's active window at once, as a window manager's activation
// does, without waiting for the platform (offscreen has no window manager).
void MakeActive(QWidget* window);

// Sets the speed to "Turbo" so that draws take milliseconds.
void Turbo(TfrmLottery& form);

// Picks the item `text` of a drop-down list as a user does: the list takes the item and
// signals the pick. Fails the test when the list has no such item.
void Pick(toolkit::TComboBox* list, const QString& text);

// The match lines "a v b" that the slots 1 … n of the board stand for.
QStringList MatchLinesOfSlots(const TfrmLottery& form, int n);

}  // namespace testsupport

#define PAIRWICK_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv) {                     \
        TestClass suite;                                  \
        return testsupport::RunSuite(argc, argv, &suite); \
    }

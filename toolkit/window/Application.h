// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

namespace toolkit {

// The application object of the window toolkit: title, hint timing, message pump,
// quit flag and sleep. There is one per process; its state lives here and nowhere else.
//
// A quit request (Terminate(), or a Quit event reaching the application) sets the flag at
// once; the event loop ends only when control is back in it, that is after the running
// handler has returned. A draw that pumps messages sees the flag through Terminated().
class Application {
public:
    // Installs the quit watcher and the hint style on `app`.
    static void Initialize(QApplication& app);

    static void SetTitle(const QString& title);
    static QString Title();

    // Delay before a control's hint appears, in milliseconds.
    static void SetHintPause(int ms);
    static int HintPause();
    // How long a hint stays up (the toolkit's default, 2500 ms).
    static constexpr int kHintHidePause = 2500;

    // Runs the event loop until a quit request; returns at once if one came before.
    static int Run();

    // Processes every pending event, then returns.
    static void ProcessMessages();

    // Asks the event loop to end once the running handler has returned.
    static void Terminate();
    static bool Terminated();
    // For test set-ups that run many windows in one process.
    static void ResetTerminated();

    // Blocks the thread, as the speed pauses require.
    static void Sleep(int ms);
};

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace toolkit {

// The signals a desktop sends when a session ends (SIGTERM, SIGHUP, SIGINT) end the program
// in order, as Escape does: Application::Terminate() runs on the window thread, the event loop
// ends once the running handler has returned, and shutdown writes what it writes.
//
// The signal handler itself only writes a byte to a pipe (the one thing that is safe inside a
// handler); a socket notifier on the other end does the rest when the event loop, or a draw's
// message pump, next looks at pending events. The first signal asks for the end; every later
// one is swallowed, so a second signal cannot cut the shutdown short. The handlers stay in
// place until the process exits.
//
// A signal that was already ignored when the program started (nohup, or a shell's background
// job for SIGINT) stays ignored.
namespace SignalWatcher {

// Installs the handlers and the notifier (a child of `parent`, normally the application).
// Call once, after the application object exists and before the windows are made.
void Install(QObject* parent);

}  // namespace SignalWatcher
}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/SignalWatcher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

#include "toolkit/window/Application.h"

namespace toolkit::SignalWatcher {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Both ends are non-blocking: a flood of signals fills the pipe and the handler's write fails
// quietly instead of blocking inside the handler; one byte waiting is enough to act on.
int g_pipe[2] = {-1, -1};

extern "C" void OnSignal(int signo) {
    const int saved = errno;
    const char byte = static_cast<char>(signo);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

bool WasIgnored(int signo) {
    struct sigaction old {};
    return ::sigaction(signo, nullptr, &old) == 0 && old.sa_handler == SIG_IGN;
}

void Drain() {
    char bytes[64];
    ssize_t n;
    while ((n = ::read(g_pipe[0], bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR)) {
    }
}

}  // namespace

void Install(QObject* parent) {
    if (g_pipe[0] >= 0) return;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }

    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        Drain();
        // An end already asked for (Escape, Exit, an earlier signal) is not asked for again:
        // every modal loop of the shutdown, such as a write error box, runs to its end.
        if (Application::Terminated()) return;
        Application::Terminate();
        // Before the event loop runs, the end is a flag only, and a start-up error box would
        // wait for an answer that a session's end never gives: every modal loop running now
        // ends, and one that starts later, before shutdown, returns at once.
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    for (const int signo : kSignals) ::sigaddset(&action.sa_mask, signo);
    for (const int signo : kSignals) {
        if (!WasIgnored(signo)) ::sigaction(signo, &action, nullptr);
    }
}

}  // namespace toolkit::SignalWatcher

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/Application.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleHintReturn>
#include <QToolTip>
#include <chrono>
#include <thread>

#include "toolkit/window/HintClock.h"
#include "toolkit/window/WindowCaption.h"

namespace toolkit {

namespace {

QString g_title;
int g_hintPause = 5;
bool g_terminated = false;
bool g_running = false;

// Notes every Quit event that reaches the application, whoever sent it.
class QuitWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) g_terminated = true;
        return false;
    }
};

// Qt 6.4 has no setter for the tool tip wake-up delay; the style answers it. A hint comes
// up the hint pause after the pointer rests; while one is up, the next control's hint
// follows 50 ms after the pointer moves on to it. Qt's own quick follow-up (20 ms within the
// fall-asleep time) is left out by letting it fall asleep at once.
class HintStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    static constexpr int kHintShortPause = 50;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) {
            return QToolTip::isVisible() ? kHintShortPause : g_hintPause;
        }
        if (hint == SH_ToolTip_FallAsleepDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void Application::Initialize(QApplication& app) {
    app.installEventFilter(new QuitWatcher(&app));
    app.setStyle(new HintStyle(QStringLiteral("Fusion")));
    HintClock::Install(&app);
    WindowCaption::Install(&app);
    app.setQuitOnLastWindowClosed(false);
}

void Application::SetTitle(const QString& title) {
    // Kept here only: Qt would append an application display name to every window title.
    g_title = title;
}

QString Application::Title() {
    return g_title;
}

void Application::SetHintPause(int ms) {
    g_hintPause = ms;
}
int Application::HintPause() {
    return g_hintPause;
}

void Application::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

int Application::Run() {
    if (g_terminated) return 0;
    g_running = true;
    const int result = QCoreApplication::exec();
    g_running = false;
    return result;
}

void Application::Terminate() {
    g_terminated = true;
    // Every running event loop is told to end; each ends when control returns to it.
    // Without a running loop (a window driven by tests) the flag is all there is to set.
    if (g_running) QCoreApplication::exit(0);
}

bool Application::Terminated() {
    return g_terminated;
}

void Application::ResetTerminated() {
    g_terminated = false;
}

void Application::Sleep(int ms) {
    if (ms <= 0) return;
    // A pause lasts as long as asked and no longer. The system's sleep wakes a fraction of a
    // millisecond late (more on a busy machine), so it sleeps to just short of the end and
    // waits out the rest.
    using Clock = std::chrono::steady_clock;
    constexpr auto kWakeEarly = std::chrono::microseconds(400);
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    if (std::chrono::milliseconds(ms) > kWakeEarly) std::this_thread::sleep_until(end - kWakeEarly);
    while (Clock::now() < end) std::this_thread::yield();
}

}  // namespace toolkit

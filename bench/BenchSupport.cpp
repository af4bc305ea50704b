// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>

#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

namespace bench {

// Gives the benchmarks a common footing: Run builds the application, then hands the parsed
// arguments to the measurements, which can open the windows through Program and reduce their
// timings with Summarise. Program redirects process-wide state, the current directory and the
// text-file folder, so one instance must end before another begins. TickGap needs a running event
// loop, since its figures come from timer callbacks.
int Run(int argc, char** argv, const std::function<void(const BenchArgs&)>& parts,
        void (*setUp)(QApplication&)) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is measured
    QApplication app(argc, argv);
    setUp(app);
    parts(BenchArgs(argc, argv));
    return 0;
}

Stats Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // Needs at least one sample. An even count averages the middle two: 1, 2, 4, 10 gives 3.
    return {n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2, samples.front(),
            samples.back()};
}

const char* Verdict(bool met) {
    return met ? "met" : "NOT MET";
}

void WriteFile(const QString& name, const QByteArray& bytes, qint64 size) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || (size > bytes.size() && !file.resize(size))) {
        qFatal("cannot write %s", qPrintable(name));
    }
}

Program::Program(std::unique_ptr<toolkit::SoundPlayer> player)
    : previous_(QDir::currentPath()), sound(std::move(player)) {
    QDir::setCurrent(dir_.path());
    toolkit::TextFile::UseFolder(dir_.path());
    toolkit::Application::ResetTerminated();
}

Program::~Program() {
    // The windows go while their folder is still current, because the main window writes its
    // history as it is destroyed.
    Shutdown();
    toolkit::TextFile::UseFolder(QString());
    QDir::setCurrent(previous_);
}

void Program::Open(bool withHelp) {
    form = std::make_unique<TfrmLottery>(*sound, editor);
    if (withHelp) {
        help = std::make_unique<TForm1>(form.get());
        form->SetHelpWindow(help.get());
    }
    form->show();
}

void Program::Shutdown() {
    if (form) form->SetHelpWindow(nullptr);
    // Being a Qt child of the main window, the help window must go first, or it would be deleted
    // twice.
    help.reset();
    form.reset();
}

TickGap::TickGap(int intervalMs, std::function<void()> onLonger) : onLonger_(std::move(onLonger)) {
    ticker_.setInterval(intervalMs);
    ticker_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker_, &QTimer::timeout, &ticker_, [this] {
        const double gap = since_.nsecsElapsed() / 1e6;
        since_.start();
        // Only a strictly longer gap counts: gaps of 10, 25 and 12 ms run the callback twice.
        if (gap > longest_) {
            longest_ = gap;
            if (onLonger_) onLonger_();
        }
    });
}

void TickGap::Start() {
    since_.start();
    ticker_.start();
}

void TickGap::Stop() {
    ticker_.stop();
}

}  // namespace bench

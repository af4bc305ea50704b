// SPDX-License-Identifier: GPL-3.0-or-later
// Pairwick's start-up with hostile help and history files: the longest gap between two ticks
// of a 10 ms timer while both windows are made and the main window is shown and painted, and
// for 300 ms after, with each file: a lottnum.txt or help.txt that says 100 GB (sparse), a
// 36 MB RTF help.txt, an RTF help.txt that says 100 GB, a history of one 10 MB line; against
// the same start-up with ordinary files. Goal: at most 100 ms each. An error box that a file
// brings is answered as soon as it is up, and its own event loop ticks on.
//
// Usage: pairwick_startup_gaps_bench [--quick] (the median of five runs; --quick: one).

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/BenchSupport.h"
#include "tests/support/HostileBytes.h"
#include "tests/support/SoundDoubles.h"

namespace {

constexpr double kGoalMs = 100;

struct Case {
    const char* name;
    QByteArray help;
    qint64 helpSize;
    QByteArray history;
    qint64 historySize;
};

struct Result {
    double gapMs = 0;      // the longest gap of the timer
    double startUpMs = 0;  // the making of both windows and the first show
};

Result StartUp(const Case& c) {
    bench::Program program(std::make_unique<testsupport::RecordingSoundPlayer>());
    bench::WriteFile(QStringLiteral("help.txt"), c.help, c.helpSize);
    bench::WriteFile(QStringLiteral("lottnum.txt"), c.history, c.historySize);

    Result result;
    bench::TickGap gap(10);
    // Error boxes are answered at once, as a user who has read them would.
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
        }
    });

    QEventLoop loop;
    QTimer::singleShot(50, &loop, [&] {
        QElapsedTimer clock;
        clock.start();
        program.Open(true);
        QApplication::processEvents();  // the first paint
        result.startUpMs = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
    });
    gap.Start();
    answerer.start();
    loop.exec();
    gap.Stop();
    result.gapMs = gap.LongestMs();

    // Shutdown's error box (a history that could not be read is not replaced) is answered too.
    program.Shutdown();
    answerer.stop();
    return result;
}

void BenchStartUp(int runs) {
    const qint64 hundredGb = qint64(100) << 30;
    const QByteArray help = "Pairwick help\r\n";
    const QByteArray history = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n";
    QByteArray rtf36 =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Verdana;}}{\\colortbl;\\red200\\green0\\blue0;}";
    const QByteArray paragraph =
        "{\\b Pairwick} draws the cup, {\\i fixtures} and the lottery; \\cf1 in colour\\cf0  "
        "for the club's fixture secretary.\\par\n";
    rtf36 += paragraph.repeated((36 << 20) / paragraph.size()) + "}";
    const std::vector<Case> cases = {
        {"ordinary files (the floor)", help, 0, history, 0},
        {"lottnum.txt says 100 GB (sparse)", help, 0, history, hundredGb},
        {"help.txt says 100 GB (sparse)", help, hundredGb, history, 0},
        {"help.txt of 36 MB RTF", rtf36, 0, history, 0},
        {"RTF help.txt says 100 GB (sparse)", "{\\rtf1 Pairwick {\\b help}\\par ", hundredGb,
         history, 0},
        {"history of one 10 MB line", help, 0,
         history + testsupport::RandomBytes(10 << 20, 11, false) + "\r\n", 0},
    };
    std::printf("startgaps: the longest gap of a 10 ms timer through start-up (goal <= %.0f ms)\n",
                kGoalMs);
    for (const Case& c : cases) {
        std::vector<double> gaps, startUps;
        for (int i = 0; i < runs; ++i) {
            const Result r = StartUp(c);
            gaps.push_back(r.gapMs);
            startUps.push_back(r.startUpMs);
        }
        const bench::Stats gap = bench::Summarise(gaps);
        std::printf("  %-36s gap median %6.1f ms, max %6.1f ms: %s; start-up %6.1f ms\n", c.name,
                    gap.median, gap.max, bench::Verdict(gap.max <= kGoalMs),
                    bench::Summarise(startUps).median);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, [](const BenchArgs& args) { BenchStartUp(args.quick ? 1 : 5); });
}

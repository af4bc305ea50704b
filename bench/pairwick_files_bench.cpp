// SPDX-License-Identifier: GPL-3.0-or-later
// Pairwick's benchmarks of large and hostile files.
//
//  - save:  a lottery Save to File with the history in view, by the history's length,
//           against the file work alone measured in the same run (reading the history's
//           lines and writing them back, which a Save cannot do without);
//  - gaps:  the longest gap between two ticks of a 10 ms timer through a whole session
//           (start-up, Help with Ctrl+End, Lottery, a draw that shows the history, Ctrl+End
//           in it, Save, shutdown) with each hostile file: a help.txt of 20 MB random bytes,
//           one of 20 MB without a line break, a history with a 10 MB line, one with
//           2,000,000 lines; against the timer's own period, in a session with ordinary files.
//
// Usage: pairwick_files_bench [--quick] [save] [gaps] (no names: both).

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/LottryU2.h"
#include "app/genhelp.h"
#include "bench/BenchSupport.h"
#include "tests/support/HostileBytes.h"
#include "tests/support/SoundDoubles.h"
#include "toolkit/files/TextFile.h"

namespace {

// The program's two windows in a fresh folder holding `help` and `history`, at "Turbo" once
// made.
struct Program : bench::Program {
    Program(const QByteArray& helpText, const QByteArray& history)
        : bench::Program(std::make_unique<testsupport::RecordingSoundPlayer>()) {
        bench::WriteFile(QStringLiteral("help.txt"), helpText);
        bench::WriteFile(QStringLiteral("lottnum.txt"), history);
    }
    void Create() {
        Open(true);
        form->Speeder->SetText(QStringLiteral("Turbo"));
    }
};

void BenchSave(int runs) {
    std::printf("save: a lottery Save with the history in view, by the history's length\n");
    struct Case {
        int lines;
        double goalMs;
    };
    for (const Case c : {Case{100000, 50}, Case{1000000, 500}}) {
        Program program("help\r\n", QByteArray("01 02 03 04 05 06\r\n").repeated(c.lines));
        program.Create();
        program.form->lotpick->click();
        std::vector<double> save, floor;
        for (int i = 0; i < runs; ++i) {
            QTest::mouseClick(program.form->button1, Qt::LeftButton);  // the draw
            QApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            program.form->SaverClick(program.form->Saver);
            QApplication::processEvents();  // painted with the history in view
            save.push_back(clock.nsecsElapsed() / 1e6);
            clock.start();
            toolkit::TextFile::WriteLines(
                QStringLiteral("lottnum.txt"),
                toolkit::TextFile::ReadLines(QStringLiteral("lottnum.txt")));
            floor.push_back(clock.nsecsElapsed() / 1e6);
        }
        const double s = bench::Summarise(save).median, f = bench::Summarise(floor).median;
        std::printf(
            "  %7d lines: Save %8.1f ms (goal < %.0f ms: %s), file work alone %8.1f ms, "
            "ratio %.2f\n",
            c.lines, s, c.goalMs, bench::Verdict(s < c.goalMs), f, s / f);
    }
}

// The longest gap of a 10 ms timer through one session, overall and at its worst step.
struct Gaps {
    double worstMs = 0;
    QString worstStep;
};

Gaps Session(const QByteArray& helpText, const QByteArray& history) {
    Program program(helpText, history);
    Gaps gaps;
    QString step = QStringLiteral("start-up");
    bench::TickGap gap(10, [&] { gaps.worstStep = step; });
    gap.Start();

    // Each step is its own event, as a user's click or key is.
    std::vector<std::pair<QString, std::function<void()>>> steps = {
        {QStringLiteral("start-up"), [&] { program.Create(); }},
        {QStringLiteral("Help with Ctrl+End"),
         [&] {
             QTimer::singleShot(0, program.help.get(), [&] {
                 QTimer::singleShot(0, program.help.get(), [&] {
                     step = QStringLiteral("Ctrl+End in the help");
                     QTest::keyClick(program.help->RichEdit1, Qt::Key_End, Qt::ControlModifier);
                     QTimer::singleShot(50, program.help.get(), [&] {
                         step = QStringLiteral("Escape in the help");
                         QTest::keyClick(program.help->RichEdit1, Qt::Key_Escape);
                     });
                 });
             });
             QTest::mouseClick(program.form->ColorButton2, Qt::LeftButton);
         }},
        {QStringLiteral("Lottery"), [&] { program.form->lotpick->click(); }},
        {QStringLiteral("the draw"),
         [&] { QTest::mouseClick(program.form->button1, Qt::LeftButton); }},
        {QStringLiteral("Ctrl+End in the history"),
         [&] {
             program.form->Memo2->setFocus();
             QTest::keyClick(program.form->Memo2, Qt::Key_End, Qt::ControlModifier);
         }},
        {QStringLiteral("Save"), [&] { QTest::mouseClick(program.form->Saver, Qt::LeftButton); }},
        {QStringLiteral("shutdown"), [&] { program.Shutdown(); }},
    };
    QEventLoop loop;
    size_t next = 0;
    std::function<void()> runNext = [&] {
        if (next == steps.size()) {
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            return;
        }
        step = steps[next].first;
        steps[next].second();
        ++next;
        QTimer::singleShot(50, &loop, runNext);  // the painting and the idle work in between
    };
    QTimer::singleShot(50, &loop, runNext);
    loop.exec();
    gaps.worstMs = gap.LongestMs();
    return gaps;
}

void BenchGaps(int runs) {
    std::printf(
        "gaps: the longest gap of a 10 ms timer through a whole session (goal <= 1000 ms)\n");
    QByteArray prose = QByteArray("the fixture secretary draws the cup ").repeated(600000);
    prose.truncate(20 << 20);
    const QByteArray smallHistory = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n";
    struct Case {
        const char* name;
        QByteArray help;
        QByteArray history;
    };
    const std::vector<Case> cases = {
        {"ordinary files (the floor)", "Pairwick help\r\n", smallHistory},
        {"help.txt of 20 MB random bytes", testsupport::RandomBytes(20 << 20, 7, true),
         smallHistory},
        {"help.txt of 20 MB without a line break", prose, smallHistory},
        {"history with a 10 MB line", "Pairwick help\r\n",
         smallHistory + testsupport::RandomBytes(10 << 20, 11, false) + "\r\n"},
        {"history of 2,000,000 lines", "Pairwick help\r\n",
         QByteArray("01 02 03 04 05 06\r\n").repeated(2000000)},
    };
    double floor = 0;
    for (const Case& c : cases) {
        std::vector<double> worst;
        QString step;
        double highest = -1;
        for (int i = 0; i < runs; ++i) {
            const Gaps g = Session(c.help, c.history);
            worst.push_back(g.worstMs);
            if (g.worstMs > highest) {
                highest = g.worstMs;
                step = g.worstStep;
            }
        }
        const double m = bench::Summarise(worst).median;
        if (floor == 0) floor = m;
        std::printf("  %-40s median %7.1f ms, max %7.1f ms (at %s): %s, ratio to floor %.1f\n",
                    c.name, m, highest, qPrintable(step), bench::Verdict(highest <= 1000),
                    m / floor);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::Run(argc, argv, [](const BenchArgs& args) {
        if (args.Runs("save")) BenchSave(args.quick ? 3 : 7);
        if (args.Runs("gaps")) BenchGaps(args.quick ? 1 : 3);
    });
}

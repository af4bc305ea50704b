// SPDX-License-Identifier: GPL-3.0-or-later
// Pairwick's start-up with hostile help and history files: the longest gap between two ticks
// of a 10 ms timer while both windows are made and the main window is shown and painted, and
// for 300 ms after, with each file: a lottnum.txt or help.txt that says 100 GB (sparse), a
// 36 MB RTF help.txt, an RTF help.txt that says 100 GB, a history of one 10 MB line; against
// the same start-up with ordinary files. Goal: at most 100 ms each. An error box that a file
// brings is answered as soon as it is up, and its own event loop ticks on.
//
// Usage: pairwick_startup_gaps_bench [--quick] (the median of five runs; --quick: one).

#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/LottryU2.h"
#include "app/StartUp.h"
#include "app/genhelp.h"
#include "bench/BenchArgs.h"
#include "tests/support/HostileBytes.h"
#include "tests/support/RecordingEditorLauncher.h"
#include "tests/support/SoundDoubles.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

namespace {

constexpr double kGoalMs = 100;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `head`, then, when `size` is larger, a hole up to `size` bytes that costs no disk.
void WriteFile(const char* name, const QByteArray& head, qint64 size = 0) {
    const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, head.constData(), size_t(head.size())) != head.size() ||
        (size > head.size() && ::ftruncate(fd, off_t(size)) != 0)) {
        qFatal("cannot write %s", name);
    }
    ::close(fd);
}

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
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    toolkit::TextFile::UseFolder(dir.path());
    WriteFile("help.txt", c.help, c.helpSize);
    WriteFile("lottnum.txt", c.history, c.historySize);
    toolkit::Application::ResetTerminated();

    Result result;
    QElapsedTimer since;
    QTimer ticker;
    ticker.setInterval(10);
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        result.gapMs = std::max(result.gapMs, since.nsecsElapsed() / 1e6);
        since.start();
    });
    // Error boxes are answered at once, as a user who has read them would.
    QTimer answerer;
    answerer.setInterval(5);
    QObject::connect(&answerer, &QTimer::timeout, &answerer, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
        }
    });

    testsupport::RecordingSoundPlayer sound;
    testsupport::RecordingEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;
    QEventLoop loop;
    QTimer::singleShot(50, &loop, [&] {
        QElapsedTimer clock;
        clock.start();
        form = std::make_unique<TfrmLottery>(sound, editor);
        help = std::make_unique<TForm1>(form.get());
        form->SetHelpWindow(help.get());
        form->show();
        QApplication::processEvents();  // the first paint
        result.startUpMs = clock.nsecsElapsed() / 1e6;
        QTimer::singleShot(300, &loop, &QEventLoop::quit);
    });
    since.start();
    ticker.start();
    answerer.start();
    loop.exec();
    ticker.stop();

    // Shutdown's error box (a history that could not be read is not replaced) is answered too.
    if (form) form->SetHelpWindow(nullptr);
    help.reset();
    form.reset();
    answerer.stop();
    toolkit::TextFile::UseFolder(QString());
    QDir::setCurrent(previous);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    app::SetUpApplication(app);
    const BenchArgs args(argc, argv);
    const int runs = args.quick ? 1 : 5;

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
        const double worst = *std::max_element(gaps.begin(), gaps.end());
        std::printf("  %-36s gap median %6.1f ms, max %6.1f ms: %s; start-up %6.1f ms\n", c.name,
                    Median(gaps), worst, worst <= kGoalMs ? "met" : "NOT MET", Median(startUps));
    }
    return 0;
}

// Pairwick's benchmarks: how fast a Turbo draw, how true the pacing, how light the start.
//
// Every figure is the median of several runs with its spread, and each is set against a floor
// measured in the same run:
//  - turbo:     a 128-number draw at "Turbo" through the real window, against a bare Qt loop
//               that updates 128 labels 15 times each with the same message processing;
//  - pacing:    a whole draw at a speed, against the sum of the pauses the speed table prescribes;
//  - gaps:      the longest gap between two ticks of a 10 ms timer during a draw at "Slowest",
//               against one pause;
//  - startup:   process start to the first idle moment and peak memory, against a bare Qt window
//               with the same number of widgets, and with a history of a million lines;
//  - save:      a lottery Save to File (reload and rewrite of the whole history) by its length.
//
// Usage: pairwick_bench [--quick] [turbo] [pacing] [gaps] [startup] [save]
// (no names: all). The platform is Qt's: QT_QPA_PLATFORM=offscreen, or xcb under Xvfb.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/LottryU2.h"
#include "app/genhelp.h"
#include "toolkit/Application.h"
#include "toolkit/Fonts.h"
#include "toolkit/Sound.h"
#include "toolkit/TextFile.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Stats {
    double median = 0, min = 0, max = 0;
};

Stats Summarise(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

Stats Repeat(int runs, const std::function<double()>& once) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) samples.push_back(once());
    return Summarise(samples);
}

void Report(const char* what, const Stats& s, const char* unit) {
    std::printf("  %-46s median %10.2f %s  (min %.2f, max %.2f)\n", what, s.median, unit, s.min,
                s.max);
}

void Ratio(const char* what, double value, const char* goal) {
    std::printf("  %-46s %10.3f   goal %s\n", what, value, goal);
}

// The high-water mark of this process image's resident memory (VmHWM; unlike ru_maxrss it
// does not carry the parent's size across the fork and exec that started us).
long PeakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// A window with the program's controls in a folder of its own.
struct Program {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    toolkit::SilentSoundPlayer sound;
    toolkit::RecordingEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;

    explicit Program(const QByteArray& history = {}) {
        QDir::setCurrent(dir.path());
        toolkit::TextFile::WriteBytes(QStringLiteral("lottnum.txt"), history);
        toolkit::Application::ResetTerminated();
        form = std::make_unique<TfrmLottery>(sound, editor);
        form->show();
        QApplication::processEvents();
    }
    ~Program() {
        form.reset();
        QDir::setCurrent(previous);
    }
    // One draw of the checked size at `speed`, in milliseconds of wall time.
    double Draw(const QString& speed) {
        form->Memo1->Clear();
        form->Speeder->SetText(speed);
        const auto start = Clock::now();
        form->Button1Click(form->button1);
        return MsSince(start);
    }
};

// The floor of a Turbo draw: 128 labels, 15 caption changes each, all pending messages
// processed after every change, as the spin does.
double FloorLoop() {
    QWidget window;
    window.resize(802, 579);
    std::vector<QLabel*> labels;
    for (int k = 0; k < 128; ++k) {
        auto* label = new QLabel(QStringLiteral("0"), &window);
        label->setGeometry(8 + 48 * (k / 20), 17 + 23 * (k % 20), 35, 20);
        labels.push_back(label);
    }
    window.show();
    QApplication::processEvents();
    static const QString spin = QStringLiteral("}{}?}{}?}{}");
    const auto start = Clock::now();
    for (int k = 0; k < 128; ++k) {
        for (int i = 1; i <= 15; ++i) {
            labels[k]->setText(QString(spin.at(i % 11)));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
        labels[k]->setText(QString::number(k + 1));
    }
    return MsSince(start);
}

void BenchTurbo(int runs) {
    std::printf("turbo: a 128-number draw at \"Turbo\" (platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    const Stats floor = Repeat(runs, FloorLoop);
    Program program;
    const Stats draw = Repeat(runs, [&] { return program.Draw(QStringLiteral("Turbo")); });
    Report("floor: 128 labels x 15 updates", floor, "ms");
    Report("draw through the window", draw, "ms");
    Ratio("draw / floor", draw.median / floor.median, "<= 1.2");
}

struct PacingCase {
    const char* speed;
    const char* size;  // the size button
    int numbers;
    int stepPause;
    int preDrawPause;
};

void BenchPacing(int runs, bool quick) {
    std::printf("pacing: wall time of a whole draw against the prescribed pauses\n");
    std::vector<PacingCase> cases = {{"Faster", "R64", 64, 7, 7}, {"Slower", "R16", 16, 31, 31}};
    if (!quick) cases.insert(cases.begin(), {"Default", "R128", 128, 15, 15});
    for (const PacingCase& c : cases) {
        Program program;
        program.form->findChild<QAbstractButton*>(QString::fromLatin1(c.size))->click();
        const double prescribed = c.preDrawPause + 15.0 * c.stepPause * c.numbers;
        const Stats wall = Repeat(runs, [&] { return program.Draw(QString::fromLatin1(c.speed)); });
        char label[96];
        std::snprintf(label, sizeof label, "%s, %d numbers (pauses %.0f ms)", c.speed, c.numbers,
                      prescribed);
        Report(label, wall, "ms");
        Ratio("  overhead / pauses, %", 100.0 * (wall.median - prescribed) / prescribed, "< 1 %");
    }
}

void BenchGaps(int runs) {
    std::printf("gaps: longest gap between two 10 ms timer ticks during a draw at \"Slowest\"\n");
    Program program;
    program.form->R4->click();
    const Stats gap = Repeat(runs, [&] {
        QTimer ticker;
        ticker.setInterval(10);
        auto last = Clock::now();
        double longest = 0;
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
            const auto now = Clock::now();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        ticker.start();
        last = Clock::now();
        program.Draw(QStringLiteral("Slowest"));
        return longest;
    });
    Report("longest gap, 4-number draw at Slowest", gap, "ms");
    Ratio("longest gap - pause (240 ms), ms", gap.median - 240.0, "<= 5");
}

// Child mode: start-up to the first idle moment of one kind of window, then exit.
int StartupChild(const QString& kind, std::chrono::steady_clock::time_point processStart,
                 int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::Application::Initialize(app);
    toolkit::InstallFontSubstitutions();
    toolkit::SilentSoundPlayer sound;
    toolkit::DesktopEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;
    std::unique_ptr<QWidget> bare;
    if (kind == QLatin1String("window")) {
        form = std::make_unique<TfrmLottery>(sound, editor);
        help = std::make_unique<TForm1>(form.get());
        form->SetHelpWindow(help.get());
        form->show();
    } else {
        // A bare window with as many widgets as the program's window.
        bare = std::make_unique<QWidget>();
        bare->resize(802, 579);
        const int widgets = kind.mid(5).toInt();
        for (int i = 0; i < widgets; ++i) {
            auto* label = new QLabel(QStringLiteral("0"), bare.get());
            label->setGeometry((i * 37) % 780, (i * 23) % 560, 27, 19);
        }
        bare->show();
    }
    QTimer::singleShot(0, &app, [&] {
        // The first idle moment includes the first complete paint of the window.
        QWidget* shown = form ? static_cast<QWidget*>(form.get()) : bare.get();
        shown->repaint();
        QCoreApplication::processEvents();
        std::printf("%.3f %ld\n", MsSince(processStart), PeakRssKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    const int result = app.exec();
    if (form) {
        form->SetHelpWindow(nullptr);
        help.reset();
        form.reset();
    }
    return result;
}

std::pair<Stats, Stats> RunChildren(int runs, const QString& kind, const QString& folder) {
    std::vector<double> ms, kb;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.setWorkingDirectory(folder);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--startup-child"), kind});
        child.waitForFinished(60000);
        const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
        if (parts.size() != 2) {
            std::printf("  child %s failed: %s\n", qPrintable(kind), child.readAllStandardError().constData());
            continue;
        }
        ms.push_back(parts[0].toDouble());
        kb.push_back(parts[1].toDouble());
    }
    if (ms.empty()) return {};
    return {Summarise(ms), Summarise(kb)};
}

void BenchStartup(int runs) {
    std::printf("startup: process start to the first idle moment, and peak memory\n");
    int widgets = 0;
    {
        Program program;
        widgets = program.form->findChildren<QWidget*>().size();
    }
    QTemporaryDir small, large;
    toolkit::TextFile::WriteBytes(small.filePath(QStringLiteral("lottnum.txt")),
                                  QByteArray("01 02 03 04 05 06\r\n"));
    toolkit::TextFile::WriteBytes(large.filePath(QStringLiteral("lottnum.txt")),
                                  QByteArray("01 02 03 04 05 06\r\n").repeated(1000000));
    const auto [bareMs, bareKb] = RunChildren(runs, QStringLiteral("bare:%1").arg(widgets), small.path());
    const auto [winMs, winKb] = RunChildren(runs, QStringLiteral("window"), small.path());
    const auto [bigMs, bigKb] = RunChildren(runs, QStringLiteral("window"), large.path());
    char label[96];
    std::snprintf(label, sizeof label, "bare Qt window, %d widgets", widgets);
    Report(label, bareMs, "ms");
    Report("Pairwick, one-line history", winMs, "ms");
    Report("Pairwick, 1,000,000-line history", bigMs, "ms");
    Report("peak memory, bare window", bareKb, "KiB");
    Report("peak memory, Pairwick", winKb, "KiB");
    Report("peak memory, Pairwick with 1,000,000 lines", bigKb, "KiB");
    Ratio("start-up: Pairwick / bare", winMs.median / bareMs.median, "<= 1.3");
    Ratio("memory: Pairwick / bare", winKb.median / bareKb.median, "<= 1.3");
    Ratio("start-up with 1,000,000 lines, ms", bigMs.median, "< 1000");
}

void BenchSave(int runs) {
    std::printf("save: a lottery Save to File by the length of the history\n");
    for (int lines : {1000, 10000, 100000, 1000000}) {
        Program program(QByteArray("01 02 03 04 05 06\r\n").repeated(lines));
        program.form->lotpick->click();
        for (int i = 1; i <= 6; ++i) program.form->lott[i]->SetCaption(QStringLiteral("%1").arg(i * 7, 2, 10, QLatin1Char('0')));
        const Stats save = Repeat(runs, [&] {
            const auto start = Clock::now();
            program.form->SaverClick(program.form->Saver);
            return MsSince(start);
        });
        char label[64];
        std::snprintf(label, sizeof label, "%d lines", lines);
        Report(label, save, "ms");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = Clock::now();
    if (argc >= 3 && QByteArray(argv[1]) == "--startup-child") {
        return StartupChild(QString::fromLocal8Bit(argv[2]), processStart, argc, argv);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    toolkit::Application::Initialize(app);
    toolkit::InstallFontSubstitutions();

    QStringList wanted;
    bool quick = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--quick")) {
            quick = true;
        } else {
            wanted.append(arg);
        }
    }
    auto run = [&](const char* name) { return wanted.isEmpty() || wanted.contains(QLatin1String(name)); };
    const int runs = quick ? 3 : 5;
    if (run("turbo")) BenchTurbo(runs);
    if (run("pacing")) BenchPacing(3, quick);
    if (run("gaps")) BenchGaps(3);
    if (run("startup")) BenchStartup(runs);
    if (run("save")) BenchSave(runs);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Pairwick's benchmarks: how fast a Turbo draw, how true the pacing, how light the start.
//
// Every figure is the median of several runs with its spread, and each is set against a floor
// measured in the same run:
//  - turbo:     a 128-number draw at "Turbo" through the real window, each from a board made
//               ready by Clear, against a bare Qt loop that updates 128 labels 15 times each
//               with the same message processing (the two take turns);
//  - pacing:    a whole draw at a speed, against the sum of the pauses the speed table
//               prescribes, with two further floors: the pauses alone, and the bare loop with
//               the same pauses;
//  - gaps:      the longest gap between two ticks of a 10 ms timer during a draw at "Slowest",
//               against one pause;
//  - startup:   process start (the parent's clock before it starts the child) to the first idle
//               moment, and peak memory, against a bare Qt window with as many labels as the
//               program has widgets (and the same with the design's five fonts); and with a
//               million-line history, and with 20 MB help files of random bytes and of hostile
//               rich text;
//  - save:      a lottery Save to File after a lottery draw (reload, show and rewrite of the
//               whole history) by the history's length;
//  - firstshow: the first show of the fixtures page and of the help window after start-up,
//               each in a fresh process.
//
// Usage: pairwick_bench [--quick] [turbo] [pacing] [gaps] [startup] [save] [firstshow]
// (no names: all). The platform is Qt's: QT_QPA_PLATFORM=offscreen, or xcb under Xvfb.

#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/DesignFonts.h"
#include "app/LottryU2.h"
#include "app/genhelp.h"
#include "bench/BenchSupport.h"
#include "tests/support/RecordingEditorLauncher.h"
#include "tests/support/SoundDoubles.h"
#include "toolkit/controls/Fonts.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

using bench::Stats;
using bench::Summarise;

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

// A window with the program's controls in a folder of its own, shown and painted.
struct Program : bench::Program {
    explicit Program(const QByteArray& history = {})
        : bench::Program(std::make_unique<testsupport::SilentSoundPlayer>()) {
        toolkit::TextFile::WriteBytes(QStringLiteral("lottnum.txt"), history);
        Open(false);
        QApplication::processEvents();
    }
    // One draw of the checked size at `speed`, in milliseconds of wall time, up to the
    // moment the window shows its outcome (the paint of the match list and the status that
    // the draw's end leaves pending is the draw's own). Each starts from a board made ready by
    // Clear, as a user's does (Clear itself is not timed).
    double Draw(const QString& speed) {
        form->ColorButton4Click(form->clears);
        QApplication::processEvents();
        form->Speeder->SetText(speed);
        const auto start = Clock::now();
        form->Button1Click(form->button1);
        QApplication::processEvents();
        return MsSince(start);
    }
};

// The floor of a draw: 128 labels, the first `numbers` of them given 15 caption changes each,
// all pending messages processed after every change and then `pause` ms slept, as the spin
// does; `preDraw` ms are slept first. With no pauses it is the floor of a Turbo draw.
double FloorLoop(int numbers = 128, int pause = 0, int preDraw = 0) {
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
    toolkit::Application::Sleep(preDraw);
    for (int k = 0; k < numbers; ++k) {
        for (int i = 1; i <= 15; ++i) {
            labels[k]->setText(QString(spin.at(i % 11)));
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            toolkit::Application::Sleep(pause);
        }
        labels[k]->setText(QString::number(k + 1));
    }
    QCoreApplication::processEvents();  // the last number shown, as the draw's end is
    return MsSince(start);
}

void BenchTurbo(int runs) {
    std::printf("turbo: a 128-number draw at \"Turbo\" (platform %s)\n",
                qPrintable(QGuiApplication::platformName()));
    // Floor and draw take turns, so that a busy machine weighs on both alike.
    Program program;
    std::vector<double> floors, draws;
    for (int i = 0; i < runs; ++i) {
        floors.push_back(FloorLoop());
        draws.push_back(program.Draw(QStringLiteral("Turbo")));
    }
    const Stats floor = Summarise(floors);
    const Stats draw = Summarise(draws);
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

// Pacing has two floors measured in the same run: the pauses alone, one sleep after another
// (what the system's sleeping itself adds), and the Turbo floor's bare Qt loop with the same
// pauses after every step (what any Qt window's processing adds once it runs between sleeps:
// caches and the processor have gone cold by then).
double SleepLoop(int pauses, int ms, int preDraw) {
    const auto start = Clock::now();
    toolkit::Application::Sleep(preDraw);
    for (int i = 0; i < pauses; ++i) toolkit::Application::Sleep(ms);
    return MsSince(start);
}

void BenchPacing(int runs, bool quick) {
    std::printf("pacing: wall time of a whole draw against the prescribed pauses\n");
    std::vector<PacingCase> cases = {{"Faster", "R64", 64, 7, 7}, {"Slower", "R16", 16, 31, 31}};
    if (!quick) cases.insert(cases.begin(), {"Default", "R128", 128, 15, 15});
    for (const PacingCase& c : cases) {
        Program program;
        program.form->findChild<QAbstractButton*>(QString::fromLatin1(c.size))->click();
        const double prescribed = c.preDrawPause + 15.0 * c.stepPause * c.numbers;
        std::vector<double> walls, sleeps, bares;
        for (int i = 0; i < runs; ++i) {
            walls.push_back(program.Draw(QString::fromLatin1(c.speed)));
            sleeps.push_back(SleepLoop(15 * c.numbers, c.stepPause, c.preDrawPause));
            bares.push_back(FloorLoop(c.numbers, c.stepPause, c.preDrawPause));
        }
        const Stats wall = Summarise(walls);
        const Stats sleep = Summarise(sleeps);
        const Stats bare = Summarise(bares);
        char label[96];
        std::snprintf(label, sizeof label, "%s, %d numbers (pauses %.0f ms)", c.speed, c.numbers,
                      prescribed);
        Report(label, wall, "ms");
        Report("  floor: the same pauses alone", sleep, "ms");
        Report("  floor: bare Qt loop with the same pauses", bare, "ms");
        const auto percent = [&](double ms) { return 100.0 * (ms - prescribed) / prescribed; };
        Ratio("  overhead / pauses, %", percent(wall.median), "(for reference)");
        Ratio("  pauses alone: overhead / pauses, %", percent(sleep.median), "(the system's)");
        Ratio("  bare loop: overhead / pauses, %", percent(bare.median), "(any Qt window's)");
        Ratio("  draw / bare loop with the pauses", wall.median / bare.median, "0.995 ... 1.005");
    }
}

// The longest gap between two ticks of a 10 ms timer while `work` runs.
double LongestGap(const std::function<void()>& work) {
    bench::TickGap gap(10);
    gap.Start();
    work();
    return gap.LongestMs();
}

void BenchGaps(int runs) {
    std::printf("gaps: longest gap between two 10 ms timer ticks during a draw at \"Slowest\"\n");
    Program program;
    program.form->R4->click();
    std::vector<double> draws, bares;
    for (int i = 0; i < runs; ++i) {
        draws.push_back(LongestGap([&] { program.Draw(QStringLiteral("Slowest")); }));
        bares.push_back(LongestGap([] { FloorLoop(4, 240, 45); }));
    }
    const Stats gap = Summarise(draws);
    const Stats bare = Summarise(bares);
    Report("longest gap, 4-number draw at Slowest", gap, "ms");
    Report("floor: bare Qt loop with the same pauses", bare, "ms");
    Ratio("longest gap - pause (240 ms), ms", gap.median - 240.0, "<= 5");
    Ratio("bare loop: longest gap - pause, ms", bare.median - 240.0, "(any Qt window's)");
}

// The application of this benchmark and of its start-up children: the toolkit and the
// design's fonts, without the program's title and icon.
void SetUpToolkitAndFonts(QApplication& app) {
    toolkit::Application::Initialize(app);
    app::InstallDesignFonts();
}

// Child mode: start-up to the first idle moment of one kind of window, then exit.
int StartupChild(const QString& kind, Clock::time_point processStart, int argc, char** argv) {
    QApplication app(argc, argv);
    SetUpToolkitAndFonts(app);
    testsupport::SilentSoundPlayer sound;
    toolkit::DesktopEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;
    std::unique_ptr<QWidget> bare;
    std::unique_ptr<QDialog> helpBox;
    // "first:page" and "first:help" time the first show of the fixtures page or of the help
    // window right after start-up, instead of the start-up.
    const QString firstShow = kind.startsWith(QLatin1String("first:")) ? kind.mid(6) : QString();
    if (kind == QLatin1String("window") || !firstShow.isEmpty()) {
        form = std::make_unique<TfrmLottery>(sound, editor);
        help = std::make_unique<TForm1>(form.get());
        form->SetHelpWindow(help.get());
        form->show();
    } else {
        // A bare window with as many widgets as the program's window.
        bare = std::make_unique<QWidget>();
        bare->resize(802, 579);
        // "fonts:" gives the labels the five families of the design in turn; "page:" the
        // fonts that the first show of the main page draws, each with a caption that a control
        // in that font shows there; "edits:" adds to that the window's four hidden text boxes,
        // made as the program makes them (three memos and the help window's text), which Qt
        // lays out as it makes them, empty and in the application's font.
        const bool fonts = kind.startsWith(QLatin1String("fonts:"));
        const bool edits = kind.startsWith(QLatin1String("edits:"));
        const bool page = edits || kind.startsWith(QLatin1String("page:"));
        const int widgets = kind.mid(kind.indexOf(QLatin1Char(':')) + 1).toInt();
        static const char* const kFamilies[] = {"Verdana", "Arial", "Arial Black", "Garamond",
                                                "Times New Roman"};
        struct PageFont {
            const char* family;
            int pixels;
            bool bold;
            bool underline;
            const char* caption;
        };
        static const PageFont kPageFonts[] = {{"Arial", 20, true, false, "0"},
                                              {"Arial Black", 20, false, false, "128 Numbers"},
                                              {"Arial Black", 16, true, false, "Exit"},
                                              {"Arial Black", 19, false, true, "Matches.txt"},
                                              {"Arial Black", 19, false, false, "Sound"},
                                              {"Verdana", 35, true, false, "Output"},
                                              {"Verdana", 16, true, false, "Default"},
                                              {"Verdana", 17, true, false, "Weekly"}};
        constexpr int kPageFontCount = sizeof kPageFonts / sizeof kPageFonts[0];
        for (int i = 0; i < widgets; ++i) {
            auto* label = new QLabel(QStringLiteral("0"), bare.get());
            label->setGeometry((i * 37) % 780, (i * 23) % 560, 27, 19);
            if (fonts) {
                label->setFont(
                    toolkit::DesignFont(QString::fromLatin1(kFamilies[i % 5]), 20, i % 2 == 0));
            }
            if (page) {
                const PageFont& f = kPageFonts[i % kPageFontCount];
                label->setText(QString::fromLatin1(f.caption));
                label->setFont(toolkit::DesignFont(QString::fromLatin1(f.family), f.pixels, f.bold,
                                                   f.underline));
            }
        }
        if (edits) {
            for (int m = 0; m < 3; ++m) {
                auto* memo = new QPlainTextEdit(bare.get());
                memo->setVisible(false);
                memo->setFont(toolkit::DesignFont(QStringLiteral("Verdana"), 19, true));
            }
            helpBox = std::make_unique<QDialog>(bare.get());
            auto* text = new QTextEdit(helpBox.get());
            text->setReadOnly(true);
            text->setFont(toolkit::DesignFont(QStringLiteral("Verdana"), 19));
        }
        bare->show();
    }
    QTimer::singleShot(0, &app, [&] {
        // The first idle moment includes the first complete paint of the window.
        QWidget* shown = form ? static_cast<QWidget*>(form.get()) : bare.get();
        shown->repaint();
        QCoreApplication::processEvents();
        if (firstShow.isEmpty()) {
            std::printf("%.3f %ld\n", MsSince(processStart), PeakRssKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // From the command to the first idle moment after the first complete paint of what
        // it shows, as the user meets it after start-up.
        const auto start = Clock::now();
        if (firstShow == QLatin1String("page")) {
            form->fix->click();
            form->repaint();
            QCoreApplication::processEvents();
            if (!form->fixpanel->isVisible()) return;  // no figure: the child failed
            std::printf("%.3f %ld\n", MsSince(start), PeakRssKb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        // The help window is shown modally: it is measured and closed from inside its loop.
        QTimer::singleShot(0, help.get(), [&, start] {
            help->repaint();
            QCoreApplication::processEvents();
            std::printf("%.3f %ld\n", MsSince(start), PeakRssKb());
            std::fflush(stdout);
            help->Close();
        });
        form->ColorButton2->click();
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

// One start-up child of `kind` in `folder`: its milliseconds from process start to its first
// idle moment and its peak memory in KiB, or nothing if it failed.
std::optional<std::pair<double, double>> RunChild(const QString& kind, const QString& folder) {
    QProcess child;
    child.setWorkingDirectory(folder);
    // The child measures from this moment (the monotonic clock is the system's), so its
    // figure includes the exec and the loading of the libraries.
    const auto started = Clock::now().time_since_epoch().count();
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--startup-child"), kind, QString::number(started)});
    if (!child.waitForFinished(60000)) child.kill();
    const QList<QByteArray> parts = child.readAllStandardOutput().trimmed().split(' ');
    if (parts.size() != 2) {
        std::printf("  child %s failed: %s\n", qPrintable(kind),
                    child.readAllStandardError().constData());
        return std::nullopt;
    }
    return std::make_pair(parts[0].toDouble(), parts[1].toDouble());
}

// `runs` rounds of one child of each kind in turn, so that a machine whose speed drifts
// weighs on every kind alike; the start-up time and the peak memory of each kind.
std::vector<std::pair<Stats, Stats>> RunRounds(int runs, const QStringList& kinds,
                                               const QString& folder) {
    std::vector<std::vector<double>> ms(kinds.size()), kb(kinds.size());
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            if (const auto figures = RunChild(kinds[k], folder)) {
                ms[k].push_back(figures->first);
                kb[k].push_back(figures->second);
            }
        }
    }
    std::vector<std::pair<Stats, Stats>> result;
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        result.emplace_back(ms[k].empty() ? Stats{} : Summarise(ms[k]),
                            kb[k].empty() ? Stats{} : Summarise(kb[k]));
    }
    return result;
}

// A short help file in rich text, as a club would ship it.
QByteArray HelpRtf() {
    QByteArray rtf(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}{\\f1\\froman Times New "
        "Roman;}}{\\colortbl;\\red0\\green0\\blue128;\\red128\\green0\\blue0;}\\f0\\fs28 ");
    rtf += "{\\b\\cf1 A Program for Fixture Secretaries to create Cup draws etc.}\\par\\par ";
    for (int i = 0; i < 30; ++i) {
        rtf +=
            "Choosing 128 numbers will generate 64 matches and so on right down to four numbers "
            "for the two {\\i semi finals}. Each draw can be saved to a file named "
            "{\\ul Matches.txt} and printed.\\par ";
    }
    return rtf + "}";
}

// 20 MB of rich text that tries every bound of the reader: deep groups, huge parameters,
// endless control words, broken escapes, overfull tables, a missing end.
QByteArray HostileRtf() {
    QByteArray rtf("{\\rtf1\\ansi{\\fonttbl");
    for (int i = 0; i < 5000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " " + QByteArray(300, 'F') + ";}";
    rtf += "}{\\colortbl";
    for (int i = 0; i < 5000; ++i) rtf += ";\\red999\\green-5\\blue2147483648";
    rtf += "}";
    const QByteArray chunk = QByteArray(20000, '{') +
                             "\\b\\i\\ul\\fs99999999999999\\f4999\\cf4999 x\\u-99999?\\'zz\\'ff"
                             "\\bin2147483647 \\" +
                             QByteArray(5000, 'a') + " \\par" + QByteArray(19000, '}') +
                             "\\*\\unknown{\\*\\pict " + QByteArray(20000, '9') +
                             "}\\uc99999 text\\par ";
    while (rtf.size() < 20 * 1024 * 1024) rtf += chunk;
    return rtf;  // never closed
}

QByteArray RandomBytes(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20);  // the same bytes every run
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// A folder for start-up children, holding `history` and `help`.
struct Folder {
    QTemporaryDir dir;
    Folder(const QByteArray& history, const QByteArray& help) {
        toolkit::TextFile::WriteBytes(dir.filePath(QStringLiteral("lottnum.txt")), history);
        toolkit::TextFile::WriteBytes(dir.filePath(QStringLiteral("help.txt")), help);
    }
    QString path() const { return dir.path(); }
};

void BenchStartup(int runs) {
    std::printf("startup: process start to the first idle moment, and peak memory\n");
    const QByteArray oneLine("01 02 03 04 05 06\r\n");
    const Folder usual(oneLine, HelpRtf());
    // As many widgets as both of the program's windows have (the windows included).
    int widgets = 0;
    {
        QDir::setCurrent(usual.path());
        testsupport::SilentSoundPlayer sound;
        testsupport::RecordingEditorLauncher editor;
        TfrmLottery form(sound, editor);
        TForm1 help(&form);
        widgets = 2 + form.findChildren<QWidget*>().size() + help.findChildren<QWidget*>().size();
    }
    const Folder million(oneLine.repeated(1000000), HelpRtf());
    const Folder noise(oneLine, RandomBytes(20 * 1024 * 1024));
    const Folder hostile(oneLine, HostileRtf());

    const QString bare = QStringLiteral("bare:%1").arg(widgets);
    const QString fonts = QStringLiteral("fonts:%1").arg(widgets);
    const QString pageFonts = QStringLiteral("page:%1").arg(widgets);
    const QString pageEdits = QStringLiteral("edits:%1").arg(widgets);
    const QString window = QStringLiteral("window");
    // The program and its four floors take turns, three times as many rounds as the large
    // files get: the ratios between them are the goals.
    const auto usualRounds =
        RunRounds(3 * runs, {bare, fonts, pageFonts, pageEdits, window}, usual.path());
    const auto [bareMs, bareKb] = usualRounds[0];
    const auto [fontsMs, fontsKb] = usualRounds[1];
    const auto [pageMs, pageKb] = usualRounds[2];
    const auto [editsMs, editsKb] = usualRounds[3];
    const auto [winMs, winKb] = usualRounds[4];
    const auto [bigMs, bigKb] = RunRounds(runs, {window}, million.path())[0];
    const auto [noiseMs, noiseKb] = RunRounds(runs, {window}, noise.path())[0];
    const auto [hostileMs, hostileKb] = RunRounds(runs, {window}, hostile.path())[0];
    char label[96];
    std::snprintf(label, sizeof label, "floor: bare Qt window, %d labels", widgets);
    Report(label, bareMs, "ms");
    Report("floor: the same with the five design fonts", fontsMs, "ms");
    Report("floor: the same with the main page's fonts", pageMs, "ms");
    Report("floor: the same with the four text boxes", editsMs, "ms");
    Report("Pairwick, one-line history, short help", winMs, "ms");
    Report("Pairwick, 1,000,000-line history", bigMs, "ms");
    Report("Pairwick, 20 MB help.txt of random bytes", noiseMs, "ms");
    Report("Pairwick, 20 MB help.txt of hostile RTF", hostileMs, "ms");
    Report("peak memory, bare window", bareKb, "KiB");
    Report("peak memory, bare window with the fonts", fontsKb, "KiB");
    Report("peak memory, bare window, main page's fonts", pageKb, "KiB");
    Report("peak memory, bare window, the four text boxes", editsKb, "KiB");
    Report("peak memory, Pairwick", winKb, "KiB");
    Report("peak memory, Pairwick, 1,000,000 lines", bigKb, "KiB");
    Report("peak memory, Pairwick, 20 MB random help", noiseKb, "KiB");
    Report("peak memory, Pairwick, 20 MB hostile help", hostileKb, "KiB");
    Ratio("start-up: Pairwick / bare", winMs.median / bareMs.median, "<= 1.3");
    Ratio("start-up: Pairwick / bare with the fonts", winMs.median / fontsMs.median, "<= 1.1");
    Ratio("start-up: Pairwick / bare, main page's fonts", winMs.median / pageMs.median, "<= 1.05");
    Ratio("start-up: Pairwick / floor with the text boxes", winMs.median / editsMs.median,
          "(for reference)");
    Ratio("memory: Pairwick / bare", winKb.median / bareKb.median, "<= 1.15");
    Ratio("memory: Pairwick / floor with the text boxes", winKb.median / editsKb.median,
          "(for reference)");
    Ratio("start-up with 1,000,000 lines, ms", bigMs.median, "< 1000");
}

// The first show of what start-up leaves hidden: the fixtures page (Weekly) and the help
// window (Help), each in a fresh process right after its first idle moment, from the command
// to the first idle moment after that show's complete paint.
void BenchFirstShow(int runs) {
    std::printf("firstshow: the first Weekly and the first Help after start-up\n");
    const Folder folder("01 02 03 04 05 06\r\n", HelpRtf());
    const auto rounds = RunRounds(
        3 * runs, {QStringLiteral("first:page"), QStringLiteral("first:help")}, folder.path());
    Report("first show of the fixtures page", rounds[0].first, "ms");
    Report("first show of the help window", rounds[1].first, "ms");
    Ratio("fixtures page, ms", rounds[0].first.median, "<= 50");
    Ratio("help window, ms", rounds[1].first.median, "<= 50");
}

// A lottery Save to File after a lottery draw, as a user makes it: the history memo is in
// view, so the reloaded history is shown as well as rewritten. Against the history's length,
// with the cost per thousand lines, which stays flat when the growth is linear.
void BenchSave(int runs) {
    std::printf("save: a lottery Save to File after a draw, by the length of the history\n");
    for (int lines : {1000, 10000, 100000, 1000000}) {
        Program program(QByteArray("01 02 03 04 05 06\r\n").repeated(lines));
        program.form->lotpick->click();
        const Stats save = Repeat(runs, [&] {
            program.Draw(QStringLiteral("Turbo"));
            QApplication::processEvents();
            const auto start = Clock::now();
            program.form->SaverClick(program.form->Saver);
            QApplication::processEvents();  // the memo is painted with the history in view
            return MsSince(start);
        });
        char label[64];
        std::snprintf(label, sizeof label, "%d lines", lines);
        Report(label, save, "ms");
        std::printf("  %-46s %10.3f ms\n", "  per 1,000 lines", save.median * 1000.0 / lines);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && QByteArray(argv[1]) == "--startup-child") {
        const Clock::time_point parentStart{Clock::duration{QByteArray(argv[3]).toLongLong()}};
        return StartupChild(QString::fromLocal8Bit(argv[2]), parentStart, argc, argv);
    }
    return bench::Run(
        argc, argv,
        [](const BenchArgs& args) {
            const bool quick = args.quick;
            const int runs = quick ? 3 : 5;
            if (args.Runs("turbo")) BenchTurbo(quick ? 5 : 11);
            if (args.Runs("pacing")) BenchPacing(3, quick);
            if (args.Runs("gaps")) BenchGaps(3);
            if (args.Runs("startup")) BenchStartup(runs);
            if (args.Runs("save")) BenchSave(runs);
            if (args.Runs("firstshow")) BenchFirstShow(runs);
        },
        SetUpToolkitAndFonts);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmark programs share: their main, the program's windows in a folder of their
// own, the event loop's longest gap, and the figures of repeated runs.

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/LottryU2.h"
#include "app/StartUp.h"
#include "app/genhelp.h"
#include "bench/BenchArgs.h"
#include "tests/support/RecordingEditorLauncher.h"
#include "toolkit/sound/SoundPlayer.h"

namespace bench {

// A benchmark program's main: Qt's platform is offscreen unless a display or a platform is
// named, each line of output goes out as soon as it is printed, the application is set up by
// `setUp` (as the program sets up its own, unless told otherwise), and `parts` runs with the
// command line.
int Run(int argc, char** argv, const std::function<void(const BenchArgs&)>& parts,
        void (*setUp)(QApplication&) = app::SetUpApplication);

// The median of a run's samples, with the least and the greatest.
struct Stats {
    double median = 0, min = 0, max = 0;
};
Stats Summarise(std::vector<double> samples);

// A figure against its goal, as the benchmarks print it: "met" or "NOT MET".
const char* Verdict(bool met);

// Writes `bytes` to `name`, then, when `size` is larger, a hole up to `size` bytes that costs
// no disk. A file that cannot be written ends the benchmark.
void WriteFile(const QString& name, const QByteArray& bytes, qint64 size = 0);

// The program's windows in a fresh folder of their own, on `sound` and an editor launcher that
// starts nothing. While it lives the folder is the process's working folder and the one the
// text files are resolved in, as the program's own start makes it; the quit flag a previous
// window left is cleared. Write the folder's files, then Open.
class Program {
    QTemporaryDir dir_;  // first made, last gone
    QString previous_;

public:
    explicit Program(std::unique_ptr<toolkit::SoundPlayer> player);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Makes the main window, and with `withHelp` the help window it shows, then shows the main
    // window, as the program's start does.
    void Open(bool withHelp);
    // Destroys the help window and then the main window, as the program's shutdown does.
    void Shutdown();

    std::unique_ptr<toolkit::SoundPlayer> sound;
    testsupport::RecordingEditorLauncher editor;
    std::unique_ptr<TfrmLottery> form;
    std::unique_ptr<TForm1> help;
};

// The longest gap between two ticks of a precise timer of `intervalMs` from Start() on: how
// long the event loop left the window without an answer. `onLonger` runs each time the longest
// gap grows.
class TickGap {
public:
    explicit TickGap(int intervalMs, std::function<void()> onLonger = {});
    void Start();
    void Stop();
    double LongestMs() const { return longest_; }

private:
    QTimer ticker_;
    QElapsedTimer since_;
    double longest_ = 0;
    std::function<void()> onLonger_;
};

}  // namespace bench

// SPDX-License-Identifier: GPL-3.0-or-later
// Pairwick's benchmark of hostile sound cues: how long the window stops answering when the
// folder holds a cue file that no one here made.
//
//  - draw: the longest gap between two ticks of a 1 ms timer during a 4-number draw at "Turbo"
//          (which requests the intro loop at its start and zump.wav at its end) through the
//          real wave player on SDL, with each hostile cue in the folder in turn; against the
//          same draw with ordinary cues, measured in the same run. Goal: at most 100 ms each.
//  - load: the time a cue request takes for the largest cues that are still accepted (3 s at
//          the formats dearest to decode); against the alert's own request. Goal: 50 ms.
//
// SDL plays to its disk driver (a file in the run's folder, paced as a device) unless
// SDL_AUDIODRIVER names another driver, so the figures need no sound server.
//
// Usage: pairwick_cues_bench [--quick] [draw] [load] (no names: both).

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "app/LottryU2.h"
#include "app/ProgramNames.h"
#include "bench/BenchSupport.h"
#include "tests/support/WaveBytes.h"
#include "toolkit/sound/SystemSoundPlayer.h"
#include "toolkit/sound/WavePlayer.h"

namespace {

using bench::WriteFile;

// A wave file of format `tag` with `samples`, and the sizes its RIFF and data chunks declare
// (-1: the true ones).
QByteArray Wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits,
                const QByteArray& samples, qint64 riffSize = -1, qint64 dataSize = -1) {
    using namespace testsupport::wavebytes;
    return Riff(Chunk("fmt ", Fmt(tag, channels, rate, bits)) + Chunk("data", samples, dataSize),
                riffSize);
}

// `seconds` of a 440 Hz tone in `bits`-bit samples, `channels` channels at `rate`.
QByteArray Tone(double seconds, quint32 rate, quint16 bits, quint16 channels) {
    return testsupport::wavebytes::ToneSamples(static_cast<int>(std::lround(seconds * rate)), rate,
                                               bits, channels);
}

// What stands under a cue's name in one case.
struct Hostile {
    const char* name;
    QString cue;                 // the cue it replaces; empty for the floor
    std::function<void()> make;  // writes it in the working folder
};

void Sparse(const QString& cue, qint64 size) {
    WriteFile(cue, Wave(1, 1, 22050, 16, Tone(0.1, 22050, 16, 1)), size);
}

std::vector<Hostile> HostileCues() {
    return {
        {"ordinary cues (the floor)", QString(), [] {}},
        {"zump.wav: 44-byte MIDI, one long note", "zump.wav",
         [] { WriteFile("zump.wav", testsupport::wavebytes::LongNoteMidi()); }},
        {"zump.wav: 1 MB of Ogg", "zump.wav",
         [] {
             // No encoder is at hand: the first page of an Ogg stream and silence after it,
             // refused by its first bytes, as two hours of real Ogg silence would be.
             WriteFile("zump.wav", testsupport::wavebytes::OggStart() + QByteArray(1 << 20, '\0'));
         }},
        {"zump.wav: 1 MB WAV whose header says 1 Hz", "zump.wav",
         [] { WriteFile("zump.wav", Wave(1, 1, 1, 16, Tone(0.1, 22050, 16, 1).repeated(238))); }},
        {"zump.wav: data and RIFF sizes that lie", "zump.wav",
         [] {
             WriteFile("zump.wav",
                       Wave(1, 1, 22050, 16, Tone(1, 22050, 16, 1), 0xFFFFFFF0, 0xFFFFFF00));
         }},
        {"zump.wav: IEEE float", "zump.wav",
         [] { WriteFile("zump.wav", Wave(3, 1, 22050, 32, Tone(1, 22050, 32, 1))); }},
        {"intro.wav: sparse 8 GB", "intro.wav", [] { Sparse("intro.wav", qint64(8) << 30); }},
        {"intro.wav: sparse 100 GB", "intro.wav", [] { Sparse("intro.wav", qint64(100) << 30); }},
        {"intro.wav: a named pipe", "intro.wav",
         [] {
             if (::mkfifo("intro.wav", 0600) != 0) qFatal("cannot make a pipe");
         }},
        {"zump.wav: a folder", "zump.wav", [] { QDir().mkdir("zump.wav"); }},
        {"zump.wav: largest accepted, 3 s 192 kHz 8-bit stereo", "zump.wav",
         [] { WriteFile("zump.wav", Wave(1, 2, 192000, 8, Tone(3, 192000, 8, 2))); }},
    };
}

// The window in a fresh folder with ordinary cues, on the real wave player, ready for a
// 4-number draw at "Turbo".
struct Program : bench::Program {
    Program() : bench::Program(std::make_unique<toolkit::SystemSoundPlayer>(app::kDisplayName)) {
        WriteFile(QStringLiteral("lottnum.txt"), "01 02 03 04 05 06\r\n");
        const QByteArray cue = toolkit::AlertWave();
        for (const char* name : {"intro.wav", "zump.wav", "camera.wav"}) WriteFile(name, cue);
        Open(false);
        form->Speeder->SetText(QStringLiteral("Turbo"));
        form->R4->click();
    }
};

// The longest gap between two ticks of a 1 ms timer from 20 ms before a 4-number draw until
// 30 ms after it, the board cleared first.
double DrawGap(Program& program) {
    // After a draw, Generate waits for Save and Clear, as a user meets it.
    if (!program.form->button1->isEnabled()) {
        QTest::mouseClick(program.form->Saver, Qt::LeftButton);
        QTest::mouseClick(program.form->clears, Qt::LeftButton);
    }
    QApplication::processEvents();
    bench::TickGap gap(1);
    QEventLoop loop;
    QTimer::singleShot(20, &loop, [&] {
        QTest::mouseClick(program.form->button1, Qt::LeftButton);
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
    });
    gap.Start();
    loop.exec();
    gap.Stop();
    return gap.LongestMs();
}

void BenchDraw(int runs) {
    std::printf(
        "draw: the longest gap of a 1 ms timer during a 4-number Turbo draw, real wave player "
        "(goal <= 100 ms)\n");
    double floor = 0;
    for (const Hostile& c : HostileCues()) {
        Program program;
        // The first cue loads the audio library and opens the device: not the cue's cost.
        const double first = DrawGap(program);
        if (!c.cue.isEmpty()) QFile::remove(c.cue);
        c.make();
        std::vector<double> gaps;
        for (int i = 0; i < runs; ++i) gaps.push_back(DrawGap(program));
        const bench::Stats gap = bench::Summarise(gaps);
        if (floor == 0) {
            floor = gap.median;
            std::printf("  (the first draw of a run, which loads the audio library: %.1f ms)\n",
                        first);
        }
        std::printf("  %-52s median %6.1f ms, max %6.1f ms: %s, ratio to floor %.2f\n", c.name,
                    gap.median, gap.max, bench::Verdict(gap.max <= 100), gap.median / floor);
    }
}

void BenchLoad(int runs) {
    std::printf(
        "load: one cue request (read, check, decode, start) for the largest accepted cues "
        "(goal <= 50 ms)\n");
    struct Case {
        const char* name;
        QByteArray wave;
    };
    const std::vector<Case> cases = {
        {"the alert, 0.2 s 22050 Hz 16-bit mono (the floor)", toolkit::AlertWave()},
        {"3 s 44100 Hz 16-bit stereo", Wave(1, 2, 44100, 16, Tone(3, 44100, 16, 2))},
        {"3 s 11025 Hz 8-bit stereo", Wave(1, 2, 11025, 8, Tone(3, 11025, 8, 2))},
        {"3 s 192000 Hz 8-bit stereo", Wave(1, 2, 192000, 8, Tone(3, 192000, 8, 2))},
        {"3 s 192000 Hz 16-bit stereo (2.3 MB)", Wave(1, 2, 192000, 16, Tone(3, 192000, 16, 2))},
        {"3 s 96000 Hz 24-bit stereo (1.7 MB)", Wave(1, 2, 96000, 24, Tone(3, 96000, 24, 2))},
        {"3 s 8000 Hz 8-bit mono", Wave(1, 1, 8000, 8, Tone(3, 8000, 8, 1))},
    };
    Program program;
    program.sound->PlayOnce(QStringLiteral("camera.wav"));  // loads the library, opens the device
    double worst = 0;
    for (const Case& c : cases) {
        WriteFile(QStringLiteral("zump.wav"), c.wave);
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            program.sound->PlayOnce(QStringLiteral("zump.wav"));
            times.push_back(clock.nsecsElapsed() / 1e6);
        }
        program.sound->Stop();
        const bench::Stats request = bench::Summarise(times);
        worst = std::max(worst, request.max);
        std::printf("  %-52s median %6.1f ms, max %6.1f ms\n", c.name, request.median, request.max);
    }
    std::printf("  slowest request %.1f ms: %s\n", worst, bench::Verdict(worst <= 50));
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir device;
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(device.filePath("device.raw")));
    }
    return bench::Run(argc, argv, [](const BenchArgs& args) {
        if (args.Runs("draw")) BenchDraw(args.quick ? 3 : 9);
        if (args.Runs("load")) BenchLoad(args.quick ? 3 : 9);
    });
}

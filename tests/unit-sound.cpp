// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player: which file a cue plays, cut-off and dropped loops, the alert sound for a file
// that cannot be played, silence without a device; and the SDL output against SDL's disk driver
// (which writes what the device would hear to a file) and against a missing sound server.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "TestSupport.h"
#include "toolkit/SdlWaveOutput.h"
#include "toolkit/WavePlayer.h"

using namespace testsupport;
using toolkit::WaveOutput;
using toolkit::WavePlayer;

namespace {

// An output that logs what reaches it: "halt", "once <bytes>", "loop <bytes>", with the alert
// logged as "alert". Bytes beginning with "junk" are refused, as a library refuses a non-wave.
class FakeOutput : public WaveOutput {
public:
    bool HasDevice() override { return device; }
    bool Play(const QByteArray& wave, bool loop) override {
        if (wave.startsWith("junk")) {
            log.append(QStringLiteral("refused"));
            return false;
        }
        const QString name =
            wave == toolkit::AlertWave() ? QStringLiteral("alert") : QString::fromLatin1(wave);
        log.append((loop ? QStringLiteral("loop ") : QStringLiteral("once ")) + name);
        playing = true;
        return true;
    }
    bool Playing() override { return playing; }
    void Halt() override {
        log.append(QStringLiteral("halt"));
        playing = false;
    }

    bool device = true;
    bool playing = false;
    QStringList log;
};

using Files = QList<QPair<QString, QByteArray>>;

// Writes the files; a name ending in "/" becomes a folder, one ending in "|" a named pipe.
void MakeFiles(const Files& files) {
    for (const auto& [name, bytes] : files) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(name));
        } else if (name.endsWith(QLatin1Char('|'))) {
            QCOMPARE(::mkfifo(QFile::encodeName(name.chopped(1)).constData(), 0600), 0);
        } else {
            WriteFile(name, bytes);
        }
    }
}

// A 16-bit mono wave of `seconds` of a 440 Hz tone at `rate` frames per second.
QByteArray ToneWave(double seconds, int rate = 22050) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    QByteArray wave("RIFF");
    auto le32 = [&wave](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        wave.append(b, 4);
    };
    auto le16 = [&wave](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        wave.append(b, 2);
    };
    le32(36 + 2 * frames);
    wave.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(2 * rate);
    le16(2);
    le16(16);
    wave.append("data");
    le32(2 * frames);
    for (int i = 0; i < frames; ++i) {
        le16(static_cast<quint16>(static_cast<qint16>(
            std::lround(16000 * std::sin(2 * std::numbers::pi * 440 * i / rate)))));
    }
    return wave;
}

// Seconds between the first and the last frame that is not silent, in raw 16-bit stereo at
// 44100 frames per second (what the output opens).
double SoundingSpan(const QByteArray& raw) {
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    const qsizetype frames = raw.size() / 4;
    qsizetype first = -1, last = -1;
    for (qsizetype f = 0; f < frames; ++f) {
        if (std::abs(samples[2 * f]) > 300 || std::abs(samples[2 * f + 1]) > 300) {
            if (first < 0) first = f;
            last = f;
        }
    }
    return first < 0 ? 0.0 : double(last - first + 1) / 44100;
}

}  // namespace

#ifdef PAIRWICK_HAVE_SDL_MIXER
#define SKIP_WITHOUT_SDL() \
    do {                   \
    } while (false)
#else
#define SKIP_WITHOUT_SDL() QSKIP("built without SDL2_mixer")
#endif

class TestSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() {
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
        qunsetenv("PULSE_SERVER");
        work_.reset();
    }

    // --- The player's decisions -------------------------------------------------------------

    void playOnceFindsTheFileOrSoundsTheAlert_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<QStringList>("log");
        const QStringList zump{"halt", "once zump"};
        const QStringList alert{"halt", "once alert"};
        QTest::newRow("exact name") << Files{{"zump.wav", "zump"}} << "zump.wav" << zump;
        QTest::newRow("capital cue, lower-case file")
            << Files{{"zump.wav", "zump"}} << "Zump.wav" << zump;
        QTest::newRow("lower-case cue, upper-case file")
            << Files{{"ZUMP.WAV", "zump"}} << "zump.wav" << zump;
        QTest::newRow("exact spelling wins over another")
            << Files{{"zump.wav", "lower"}, {"Zump.wav", "zump"}} << "Zump.wav" << zump;
        QTest::newRow("missing file") << Files{{"camera.wav", "camera"}} << "zump.wav" << alert;
        QTest::newRow("only in a sub-folder")
            << Files{{"sounds/", ""}, {"sounds/zump.wav", "zump"}} << "zump.wav" << alert;
        QTest::newRow("folder in its place") << Files{{"Zump.wav/", ""}} << "zump.wav" << alert;
        // Nobody writes into the pipe: a read that waited for a writer would never return.
        QTest::newRow("named pipe in its place") << Files{{"Zump.wav|", ""}} << "zump.wav" << alert;
        QTest::newRow("not a wave") << Files{{"zump.wav", "junk"}} << "zump.wav"
                                    << QStringList{"halt", "refused", "once alert"};
    }
    void playOnceFindsTheFileOrSoundsTheAlert() {
        QFETCH(Files, files);
        QFETCH(QString, cue);
        QFETCH(QStringList, log);
        MakeFiles(files);
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output));
        player.PlayOnce(cue);
        QCOMPARE(fake.log, log);
    }

    // A cue the working folder lacks comes from the first shipped folder that has it; the
    // working folder's own cue always wins, and a cue found nowhere gives the alert.
    void cueFromTheShippedFolders_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("cue");
        QTest::addColumn<QString>("heard");
        const Files both{{"user/", ""}, {"system/", ""}};
        QTest::newRow("working folder wins")
            << both + Files{{"Zump.wav", "own"}, {"system/zump.wav", "shipped"}} << "zump.wav"
            << "once own";
        QTest::newRow("shipped, as the Clear spells it")
            << both + Files{{"system/zump.wav", "shipped"}} << "Zump.wav"
            << "once shipped";
        QTest::newRow("first shipped folder first")
            << both + Files{{"user/camera.wav", "user"}, {"system/camera.wav", "system"}}
            << "camera.wav"
            << "once user";
        QTest::newRow("a folder in the first one's place")
            << both + Files{{"user/camera.wav/", ""}, {"system/camera.wav", "system"}}
            << "camera.wav"
            << "once system";
        QTest::newRow("not in any") << both + Files{{"system/intro.wav", "intro"}} << "zump.wav"
                                    << "once alert";
        QTest::newRow("a shipped folder that does not exist")
            << Files{{"system/", ""}, {"system/zump.wav", "shipped"}} << "zump.wav"
            << "once shipped";
    }
    void cueFromTheShippedFolders() {
        QFETCH(Files, files);
        QFETCH(QString, cue);
        QFETCH(QString, heard);
        MakeFiles(files);
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output), {work_->filePath("user"), work_->filePath("system")});
        player.PlayOnce(cue);
        QCOMPARE(fake.log, (QStringList{"halt", heard}));
    }

    void playOnceCutsOffWhatSounds_data() {
        QTest::addColumn<bool>("loopFirst");
        QTest::newRow("after a cue") << false;
        QTest::newRow("after the intro loop") << true;
    }
    void playOnceCutsOffWhatSounds() {
        QFETCH(bool, loopFirst);
        MakeFiles({{"intro.wav", "intro"}, {"camera.wav", "camera"}, {"zump.wav", "zump"}});
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output));
        if (loopFirst) {
            player.PlayLoop("intro.wav");
        } else {
            player.PlayOnce("camera.wav");
        }
        fake.log.clear();
        player.PlayOnce("zump.wav");
        QCOMPARE(fake.log, (QStringList{"halt", "once zump"}));
    }

    void introLoopOnlyWhenSilent_data() {
        QTest::addColumn<bool>("soundsAlready");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("silent: loops")
            << false << Files{{"Intro.wav", "intro"}} << QStringList{"loop intro"};
        QTest::newRow("something sounds: dropped")
            << true << Files{{"intro.wav", "intro"}} << QStringList{};
        QTest::newRow("silent, file missing: alert once")
            << false << Files{} << QStringList{"once alert"};
        QTest::newRow("something sounds, file missing: dropped")
            << true << Files{} << QStringList{};
    }
    void introLoopOnlyWhenSilent() {
        QFETCH(bool, soundsAlready);
        QFETCH(Files, files);
        QFETCH(QStringList, log);
        MakeFiles(files);
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        fake.playing = soundsAlready;
        WavePlayer player(std::move(output));
        player.PlayLoop("intro.wav");
        QCOMPARE(fake.log, log);
        QCOMPARE(fake.playing, true);
    }

    void drawSequenceEndsTheLoopBeforeTheEndCue() {
        MakeFiles({{"intro.wav", "intro"}, {"zump.wav", "zump"}});
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output));
        player.PlayLoop("intro.wav");
        player.Stop();
        QVERIFY(!fake.playing);
        player.PlayOnce("zump.wav");
        QCOMPARE(fake.log, (QStringList{"loop intro", "halt", "halt", "once zump"}));
    }

    void withoutDeviceNothingIsRequested_data() {
        QTest::addColumn<Files>("files");
        QTest::newRow("files present") << Files{{"intro.wav", "intro"}, {"zump.wav", "zump"}};
        QTest::newRow("files missing: no alert either") << Files{};
    }
    void withoutDeviceNothingIsRequested() {
        QFETCH(Files, files);
        MakeFiles(files);
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        fake.device = false;
        WavePlayer player(std::move(output));
        QVERIFY(!player.HasWaveOutput());
        player.PlayLoop("intro.wav");
        player.PlayOnce("zump.wav");
        QVERIFY(fake.log.isEmpty());
        fake.device = true;
        QVERIFY(player.HasWaveOutput());
    }

    void alertIsAShortPcmWave() {
        const QByteArray wave = toolkit::AlertWave();
        QVERIFY(wave.startsWith("RIFF"));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
        QCOMPARE(u32(4), quint32(wave.size() - 8));
        QCOMPARE(u16(20), quint16(1));  // PCM
        const quint16 channels = u16(22);
        const quint32 rate = u32(24);
        const quint16 bits = u16(34);
        QCOMPARE(u32(28), rate * channels * bits / 8);
        QCOMPARE(wave.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), quint32(wave.size() - 44));
        const double seconds = double(u32(40)) / (channels * bits / 8) / rate;
        QVERIFY2(seconds >= 0.1 && seconds <= 0.5, qPrintable(QString::number(seconds)));
        // Loud enough to be heard, never clipped, and silent at both ends so it does not click.
        const auto* samples = reinterpret_cast<const qint16*>(wave.constData() + 44);
        const qsizetype count = (wave.size() - 44) / 2;
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        QVERIFY2(peak > 8000 && peak < 32767, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(samples[0]) < 500 && std::abs(samples[count - 1]) < 500);
    }

    // --- The SDL output ---------------------------------------------------------------------

    void sdlWithoutSoundServerHasNoDevice() {
        SKIP_WITHOUT_SDL();
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", QFile::encodeName(work_->filePath("no-server")));
        MakeFiles({{"zump.wav", ToneWave(0.1)}});
        WavePlayer player(std::make_unique<toolkit::SdlWaveOutput>());
        QVERIFY(!player.HasWaveOutput());
        player.PlayOnce("zump.wav");
        player.PlayLoop("intro.wav");
        player.Stop();
        QVERIFY(!player.HasWaveOutput());
    }

    void sdlPlaysTheWholeCue_data() {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<double>("seconds");
        QTest::newRow("0.3 s at 22050") << ToneWave(0.3) << 0.3;
        QTest::newRow("0.25 s at 44100") << ToneWave(0.25, 44100) << 0.25;
        QTest::newRow("alert") << toolkit::AlertWave() << 0.2;
    }
    void sdlPlaysTheWholeCue() {
        SKIP_WITHOUT_SDL();
        QFETCH(QByteArray, wave);
        QFETCH(double, seconds);
        const QString raw = UseDiskDriver();
        {
            toolkit::SdlWaveOutput output;
            QVERIFY(output.HasDevice());
            QVERIFY(output.Play(wave, false));
            QVERIFY(output.Playing());
            QTRY_VERIFY_WITH_TIMEOUT(!output.Playing(), 5000);
        }  // closing the device writes out what it holds
        const double span = SoundingSpan(ReadFile(raw));
        // The ramps of the alert are quieter than the threshold for a few milliseconds.
        QVERIFY2(std::abs(span - seconds) < 0.005,
                 qPrintable(QStringLiteral("heard %1 s of %2 s").arg(span).arg(seconds)));
    }

    void sdlLoopRepeatsUntilHalted() {
        SKIP_WITHOUT_SDL();
        const QString raw = UseDiskDriver();
        {
            toolkit::SdlWaveOutput output;
            QVERIFY(output.Play(ToneWave(0.05), true));
            // Four rounds of the loop reach the device while it still sounds.
            QTRY_VERIFY_WITH_TIMEOUT(SoundingSpan(ReadFile(raw)) > 0.2, 5000);
            QVERIFY(output.Playing());
            output.Halt();
            QVERIFY(!output.Playing());
        }
    }

    void sdlHaltCutsOffAndPlayReplaces() {
        SKIP_WITHOUT_SDL();
        const QString raw = UseDiskDriver();
        {
            toolkit::SdlWaveOutput output;
            QVERIFY(output.Play(ToneWave(3.0), false));
            QVERIFY(output.Play(ToneWave(0.1), false));
            QTRY_VERIFY_WITH_TIMEOUT(!output.Playing(), 5000);
        }
        const double span = SoundingSpan(ReadFile(raw));
        QVERIFY2(span < 0.5, qPrintable(QStringLiteral("heard %1 s").arg(span)));
    }

    void sdlRefusesWhatIsNoSound_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("01 02 03 04 05 06\r\n");
        QTest::newRow("cut-off header") << ToneWave(0.1).left(30);
    }
    void sdlRefusesWhatIsNoSound() {
        SKIP_WITHOUT_SDL();
        QFETCH(QByteArray, bytes);
        UseDiskDriver();
        toolkit::SdlWaveOutput output;
        QVERIFY(!output.Play(bytes, false));
        QVERIFY(!output.Playing());
    }

private:
    // Sends the SDL output to SDL's disk driver; returns the file it writes.
    QString UseDiskDriver() {
        const QString raw = work_->filePath("device.raw");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw));
        return raw;
    }

    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestSound)
#include "unit-sound.moc"

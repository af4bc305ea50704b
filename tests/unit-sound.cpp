// SPDX-License-Identifier: GPL-3.0-or-later
// The wave player: which file a cue plays, cut-off and dropped loops, the alert sound for a file
// that cannot be played, silence without a device; which files are cues at all (short PCM
// waves, checked before anything is kept) and how refused ones sound; and the SDL output
// against SDL's disk driver (which writes what the device would hear to a file) and against a
// missing sound server.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <numbers>

#include "SuiteSupport.h"
#include "app/ProgramNames.h"
#include "support/WaveBytes.h"
#include "toolkit/sound/SdlWaveOutput.h"
#include "toolkit/sound/WaveFile.h"
#include "toolkit/sound/WavePlayer.h"

using namespace testsupport;
using namespace testsupport::wavebytes;
using toolkit::WaveOutput;
using toolkit::WavePlayer;

namespace {

// An output that logs what reaches it: "halt", "once <samples>", "loop <samples>", with the
// alert logged as "alert", and keeps every wave it was given. Samples beginning with "junk"
// are refused, as a library refuses a wave it cannot decode.
class FakeOutput : public WaveOutput {
public:
    bool HasDevice() override { return device; }
    bool Play(const QByteArray& wave, bool loop) override {
        waves.append(wave);
        const QByteArray samples = wave.mid(44);
        if (samples.startsWith("junk")) {
            log.append(QStringLiteral("refused"));
            return false;
        }
        const QString name =
            wave == toolkit::AlertWave() ? QStringLiteral("alert") : QString::fromLatin1(samples);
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
    QList<QByteArray> waves;
};

using Files = QList<QPair<QString, QByteArray>>;

// Writes the files; a name ending in "/" becomes a folder, one ending in "|" a named pipe. The
// bytes of a file stand for its sound: they become the samples of an 8-bit mono wave, so that
// the fake output can tell which file reached it. Bytes that are a RIFF file stay as they are.
void MakeFiles(const Files& files) {
    for (const auto& [name, bytes] : files) {
        if (name.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(name));
        } else if (name.endsWith(QLatin1Char('|'))) {
            QCOMPARE(::mkfifo(QFile::encodeName(name.chopped(1)).constData(), 0600), 0);
        } else {
            WriteFile(name, bytes.startsWith("RIFF") ? bytes : PlainWave(bytes));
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

#ifdef TOOLKIT_HAVE_SDL_MIXER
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

    // Only a short PCM wave is a cue. What reaches the output is the checked wave in its plain
    // form (`heard`); anything else gives the alert, and none of its bytes reach the output.
    // `size` grows the file to that many bytes without writing them (a sparse file).
    void cueFileIsCheckedBeforeItPlays_data() {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("heard");
        const QByteArray none;
        const QByteArray tone = ToneSamples(2205);  // 0.1 s at 22050 Hz, 16-bit mono
        const QByteArray plain = PlainWave(tone, 1, 22050, 16);
        const QByteArray fmt = Chunk("fmt ", Fmt(1, 1, 22050, 16));
        const QByteArray data = Chunk("data", tone);
        const auto row = [](const char* name, const char* cue, const QByteArray& bytes,
                            const QByteArray& heard, qint64 size = 0) {
            QTest::newRow(name) << QString::fromLatin1(cue) << bytes << size << heard;
        };
        constexpr qint64 kGiB = qint64(1) << 30;

        // Accepted, and played as the plain wave of their samples.
        row("plain PCM", "zump.wav", plain, plain);
        row("plain PCM as the intro", "intro.wav", plain, plain);
        row("other chunks around the samples", "zump.wav",
            Riff(Chunk("LIST", "INFOISFT\x05\0\0\0sox!") + fmt + Chunk("fact", "\x99\x08\0\0") +
                 Chunk("odd ", "abc") + data + Chunk("id3 ", "tail")),
            plain);
        row("format chunk with an empty extension", "zump.wav",
            Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16) + QByteArray(2, '\0')) + data), plain);
        QByteArray extensible = Fmt(0xFFFE, 2, 48000, 24);
        extensible.append("\x16\0\x18\0\x03\0\0\0", 8);  // 22 more bytes: 24 valid bits, L R
        extensible.append("\x01\0\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 16);
        const QByteArray stereo24 = ToneSamples(480, 48000, 24, 2);
        row("extensible PCM, 24-bit stereo", "zump.wav",
            Riff(Chunk("fmt ", extensible) + Chunk("data", stereo24)),
            PlainWave(stereo24, 2, 48000, 24));
        row("8-bit at 8000 Hz", "zump.wav", PlainWave(ToneSamples(800, 8000, 8)),
            PlainWave(ToneSamples(800, 8000, 8)));
        row("32-bit stereo at 192000 Hz", "zump.wav",
            PlainWave(ToneSamples(1920, 192000, 32, 2), 2, 192000, 32),
            PlainWave(ToneSamples(1920, 192000, 32, 2), 2, 192000, 32));
        row("a partial frame at the end", "zump.wav", Riff(fmt + Chunk("data", tone + "x")), plain);
        const int longest = toolkit::WaveFile::kMaxMilliseconds * 8;  // frames at 8000 Hz
        row("as long as a cue may be", "zump.wav", PlainWave(QByteArray(longest, '\x80')),
            PlainWave(QByteArray(longest, '\x80')));
        row("bytes after the RIFF chunk", "zump.wav", plain + "trailing", plain);
        row("a file of exactly 4 MiB", "zump.wav", plain, plain, toolkit::WaveFile::kMaxBytes);

        // Other formats, which a decoder would render for as long as they ask.
        row("MIDI file of one long note", "zump.wav", LongNoteMidi(), none);
        row("Ogg stream", "zump.wav", OggStart() + QByteArray(4000, '\0'), none);
        row("RIFF MIDI", "zump.wav", "RIFF\x04\0\0\0RMID", none);
        row("empty file", "zump.wav", "", none);
        row("text", "camera.wav", "03 11 19 27 35 43\r\n", none);
        row("IEEE float", "zump.wav", Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) + data), none);
        row("MS ADPCM", "zump.wav", Riff(Chunk("fmt ", Fmt(2, 1, 22050, 4, 256)) + data), none);
        row("MP3 inside a wave", "zump.wav", Riff(Chunk("fmt ", Fmt(0x55, 1, 22050, 0, 1)) + data),
            none);
        QByteArray floatSub = extensible;
        floatSub[24] = '\x03';
        row("extensible, float samples", "zump.wav",
            Riff(Chunk("fmt ", floatSub) + Chunk("data", stereo24)), none);

        // Headers whose rate or sizes lie.
        row("1 Hz", "zump.wav", PlainWave(ToneSamples(500000), 1, 1, 16), none);
        row("7999 Hz", "zump.wav", PlainWave(tone, 1, 7999, 16), none);
        row("192001 Hz", "zump.wav", PlainWave(tone, 1, 192001, 16), none);
        row("data chunk larger than the file", "zump.wav",
            Riff(fmt + Chunk("data", tone, 100'000'000), 100'000'036), none);
        row("data chunk larger than its RIFF chunk", "zump.wav",
            Riff(fmt + Chunk("data", tone, tone.size() + 2)), none);
        row("RIFF size huge", "zump.wav", Riff(fmt + data, 0xFFFFFFF0), none);
        row("no channels", "zump.wav", Riff(Chunk("fmt ", Fmt(1, 0, 22050, 16, 2)) + data), none);
        row("three channels", "zump.wav", Riff(Chunk("fmt ", Fmt(1, 3, 22050, 16)) + data), none);
        row("12-bit samples", "zump.wav", Riff(Chunk("fmt ", Fmt(1, 1, 22050, 12, 2)) + data),
            none);
        row("block align that lies", "zump.wav",
            Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16, 4)) + data), none);
        row("format chunk cut short", "zump.wav",
            Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16).left(14)) + data), none);
        row("no format chunk", "zump.wav", Riff(data), none);
        row("samples before the format", "zump.wav", Riff(data + fmt), none);
        row("two format chunks", "zump.wav", Riff(fmt + Chunk("fmt ", Fmt(1, 2, 8000, 8)) + data),
            none);
        row("no samples", "zump.wav", Riff(fmt), none);
        row("no whole frame", "zump.wav", Riff(fmt + Chunk("data", "x")), none);
        row("forty empty chunks before the samples", "zump.wav",
            Riff(fmt + QByteArray(Chunk("pad ", "")).repeated(40) + data), none);
        // Longer or larger than a cue.
        row("a frame longer than a cue may be", "zump.wav",
            PlainWave(QByteArray(longest + 1, '\x80')), none);
        row("a minute of 8 kHz", "zump.wav", PlainWave(QByteArray(480000, '\x80')), none);
        row("4 MiB and a byte, a wave at its start", "zump.wav", plain, none,
            toolkit::WaveFile::kMaxBytes + 1);
        row("sparse 8 GB with a wave's header", "zump.wav", plain, none, 8 * kGiB);
        row("sparse 100 GB intro", "intro.wav", "", none, 100 * kGiB);
    }
    void cueFileIsCheckedBeforeItPlays() {
        QFETCH(QString, cue);
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(QByteArray, heard);
        WriteFile(cue, bytes);
        if (size > 0) QCOMPARE(::truncate(QFile::encodeName(cue).constData(), size), 0);
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output));
        const bool loop = cue == QLatin1String("intro.wav");
        if (loop) {
            player.PlayLoop(cue);
        } else {
            player.PlayOnce(cue);
        }
        QCOMPARE(fake.waves, QList<QByteArray>{heard.isEmpty() ? toolkit::AlertWave() : heard});
        // The alert sounds once, even in place of the loop.
        QCOMPARE(fake.log.last().startsWith(loop && !heard.isEmpty() ? "loop " : "once "), true);
    }

    // A refused cue counts as missing where it stands: the next place's cue plays.
    void refusedCueGivesWayToTheShippedOne() {
        MakeFiles({{"system/", ""}, {"system/zump.wav", "shipped"}});
        WriteFile("Zump.wav", LongNoteMidi());
        auto output = std::make_unique<FakeOutput>();
        FakeOutput& fake = *output;
        WavePlayer player(std::move(output), {work_->filePath("system")});
        player.PlayOnce("zump.wav");
        QCOMPARE(fake.log, (QStringList{"halt", "once shipped"}));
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
        WavePlayer player(std::make_unique<toolkit::SdlWaveOutput>(app::kDisplayName));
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
            toolkit::SdlWaveOutput output(app::kDisplayName);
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
            toolkit::SdlWaveOutput output(app::kDisplayName);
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
            toolkit::SdlWaveOutput output(app::kDisplayName);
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
        // What the mixer's loader would decode for minutes, or read past the bytes given.
        QTest::newRow("MIDI file of one long note") << LongNoteMidi();
        QTest::newRow("IEEE float") << Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) +
                                            Chunk("data", ToneSamples(2205, 22050, 32)));
        QTest::newRow("data chunk larger than the bytes")
            << Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", ToneSamples(2205), 1 << 24),
                    (1 << 24) + 36);
    }
    void sdlRefusesWhatIsNoSound() {
        SKIP_WITHOUT_SDL();
        QFETCH(QByteArray, bytes);
        UseDiskDriver();
        toolkit::SdlWaveOutput output(app::kDisplayName);
        QVERIFY(!output.Play(bytes, false));
        QVERIFY(!output.Playing());
    }

    // Through the real output: a cue file that is refused is heard as the 0.2 s alert, never
    // as the second of sound its bytes would give.
    void sdlRefusedCueSoundsTheAlert_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::newRow("IEEE float") << Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) +
                                            Chunk("data", ToneSamples(22050, 22050, 32)))
                                    << qint64(0);
        QTest::newRow("data chunk larger than the file")
            << Riff(Chunk("fmt ", Fmt(1, 1, 22050, 16)) + Chunk("data", ToneSamples(22050), 441000),
                    441036)
            << qint64(0);
        QTest::newRow("sparse 100 GB")
            << PlainWave(ToneSamples(22050), 1, 22050, 16) << (qint64(100) << 30);
    }
    void sdlRefusedCueSoundsTheAlert() {
        SKIP_WITHOUT_SDL();
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        WriteFile("zump.wav", bytes);
        if (size > 0) QCOMPARE(::truncate("zump.wav", size), 0);
        const QString raw = UseDiskDriver();
        {
            auto output = std::make_unique<toolkit::SdlWaveOutput>(app::kDisplayName);
            toolkit::SdlWaveOutput& sdl = *output;
            WavePlayer player(std::move(output));
            player.PlayOnce("zump.wav");
            QVERIFY(sdl.Playing());
            QTRY_VERIFY_WITH_TIMEOUT(!sdl.Playing(), 5000);
        }
        const double span = SoundingSpan(ReadFile(raw));
        QVERIFY2(std::abs(span - 0.2) < 0.005, qPrintable(QStringLiteral("heard %1 s").arg(span)));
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

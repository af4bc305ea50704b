// SPDX-License-Identifier: GPL-3.0-or-later
// The sound cues of every command on the real window: the exact requests each command makes
// of the player, in order, with the Sound box ticked and unticked, and without a wave output
// device. Unticked, nothing is requested but the stop at the end of a draw. And a draw through
// the real wave player with cue files that are no cues: the alert sounds in their place.

#include <unistd.h>

#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>

#include "TestSupport.h"
#include "support/WaveBytes.h"
#include "toolkit/sound/WavePlayer.h"

using namespace testsupport;

namespace {

const QString kLoop = QStringLiteral("loop intro.wav");
const QString kStop = QStringLiteral("stop");
const QString kZump = QStringLiteral("once zump.wav");
const QString kClearZump = QStringLiteral("once Zump.wav");  // Clear spells it so
const QString kCamera = QStringLiteral("once camera.wav");

// The state a row starts from, reached the way a user reaches it.
enum Setup {
    Fresh,          // the window as started, cup mode with 128 checked
    Cup4,           // 4 Numbers checked
    Lottery,        // Lottery checked
    CupDrawn,       // a cup draw of 4 done
    LotteryDrawn,   // a lottery draw done
    CupSaved,       // a cup draw of 4 done and saved
    Cleared,        // a cup draw saved and cleared
    LabelClicked,   // as Cleared, then the file label clicked
    DrawnAgain,     // as Cleared, then another draw saved
    MatchesOnDisk,  // Matches.txt on disk
    Page,           // the fixtures page open, the `league` and `week` columns chosen
    PageNoLeague,   // as Page, then the league size set to the empty item
    // Without a wave output device, as on a machine without sound:
    FreshNoDevice,
    Cup4NoDevice,
    LotteryNoDevice,
};

enum Command {
    Generate,         // the Generate button
    Slot3,            // number slot 3, bound to Generate
    Slot3DuringDraw,  // Generate, and slot 3 clicked while it draws
    SoundDuringDraw,  // Generate, and the Sound box toggled while it draws
    Save,             // Save to File
    PrintFile,        // Print File
    FileLabel,        // the file label
    Clear,            // Clear of the main page
    Weekly,           // Weekly
    Close,            // Close of the fixtures page
    FixClear,         // Clear of the fixtures page
    FixGenerate,      // Generate of the fixtures page
    WeekOne,          // Week One
    NextWeek,         // Next Week
    FixPrint,         // Print of the fixtures page
};

void Click(QWidget* w) {
    QVERIFY2(w->isVisible() && w->isEnabled(), qPrintable(w->objectName()));
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Runs `action` once, from the first message processing after the draw guard is set, that is
// inside the spin of slot 1. The zero-time timer fires at every message processing.
class DuringDraw {
public:
    explicit DuringDraw(std::function<void()> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
            if (!DrawInProgress) return;
            timer_.stop();
            ran_ = true;
            action_();
        });
        timer_.start();
    }
    bool ran() const { return ran_; }

private:
    QTimer timer_;
    std::function<void()> action_;
    bool ran_ = false;
};

// The wave output under the real player: what is heard, "loop <samples>" or "once <samples>"
// (the samples as text), the alert as "once alert".
class HeardOutput : public toolkit::WaveOutput {
public:
    bool HasDevice() override { return true; }
    bool Play(const QByteArray& wave, bool loop) override {
        const QString what = wave == toolkit::AlertWave() ? QStringLiteral("alert")
                                                          : QString::fromLatin1(wave.mid(44));
        heard.append((loop ? QStringLiteral("loop ") : QStringLiteral("once ")) + what);
        playing = true;
        return true;
    }
    bool Playing() override { return playing; }
    void Halt() override { playing = false; }

    bool playing = false;
    QStringList heard;
};

void AddRow(const char* name, Setup setup, Command command, bool ticked,
            const QStringList& requests, const QString& league = QString(),
            const QString& week = QString()) {
    QTest::newRow(name) << int(setup) << league << week << int(command) << ticked << requests;
}

// One command, once with Sound ticked and once unticked.
void AddBoth(const QString& name, Setup setup, Command command, const QStringList& ticked,
             const QStringList& unticked, const QString& league = QString(),
             const QString& week = QString()) {
    AddRow(qPrintable(name + QStringLiteral(", sound on")), setup, command, true, ticked, league,
           week);
    AddRow(qPrintable(name + QStringLiteral(", sound off")), setup, command, false, unticked,
           league, week);
}

}  // namespace

class TestCues : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<ModalAnswerer> boxes_;
    std::unique_ptr<Window> w_;

    TfrmLottery& f() { return *w_->form; }

    void Draw(toolkit::TRadioButton* size) {
        size->SetChecked(true);
        Click(f().button1);
    }

    void Prepare(Setup setup, const QString& league, const QString& week) {
        switch (setup) {
            case Fresh:
                break;
            case Cup4:
                f().R4->SetChecked(true);
                break;
            case Lottery:
                f().lotpick->SetChecked(true);
                break;
            case CupDrawn:
                Draw(f().R4);
                break;
            case LotteryDrawn:
                Draw(f().lotpick);
                break;
            case CupSaved:
                Draw(f().R4);
                Click(f().Saver);
                break;
            case Cleared:
            case LabelClicked:
            case DrawnAgain:
                Draw(f().R4);
                Click(f().Saver);
                Click(f().clears);
                if (setup == LabelClicked) Click(f().showfile);
                if (setup == DrawnAgain) {
                    Click(f().button1);
                    Click(f().Saver);
                }
                break;
            case MatchesOnDisk:
                WriteFile("Matches.txt", "3 v 1\r\n4 v 2\r\n");
                break;
            case Page:
            case PageNoLeague:
                Click(f().fix);
                if (!league.isNull()) Pick(f().Teams, league);
                if (!week.isNull()) Pick(f().Weeksbox, week);
                if (setup == PageNoLeague) Pick(f().Teams, QString());
                break;
            case FreshNoDevice:
                w_->sound.SetWaveOutput(false);
                break;
            case Cup4NoDevice:
                w_->sound.SetWaveOutput(false);
                f().R4->SetChecked(true);
                break;
            case LotteryNoDevice:
                w_->sound.SetWaveOutput(false);
                f().lotpick->SetChecked(true);
                break;
        }
    }

    // Returns whether an action meant for the middle of a draw ran there.
    bool Run(Command command) {
        switch (command) {
            case Generate:
                Click(f().button1);
                break;
            case Slot3:
                Click(f().Slot(3));
                break;
            case Slot3DuringDraw: {
                DuringDraw hook([this] { Click(f().Slot(3)); });
                Click(f().button1);
                return hook.ran();
            }
            case SoundDuringDraw: {
                DuringDraw hook([this] { f().CheckBox1->click(); });
                Click(f().button1);
                return hook.ran();
            }
            case Save:
                Click(f().Saver);
                break;
            case PrintFile:
                Click(f().ColorButton3);
                break;
            case FileLabel:
                Click(f().showfile);
                break;
            case Clear:
                Click(f().clears);
                break;
            case Weekly:
                Click(f().fix);
                break;
            case Close:
                Click(f().Panclose);
                break;
            case FixClear:
                Click(f().Fixclear);
                break;
            case FixGenerate:
                Click(f().Clonegen);
                break;
            case WeekOne:
                Click(f().WeekOne);
                break;
            case NextWeek:
                Click(f().CopytoMem);
                break;
            case FixPrint:
                Click(f().Printfix);
                break;
        }
        return true;
    }

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "03 11 19 27 35 43\r\n");
        boxes_ = std::make_unique<ModalAnswerer>();
        w_ = std::make_unique<Window>();
        Turbo(f());
    }
    void cleanup() {
        w_.reset();
        boxes_.reset();
        work_.reset();
    }

    void requests_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QString>("league");
        QTest::addColumn<QString>("week");
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("requests");

        const QStringList none;
        const QStringList draw{kLoop, kStop, kZump};
        const QStringList onlyStop{kStop};

        // Generate: the intro loop at the start, the stop after the last number, then zump.
        AddBoth("cup draw", Cup4, Generate, draw, onlyStop);
        AddBoth("lottery draw", Lottery, Generate, draw, onlyStop);
        AddBoth("cup draw of 128", Fresh, Generate, draw, onlyStop);
        // Without a device only the loop is left out.
        AddBoth("cup draw, no wave output", Cup4NoDevice, Generate, {kStop, kZump}, onlyStop);
        AddBoth("lottery draw, no wave output", LotteryNoDevice, Generate, {kStop, kZump},
                onlyStop);
        AddBoth("new draw from slot 3 without Clear", CupDrawn, Slot3, draw, onlyStop);
        // The activation that meets the draw guard skips the drawing and with it the loop
        // and the stop; its finishing still requests zump.
        AddBoth("slot 3 during a draw", Cup4, Slot3DuringDraw, {kLoop, kZump, kStop, kZump},
                onlyStop);
        // The box is read at every request.
        AddRow("sound unticked during a draw", Cup4, SoundDuringDraw, true, {kLoop, kStop});
        AddRow("sound ticked during a draw", Cup4, SoundDuringDraw, false, {kStop, kZump});

        // Results.
        AddBoth("Save, cup draw", CupDrawn, Save, {kCamera}, none);
        AddBoth("Save, lottery draw", LotteryDrawn, Save, {kCamera}, none);
        AddBoth("Print File, cup mode", CupDrawn, PrintFile, none, none);
        AddBoth("Print File, lottery mode", Lottery, PrintFile, none, none);
        AddBoth("file label, cup mode", MatchesOnDisk, FileLabel, {kCamera}, none);
        AddBoth("file label, lottery mode", Lottery, FileLabel, {kCamera}, none);
        // The cue comes before the load that fails.
        AddBoth("file label, Matches.txt missing", Fresh, FileLabel, {kCamera}, none);
        AddBoth("Clear after Save", CupSaved, Clear, {kClearZump}, none);
        // Clear turns the flag off; a draw or the file label turns it on again.
        AddBoth("Clear after Clear", Cleared, Clear, none, none);
        AddBoth("Clear after Clear and the file label", LabelClicked, Clear, {kClearZump}, none);
        AddBoth("Clear after Clear and a new draw", DrawnAgain, Clear, {kClearZump}, none);

        // The fixtures page: opening, closing, its Clear and Print.
        AddBoth("Weekly", Fresh, Weekly, {kCamera}, none);
        AddBoth("Weekly, no wave output", FreshNoDevice, Weekly, {kCamera}, none);
        AddBoth("Close", Page, Close, {kZump}, none);
        AddBoth("fixtures Clear, page empty", Page, FixClear, {kZump}, none);
        AddBoth("fixtures Clear, week listed", Page, FixClear, {kZump}, none, "08", "Week03");
        AddBoth("fixtures Print", Page, FixPrint, none, none, "08", "Week01");

        // Generate of the fixtures page: only for "Week01".
        AddBoth("Generate, 08 Week01", Page, FixGenerate, {kCamera}, none, "08", "Week01");
        AddBoth("Generate, 16 Week01", Page, FixGenerate, {kCamera}, none, "16", "Week01");
        AddBoth("Generate, Week01 then no league size", PageNoLeague, FixGenerate, {kCamera}, none,
                "12", "Week01");
        AddBoth("Generate, 08 Week02", Page, FixGenerate, none, none, "08", "Week02");
        AddBoth("Generate, 16 Week15", Page, FixGenerate, none, none, "16", "Week15");
        AddBoth("Generate, no week", Page, FixGenerate, none, none, "08");
        AddBoth("Generate, nothing chosen", Page, FixGenerate, none, none);

        // Week One: the cue for "Week01", whatever the league size.
        AddBoth("Week One, 08 Week01", Page, WeekOne, {kCamera}, none, "08", "Week01");
        AddBoth("Week One, Week01 then no league size", PageNoLeague, WeekOne, {kCamera}, none,
                "10", "Week01");
        AddBoth("Week One, 08 Week03", Page, WeekOne, none, none, "08", "Week03");
        AddBoth("Week One, no week", Page, WeekOne, none, none, "08");
        AddBoth("Week One, nothing chosen", Page, WeekOne, none, none);

        // Next Week: the cue for any week but the empty one and "Week01".
        AddBoth("Next Week, nothing chosen", Page, NextWeek, none, none);
        AddBoth("Next Week, no week", Page, NextWeek, none, none, "16");
        AddBoth("Next Week, 16 Week01", Page, NextWeek, none, none, "16", "Week01");
        for (int week = 2; week <= 15; ++week) {
            const QString text = QStringLiteral("Week%1").arg(week, 2, 10, QLatin1Char('0'));
            AddBoth(QStringLiteral("Next Week, 16 ") + text, Page, NextWeek, {kCamera}, none, "16",
                    text);
        }
        AddBoth("Next Week, 08 Week07", Page, NextWeek, {kCamera}, none, "08", "Week07");
        AddBoth("Next Week, Week02 then no league size", PageNoLeague, NextWeek, {kCamera}, none,
                "14", "Week02");
    }
    void requests() {
        QFETCH(int, setup);
        QFETCH(QString, league);
        QFETCH(QString, week);
        QFETCH(int, command);
        QFETCH(bool, ticked);
        QFETCH(QStringList, requests);

        Prepare(Setup(setup), league, week);
        if (QTest::currentTestFailed()) return;
        QVERIFY(f().CheckBox1->Checked());  // ticked at start-up
        f().CheckBox1->SetChecked(ticked);
        w_->sound.requests.clear();

        QVERIFY2(Run(Command(command)), "the action meant for the draw did not run in it");
        QCOMPARE(w_->sound.requests, requests);
        // Only the missing Matches.txt shows an error box.
        QCOMPARE(boxes_->seen.size(), setup == Fresh && command == FileLabel ? 1 : 0);
    }

    // `intro` is grown to `introSize` bytes without writing them (a sparse file) when set.
    void refusedCuesInADrawSoundTheAlert_data() {
        using namespace wavebytes;
        QTest::addColumn<QByteArray>("intro");
        QTest::addColumn<qint64>("introSize");
        QTest::addColumn<QByteArray>("zump");
        QTest::addColumn<QStringList>("heard");
        const QByteArray intro = PlainWave("roll");
        const QByteArray zump = PlainWave("zump");
        const QString alert = QStringLiteral("once alert");
        QTest::newRow("ordinary cues")
            << intro << qint64(0) << zump << QStringList{"loop roll", "once zump"};
        QTest::newRow("MIDI under zump.wav")
            << intro << qint64(0) << LongNoteMidi() << QStringList{"loop roll", alert};
        QTest::newRow("1 Hz zump.wav")
            << intro << qint64(0) << PlainWave(ToneSamples(500000), 1, 1, 16)
            << QStringList{"loop roll", alert};
        QTest::newRow("sparse 100 GB intro.wav")
            << QByteArray() << (qint64(100) << 30) << zump << QStringList{alert, "once zump"};
        QTest::newRow("Ogg intro.wav, float zump.wav")
            << OggStart() << qint64(0)
            << Riff(Chunk("fmt ", Fmt(3, 1, 22050, 32)) +
                    Chunk("data", ToneSamples(2205, 22050, 32)))
            << QStringList{alert, alert};
    }
    void refusedCuesInADrawSoundTheAlert() {
        QFETCH(QByteArray, intro);
        QFETCH(qint64, introSize);
        QFETCH(QByteArray, zump);
        QFETCH(QStringList, heard);
        WriteFile("intro.wav", intro);
        if (introSize > 0) QCOMPARE(::truncate("intro.wav", introSize), 0);
        WriteFile("zump.wav", zump);
        w_.reset();  // the window of init() records requests; this one plays them
        auto output = std::make_unique<HeardOutput>();
        HeardOutput& out = *output;
        toolkit::WavePlayer player(std::move(output));
        RecordingEditorLauncher editor;
        TfrmLottery form(player, editor);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        Turbo(form);
        form.R4->SetChecked(true);
        Click(form.button1);
        QCOMPARE(out.heard, heard);
    }
};

PAIRWICK_TEST_MAIN(TestCues)
#include "window-cues.moc"

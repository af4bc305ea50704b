// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden title label and its two timers, with the ticks driven directly: the angle and
// colour sequence of Timer1, the climb of Timer2 and the window caption that follows it.

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <climits>

#include "TestSupport.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kRed(255, 0, 0);
constexpr int kNever = 24 * 60 * 60 * 1000;

void Tick1(TfrmLottery& f) {
    f.Timer1Timer(f.Timer1);
}
void Tick2(TfrmLottery& f) {
    f.Timer2Timer(f.Timer2);
}

}  // namespace

class TestTimers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", "");
    }
    void cleanup() { work_.reset(); }

    void angleAndColourContinueAcrossDraws() {
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        // The test gives every tick itself; the timers' own ticks would land anywhere.
        f.Timer1->setInterval(kNever);
        f.Timer2->setInterval(kNever);
        QCOMPARE(f.TitleAngle, 0);
        QCOMPARE(f.turner->FontColor(), kFuchsia);
        // Angles the label is given, and TitleAngle after each tick; a whole draw runs after
        // the seventh tick, and its end resets neither.
        const int angles[] = {90, 180, 270, 360, 450, 135, 225, 315, 405, 135, 225, 315, 405};
        const int fields[] = {90, 180, 270, 360, 45, 135, 225, 315, 45, 135, 225, 315, 45};
        for (int i = 0; i < 13; ++i) {
            if (i == 7) {
                const QColor before = f.turner->FontColor();
                f.Button1Click(f.button1);
                QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
                QCOMPARE(f.turner->Angle(), 320);
                QCOMPARE(f.turner->x(), 42);
                QCOMPARE(f.TitleAngle, 225);
                QCOMPARE(f.turner->FontColor(), before);
            }
            Tick1(f);
            QCOMPARE(f.turner->Angle(), angles[i]);
            QCOMPARE(f.TitleAngle, fields[i]);
            QCOMPARE(f.turner->FontColor(), i % 2 == 0 ? kRed : kFuchsia);
        }
        QVERIFY(!f.turner->isVisible());
    }

    void captionFollowsTheLabel_data() {
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("silentTicks");  // ticks before the caption follows
        QTest::newRow("from the design top 72: the eleventh tick") << 72 << 10;
        QTest::newRow("-191 reaches -220 at once") << -191 << 0;
        QTest::newRow("-190 stops at -219 first") << -190 << 1;
        QTest::newRow("already far out") << -5000 << 0;
    }
    void captionFollowsTheLabel() {
        QFETCH(int, top);
        QFETCH(int, silentTicks);
        Window w;
        TfrmLottery& f = *w.form;
        f.turner->SetCaption(QStringLiteral("64 Matches created"));
        f.turner->move(42, top);
        f.setWindowTitle(QStringLiteral("set on the window"));
        for (int i = 1; i <= silentTicks; ++i) {
            Tick2(f);
            QCOMPARE(f.turner->pos(), QPoint(42 - 32 * i, top - 29 * i));
            QCOMPARE(f.windowTitle(), QStringLiteral("set on the window"));
        }
        Tick2(f);
        QCOMPARE(f.turner->pos(),
                 QPoint(42 - 32 * (silentTicks + 1), top - 29 * (silentTicks + 1)));
        QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
    }

    void afterA128DrawTheCaptionStays() {
        // 1.1 s of Timer2 after a draw of 128: the caption still reads the draw's status,
        // and from the eleventh tick on it is the label that puts it there.
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        f.Timer2->setInterval(kNever);
        f.Button1Click(f.button1);
        QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
        QVERIFY(f.Timer2->isActive());
        for (int i = 1; i <= 11; ++i) {
            Tick2(f);
            QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
        }
        QVERIFY(f.turner->y() <= -220);
        f.setWindowTitle(QStringLiteral("set on the window"));
        Tick2(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("64 Matches created"));
    }

    void windowCaptionReplacedOnTheNextTick() {
        Window w;
        TfrmLottery& f = *w.form;
        f.turner->SetCaption(QStringLiteral("Pairwick"));
        f.turner->move(-300, -300);
        Tick2(f);
        f.setWindowTitle(QStringLiteral("Eight Teams"));
        Tick2(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
        // A new caption given to the label shows on the next tick.
        f.turner->SetCaption(QStringLiteral("Lottery Numbers"));
        Tick2(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
    }

    void longRunKeepsFollowing_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("at the edge of the int range") << INT_MIN + 10 << INT_MIN + 5;
        QTest::newRow("left at the edge only") << INT_MIN << -1000;
        QTest::newRow("top at the edge only") << -1000 << INT_MIN;
    }
    void longRunKeepsFollowing() {
        // Months of ticks put the label this far out; it must neither wrap round to a positive
        // place nor stop the caption from following.
        QFETCH(int, left);
        QFETCH(int, top);
        Window w;
        TfrmLottery& f = *w.form;
        f.turner->SetCaption(QStringLiteral("2 Matches created"));
        f.turner->move(left, top);
        for (int i = 0; i < 1000; ++i) {
            f.setWindowTitle(QStringLiteral("set on the window"));
            Tick2(f);
            QVERIFY(f.turner->y() <= -220);
            QVERIFY(f.turner->x() < 0);
            QCOMPARE(f.windowTitle(), QStringLiteral("2 Matches created"));
        }
    }

    void longRunFromTheDesignPlace() {
        // Several hours of ticks from top 72: the label keeps climbing or holds its place far
        // out, and the caption follows on every tick.
        Window w;
        TfrmLottery& f = *w.form;
        f.turner->SetCaption(QStringLiteral("16 Matches created"));
        f.turner->move(42, 72);
        for (int i = 0; i < 11; ++i) Tick2(f);
        int previousTop = f.turner->y();
        for (int i = 0; i < 100'000; ++i) {
            Tick2(f);
            if (f.turner->y() > previousTop) QFAIL("the label moved down");
            previousTop = f.turner->y();
        }
        QVERIFY(previousTop <= -220);
        f.setWindowTitle(QString());
        Tick2(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("16 Matches created"));
    }

    // The design's timers never tick early: the k-th tick comes k intervals after the start
    // at the soonest (a busy machine may only make it late).
    void timersNeverTickEarly_data() {
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("interval");
        QTest::newRow("Timer1") << "Timer1" << 130;
        QTest::newRow("Timer2") << "Timer2" << 100;
    }
    void timersNeverTickEarly() {
        QFETCH(QString, timer);
        QFETCH(int, interval);
        Window w;
        auto* t = w->findChild<toolkit::TTimer*>(timer);
        QVERIFY(t != nullptr);
        QCOMPARE(t->interval(), interval);
        QList<qint64> ticks;
        QElapsedTimer clock;
        connect(t, &QTimer::timeout, this, [&] { ticks.append(clock.nsecsElapsed()); });
        clock.start();
        t->SetEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 12, 20000);
        t->SetEnabled(false);
        QStringList ms;
        for (int k = 1; k <= ticks.size(); ++k) {
            ms.append(QString::number(ticks[k - 1] / 1e6, 'f', 1));
            QVERIFY2(ticks[k - 1] >= qint64(k) * interval * 1'000'000,
                     qPrintable(QStringLiteral("tick %1 at %2 ms").arg(k).arg(ms.last())));
        }
        qInfo("%s ticks at (ms): %s", qPrintable(timer), qPrintable(ms.join(QLatin1Char(' '))));
    }

    // A hint stays up its 2500 ms and no less; moving on to another control's hint starts the
    // time afresh.
    void hintIsNeverGoneEarly_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");  // empty: the pointer rests on the first
        QTest::newRow("resting on Generate") << "button1"
                                             << "";
        QTest::newRow("resting on Weekly") << "fix"
                                           << "";
        QTest::newRow("on to Print File after 1.5 s") << "button1"
                                                      << "ColorButton3";
    }
    void hintIsNeverGoneEarly() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        Window w;
        auto showHint = [&](const QString& name) {
            auto* control = w->findChild<QWidget*>(name);
            const QPoint at = control->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
            QApplication::sendEvent(control, &help);
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), control->toolTip());
        };
        QElapsedTimer clock;
        clock.start();
        showHint(first);
        if (!second.isEmpty()) {
            QTest::qWait(1500);  // the pointer rests this long before it moves on: under test
            QVERIFY(QToolTip::isVisible());
            clock.start();
            showHint(second);
        }
        // Resting on the same control shows the same hint again without restarting its time.
        QTest::qWait(500);  // the pointer's rest: under test
        showHint(second.isEmpty() ? first : second);
        while (QToolTip::isVisible() && clock.elapsed() < 10000) QTest::qWait(1);
        const qint64 upFor = clock.elapsed();
        qInfo("hint up for %lld ms", upFor);
        QVERIFY2(!QToolTip::isVisible(), "the hint stayed up 10 s");
        QVERIFY2(upFor >= toolkit::Application::kHintHidePause, qPrintable(QString::number(upFor)));
    }

    void timersTickThroughTheirHandlers() {
        Window w;
        TfrmLottery& f = *w.form;
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(!f.Timer2->isActive());
        const int top = f.turner->y();
        f.Timer1->SetEnabled(true);
        f.Timer2->SetEnabled(true);
        QTRY_VERIFY(f.TitleAngle != 0);
        QTRY_VERIFY(f.turner->y() < top);
        f.Timer1->SetEnabled(false);
        f.Timer2->SetEnabled(false);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestTimers)
#include "window-timers.moc"

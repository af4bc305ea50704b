// SPDX-License-Identifier: GPL-3.0-or-later
// Generate on the real window: cup draws and the lottery, the spin and its speed text,
// a second activation during and after a draw, a quit during a draw, and the size group with
// the history file it writes and erases.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "draw/DrawRules.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QString kHistoryLine = QStringLiteral("03 11 19 27 38 46");

// The draw's random source, seen from the test: it counts its calls, records the pool size
// each call was given, runs a hook at each call (call k comes just before slot k spins), and
// either picks the positions from a rule or draws them as the real source does.
class ProbeSource : public toolkit::RandomSource {
public:
    std::function<int(int call, int n)> pick;
    std::function<void(int call)> hook;
    QList<int> sizes;

    int Below(int n) override {
        sizes.append(n);
        if (hook) hook(sizes.size());
        return pick ? pick(sizes.size(), n) : RandomSource::Below(n);
    }
};

// Runs `step` once the running handler next processes messages.
void Soon(QObject* context, std::function<void()> step) {
    QMetaObject::invokeMethod(context, std::move(step), Qt::QueuedConnection);
}

// A click where a radio button takes it (its indicator), not in the empty middle of its box.
void ClickRadio(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList Captions(const TfrmLottery& form, int from, int to) {
    QStringList captions;
    for (int k = from; k <= to; ++k) captions.append(form.Slot(k)->Caption());
    return captions;
}

bool IsPermutation(const QStringList& captions) {
    QSet<int> seen;
    for (const QString& caption : captions) {
        bool ok = false;
        const int value = caption.toInt(&ok);
        if (!ok || value < 1 || value > captions.size() || seen.contains(value)) return false;
        if (QString::number(value) != caption) return false;  // no leading zeros in a slot
        seen.insert(value);
    }
    return true;
}

QList<toolkit::TRadioButton*> SizeButtons(const TfrmLottery& f) {
    return {f.R128, f.R64, f.R32, f.R16, f.R8, f.R4};
}

bool IsSpinCharacter(const QString& caption) {
    return caption.size() == 1 && draw::kSpinCharacters.contains(caption);
}

}  // namespace

class TestDraw : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<Window> window_;
    ProbeSource* source_ = nullptr;

    TfrmLottery& form() { return *window_->form; }

    // A shown window with the history file present, at Turbo speed, drawing from a probe.
    void OpenWindow() {
        window_ = std::make_unique<Window>();
        auto source = std::make_unique<ProbeSource>();
        source->Seed(20261220);
        source_ = source.get();
        form().SetRandomSource(std::move(source));
        Turbo(form());
    }

    toolkit::TRadioButton* SizeButton(const QString& name) {
        return form().findChild<toolkit::TRadioButton*>(name);
    }

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile("lottnum.txt", kHistoryLine.toLatin1() + "\r\n");
    }
    void cleanup() {
        window_.reset();
        work_.reset();
    }

    // ---- cup draws --------------------------------------------------------------------

    void cupDraw_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("status");
        QTest::newRow("4 numbers") << "R4" << 4 << "2 Matches created";
        QTest::newRow("16 numbers") << "R16" << 16 << "8 Matches created";
        QTest::newRow("128 numbers") << "R128" << 128 << "64 Matches created";
    }
    void cupDraw() {
        QFETCH(QString, button);
        QFETCH(int, n);
        QFETCH(QString, status);
        OpenWindow();
        TfrmLottery& f = form();
        if (button != QLatin1String("R128")) ClickRadio(SizeButton(button));
        QVERIFY(SizeButton(button)->isChecked());
        f.ClearPending = false;
        f.WeekOne->setEnabled(false);
        // As an earlier draw and Clear leave them: the title turned and moved by its timers,
        // the match list outside the window.
        f.Timer1Timer(f.Timer1);
        f.Timer2Timer(f.Timer2);
        QVERIFY(f.turner->Angle() != 320);
        f.Memo1->move(1975, f.Memo1->y());
        f.showfile->SetCaption(QStringLiteral("File"));
        window_->sound.requests.clear();

        QTest::mouseClick(f.button1, Qt::LeftButton);

        // Every number once, in slots 1 … n; the slots beyond are untouched.
        const QStringList drawn = Captions(f, 1, n);
        QVERIFY2(IsPermutation(drawn), qPrintable(drawn.join(u' ')));
        for (int k = n + 1; k <= TfrmLottery::kSlotCount; ++k)
            QCOMPARE(f.Slot(k)->Caption(), QStringLiteral("0"));
        // One random value per slot, each below the pool's size at the time.
        QCOMPARE(source_->sizes.size(), n);
        for (int k = 1; k <= n; ++k) QCOMPARE(source_->sizes[k - 1], n - k + 1);
        QVERIFY(f.NumberPool.isEmpty());
        QVERIFY(!DrawInProgress);

        // The match list, in slot order.
        QCOMPARE(f.Memo1->Lines(), MatchLinesOfSlots(f, n));
        QCOMPARE(f.Memo1->LineCount(), n / 2);

        // Each drawn slot: side colour, width, font; the winner slot alone underlined.
        for (int k = 1; k <= n; ++k) {
            const auto* slot = f.Slot(k);
            QCOMPARE(slot->FontColor(), k % 2 == 1 ? kYellow : kRed);
            QCOMPARE(slot->width(), 35);
            QCOMPARE(slot->FontName(), QStringLiteral("ariel"));
            QCOMPARE(slot->FontSize(), 15);
            QVERIFY(slot->Bold());
            QCOMPARE(slot->Underline(), k == n);
        }
        if (n < TfrmLottery::kSlotCount) {  // the first undrawn slot keeps its design
            QCOMPARE(f.Slot(n + 1)->width(), 27);
            QVERIFY(!f.Slot(n + 1)->Underline());
        }

        // The number display holds the winner, its left edge by the caption's length.
        QCOMPARE(f.LMDLabel2->Caption(), f.Slot(n)->Caption());
        QCOMPARE(f.LMDLabel2->x(), f.LMDLabel2->Caption().size() == 1 ? 705 : 700);
        QVERIFY(f.LMDLabel2->isVisible());
        QCOMPARE(f.LMDLabel2->FontColor(), kBlack);

        // The finished state.
        QCOMPARE(f.windowTitle(), status);
        QCOMPARE(f.turner->Caption(), status);
        QCOMPARE(f.turner->Angle(), 320);
        QCOMPARE(f.turner->x(), 42);
        QVERIFY(f.LMDLabel1->isVisible());
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(f.Memo1->x(), 352);
        QCOMPARE(f.Memo2->x(), 1975);  // shown, but still outside the window
        QVERIFY(f.Saver->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.Saver);
        QVERIFY(!f.button1->isEnabled());
        QVERIFY(!f.clears->isEnabled());
        QVERIFY(f.showfile->isEnabled());
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
        for (auto* size : SizeButtons(f)) QVERIFY(size->isHidden());
        QVERIFY(f.lotpick->isHidden());
        QVERIFY(!f.Timer1->isActive());
        QVERIFY(f.Timer2->isActive());
        QVERIFY(f.ClearPending);
        QVERIFY(f.WeekOne->isEnabled());
        for (int i = 1; i <= 6; ++i) QCOMPARE(f.lott[i]->Caption(), QStringLiteral("0"));
        QCOMPARE(window_->sound.requests, QStringList({"loop intro.wav", "stop", "once zump.wav"}));
    }

    // What the preparation has done by the time the first number is drawn, and what the
    // first placed number has changed by the second: from a board that a previous draw and a
    // Save left behind (Clear enabled, the winner label and the display shown).
    void stateWhileDrawing_data() {
        QTest::addColumn<bool>("lottery");
        QTest::newRow("cup") << false;
        QTest::newRow("lottery") << true;
    }
    void stateWhileDrawing() {
        QFETCH(bool, lottery);
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(lottery ? f.lotpick : f.R4);
        f.clears->setEnabled(true);
        f.LMDLabel1->show();
        f.LMDLabel2->SetCaption(QStringLiteral("7"));
        f.LMDLabel2->move(705, f.LMDLabel2->y());
        f.Memo1->show();
        f.setWindowTitle(QStringLiteral("2 Matches created"));
        struct {
            QString title, turner, display;
            int displayLeft = -1;
            bool fileLabel = true, clear = true, generate = true, timer1 = false, guard = false;
            bool winner = true, displayShown = false, history = false, list = false;
            int sizesShown = -1;
        } first;
        QString displayAtSecond;
        source_->hook = [&](int call) {
            if (call == 2) {
                displayAtSecond = f.LMDLabel2->Caption();
                return;
            }
            if (call != 1) return;
            first.title = f.windowTitle();
            first.turner = f.turner->Caption();
            first.display = f.LMDLabel2->Caption();
            first.displayLeft = f.LMDLabel2->x();
            first.fileLabel = f.showfile->isEnabled();
            first.clear = f.clears->isEnabled();
            first.generate = f.button1->isEnabled();
            first.timer1 = f.Timer1->isActive();
            first.guard = DrawInProgress;
            first.winner = f.LMDLabel1->isVisible();
            first.displayShown = f.LMDLabel2->isVisible();
            first.history = f.Memo2->isVisible();
            first.list = f.Memo1->isVisible();
            first.sizesShown = 0;
            for (auto* b : SizeButtons(f)) first.sizesShown += b->isVisible();
            first.sizesShown += f.lotpick->isVisible();
        };
        f.button1->click();

        const QString mode =
            lottery ? QStringLiteral("Lottery Numbers") : QStringLiteral("Pairwick");
        QCOMPARE(first.title, lottery ? mode : QStringLiteral("2 Matches created"));
        QCOMPARE(first.turner, mode);
        QCOMPARE(first.display, QString());
        QCOMPARE(first.displayLeft, 700);
        QVERIFY(!first.fileLabel);
        QVERIFY(!first.clear);
        QVERIFY(!first.generate);
        QVERIFY(first.timer1);
        QVERIFY(first.guard);
        QVERIFY(!first.winner);
        QVERIFY(first.displayShown);
        QVERIFY(first.history);
        QCOMPARE(first.list, !lottery);
        QCOMPARE(first.sizesShown, 0);
        QCOMPARE(displayAtSecond, f.Slot(1)->Caption());
        // Clear stays disabled after the draw; only Save to File or the file label enable it.
        QVERIFY(!f.clears->isEnabled());
    }

    // A history that was missing at start-up leaves its memo empty and outside the window,
    // as a history read does; the draw shows it there, and the match list in view.
    void historyMemoAfterAMissingHistoryStaysOutside() {
        QVERIFY(QFile::remove("lottnum.txt"));
        ModalAnswerer boxes;
        OpenWindow();
        TfrmLottery& f = form();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(f.Memo2->x(), 1975);
        ClickRadio(f.R4);
        f.button1->click();
        QVERIFY(f.Memo2->isVisible());
        QCOMPARE(f.Memo2->x(), 1975);
        QVERIFY(f.Memo1->isVisible());
        QCOMPARE(f.Memo1->x(), 352);
    }

    void soundCuesOfADraw_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("device");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("sound on") << true << true
                                  << QStringList{"loop intro.wav", "stop", "once zump.wav"};
        QTest::newRow("no wave device") << true << false << QStringList{"stop", "once zump.wav"};
        QTest::newRow("sound off") << false << true << QStringList{"stop"};
    }
    void soundCuesOfADraw() {
        QFETCH(bool, ticked);
        QFETCH(bool, device);
        QFETCH(QStringList, requests);
        OpenWindow();
        ClickRadio(form().R4);
        form().CheckBox1->SetChecked(ticked);
        window_->sound.SetWaveOutput(device);
        window_->sound.requests.clear();
        form().button1->click();
        QCOMPARE(window_->sound.requests, requests);
    }

    // The pool stays ascending as numbers leave it by position, so fixed positions give a
    // known order; the display's edge follows the winner's length.
    void drawOrderFollowsThePositions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("firstSlots");
        QTest::addColumn<QString>("winner");
        QTest::addColumn<int>("displayLeft");
        QTest::newRow("4, always first")
            << "R4"
            << "first" << QStringList{"1", "2", "3", "4"} << "4" << 705;
        QTest::newRow("4, always last") << "R4"
                                        << "last" << QStringList{"4", "3", "2", "1"} << "1" << 705;
        QTest::newRow("4, always middle")
            << "R4"
            << "middle" << QStringList{"3", "2", "4", "1"} << "1" << 705;
        QTest::newRow("8, always middle")
            << "R8"
            << "middle" << QStringList{"5", "4", "6", "3", "7", "2", "8", "1"} << "1" << 705;
        QTest::newRow("16, always first") << "R16"
                                          << "first" << QStringList{"1", "2", "3"} << "16" << 700;
        QTest::newRow("128, always first") << "R128"
                                           << "first" << QStringList{"1", "2", "3"} << "128" << 700;
        QTest::newRow("128, always last")
            << "R128"
            << "last" << QStringList{"128", "127", "126"} << "1" << 705;
    }
    void drawOrderFollowsThePositions() {
        QFETCH(QString, button);
        QFETCH(QString, rule);
        QFETCH(QStringList, firstSlots);
        QFETCH(QString, winner);
        QFETCH(int, displayLeft);
        OpenWindow();
        if (button != QLatin1String("R128")) ClickRadio(SizeButton(button));
        source_->pick = [rule](int, int n) {
            if (rule == QLatin1String("first")) return 0;
            if (rule == QLatin1String("last")) return n - 1;
            return n / 2;
        };
        form().button1->click();
        QCOMPARE(Captions(form(), 1, static_cast<int>(firstSlots.size())), firstSlots);
        QCOMPARE(form().LMDLabel2->Caption(), winner);
        QCOMPARE(form().LMDLabel2->x(), displayLeft);
    }

    void slot3AfterADrawDrawsAgainAndAppends() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.R4);
        f.Memo1->SetLines({QStringLiteral("kept")});
        QTest::mouseClick(f.button1, Qt::LeftButton);
        const QStringList first = f.Memo1->Lines();
        QCOMPARE(first.size(), 3);
        QVERIFY(!f.button1->isEnabled());

        f.Saver->setEnabled(false);
        QTest::mouseClick(f.Slot(3), Qt::LeftButton);

        QCOMPARE(source_->sizes, QList<int>({4, 3, 2, 1, 4, 3, 2, 1}));
        const QStringList lines = f.Memo1->Lines();
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.mid(0, 3), first);
        QCOMPARE(lines.mid(3), MatchLinesOfSlots(f, 4));
        QVERIFY(f.Saver->isEnabled());
        QCOMPARE(f.windowTitle(), QStringLiteral("2 Matches created"));
    }

    void slot3DuringADrawOnlyFinishes() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.R8);
        window_->sound.requests.clear();
        struct {
            QString title;
            bool winnerShown = false, saverEnabled = false, saverFocused = false, timer1 = true;
            bool guard = false;
            int lines = -1;
            QString slot5;
        } seen;
        source_->hook = [&](int call) {
            if (call == 3) Soon(&f, [&f] { QTest::mouseClick(f.Slot(3), Qt::LeftButton); });
            if (call == 4) {  // slot 3 has spun, and the click on it has been handled
                seen.title = f.windowTitle();
                seen.winnerShown = f.LMDLabel1->isVisible();
                seen.saverEnabled = f.Saver->isEnabled();
                seen.saverFocused = QApplication::focusWidget() == f.Saver;
                seen.timer1 = f.Timer1->isActive();
                seen.guard = DrawInProgress;
                seen.lines = f.Memo1->LineCount();
                seen.slot5 = f.Slot(5)->Caption();
            }
        };
        f.button1->click();

        // The nested activation finished at once, in the middle of the running draw ...
        QCOMPARE(seen.title, QStringLiteral("4 Matches created"));
        QVERIFY(seen.winnerShown);
        QVERIFY(seen.saverEnabled);
        QVERIFY(seen.saverFocused);
        QVERIFY(!seen.timer1);
        QVERIFY(seen.guard);
        QCOMPARE(seen.lines, 0);
        QCOMPARE(seen.slot5, QStringLiteral("0"));
        // ... and drew nothing: the running draw went on to its end alone.
        QCOMPARE(source_->sizes.size(), 8);
        QVERIFY(IsPermutation(Captions(f, 1, 8)));
        QCOMPARE(f.Memo1->Lines(), MatchLinesOfSlots(f, 8));
        QCOMPARE(f.windowTitle(), QStringLiteral("4 Matches created"));
        QCOMPARE(window_->sound.requests,
                 QStringList({"loop intro.wav", "once zump.wav", "stop", "once zump.wav"}));
        QVERIFY(!DrawInProgress);
    }

    // Save to File enabled in the middle of a draw (by a click on slot 3, or left enabled by
    // the draw before, which slot 3 followed without Clear) and pressed there stores nothing
    // of the running draw, and Clear does not reset the board under it. Once the draw has
    // ended, Save stores it whole.
    void saveAndClearDuringADraw_data() {
        QTest::addColumn<bool>("lottery");
        QTest::addColumn<bool>("drawBefore");  // else slot 3 is clicked during the draw
        QTest::newRow("lottery, slot 3 during the draw") << true << false;
        QTest::newRow("lottery, Save left enabled by the draw before") << true << true;
        QTest::newRow("cup, slot 3 during the draw") << false << false;
        QTest::newRow("cup, Save left enabled by the draw before") << false << true;
    }
    void saveAndClearDuringADraw() {
        QFETCH(bool, lottery);
        QFETCH(bool, drawBefore);
        OpenWindow();
        TfrmLottery& f = form();
        ModalAnswerer boxes;
        ClickRadio(lottery ? f.lotpick : f.R16);
        const int n = lottery ? 49 : 16;
        if (drawBefore) {
            f.button1->click();
            QVERIFY(f.Saver->isEnabled());
        }
        const QByteArray history = ReadFile("lottnum.txt");
        const int first = source_->sizes.size();  // the random calls before this draw
        struct {
            bool saverEnabled = false, clearsEnabled = true;
            QString slot1, lott1;
        } seen;
        source_->hook = [&](int call) {
            // Call first + k comes just before slot k spins: slot 6 (lott1's) is drawn.
            const int k = call - first;
            if (k == 7 && !drawBefore) {
                Soon(&f, [&f] { QTest::mouseClick(f.Slot(3), Qt::LeftButton); });
            }
            if (k == 8) {
                seen.saverEnabled = f.Saver->isEnabled();
                Soon(&f, [&f] { QTest::mouseClick(f.Saver, Qt::LeftButton); });
            }
            if (k == 9) Soon(&f, [&f] { QTest::mouseClick(f.clears, Qt::LeftButton); });
            if (k == 10) {
                seen.clearsEnabled = f.clears->isEnabled();
                seen.slot1 = f.Slot(1)->Caption();
                seen.lott1 = f.lott[1]->Caption();
            }
        };
        if (drawBefore) {
            QTest::mouseClick(f.Slot(3), Qt::LeftButton);
        } else {
            f.button1->click();
        }
        QCOMPARE(source_->sizes.size(), first + n);
        QVERIFY(seen.saverEnabled);
        // Pressed in the middle: nothing of the running draw stored, nothing cleared.
        QVERIFY(!seen.clearsEnabled);
        QVERIFY(seen.slot1 != QStringLiteral("0"));
        if (lottery) QVERIFY(seen.lott1 != QStringLiteral("0"));
        QCOMPARE(ReadFile("lottnum.txt"), history);
        QVERIFY(boxes.seen.isEmpty());
        // The draw ran to its end, whole, and Save stores it now.
        QVERIFY(IsPermutation(Captions(f, 1, n)));
        QVERIFY(f.Saver->isEnabled());
        QVERIFY(!f.clears->isEnabled());
        QTest::mouseClick(f.Saver, Qt::LeftButton);
        QVERIFY(f.clears->isEnabled());
        if (lottery) {
            QStringList six;
            for (int i = 1; i <= 6; ++i) six.append(f.lott[i]->Caption());
            QCOMPARE(ReadFile("lottnum.txt"), history + six.join(' ').toLatin1() + "\r\n");
        } else {
            QCOMPARE(ReadFile("Matches.txt"), (f.Memo1->Lines().join("\r\n") + "\r\n").toLatin1());
            QCOMPARE(f.Memo1->Lines().mid(f.Memo1->LineCount() - 8), MatchLinesOfSlots(f, 16));
        }
    }

    void activationWhileTheWindowRepaintsRunsAWholeDraw() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.R4);
        QStringList slotsWhenSecondBegan;
        int linesWhenSecondBegan = -1;
        source_->hook = [&](int call) {
            if (call == 5) {
                slotsWhenSecondBegan = Captions(f, 1, 4);
                linesWhenSecondBegan = f.Memo1->LineCount();
            }
        };
        // Pending when the first activation processes messages before its guard is set.
        Soon(&f, [&f] { QTest::mouseClick(f.Slot(3), Qt::LeftButton); });
        f.button1->click();

        // Both activations drew, the inner one wholly before the outer one began.
        QCOMPARE(source_->sizes, QList<int>({4, 3, 2, 1, 4, 3, 2, 1}));
        QCOMPARE(linesWhenSecondBegan, 2);
        QVERIFY(IsPermutation(slotsWhenSecondBegan));
        const QStringList lines = f.Memo1->Lines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.mid(0, 2),
                 QStringList({slotsWhenSecondBegan[0] + " v " + slotsWhenSecondBegan[1],
                              slotsWhenSecondBegan[2] + " v " + slotsWhenSecondBegan[3]}));
        QCOMPARE(lines.mid(2), MatchLinesOfSlots(f, 4));
        QVERIFY(!DrawInProgress);
    }

    // ---- the speed text -----------------------------------------------------------------

    void fastestTurnsTurboAtTheFirstSpinStep() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.R4);
        f.Speeder->SetText(QStringLiteral("Fastest"));
        QStringList speeds;
        source_->hook = [&](int call) {
            speeds.append(f.Speeder->Text());
            // Picked again mid-draw: read afresh at the next pause, it turns again.
            if (call == 2) f.Speeder->SetText(QStringLiteral("Fastest"));
        };
        f.button1->click();
        // Call 1 comes after the pre-draw pause, which leaves "Fastest" as it is.
        QCOMPARE(speeds, QStringList({"Fastest", "Turbo", "Turbo", "Turbo"}));
        QCOMPARE(f.Speeder->Text(), QStringLiteral("Turbo"));
    }

    void otherSpeedTextsStayAsTyped_data() {
        QTest::addColumn<QString>("speed");
        QTest::newRow("lower case") << "slowest";
        QTest::newRow("trailing blank") << "Default ";
        QTest::newRow("empty") << "";
        QTest::newRow("Turbo") << "Turbo";
    }
    void otherSpeedTextsStayAsTyped() {
        QFETCH(QString, speed);
        OpenWindow();
        ClickRadio(form().R4);
        // Typed into the list, which keeps the focus until Generate is pressed.
        QLineEdit* field = form().Speeder->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, speed);
        QCOMPARE(form().Speeder->Text(), speed);
        QTest::mouseClick(form().button1, Qt::LeftButton);
        QCOMPARE(form().Speeder->Text(), speed);
        QVERIFY(IsPermutation(Captions(form(), 1, 4)));
        QCOMPARE(form().windowTitle(), QStringLiteral("2 Matches created"));
    }

    // ---- a quit request during a draw -----------------------------------------------------

    void quitDuringADrawFinishesItThenTheLoopEnds_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("Escape") << "Button2";
        QTest::newRow("Exit") << "ColorButton1";
    }
    void quitDuringADrawFinishesItThenTheLoopEnds() {
        QFETCH(QString, command);
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.R16);
        auto* quit = f.findChild<QAbstractButton*>(command);
        QVERIFY(quit);
        QStringList atFirstStep, atNextMessages;
        source_->hook = [&](int call) {
            if (call == 3) {
                Soon(&f, [quit, &f] {
                    quit->click();
                    // A pause would turn this into "Turbo"; after the quit none comes.
                    f.Speeder->SetText(QStringLiteral("Fastest"));
                });
            }
            if (call >= 5) {
                // Seen at the slot's first message processing, and at the next one.
                Soon(&f, [&f, call, &atFirstStep, &atNextMessages] {
                    atFirstStep.append(f.Slot(call)->Caption());
                    Soon(&f, [&f, call, &atNextMessages] {
                        atNextMessages.append(f.Slot(call)->Caption());
                    });
                });
            }
        };
        QObject guard;
        QTimer::singleShot(0, &guard, [&f] { f.button1->click(); });
        QTimer::singleShot(60000, &guard, [] { QCoreApplication::exit(1); });
        const int result = toolkit::Application::Run();

        QCOMPARE(result, 0);  // the loop ended by the quit request, once the draw had returned
        QVERIFY(toolkit::Application::Terminated());
        // Every remaining spin showed its first character only, then its number came.
        QCOMPARE(atFirstStep.size(), 12);
        for (const QString& caption : atFirstStep) QCOMPARE(caption, QStringLiteral("{"));
        QVERIFY(!atNextMessages.isEmpty());
        for (const QString& caption : atNextMessages)
            QVERIFY2(!IsSpinCharacter(caption), qPrintable(caption));
        QCOMPARE(f.Speeder->Text(), QStringLiteral("Fastest"));
        // The draw ran to its end.
        QVERIFY(IsPermutation(Captions(f, 1, 16)));
        QCOMPARE(f.Memo1->Lines(), MatchLinesOfSlots(f, 16));
        QCOMPARE(f.turner->Caption(), QStringLiteral("8 Matches created"));
        QVERIFY(!DrawInProgress);
    }

    // ---- the lottery --------------------------------------------------------------------

    void lotteryDraw() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.lotpick);
        QCOMPARE(f.button1->text(), QStringLiteral("&Lottery"));
        f.Memo1->SetLines({QStringLiteral("17 v 102")});
        // Slots 1 … 21 take the largest numbers, slot 22 takes 7, the rest the smallest left.
        source_->pick = [](int call, int n) { return call <= 21 ? n - 1 : call == 22 ? 6 : 0; };
        QStringList whenSlot22Placed;
        source_->hook = [&](int call) {
            if (call == 23) {
                for (int i = 1; i <= 6; ++i) whenSlot22Placed.append(f.lott[i]->Caption());
            }
        };
        QTest::keyClick(QApplication::focusWidget(),
                        Qt::Key_L);  // the Generate button's access key

        QCOMPARE(source_->sizes.size(), 49);
        // At once two-digit, before the sort; slot 29 and later are not drawn yet.
        QCOMPARE(f.Slot(6)->Caption(), QStringLiteral("44"));
        QCOMPARE(f.Slot(16)->Caption(), QStringLiteral("34"));
        QCOMPARE(f.Slot(22)->Caption(), QStringLiteral("7"));
        QCOMPARE(whenSlot22Placed, QStringList({"44", "34", "07", "0", "0", "0"}));

        const QStringList drawn = Captions(f, 1, 49);
        QVERIFY(IsPermutation(drawn));
        QStringList expected;
        for (int slot : draw::kLotterySourceSlots)
            expected.append(draw::TwoDigit(f.Slot(slot)->Caption()));
        std::sort(expected.begin(), expected.end());  // two-digit texts sort as their values
        QStringList shown;
        for (int i = 1; i <= 6; ++i) shown.append(f.lott[i]->Caption());
        QCOMPARE(shown, expected);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(shown[i - 1].size(), 2);
            if (i > 1) QVERIFY(shown[i - 2].toInt() < shown[i - 1].toInt());
        }

        QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
        QCOMPARE(f.turner->Caption(), QStringLiteral("Lottery Numbers"));
        QCOMPARE(f.LMDLabel2->Caption(), f.Slot(49)->Caption());
        for (int k = 1; k <= 49; ++k) QCOMPARE(f.Slot(k)->Underline(), k == 49);
        QVERIFY(f.Slot(49)->Bold());
        QVERIFY(f.Memo1->isHidden());
        QCOMPARE(f.Memo1->Lines(), QStringList({"17 v 102"}));
        QVERIFY(f.Memo2->isVisible());
        QCOMPARE(f.Memo2->x(), 352);
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Lottnum.txt"));
        QVERIFY(f.lotpick->isHidden());
    }

    void secondLotteryDrawShowsTheOldNumbersUntilRedrawn() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.lotpick);
        f.button1->click();
        const QStringList before = Captions(f, 1, 49);
        QStringList early;
        source_->hook = [&](int call) {
            if (call == 49 + 2) {  // the second draw has placed slot 1 only
                for (int i = 1; i <= 6; ++i) early.append(f.lott[i]->Caption());
            }
        };
        QTest::mouseClick(f.Slot(3), Qt::LeftButton);
        QCOMPARE(source_->sizes.size(), 98);
        QStringList old;
        for (int slot : draw::kLotterySourceSlots) old.append(draw::TwoDigit(before[slot - 1]));
        QCOMPARE(early, old);  // the earlier draw's slots, in slot order, not sorted
        for (int i = 2; i <= 6; ++i)
            QVERIFY(f.lott[i - 1]->Caption().toInt() < f.lott[i]->Caption().toInt());
    }

    // ---- the size group -----------------------------------------------------------------

    void sizeButtonRestoresTheCupTexts_data() {
        QTest::addColumn<QString>("button");
        for (const char* name : {"R128", "R64", "R32", "R16", "R8", "R4"})
            QTest::newRow(name) << name;
    }
    void sizeButtonRestoresTheCupTexts() {
        QFETCH(QString, button);
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.lotpick);
        QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
        auto* size = SizeButton(button);
        size->show();  // as Clear shows it
        f.ColorButton2->setFocus();
        ClickRadio(size);
        QVERIFY(size->isChecked());
        QCOMPARE(f.button1->text(), QStringLiteral("&Generate"));
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
        QCOMPARE(f.turner->Caption(), QStringLiteral("Pairwick"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));
        QCOMPARE(QApplication::focusWidget(), f.button1);
    }

    void backToACupDrawAfterLotteryAndClear() {
        OpenWindow();
        TfrmLottery& f = form();
        ClickRadio(f.lotpick);
        f.button1->click();
        QTest::mouseClick(f.Saver, Qt::LeftButton);
        QVERIFY(f.clears->isEnabled());
        QTest::mouseClick(f.clears, Qt::LeftButton);
        QVERIFY(f.R4->isVisible());
        ClickRadio(f.R4);
        QCOMPARE(f.button1->text(), QStringLiteral("&Generate"));
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Pairwick"));

        source_->sizes.clear();
        QTest::mouseClick(f.button1, Qt::LeftButton);
        QCOMPARE(source_->sizes, QList<int>({4, 3, 2, 1}));
        QVERIFY(IsPermutation(Captions(f, 1, 4)));
        QCOMPARE(Captions(f, 5, 49), QStringList(45, QStringLiteral("0")));
        QCOMPARE(f.Memo1->Lines(), MatchLinesOfSlots(f, 4));
        QCOMPARE(f.windowTitle(), QStringLiteral("2 Matches created"));
        for (int i = 1; i <= 6; ++i) QCOMPARE(f.lott[i]->Caption(), QStringLiteral("0"));
    }

    void lotteryChosen() {
        OpenWindow();
        TfrmLottery& f = form();
        f.Memo2->SetLines({kHistoryLine, QStringLiteral("01 02 03 04 05 06")});
        f.ColorButton2->setFocus();
        ClickRadio(f.lotpick);
        QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
        for (auto* size : SizeButtons(f)) QVERIFY(size->isHidden());
        QVERIFY(f.lotpick->isVisible());
        QCOMPARE(f.turner->Caption(), QStringLiteral("Lottery Numbers"));
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("03 11 19 27 38 46\r\n01 02 03 04 05 06\r\n"));
        QCOMPARE(f.button1->text(), QStringLiteral("&Lottery"));
        QCOMPARE(QApplication::focusWidget(), f.button1);
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Lottnum.txt"));
    }

    void clickOnTheCheckedLotteryWritesNothing() {
        OpenWindow();
        ClickRadio(form().lotpick);
        QVERIFY(QFile::remove("lottnum.txt"));
        ClickRadio(form().lotpick);
        QVERIFY(form().lotpick->isChecked());
        QVERIFY(!Exists("lottnum.txt"));
    }

    void doubleClickErasesTheHistory_data() {
        QTest::addColumn<bool>("lotteryFirst");
        QTest::newRow("Lottery already checked") << true;
        QTest::newRow("a size button checked") << false;
    }
    void doubleClickErasesTheHistory() {
        QFETCH(bool, lotteryFirst);
        OpenWindow();
        TfrmLottery& f = form();
        if (lotteryFirst) ClickRadio(f.lotpick);
        QCOMPARE(f.Memo2->Lines(), QStringList({kHistoryLine}));
        QTest::mouseDClick(f.lotpick, Qt::LeftButton, {}, QPoint(6, f.lotpick->height() / 2));
        QVERIFY(Exists("lottnum.txt"));
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray());
        QVERIFY(f.Memo2->Lines().isEmpty());
        // One gesture: lottery mode as well.
        QVERIFY(f.lotpick->isChecked());
        QCOMPARE(f.button1->text(), QStringLiteral("&Lottery"));
        for (auto* size : SizeButtons(f)) QVERIFY(size->isHidden());
    }

    void lotteryHistoryUnwritable() {
        ModalAnswerer boxes;  // outlives the window, whose shutdown writes the history too
        OpenWindow();
        TfrmLottery& f = form();
        QVERIFY(QFile::remove("lottnum.txt"));
        QVERIFY(QDir().mkdir("lottnum.txt"));

        ClickRadio(f.lotpick);
        QCOMPARE(boxes.seen, QStringList({"         Generator|Cannot create file lottnum.txt."}));
        // Steps up to the write kept their effect; the rest did not run.
        QVERIFY(f.lotpick->isChecked());
        for (auto* size : SizeButtons(f)) QVERIFY(size->isHidden());
        QCOMPARE(f.windowTitle(), QStringLiteral("Lottery Numbers"));
        QCOMPARE(f.button1->text(), QStringLiteral("&Generate"));
        QCOMPARE(f.showfile->Caption(), QStringLiteral("Matches.txt"));

        // Erasing: the memo is emptied, the write fails and says so.
        QTest::mouseDClick(f.lotpick, Qt::LeftButton, {}, QPoint(6, f.lotpick->height() / 2));
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen.last(),
                 QStringLiteral("         Generator|Cannot create file Lottnum.txt."));
        QVERIFY(f.Memo2->Lines().isEmpty());
        QVERIFY(QDir().rmdir("lottnum.txt"));
    }
};

PAIRWICK_TEST_MAIN(TestDraw)
#include "window-draw.moc"

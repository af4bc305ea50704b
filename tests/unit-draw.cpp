// SPDX-License-Identifier: GPL-3.0-or-later
// The draw's rules that need no window: spin characters, speed tables, match line, status
// text, two-digit lottery captions and the caption sort.

#include <QtTest>

#include "SuiteSupport.h"
#include "app/Common.h"
#include "draw/DrawRules.h"
#include "toolkit/controls/TLabel.h"

// Pins the results of the draw helpers by calling them with fixed inputs and comparing what comes
// back. Qt Test runs the private slots as test cases; where a slot has a partner ending in _data,
// the partner first fills a table and the slot then runs once per row, fetching the columns by
// name. The class has no fields, so the cases share no state and none relies on another having
// run. The last case builds real labels, to show that sorting them orders the captions by the same
// rule as sorting plain strings.
class UnitDraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void spinRunsThroughTheCharactersAndEndsOnABrace() {
        QString shown;
        for (int i = 1; i <= draw::kSpinSteps; ++i) shown.append(draw::SpinCharacter(i));
        // The expected text has fifteen characters, so this also fixes kSpinSteps at 15: one full
        // period of eleven, then its first four characters again, which is why the spin ends on
        // "}".
        QCOMPARE(shown, QStringLiteral("{}?}{}?}{}}{}?}"));
        // The first step shows "{" (what a slot shows when a quit cuts the spin short); the
        // text repeats every eleven steps.
        QCOMPARE(draw::SpinCharacter(1), QChar(u'{'));
        QCOMPARE(draw::SpinCharacter(11), QChar(u'}'));
        // Step 23 lies two periods after step 1 (1 + 2 × 11) and past the last spin step, so the
        // function has to wrap round by itself and may not rely on the loop's bound.
        QCOMPARE(draw::SpinCharacter(23), draw::SpinCharacter(1));
    }

    void speedTables_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("spinPause");
        QTest::addColumn<bool>("becomesTurbo");
        QTest::addColumn<int>("preDrawPause");
        QTest::newRow("Default") << "Default" << 15 << false << 15;
        QTest::newRow("Faster") << "Faster" << 7 << false << 7;
        QTest::newRow("Fastest") << "Fastest" << 1 << true << 1;
        QTest::newRow("Slower") << "Slower" << 31 << false << 31;
        // The one row whose two pauses differ: 240 for a spin step but 45 before the draw, so one
        // lookup cannot serve both functions.
        QTest::newRow("Slowest") << "Slowest" << 240 << false << 45;
        QTest::newRow("Turbo") << "Turbo" << 0 << false << 0;
        // From here on the names match no speed. They pause for 0 like "Turbo", because names are
        // compared exactly, without trimming or ignoring case.
        QTest::newRow("empty") << "" << 0 << false << 0;
        QTest::newRow("lower case") << "slowest" << 0 << false << 0;
        QTest::newRow("lower-case default") << "default" << 0 << false << 0;
        QTest::newRow("trailing blank") << "Default " << 0 << false << 0;
        QTest::newRow("leading blank") << " Fastest" << 0 << false << 0;
    }
    void speedTables() {
        QFETCH(QString, speed);
        QFETCH(int, spinPause);
        QFETCH(bool, becomesTurbo);
        QFETCH(int, preDrawPause);
        const draw::SpinPause step = draw::SpinStepPause(speed);
        QCOMPARE(step.milliseconds, spinPause);
        QCOMPARE(step.becomesTurbo, becomesTurbo);
        QCOMPARE(draw::PreDrawPauseMs(speed), preDrawPause);
    }

    void turboIsNoPauseSoFastestPausesOnlyOnce() {
        // After "Fastest" has become "Turbo" the remaining steps of the draw run unpaused.
        QVERIFY(draw::SpinStepPause(QStringLiteral("Fastest")).becomesTurbo);
        // The flag has to be false here: a speed that is already turbo has nothing further to turn
        // into.
        const draw::SpinPause next = draw::SpinStepPause(draw::kTurboSpeed);
        QCOMPARE(next.milliseconds, 0);
        QVERIFY(!next.becomesTurbo);
    }

    void matchLine() {
        QCOMPARE(app::MatchLine(QStringLiteral("17"), QStringLiteral("102")),
                 QStringLiteral("17 v 102"));
        QCOMPARE(app::MatchLine(QStringLiteral("3"), QStringLiteral("1")), QStringLiteral("3 v 1"));
    }

    void statusText_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("lottery");
        QTest::addColumn<QString>("status");
        QTest::newRow("128") << 128 << false << "64 Matches created";
        QTest::newRow("64") << 64 << false << "32 Matches created";
        QTest::newRow("32") << 32 << false << "16 Matches created";
        QTest::newRow("16") << 16 << false << "8 Matches created";
        QTest::newRow("8") << 8 << false << "4 Matches created";
        QTest::newRow("4") << 4 << false << "2 Matches created";
        // Elsewhere the count is half the size, two teams to a match. Here half of 49 must not
        // show up: the lottery flag decides before the size does.
        QTest::newRow("lottery") << 49 << true << "Lottery Numbers";
    }
    void statusText() {
        QFETCH(int, size);
        QFETCH(bool, lottery);
        QFETCH(QString, status);
        QCOMPARE(draw::StatusText(size, lottery), status);
    }

    void twoDigit_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lotteryCaption");
        QTest::newRow("1") << "1"
                           << "01";
        QTest::newRow("7") << "7"
                           << "07";
        QTest::newRow("9") << "9"
                           << "09";
        QTest::newRow("10") << "10"
                            << "10";
        QTest::newRow("49") << "49"
                            << "49";
        // The empty slot's "0" is the one-digit caption that gets no leading zero.
        QTest::newRow("empty slot") << "0"
                                    << "0";
    }
    void twoDigit() {
        QFETCH(QString, caption);
        QFETCH(QString, lotteryCaption);
        QCOMPARE(draw::TwoDigit(caption), lotteryCaption);
    }

    void captionValueReadsLeadingZeros() {
        QCOMPARE(draw::CaptionValue(QStringLiteral("07")), 7);
        QCOMPARE(draw::CaptionValue(QStringLiteral("46")), 46);
        QCOMPARE(draw::CaptionValue(QStringLiteral("0")), 0);
    }

    void sortCaptions_data() {
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("a lottery draw") << QStringList{"27", "03", "46", "11", "38", "19"}
                                        << QStringList{"03", "11", "19", "27", "38", "46"};
        // As text, "10" and "100" would come before "2" and "9". Two-digit lottery captions cannot
        // show this, since their text order and value order agree.
        QTest::newRow("by value, not by text")
            << QStringList{"9", "10", "100", "2"} << QStringList{"2", "9", "10", "100"};
        QTest::newRow("descending") << QStringList{"49", "40", "31", "22", "09", "01"}
                                    << QStringList{"01", "09", "22", "31", "40", "49"};
        QTest::newRow("cup draw: all empty") << QStringList{"0", "0", "0", "0", "0", "0"}
                                             << QStringList{"0", "0", "0", "0", "0", "0"};
        // Equal values never change places with each other, but the exchange sort may still
        // carry one past the other: "07" and "7" end reversed here, as the exchanges dictate.
        QTest::newRow("equal values")
            << QStringList{"5", "07", "7", "3"} << QStringList{"3", "5", "7", "07"};
        QTest::newRow("single") << QStringList{"12"} << QStringList{"12"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void sortCaptions() {
        QFETCH(QStringList, captions);
        QFETCH(QStringList, sorted);
        // Sorts the list in place. For the equal values, 5 and 3 change places first (3, 07, 7,
        // 5), then 07 and 5, which leaves 3, 5, 7, 07.
        draw::SortCaptions(captions);
        QCOMPARE(captions, sorted);
    }

    void sortCaptionsOnLabelsMovesOnlyCaptions() {
        QWidget page;
        QList<toolkit::TLabel*> labels;
        const QStringList captions{"38", "03", "19"};
        for (int i = 0; i < captions.size(); ++i) {
            // The page is the parent and deletes the label, so the list holds plain pointers that
            // need no clean-up.
            auto* label = new toolkit::TLabel(&page);
            label->setObjectName(QStringLiteral("lott%1").arg(i + 1));
            label->move(10 + 40 * i, 5);
            label->SetCaption(captions[i]);
            labels.append(label);
        }
        // The list keeps its labels in their places and the captions travel between them: the
        // label at x = 10 goes from "38" to "03" but is still lott1.
        draw::SortCaptions(labels);
        QCOMPARE(labels[0]->Caption(), QStringLiteral("03"));
        QCOMPARE(labels[1]->Caption(), QStringLiteral("19"));
        QCOMPARE(labels[2]->Caption(), QStringLiteral("38"));
        for (int i = 0; i < labels.size(); ++i) {
            QCOMPARE(labels[i]->objectName(), QStringLiteral("lott%1").arg(i + 1));
            QCOMPARE(labels[i]->x(), 10 + 40 * i);
        }
    }
};

// A class with Q_OBJECT inside a .cpp file needs its generated moc code included in that same
// file, after the class is complete.
PAIRWICK_TEST_MAIN(UnitDraw)
#include "unit-draw.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus goes when the focused control is hidden or disabled: the window
// keeps it, typed keys reach no memo or list, Escape and the access keys go on working, and
// Tab starts the focus order afresh. The radio group is entered at its checked button.

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "TestSupport.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

// The design name of the control that has the focus; "(window)" when the window itself has
// it, "(none)" when nothing has.
QString FocusName(const TfrmLottery& form) {
    QWidget* focused = QApplication::focusWidget();
    if (focused == &form) return QStringLiteral("(window)");
    for (QWidget* w = focused; w != nullptr && w != &form; w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    return QStringLiteral("(none)");
}

QWidget* KeyTarget(TfrmLottery& form) {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &form;
}

void Press(TfrmLottery& form, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(form), key, mods);
}

// A click as a user makes it: the button takes the focus, then acts.
void ClickButton(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

// A whole draw at "Turbo" started by a click on Generate; Lottery first when asked.
void Draw(Window& w, bool lottery) {
    Turbo(*w.form);
    if (lottery) ClickButton(w->lotpick);
    ClickButton(w->button1);
    QVERIFY(!DrawInProgress);
    QCOMPARE(FocusName(*w.form), QStringLiteral("Saver"));
}

// Weekly, then a click on Close: the focused Close button goes with its page.
void WeeklyThenClose(Window& w) {
    ClickButton(w->fix);
    QVERIFY(w->fixpanel->isVisible());
    ClickButton(w->Panclose);
    QVERIFY(!w->fixpanel->isVisible());
}

}  // namespace

class WindowFocus : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), "03 11 19 27 38 46\r\n");
        WriteFile(QStringLiteral("help.txt"), "Help\r\n");
    }
    void cleanup() {
        work_.reset();
        toolkit::Application::ResetTerminated();
    }

    // Close after a draw: the window keeps the focus; a typed letter changes no memo, Tab
    // and Shift+Tab start the order from its ends, and Escape ends the program.
    void closeAfterADrawLeavesTheFocusWithTheWindow_data() {
        QTest::addColumn<bool>("lottery");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("firstStop");
        QTest::newRow("cup draw") << false << "Memo1"
                                  << "Memo1";
        // The size buttons and Lottery stay hidden until Clear; the history memo is shown.
        QTest::newRow("lottery draw") << true << "Memo2"
                                      << "Memo2";
    }
    void closeAfterADrawLeavesTheFocusWithTheWindow() {
        QFETCH(bool, lottery);
        QFETCH(QString, memo);
        QFETCH(QString, firstStop);
        Window w;
        Draw(w, lottery);
        if (QTest::currentTestFailed()) return;
        auto* shown = w->findChild<toolkit::TMemo*>(memo);
        QVERIFY(shown->isVisible());
        const QString before = shown->toPlainText();

        WeeklyThenClose(w);
        QCOMPARE(FocusName(*w.form), QStringLiteral("(window)"));
        // "t" is no access key: nothing happens.
        Press(*w.form, Qt::Key_T);
        QCOMPARE(shown->toPlainText(), before);
        QCOMPARE(FocusName(*w.form), QStringLiteral("(window)"));
        QCOMPARE(w->Speeder->Text(), QStringLiteral("Turbo"));

        // Tab begins the order at its first stop, Shift+Tab at its last.
        Press(*w.form, Qt::Key_Tab);
        QCOMPARE(FocusName(*w.form), firstStop);
        WeeklyThenClose(w);
        Press(*w.form, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(*w.form), QStringLiteral("fix"));

        // An access key alone still works from the window: "w" opens the fixtures page.
        WeeklyThenClose(w);
        Press(*w.form, Qt::Key_W);
        QVERIFY(w->fixpanel->isVisible());
        ClickButton(w->Panclose);
        QCOMPARE(FocusName(*w.form), QStringLiteral("(window)"));

        // Escape ends the program, and the history written at shutdown is the memo's.
        QSignalSpy cancel(w->Button2, &QAbstractButton::clicked);
        Press(*w.form, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(toolkit::Application::Terminated());
        const QString history = w->Memo2->toPlainText();
        w.Shutdown();
        QCOMPARE(QString::fromLatin1(ReadFile(QStringLiteral("lottnum.txt"))).trimmed(),
                 history.trimmed());
        QVERIFY(!ReadFile(QStringLiteral("lottnum.txt")).contains("t03"));
    }

    // Generate disables itself when a draw starts: a letter typed during the draw reaches
    // neither the speed list nor anything else, and the draw keeps its pace.
    void letterTypedDuringADraw() {
        Window w;
        ClickButton(w->R4);
        w->Speeder->SetText(QStringLiteral("Faster"));
        QString focusDuringDraw;
        int typed = 0;
        QTimer typist;
        typist.setInterval(20);
        connect(&typist, &QTimer::timeout, this, [&] {
            if (!DrawInProgress || typed > 0) return;
            focusDuringDraw = FocusName(*w.form);
            Press(*w.form, Qt::Key_T);
            ++typed;
        });
        typist.start();
        QElapsedTimer clock;
        clock.start();
        ClickButton(w->button1);
        const qint64 elapsed = clock.elapsed();
        typist.stop();
        QCOMPARE(typed, 1);
        QCOMPARE(focusDuringDraw, QStringLiteral("(window)"));
        QCOMPARE(w->Speeder->Text(), QStringLiteral("Faster"));
        // "Faster" pauses 7 ms before the draw and 7 ms after each of 15 spin steps of the
        // four numbers: 427 ms at the least.
        QVERIFY2(elapsed >= 7 + 4 * 15 * 7, qPrintable(QString::number(elapsed)));
        QCOMPARE(FocusName(*w.form), QStringLiteral("Saver"));
        QCOMPARE(w->Memo1->LineCount(), 2);
    }

    // Save to File and Clear move the focus themselves, as before.
    void saveAndClearMoveTheFocus_data() {
        QTest::addColumn<bool>("lottery");
        QTest::newRow("cup draw") << false;
        QTest::newRow("lottery draw: Save disables itself") << true;
    }
    void saveAndClearMoveTheFocus() {
        QFETCH(bool, lottery);
        Window w;
        Draw(w, lottery);
        if (QTest::currentTestFailed()) return;
        ClickButton(w->Saver);
        QCOMPARE(w->Saver->isEnabled(), !lottery);
        QCOMPARE(FocusName(*w.form), QStringLiteral("clears"));
        ClickButton(w->clears);
        QCOMPARE(FocusName(*w.form), QStringLiteral("button1"));
        // The size buttons are back; Tab goes on from Generate as the order says.
        Press(*w.form, Qt::Key_Tab);
        QCOMPARE(FocusName(*w.form), QStringLiteral("Speeder"));
    }

    // A control disabled by a command while it has the focus leaves it with the window too;
    // a command that then gives the focus to a control is obeyed.
    void disabledOrHiddenFocusedControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hide");
        QTest::newRow("Generate disabled") << "button1" << false;
        QTest::newRow("Print File hidden") << "ColorButton3" << true;
        QTest::newRow("speed list disabled") << "Speeder" << false;
        QTest::newRow("checked radio button hidden") << "R128" << true;
    }
    void disabledOrHiddenFocusedControls() {
        QFETCH(QString, control);
        QFETCH(bool, hide);
        Window w;
        auto* widget = w->findChild<QWidget*>(control);
        widget->setFocus();
        QCOMPARE(FocusName(*w.form), control);
        if (hide) {
            widget->hide();
        } else {
            widget->setEnabled(false);
        }
        QCOMPARE(FocusName(*w.form), QStringLiteral("(window)"));
        w->ColorButton2->setFocus();
        QCOMPARE(FocusName(*w.form), QStringLiteral("ColorButton2"));
    }

    // From start-up on, Tab and Shift+Tab enter the radio group at its checked button, and
    // Space there changes nothing.
    void radioGroupEnteredAtTheCheckedButton_data() {
        QTest::addColumn<bool>("lottery");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start-up, Shift+Tab from Sound") << false << "CheckBox1" << true << "R128";
        QTest::newRow("start-up, Tab from Weekly") << false << "fix" << false << "R128";
        QTest::newRow("lottery, Shift+Tab from Sound") << true << "CheckBox1" << true << "lotpick";
        QTest::newRow("lottery, Tab from Weekly") << true << "fix" << false << "lotpick";
    }
    void radioGroupEnteredAtTheCheckedButton() {
        QFETCH(bool, lottery);
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, expected);
        Window w;
        // Lottery checked as the program checks it, with no radio button ever focused.
        if (lottery) w->lotpick->SetChecked(true);
        w->findChild<QWidget*>(from)->setFocus();
        if (backwards) {
            Press(*w.form, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            Press(*w.form, Qt::Key_Tab);
        }
        QCOMPARE(FocusName(*w.form), expected);
        Press(*w.form, Qt::Key_Space);
        QCOMPARE(w->lotpick->Checked(), lottery);
        QCOMPARE(w->R128->Checked(), !lottery);
        // Leaving the group by Tab and coming back lands on the same button.
        Press(*w.form, backwards ? Qt::Key_Tab : Qt::Key_Backtab,
              backwards ? Qt::NoModifier : Qt::ShiftModifier);
        QCOMPARE(FocusName(*w.form), from);
    }
};

PAIRWICK_TEST_MAIN(WindowFocus)
#include "window-focus.moc"

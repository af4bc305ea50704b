// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of the main window: the focus orders of both pages, access keys with Alt and
// alone, Escape and the cancel button, Escape in the help window.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

// The control a key goes to: the focused one, or the window when nothing has the focus.
QWidget* KeyTarget(TfrmLottery& form) {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &form;
}

// The design name of the control that has the focus: the focused widget itself or the named
// control it belongs to (the edit field of the speed list belongs to Speeder).
QString FocusName(const TfrmLottery& form) {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &form;
         w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            return w->objectName();
        }
    }
    return QStringLiteral("(none)");
}

// Presses Tab (or Shift+Tab) `count` times from the current focus; the names in order.
QStringList TabWalk(TfrmLottery& form, int count, bool backwards = false) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(KeyTarget(form), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names.append(FocusName(form));
    }
    return names;
}

// Closes the help window (or any other modal window) as soon as it is shown.
class ModalCloser : public QObject {
public:
    ModalCloser() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                closed.append(modal->objectName());
                modal->close();
            }
        });
        timer_.start();
    }
    QStringList closed;

private:
    QTimer timer_;
};

QAbstractButton* ButtonNamed(TfrmLottery& form, const QString& name) {
    auto* button = form.findChild<QAbstractButton*>(name);
    if (button == nullptr) qFatal("no button %s", qPrintable(name));
    return button;
}

}  // namespace

class WindowKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<TempWorkDir> work_;

private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(QStringLiteral("lottnum.txt"), {});
        WriteFile(QStringLiteral("help.txt"), "Help\r\n");
    }
    void cleanup() { work_.reset(); }

    // The main page's Tab order; hidden and disabled controls are skipped, and of the radio
    // group only the checked button is a stop.
    void mainPageTabOrder_data() {
        QTest::addColumn<bool>("lotteryDrawn");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first show")
            << false << "R128"
            << QStringList{"CheckBox1", "ColorButton1", "ColorButton2", "ColorButton3", "button1",
                           "Speeder",   "Button2",      "fix",          "R128"};
        QTest::newRow("after a lottery draw, saved")
            << true << "Memo1"
            << QStringList{"lotpick",      "Memo2", "CheckBox1", "ColorButton1", "ColorButton2",
                           "ColorButton3", "Saver", "clears",    "button1",      "Speeder",
                           "Button2",      "fix",   "Memo1"};
    }
    void mainPageTabOrder() {
        QFETCH(bool, lotteryDrawn);
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        Window w;
        if (lotteryDrawn) {
            // The state the lottery draw and Save to File leave: memos shown, Lottery checked,
            // Save to File and Clear enabled.
            w->lotpick->SetChecked(true);
            w->Memo1->show();
            w->Memo2->show();
            w->Saver->setEnabled(true);
            w->clears->setEnabled(true);
        }
        w->findChild<QWidget*>(start)->setFocus();
        QCOMPARE(FocusName(*w.form), start);
        QCOMPARE(TabWalk(*w.form, expected.size()), expected);
        // Shift+Tab walks the same ring backwards.
        QStringList back = expected;
        std::reverse(back.begin(), back.end());
        back.removeFirst();
        back.append(start);
        QCOMPARE(TabWalk(*w.form, back.size(), true), back);
    }

    // The Tab stop of the radio group moves with the check.
    void tabStopFollowsTheCheckedRadioButton() {
        Window w;
        QTest::mouseClick(w->R16, Qt::LeftButton, {}, QPoint(8, w->R16->height() / 2));
        QVERIFY(w->R16->Checked());
        w->CheckBox1->setFocus();
        QCOMPARE(TabWalk(*w.form, 1, true), QStringList{"R16"});
        QCOMPARE(TabWalk(*w.form, 1, true), QStringList{"fix"});
        // The arrow keys still move through the group.
        w->R16->setFocus();
        QTest::keyClick(KeyTarget(*w.form), Qt::Key_Down);
        QCOMPARE(FocusName(*w.form), QStringLiteral("R8"));
    }

    // The fixtures page's Tab order once Weekly has shown it.
    void fixturesPageTabOrder() {
        Window w;
        w->fix->click();
        QVERIFY(w->fixpanel->isVisible());
        QCOMPARE(FocusName(*w.form), QStringLiteral("Teams"));
        const QStringList page = {"Weeksbox", "Panclose",  "Clonegen", "Fixclear",
                                  "WeekOne",  "CopytoMem", "Printfix", "Helpem"};
        QCOMPARE(TabWalk(*w.form, page.size()), page);
        // The hidden fooler is skipped; the ring goes on through the main page's stops.
        QCOMPARE(TabWalk(*w.form, 1), QStringList{"R128"});

        // With the notice board shown it is the stop after Close.
        w->Fixmem->show();
        w->Teams->setFocus();
        QCOMPARE(TabWalk(*w.form, 3), (QStringList{"Weeksbox", "Panclose", "Fixmem"}));
        QCOMPARE(TabWalk(*w.form, 1), QStringList{"Clonegen"});
    }

    // Every access key of both pages, with Alt and alone, presses its button once.
    void accessKeys_data() {
        QTest::addColumn<bool>("fixturesPage");
        QTest::addColumn<bool>("lotteryMode");
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("withAlt");
        QTest::addColumn<QString>("button");
        struct Row {
            bool fixtures;
            bool lottery;
            char letter;
            const char* button;
        };
        const Row rows[] = {
            {false, false, 'g', "button1"},      {false, true, 'l', "button1"},
            {false, false, 's', "Saver"},        {false, false, 'c', "clears"},
            {false, false, 'p', "ColorButton3"}, {false, false, 'h', "ColorButton2"},
            {false, false, 'x', "ColorButton1"}, {false, false, 'w', "fix"},
            {false, false, 'u', "CheckBox1"},    {true, false, 'n', "Clonegen"},
            {true, false, 'e', "WeekOne"},       {true, false, 'r', "Fixclear"},
            {true, false, 'k', "CopytoMem"},     {true, false, 'i', "Printfix"},
            {true, false, 'l', "Helpem"},        {true, true, 'l', "Helpem"},
            {true, false, 'o', "Panclose"},
        };
        for (const Row& r : rows) {
            for (const bool alt : {true, false}) {
                QTest::addRow("%s%s %s%c", r.fixtures ? "fixtures" : "main",
                              r.lottery ? " lottery" : "", alt ? "Alt+" : "", r.letter)
                    << r.fixtures << r.lottery << r.letter << alt << QString::fromLatin1(r.button);
            }
        }
    }
    void accessKeys() {
        QFETCH(bool, fixturesPage);
        QFETCH(bool, lotteryMode);
        QFETCH(char, letter);
        QFETCH(bool, withAlt);
        QFETCH(QString, button);
        ModalCloser closer;  // Help opens the help window modally
        Window w;
        Turbo(*w.form);
        if (lotteryMode) {
            w->lotpick->SetChecked(true);
            QCOMPARE(w->button1->text(), QStringLiteral("&Lottery"));
        }
        // Save to File and Clear start disabled; here they are available.
        w->Saver->setEnabled(true);
        w->clears->setEnabled(true);
        if (fixturesPage) w->fix->click();
        QCOMPARE(w->fixpanel->isVisible(), fixturesPage);
        // A letter alone needs the focus on a control that takes no typing.
        (fixturesPage ? static_cast<QWidget*>(w->Panclose) : w->ColorButton3)->setFocus();

        QAbstractButton* target = ButtonNamed(*w.form, button);
        QSignalSpy pressed(target, &QAbstractButton::clicked);
        QSignalSpy generate(w->button1, &QAbstractButton::clicked);
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
        QTest::keyClick(KeyTarget(*w.form), key, withAlt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(pressed.count(), 1);
        // The fixtures page's "He&lp" wins over the main page's "&Lottery".
        if (target != w->button1) QCOMPARE(generate.count(), 0);
        if (target == w->ColorButton2 || target == w->Helpem) {
            QCOMPARE(closer.closed, QStringList{"Form1"});
        }
    }

    // A disabled or hidden button's access key does nothing, with Alt or alone.
    void unavailableButtonsIgnoreTheirKeys_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<bool>("withAlt");
        QTest::addColumn<QString>("button");
        for (const bool alt : {true, false}) {
            const char* a = alt ? "Alt+" : "";
            QTest::addRow("disabled Save to File, %ss", a) << 's' << alt << "Saver";
            QTest::addRow("disabled Clear, %sc", a) << 'c' << alt << "clears";
            QTest::addRow("hidden fixtures Generate, %sn", a) << 'n' << alt << "Clonegen";
            QTest::addRow("hidden fixtures Close, %so", a) << 'o' << alt << "Panclose";
        }
    }
    void unavailableButtonsIgnoreTheirKeys() {
        QFETCH(char, letter);
        QFETCH(bool, withAlt);
        QFETCH(QString, button);
        Window w;
        w->ColorButton3->setFocus();
        QSignalSpy pressed(ButtonNamed(*w.form, button), &QAbstractButton::clicked);
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + (letter - 'a'));
        QTest::keyClick(KeyTarget(*w.form), key, withAlt ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(!Exists(QStringLiteral("Matches.txt")));
        QVERIFY(!w->fixpanel->isVisible());
        // The focus stays where it was.
        QCOMPARE(FocusName(*w.form), QStringLiteral("ColorButton3"));
    }

    // A letter typed into a control that takes typing stays there; Alt still reaches the keys.
    void typingControlsKeepTheirLetters() {
        Window w;
        Turbo(*w.form);
        QSignalSpy generate(w->button1, &QAbstractButton::clicked);
        w->Memo1->show();
        w->Memo1->setFocus();
        QTest::keyClick(KeyTarget(*w.form), 'g');
        QCOMPARE(w->Memo1->toPlainText(), QStringLiteral("g"));
        QCOMPARE(generate.count(), 0);
        // The speed list's edit field takes typing too.
        w->Speeder->setFocus();
        QTest::keyClick(KeyTarget(*w.form), 'g');
        QCOMPARE(generate.count(), 0);
        QVERIFY(w->Speeder->Text().endsWith(QLatin1Char('g')));
        // With Alt the access key works from a memo as well.
        w->Speeder->SetText(QStringLiteral("Turbo"));
        w->Memo1->setFocus();
        QTest::keyClick(KeyTarget(*w.form), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(generate.count(), 1);
    }

    // Escape presses the hidden cancel button from any control that does not take it.
    void escapePressesTheCancelButton_data() {
        QTest::addColumn<bool>("fixturesPage");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("pressed");
        QTest::newRow("Generate") << false << "button1" << true;
        QTest::newRow("checked radio button") << false << "R128" << true;
        QTest::newRow("Sound") << false << "CheckBox1" << true;
        QTest::newRow("closed speed list") << false << "Speeder" << true;
        QTest::newRow("draw output memo") << false << "Memo1" << false;
        QTest::newRow("fixtures Close") << true << "Panclose" << true;
        QTest::newRow("closed league list") << true << "Teams" << true;
        QTest::newRow("notice board") << true << "Fixmem" << false;
    }
    void escapePressesTheCancelButton() {
        QFETCH(bool, fixturesPage);
        QFETCH(QString, focus);
        QFETCH(bool, pressed);
        Window w;
        if (fixturesPage) w->fix->click();
        w->Memo1->show();
        w->Fixmem->show();
        w->findChild<QWidget*>(focus)->setFocus();
        QCOMPARE(FocusName(*w.form), focus);
        QSignalSpy cancel(w->Button2, &QAbstractButton::clicked);
        QTest::keyClick(KeyTarget(*w.form), Qt::Key_Escape);
        QCOMPARE(cancel.count(), pressed ? 1 : 0);
        QCOMPARE(toolkit::Application::Terminated(), pressed);
    }

    // Escape in an open drop-down list closes the list only.
    void escapeClosesAnOpenList() {
        Window w;
        w->Speeder->setFocus();
        w->Speeder->showPopup();
        QTRY_VERIFY(w->Speeder->view()->isVisible());
        QSignalSpy cancel(w->Button2, &QAbstractButton::clicked);
        QTest::keyClick(w->Speeder->view(), Qt::Key_Escape);
        QTRY_VERIFY(!w->Speeder->view()->isVisible());
        QCOMPARE(cancel.count(), 0);
        QVERIFY(!toolkit::Application::Terminated());
    }

    // Escape in the help window closes it and leaves the program running; the next Escape,
    // in the main window, ends it. The key goes where a user's goes: to the focused widget,
    // once the focus has moved into the help window. It moves there as the window becomes
    // active, which on a loaded machine can be a while after it shows, and a key sent before
    // then is lost to the modal block. Should Escape leave the window open, the test closes it
    // after 10 s, so that it fails instead of hanging.
    void escapeInTheHelpWindow() {
        Window w;
        bool sent = false;
        bool closedByTest = false;
        QElapsedTimer shown;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (!w.help->isVisible()) return;
            if (!shown.isValid()) shown.start();
            QWidget* target = QApplication::focusWidget();
            const bool inHelp =
                target != nullptr && (target == w.help.get() || w.help->isAncestorOf(target));
            if (!sent && inHelp) {
                sent = true;
                QTest::keyClick(target, Qt::Key_Escape);
            } else if (shown.elapsed() > 10'000) {
                closedByTest = true;
                w.help->reject();
            }
        });
        poll.start();
        QSignalSpy cancel(w->Button2, &QAbstractButton::clicked);
        w->ColorButton2->click();  // returns when the help window has been closed
        poll.stop();
        QVERIFY2(shown.isValid(), "the help window never showed");
        QVERIFY2(sent, "the focus never moved into the help window");
        QVERIFY2(!closedByTest, "Escape did not close the help window");
        QVERIFY(!w.help->isVisible());
        QCOMPARE(cancel.count(), 0);
        QVERIFY(!toolkit::Application::Terminated());
        QVERIFY(w->isVisible());

        MakeActive(w.form.get());
        w->ColorButton2->setFocus();
        QTest::keyClick(KeyTarget(*w.form), Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(toolkit::Application::Terminated());
    }
};

PAIRWICK_TEST_MAIN(WindowKeyboard)
#include "window-keyboard.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Files no user writes, yet a program meets: a help file of 20 MB random bytes or of 20 MB
// without a line break, a history with a line of 10 MB or of two million lines. Through
// every step of a session (start, help with Ctrl+End, a lottery draw that shows the history,
// Save, Ctrl+End in the history) the window answers, and the history written back is the
// one read, byte for byte, plus the saved line. The bound of 10 s per step is far above
// what each takes, so that a loaded machine cannot fail it; speed is bench/'s business.
// Also: the working folder deleted and made again while the program runs.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "support/HostileBytes.h"
#include "toolkit/TextFile.h"

using namespace testsupport;

namespace {

constexpr qint64 kAnswerBoundMs = 10000;

// Runs `step` and fails the test when it held the window longer than the bound.
#define ANSWERS_WITHIN_BOUND(what, step)                                                        \
    do {                                                                                        \
        QElapsedTimer clock_;                                                                   \
        clock_.start();                                                                         \
        step;                                                                                   \
        const qint64 ms_ = clock_.elapsed();                                                    \
        QVERIFY2(                                                                               \
            ms_ < kAnswerBoundMs,                                                               \
            qPrintable(                                                                         \
                QStringLiteral("%1 held the window %2 ms").arg(QLatin1String(what)).arg(ms_))); \
    } while (false)

void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ctrl+End in a text box moves the caret to the end of its text: the key was handled.
template <typename Box>
bool CaretAtEndAfterCtrlEnd(Box* box) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    return box->textCursor().atEnd();
}

}  // namespace

class WindowHostile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() {
        toolkit::TextFile::UseFolder(QString());
        work_.reset();
    }

    void sessionWithAHostileFileStaysAnswering_data() {
        QTest::addColumn<QByteArray>("help");
        QTest::addColumn<QByteArray>("history");
        const QByteArray smallHistory = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n";
        QTest::newRow("help.txt of 20 MB random bytes")
            << RandomBytes(20 << 20, 7, true) << smallHistory;
        QByteArray prose = QByteArray("the fixture secretary draws the cup ").repeated(600000);
        prose.truncate(20 << 20);
        QTest::newRow("help.txt of 20 MB without a line break") << prose << smallHistory;
        QTest::newRow("a history line of 10 MB")
            << QByteArray("Pairwick help\r\n")
            << smallHistory + RandomBytes(10 << 20, 11, false) + "\r\n" + smallHistory;
        QTest::newRow("a history of 2 million lines")
            << QByteArray("Pairwick help\r\n")
            << QByteArray("01 02 03 04 05 06\r\n").repeated(2000000);
    }
    void sessionWithAHostileFileStaysAnswering() {
        QFETCH(QByteArray, help);
        QFETCH(QByteArray, history);
        WriteFile("help.txt", help);
        WriteFile("lottnum.txt", history);
        help.clear();
        ModalAnswerer boxes;
        std::unique_ptr<Window> w;
        ANSWERS_WITHIN_BOUND("start-up", w = std::make_unique<Window>());
        TfrmLottery& f = *w->form;
        Turbo(f);

        // Help, and Ctrl+End in it, while it is shown modally.
        bool helpShown = false;
        bool helpAtEnd = false;
        QTimer::singleShot(0, w->help.get(), [&] {
            helpShown = QApplication::activeModalWidget() == w->help.get();
            ANSWERS_WITHIN_BOUND("Ctrl+End in the help",
                                 helpAtEnd = CaretAtEndAfterCtrlEnd(w->help->RichEdit1));
            QTest::keyClick(w->help->RichEdit1, Qt::Key_Escape);
        });
        ANSWERS_WITHIN_BOUND("the help window", Click(f.ColorButton2));
        QVERIFY(helpShown);
        QVERIFY(helpAtEnd);
        QVERIFY(!w->help->isVisible());

        // A lottery draw brings the history into view.
        ANSWERS_WITHIN_BOUND("choosing Lottery", f.lotpick->SetChecked(true));
        ANSWERS_WITHIN_BOUND("the draw", Click(f.button1));
        QVERIFY(f.Memo2->isVisible());
        QVERIFY(f.Saver->isEnabled());
        bool memoAtEnd = false;
        ANSWERS_WITHIN_BOUND("Ctrl+End in the history",
                             memoAtEnd = CaretAtEndAfterCtrlEnd(f.Memo2));
        QVERIFY(memoAtEnd);

        QStringList six;
        for (int i = 1; i <= 6; ++i) six.append(f.lott[i]->Caption());
        const QByteArray line = six.join(QLatin1Char(' ')).toLatin1() + "\r\n";
        ANSWERS_WITHIN_BOUND("Save", Click(f.Saver));
        QVERIFY(f.clears->isEnabled());
        QVERIFY(ReadFile("lottnum.txt") == history + line);
        ANSWERS_WITHIN_BOUND("Ctrl+End after Save", memoAtEnd = CaretAtEndAfterCtrlEnd(f.Memo2));
        QVERIFY(memoAtEnd);
        // The view ends with the saved line.
        const QString shown = f.Memo2->toPlainText();
        QVERIFY(shown.endsWith(QString::fromLatin1(line.chopped(2)) + QLatin1Char('\n')));

        ANSWERS_WITHIN_BOUND("shutdown", w->Shutdown());
        QCOMPARE(boxes.seen, QStringList());
        QVERIFY(ReadFile("lottnum.txt") == history + line);
    }

    // Typing in a history that shows a cut line: the line's unseen part stays in the file.
    void typingBesideACutLineKeepsItWhole() {
        const QByteArray longLine = QByteArray("12 ").repeated(5000);
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n" + longLine + "\r\n");
        ModalAnswerer boxes;
        Window w;
        TfrmLottery& f = *w.form;
        f.Memo2->move(352, f.Memo2->y());
        f.Memo2->show();
        QVERIFY(f.Memo2->document()->lastBlock().previous().text().size() < longLine.size());
        f.Memo2->setFocus();
        QTest::keyClick(f.Memo2, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.Memo2, QStringLiteral("07 08 09 10 11 12"));
        QTest::keyClick(f.Memo2, Qt::Key_Return);
        // And an edit at the start of the cut line itself: its unseen part follows the edit.
        QTextCursor cursor(f.Memo2->document()->findBlockByNumber(1));
        f.Memo2->setTextCursor(cursor);
        QTest::keyClicks(f.Memo2, QStringLiteral("x"));
        w.Shutdown();
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(ReadFile("lottnum.txt"),
                 "01 02 03 04 05 06\r\nx" + longLine + "\r\n07 08 09 10 11 12\r\n");
    }

    // Save with the history in view shows what the file holds plus the new line, whether the
    // file still holds what the memo showed or was changed behind the program's back.
    void saveShowsTheFileAsItStands_data() {
        QTest::addColumn<QByteArray>("changedTo");
        QTest::newRow("file as the memo shows it") << QByteArray();
        QTest::newRow("file changed meanwhile") << QByteArray("31 32 33 34 35 36\r\n");
        QTest::newRow("file emptied meanwhile") << QByteArray("\r\n");
    }
    void saveShowsTheFileAsItStands() {
        QFETCH(QByteArray, changedTo);
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
        ModalAnswerer boxes;
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        f.lotpick->SetChecked(true);
        Click(f.button1);
        QVERIFY(f.Memo2->isVisible());
        QCOMPARE(f.Memo2->toPlainText(), QStringLiteral("01 02 03 04 05 06\n"));
        const QByteArray onDisk = changedTo.isEmpty()   ? QByteArray("01 02 03 04 05 06\r\n")
                                  : changedTo == "\r\n" ? QByteArray()
                                                        : changedTo;
        if (!changedTo.isEmpty()) WriteFile("lottnum.txt", onDisk);
        QStringList six;
        for (int i = 1; i <= 6; ++i) six.append(f.lott[i]->Caption());
        const QString line = six.join(QLatin1Char(' '));
        Click(f.Saver);
        QCOMPARE(boxes.seen, QStringList());
        QCOMPARE(ReadFile("lottnum.txt"), onDisk + line.toLatin1() + "\r\n");
        QString expected = QString::fromLatin1(onDisk + line.toLatin1() + "\n");
        expected.remove(QLatin1Char('\r'));
        QCOMPARE(f.Memo2->toPlainText(), expected);
    }

    // The working folder deleted while the program runs: its file commands fail with the
    // error boxes; made again under the same path, it is used again from the next command.
    void workingFolderDeletedAndMadeAgain() {
        const QString folder = QDir::currentPath();
        toolkit::TextFile::UseFolder(folder);
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
        ModalAnswerer boxes;
        Window w;
        TfrmLottery& f = *w.form;
        Turbo(f);
        f.R4->SetChecked(true);
        Click(f.button1);
        QVERIFY(f.Saver->isEnabled());

        QVERIFY(QDir(folder).removeRecursively());
        Click(f.Saver);
        QCOMPARE(boxes.seen, QStringList{"         Generator|Cannot create file Matches.txt."});

        QVERIFY(QDir().mkpath(folder));
        QFile history(folder + QStringLiteral("/Lottnum.txt"));
        QVERIFY(history.open(QIODevice::WriteOnly));
        // The lines the program holds, with the line ends of another system.
        history.write("01 02 03 04 05 06\n");
        history.close();
        Click(f.Saver);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(ReadFile(folder + QStringLiteral("/Matches.txt")).count("\r\n"), 2);
        // The history found there, under its own spelling, is what shutdown writes back to.
        w.Shutdown();
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"Lottnum.txt", "Matches.txt"}));
        QCOMPARE(ReadFile(folder + QStringLiteral("/Lottnum.txt")),
                 QByteArray("01 02 03 04 05 06\r\n"));
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(WindowHostile)
#include "window-hostile.moc"

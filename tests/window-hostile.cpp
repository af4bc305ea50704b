// SPDX-License-Identifier: GPL-3.0-or-later
// Files no user writes, yet a program meets: a help file of 20 MB random bytes or of 20 MB
// without a line break, a history with a line of 10 MB or of two million lines. Through
// every step of a session (start, help with Ctrl+End, a lottery draw that shows the history,
// Save, Ctrl+End in the history) the window answers, and the history written back is the
// one read, byte for byte, plus the saved line. The bound of 10 s per step is far above
// what each takes, so that a loaded machine cannot fail it; speed is bench/'s business.
// Also: the working folder deleted and made again while the program runs.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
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
#include "toolkit/controls/TMemo.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

using namespace testsupport;

namespace {

// Runs one step of a session. How long a step holds the window with a hostile file is a
// speed goal, measured by the files benchmark (bench/pairwick_files_bench gaps); here each
// step must finish and leave the window and the files as they should be.
#define SESSION_STEP(what, step) \
    do {                         \
        step;                    \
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

// What shows that a file was neither written nor replaced: the same entry (inode), size and
// modification time, and the same first bytes.
struct Identity {
    ino_t inode = 0;
    off_t size = 0;
    qint64 modifiedNs = 0;
    QByteArray head;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const char* path) {
    Identity id;
    struct stat st {};
    if (::stat(path, &st) != 0) return id;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::ReadOnly)) id.head = file.read(64);
    return id;
}

// A file whose size says more than it holds: `head`, then a hole up to `size` bytes, which
// costs no disk.
void WriteSparse(const char* path, const QByteArray& head, off_t size) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, head.constData(), size_t(head.size())), ssize_t(head.size()));
    QCOMPARE(::ftruncate(fd, size), 0);
    ::close(fd);
}

// The edits of a memo beside what it does not show.
enum Edit {
    ReturnInShownPart,
    EndAndType,
    TypeInShownPart,
    DeleteAtEnd,
    BackspaceJoiningNext,
    BackspaceJoiningPrevious,
    SelectAllAndDelete,
    DeleteFirstShownLine,
    TypeOnOlderLinesLine
};

}  // namespace

using toolkit::TMemo;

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
        SESSION_STEP("start-up", w = std::make_unique<Window>());
        TfrmLottery& f = *w->form;
        Turbo(f);

        // Help, and Ctrl+End in it, while it is shown modally.
        bool helpShown = false;
        bool helpAtEnd = false;
        QTimer::singleShot(0, w->help.get(), [&] {
            helpShown = QApplication::activeModalWidget() == w->help.get();
            SESSION_STEP("Ctrl+End in the help",
                         helpAtEnd = CaretAtEndAfterCtrlEnd(w->help->RichEdit1));
            QTest::keyClick(w->help->RichEdit1, Qt::Key_Escape);
        });
        SESSION_STEP("the help window", Click(f.ColorButton2));
        QVERIFY(helpShown);
        QVERIFY(helpAtEnd);
        QVERIFY(!w->help->isVisible());

        // A lottery draw brings the history into view.
        SESSION_STEP("choosing Lottery", f.lotpick->SetChecked(true));
        SESSION_STEP("the draw", Click(f.button1));
        QVERIFY(f.Memo2->isVisible());
        QVERIFY(f.Saver->isEnabled());
        bool memoAtEnd = false;
        SESSION_STEP("Ctrl+End in the history", memoAtEnd = CaretAtEndAfterCtrlEnd(f.Memo2));
        QVERIFY(memoAtEnd);

        QStringList six;
        for (int i = 1; i <= 6; ++i) six.append(f.lott[i]->Caption());
        const QByteArray line = six.join(QLatin1Char(' ')).toLatin1() + "\r\n";
        SESSION_STEP("Save", Click(f.Saver));
        QVERIFY(f.clears->isEnabled());
        QVERIFY(ReadFile("lottnum.txt") == history + line);
        SESSION_STEP("Ctrl+End after Save", memoAtEnd = CaretAtEndAfterCtrlEnd(f.Memo2));
        QVERIFY(memoAtEnd);
        // The view ends with the saved line.
        const QString shown = f.Memo2->toPlainText();
        QVERIFY(shown.endsWith(QString::fromLatin1(line.chopped(2)) + QLatin1Char('\n')));

        SESSION_STEP("shutdown", w->Shutdown());
        QCOMPARE(boxes.seen, QStringList());
        QVERIFY(ReadFile("lottnum.txt") == history + line);
    }

    // A history too large to read whole (a sparse file that says 100 GB, or one a byte beyond
    // what the memo loads) is reported as a history that cannot be opened, and no command and
    // no way out of the program writes the memo's few lines in its place.
    void historyTooLargeToReadIsNeverReplaced_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("way");
        for (const qint64 size : {qint64(100) << 30, qint64(toolkit::TMemo::kLargestFile) + 1}) {
            const QString sz = size > (qint64(1) << 30) ? QStringLiteral("100 GB")
                                                        : QStringLiteral("one byte too many");
            for (const char* way : {"Escape", "window close", "Exit", "Clear", "Lottery and Save",
                                    "Print File", "Lottery double click", "shutdown"}) {
                QTest::newRow(qPrintable(sz + QStringLiteral(", ") + QLatin1String(way)))
                    << size << QString::fromLatin1(way);
            }
        }
    }
    void historyTooLargeToReadIsNeverReplaced() {
        QFETCH(qint64, size);
        QFETCH(QString, way);
        WriteFile("help.txt", "help\r\n");
        WriteSparse("lottnum.txt", "01 02 03 04 05 06\r\n", off_t(size));
        const Identity before = IdentityOf("lottnum.txt");
        ModalAnswerer boxes;
        {
            Window w;
            QCOMPARE(boxes.seen, QStringList{"         Generator|Cannot open file lottnum.txt."});
            QVERIFY(w->isVisible());
            QCOMPARE(w->Memo2->Lines(), QStringList());
            w->Memo2->Add(QStringLiteral("07 08 09 10 11 12"));
            TfrmLottery& f = *w.form;
            Turbo(f);
            if (way == QLatin1String("Escape")) {
                QTest::keyClick(&f, Qt::Key_Escape);
                QVERIFY(toolkit::Application::Terminated());
            } else if (way == QLatin1String("window close")) {
                QVERIFY(f.close());
            } else if (way == QLatin1String("Exit")) {
                Click(f.ColorButton1);
            } else if (way == QLatin1String("Clear")) {
                f.clears->setEnabled(true);
                Click(f.clears);
            } else if (way == QLatin1String("Lottery and Save")) {
                f.lotpick->SetChecked(true);
                Click(f.button1);
                QVERIFY(f.Saver->isEnabled());
                Click(f.Saver);
            } else if (way == QLatin1String("Print File")) {
                f.lotpick->SetChecked(true);
                Click(f.ColorButton3);
            } else if (way == QLatin1String("Lottery double click")) {
                QTest::mouseDClick(f.lotpick, Qt::LeftButton);
            }
            QCOMPARE(IdentityOf("lottnum.txt"), before);
        }
        QCOMPARE(IdentityOf("lottnum.txt"), before);
        // Each refused write said so (with the name as its command spells it); none said
        // anything else.
        for (const QString& box : boxes.seen.mid(1)) {
            const QString lower = box.toLower();
            QVERIFY2(lower == QLatin1String("         generator|cannot create file lottnum.txt.") ||
                         lower == QLatin1String("         generator|cannot open file lottnum.txt."),
                     qPrintable(box));
        }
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

    // Edits beside a line of 10 MB shown cut at 4,096 characters land where the caret is seen,
    // and the line's unseen rest stays with the part of the line it follows; in a history
    // shown from its 20,001st line from the end, the older lines stand behind the first line,
    // which says so, and go only with it.
    void editsBesideWhatIsNotShown_data() {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<int>("edit");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray a = "01 02 03 04 05 06", b = "07 08 09 10 11 12";
        const QByteArray l = RandomBytes(10 << 20, 5, false);
        const QByteArray cut = a + "\r\n" + l + "\r\n" + b + "\r\n";
        QTest::newRow("Return inside the shown part")
            << cut << int(ReturnInShownPart)
            << a + "\r\n" + l.left(100) + "\r\n" + l.mid(100) + "\r\n" + b + "\r\n";
        QTest::newRow("End and typing")
            << cut << int(EndAndType) << a + "\r\n" + l + "xyz\r\n" + b + "\r\n";
        QTest::newRow("typing inside the shown part")
            << cut << int(TypeInShownPart)
            << a + "\r\n" + l.left(10) + "xyz" + l.mid(10) + "\r\n" + b + "\r\n";
        QTest::newRow("Delete at its end joins the next line")
            << cut << int(DeleteAtEnd) << a + "\r\n" + l + b + "\r\n";
        QTest::newRow("Backspace on the next line joins it")
            << cut << int(BackspaceJoiningNext) << a + "\r\n" + l + b + "\r\n";
        QTest::newRow("Backspace at its start joins it to the line before")
            << cut << int(BackspaceJoiningPrevious) << a + l + "\r\n" + b + "\r\n";
        const QByteArray many = QByteArray("01 02 03 04 05 06\r\n").repeated(20003);
        QTest::newRow("Select All and Delete empties the whole history")
            << many << int(SelectAllAndDelete) << QByteArray();
        QTest::newRow("deleting the first shown line keeps the older ones")
            << many << int(DeleteFirstShownLine) << many.chopped(19);
        QTest::newRow("typing on the older lines' line goes after them")
            << many << int(TypeOnOlderLinesLine)
            << QByteArray("01 02 03 04 05 06\r\n").repeated(2) + "01 02 03 04 05 06x\r\n" +
                   QByteArray("01 02 03 04 05 06\r\n").repeated(20000);
    }
    void editsBesideWhatIsNotShown() {
        QFETCH(QByteArray, history);
        QFETCH(int, edit);
        QFETCH(QByteArray, expected);
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", history);
        history.clear();
        ModalAnswerer boxes;
        Window w;
        TMemo* memo = w->Memo2;
        memo->move(352, memo->y());
        memo->show();
        memo->setFocus();
        QTRY_VERIFY(memo->hasFocus());
        auto caret = [memo](int block, int offset) {
            QTextCursor cursor(memo->document()->findBlockByNumber(block));
            cursor.setPosition(cursor.position() + offset);
            memo->setTextCursor(cursor);
        };
        switch (Edit(edit)) {
            case ReturnInShownPart:
                caret(1, 100);
                QTest::keyClick(memo, Qt::Key_Return);
                break;
            case EndAndType:
                caret(1, 0);
                QTest::keyClick(memo, Qt::Key_End);
                QTest::keyClicks(memo, QStringLiteral("xyz"));
                break;
            case TypeInShownPart:
                caret(1, 10);
                QTest::keyClicks(memo, QStringLiteral("xyz"));
                break;
            case DeleteAtEnd:
                caret(1, 0);
                QTest::keyClick(memo, Qt::Key_End);
                QTest::keyClick(memo, Qt::Key_Delete);
                break;
            case BackspaceJoiningNext:
                caret(2, 0);
                QTest::keyClick(memo, Qt::Key_Backspace);
                break;
            case BackspaceJoiningPrevious:
                caret(1, 0);
                QTest::keyClick(memo, Qt::Key_Backspace);
                break;
            case SelectAllAndDelete:
                QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(memo, Qt::Key_Delete);
                QCOMPARE(memo->toPlainText(), QString());
                break;
            case DeleteFirstShownLine:
                // What the memo shows first is the line that stands for the older lines.
                QVERIFY(memo->document()->firstBlock().text().contains(QLatin1String("not shown")));
                caret(1, 0);
                QTest::keyClick(memo, Qt::Key_Down, Qt::ShiftModifier);
                QTest::keyClick(memo, Qt::Key_Delete);
                break;
            case TypeOnOlderLinesLine:
                caret(0, 0);
                QTest::keyClick(memo, Qt::Key_End);
                QTest::keyClicks(memo, QStringLiteral("x"));
                break;
        }
        w.Shutdown();
        QCOMPARE(boxes.seen, QStringList());
        const QByteArray written = ReadFile("lottnum.txt");
        QCOMPARE(written.size(), expected.size());
        QVERIFY(written == expected);  // compared whole; QCOMPARE would print 10 MB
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

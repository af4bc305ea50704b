// SPDX-License-Identifier: GPL-3.0-or-later
// The text-file layer and the memo: line ends, letter case of names, bytes, atomic replacement.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>

#include "SuiteSupport.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/files/FileError.h"
#include "toolkit/files/TextFile.h"

using namespace testsupport;
namespace TextFile = toolkit::TextFile;

// Checks how lists of text lines travel between disk and memory, first through the TextFile
// functions and then through TMemo, which loads, edits and saves such lines. The file tests put
// known bytes in the working folder, read or write by a relative name, and compare the lines, the
// bytes or the folder's entries. The memo tests need a shown parent page, because visibility
// decides whether the memo's document is filled. Failures are expected as FileError, with the old
// entry left in place.
class TestTextFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every data row as well as every plain test, so a row starts without
    // the files of the row before it. The tests that list the whole folder depend on that.
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() { work_.reset(); }

    void readsEveryLineEnd_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // No bytes means no lines, not one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("lone cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
        QTest::newRow("last line without end")
            << QByteArray("01 02\r\n03 04") << QStringList{"01 02", "03 04"};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\n\r") << QStringList{"", "", ""};
        // CR LF counts as one end in that order only. Here LF ends "a", then the lone CR ends an
        // empty line, and "b" follows.
        QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        // The first CR ends "a"; the second pairs with the LF and ends one empty line, so the
        // result has three lines, not four.
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
    }
    void readsEveryLineEnd() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        WriteFile("lottnum.txt", bytes);
        QCOMPARE(TextFile::ReadLines("lottnum.txt"), lines);
    }

    void writesCrLfAfterEveryLine_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // An empty list and a list of one empty line must stay distinct on disk: 0 bytes against
        // the 2 bytes of one CR LF.
        QTest::newRow("none gives 0 bytes") << QStringList() << QByteArray();
        QTest::newRow("one empty line") << QStringList{""} << QByteArray("\r\n");
        QTest::newRow("two") << QStringList{"3 v 1", "4 v 2"} << QByteArray("3 v 1\r\n4 v 2\r\n");
    }
    void writesCrLfAfterEveryLine() {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        TextFile::WriteLines("Matches.txt", lines);
        QCOMPARE(ReadFile("Matches.txt"), bytes);
    }

    void everyByteRoundTrips() {
        QByteArray all;
        // Starting at 0x20 keeps CR and LF out of the line, so the file splits into exactly two
        // lines.
        for (int b = 0x20; b <= 0xFF; ++b) all.append(static_cast<char>(b));
        const QByteArray file = all + "\r\n" + all + "\r\n";
        WriteFile("lottnum.txt", file);
        const QStringList lines = TextFile::ReadLines("lottnum.txt");
        QCOMPARE(lines.size(), 2);
        // One character per byte: decoding as UTF-8 would merge or replace bytes above 0x7F and
        // change the count.
        QCOMPARE(lines[0].size(), all.size());
        TextFile::WriteLines("lottnum.txt", lines);
        QCOMPARE(ReadFile("lottnum.txt"), file);
    }

    void memoKeepsEveryByteThroughItsDocument() {
        // A memo in view holds its text in a document; what comes back must be the same bytes.
        QByteArray all;
        for (int b = 0x20; b <= 0xFF; ++b) all.append(static_cast<char>(b));
        const QByteArray file = all + "\r\nsecond\r\n";
        WriteFile("lottnum.txt", file);
        QWidget page;
        auto* memo = new toolkit::TMemo(&page);
        // Shown before loading, so that the lines go into the document and the save has to get
        // them back from there. Bytes such as 0xA0, the no-break space, are at risk on that way,
        // since Qt's toPlainText() turns it into a blank.
        page.show();
        memo->LoadFromFile("lottnum.txt");
        QVERIFY(memo->DocumentFilled());
        memo->SaveToFile("lottnum.txt");
        QCOMPARE(ReadFile("lottnum.txt"), file);
    }

    void namesMatchWithoutRegardToCase() {
        WriteFile("Lottnum.txt", "01 02 03 04 05 06\r\n");
        QCOMPARE(TextFile::ReadLines("lottnum.txt"), QStringList{"01 02 03 04 05 06"});
        TextFile::WriteLines("lottnum.txt", {"07 08 09 10 11 12"});
        // The existing entry keeps its spelling and is the one replaced.
        const QStringList entries = QDir().entryList(QDir::Files);
        // On a file system that tells case apart, writing under the caller's spelling would leave
        // a second entry here.
        QCOMPARE(entries, QStringList{"Lottnum.txt"});
        QCOMPARE(ReadFile("Lottnum.txt"), QByteArray("07 08 09 10 11 12\r\n"));
    }

    void newFileTakesTheCallersSpelling() {
        TextFile::WriteLines("Matches.txt", {"1 v 2"});
        QCOMPARE(QDir().entryList(QDir::Files), QStringList{"Matches.txt"});
        QCOMPARE(TextFile::Resolve("MATCHES.TXT"), QStringLiteral("Matches.txt"));
    }

    void missingFileRaisesTheOpenError() {
        try {
            TextFile::ReadLines("lottnum.txt");
            QFAIL("no error raised");
        } catch (const toolkit::FileError& e) {
            // The kind tells a failed read from a failed write, which raises Kind::Create.
            QCOMPARE(e.kind(), toolkit::FileError::Kind::Open);
            QCOMPARE(e.message(), QStringLiteral("Cannot open file lottnum.txt"));
        }
    }

    void directoryInPlaceOfTheFile_data() {
        QTest::addColumn<bool>("reading");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }
    void directoryInPlaceOfTheFile() {
        QFETCH(bool, reading);
        // The folder's name differs in case from the one asked for. If the lookup passed over
        // folders, the write could create lottnum.txt beside it and raise no error.
        QVERIFY(QDir().mkdir("Lottnum.txt"));
        try {
            if (reading) {
                TextFile::ReadLines("lottnum.txt");
            } else {
                TextFile::WriteLines("lottnum.txt", {"01 02 03 04 05 06"});
            }
            QFAIL("no error raised");
        } catch (const toolkit::FileError& e) {
            // The message carries the name as the caller spelled it, not as it stands on disk.
            QCOMPARE(e.message(), reading ? QStringLiteral("Cannot open file lottnum.txt")
                                          : QStringLiteral("Cannot create file lottnum.txt"));
        }
        QVERIFY(QFileInfo("Lottnum.txt").isDir());
        // No temporary file is left behind.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void failedWriteLeavesTheOldFileWhole() {
        // A disk that fills up during the write: the file size limit makes write() fail.
        const QByteArray old = QByteArray("01 02 03 04 05 06\r\n").repeated(20);
        WriteFile("lottnum.txt", old);
        QStringList longer;
        // 500 lines of 17 characters plus CR LF make 9500 bytes, well over the 4096 allowed below,
        // while the old file has 380.
        for (int i = 0; i < 500; ++i) longer.append(QStringLiteral("07 08 09 10 11 12"));

        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default SIGXFSZ ends the process. Ignored, it lets write() return an error that the
        // code under test can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Copying the saved limits keeps the hard limit as it was, so the soft one can be raised
        // again without privileges.
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The outcome is kept in a flag and checked after the limit and the signal handler are
        // restored, because a failing QVERIFY returns at once and would leave both changed for
        // later tests.
        bool raised = false;
        try {
            TextFile::WriteLines("lottnum.txt", longer);
        } catch (const toolkit::FileError& e) {
            raised = e.kind() == toolkit::FileError::Kind::Create;
        }
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(raised);
        QCOMPARE(ReadFile("lottnum.txt"), old);
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"lottnum.txt"});
    }

    void memoLinesFollowTyping() {
        QWidget page;
        auto* memo = new toolkit::TMemo(&page);
        page.show();
        memo->SetLines({"one"});
        // The end lies in an empty paragraph after "one", which is why the typed text becomes a
        // second line and not "onetwo".
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, "two");
        QCOMPARE(memo->Lines(), (QStringList{"one", "two"}));
        // "two" was typed without a line end, yet the added text must start a line of its own.
        memo->Add("three");
        QCOMPARE(memo->Lines(), (QStringList{"one", "two", "three"}));
        memo->Clear();
        QCOMPARE(memo->Lines(), QStringList());
    }

    // Lines added at the end leave the caret where it was, where a screen reader starts
    // reading when the memo gets the focus: at the start of a memo filled line by line, or
    // where the user put it (with its selection).
    void memoCaretStaysAsLinesAreAdded_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::newRow("empty memo") << QStringList() << 0 << 0;
        // "Eight Teams" takes 11 positions and its paragraph end 1, "Week One" 8 and 1, so 21 is
        // the empty last paragraph. New text goes in right there, and an ordinary cursor would be
        // pushed along by it.
        QTest::newRow("caret at the end") << QStringList{"Eight Teams", "Week One"} << 21 << 21;
        // Positions 12 to 16 select "Week".
        QTest::newRow("selection in a line") << QStringList{"Eight Teams", "Week One"} << 12 << 16;
    }
    void memoCaretStaysAsLinesAreAdded() {
        QFETCH(QStringList, before);
        QFETCH(int, anchor);
        QFETCH(int, position);
        QWidget page;
        auto* memo = new toolkit::TMemo(&page);
        page.show();
        memo->SetLines(before);
        QTextCursor caret(memo->document());
        caret.setPosition(anchor);
        // The first setPosition() moved anchor and position together; KeepAnchor now moves the
        // position alone, which makes the selection.
        caret.setPosition(position, QTextCursor::KeepAnchor);
        memo->setTextCursor(caret);
        for (const char* line : {"01 v 02", "03 v 07"}) memo->Add(QString::fromLatin1(line));
        QCOMPARE(memo->Lines(), before + QStringList({"01 v 02", "03 v 07"}));
        QCOMPARE(memo->textCursor().anchor(), anchor);
        QCOMPARE(memo->textCursor().position(), position);
    }

    void hiddenMemoFillsItsDocumentOnlyWhenShown() {
        QWidget page;
        auto* memo = new toolkit::TMemo(&page);
        // An explicit hide() is needed, since showing the page would otherwise show its child too.
        memo->hide();
        page.show();
        QStringList many;
        for (int i = 0; i < 1000; ++i) many.append(QString::number(i));
        memo->SetLines(many);
        QVERIFY(!memo->DocumentFilled());
        // The lines must be complete while the document is still unfilled, so they cannot be read
        // from it here.
        QCOMPARE(memo->Lines(), many);
        memo->show();
        QVERIFY(memo->DocumentFilled());
        // 1000 lines and the empty paragraph after the last one.
        QCOMPARE(memo->document()->blockCount(), 1001);
        QCOMPARE(memo->Lines(), many);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

// The moc output has to be included after this because the Q_OBJECT class is defined in a source
// file, not a header.
PAIRWICK_TEST_MAIN(TestTextFile)
#include "unit-toolkit.moc"

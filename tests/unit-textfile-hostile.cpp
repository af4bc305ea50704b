// SPDX-License-Identifier: GPL-3.0-or-later
// Broken and hostile files: what is read from disk gives a clear result and never harms the
// program, and a write never replaces what is not a text file of ours.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>

#include "TestSupport.h"
#include "app/genhelp.h"
#include "support/HostileBytes.h"
#include "toolkit/files/FileError.h"
#include "toolkit/files/ShownText.h"
#include "toolkit/files/TextFile.h"

using namespace testsupport;
namespace TextFile = toolkit::TextFile;
using toolkit::FileError;

namespace {

// A file built from lines and the line end that follows each one (the last may have none),
// with what reading must give and what a write of those lines must give back.
struct Built {
    QByteArray file;
    QStringList lines;
    QByteArray canonical;  // every line followed by CR LF
};

Built Build(const QList<QByteArray>& lines, const QList<QByteArray>& ends) {
    Built built;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        built.file += lines[i] + ends[i % ends.size()];
        built.lines.append(QString::fromLatin1(lines[i]));
        built.canonical += lines[i] + "\r\n";
    }
    return built;
}

// Every byte value that is not a line end, in order.
QByteArray EveryByteButLineEnds() {
    QByteArray bytes;
    for (int b = 0; b <= 0xFF; ++b) {
        if (b != '\r' && b != '\n') bytes.append(static_cast<char>(b));
    }
    return bytes;
}

QList<QByteArray> Repeated(const QByteArray& line, int count) {
    QList<QByteArray> lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i) lines.append(line);
    return lines;
}

// The kinds of entry that can stand where a text file is expected.
enum class Entry { Directory, Fifo, LinkToDevice, LinkToDirectory, DanglingLink };

void MakeEntry(Entry entry, const QString& name) {
    const QByteArray path = QFile::encodeName(name);
    switch (entry) {
        case Entry::Directory:
            QVERIFY(QDir().mkdir(name));
            break;
        case Entry::Fifo:
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
            break;
        case Entry::LinkToDevice:
            QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
            break;
        case Entry::LinkToDirectory:
            QVERIFY(QDir().mkdir("folder"));
            QCOMPARE(::symlink("folder", path.constData()), 0);
            break;
        case Entry::DanglingLink:
            QCOMPARE(::symlink("nowhere/history.txt", path.constData()), 0);
            break;
    }
}

// lstat's file type of an entry, to see that a failed write left it as it was.
mode_t TypeOf(const QString& name) {
    struct stat st {};
    if (::lstat(QFile::encodeName(name).constData(), &st) != 0) return 0;
    return st.st_mode & S_IFMT;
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

// No file but the ones named: a write leaves no temporary file behind.
QStringList EntriesHere() {
    return QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
}

}  // namespace

Q_DECLARE_METATYPE(Entry)

class TestTextFileHostile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() { work_.reset(); }

    void hostileHistoryReadsAndWritesBack_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("canonical");
        auto row = [](const char* name, const Built& built) {
            QTest::newRow(name) << built.file << built.lines << built.canonical;
        };
        row("nul bytes",
            Build({QByteArray("\0", 1), QByteArray("01\0 02", 6), QByteArray(3, '\0'), "after"},
                  {"\r\n", "\n", "\r"}));
        row("every byte but the line ends", Build({EveryByteButLineEnds(), "next"}, {"\n"}));
        row("bytes above 0x7F only",
            Build({QByteArray("\x80\xA0\xE9\xFE\xFF"), "\xC3\xA9"}, {"\r\n"}));
        row("end-of-file marker is a byte like any other",
            Build({"01 02 03 04 05 06", "\x1A", "07 08 09 10 11 12"}, {"\r\n"}));
        row("mixed line ends, last line without one",
            Build({"a", "b", "", "c", "", "d"}, {"\r\n", "\n", "\n", "\r", "\r\n", ""}));
        row("lone carriage returns only", Build(Repeated("", 1000), {"\r"}));
        row("a line of 10 MB",
            Build({testsupport::RandomBytes(10 << 20, 9, false), "tail"}, {"\r\n", ""}));
        row("a million lines", Build(Repeated("01 02 03 04 05 06", 1000000), {"\n"}));
    }
    void hostileHistoryReadsAndWritesBack() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, canonical);
        WriteFile("lottnum.txt", file);
        const QStringList read = TextFile::ReadLines("Lottnum.txt");
        QCOMPARE(read.size(), lines.size());
        QVERIFY(read == lines);  // compared whole; QCOMPARE would print 10 MB on failure
        TextFile::WriteLines("Lottnum.txt", read);
        QVERIFY(ReadFile("lottnum.txt") == canonical);
        QCOMPARE(EntriesHere(), QStringList{"lottnum.txt"});
    }

    void notARegularFile_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<mode_t>("type");
        QTest::newRow("directory") << Entry::Directory << mode_t(S_IFDIR);
        QTest::newRow("named pipe (would block the window)") << Entry::Fifo << mode_t(S_IFIFO);
        QTest::newRow("link to a device (would never end)")
            << Entry::LinkToDevice << mode_t(S_IFLNK);
        QTest::newRow("link to a directory") << Entry::LinkToDirectory << mode_t(S_IFLNK);
        QTest::newRow("dangling link") << Entry::DanglingLink << mode_t(S_IFLNK);
    }
    void notARegularFile() {
        QFETCH(Entry, entry);
        QFETCH(mode_t, type);
        MakeEntry(entry, "Lottnum.txt");
        const QStringList before = EntriesHere();
        try {
            TextFile::ReadLines("lottnum.txt");
            QFAIL("reading raised no error");
        } catch (const FileError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot open file lottnum.txt"));
        }
        try {
            TextFile::WriteLines("lottnum.txt", {"01 02 03 04 05 06"});
            QFAIL("writing raised no error");
        } catch (const FileError& e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file lottnum.txt"));
        }
        // Nothing was replaced, nothing written through, nothing left behind.
        QCOMPARE(TypeOf("Lottnum.txt"), type);
        QCOMPARE(EntriesHere(), before);
        if (entry == Entry::LinkToDirectory)
            QCOMPARE(
                QDir("folder").entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                QStringList());
        if (entry == Entry::LinkToDevice) QCOMPARE(TypeOf("/dev/zero"), mode_t(S_IFCHR));
    }

    void writeThroughALinkKeepsTheLink() {
        // A history kept elsewhere (a synchronised folder) and linked into the working folder.
        QVERIFY(QDir().mkdir("kept"));
        WriteFile("kept/history.txt", "01 02 03 04 05 06\r\n");
        QCOMPARE(::symlink("kept/history.txt", "lottnum.txt"), 0);
        QCOMPARE(TextFile::ReadLines("lottnum.txt"), QStringList{"01 02 03 04 05 06"});
        TextFile::WriteLines("lottnum.txt", {"01 02 03 04 05 06", "07 08 09 10 11 12"});
        QCOMPARE(TypeOf("lottnum.txt"), mode_t(S_IFLNK));
        QCOMPARE(ReadFile("kept/history.txt"),
                 QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
        QCOMPARE(QDir("kept").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"history.txt"});
    }

    void replacementKeepsModeAndOwner() {
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
        QCOMPARE(::chmod("lottnum.txt", 0640), 0);
        const bool root = ::geteuid() == 0;
        // Root writing another user's history must not take it from that user.
        if (root) QCOMPARE(::chown("lottnum.txt", 4321, 4321), 0);
        TextFile::WriteLines("lottnum.txt", {"07 08 09 10 11 12"});
        struct stat st {};
        QCOMPARE(::stat("lottnum.txt", &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (root) {
            QCOMPARE(st.st_uid, uid_t(4321));
            QCOMPARE(st.st_gid, gid_t(4321));
        }
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("07 08 09 10 11 12\r\n"));
    }

    // Whether a file may be replaced is its owner's write bit, asked as such: root passes
    // every permission check, and the rename would replace the file for anyone who may
    // write the folder. A link leads to the file whose bit counts.
    void ownerWriteBitDecides_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<bool>("written");
        QTest::newRow("history 0444") << "lottnum.txt" << 0444 << false << false;
        QTest::newRow("history 0400") << "Lottnum.txt" << 0400 << false << false;
        QTest::newRow("matches 0444") << "Matches.txt" << 0444 << false << false;
        QTest::newRow("fixtures 0555") << "Fixtures.txt" << 0555 << false << false;
        QTest::newRow("others may write, the owner not: 0466")
            << "lottnum.txt" << 0466 << false << false;
        QTest::newRow("link to a file of 0444") << "lottnum.txt" << 0444 << true << false;
        QTest::newRow("owner may write: 0644") << "lottnum.txt" << 0644 << false << true;
        QTest::newRow("owner alone: 0600") << "Matches.txt" << 0600 << false << true;
        QTest::newRow("link to a file of 0600") << "lottnum.txt" << 0600 << true << true;
    }
    void ownerWriteBitDecides() {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(bool, throughLink);
        QFETCH(bool, written);
        const QString file = throughLink ? QStringLiteral("kept.txt") : name;
        const QByteArray old = "01 02 03 04 05 06\r\n";
        WriteFile(file, old);
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode_t(mode)), 0);
        if (throughLink) QCOMPARE(::symlink("kept.txt", QFile::encodeName(name).constData()), 0);
        const QStringList before = EntriesHere();

        bool threw = false;
        try {
            TextFile::WriteLines(name.toLower(), {"07 08 09 10 11 12"});
        } catch (const FileError& error) {
            threw = true;
            QCOMPARE(error.message(), "Cannot create file " + name.toLower());
        }
        QCOMPARE(threw, !written);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(EntriesHere(), before);
        if (throughLink) QCOMPARE(TypeOf(name), mode_t(S_IFLNK));
        QCOMPARE(ReadFile(file), written ? QByteArray("07 08 09 10 11 12\r\n") : old);
    }

    void historyStandingAsDirectory() {
        // Start-up reports it, the window comes up, and shutdown cannot replace the folder.
        WriteFile("help.txt", "help\r\n");
        QVERIFY(QDir().mkdir("lottnum.txt"));
        ModalAnswerer answerer;
        {
            Window window;
            QCOMPARE(answerer.seen,
                     QStringList{"         Generator|Cannot open file lottnum.txt."});
            QVERIFY(window->isVisible());
            QCOMPARE(window->Memo2->Lines(), QStringList());
        }
        QCOMPARE(answerer.seen,
                 (QStringList{"         Generator|Cannot open file lottnum.txt.",
                              "         Generator|Cannot create file lottnum.txt."}));
        QVERIFY(QFileInfo("lottnum.txt").isDir());
    }

    void hostileHistorySurvivesARun_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("canonical");
        QTest::addColumn<bool>("inView");
        const Built bytes = Build({EveryByteButLineEnds(), QByteArray("\0\0", 2)}, {"\n", "\r"});
        QTest::newRow("every byte, memo hidden") << bytes.file << bytes.canonical << false;
        QTest::newRow("every byte, memo in view") << bytes.file << bytes.canonical << true;
        const Built longLine = Build({testsupport::RandomBytes(10 << 20, 4, false)}, {""});
        QTest::newRow("a line of 10 MB") << longLine.file << longLine.canonical << false;
        const Built many = Build(Repeated("01 02 03 04 05 06", 1000000), {"\r\n"});
        QTest::newRow("a million lines") << many.file << many.canonical << false;
    }
    void hostileHistorySurvivesARun() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, canonical);
        QFETCH(bool, inView);
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", file);
        ModalAnswerer answerer;
        {
            Window window;
            QCOMPARE(window->Memo2->Lines().size(), TextFile::SplitLines(file).size());
            if (inView) {
                window->Memo2->show();
                QVERIFY(window->Memo2->DocumentFilled());
            }
        }
        QCOMPARE(answerer.seen, QStringList());
        QVERIFY(ReadFile("lottnum.txt") == canonical);
    }

    void failedWriteKeepsTheMemoForTheNextOne() {
        WriteFile("help.txt", "help\r\n");
        WriteFile("lottnum.txt", "01 02 03 04 05 06\r\n");
        ModalAnswerer answerer;
        Window window;
        window->Memo2->Add(QStringLiteral("07 08 09 10 11 12"));
        const QStringList lines = window->Memo2->Lines();
        // The history is taken away and a folder stands in its place.
        QVERIFY(QFile::remove("lottnum.txt"));
        QVERIFY(QDir().mkdir("lottnum.txt"));
        QVERIFY_THROWS_EXCEPTION(FileError, window->Memo2->SaveToFile("lottnum.txt"));
        QCOMPARE(window->Memo2->Lines(), lines);
        QCOMPARE(EntriesHere(), (QStringList{"help.txt", "lottnum.txt"}));
        // Once the folder is gone, shutdown writes every line.
        QVERIFY(QDir().rmdir("lottnum.txt"));
        window.Shutdown();
        QCOMPARE(answerer.seen, QStringList());
        QCOMPARE(ReadFile("lottnum.txt"), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
    }

    void hostileHelpFile_data() {
        QTest::addColumn<QByteArray>("help");
        QTest::addColumn<bool>("rich");
        QRandomGenerator random(17);
        QByteArray noise(1 << 20, Qt::Uninitialized);
        for (char& c : noise) c = static_cast<char>(random.bounded(256));
        QTest::newRow("random bytes") << noise << false;
        QTest::newRow("random bytes after an RTF header") << QByteArray("{\\rtf1 ") + noise << true;
        QTest::newRow("nesting a million deep")
            << QByteArray("{\\rtf1 ") + QByteArray(1000000, '{') + "deep" << true;
        QTest::newRow("closing braces only")
            << QByteArray("{\\rtf1 x") + QByteArray(100000, '}') << true;
        QTest::newRow("huge numbers")
            << QByteArray(
                   "{\\rtf1{\\fonttbl{\\f99999999999 A;}}{\\colortbl;\\red99999999999\\green-9;}"
                   "\\f-2147483648\\fs99999999999\\cf2147483647\\uc-5\\u-2147483649 "
                   "x\\u99999999999 y"
                   "\\bin99999999999 z}")
            << true;
        QTest::newRow("truncated escapes") << QByteArray("{\\rtf1 \\'4") << true;
        QTest::newRow("a control word of 1 MB")
            << QByteArray("{\\rtf1 \\") + QByteArray(1 << 20, 'a') + " x}" << true;
        QTest::newRow("a font table of 100000 fonts")
            << QByteArray("{\\rtf1{\\fonttbl") + QByteArray("{\\f1 Verdana;}").repeated(100000) +
                   "}text}"
            << true;
    }
    void hostileHelpFile() {
        QFETCH(QByteArray, help);
        QFETCH(bool, rich);
        WriteFile("help.txt", help);
        ModalAnswerer answerer;
        TForm1 form;
        QCOMPARE(answerer.seen, QStringList());
        const QString shown = form.RichEdit1->toPlainText();
        // Never the built-in text, never longer than the file: the file's content is shown.
        QVERIFY(!shown.startsWith(TForm1::BuiltInText().first()));
        QVERIFY(shown.size() <= help.size());
        if (!rich) QCOMPARE(shown.count(QLatin1Char('\n')) + 1, TextFile::SplitLines(help).size());
    }

    // A help file that says it is huge, or is far larger than what is shown, is read only as
    // far as the help window shows it: the window is made at once, without an error, and
    // shows the file's beginning.
    void hugeHelpFileIsReadAsFarAsShown_data() {
        using namespace toolkit::ShownText;
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<qsizetype>("characters");  // what the document holds, at most
        QTest::addColumn<qsizetype>("least");       // and at least
        // Plain text's paragraph ends come on top of the characters shown, one at most every
        // half paragraph.
        const qsizetype plainMost = kShownCharacters + 2 * kShownCharacters / kShownParagraph + 1;
        const qint64 hundredGb = qint64(100) << 30;
        QTest::newRow("plain text, then a hole to 100 GB")
            << QByteArray("Pairwick help\r\n") << hundredGb << QStringLiteral("Pairwick help\n")
            << plainMost << kShownCharacters;
        QTest::newRow("RTF, then a hole to 100 GB")
            << QByteArray("{\\rtf1 Pairwick {\\b help}\\par ") << hundredGb
            << QStringLiteral("Pairwick help\n") << kShownRichCharacters + 1 << qsizetype(14);
        const QByteArray paragraphs = QByteArray("{\\b Cup} draw\\par ").repeated(2 << 20);
        QTest::newRow("RTF of 36 MB")
            << "{\\rtf1 " + paragraphs + "}" << qint64(0) << QStringLiteral("Cup draw\nCup draw")
            << kShownRichCharacters + 1 << kShownRichCharacters;
        QTest::newRow("RTF beyond its bound, then a hole to 100 GB")
            << "{\\rtf1 " + paragraphs.left(1 << 20) << hundredGb
            << QStringLiteral("Cup draw\nCup draw") << kShownRichCharacters + 1
            << kShownRichCharacters;
    }
    void hugeHelpFileIsReadAsFarAsShown() {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(QString, starts);
        QFETCH(qsizetype, characters);
        QFETCH(qsizetype, least);
        if (size > 0) {
            WriteSparse("help.txt", head, off_t(size));
        } else {
            WriteFile("help.txt", head);
        }
        head.clear();
        ModalAnswerer answerer;
        TForm1 form;
        QCOMPARE(answerer.seen, QStringList());
        QTextDocument& document = *form.RichEdit1->document();
        QVERIFY(document.toPlainText().startsWith(starts));
        QVERIFY2(document.characterCount() <= characters,
                 qPrintable(QString::number(document.characterCount())));
        QVERIFY(document.characterCount() >= least);
    }

    // Plain help longer than what is read of it shows just what the whole file would.
    void plainHelpReadInPartShowsWhatTheWholeWould() {
        QByteArray help = testsupport::RandomBytes(3 << 20, 23, false);
        for (qsizetype i = 0; i < help.size(); i += 1 + i % 997) help[i] = "\r\n"[i % 2];
        WriteFile("help.txt", help);
        ModalAnswerer answerer;
        TForm1 form;
        // Raw: toPlainText() would turn the file's no-break spaces into blanks.
        QString shown = form.RichEdit1->document()->toRawText();
        shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        const QString whole = toolkit::ShownText::FromLines(toolkit::ShownText::PlainLines(help));
        QCOMPARE(shown.size(), whole.size());
        QVERIFY(shown == whole);
    }

    void helpFileThatIsNotARegularFile_data() {
        QTest::addColumn<Entry>("entry");
        QTest::newRow("directory") << Entry::Directory;
        QTest::newRow("named pipe") << Entry::Fifo;
        QTest::newRow("link to a device") << Entry::LinkToDevice;
    }
    void helpFileThatIsNotARegularFile() {
        QFETCH(Entry, entry);
        MakeEntry(entry, "help.txt");
        ModalAnswerer answerer;
        TForm1 form;
        QCOMPARE(answerer.seen, QStringList{"         Generator|Cannot open file help.txt."});
        QCOMPARE(form.RichEdit1->toPlainText(), TForm1::BuiltInText().join(QLatin1Char('\n')));
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestTextFileHostile)
#include "unit-textfile-hostile.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps of its history file between writes: when the file must be read again
// before a write, and when what it holds counts as the same lines.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <cstring>

#include "TestSupport.h"
#include "app/HistoryFile.h"
#include "toolkit/files/TextFile.h"

using namespace testsupport;
using app::HistoryFile;

namespace {

const QString kFile = QStringLiteral("lottnum.txt");

struct stat StatOf(const QString& name) {
    struct stat st {};
    if (::stat(QFile::encodeName(name).constData(), &st) != 0) qFatal("no %s", qPrintable(name));
    return st;
}

// Writes `bytes` over the start of the file in place: same inode, the size kept when the
// bytes are as long as what they replace.
void OverwriteInPlace(const QString& name, const QByteArray& bytes) {
    const int fd = ::open(QFile::encodeName(name).constData(), O_WRONLY);
    QVERIFY(fd >= 0);
    QCOMPARE(::pwrite(fd, bytes.constData(), size_t(bytes.size()), 0), ssize_t(bytes.size()));
    ::close(fd);
}

void SetModified(const QString& name, const timespec& when) {
    const timespec times[2] = {{0, UTIME_OMIT}, when};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(name).constData(), times, 0), 0);
}

timespec CoarseNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

bool After(const timespec& a, const timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
}

// Whether a write stores the same bytes for both: what the comparison stands for.
bool StoredAlike(const QByteArray& bytes, const QStringList& lines) {
    return toolkit::TextFile::JoinLines(toolkit::TextFile::SplitLines(bytes)) ==
           toolkit::TextFile::JoinLines(lines);
}

}  // namespace

class TestHistoryFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        WriteFile(kFile, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
    }
    void cleanup() { work_.reset(); }

    void sameLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("same");
        const QStringList two{"01 02", "03 04"};
        QTest::newRow("CR LF") << QByteArray("01 02\r\n03 04\r\n") << two << true;
        QTest::newRow("LF, as an editor saves") << QByteArray("01 02\n03 04\n") << two << true;
        QTest::newRow("lone CR") << QByteArray("01 02\r03 04\r") << two << true;
        QTest::newRow("last line without an end") << QByteArray("01 02\r\n03 04") << two << true;
        QTest::newRow("empty file, no lines") << QByteArray() << QStringList() << true;
        QTest::newRow("empty file, one empty line") << QByteArray() << QStringList{""} << false;
        QTest::newRow("one empty line") << QByteArray("\n") << QStringList{""} << true;
        QTest::newRow("a line more in the list")
            << QByteArray("01 02\r\n") << QStringList{"01 02", ""} << false;
        QTest::newRow("a line more in the file")
            << QByteArray("01 02\r\n03 04\r\n\r\n") << two << false;
        QTest::newRow("a line fewer in the file") << QByteArray("01 02\r\n") << two << false;
        QTest::newRow("one figure changed, same size")
            << QByteArray("01 02\r\n03 05\r\n") << two << false;
        QTest::newRow("lines in another order") << QByteArray("03 04\r\n01 02\r\n") << two << false;
        QTest::newRow("a character beyond a byte is stored as ?")
            << QByteArray("01 ?2\r\n") << QStringList{QStringLiteral("01 \u20ac2")} << true;
        QTest::newRow("but is not any other byte")
            << QByteArray("01 x2\r\n") << QStringList{QStringLiteral("01 \u20ac2")} << false;
        QTest::newRow("a line holding CR LF is stored as two")
            << QByteArray("01 02\n03 04\n") << QStringList{"01 02\r\n03 04"} << true;
        QTest::newRow("a line holding a lone CR is not")
            << QByteArray("01 02\r03 04\r\n") << QStringList{"01 02\r03 04"} << false;
        QTest::newRow("Latin-1 bytes")
            << QByteArray("\xe9\xff\r\n") << QStringList{QStringLiteral("\u00e9\u00ff")} << true;
    }
    void sameLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(bool, same);
        QCOMPARE(HistoryFile::SameLines(bytes, lines), same);
        // The same lines held in a list, as the memo holds them.
        QCOMPARE(HistoryFile::SameLines(toolkit::TextFile::SplitLines(bytes), lines), same);
        QCOMPARE(HistoryFile::SameLines(lines, toolkit::TextFile::SplitLines(bytes)), same);
    }

    // Against the bytes a write stores, over many small files and lists built from them with
    // the changes that keep the stored bytes (another line end, '?' as a wide character, two
    // lines as one holding CR LF) and those that do not.
    void sameLinesIsSameStoredBytes() {
        QRandomGenerator random(20261221);
        const auto pick = [&random](const char* from) {
            return from[random.bounded(int(std::strlen(from)))];
        };
        int same = 0;
        int different = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray bytes;
            for (int n = random.bounded(8); n > 0; --n) bytes += pick("a?\r\n");
            QStringList lines = toolkit::TextFile::SplitLines(bytes);
            for (QString& line : lines) {
                for (QChar& c : line) {
                    if (c == QLatin1Char('?') && random.bounded(2)) c = QChar(0x20ac);
                }
            }
            if (lines.size() >= 2 && random.bounded(3) == 0) {
                const qsizetype i = random.bounded(int(lines.size() - 1));
                const QString next = lines.takeAt(i + 1);
                lines[i] += QStringLiteral("\r\n") + next;
            }
            if (random.bounded(2)) {
                // A change that may or may not alter what is stored.
                const int kind = random.bounded(3);
                if (kind == 0 || lines.isEmpty()) {
                    lines.append(QString(QLatin1Char(pick("a?"))));
                } else if (kind == 1) {
                    lines.removeAt(random.bounded(int(lines.size())));
                } else {
                    lines.last() += QLatin1Char(pick("a\r"));
                }
            }
            const bool expected = StoredAlike(bytes, lines);
            (expected ? same : different)++;
            QVERIFY2(HistoryFile::SameLines(bytes, lines) == expected, bytes.toPercentEncoding());
            QVERIFY2(
                HistoryFile::SameLines(toolkit::TextFile::SplitLines(bytes), lines) == expected,
                bytes.toPercentEncoding());
        }
        // Both answers came up often.
        QVERIFY2(same > 5000 && different > 5000,
                 qPrintable(QStringLiteral("%1 same, %2 different").arg(same).arg(different)));
    }

    // Whether a write must read the file again, after the base was read from it and the file
    // was then left alone or changed by another program. The record is taken under a clock
    // well past the file's times, so that it can be trusted, unless the row says otherwise.
    void mayHaveChanged_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("recentRecord");
        QTest::addColumn<bool>("mayHaveChanged");
        QTest::newRow("left alone") << "none" << false << false;
        QTest::newRow("left alone, recorded within the trusted age of its change")
            << "none" << true << true;
        QTest::newRow("a line added") << "append" << false << true;
        QTest::newRow("same size in place, modification time put back")
            << "in place" << false << true;
        QTest::newRow("replaced by another file of the same size and times")
            << "replaced" << false << true;
        QTest::newRow("removed") << "remove" << false << true;
        QTest::newRow("modification time ahead of the clock") << "future" << false << true;
    }
    void mayHaveChanged() {
        QFETCH(QString, change);
        QFETCH(bool, recentRecord);
        QFETCH(bool, mayHaveChanged);
        const struct stat before = StatOf(kFile);
        if (change == QLatin1String("future")) {
            SetModified(kFile, {before.st_ctim.tv_sec + 7200, 0});
        }
        // A clock an hour past the file's change, or the real one.
        timespec later = StatOf(kFile).st_ctim;
        later.tv_sec += 3600;
        HistoryFile history(recentRecord ? HistoryFile::Clock() : [later] { return later; });
        history.Hold(toolkit::TextFile::ReadLines(kFile), history.See(kFile));

        // Any change from here on bears a later change time than the one recorded, as it
        // does for a file that was last changed a while before it was read.
        QTRY_VERIFY(After(CoarseNow(), StatOf(kFile).st_ctim));
        if (change == QLatin1String("append")) {
            QFile file(kFile);
            QVERIFY(file.open(QIODevice::Append));
            file.write("13 14 15 16 17 18\r\n");
        }
        if (change == QLatin1String("in place")) {
            OverwriteInPlace(kFile, "41 42 43 44 45 46\r\n");
            SetModified(kFile, before.st_mtim);
            const struct stat after = StatOf(kFile);
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_size, before.st_size);
            QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
            QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        }
        if (change == QLatin1String("replaced")) {
            WriteFile(QStringLiteral("new.txt"), "41 42 43 44 45 46\r\n07 08 09 10 11 12\r\n");
            SetModified(QStringLiteral("new.txt"), before.st_mtim);
            QVERIFY(::rename("new.txt", "lottnum.txt") == 0);
            QCOMPARE(StatOf(kFile).st_size, before.st_size);
        }
        if (change == QLatin1String("remove")) QVERIFY(QFile::remove(kFile));

        QCOMPARE(history.MayHaveChanged(kFile), mayHaveChanged);
    }

    // A record says nothing once a read of the file failed, nor after a write: a file just
    // written bears the clock's time.
    void distrustedAndWrittenRecords() {
        timespec later = StatOf(kFile).st_ctim;
        later.tv_sec += 3600;
        HistoryFile history([later] { return later; });
        history.Hold(toolkit::TextFile::ReadLines(kFile), history.See(kFile));
        QVERIFY(!history.MayHaveChanged(kFile));
        history.Distrust();
        QVERIFY(history.MayHaveChanged(kFile));
        QCOMPARE(history.Base(), toolkit::TextFile::ReadLines(kFile));

        const HistoryFile written;
        const HistoryFile::Seen seen = written.See(kFile);
        QVERIFY(seen.look.exists);
        QVERIFY(!seen.trusted);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestHistoryFile)
#include "unit-history-file.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The real editor launcher, with stand-in openers first on PATH.

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "SuiteSupport.h"
#include "toolkit/platform/EditorLauncher.h"

using namespace testsupport;

namespace {

// A stand-in opener: records how many arguments it got and each one on its own line, then
// runs `tail` (shell text of the test's choosing: fail, wait, …).
void WriteStandIn(const QString& path, const QString& record, const QString& tail = {}) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("#!/bin/sh\n"
                              "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '[%s]\\n' "
                              "\"$a\"; done; } > '%1.part'\n"
                              "/bin/mv '%1.part' '%1'\n"
                              "%2\n")
                   .arg(record, tail)
                   .toLocal8Bit());
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                QFileDevice::ExeOwner));
}

QStringList Recorded(const QString& record) {
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A request to open belongs to the application object until it has ended: its last opener has
// finished and any fallback after it has run. Opens `fileName` and returns the request.
QPointer<QObject> OpenTracked(const QString& fileName) {
    const QObjectList before = QCoreApplication::instance()->children();
    toolkit::DesktopEditorLauncher().Open(fileName);
    QObjectList started;
    for (QObject* child : QCoreApplication::instance()->children()) {
        if (!before.contains(child)) started.append(child);
    }
    return started.size() == 1 ? QPointer<QObject>(started.first()) : QPointer<QObject>();
}

// Replaces fd 2 with a file while it lives, to see what a child inherits as its stderr.
class StderrCapture {
public:
    explicit StderrCapture(const QString& path) {
        saved_ = ::dup(2);
        QFile::remove(path);
        file_.setFileName(path);
        if (file_.open(QIODevice::WriteOnly)) ::dup2(file_.handle(), 2);
    }
    ~StderrCapture() { Restore(); }
    void Restore() {
        if (saved_ < 0) return;
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
        file_.close();
    }

private:
    int saved_ = -1;
    QFile file_;
};

}  // namespace

class UnitLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        oldPath_ = qgetenv("PATH");
        bin_ = std::make_unique<QTemporaryDir>();
        QVERIFY(bin_->isValid());
        record_ = bin_->filePath(QStringLiteral("args"));
    }
    void cleanup() {
        qputenv("PATH", oldPath_);
        work_.reset();
        bin_.reset();
    }

    void opensTheFileAsItIsSpelledOnDisk_data();
    void opensTheFileAsItIsSpelledOnDisk();
    void noShellBetweenUsAndTheOpener();
    void fallsBackToGioWhenXdgOpenIsMissing();
    void nothingToStartIsQuiet();
    void failingOpenerIsQuietAndNotWaitedFor();
    void movesOnWhenAnOpenerFails_data();
    void movesOnWhenAnOpenerFails();
    void openerEndIsAwaitedInTheBackground();
    void everyOpenerFailsQuietly();

private:
    void UseStandIns(bool withSystemPath) {
        qputenv("PATH",
                (bin_->path() + (withSystemPath ? QStringLiteral(":") + oldPath_ : QString()))
                    .toLocal8Bit());
    }
    void WorkIn(const QString& folderName) {
        work_ = std::make_unique<TempWorkDir>();
        const QString folder = work_->filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir::setCurrent(folder));
    }

    QByteArray oldPath_;
    std::unique_ptr<QTemporaryDir> bin_;
    std::unique_ptr<TempWorkDir> work_;
    QString record_;
};

void UnitLauncher::opensTheFileAsItIsSpelledOnDisk_data() {
    QTest::addColumn<QString>("onDisk");  // empty: no such file
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    QTest::newRow("saved Matches.txt, asked matches.txt") << "Matches.txt"
                                                          << "matches.txt"
                                                          << "Matches.txt";
    QTest::newRow("same spelling") << "lottnum.txt"
                                   << "lottnum.txt"
                                   << "lottnum.txt";
    QTest::newRow("Lottnum.txt, asked lottnum.txt") << "Lottnum.txt"
                                                    << "lottnum.txt"
                                                    << "Lottnum.txt";
    QTest::newRow("nothing saved yet") << QString() << "matches.txt"
                                       << "matches.txt";
}

void UnitLauncher::opensTheFileAsItIsSpelledOnDisk() {
    QFETCH(QString, onDisk);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    WorkIn(QStringLiteral("club"));
    if (!onDisk.isEmpty()) WriteFile(onDisk, "3 v 1\r\n4 v 2\r\n");
    WriteStandIn(bin_->filePath(QStringLiteral("xdg-open")), record_);
    UseStandIns(true);

    toolkit::DesktopEditorLauncher().Open(asked);
    QTRY_VERIFY(QFile::exists(record_));
    const QString path = QDir::current().absoluteFilePath(expected);
    QCOMPARE(Recorded(record_), QStringList({"1", "[" + path + "]"}));
}

// The folder's path holds what a shell would act on; it must reach the opener unchanged,
// as one argument, and nothing in it may run.
void UnitLauncher::noShellBetweenUsAndTheOpener() {
    const QString folder = QStringLiteral("it's; a $(touch pwned) `touch pwned2` \"club\" & more");
    WorkIn(folder);
    WriteFile(QStringLiteral("Matches.txt"), "1 v 2\r\n");
    WriteStandIn(bin_->filePath(QStringLiteral("xdg-open")), record_);
    UseStandIns(true);

    toolkit::DesktopEditorLauncher().Open(QStringLiteral("matches.txt"));
    QTRY_VERIFY(QFile::exists(record_));
    const QString path = work_->filePath(folder) + QStringLiteral("/Matches.txt");
    QCOMPARE(Recorded(record_), QStringList({"1", "[" + path + "]"}));
    QVERIFY(QFileInfo::exists(path));
    for (const char* stray : {"pwned", "pwned2"}) {
        QVERIFY(!QFile::exists(stray));
        QVERIFY(!QFile::exists(work_->filePath(stray)));
        QVERIFY(!QFile::exists(bin_->filePath(stray)));
    }
}

void UnitLauncher::fallsBackToGioWhenXdgOpenIsMissing() {
    WorkIn(QStringLiteral("club"));
    WriteFile(QStringLiteral("Fixtures.txt"), "Eight Teams\r\n");
    WriteStandIn(bin_->filePath(QStringLiteral("gio")), record_);
    UseStandIns(false);  // only the stand-in gio can be found

    toolkit::DesktopEditorLauncher().Open(QStringLiteral("fixtures.txt"));
    QTRY_VERIFY(QFile::exists(record_));
    QCOMPARE(
        Recorded(record_),
        QStringList({"2", "[open]", "[" + QDir::current().absoluteFilePath("Fixtures.txt") + "]"}));
}

// Neither opener exists: the last fallback may not find a way either, and says nothing.
void UnitLauncher::nothingToStartIsQuiet() {
    WorkIn(QStringLiteral("club"));
    WriteFile(QStringLiteral("Matches.txt"), "1 v 2\r\n");
    UseStandIns(false);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    toolkit::DesktopEditorLauncher().Open(QStringLiteral("matches.txt"));
}

// An opener that fails, complaining on stderr, prints nothing into ours; and Open returns
// while the opener still runs.
void UnitLauncher::failingOpenerIsQuietAndNotWaitedFor() {
    WorkIn(QStringLiteral("club"));
    const QString release = bin_->filePath(QStringLiteral("release"));
    const QString done = bin_->filePath(QStringLiteral("done"));
    WriteStandIn(bin_->filePath(QStringLiteral("xdg-open")), record_,
                 QStringLiteral(
                     "echo 'xdg-open: file does not exist' >&2\n"
                     "i=0; while [ ! -e '%1' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                     "echo 'xdg-open: no method available' >&2\n"
                     ": > '%2'\nexit 2")
                     .arg(release, done));
    UseStandIns(true);
    const QString captured = bin_->filePath(QStringLiteral("stderr"));
    {
        StderrCapture capture(captured);
        toolkit::DesktopEditorLauncher().Open(QStringLiteral("matches.txt"));
        capture.Restore();
        // Back from Open, and the opener is still waiting for its release.
        QTRY_VERIFY(QFile::exists(record_));
        QVERIFY(!QFile::exists(done));
    }
    WriteFile(release, "");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 30000);
    QCOMPARE(ReadFile(captured), QByteArray());
}

// xdg-open as a desktop may leave it: failing with 3 (a path its helper cannot take), dying,
// or not executable; gio opens the file then. An opener that succeeds is the last one tried.
void UnitLauncher::movesOnWhenAnOpenerFails_data() {
    QTest::addColumn<QString>("xdgOpenTail");  // empty: xdg-open is there but not executable
    QTest::addColumn<bool>("gioExpected");
    QTest::newRow("xdg-open exits with 3") << "exit 3" << true;
    QTest::newRow("xdg-open exits with 1") << "exit 1" << true;
    QTest::newRow("xdg-open is killed") << "kill -KILL $$" << true;
    QTest::newRow("xdg-open not executable") << QString() << true;
    QTest::newRow("xdg-open succeeds") << "exit 0" << false;
}

void UnitLauncher::movesOnWhenAnOpenerFails() {
    QFETCH(QString, xdgOpenTail);
    QFETCH(bool, gioExpected);
    const QString folder = QString::fromUtf8("Club Ünïon 2026");
    WorkIn(folder);
    WriteFile(QStringLiteral("Matches.txt"), "1 v 2\r\n");
    const QString xdgRecord = bin_->filePath(QStringLiteral("xdg-args"));
    const QString xdgOpen = bin_->filePath(QStringLiteral("xdg-open"));
    WriteStandIn(xdgOpen, xdgRecord, xdgOpenTail);
    if (xdgOpenTail.isEmpty()) {
        QVERIFY(QFile::setPermissions(xdgOpen, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    WriteStandIn(bin_->filePath(QStringLiteral("gio")), record_);
    UseStandIns(false);

    const QPointer<QObject> request = OpenTracked(QStringLiteral("matches.txt"));
    QVERIFY(request != nullptr);
    const QString path = work_->filePath(folder) + QStringLiteral("/Matches.txt");
    if (gioExpected) {
        QTRY_VERIFY(QFile::exists(record_));
        QCOMPARE(Recorded(record_), QStringList({"2", "[open]", "[" + path + "]"}));
    } else {
        QTRY_VERIFY(QFile::exists(xdgRecord));
        QCOMPARE(Recorded(xdgRecord), QStringList({"1", "[" + path + "]"}));
        // Once the request has ended, a wrong hand-over would have run.
        QTRY_VERIFY_WITH_TIMEOUT(request.isNull(), 30000);
        QVERIFY(!QFile::exists(record_));
    }
}

// xdg-open fails only after a while (as when it waits on a desktop helper): Open has long
// returned, and gio gets its turn once xdg-open has ended, not before.
void UnitLauncher::openerEndIsAwaitedInTheBackground() {
    WorkIn(QStringLiteral("club"));
    WriteFile(QStringLiteral("Fixtures.txt"), "Eight Teams\r\n");
    const QString xdgRecord = bin_->filePath(QStringLiteral("xdg-args"));
    const QString xdgEnding = bin_->filePath(QStringLiteral("xdg-ending"));
    const QString gioSaw = bin_->filePath(QStringLiteral("gio-saw"));
    const QString release = bin_->filePath(QStringLiteral("release"));
    // The slow opener works until the test releases it (a minute at most), then marks its end.
    WriteStandIn(
        bin_->filePath(QStringLiteral("xdg-open")), xdgRecord,
        QStringLiteral(
            "i=0; while [ ! -e '%1' ] && [ $i -lt 1200 ]; do /bin/sleep 0.05; i=$((i+1)); done\n"
            ": > '%2'\nexit 3")
            .arg(release, xdgEnding));
    // gio notes whether xdg-open was already ending when gio started.
    WriteStandIn(bin_->filePath(QStringLiteral("gio")), record_,
                 QStringLiteral("if [ -e '%1' ]; then echo after; else echo before; fi > '%2'")
                     .arg(xdgEnding, gioSaw));
    UseStandIns(false);

    toolkit::DesktopEditorLauncher().Open(QStringLiteral("Fixtures.txt"));
    QTRY_VERIFY(QFile::exists(xdgRecord));
    // Open has returned while xdg-open still works; the launcher has seen events since.
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(record_));  // xdg-open has not ended yet
    WriteFile(release, "");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record_), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(ReadFile(gioSaw), QByteArray("after\n"), 30000);
    QCOMPARE(
        Recorded(record_),
        QStringList({"2", "[open]", "[" + QDir::current().absoluteFilePath("Fixtures.txt") + "]"}));
}

// Both openers fail, complaining: each is tried once, in order, and nothing reaches our
// stderr or the message log; the last fallback finds no way on this platform and is quiet too.
void UnitLauncher::everyOpenerFailsQuietly() {
    WorkIn(QStringLiteral("club"));
    WriteFile(QStringLiteral("Matches.txt"), "1 v 2\r\n");
    const QString order = bin_->filePath(QStringLiteral("order"));
    WriteStandIn(
        bin_->filePath(QStringLiteral("xdg-open")), bin_->filePath("xdg-args"),
        QStringLiteral("echo xdg-open >> '%1'\necho 'xdg-open: no method' >&2\nexit 3").arg(order));
    WriteStandIn(
        bin_->filePath(QStringLiteral("gio")), record_,
        QStringLiteral("echo gio >> '%1'\necho 'gio: cannot open' >&2\nexit 1").arg(order));
    UseStandIns(false);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    const QString captured = bin_->filePath(QStringLiteral("stderr"));
    {
        StderrCapture capture(captured);
        const QPointer<QObject> request = OpenTracked(QStringLiteral("matches.txt"));
        QVERIFY(request != nullptr);
        QTRY_COMPARE(ReadFile(order), QByteArray("xdg-open\ngio\n"));
        // The request ends once the fallback after gio has run.
        QTRY_VERIFY_WITH_TIMEOUT(request.isNull(), 30000);
        capture.Restore();
    }
    QCOMPARE(ReadFile(order), QByteArray("xdg-open\ngio\n"));
    QCOMPARE(ReadFile(captured), QByteArray());
}

PAIRWICK_TEST_MAIN(UnitLauncher)
#include "unit-launcher.moc"

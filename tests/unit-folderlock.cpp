// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that keeps one program per folder: held once, refused while held, given back on
// destruction, and taken over from a process that is gone; whatever a power cut, a sync tool
// or a user left in the lock's place is taken over, and a full disk keeps a second program
// out as well.

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <csignal>
#include <memory>
#include <optional>

#include "SuiteSupport.h"
#include "app/ProgramNames.h"
#include "toolkit/files/FolderLock.h"

using namespace testsupport;
using toolkit::FolderLock;

// The names the program locks its folder by: the holders the tests start are called so.
const FolderLock::Names& kNames = app::kFolderLockNames;

namespace {

// What older versions wrote into the lock file: process id, program, host.
QByteArray HolderLines(qint64 pid) {
    return QByteArray::number(pid) + "\npairwick\n" + QSysInfo::machineHostName().toUtf8() + '\n';
}

// The id of a process that has ended.
qint64 DeadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What a lock on FOLDER gets when it is taken; it is let go at once.
FolderLock::Result TakeOnce(const QString& folder) {
    FolderLock lock(folder, kNames);
    return lock.Take();
}

}  // namespace

class TestFolderLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() {
        if (holder_ > 0) {
            ::kill(holder_, SIGKILL);
            ::waitpid(holder_, nullptr, 0);
            holder_ = -1;
        }
        if (named_.state() != QProcess::NotRunning) {
            named_.kill();
            named_.waitForFinished();
        }
        if (!mounted_.isEmpty()) {
            ::umount2(QFile::encodeName(mounted_).constData(), MNT_DETACH);
            mounted_.clear();
        }
        work_.reset();
    }

    void secondLockInTheFolderIsRefusedUntilTheFirstGoes() {
        const QString lockFile = work_->filePath(kNames.file);
        std::optional<FolderLock> first(std::in_place, work_->path(), kNames);
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QVERIFY(QFile::exists(lockFile));
        QCOMPARE(TakeOnce(work_->path()), FolderLock::Result::Busy);
        // The refused one took nothing away.
        QVERIFY(QFile::exists(lockFile));
        QTemporaryDir elsewhere;
        FolderLock other(elsewhere.path(), kNames);
        QCOMPARE(other.Take(), FolderLock::Result::Held);
        first.reset();
        QVERIFY(!QFile::exists(lockFile));
        QCOMPARE(TakeOnce(work_->path()), FolderLock::Result::Held);
    }

    // The lock file and the holder it names are the program's own: a holder named in the file
    // counts only while it runs under the program's name, and the file names this program.
    void lockGoesByTheNamesItIsGiven_data() {
        QTest::addColumn<QString>("running");  // the live process in the folder the file names
        QTest::addColumn<bool>("busy");
        QTest::newRow("holder of the given name") << "other" << true;
        QTest::newRow("holder of another name") << "pairwick" << false;
    }
    void lockGoesByTheNamesItIsGiven() {
        QFETCH(QString, running);
        QFETCH(bool, busy);
        const FolderLock::Names names{QStringLiteral(".other.lock"), QByteArray("other")};
        const QString file = work_->filePath(names.file);
        QVERIFY(StartNamed(running, work_->path()));
        WriteFile(file, HolderLines(named_.processId()));
        FolderLock lock(work_->path(), names);
        QCOMPARE(lock.Take(), busy ? FolderLock::Result::Busy : FolderLock::Result::Held);
        QVERIFY(!QFile::exists(work_->filePath(kNames.file)));
        if (busy) return;
        const QList<QByteArray> holder = ReadFile(file).split('\n');
        QCOMPARE(holder.value(0), QByteArray::number(qint64(::getpid())));
        QCOMPARE(holder.value(1), QByteArray("other"));
    }

    void lockOfAProcessThatIsGoneIsTakenOver() {
        // A child takes the lock and dies without letting it go, as a killed program does.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto* lock = new FolderLock(work_->path(), kNames);
            ::_exit(lock->Take() == FolderLock::Result::Held ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(work_->filePath(kNames.file)));
        QCOMPARE(TakeOnce(work_->path()), FolderLock::Result::Held);
    }

    void lockOfAFolderMadeAgainIsLeftToItsNewHolder() {
        const QString folder = work_->filePath(QStringLiteral("league"));
        QVERIFY(QDir().mkdir(folder));
        std::optional<FolderLock> first(std::in_place, folder, kNames);
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkdir(folder));
        // Another program starts in the folder made again and holds it.
        HoldInChild(folder);
        if (QTest::currentTestFailed()) return;
        first.reset();
        QVERIFY2(QFile::exists(folder + QLatin1Char('/') + kNames.file),
                 "the first program took away the new holder's lock");
    }

    void folderWithoutRoomForALockRunsUnlocked() {
        // No lock can be made where the folder is gone: the program runs as it always did,
        // and its file commands report their errors.
        QCOMPARE(TakeOnce(work_->filePath(QStringLiteral("gone"))), FolderLock::Result::Unlocked);
    }

    // What stands in the lock's place when a program starts, and whether it keeps the
    // program out. Only a live Pairwick holding the folder does; everything else is taken
    // over, and the one who took it over then holds the folder as any holder does.
    void lockFoundInTheFolder_data() {
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("busy");
        QTest::newRow("empty file") << "empty" << false;
        QTest::newRow("garbage") << "garbage" << false;
        QTest::newRow("holder that is gone") << "dead" << false;
        QTest::newRow("holder's id now another program's") << "other program" << false;
        QTest::newRow("Pairwick of another folder") << "elsewhere" << false;
        QTest::newRow("holder of another host") << "other host" << false;
        QTest::newRow("empty folder") << "empty folder" << false;
        QTest::newRow("folder with files") << "folder" << false;
        QTest::newRow("dangling symbolic link") << "dangling" << false;
        QTest::newRow("symbolic link to a file") << "link" << false;
        QTest::newRow("pipe") << "pipe" << false;
        QTest::newRow("live Pairwick holding the folder") << "holder" << true;
        QTest::newRow("live older Pairwick named in the file") << "older" << true;
    }
    void lockFoundInTheFolder() {
        QFETCH(QString, found);
        QFETCH(bool, busy);
        const QString lock = work_->filePath(kNames.file);
        const QByteArray path = QFile::encodeName(lock);
        const QString target = other_.filePath(QStringLiteral("target"));
        if (found == "empty") {
            WriteFile(lock, {});
        } else if (found == "garbage") {
            static const char kGarbage[] =
                "\x00\xff"
                "99999999999999999999\n\x01";
            WriteFile(lock, QByteArray(kGarbage, sizeof kGarbage - 1).repeated(200));
        } else if (found == "dead") {
            WriteFile(lock, HolderLines(DeadPid()));
        } else if (found == "other program") {
            QVERIFY(StartNamed(QStringLiteral("sleep"), work_->path()));
            WriteFile(lock, HolderLines(named_.processId()));
        } else if (found == "elsewhere") {
            QVERIFY(StartNamed(QStringLiteral("pairwick"), other_.path()));
            WriteFile(lock, HolderLines(named_.processId()));
        } else if (found == "other host") {
            QVERIFY(StartNamed(QStringLiteral("pairwick"), work_->path()));
            WriteFile(lock, QByteArray::number(named_.processId()) + "\npairwick\nnot-" +
                                QSysInfo::machineHostName().toUtf8() + '\n');
        } else if (found == "empty folder") {
            QVERIFY(QDir().mkdir(lock));
        } else if (found == "folder") {
            QVERIFY(QDir().mkdir(lock));
            WriteFile(lock + QStringLiteral("/notes.txt"), "kept\r\n");
        } else if (found == "dangling") {
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
        } else if (found == "link") {
            WriteFile(target, "01 02 03 04 05 06\r\n");
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
        } else if (found == "pipe") {
            QCOMPARE(::mkfifo(path.constData(), 0644), 0);
        } else if (found == "holder") {
            HoldInChild(work_->path());
            if (QTest::currentTestFailed()) return;
        } else if (found == "older") {
            QVERIFY(StartNamed(QStringLiteral("pairwick"), work_->path()));
            WriteFile(lock, HolderLines(named_.processId()));
        }
        const QByteArray before = QFileInfo(lock).isFile() ? ReadFile(lock) : QByteArray();

        std::optional<FolderLock> first(std::in_place, work_->path(), kNames);
        if (busy) {
            QCOMPARE(first->Take(), FolderLock::Result::Busy);
            first.reset();
            QCOMPARE(ReadFile(lock), before);
            return;
        }
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QCOMPARE(TakeOnce(work_->path()), FolderLock::Result::Busy);
        // Nothing that was the user's is gone or changed, and no link was followed.
        if (found == "folder") QCOMPARE(ReadFile(lock + QStringLiteral("/notes.txt")), "kept\r\n");
        if (found == "dangling") QVERIFY(!QFile::exists(target));
        if (found == "link") QCOMPARE(ReadFile(target), "01 02 03 04 05 06\r\n");
        first.reset();
        QCOMPARE(TakeOnce(work_->path()), FolderLock::Result::Held);
    }

    // A folder its user may read but not write: no lock file can be made, and the folder is
    // held all the same, so a second program there is kept out too.
    void folderThatCannotBeWrittenIsHeldAllTheSame() {
        if (::geteuid() != 0) QSKIP("needs root, to run as a user who may not write the folder");
        const QByteArray folder = QFile::encodeName(work_->path());
        QCOMPARE(::chmod(folder.constData(), 0555), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            FolderLock first(work_->path(), kNames);
            if (first.Take() != FolderLock::Result::Held) ::_exit(3);
            FolderLock second(work_->path(), kNames);
            ::_exit(second.Take() == FolderLock::Result::Busy ? 0 : 4);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        ::chmod(folder.constData(), 0700);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!QFile::exists(work_->filePath(kNames.file)));
    }

    // A full disk: no room for the lock's bytes, or none even for the lock file. The first
    // program still holds the folder, and a second is kept out.
    void fullDiskKeepsASecondProgramOut_data() {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("fileMade");
        QTest::newRow("no room for bytes") << "size=64k" << true;
        QTest::newRow("no room for a file") << "size=64k,nr_inodes=8" << false;
    }
    void fullDiskKeepsASecondProgramOut() {
        QFETCH(QString, options);
        QFETCH(bool, fileMade);
        const QString disk = work_->filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkdir(disk));
        if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0,
                    options.toLatin1().constData()) != 0) {
            QSKIP("mounting a small file system is not permitted here");
        }
        mounted_ = disk;
        // Filled up with bytes and, where no file is to fit either, with empty files.
        QFile fill(disk + QStringLiteral("/fill"));
        QVERIFY(fill.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (fill.write(block) == block.size() && fill.flush()) {
        }
        fill.close();
        for (int i = 0;
             !fileMade && QFile(disk + QStringLiteral("/f%1").arg(i)).open(QIODevice::WriteOnly);
             ++i) {
        }
        QVERIFY(fill.open(QIODevice::Append));
        QVERIFY2(fill.write("x") != 1 || !fill.flush(), "the file system is not full");
        fill.close();
        QCOMPARE(QFile(disk + QStringLiteral("/one-more")).open(QIODevice::WriteOnly), fileMade);
        QFile::remove(disk + QStringLiteral("/one-more"));

        std::optional<FolderLock> first(std::in_place, disk, kNames);
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QCOMPARE(QFile::exists(disk + QLatin1Char('/') + kNames.file), fileMade);
        QCOMPARE(TakeOnce(disk), FolderLock::Result::Busy);
        // And from another process, as a second start is.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            FolderLock second(disk, kNames);
            ::_exit(second.Take() == FolderLock::Result::Busy ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 "a second program took the folder beside the first");
        first.reset();
        QCOMPARE(TakeOnce(disk), FolderLock::Result::Held);
    }

private:
    // Starts a child that takes the lock on FOLDER, as a running program has, and holds it
    // until the case ends; the case fails unless the child holds it.
    void HoldInChild(const QString& folder) {
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        holder_ = ::fork();
        if (holder_ == 0) {
            auto* lock = new FolderLock(folder, kNames);
            const char held = lock->Take() == FolderLock::Result::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);  // a child that ends without an answer ends the read
        char held = 0;
        const ssize_t got = holder_ > 0 ? ::read(ready[0], &held, 1) : 0;
        ::close(ready[0]);
        QVERIFY(holder_ > 0);
        QCOMPARE(got, ssize_t(1));
        QCOMPARE(held, 'y');
    }

    // Starts a copy of sleep under NAME, working in FOLDER, as a stand-in for a process of
    // that name.
    bool StartNamed(const QString& name, const QString& folder) {
        const QString program = bin_.filePath(name);
        if (!QFile::exists(program) && !QFile::copy(QStringLiteral("/bin/sleep"), program))
            return false;
        named_.setWorkingDirectory(folder);
        named_.start(program, {QStringLiteral("600")});
        return named_.waitForStarted();
    }

    std::unique_ptr<TempWorkDir> work_;
    QTemporaryDir other_;
    QTemporaryDir bin_;
    QProcess named_;
    pid_t holder_ = -1;
    QString mounted_;
};

PAIRWICK_TEST_MAIN(TestFolderLock)
#include "unit-folderlock.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The lock that keeps one program per folder: held once, refused while held, given back on
// destruction, and taken over from a process that is gone.

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <memory>
#include <optional>

#include "TestSupport.h"
#include "toolkit/FolderLock.h"

using namespace testsupport;
using toolkit::FolderLock;

class TestFolderLock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    void cleanup() { work_.reset(); }

    void secondLockInTheFolderIsRefusedUntilTheFirstGoes() {
        const QString lockFile = work_->filePath(FolderLock::kFileName);
        std::optional<FolderLock> first(work_->path());
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QVERIFY(QFile::exists(lockFile));
        {
            FolderLock second(work_->path());
            QCOMPARE(second.Take(), FolderLock::Result::Busy);
        }
        // The refused one took nothing away.
        QVERIFY(QFile::exists(lockFile));
        QTemporaryDir elsewhere;
        FolderLock other(elsewhere.path());
        QCOMPARE(other.Take(), FolderLock::Result::Held);
        first.reset();
        QVERIFY(!QFile::exists(lockFile));
        FolderLock third(work_->path());
        QCOMPARE(third.Take(), FolderLock::Result::Held);
    }

    void lockOfAProcessThatIsGoneIsTakenOver() {
        // A child takes the lock and dies without letting it go, as a killed program does.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto* lock = new FolderLock(work_->path());
            ::_exit(lock->Take() == FolderLock::Result::Held ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        QVERIFY(QFile::exists(work_->filePath(FolderLock::kFileName)));
        FolderLock next(work_->path());
        QCOMPARE(next.Take(), FolderLock::Result::Held);
    }

    void lockOfAFolderMadeAgainIsLeftToItsNewHolder() {
        const QString folder = work_->filePath(QStringLiteral("league"));
        QVERIFY(QDir().mkdir(folder));
        std::optional<FolderLock> first(folder);
        QCOMPARE(first->Take(), FolderLock::Result::Held);
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkdir(folder));
        // Another program starts in the folder made again and holds it.
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            auto* lock = new FolderLock(folder);
            const char held = lock->Take() == FolderLock::Result::Held ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            ::pause();
            ::_exit(0);
        }
        char held = 0;
        QCOMPARE(::read(ready[0], &held, 1), ssize_t(1));
        QCOMPARE(held, 'y');
        first.reset();
        const bool kept = QFile::exists(folder + QLatin1Char('/') + FolderLock::kFileName);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        QVERIFY2(kept, "the first program took away the new holder's lock");
    }

    void folderWithoutRoomForALockRunsUnlocked() {
        // No lock can be made where the folder is gone: the program runs as it always did,
        // and its file commands report their errors.
        FolderLock lock(work_->filePath(QStringLiteral("gone")));
        QCOMPARE(lock.Take(), FolderLock::Result::Unlocked);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
};

PAIRWICK_TEST_MAIN(TestFolderLock)
#include "unit-folderlock.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <cerrno>

namespace toolkit {

namespace {

// A file in the lock's place may be replaced by another start while it is looked at; each
// such turn removes one thing in the way, so a few turns always end.
constexpr int kAttempts = 8;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes an exclusive kernel lock without waiting: 1 taken, 0 held by another, -1 no locks here.
int TryLock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    return errno == EWOULDBLOCK ? 0 : -1;
}

// Whether the holder the lock file names is a live process called `program` of this machine
// working in this folder. Older versions held the folder by the file alone, without a kernel
// lock; a holder that is gone, another program that now has its process id, the same program
// in another folder or the holder of another host hold nothing here.
bool NamesLiveHolder(int fd, const struct stat& folder, const QByteArray& program) {
    char bytes[512];
    const ssize_t size = ::pread(fd, bytes, sizeof bytes, 0);
    if (size <= 0) return false;
    const QList<QByteArray> lines = QByteArray(bytes, size).split('\n');
    bool number = false;
    const qint64 pid = lines.value(0).toLongLong(&number);
    if (!number || pid <= 0 || pid == ::getpid()) return false;
    const QByteArray host = lines.value(2);
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8()) return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    QFile comm(QString::fromLatin1(proc + "/comm"));
    if (!comm.open(QIODevice::ReadOnly) || comm.read(64).trimmed() != program) return false;
    struct stat cwd {};
    return ::stat(proc + "/cwd", &cwd) == 0 && SameFile(cwd, folder);
}

// Writes who holds the lock, in the form older versions read. A full disk may keep it from
// being written; the kernel's lock holds all the same.
void WriteHolder(int fd, const QByteArray& program) {
    const QByteArray holder = QByteArray::number(qint64(::getpid())) + '\n' + program + '\n' +
                              QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, holder.constData(), holder.size(), 0);
}

}  // namespace

FolderLock::FolderLock(const QString& folder, const Names& names)
    : folder_(folder), file_(QFile::encodeName(names.file)), program_(names.program) {}

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::Release() {
    if (lockFd_ >= 0) {
        // The file is removed while it is still locked, and only where the name in this
        // folder is still this file: the folder is known by its open handle, so a folder
        // deleted and made again, with another program's lock in it, is never touched.
        struct stat mine {
        }, named{};
        if (ownsFile_ && ::fstat(lockFd_, &mine) == 0 &&
            ::fstatat(folderFd_, file_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(mine, named)) {
            ::unlinkat(folderFd_, file_.constData(), 0);
        }
        ::close(lockFd_);
        lockFd_ = -1;
    }
    if (folderFd_ >= 0) {
        ::close(folderFd_);
        folderFd_ = -1;
    }
    ownsFile_ = false;
}

FolderLock::Result FolderLock::Take() {
    Release();
    folderFd_ = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) return Result::Unlocked;
    struct stat folder {};
    ::fstat(folderFd_, &folder);
    // The folder's own lock first: held, it also makes each step below the only one of its
    // kind in this folder, so no two starts take away what the other just made.
    const int folderLock = TryLock(folderFd_);
    if (folderLock == 0) {
        Release();
        return Result::Busy;
    }
    const auto busy = [this] {
        Release();
        return Result::Busy;
    };
    const auto withoutFile = [&, this] {
        // No lock file can be had: the folder's lock alone keeps a second program out. Where
        // there is none either, the folder is one that cannot be written.
        if (folderLock == 1) return Result::Held;
        Release();
        return Result::Unlocked;
    };

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat found {};
        const bool exists =
            ::fstatat(folderFd_, file_.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
        if (exists && S_ISDIR(found.st_mode)) {
            // An empty folder is removed; one that holds anything is locked as it stands.
            if (::unlinkat(folderFd_, file_.constData(), AT_REMOVEDIR) == 0 || errno == ENOENT)
                continue;
            const int fd = ::openat(folderFd_, file_.constData(),
                                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat opened {};
            if (::fstat(fd, &opened) != 0 || !SameFile(opened, found)) {
                ::close(fd);
                continue;
            }
            lockFd_ = fd;
            const int taken = TryLock(lockFd_);
            if (taken == 0) return busy();
            if (taken < 0) return withoutFile();
            return Result::Held;
        }
        if (exists && !S_ISREG(found.st_mode)) {
            // A symbolic link (never followed: it could point at any file), a pipe, a socket:
            // no lock, and nothing of the user's is lost when it goes.
            ::unlinkat(folderFd_, file_.constData(), 0);
            continue;
        }
        const int fd = ::openat(folderFd_, file_.constData(),
                                O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO) continue;
            // Read-only file system, a folder we may not write, no room for a file.
            return withoutFile();
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        const int taken = TryLock(fd);
        if (taken == 0) {
            ::close(fd);
            return busy();
        }
        // The file locked must still be the one of that name: a holder that ended may have
        // removed it between the open and the lock.
        struct stat named {};
        if (::fstatat(folderFd_, file_.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !SameFile(named, opened)) {
            ::close(fd);
            continue;
        }
        lockFd_ = fd;
        ownsFile_ = true;
        if (NamesLiveHolder(lockFd_, folder, program_)) {
            ownsFile_ = false;
            return busy();
        }
        // A file linked under other names too is someone's file: it is locked, not written.
        // Where the file system has no locks, the file naming this program is the lock, the
        // one that older versions hold as well.
        if (opened.st_nlink == 1) WriteHolder(lockFd_, program_);
        return Result::Held;
    }
    return withoutFile();
}

}  // namespace toolkit

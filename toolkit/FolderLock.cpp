// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FolderLock.h"

#include <QCoreApplication>

namespace toolkit {

namespace {

// A lock given up without letting go stays here until the process ends (and stays reachable,
// so that a leak checker does not count it).
QLockFile* volatile g_abandoned = nullptr;

}  // namespace

FolderLock::FolderLock(const QString& folder)
    : lock_(std::make_unique<QLockFile>(folder + QLatin1Char('/') + QLatin1String(kFileName))) {
    // Only a dead holder makes a lock stale, never its age: a program may run for weeks.
    lock_->setStaleLockTime(0);
}

FolderLock::~FolderLock() {
    if (!lock_->isLocked()) return;
    qint64 pid = 0;
    QString host, application;
    if (!lock_->getLockInfo(&pid, &host, &application) ||
        pid != QCoreApplication::applicationPid()) {
        // Letting go would remove the file by its name, whoever it now belongs to; the lock
        // is kept, unused, until the process ends.
        g_abandoned = lock_.release();
    }
}

FolderLock::Result FolderLock::Take() {
    if (lock_->tryLock(0)) return Result::Held;
    return lock_->error() == QLockFile::LockFailedError ? Result::Busy : Result::Unlocked;
}

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/FolderLock.h"

namespace toolkit {

FolderLock::FolderLock(const QString& folder)
    : lock_(folder + QLatin1Char('/') + QLatin1String(kFileName)) {
    // Only a dead holder makes a lock stale, never its age: a program may run for weeks.
    lock_.setStaleLockTime(0);
}

FolderLock::Result FolderLock::Take() {
    if (lock_.tryLock(0)) return Result::Held;
    return lock_.error() == QLockFile::LockFailedError ? Result::Busy : Result::Unlocked;
}

}  // namespace toolkit

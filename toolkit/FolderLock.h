// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace toolkit {

// One program per working folder: a lock on a hidden file in the folder, held from before
// the first file is read until the program has written its last file. Two programs on one
// history would each write back their own memo, and the later one would erase what the
// other saved.
//
// The lock is a QLockFile: it names the holder's process, so a lock left by a process that
// died (killed, crashed) is taken over. It is let go when the object goes, which is on every
// orderly end of the program. A lock file that is no longer ours (the folder was deleted and
// made again, and another program locked it) is left alone.
class FolderLock {
public:
    enum class Result {
        Held,      // this program holds the folder
        Busy,      // another running program holds it
        Unlocked,  // no lock can be made here (a folder we may not write): run without one
    };

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result Take();

    static constexpr auto kFileName = ".pairwick.lock";
    // The text of the error box of a second start in a held folder.
    static constexpr auto kBusyMessage = "Pairwick is already running in this folder";

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace toolkit

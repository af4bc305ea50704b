// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace toolkit {

// One program per working folder, held from before the first file is read until the program
// has written its last file. Two programs on one history would each write back their own
// memo, and the later one would erase what the other saved.
//
// The lock is a kernel lock (flock) on the folder itself and on the hidden file
// `.pairwick.lock` in it. The kernel lets both go when the process ends in any way (killed,
// crashed, power cut), so what the file holds never decides who holds the folder, and taking
// the lock writes nothing: a full disk takes it as any other does. The folder's lock keeps a
// second program out where the file cannot be made (a disk without room for one more file);
// the file's lock does where a file system has no locks on folders (some network file
// systems). The file names its holder (process id, program, host, the form older Pairwick
// versions wrote), for people and for those versions: a holder it names counts only while it
// is a live Pairwick of this machine working in this folder.
//
// Whatever else stands in the file's place is taken over: an empty file or one of garbage; a
// symbolic link (removed, never followed) or another special file; an empty folder (removed).
// A folder that holds files is locked as it stands and left as it was, files and all.
//
// The lock is let go when the object goes. The file is removed then, unless it is no longer
// ours (the folder was deleted and made again, and another program holds the new one).
class FolderLock {
public:
    enum class Result {
        Held,      // this program holds the folder
        Busy,      // a running Pairwick holds it
        Unlocked,  // the folder cannot be opened, or has neither room nor locks: run without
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
    void Release();

    QString folder_;
    int folderFd_ = -1;  // the folder, open while the lock is held
    int lockFd_ = -1;    // the lock file (or the folder standing in its place)
    bool ownsFile_ = false;
};

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// One program per working folder, held from before the first file is read until the program
// has written its last file. Two programs on one history would each write back their own
// memo, and the later one would erase what the other saved.
//
// The lock is a kernel lock (flock) on the folder itself and on a lock file in it, named by
// the program (a hidden one). The kernel lets both go when the process ends in any way (killed,
// crashed, power cut), so what the file holds never decides who holds the folder, and taking
// the lock writes nothing: a full disk takes it as any other does. The folder's lock keeps a
// second program out where the file cannot be made (a disk without room for one more file);
// the file's lock does where a file system has no locks on folders (some network file
// systems). The file names its holder (process id, program, host, the form older versions of
// the program wrote), for people and for those versions: a holder it names counts only while
// it is a live process of the program on this machine working in this folder.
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
        Busy,      // a running program of the same name holds it
        Unlocked,  // the folder cannot be opened, or has neither room nor locks: run without
    };

    // The lock file's name in the folder, and the program's name as the process list shows
    // it (and as the file names the holder).
    struct Names {
        QString file;
        QByteArray program;
    };

    FolderLock(const QString& folder, const Names& names);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result Take();

private:
    void Release();

    QString folder_;
    QByteArray file_;     // the lock file's name, encoded for the file system
    QByteArray program_;  // the holder's name in the file and in the process list
    int folderFd_ = -1;   // the folder, open while the lock is held
    int lockFd_ = -1;     // the lock file (or the folder standing in its place)
    bool ownsFile_ = false;
};

}  // namespace toolkit

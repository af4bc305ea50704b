// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <ctime>
#include <functional>

namespace app {

// What the window knows of its history file between its reads and writes: the lines it last
// read from the file or wrote to it (the base), and how the file looked on disk when those
// lines were read (device, inode, size, modification and change times).
//
// Before a write of the memo, the window asks whether another program may have changed the
// file since. Reading and comparing a long history costs as much as writing it, so the file is
// read again only when its look now differs from the one recorded with the base, or when that
// record cannot be trusted. File times advance in ticks (milliseconds on most Linux file
// systems, two seconds on FAT), so a file changed less than kTrustedAge before its look was
// taken may be changed again within the same tick, in place and to the same size, and look
// the same afterwards: such a record is never trusted, and neither is one taken of a file the
// window has just written. Every change of a file's bytes or times sets its change time to the
// clock, so an editor that puts the modification time back is still seen.
class HistoryFile {
public:
    // How a file looks from outside, as stat(2) gives it; `exists` false for no regular file.
    struct Look {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Look& other) const;
    };
    // A look and whether it can stand for the file's content until the look changes.
    struct Seen {
        Look look;
        bool trusted = false;
    };

    static constexpr int kTrustedAge = 3;  // seconds

    // The wall clock, CLOCK_REALTIME; tests give another.
    using Clock = std::function<timespec()>;
    explicit HistoryFile(Clock now = {});

    // The file under `path` (a name in the working folder, as TextFile resolves it) as it looks
    // now. Taken before the file is read, so that a change during the read shows later.
    Seen See(const QString& path) const;

    // The lines last read or written, with the look of the file taken before they were read;
    // without one (after a write, or before any read) the next write reads the file.
    void Hold(const QStringList& lines, const Seen& seen);
    void Hold(const QStringList& lines) { Hold(lines, Seen()); }
    const QStringList& Base() const { return base_; }
    // Keeps the base, but the next write reads the file (a read of it failed).
    void Distrust() { seen_ = {}; }

    // False only when the file under `path` still looks as it did, in a trusted record, when
    // the base was read from it: then it holds the base's lines.
    bool MayHaveChanged(const QString& path) const;

    // Whether `bytes`, read as a history, hold the same lines as `lines` as a write stores
    // them: whatever line ends the file uses (CR LF, LF, CR), and with '?' for every character
    // a single byte cannot hold.
    static bool SameLines(QByteArrayView bytes, const QStringList& lines);
    // Whether the two lists of lines are stored as the same bytes.
    static bool SameLines(const QStringList& a, const QStringList& b);

private:
    Clock now_;
    QStringList base_;
    Seen seen_;
};

}  // namespace app

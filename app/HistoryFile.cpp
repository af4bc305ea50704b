// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryFile.h"

#include <sys/stat.h>

#include <QFile>
#include <algorithm>
#include <cstring>
#include <utility>

#include "toolkit/files/TextFile.h"

namespace app {

namespace {

timespec WallClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

bool SameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether `t` lies at least `seconds` before `now`.
bool OlderBy(const timespec& t, const timespec& now, int seconds) {
    const time_t limit = now.tv_sec - seconds;
    return t.tv_sec < limit || (t.tv_sec == limit && t.tv_nsec <= now.tv_nsec);
}

// A run of the bytes a write stores for some lines: single bytes, or characters, each stored
// as itself when a byte holds it and as '?' otherwise.
struct Piece {
    const char* bytes = nullptr;
    const QChar* chars = nullptr;
    qsizetype size = 0;

    char16_t At(qsizetype i) const {
        const char16_t c = bytes != nullptr ? char16_t(uchar(bytes[i])) : chars[i].unicode();
        return c <= 0xFF ? c : u'?';
    }
    void Skip(qsizetype n) {
        if (bytes != nullptr) {
            bytes += n;
        } else {
            chars += n;
        }
        size -= n;
    }
};

constexpr char kLineEnd[] = "\r\n";

// Whether the first `n` stored bytes of two runs are equal.
bool SameStart(const Piece& a, const Piece& b, qsizetype n) {
    if (a.bytes != nullptr && b.bytes != nullptr) return std::memcmp(a.bytes, b.bytes, n) == 0;
    // Equal as text means equal as stored; only characters beyond a byte need a second look.
    if (a.chars != nullptr && b.chars != nullptr) {
        if (a.chars == b.chars || QStringView(a.chars, n) == QStringView(b.chars, n)) return true;
    } else {
        const Piece& latin1 = a.bytes != nullptr ? a : b;
        const Piece& wide = a.bytes != nullptr ? b : a;
        if (QLatin1StringView(latin1.bytes, n) == QStringView(wide.chars, n)) return true;
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (a.At(i) != b.At(i)) return false;
    }
    return true;
}

// The bytes of a file as its lines are stored: each line as it is, then CR LF, whichever of
// CR LF, LF and CR ended it in the file (TextFile's reading rules).
class FilePieces {
public:
    explicit FilePieces(QByteArrayView bytes) : data_(bytes.data()), size_(bytes.size()) {}
    bool Next(Piece& piece) {
        if (lineEnd_) {
            lineEnd_ = false;
            piece = {kLineEnd, nullptr, 2};
            return true;
        }
        if (at_ >= size_) return false;
        qsizetype i = at_;
        while (i < size_ && data_[i] != '\r' && data_[i] != '\n') ++i;
        piece = {data_ + at_, nullptr, i - at_};
        if (i + 1 < size_ && data_[i] == '\r' && data_[i + 1] == '\n') ++i;
        at_ = i + 1;
        lineEnd_ = true;
        return true;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype at_ = 0;
    bool lineEnd_ = false;
};

// The bytes a write stores for a list of lines: each line, then CR LF.
class ListPieces {
public:
    explicit ListPieces(const QStringList& lines) : lines_(lines) {}
    bool Next(Piece& piece) {
        if (lineEnd_) {
            lineEnd_ = false;
            piece = {kLineEnd, nullptr, 2};
            return true;
        }
        if (next_ >= lines_.size()) return false;
        const QString& line = lines_[next_++];
        piece = {nullptr, line.constData(), line.size()};
        lineEnd_ = true;
        return true;
    }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
    bool lineEnd_ = false;
};

// The next run that is not empty; false at the end.
template <typename Pieces>
bool Fill(Pieces& pieces, Piece& piece) {
    while (piece.size == 0) {
        if (!pieces.Next(piece)) return false;
    }
    return true;
}

template <typename A, typename B>
bool SameStored(A a, B b) {
    Piece pa;
    Piece pb;
    for (;;) {
        const bool moreA = Fill(a, pa);
        const bool moreB = Fill(b, pb);
        if (!moreA || !moreB) return moreA == moreB;
        const qsizetype n = std::min(pa.size, pb.size);
        if (!SameStart(pa, pb, n)) return false;
        pa.Skip(n);
        pb.Skip(n);
    }
}

// The usual case, line by line: true when the file's lines are exactly the list's, which
// makes their stored bytes the same. False says nothing yet: a character beyond a byte is
// stored as '?', and a line of the list may hold a line end of its own.
bool SameLineByLine(QByteArrayView bytes, const QStringList& lines) {
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    for (const QString& line : lines) {
        // The line's characters and a line end (or the file's end) right after them; a line
        // that is not the file's last ends in a line end, and the last is not empty.
        if (at >= size) return false;
        const qsizetype n = line.size();
        if (n > size - at) return false;
        const char* start = data + at;
        const qsizetype end = at + n;
        if (end < size && data[end] != '\r' && data[end] != '\n') return false;
        if (QLatin1StringView(start, n) != line) return false;
        if (std::memchr(start, '\r', size_t(n)) != nullptr) return false;
        if (std::memchr(start, '\n', size_t(n)) != nullptr) return false;
        at = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
    }
    return at >= size;
}

}  // namespace

bool HistoryFile::Look::operator==(const Look& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && SameTime(modified, other.modified) &&
           SameTime(changed, other.changed);
}

HistoryFile::HistoryFile(Clock now) : now_(now ? std::move(now) : Clock(WallClock)) {}

HistoryFile::Seen HistoryFile::See(const QString& path) const {
    Seen seen;
    struct stat st {};
    const QByteArray name = QFile::encodeName(toolkit::TextFile::Resolve(path));
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return seen;
    seen.look = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    // The clock is read after the look: a later change of the file cannot bear an earlier time.
    const timespec now = now_();
    seen.trusted = OlderBy(st.st_mtim, now, kTrustedAge) && OlderBy(st.st_ctim, now, kTrustedAge);
    return seen;
}

void HistoryFile::Hold(const QStringList& lines, const Seen& seen) {
    base_ = lines;
    seen_ = seen;
}

bool HistoryFile::MayHaveChanged(const QString& path) const {
    return !seen_.trusted || !(See(path).look == seen_.look);
}

bool HistoryFile::SameLines(QByteArrayView bytes, const QStringList& lines) {
    return SameLineByLine(bytes, lines) || SameStored(FilePieces(bytes), ListPieces(lines));
}

bool HistoryFile::SameLines(const QStringList& a, const QStringList& b) {
    return a.isSharedWith(b) || a == b || SameStored(ListPieces(a), ListPieces(b));
}

}  // namespace app

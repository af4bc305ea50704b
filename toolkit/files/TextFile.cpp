// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "toolkit/files/FileDescriptor.h"
#include "toolkit/files/FileError.h"

namespace toolkit::TextFile {

namespace {

QString g_folder;

bool AsciiCaseEqual(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Opens a regular file for reading. Anything else standing under the name (a folder, a pipe,
// a device) is not a text file: a pipe could block the window for ever, a device never end.
int OpenRegularFile(const QByteArray& path, struct stat& st) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads at most `size` bytes; 0 at the end of the file, -1 on an error.
ssize_t ReadSome(int fd, char* into, size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

constexpr qsizetype kPiece = 65536;

// Reads a regular file to its end, when it holds at most `limit` bytes.
bool ReadRegularFile(const QByteArray& path, qsizetype limit, QByteArray& bytes) {
    struct stat st {};
    FileDescriptor fd(OpenRegularFile(path, st));
    if (fd.get() < 0) return false;
    // The reported size only refuses early what could not be read whole anyway; it never
    // decides how much is taken in, since the file may hold less, or grow while it is read.
    if (st.st_size > limit) return false;
    bytes.clear();
    // Room for what the file says it holds, so that a long file is not moved as it grows.
    bytes.reserve(qsizetype(st.st_size));
    char chunk[kPiece];
    for (;;) {
        const ssize_t n = ReadSome(fd.get(), chunk, sizeof chunk);
        if (n == 0) return true;
        if (n < 0 || n > limit - bytes.size()) return false;
        bytes.append(chunk, n);
    }
}

// Where a write of `path` goes: the entry itself, or, for a symbolic link to a regular file,
// the file it points to, so that the link stays as the user made it. Empty when the name
// stands for something that is not a regular file (a folder, a device, a dangling link):
// that is not replaced.
QByteArray WriteTarget(const QString& path) {
    const QByteArray encoded = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat st {};
    if (::lstat(encoded.constData(), &st) != 0) return errno == ENOENT ? encoded : QByteArray();
    if (S_ISREG(st.st_mode)) return encoded;
    if (!S_ISLNK(st.st_mode)) return {};
    char resolved[PATH_MAX];
    if (::realpath(encoded.constData(), resolved) == nullptr) return {};
    if (::stat(resolved, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return QByteArray(resolved);
}

// A file whose owner has taken away its own write permission is one the user keeps as it
// is. The rename below would replace it all the same (it needs only the folder's permission,
// and root passes every check), so the owner's bit is asked itself, for root as for anyone.
bool WriteProtected(const QByteArray& target) {
    struct stat st {};
    return ::stat(target.constData(), &st) == 0 && (st.st_mode & S_IWUSR) == 0;
}

QByteArray DirectoryOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray BaseNameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// A hidden name beside the target that nothing else uses: ".lottnum.txt.3f9a0c1e".
QByteArray TempName(const QByteArray& target) {
    return DirectoryOf(target) + "/." + BaseNameOf(target) + '.' +
           QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

// The new content goes into a file of its own before it takes the target's name. Where the
// file system allows, that file has no name at all while it is written (O_TMPFILE), so a
// process killed in the middle leaves nothing behind; it is given a name only once its bytes
// are on disk. Elsewhere it is a hidden file created beside the target.
class TempFile {
public:
    explicit TempFile(const QByteArray& target) : target_(target) {
        fd_ = ::open(DirectoryOf(target).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) return;
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            QByteArray name = TempName(target);
            fd_ =
                ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
            if (fd_ >= 0) {
                name_ = name;
            } else if (errno != EEXIST) {
                break;
            }
        }
    }
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!name_.isEmpty()) ::unlink(name_.constData());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    bool Opened() const { return fd_ >= 0; }

    // Writes the file and flushes it to disk. The permissions and owner of the file it
    // replaces carry over; a new file keeps 0666 less the umask.
    bool Fill(const QByteArray& bytes) {
        struct stat old {};
        if (::stat(target_.constData(), &old) == 0) {
            // Owner first: a change of owner clears the set-id bits that fchmod then restores.
            if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
                // Not allowed for another user's file: the new file is the writer's own.
            }
            ::fchmod(fd_, old.st_mode & 07777);
        }
        return WriteAll(fd_, bytes.constData(), bytes.size()) && ::fsync(fd_) == 0;
    }

    // Puts the written file in the target's place in one step: the target is the old file
    // or the new one at every moment. An unnamed file is named right before, so that a kill
    // can leave a stray temporary file only in the moment between naming and renaming.
    bool Replace() {
        if (name_.isEmpty() && !GiveName()) return false;
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return false;
        if (::rename(name_.constData(), target_.constData()) != 0) return false;
        name_.clear();
        // The rename itself is made durable through the folder.
        FileDescriptor dir(
            ::open(DirectoryOf(target_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0) ::fsync(dir.get());
        return true;
    }

private:
    // Links the unnamed file into the folder: through /proc, or, where /proc is missing,
    // through the descriptor itself (which needs a privilege).
    bool GiveName() {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray name = TempName(target_);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(),
                         AT_SYMLINK_FOLLOW) == 0 ||
                (errno == ENOENT &&
                 ::linkat(fd_, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)) {
                name_ = name;
                return true;
            }
            if (errno != EEXIST) return false;
        }
        return false;
    }

    QByteArray target_;
    QByteArray name_;  // empty while the file has no name
    int fd_ = -1;
};

}  // namespace

void UseFolder(const QString& absolutePath) {
    g_folder = absolutePath;
}

QString Folder() {
    return g_folder;
}

QString Resolve(const QString& relativeOrFull) {
    const QString name = g_folder.isEmpty() || QDir::isAbsolutePath(relativeOrFull)
                             ? relativeOrFull
                             : g_folder + QLatin1Char('/') + relativeOrFull;
    const QFileInfo info(name);
    if (info.exists()) return name;
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (AsciiCaseEqual(entry, wanted)) {
            return info.path() == QLatin1String(".") && !name.startsWith(QLatin1String("./"))
                       ? entry
                       : dir.filePath(entry);
        }
    }
    return name;
}

QStringList SplitLines(const QByteArray& bytes) {
    QStringList lines;
    EachLine(QByteArrayView(bytes),
             [&](QByteArrayView line) { lines.append(QString::fromLatin1(line)); });
    return lines;
}

QByteArray JoinLines(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines) total += line.size() + 2;
    // One buffer filled in place: a history of a million lines is written in one pass.
    // A character outside the single-byte range (typed into a memo) becomes '?'.
    QByteArray bytes(total, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        for (const QChar c : line) *out++ = c.unicode() <= 0xFF ? char(c.unicode()) : '?';
        *out++ = '\r';
        *out++ = '\n';
    }
    return bytes;
}

QByteArray ReadBytes(const QString& name, qsizetype limit) {
    QByteArray bytes;
    if (!ReadRegularFile(QFile::encodeName(Resolve(name)), limit, bytes)) {
        throw FileError::Open(name);
    }
    return bytes;
}

void ReadPieces(const QString& name, qint64 limit,
                const std::function<bool(QByteArrayView)>& take) {
    struct stat st {};
    FileDescriptor fd(OpenRegularFile(QFile::encodeName(Resolve(name)), st));
    if (fd.get() < 0) throw FileError::Open(name);
    char chunk[kPiece];
    for (qint64 left = limit; left > 0;) {
        const ssize_t n = ReadSome(fd.get(), chunk, size_t(std::min<qint64>(left, kPiece)));
        if (n <= 0 || !take(QByteArrayView(chunk, n))) return;
        left -= n;
    }
}

QStringList ReadLines(const QString& name, qsizetype limit) {
    return SplitLines(ReadBytes(name, limit));
}

void WriteLines(const QString& name, const QStringList& lines) {
    WriteBytes(name, JoinLines(lines));
}

void WriteBytes(const QString& name, const QByteArray& bytes) {
    const QByteArray target = WriteTarget(Resolve(name));
    if (target.isEmpty() || WriteProtected(target)) throw FileError::Create(name);
    TempFile temp(target);
    // A failure at any step leaves the old file as it was; the temporary file goes away.
    if (!temp.Opened() || !temp.Fill(bytes) || !temp.Replace()) throw FileError::Create(name);
}

}  // namespace toolkit::TextFile

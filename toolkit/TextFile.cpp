/*
 * Reads and writes Latin-1 text files as lists of lines, and finds files whose names differ from
 * the request only in case. Reading resolves the name, loads all bytes and splits them; writing
 * joins the lines, resolves the name the same way and replaces the file through a temporary one.
 * Failures are thrown as FileError carrying the name the caller gave, not the resolved path.
 */
#include "toolkit/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolkit/FileError.h"

namespace toolkit::TextFile {

namespace {

bool AsciiCaseEqual(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool WriteAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        // write() may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupted call is simply repeated.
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

}  // namespace

QString Resolve(const QString& name) {
    const QFileInfo info(name);
    // An exact match wins, so the folder is listed only when there is none.
    if (info.exists()) return name;
    const QDir dir = info.dir();
    const QString wanted = info.fileName();
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (AsciiCaseEqual(entry, wanted)) {
            // A bare name stays bare: "zump.wav" may give "Zump.WAV", while "./zump.wav" keeps its
            // folder.
            return info.path() == QLatin1String(".") && !name.startsWith(QLatin1String("./"))
                       ? entry
                       : dir.filePath(entry);
        }
    }
    return name;
}

QStringList SplitLines(const QByteArray& bytes) {
    QStringList lines;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        lines.append(QString::fromLatin1(data + start, i - start));
        // CR LF ends one line, not two: "a\r\nb\rc" gives a, b and c.
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Only text after the last line end makes a further line, so "a\r\n" is one line and empty
    // input gives none.
    if (start < size) lines.append(QString::fromLatin1(data + start, size - start));
    return lines;
}

QByteArray JoinLines(const QStringList& lines) {
    qsizetype total = 0;
    for (const QString& line : lines) total += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(total);
    for (const QString& line : lines) {
        bytes.append(line.toLatin1());
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QStringList ReadLines(const QString& name) {
    const QString path = Resolve(name);
    if (QFileInfo(path).isDir()) throw FileError::Open(name);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileError::Open(name);
    const QByteArray bytes = file.readAll();
    // readAll() reports no failure itself; without this check a partly read file would pass as
    // whole.
    if (file.error() != QFileDevice::NoError) throw FileError::Open(name);
    return SplitLines(bytes);
}

void WriteLines(const QString& name, const QStringList& lines) {
    WriteBytes(name, JoinLines(lines));
}

void WriteBytes(const QString& name, const QByteArray& bytes) {
    const QString path = Resolve(name);
    const QFileInfo info(path);
    if (info.isDir()) throw FileError::Create(name);

    const QByteArray dirPath = QFile::encodeName(info.absolutePath());
    // The temporary file lies in the target's own folder because rename() cannot cross file
    // systems.
    QByteArray tmpl = dirPath + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throw FileError::Create(name);

    // Keep the permissions an existing file had; a new file gets the usual 0666 & ~umask.
    struct stat old {};
    // mkstemp() creates the file for its owner alone, so the mode must be set in either case.
    if (::stat(QFile::encodeName(path).constData(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    // The data is synced before the rename, so that a crash does not leave the final name on
    // contents not yet stored.
    const bool written = WriteAll(fd, bytes.constData(), bytes.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(tmpl.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        ::unlink(tmpl.constData());
        // The target still holds its old contents here, since only a successful rename replaces
        // it.
        throw FileError::Create(name);
    }
    // Make the rename itself durable.
    const int dirFd = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

}  // namespace toolkit::TextFile

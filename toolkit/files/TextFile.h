// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace toolkit {

// Plain single-byte text files of the working directory.
//  - Each byte is one character (Latin-1 mapping), so every byte survives a read and a write.
//  - Reading: CR LF, a lone LF and a lone CR each end a line; a last line without an end counts.
//  - Writing: every line, the last included, ends with CR LF; no lines give a 0-byte file.
//  - Names are matched without regard to letter case: an existing entry keeps its spelling,
//    a new file takes the spelling the caller used.
//  - A write replaces the file atomically (temporary file in the same folder, flushed to disk,
//    renamed over the old one), so a crash or a full disk leaves the old file or the new one.
//    A symbolic link to a regular file stays a link: the file it points to is replaced. Only a
//    regular file is replaced; a folder, a pipe or a device under the name is a write failure,
//    and so is a file that its owner made read-only (no owner-write bit), for root as well.
// Failures throw FileError carrying the name as the caller spelled it.
namespace TextFile {

// The working folder, by the full path taken at start-up. Every relative name is resolved
// against it, not against the process's current folder: a folder deleted and made again
// under the same path is the one used from the next command on, and a folder that is gone
// gives the open and create errors. Empty (the default) means the current folder.
void UseFolder(const QString& absolutePath);
QString Folder();

// The path under which `name` (a relative name taken in the working folder) exists when
// compared without regard to letter case, or that path itself when nothing matches.
QString Resolve(const QString& name);

// Calls `take` with each line of `text` (a QByteArrayView or a QStringView), by the reading
// rule above: CR LF, a lone LF and a lone CR each end a line; a last line without an end
// counts.
template <typename View, typename Take>
void EachLine(View text, Take&& take) {
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        take(text.sliced(start, i - start));
        if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < size) take(text.sliced(start));
}

QStringList SplitLines(const QByteArray& bytes);
QByteArray JoinLines(const QStringList& lines);

// The most a whole read takes in. The size a file reports is never trusted for anything
// else: a sparse file says 100 GB and holds nothing, and reading goes by what arrives.
inline constexpr qsizetype kLargestRead = qsizetype(256) << 20;

// The whole of a file, as bytes. Only a regular file is read: a folder, a pipe or a device
// under the name throws FileError::Open, as a missing or unreadable file does. So does a file
// holding more than `limit` bytes: a file that cannot be read whole is not read at all, so
// that nothing ever takes part of it for all of it.
QByteArray ReadBytes(const QString& name, qsizetype limit = kLargestRead);

// The start of a file, read in pieces of at most 64 KiB that go to `take` one after another,
// until the file ends, `limit` bytes have been read, or `take` returns false. For what is
// shown of a file and no more: nothing is held but the piece being read. Throws
// FileError::Open as ReadBytes does when the file cannot be opened; a read that fails later
// ends the pieces there.
void ReadPieces(const QString& name, qint64 limit, const std::function<bool(QByteArrayView)>& take);

QStringList ReadLines(const QString& name, qsizetype limit = kLargestRead);
void WriteLines(const QString& name, const QStringList& lines);

// Replaces the file with `bytes`, atomically. Throws FileError::Create on failure.
void WriteBytes(const QString& name, const QByteArray& bytes);

}  // namespace TextFile
}  // namespace toolkit

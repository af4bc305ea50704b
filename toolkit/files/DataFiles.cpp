// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/files/DataFiles.h"

#include <QDir>
#include <QStandardPaths>

#include "toolkit/files/FileError.h"
#include "toolkit/files/TextFile.h"

namespace toolkit::DataFiles {

QStringList Folders(const QString& relative) {
    // Only directories match, so a plain file of that name is left out. An empty result leaves
    // Read and ReadPieces with just `name` to try.
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, relative,
                                     QStandardPaths::LocateDirectory);
}

QByteArray Read(const QString& name, const QStringList& folders) {
    QStringList candidates{name};
    // The order is the precedence: with folders "a" and "b", "x.wav" is tried as x.wav, a/x.wav,
    // then b/x.wav.
    for (const QString& folder : folders) candidates.append(QDir(folder).filePath(name));
    for (const QString& candidate : candidates) {
        try {
            return TextFile::ReadBytes(candidate);
        } catch (const FileError&) {
            // not here, or not readable: the next place
        }
    }
    // Carries the name as asked for, not the last path tried.
    throw FileError::Open(name);
}

void ReadPieces(const QString& name, const QStringList& folders, qint64 limit,
                const std::function<bool(QByteArrayView)>& take) {
    QStringList candidates{name};
    for (const QString& folder : folders) candidates.append(QDir(folder).filePath(name));
    for (const QString& candidate : candidates) {
        try {
            TextFile::ReadPieces(candidate, limit, take);
            // Without this return, `take` would be given the next folder's copy as well.
            return;
        } catch (const FileError&) {
            // not here, or not readable: the next place
        }
    }
    throw FileError::Open(name);
}

}  // namespace toolkit::DataFiles

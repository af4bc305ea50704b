// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

namespace toolkit {

// Files a program ships beside its own (a help file, sounds), read the way the program's own
// files are: the working folder first, so a user's file there always wins, then the folders an
// installation put under the XDG data folders.
namespace DataFiles {

// The existing folders `relative` (a program's "name/sounds", say) under the XDG data folders, in
// QStandardPaths' order: the user's own ($XDG_DATA_HOME) first, then $XDG_DATA_DIRS.
QStringList Folders(const QString& relative);

// The whole of `name` from the working folder, or else from the first of `folders` that holds
// it. Names are matched without regard to letter case, and only a readable regular file counts
// (TextFile::ReadBytes). Throws FileError::Open carrying `name` when none has it.
QByteArray Read(const QString& name, const QStringList& folders);

// The start of `name`, found as Read finds it, in pieces (TextFile::ReadPieces): at most
// `limit` bytes, and no more than `take` wants.
void ReadPieces(const QString& name, const QStringList& folders, qint64 limit,
                const std::function<bool(QByteArrayView)>& take);

}  // namespace DataFiles
}  // namespace toolkit

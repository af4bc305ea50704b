// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "toolkit/files/FolderLock.h"

// The names the program goes by outside its window, handed to the toolkit's services: in the
// process list and the lock file of its working folder, in the name of the socket a second
// start knocks on, and to the sound server.
namespace app {

// The program as the process list shows it, the lock file names its holder and the runtime
// folder's socket begins.
inline constexpr char kProgramName[] = "pairwick";
// The program as the sound server lists its audio stream.
inline constexpr char kDisplayName[] = "Pairwick";

// The hidden lock file of the working folder and the holder it names.
inline const toolkit::FolderLock::Names kFolderLockNames{QStringLiteral(".pairwick.lock"),
                                                         QByteArray(kProgramName)};
// The text of the error box of a second start in a held folder.
inline constexpr char kBusyMessage[] = "Pairwick is already running in this folder";

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "toolkit/files/DataFiles.h"

// Where an installation keeps what Pairwick ships, under the XDG data folders: help.txt in
// share/pairwick/, the three sound cues in share/pairwick/sounds/. The working folder's own
// files come first (toolkit::DataFiles::Read).
namespace app {

inline QStringList HelpFolders() {
    return toolkit::DataFiles::Folders(QStringLiteral("pairwick"));
}
inline QStringList SoundFolders() {
    return toolkit::DataFiles::Folders(QStringLiteral("pairwick/sounds"));
}

}  // namespace app

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "toolkit/sound/WavePlayer.h"

namespace toolkit {

// The program's wave player: the wave player on the system's audio output (SDL2_mixer), listed
// by the sound server as `programName`, with the cues an installation ships in
// `shippedFolders` for those the working folder lacks.
class SystemSoundPlayer : public WavePlayer {
public:
    explicit SystemSoundPlayer(QByteArray programName, QStringList shippedFolders = {});
};

}  // namespace toolkit

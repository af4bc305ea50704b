// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound/SystemSoundPlayer.h"

#include "toolkit/sound/SdlWaveOutput.h"

namespace toolkit {

// Only wires the parts: the WavePlayer base owns the new SdlWaveOutput and does the folder search
// and playing.
SystemSoundPlayer::SystemSoundPlayer(QByteArray programName, QStringList shippedFolders)
    : WavePlayer(std::make_unique<SdlWaveOutput>(std::move(programName)),
                 std::move(shippedFolders)) {}

}  // namespace toolkit

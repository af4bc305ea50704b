// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/SystemSoundPlayer.h"

#include "toolkit/SdlWaveOutput.h"

namespace toolkit {

// Hands WavePlayer an SDL output to own and the folders searched after the working one.
SystemSoundPlayer::SystemSoundPlayer(QStringList shippedFolders)
    : WavePlayer(std::make_unique<SdlWaveOutput>(), std::move(shippedFolders)) {}

}  // namespace toolkit

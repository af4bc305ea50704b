#include "toolkit/SystemSoundPlayer.h"

#include "toolkit/SdlWaveOutput.h"

namespace toolkit {

SystemSoundPlayer::SystemSoundPlayer() : WavePlayer(std::make_unique<SdlWaveOutput>()) {}

}  // namespace toolkit

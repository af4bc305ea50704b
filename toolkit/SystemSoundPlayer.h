#pragma once

#include "toolkit/WavePlayer.h"

namespace toolkit {

// The program's wave player: the wave player on the system's audio output (SDL2_mixer).
class SystemSoundPlayer : public WavePlayer {
public:
    SystemSoundPlayer();
};

}  // namespace toolkit

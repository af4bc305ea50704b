// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace app {

// The design's fonts on this system: the figure fonts built into the program, and each family
// the design names mapped onto the free fonts of Debian that stand in for it. Called once the
// application object is made; calling it again changes nothing.
void InstallDesignFonts();

}  // namespace app

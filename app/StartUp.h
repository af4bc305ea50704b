// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

namespace app {

// Sets up the application object as the program needs it before any window exists: the
// quit watcher and hint style, the application title (the error box's title), the design's
// font names, the window icon and the menu entry's name. The program's main and the test
// suites' main both call it, so the suites run the application the program runs.
void SetUpApplication(QApplication& application);

}  // namespace app

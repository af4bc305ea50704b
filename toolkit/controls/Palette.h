// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace toolkit {

// The light palette that Qt's Fusion style draws with when the desktop gives none: grey
// chrome, black text on white, a blue selection. A window whose colours are fixed by its
// design takes it, so that a desktop theme (a dark one above all) changes none of the
// colours drawn beside the fixed ones: no desktop text on a fixed background, no fixed text
// on a desktop background.
QPalette StandardPalette();

}  // namespace toolkit

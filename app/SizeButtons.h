// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main page's six cup-size buttons, which the draw and the fixtures page both read.

class TfrmLottery;

namespace app {

// The number of the checked cup-size button (128 … 4), or 0 when none is checked.
int CheckedCupSize(const TfrmLottery& form);

}  // namespace app

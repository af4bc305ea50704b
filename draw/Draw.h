// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The draw's steps on the main page's controls, which Generate and the size buttons share:
// the size of the next draw, a slot's spin, the pause before a draw, the lottery labels and
// the texts a size button sets.

#include <array>

class TfrmLottery;
namespace toolkit {
class TComboBox;
class TLabel;
}  // namespace toolkit

namespace draw {

// N of the next draw: the checked size button's number, 49 for the Lottery button.
int CheckedDrawSize(const TfrmLottery& form);

// Turns `slot` through `steps` spin characters, pausing after each for the speed that
// `speeder` shows at that moment; "Fastest" becomes "Turbo" at the first step.
void SpinCaption(toolkit::TLabel& slot, toolkit::TComboBox& speeder, int steps);
// The pause before a draw, for the speed that `speeder` shows.
void PreDrawPause(const toolkit::TComboBox& speeder);

// The six lottery labels lott[1] … lott[6], and the number slots slots[1] … slots[128].
using LotteryLabels = std::array<toolkit::TLabel*, 7>;
using NumberSlots = std::array<toolkit::TLabel*, 129>;

// Copies the lottery's source slots into the six lottery labels, in two-digit form.
void LotteryCopy(const LotteryLabels& lott, const NumberSlots& slots);

// The five text changes that every size button makes when it becomes checked.
void CupSizeChosen(TfrmLottery& form);

}  // namespace draw

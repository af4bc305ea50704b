// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/Draw.h"
#include "draw/DrawRules.h"
#include "toolkit/controls/TLabel.h"

void draw::LotteryCopy(const LotteryLabels& lott, const NumberSlots& slots) {
    // Each lottery label shows what its source slot holds right now.
    for (int i = 1; i <= 6; ++i) lott[i]->SetCaption(slots[kLotterySourceSlots[i - 1]]->Caption());
    for (int i = 1; i <= 6; ++i) lott[i]->SetCaption(TwoDigit(lott[i]->Caption()));
}

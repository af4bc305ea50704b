// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LottryU2.h"
#include "draw/DrawRules.h"

void TfrmLottery::LotteryCopy() {
    // Each lottery label shows what its source slot holds right now.
    for (int i = 1; i <= 6; ++i) {
        lott[i]->SetCaption(lblNo[draw::kLotterySourceSlots[i - 1]]->Caption());
    }
    for (int i = 1; i <= 6; ++i) lott[i]->SetCaption(draw::TwoDigit(lott[i]->Caption()));
}

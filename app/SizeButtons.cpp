// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SizeButtons.h"

#include "app/LottryU2.h"

namespace app {

int CheckedCupSize(const TfrmLottery& form) {
    // Pairs each button with its size; lotpick is left out, so a checked Lottery button alone
    // gives 0.
    const std::pair<const toolkit::TRadioButton*, int> sizes[] = {{form.R128, 128}, {form.R64, 64},
                                                                  {form.R32, 32},   {form.R16, 16},
                                                                  {form.R8, 8},     {form.R4, 4}};
    for (const auto& [button, size] : sizes) {
        // Dereferences the form's pointers, which stay null until BindControls has run.
        if (button->Checked()) return size;
    }
    return 0;
}

}  // namespace app

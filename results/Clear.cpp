// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Common.h"
#include "app/LottryU2.h"

namespace {

// The slots a draw can underline: the last slot of each cup size, and slot 49 of the lottery.
constexpr int kWinnerSlots[] = {4, 8, 16, 32, 64, 128, 49};

}  // namespace

// Clear: ends the draw on the main page and makes it ready for the next one. The only step
// that can fail is the history write; it ends the command with every label still black, so
// the board cannot be mistaken for a cleared one, and Generate still disabled.
void TfrmLottery::ColorButton4Click(QObject*) {
    // A draw that is still running is not cleared under its own feet.
    if (DrawInProgress) return;
    const QString caption = lotpick->Checked() ? kLotteryCaption : kProductCaption;
    setWindowTitle(caption);
    Memo1->Clear();
    for (TRadioButton* size : {R128, R64, R32, R16, R8, R4, lotpick}) size->show();
    turner->move(42, 72);
    Memo1->move(app::kMemoOutOfView, Memo1->y());
    if (ClearPending) PlayCue(app::kZumpCueCapital);
    turner->SetAngle(320);
    for (TLabel* label : PlainLabels()) {
        label->SetFontColor(Qt::black);
        label->SetFontSize(15);
    }
    LMDLabel2->hide();
    turner->SetCaption(caption);
    SaveHistory(app::kHistoryFile);

    Memo1->hide();
    LMDLabel1->hide();
    for (int k : kWinnerSlots) lblNo[k]->SetFontStyle(true, false);
    for (int k = 1; k <= kSlotCount; ++k) lblNo[k]->SetCaption(QStringLiteral("0"));
    for (int i = 1; i <= 6; ++i) {
        lott[i]->SetFontStyle(true, lott[i]->Underline());
        lott[i]->SetFontColor(Qt::yellow);
        lott[i]->SetCaption(QStringLiteral("0"));
    }
    Saver->setEnabled(false);
    Memo2->move(app::kMemoOutOfView, Memo2->y());
    button1->setEnabled(true);
    ClearPending = false;
    button1->setFocus();
    ReadyLabelLook();
}

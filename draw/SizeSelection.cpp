// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Common.h"
#include "app/LottryU2.h"

void TfrmLottery::CupSizeChosen() {
    // The size itself is not recorded: Generate reads the checked button.
    button1->setText(QStringLiteral("&Generate"));
    showfile->SetCaption(app::kMatchesFile);
    turner->SetCaption(kProductCaption);
    setWindowTitle(kProductCaption);
    button1->setFocus();
}

void TfrmLottery::R128Click(QObject*) {
    CupSizeChosen();
}
void TfrmLottery::R64Click(QObject*) {
    CupSizeChosen();
}
void TfrmLottery::R32Click(QObject*) {
    CupSizeChosen();
}
void TfrmLottery::R16Click(QObject*) {
    CupSizeChosen();
}
void TfrmLottery::R8Click(QObject*) {
    CupSizeChosen();
}
void TfrmLottery::R4Click(QObject*) {
    CupSizeChosen();
}

void TfrmLottery::lotpickClick(QObject*) {
    setWindowTitle(kLotteryCaption);
    // The Lottery button itself stays in view.
    for (TRadioButton* size : {R128, R64, R32, R16, R8, R4}) size->hide();
    turner->SetCaption(kLotteryCaption);
    // Brings the history file up to date with the memo; a failed write ends the handler.
    SaveHistory(app::kHistoryFile);
    button1->setText(QStringLiteral("&Lottery"));
    button1->setFocus();
    showfile->SetCaption(app::kHistoryFileCapital);
}

void TfrmLottery::lotpickDblClick(QObject*) {
    // Erases the lottery history; no question is asked.
    Memo2->Clear();
    SaveHistory(app::kHistoryFileCapital, HistoryWrite::Erase);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Common.h"
#include "app/LottryU2.h"
#include "draw/Draw.h"

void draw::CupSizeChosen(TfrmLottery& form) {
    // The size itself is not recorded: Generate reads the checked button.
    form.button1->setText(QStringLiteral("&Generate"));
    form.showfile->SetCaption(app::kMatchesFile);
    form.turner->SetCaption(TfrmLottery::kProductCaption);
    form.setWindowTitle(TfrmLottery::kProductCaption);
    form.button1->setFocus();
}

void TfrmLottery::R128Click(QObject*) {
    draw::CupSizeChosen(*this);
}
void TfrmLottery::R64Click(QObject*) {
    draw::CupSizeChosen(*this);
}
void TfrmLottery::R32Click(QObject*) {
    draw::CupSizeChosen(*this);
}
void TfrmLottery::R16Click(QObject*) {
    draw::CupSizeChosen(*this);
}
void TfrmLottery::R8Click(QObject*) {
    draw::CupSizeChosen(*this);
}
void TfrmLottery::R4Click(QObject*) {
    draw::CupSizeChosen(*this);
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

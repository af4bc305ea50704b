#include "app/LottryU2.h"

void TfrmLottery::R128Click(QObject*) {}
void TfrmLottery::R64Click(QObject*) {}
void TfrmLottery::R32Click(QObject*) {}
void TfrmLottery::R16Click(QObject*) {}
void TfrmLottery::R8Click(QObject*) {}
void TfrmLottery::R4Click(QObject*) {}
void TfrmLottery::lotpickClick(QObject*) {}
void TfrmLottery::lotpickDblClick(QObject*) {}

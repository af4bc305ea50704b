#include "app/LottryU2.h"

void TfrmLottery::SaverClick(QObject*) {}
void TfrmLottery::ColorButton3Click(QObject*) {}
void TfrmLottery::showfileClick(QObject*) {}

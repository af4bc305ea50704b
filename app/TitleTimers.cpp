#include "app/LottryU2.h"

void TfrmLottery::Timer1Timer(QObject*) {}

void TfrmLottery::Timer2Timer(QObject*) {}

#include "app/LottryU2.h"

void TfrmLottery::Button1Click(QObject*) {}

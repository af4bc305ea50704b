#include "app/LottryU2.h"

void TfrmLottery::ColorButton4Click(QObject*) {}

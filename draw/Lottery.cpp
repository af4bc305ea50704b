#include "app/LottryU2.h"

void TfrmLottery::LotteryCopy() {}

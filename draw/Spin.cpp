#include "app/LottryU2.h"

void TfrmLottery::SpinCaption(TLabel*, int) {}

void TfrmLottery::PreDrawPause() {}

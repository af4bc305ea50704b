// SPDX-License-Identifier: GPL-3.0-or-later
#include <QColor>
#include <algorithm>
#include <cstdint>

#include "app/LottryU2.h"

namespace {

const QColor kFuchsia(255, 0, 255);
const QColor kRed(255, 0, 0);

// The title label climbs out of the window while Timer2 runs, 29 up and 32 left every tick,
// and nothing stops it. It is never seen, so once it is far out its place no longer matters:
// it is held at this floor, far below the -220 from which the caption follows it and far
// above where an int position would overflow (after some 85 days of ticks).
constexpr std::int64_t kTitleFloor = -1'000'000;
constexpr int kCaptionFollowsAt = -220;

int Climb(int position, int step) {
    return static_cast<int>(std::max<std::int64_t>(std::int64_t{position} - step, kTitleFloor));
}

}  // namespace

void TfrmLottery::Timer1Timer(QObject*) {
    TitleAngle += 90;
    turner->SetAngle(TitleAngle);
    if (TitleAngle > 360) TitleAngle = 45;
    turner->SetFontColor(turner->FontColor().rgb() == kFuchsia.rgb() ? kRed : kFuchsia);
}

void TfrmLottery::Timer2Timer(QObject*) {
    const int top = Climb(turner->y(), 29);
    const int left = Climb(turner->x(), 32);
    turner->move(left, top);
    if (top <= kCaptionFollowsAt) setWindowTitle(turner->Caption());
}

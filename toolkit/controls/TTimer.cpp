// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/TTimer.h"

namespace toolkit {

TTimer::TTimer(QObject* parent, int intervalMs) : QTimer(parent) {
    // The design's intervals are kept to the millisecond: Qt's default coarse timers may
    // fire up to 5 % early.
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled && !isActive()) start();
    if (!enabled) stop();
}

}  // namespace toolkit

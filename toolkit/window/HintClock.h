// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace toolkit {

// Takes a control's hint down when its time is up, to the millisecond. Qt shows the hint and
// would take it down itself, but on a coarse timer that may fire up to 5 % early (2.38 s
// instead of 2.5 s). For a control with a set hint duration the clock shows the hint, gives
// Qt a later time as a fallback, and takes the hint down on a precise timer; a hint that
// moves on to another control starts its time afresh.
class HintClock : public QObject {
public:
    explicit HintClock(QObject* parent);

    // Installs the clock on the application.
    static void Install(QObject* application);

    // When Qt's own fallback takes a hint down at the latest: after `duration`, with room for
    // its timer to fire 5 % early.
    static int FallbackDuration(int duration) { return duration + duration / 10 + 100; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeDown();

    QTimer timer_;
    QPointer<QWidget> control_;
    QString text_;
};

}  // namespace toolkit

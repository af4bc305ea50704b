// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

namespace toolkit {

// A timer: Enabled starts it (a running timer is left running), disabled stops it.
class TTimer : public QTimer {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent, int intervalMs);
    bool Enabled() const { return isActive(); }
    void SetEnabled(bool enabled);
};

}  // namespace toolkit

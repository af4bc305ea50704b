// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/HintClock.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace toolkit {

namespace {

// The label Qt shows a hint in.
QWidget* HintLabel() {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace

HintClock::HintClock(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &HintClock::TakeDown);
}

void HintClock::Install(QObject* application) {
    application->installEventFilter(new HintClock(application));
}

bool HintClock::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(watched);
    const QString text = control->toolTip();
    const int duration = control->toolTipDuration();
    if (text.isEmpty() || duration <= 0) return false;
    // Qt shows the same hint of the same control again without restarting its time; so
    // does the clock.
    const bool fresh =
        !QToolTip::isVisible() || control != control_ || text != text_ || QToolTip::text() != text;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), text, control, QRect(), FallbackDuration(duration));
    if (fresh && QToolTip::isVisible()) {
        control_ = control;
        text_ = text;
        timer_.start(duration);
    }
    return true;
}

void HintClock::TakeDown() {
    QWidget* label = HintLabel();
    if (label == nullptr || QToolTip::text() != text_) return;
    // As Qt takes a hint down at once: closed now, deleted when control is back in the loop.
    label->close();
    label->deleteLater();
}

}  // namespace toolkit

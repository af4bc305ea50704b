// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/FocusKeeper.h"

#include <QEvent>
#include <QWidget>

namespace toolkit {

FocusKeeper::FocusKeeper(QWidget& window, QWidget* firstStop)
    : QObject(&window), window_(window), firstStop_(firstStop) {
    // Qt moves the focus away from a control being hidden only while its window is active;
    // the hide event comes first, so the window can keep the focus in every case.
    for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(this);
}

bool FocusKeeper::TakesTabFocus(const QWidget* control) const {
    return control != &window_ && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           control->focusProxy() == nullptr && control->isVisibleTo(&window_) &&
           control->isEnabled();
}

void FocusKeeper::KeepFocus() {
    // The window takes the focus whatever its focus policy, which keeps it out of the order.
    window_.setFocus(Qt::OtherFocusReason);
}

bool FocusKeeper::FocusNextPrevChild(bool next) {
    QWidget* focused = window_.focusWidget();
    if (focused != nullptr && focused != &window_ &&
        (!focused->isVisibleTo(&window_) || !focused->isEnabled())) {
        // Qt asks for the next control because the focused one is going away.
        KeepFocus();
        return true;
    }
    if (focused != &window_ || firstStop_ == nullptr) return false;
    // The window holds the focus: Tab begins the order at its first stop, Shift+Tab at its last.
    QWidget* candidate = firstStop_;
    if (!next) candidate = candidate->previousInFocusChain();
    for (QWidget* start = candidate; candidate != nullptr;) {
        if (TakesTabFocus(candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == start) break;
    }
    return true;
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event) {
    // A window being hidden or destroyed hides its controls too; there is nothing to keep.
    if (event->type() == QEvent::Hide && window_.isVisible()) {
        auto* control = static_cast<QWidget*>(watched);
        QWidget* focused = window_.focusWidget();
        if (focused != nullptr && focused != &window_ &&
            (focused == control || control->isAncestorOf(focused))) {
            KeepFocus();
        }
    }
    return false;
}

}  // namespace toolkit

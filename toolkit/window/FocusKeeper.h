// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace toolkit {

// The keyboard focus of a window as the design's toolkit keeps it. A control that is hidden
// or disabled while it has the focus takes the focus with it: no other control receives it,
// the window itself keeps it (so no control shows focus, no typed key reaches a memo or a
// list, and Escape and the access keys reach the window). The next Tab then starts the focus
// order from its first stop, Shift+Tab from its last. Focus moves that a command makes itself
// (setFocus) are left as they are.
//
// Qt instead moves the focus on to the next control of the chain. The window forwards its
// focusNextPrevChild to FocusNextPrevChild, which is where Qt makes that move.
class FocusKeeper : public QObject {
public:
    // `window` is the window whose focus is kept; `firstStop` the first control of its focus
    // order. Watches the window's controls that exist now.
    FocusKeeper(QWidget& window, QWidget* firstStop);

    // For the window's focusNextPrevChild: true when the step was taken here (the window
    // kept the focus, or the order was started from its first or last stop).
    bool FocusNextPrevChild(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakesTabFocus(const QWidget* control) const;
    void KeepFocus();

    QWidget& window_;
    QPointer<QWidget> firstStop_;
};

}  // namespace toolkit

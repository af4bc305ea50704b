// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace toolkit {

// An empty window caption stays empty. Qt's X11 layer writes the application's name into a
// window's title when the title is empty; the design leaves the caption empty on purpose (the
// fixtures page before a league size is chosen). After Qt has written the title, the empty
// caption is written again into the title properties that window managers read, _NET_WM_NAME
// and WM_NAME. Other platforms keep what Qt gives them.
class WindowCaption : public QObject {
public:
    using QObject::QObject;

    // Installs the rule for every window of the application.
    static void Install(QObject* application);

    // Writes the empty caption into the window's X11 title properties; false where there
    // are none (another platform, or no native window yet).
    static bool ClearNativeTitle(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace toolkit {

// A window's spoken status: each text given to Announce reaches a screen reader as a
// notification, which it speaks at once wherever the focus is ("notification 2 Matches
// created"). A name change of the window itself is not enough: Qt's AT-SPI layer sends it
// without the new name, and a screen reader such as Orca drops it.
//
// The announcer is a child of the window that draws nothing, takes no focus and no clicks
// (it has no size). Assistive technology sees a notification named by the last text.
class StatusAnnouncer : public QWidget {
    Q_OBJECT
public:
    explicit StatusAnnouncer(QWidget* window);

    // Names the notification `text` and tells assistive technology that it appeared; an empty
    // text says nothing. Cheap when no one listens.
    void Announce(const QString& text);
    QString Text() const { return text_; }

Q_SIGNALS:
    // Each announcement, also while no assistive technology listens.
    void Announced(const QString& text);

private:
    QString text_;
};

}  // namespace toolkit

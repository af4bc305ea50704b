// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/StatusAnnouncer.h"

#include <QAccessible>

namespace toolkit {

StatusAnnouncer::StatusAnnouncer(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("statusAnnouncer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void StatusAnnouncer::Announce(const QString& text) {
    if (text.trimmed().isEmpty()) return;
    text_ = text;
    Q_EMIT Announced(text);
    if (!QAccessible::isActive()) return;
    // A screen reader reads the name as the notification shows. It may hold the name it read
    // the last time (Orca 48 does): the change of name comes first.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace toolkit

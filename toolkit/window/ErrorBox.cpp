// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/ErrorBox.h"

#include <QMessageBox>

#include "toolkit/window/Application.h"

namespace toolkit {

// Both boxes live on the stack and block in exec(), a nested event loop, so timers and other
// events still run before the call returns; error text must come without its own full stop.
void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Critical, Application::Title(), message + QLatin1Char('.'),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void ShowNoticeBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Information, Application::Title(), message, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("NoticeBox"));
    box.exec();
}

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// The toolkit's error box: stop icon, one OK button, the application title, and the
// message followed by a full stop. Modal; returns when the user has pressed OK.
void ShowErrorBox(QWidget* parent, const QString& message);

// A box that tells the user something they need to know (information icon, one OK button,
// the application title); the message is shown as given. Modal, like the error box.
void ShowNoticeBox(QWidget* parent, const QString& message);

}  // namespace toolkit

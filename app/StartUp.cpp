// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include <QApplication>

#include "toolkit/Application.h"
#include "toolkit/Fonts.h"

namespace app {

void SetUpApplication(QApplication& application) {
    toolkit::Application::Initialize(application);
    toolkit::Application::SetTitle(QStringLiteral("         Generator"));
    toolkit::InstallFontSubstitutions();
}

}  // namespace app

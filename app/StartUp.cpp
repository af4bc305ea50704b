// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartUp.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "app/DesignFonts.h"
#include "toolkit/window/Application.h"

namespace app {

namespace {

// The name of the installed icon and of the menu entry (pairwick.desktop).
constexpr auto kDesktopName = "pairwick";

// The icon of the desktop's icon theme, else the sizes the program carries.
QIcon ProgramIcon() {
    QIcon builtIn;
    for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
        const QString file = QStringLiteral(":/icons/%1x%1/pairwick.png").arg(size);
        if (QFile::exists(file)) builtIn.addFile(file, QSize(size, size));
    }
    return QIcon::fromTheme(QString::fromLatin1(kDesktopName), builtIn);
}

}  // namespace

void SetUpApplication(QApplication& application) {
    toolkit::Application::Initialize(application);
    toolkit::Application::SetTitle(QStringLiteral("         Generator"));
    InstallDesignFonts();
    // Every window, error boxes included, shows the program's icon; task bars and Wayland
    // compositors match the windows to the menu entry by its name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
    QApplication::setWindowIcon(ProgramIcon());
}

}  // namespace app

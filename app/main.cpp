// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/DataFolders.h"
#include "app/LottryU2.h"
#include "app/ProgramNames.h"
#include "app/StartUp.h"
#include "app/genhelp.h"
#include "toolkit/files/FolderLock.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/platform/EditorLauncher.h"
#include "toolkit/platform/RaiseListener.h"
#include "toolkit/platform/SignalWatcher.h"
#include "toolkit/sound/SoundPlayer.h"
#include "toolkit/sound/SystemSoundPlayer.h"
#include "toolkit/window/Application.h"
#include "toolkit/window/ErrorBox.h"

int main(int argc, char* argv[]) {
    // --version and --help need no display; without one the program ends with a clear line.
    if (const std::optional<int> status = app::CommandLine::Handle(argc, argv)) return *status;
    // The token with which the desktop that started the program lets it bring a window
    // forward on Wayland; a second start in the folder hands it to the program running there.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");
    // The application object, its title and fonts.
    app::CommandLine::HoldDisplayErrors();
    QApplication app(argc, argv);
    app::CommandLine::ReleaseDisplayErrors();
    app::SetUpApplication(app);
    // A session's end (SIGTERM, SIGHUP, SIGINT) ends the program as Escape does.
    toolkit::SignalWatcher::Install(&app);

    // The working folder by its full path, and one program in it, before any file is read.
    const QString folder = QDir::currentPath();
    toolkit::TextFile::UseFolder(folder);
    toolkit::FolderLock lock(folder, app::kFolderLockNames);
    if (lock.Take() == toolkit::FolderLock::Result::Busy) {
        // The box says why no window opens; once it is answered, the running program's
        // window comes forward with the keyboard, where the user goes on. The token is kept
        // for that window: a token serves one request, and Qt would spend it on the box.
        qunsetenv("XDG_ACTIVATION_TOKEN");
        toolkit::ShowErrorBox(nullptr, QString::fromLatin1(app::kBusyMessage));
        toolkit::RaiseListener::Ask(QLatin1String(app::kProgramName), folder, activationToken);
        return 1;
    }
    // A second start in the folder brings forward what this program shows: a box or the help
    // window while one is up, else the main window.
    QPointer<QWidget> mainWindow;
    toolkit::RaiseListener raiser(QLatin1String(app::kProgramName), folder);
    QObject::connect(&raiser, &toolkit::RaiseListener::RaiseRequested, &app,
                     [&mainWindow](const QByteArray& token) {
                         QWidget* modal = QApplication::activeModalWidget();
                         toolkit::BringForward(modal != nullptr ? modal : mainWindow.data(), token);
                     });

    // Cues the working folder lacks come from the installation.
    toolkit::SystemSoundPlayer sound(app::kDisplayName, app::SoundFolders());
    toolkit::DesktopEditorLauncher editor;

    // The main window, first created, is the application's main window.
    auto frmLottery = std::make_unique<TfrmLottery>(sound, editor);
    mainWindow = frmLottery.get();
    // The help window, hidden until asked for.
    auto Form1 = std::make_unique<TForm1>(frmLottery.get());
    frmLottery->SetHelpWindow(Form1.get());

    // The event loop shows the main window first.
    frmLottery->show();
    const int result = toolkit::Application::Run();

    // Shutdown: the help window goes first, then the main window writes the history.
    frmLottery->SetHelpWindow(nullptr);
    Form1.reset();
    frmLottery.reset();
    return result;
}

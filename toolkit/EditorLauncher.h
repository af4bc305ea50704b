#pragma once

#include <QString>

namespace toolkit {

// Starts the desktop's text editor on a file of the working directory, without waiting
// for it. Failures are not reported.
class EditorLauncher {
public:
    virtual ~EditorLauncher() = default;
    virtual void Open(const QString& fileName) = 0;
};

// The desktop's own editor through xdg-open, started from an argument list (never a shell),
// detached; falls back quietly to gio open and then to QDesktopServices.
class DesktopEditorLauncher : public EditorLauncher {
public:
    void Open(const QString& fileName) override;
};

}  // namespace toolkit

#include "toolkit/EditorLauncher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "toolkit/TextFile.h"

namespace toolkit {

void DesktopEditorLauncher::Open(const QString& fileName) {
    // The name as it resolves on disk, so that the editor shows the one file the command means.
    const QString path = QFileInfo(TextFile::Resolve(fileName)).absoluteFilePath();
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() &&
        QProcess::startDetached(QStringLiteral("xdg-open"), {path})) {
        return;
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty() &&
        QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("open"), path})) {
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace toolkit

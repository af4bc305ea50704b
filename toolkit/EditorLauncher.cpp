#include "toolkit/EditorLauncher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "toolkit/TextFile.h"

namespace toolkit {

namespace {

// Starts `program` found on PATH with `arguments`, detached and without a shell: the
// arguments reach it as they are, whatever characters the file's path holds. Its output
// goes nowhere, so a failing opener prints nothing into our terminal.
bool StartQuietly(const QString& program, const QStringList& arguments) {
    const QString executable = QStandardPaths::findExecutable(program);
    if (executable.isEmpty()) return false;
    QProcess process;
    process.setProgram(executable);
    process.setArguments(arguments);
    process.setWorkingDirectory(TextFile::Folder().isEmpty() ? QDir::currentPath()
                                                             : TextFile::Folder());
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

// Qt's own opener warns on stderr when it finds no launcher; opening stays quiet.
void SilentMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void DesktopEditorLauncher::Open(const QString& fileName) {
    // The name as it resolves on disk, so that the editor shows the one file the command
    // means (Matches.txt for "matches.txt"). An absolute path never reads as an option.
    const QString path = QFileInfo(TextFile::Resolve(fileName)).absoluteFilePath();
    if (StartQuietly(QStringLiteral("xdg-open"), {path})) return;
    if (StartQuietly(QStringLiteral("gio"), {QStringLiteral("open"), path})) return;
    const QtMessageHandler previous = qInstallMessageHandler(SilentMessages);
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    qInstallMessageHandler(previous);
}

}  // namespace toolkit

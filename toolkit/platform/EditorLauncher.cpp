// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/EditorLauncher.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "toolkit/files/TextFile.h"

namespace toolkit {

namespace {

// Qt's own opener warns on stderr when it finds no launcher; opening stays quiet.
void SilentMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// A file descriptor of ours pointed at /dev/null while this lives, for a child started
// meanwhile to inherit.
class Silenced {
public:
    explicit Silenced(int fd) : fd_(fd), saved_(::dup(fd)) {
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null >= 0) {
            ::dup2(null, fd_);
            ::close(null);
        }
    }
    ~Silenced() {
        if (saved_ < 0) return;
        ::dup2(saved_, fd_);
        ::close(saved_);
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    int fd_;
    int saved_;
};

// One Open request: the openers tried one after the other, each only once the one before has
// failed. It belongs to the application object, not to the launcher, so a request outlives
// the command that made it; it deletes itself when done.
class OpenerChain : public QObject {
public:
    explicit OpenerChain(const QString& path)
        : QObject(QCoreApplication::instance()), path_(path) {}

    ~OpenerChain() override {
        // The program is ending with an opener still at work: stop it quietly.
        if (process_ != nullptr && process_->state() != QProcess::NotRunning) {
            process_->disconnect(this);
            process_->kill();
            process_->waitForFinished(1000);
        }
    }

    void Next() {
        if (process_ != nullptr) {
            process_->disconnect(this);
            process_->deleteLater();
            process_ = nullptr;
        }
        while (step_ < 2) {
            const int step = step_++;
            const QString program = QStandardPaths::findExecutable(
                step == 0 ? QStringLiteral("xdg-open") : QStringLiteral("gio"));
            if (program.isEmpty()) continue;
            Start(program,
                  step == 0 ? QStringList{path_} : QStringList{QStringLiteral("open"), path_});
            return;
        }
        // Last, Qt's own way; whether it worked is not reported. Its helper inherits our
        // standard output and error, so they point nowhere while it starts.
        const QtMessageHandler previous = qInstallMessageHandler(SilentMessages);
        {
            const Silenced output(1), error(2);
            QDesktopServices::openUrl(QUrl::fromLocalFile(path_));
        }
        qInstallMessageHandler(previous);
        deleteLater();
    }

private:
    void Start(const QString& program, const QStringList& arguments) {
        auto* process = new QProcess(this);
        process_ = process;
        process->setProgram(program);
        process->setArguments(arguments);
        process->setWorkingDirectory(TextFile::Folder().isEmpty() ? QDir::currentPath()
                                                                  : TextFile::Folder());
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        connect(process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && code == 0) {
                process_->disconnect(this);
                deleteLater();
                return;
            }
            Next();
        });
        connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            // A crash is followed by finished(); a program that cannot start is not.
            if (error == QProcess::FailedToStart) Next();
        });
        process->start();
    }

    const QString path_;
    int step_ = 0;
    QPointer<QProcess> process_;
};

}  // namespace

void DesktopEditorLauncher::Open(const QString& fileName) {
    // The name as it resolves on disk, so that the editor shows the one file the command
    // means (Matches.txt for "matches.txt"). An absolute path never reads as an option.
    const QString path = QFileInfo(TextFile::Resolve(fileName)).absoluteFilePath();
    (new OpenerChain(path))->Next();
}

}  // namespace toolkit

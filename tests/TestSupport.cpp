// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <cstdio>

#include "app/StartUp.h"
#include "app/genhelp.h"
#include "toolkit/files/TextFile.h"
#include "toolkit/window/Application.h"

namespace testsupport {

int RunSuite(int argc, char** argv, QObject* suite) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    app::SetUpApplication(app);
    if (qEnvironmentVariableIsEmpty("PAIRWICK_NO_SKIP")) return QTest::qExec(suite, argc, argv);
    // Where every case must run (CI), a skipped case fails the suite: the report goes to the
    // terminal as usual and to a file as well, which is read for skips afterwards.
    QTemporaryDir dir;
    const QString report = dir.filePath(QStringLiteral("report.txt"));
    QStringList args;
    for (int i = 0; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    args << QStringLiteral("-o") << report + QStringLiteral(",txt") << QStringLiteral("-o")
         << QStringLiteral("-,txt");
    int result = QTest::qExec(suite, args);
    const QList<QByteArray> lines = ReadFile(report).split('\n');
    for (const QByteArray& line : lines) {
        if (!line.startsWith("SKIP   : ")) continue;
        std::fprintf(stderr, "FAIL: a case skipped where every case must run: %s\n",
                     line.constData());
        result = result == 0 ? 1 : result;
    }
    return result;
}

TempWorkDir::TempWorkDir() : previous_(QDir::currentPath()) {
    QDir::setCurrent(dir_.path());
    toolkit::Application::ResetTerminated();
    DrawInProgress = false;
}

TempWorkDir::~TempWorkDir() {
    QDir::setCurrent(previous_);
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(name));
    file.write(bytes);
}

QByteArray ReadFile(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

bool Exists(const QString& name) {
    return QFile::exists(name);
}

ModalAnswerer::ModalAnswerer() {
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
    timer_.start();
}

ModalAnswerer::~ModalAnswerer() {
    timer_.stop();
}

void ModalAnswerer::poll() {
    if (paused_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.append(box->windowTitle() + QLatin1Char('|') + box->text());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }
}

Window::Window(bool show) {
    form = std::make_unique<TfrmLottery>(sound, editor);
    // An installation ships its help file, and without one the help window's creation shows
    // the open error; suites that are not about the help file get an empty one.
    if (!QFileInfo::exists(toolkit::TextFile::Resolve(QStringLiteral("help.txt")))) {
        WriteFile(QStringLiteral("help.txt"), {});
    }
    help = std::make_unique<TForm1>(form.get());
    form->SetHelpWindow(help.get());
    if (show) {
        form->show();
        // A window that never shows cannot be tested: the case fails here, where it is
        // plain why (QVERIFY cannot stop a constructor's caller, so the case's first check
        // that needs the window fails after it too).
        if (!QTest::qWaitForWindowExposed(form.get())) {
            QTest::qFail("the main window was never exposed", __FILE__, __LINE__);
            return;
        }
        MakeActive(form.get());
    }
}

void MakeActive(QWidget* window) {
    // Deprecated since Qt 6.5 for QWidget::activateWindow(), which only asks the platform to
    // activate the window; the suites need it active before their next line, on Qt 6.4 too.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

Window::~Window() {
    Shutdown();
}

void Window::Shutdown() {
    if (form) form->SetHelpWindow(nullptr);
    help.reset();
    form.reset();
}

void Turbo(TfrmLottery& form) {
    form.Speeder->SetText(QStringLiteral("Turbo"));
}

void Pick(toolkit::TComboBox* list, const QString& text) {
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + ": no item " + text));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

QStringList MatchLinesOfSlots(const TfrmLottery& form, int n) {
    QStringList lines;
    for (int i = 1; i <= n / 2; ++i) {
        lines.append(form.Slot(2 * i - 1)->Caption() + QStringLiteral(" v ") +
                     form.Slot(2 * i)->Caption());
    }
    return lines;
}

}  // namespace testsupport

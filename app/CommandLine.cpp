// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QList>
#include <QPair>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifndef PAIRWICK_VERSION
// The value is pasted between string literals in VersionText(), so a build that defines it must
// supply a quoted string.
#define PAIRWICK_VERSION "unknown"
#endif

namespace app::CommandLine {

namespace {

// Null makes qInstallMessageHandler() go back to Qt's default handler.
QtMessageHandler previousHandler = nullptr;
QList<QPair<QtMsgType, QString>> heldMessages;

// The flush matters because HoldMessage() ends the program with std::_Exit(), which need not write
// out buffered output.
void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The toolkit says "could not connect to display" and then gives up with a fatal message that
// no platform plugin could be started; that is the end of a start without a display.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        Print(stderr, NoDisplayText() + QLatin1Char('\n'));
        std::_Exit(1);
    }
    // Qt aborts once the handler returns from a fatal message, so the held messages are let out
    // first, in order, and this one follows them.
    if (type == QtFatalMsg) {
        ReleaseDisplayErrors();
        qt_message_output(type, context, message);
        return;
    }
    // Only type and text are kept, since the context's pointers may not outlive the call.
    heldMessages.append({type, message});
}

}  // namespace

QString VersionText() {
    return QStringLiteral("pairwick " PAIRWICK_VERSION);
}

QString UsageText() {
    return QStringLiteral(
        "Usage: pairwick [--help | --version]\n"
        "Cup draws, lottery numbers and weekly league fixtures for the fixture secretary of a\n"
        "sports club. Pairwick keeps its files (lottnum.txt, Matches.txt, Fixtures.txt) in the\n"
        "folder it is started in; the desktop menu starts it through pairwick-menu in the\n"
        "Pairwick folder of your documents folder.\n"
        "\n"
        "  --help     print this text and exit\n"
        "  --version  print the version and exit\n");
}

std::optional<int> Handle(int argc, char** argv) {
    // Starts past the program name and compares whole arguments, so "x --help --version" prints
    // the usage text.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            Print(stdout, VersionText() + QLatin1Char('\n'));
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            Print(stdout, UsageText());
            return 0;
        }
    }
    return std::nullopt;
}

void HoldDisplayErrors() {
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(HoldMessage);
}

void ReleaseDisplayErrors() {
    // The earlier handler goes back before the loop, otherwise the messages printed there would be
    // held again. Each call belongs to one HoldDisplayErrors().
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    const auto held = std::exchange(heldMessages, {});
    for (const auto& [type, message] : held) {
        qt_message_output(type, QMessageLogContext(), message);
    }
}

QString NoDisplayText() {
    // An unset variable reads as empty, and DISPLAY wins when both are set: ":0" gives pairwick:
    // cannot open the display ":0".
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString which;
    if (!display.isEmpty()) {
        which = QLatin1Char('"') + display + QLatin1Char('"');
    } else if (!wayland.isEmpty()) {
        which = QLatin1Char('"') + wayland + QLatin1Char('"');
    } else {
        which = QStringLiteral("(neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    return QStringLiteral("pairwick: cannot open the display ") + which;
}

}  // namespace app::CommandLine

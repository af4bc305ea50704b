// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stand-in for the desktop's editor, for the suites and the benchmarks.

#include <QString>
#include <QStringList>

#include "toolkit/platform/EditorLauncher.h"

namespace testsupport {

// Records the files it was asked to open and starts nothing.
class RecordingEditorLauncher : public toolkit::EditorLauncher {
public:
    void Open(const QString& fileName) override { opened.append(fileName); }
    QStringList opened;
};

}  // namespace testsupport

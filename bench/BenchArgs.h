// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A benchmark program's command line: the names of the parts to run (none: every part) and
// "--quick" for fewer, shorter runs.
struct BenchArgs {
    QStringList wanted;
    bool quick = false;

    BenchArgs(int argc, char** argv) {
        for (int i = 1; i < argc; ++i) {
            const QString arg = QString::fromLocal8Bit(argv[i]);
            if (arg == QLatin1String("--quick")) {
                quick = true;
            } else {
                wanted.append(arg);
            }
        }
    }
    bool Runs(const char* part) const {
        return wanted.isEmpty() || wanted.contains(QLatin1String(part));
    }
};

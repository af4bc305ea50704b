// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Set-up and helpers that every QtTest suite shares; the main window's are in TestSupport.h.

#include <QByteArray>
#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace testsupport {

// Sets up the application as the program does (title, hint style, font names), then runs
// the suite. Use as the suite's main: PAIRWICK_TEST_MAIN(TestClass).
int RunSuite(int argc, char** argv, QObject* suite);

// A fresh temporary working directory for one test case; the old one comes back after it.
class TempWorkDir {
public:
    TempWorkDir();
    ~TempWorkDir();
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

void WriteFile(const QString& name, const QByteArray& bytes);
QByteArray ReadFile(const QString& name);  // empty when missing
bool Exists(const QString& name);

// Answers every modal box that appears while it lives: records "title|text" and presses OK
// (or closes it). Like keepassxc's TEST_MODAL, but for any number of boxes.
class ModalAnswerer : public QObject {
public:
    ModalAnswerer();
    ~ModalAnswerer() override;
    // "title|text" of each box answered so far, in order.
    QStringList seen;
    // Stop answering (for tests that keep a modal window open on purpose).
    void pause(bool paused) { paused_ = paused; }

private:
    void poll();
    QTimer timer_;
    bool paused_ = false;
};

}  // namespace testsupport

#define PAIRWICK_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv) {                     \
        TestClass suite;                                  \
        return testsupport::RunSuite(argc, argv, &suite); \
    }

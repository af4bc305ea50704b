// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace toolkit {

// How a second start in a folder brings the window of the program running there forward.
// The program holding the folder listens on a local socket of the user's runtime folder
// (XDG_RUNTIME_DIR), named after the program and a hash of the folder's full path
// ("program-hash.socket"); a second start of the program connects
// to it, and each connection of a process of the same user asks for the window once it is
// closed. Connections of other users are closed unheard. The socket is made only by the
// folder's holder, so one left by a holder that was killed is replaced, and it is removed when
// the listener goes, unless it is no longer this listener's.
//
// On Wayland a program may bring its window forward only with an activation token, which the
// desktop gives the program it starts (XDG_ACTIVATION_TOKEN) and not the one already running.
// So the second start writes its token into the connection before it closes it, and the
// request carries it: at most kMaxActivationToken visible ASCII characters, else none. A
// connection still open after a second asks without a token.
class RaiseListener : public QObject {
    Q_OBJECT
public:
    RaiseListener(const QString& program, const QString& folder, QObject* parent = nullptr);
    ~RaiseListener() override;
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    // Whether the socket could be made (no runtime folder, no socket: nothing is raised).
    bool Listening() const { return fd_ >= 0; }

    // Asks the PROGRAM holding FOLDER to bring its window forward, handing it the activation
    // TOKEN (if any): whether one of this user took the request.
    static bool Ask(const QString& program, const QString& folder,
                    const QByteArray& activationToken = {});
    // The socket's path of PROGRAM for FOLDER, empty where there is no runtime folder.
    static QString SocketPath(const QString& program, const QString& folder);

    static constexpr int kMaxActivationToken = 1024;

Q_SIGNALS:
    // The window is asked for, with the asker's activation token, empty without one.
    void RaiseRequested(const QByteArray& activationToken);

private:
    void Accept();
    void Hear(int client);

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray path_;
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

// Brings a window forward as a desktop does for the window a user picks: shown again if it
// was minimised, raised above the others and given the keyboard. On Wayland the compositor
// does so only for a request with an activation TOKEN; Qt takes it from the environment
// (XDG_ACTIVATION_TOKEN), where it stays no longer than the request, so that no program
// started later inherits it.
void BringForward(QWidget* window, const QByteArray& activationToken = {});

}  // namespace toolkit

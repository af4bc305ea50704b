// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/platform/RaiseListener.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace toolkit {

namespace {

// The address of PATH, or false where it does not fit one.
bool Address(const QByteArray& path, sockaddr_un* address) {
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof address->sun_path) return false;
    std::memcpy(address->sun_path, path.constData(), size_t(path.size()));
    return true;
}

// Whether the process at the other end of the connected socket FD is of this user.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

// Without a window manager no one hands the keyboard over for the program: it takes it
// itself, at the present time. Qt asks with the time of the last event the program saw, and
// the X server ignores a focus change older than the last one made, which another program
// (the second start's box) made later.
void TakeKeyboardWithoutWindowManager(QWidget* window) {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->handle() == nullptr) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* connection = x11->connection();
    static const char kCheck[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kCheck - 1, kCheck), nullptr);
    bool managed = false;
    if (atom != nullptr && atom->atom != XCB_ATOM_NONE) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_get_property_reply_t* property = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        managed = property != nullptr && xcb_get_property_value_length(property) > 0;
        std::free(property);
    }
    std::free(atom);
    if (managed) return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                        static_cast<xcb_window_t>(handle->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

// What a connection may carry: an activation token of visible ASCII characters, or nothing.
QByteArray ActivationToken(const QByteArray& bytes) {
    if (bytes.size() > RaiseListener::kMaxActivationToken) return {};
    for (const char c : bytes) {
        if (c < '!' || c > '~') return {};
    }
    return bytes;
}

// How long an open connection is waited on for the rest of its token.
constexpr int kConnectionWaitMs = 1000;

// One connection of this user, read until its asker closes it; the descriptor is closed when
// the connection goes.
class Connection : public QObject {
public:
    Connection(int fd, QObject* parent) : QObject(parent), fd_(fd) {}
    ~Connection() override { ::close(fd_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Reads what has come: false once the asker has closed the connection (or it failed).
    bool Read() {
        char buffer[256];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n > 0) {
                // More than a token holds is not one; what follows is not kept.
                if (bytes_.size() <= RaiseListener::kMaxActivationToken) {
                    bytes_.append(buffer, qsizetype(n));
                }
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    int fd() const { return fd_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    int fd_;
    QByteArray bytes_;
};

}  // namespace

QString RaiseListener::SocketPath(const QString& program, const QString& folder) {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(
        QFile::encodeName(canonical.isEmpty() ? QDir::cleanPath(folder) : canonical),
        QCryptographicHash::Sha256);
    return runtime + QLatin1Char('/') + program + QLatin1Char('-') +
           QString::fromLatin1(hash.toHex().left(32)) + QStringLiteral(".socket");
}

RaiseListener::RaiseListener(const QString& program, const QString& folder, QObject* parent)
    : QObject(parent) {
    const QByteArray path = QFile::encodeName(SocketPath(program, folder));
    sockaddr_un address;
    if (!Address(path, &address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // Only the folder's holder listens, so what has this name is a holder's that has gone.
    ::unlink(path.constData());
    struct stat made {};
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 8) != 0 ||
        ::stat(path.constData(), &made) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    path_ = path;
    device_ = made.st_dev;
    inode_ = made.st_ino;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &RaiseListener::Accept);
}

RaiseListener::~RaiseListener() {
    if (fd_ < 0) return;
    delete notifier_;
    struct stat named {};
    if (::stat(path_.constData(), &named) == 0 && named.st_dev == device_ &&
        named.st_ino == inode_) {
        ::unlink(path_.constData());
    }
    ::close(fd_);
}

void RaiseListener::Accept() {
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break;
        }
        if (PeerIsThisUser(client)) {
            Hear(client);
        } else {
            ::close(client);
        }
    }
}

void RaiseListener::Hear(int client) {
    auto* connection = new Connection(client, this);
    auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, connection);
    auto* wait = new QTimer(connection);
    wait->setSingleShot(true);
    // The request is made once: when the asker has closed the connection, or without a token
    // when it keeps it open too long.
    const auto finish = [this, connection, notifier, wait](const QByteArray& token) {
        notifier->setEnabled(false);
        wait->stop();
        connection->deleteLater();
        Q_EMIT RaiseRequested(token);
    };
    connect(notifier, &QSocketNotifier::activated, connection, [connection, finish] {
        if (!connection->Read()) finish(ActivationToken(connection->bytes()));
    });
    connect(wait, &QTimer::timeout, connection, [finish] { finish({}); });
    wait->start(kConnectionWaitMs);
}

bool RaiseListener::Ask(const QString& program, const QString& folder,
                        const QByteArray& activationToken) {
    sockaddr_un address;
    if (!Address(QFile::encodeName(SocketPath(program, folder)), &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A listener that does not take connections (its queue full) is not waited for.
    const bool asked = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       PeerIsThisUser(fd);
    // A token that is none is not sent; one short write fits the empty socket's buffer.
    const QByteArray token = ActivationToken(activationToken);
    if (asked && !token.isEmpty()) {
        const ssize_t sent = ::send(fd, token.constData(), size_t(token.size()), MSG_NOSIGNAL);
        Q_UNUSED(sent);
    }
    ::close(fd);
    return asked;
}

void BringForward(QWidget* window, const QByteArray& activationToken) {
    if (window == nullptr) return;
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    // Qt's Wayland plugin takes the token from the environment for the request it makes here
    // (and removes it); where the compositor has no activation, it stays, and is removed.
    static const char kTokenVariable[] = "XDG_ACTIVATION_TOKEN";
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const QByteArray token = ActivationToken(activationToken);
    if (wayland && !token.isEmpty()) qputenv(kTokenVariable, token);
    window->activateWindow();
    if (wayland && !token.isEmpty()) qunsetenv(kTokenVariable);
    TakeKeyboardWithoutWindowManager(window);
}

}  // namespace toolkit

// SPDX-License-Identifier: GPL-3.0-or-later
// The socket through which a second start in a folder asks the program running there for its
// window: heard from this user, closed unheard for another, made again over one left behind,
// and removed only while it is its own.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <cstring>
#include <memory>
#include <optional>

#include "SuiteSupport.h"
#include "app/ProgramNames.h"
#include "toolkit/platform/RaiseListener.h"

using namespace testsupport;
using toolkit::RaiseListener;

// The name the program listens under.
const QString kProgram = QString::fromLatin1(app::kProgramName);

namespace {

// A socket bound at PATH: its descriptor, or -1.
int BoundAt(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

class TestRaiseListener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        work_ = std::make_unique<TempWorkDir>();
        socket_ = RaiseListener::SocketPath(kProgram, work_->path());
        QVERIFY(!socket_.isEmpty());
    }
    void cleanup() { work_.reset(); }

    void requestOfThisUserIsHeard() {
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 1);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 2);
        // The folder by another path to it is the same folder; another folder is not.
        const QString link = work_->filePath(QStringLiteral("by-link"));
        QVERIFY(QFile::link(work_->path(), link));
        QVERIFY(RaiseListener::Ask(kProgram, link));
        QTRY_COMPARE(raised.count(), 3);
        QTemporaryDir elsewhere;
        QVERIFY(!RaiseListener::Ask(kProgram, elsewhere.path()));
    }

    // Two programs in one folder each have their own socket: a start of the one never raises
    // the other's window.
    void requestOfAnotherProgramInTheFolderIsNotHeard() {
        const QString other = QStringLiteral("other");
        QVERIFY(RaiseListener::SocketPath(other, work_->path()) != socket_);
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        QVERIFY(!RaiseListener::Ask(other, work_->path()));
        RaiseListener otherListener(other, work_->path());
        QVERIFY(otherListener.Listening());
        QVERIFY(RaiseListener::Ask(other, work_->path()));
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 1);
    }

    // On Wayland the window comes forward only with the activation token of the start that
    // asked: it comes with the request as it was given, and only what can be a token does.
    void activationTokenComesWithTheRequest_data() {
        QTest::addColumn<QByteArray>("given");
        QTest::addColumn<QByteArray>("heard");
        const QByteArray token = "gnome-shell/Pairwick/3218-7-host_TIME91842";
        QTest::newRow("a desktop's token") << token << token;
        QTest::newRow("none") << QByteArray() << QByteArray();
        const QByteArray longest(RaiseListener::kMaxActivationToken, 'k');
        QTest::newRow("the longest token") << longest << longest;
        QTest::newRow("longer than a token") << longest + 'k' << QByteArray();
        QTest::newRow("a line end in it") << token + "\nDISPLAY=:9" << QByteArray();
        QTest::newRow("a blank in it") << QByteArray("two words") << QByteArray();
        QTest::newRow("a NUL in it") << QByteArray("tok\0en", 6) << QByteArray();
        QTest::newRow("a byte beyond ASCII") << QByteArray("t\xc3\xb6ken") << QByteArray();
    }
    void activationTokenComesWithTheRequest() {
        QFETCH(QByteArray, given);
        QFETCH(QByteArray, heard);
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path(), given));
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).toByteArray(), heard);
    }

    // What an asker sends is read as it comes, up to its close: a token in pieces is one
    // token, a flood is none, and one that never closes still asks, without a token; each
    // connection asks once.
    void connectionIsReadUntilItCloses_data() {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QByteArray>("heard");
        QTest::newRow("a token in three pieces") << QList<QByteArray>{"kde-", "activation-", "7f3a"}
                                                 << true << QByteArray("kde-activation-7f3a");
        QTest::newRow("a flood") << QList<QByteArray>(64, QByteArray(4096, 'f')) << true
                                 << QByteArray();
        QTest::newRow("held open") << QList<QByteArray>{"held-token"} << false << QByteArray();
    }
    void connectionIsReadUntilItCloses() {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, closed);
        QFETCH(QByteArray, heard);
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket_);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto closeFd = qScopeGuard([&fd] {
            if (fd >= 0) ::close(fd);
            fd = -1;
        });
        QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // The asker writes while the listener reads: the listener runs between the pieces.
        bool refused = false;
        for (const QByteArray& piece : pieces) {
            qsizetype sent = 0;
            while (sent < piece.size() && !refused) {
                const ssize_t n = ::send(fd, piece.constData() + sent, size_t(piece.size() - sent),
                                         MSG_NOSIGNAL | MSG_DONTWAIT);
                if (n > 0) sent += n;
                refused = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
                QCoreApplication::processEvents();
            }
        }
        if (closed) {
            ::close(fd);
            fd = -1;
        }
        QTRY_COMPARE(raised.count(), 1);
        QCOMPARE(raised.at(0).at(0).toByteArray(), heard);
        // Each connection asks once: the one held open, closed now, asks no more.
        ::close(fd);
        fd = -1;
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 2);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 3);
        QCOMPARE(raised.at(1).at(0).toByteArray(), QByteArray());
    }

    void nothingAnswersWhereNoProgramListens() {
        QVERIFY(!RaiseListener::Ask(kProgram, work_->path()));
        // One left behind by a program that was killed answers nothing either.
        const int left = BoundAt(socket_);
        QVERIFY(left >= 0);
        ::close(left);
        QVERIFY(QFileInfo::exists(socket_));
        QVERIFY(!RaiseListener::Ask(kProgram, work_->path()));
    }

    void socketLeftBehindIsMadeAgain() {
        const int left = BoundAt(socket_);
        QVERIFY(left >= 0);
        ::close(left);
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 1);
    }

    void socketIsRemovedOnlyWhileItIsItsOwn() {
        std::optional<RaiseListener> first(std::in_place, kProgram, work_->path());
        QVERIFY(first->Listening());
        first.reset();
        QVERIFY(!QFileInfo::exists(socket_));
        // The folder deleted and made again: the program holding the new one listens in the
        // same place, and the first, ending, leaves that alone.
        first.emplace(kProgram, work_->path());
        RaiseListener second(kProgram, work_->path());
        QVERIFY(second.Listening());
        first.reset();
        QSignalSpy raised(&second, &RaiseListener::RaiseRequested);
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 1);
    }

    void requestOfAnotherUserIsNotHeard() {
        if (::geteuid() != 0) QSKIP("needs root, to connect as another user");
        RaiseListener listener(kProgram, work_->path());
        QVERIFY(listener.Listening());
        QSignalSpy raised(&listener, &RaiseListener::RaiseRequested);
        // A runtime folder and socket that anyone may reach, as a careless set-up gives.
        const QByteArray socket = QFile::encodeName(socket_);
        QList<QPair<QByteArray, mode_t>> opened;
        for (QString folder = QFileInfo(socket_).path(); folder != QStringLiteral("/");
             folder = QFileInfo(folder).path()) {
            struct stat found {};
            const QByteArray name = QFile::encodeName(folder);
            QCOMPARE(::stat(name.constData(), &found), 0);
            if ((found.st_mode & S_IXOTH) != 0) continue;
            QCOMPARE(::chmod(name.constData(), (found.st_mode & 07777) | S_IXOTH), 0);
            opened.append({name, found.st_mode & 07777});
        }
        const auto restore = [&opened] {
            for (const auto& [name, mode] : opened) ::chmod(name.constData(), mode);
            opened.clear();
        };
        const auto restoreOnFailure = qScopeGuard(restore);
        QCOMPARE(::chmod(socket.constData(), 0666), 0);
        // nobody connects, and waits until the listener has closed the connection.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, socket.constData(), size_t(socket.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
                ::_exit(3);
            char byte;
            ::_exit(::read(fd, &byte, 1) == 0 ? 0 : 4);
        }
        int status = -1;
        bool ended = false;
        QTRY_VERIFY(ended || (ended = ::waitpid(child, &status, WNOHANG) == child));
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 qPrintable(QStringLiteral("nobody's connection: status %1").arg(status)));
        QCOMPARE(raised.count(), 0);
        // This user's request, after it, is heard.
        restore();
        QVERIFY(RaiseListener::Ask(kProgram, work_->path()));
        QTRY_COMPARE(raised.count(), 1);
    }

private:
    std::unique_ptr<TempWorkDir> work_;
    QString socket_;
};

PAIRWICK_TEST_MAIN(TestRaiseListener)
#include "unit-raiselistener.moc"

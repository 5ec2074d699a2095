// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/starthandoff.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "ui/localpeer.h"

namespace {

constexpr int connectMs = 1000;
/// A window busy drawing its run still answers within this.
constexpr int answerMs = 10000;
constexpr char taken = '1';

} // namespace

StartHandoff::StartHandoff(const QString &key, QObject *parent)
    : QObject(parent), name(socketName(key))
{
}

QString StartHandoff::socketName(const QString &key)
{
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
    const QString plain = QStringLiteral("tiltmend-") + hash;
#ifdef Q_OS_WIN
    // Qt makes the pipe reachable by its user only; its server is checked too.
    return plain;
#else
    const QString folder = privateSocketFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + plain;
#endif
}

bool StartHandoff::handOverOrListen(const QStringList &paths)
{
    if (name.isEmpty())
        return false;
    // Starts a moment apart must not both listen: one at a time asks and listens.
    const QString lockPath =
        (QDir::isAbsolutePath(name) ? name : QDir::temp().filePath(name)) + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    const bool locked = lock.tryLock(answerMs);
    if (handOver(name, paths))
        return true;
    if (locked)
        listen();
    return false;
}

bool StartHandoff::handOver(const QString &name, const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectMs) || !peerIsThisUser(socket))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_12);
    out << paths;
    socket.write(message);
    if (!socket.waitForBytesWritten(answerMs))
        return false;
    // The paths are the window's only once it says so; until then this start
    // may still do the work itself.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(answerMs))
            return false;
    return socket.read(1) == QByteArray(1, taken);
}

void StartHandoff::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // What a window that crashed left behind.
    QLocalServer::removeServer(name);
    if (!server->listen(name))
        return;
    connect(server, &QLocalServer::newConnection, this, &StartHandoff::receive);
}

void StartHandoff::receive()
{
    while (QLocalSocket *socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.setVersion(QDataStream::Qt_5_12);
            in.startTransaction();
            QStringList paths;
            in >> paths;
            if (!in.commitTransaction())
                return; // the rest is still coming
            socket->write(QByteArray(1, taken));
            socket->flush();
            socket->disconnectFromServer();
            emit pathsArrived(paths);
        });
    }
}

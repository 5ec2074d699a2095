// SPDX-License-Identifier: GPL-3.0-or-later
#include "console/servicenotifier.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#endif

ServiceNotifier::ServiceNotifier(QObject *parent) : QObject(parent)
{
    socketPath = qgetenv("NOTIFY_SOCKET");
    // Only the program the manager started is meant, not the tools it starts.
    qunsetenv("NOTIFY_SOCKET");
    bool ok = false;
    const qint64 watchdogUs = qgetenv("WATCHDOG_USEC").toLongLong(&ok);
    const QByteArray watchdogPid = qgetenv("WATCHDOG_PID");
    const bool forUs =
        watchdogPid.isEmpty() || watchdogPid.toLongLong() == QCoreApplication::applicationPid();
    qunsetenv("WATCHDOG_USEC");
    qunsetenv("WATCHDOG_PID");
    if (isActive() && ok && watchdogUs > 0 && forUs) {
        watchdog = new QTimer(this);
        connect(watchdog, &QTimer::timeout, this, [this] { send("WATCHDOG=1", Delivery::IfRoom); });
        // Twice within each period, from the event loop: a loop that hangs is seen.
        watchdog->start(int(qMax<qint64>(1, watchdogUs / 2000)));
    }
}

void ServiceNotifier::ready(const QString &text)
{
    send("READY=1\nSTATUS=" + text.toUtf8(), Delivery::Wait);
}

void ServiceNotifier::status(const QString &text)
{
    send("STATUS=" + text.toUtf8(), Delivery::IfRoom);
}

void ServiceNotifier::stopping()
{
    send("STOPPING=1", Delivery::Wait);
}

void ServiceNotifier::reloading()
{
#ifdef Q_OS_UNIX
    // The time of the reload on the monotonic clock, as newer managers ask for.
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    send("RELOADING=1\nMONOTONIC_USEC=" +
             QByteArray::number(qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000),
         Delivery::Wait);
#endif
}

void ServiceNotifier::send(const QByteArray &message, Delivery delivery)
{
#ifdef Q_OS_UNIX
    if (!isActive())
        return;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(socketPath.size()) >= sizeof address.sun_path)
        return;
    memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    if (address.sun_path[0] == '@') // an abstract socket
        address.sun_path[0] = '\0';
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    // A second at most for what must arrive; never longer, the watch goes on.
    for (int tries = delivery == Delivery::Wait ? 100 : 1; tries > 0; --tries) {
        const ssize_t sent =
            ::sendto(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL | MSG_DONTWAIT,
                     reinterpret_cast<const sockaddr *>(&address),
                     socklen_t(offsetof(sockaddr_un, sun_path) + size_t(socketPath.size())));
        if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            break;
        ::usleep(10000);
    }
    ::close(fd);
#else
    Q_UNUSED(message)
    Q_UNUSED(delivery)
#endif
}

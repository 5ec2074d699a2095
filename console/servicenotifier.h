// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

class QTimer;

/// Tells a service manager (systemd's `Type=notify`) how the watch goes, through
/// the datagram socket `NOTIFY_SOCKET` names: ready, what it has done, stopping,
/// and that it is alive when a watchdog asks for it. Without such a socket, as
/// in a terminal, it says nothing.
class ServiceNotifier : public QObject
{
    Q_OBJECT

public:
    explicit ServiceNotifier(QObject *parent = nullptr);

    bool isActive() const { return !socketPath.isEmpty(); }
    /// The folder is watched, after the first look at what is there.
    void ready(const QString &status);
    void status(const QString &status);
    void stopping();
    /// The settings are being read again; ready() follows.
    void reloading();

private:
    /// A manager that does not read would fill its socket, and a send to a full
    /// one waits: the watch would stand still. Status and watchdog messages are
    /// dropped then, the others waited for a moment.
    enum class Delivery
    {
        IfRoom,
        Wait,
    };
    void send(const QByteArray &message, Delivery delivery);

    QByteArray socketPath;
    QTimer *watchdog = nullptr;
};

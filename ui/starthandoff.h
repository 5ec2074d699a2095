// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

/// Several photos chosen together in a file manager that starts a process for
/// each (Explorer) or several at once: one window, one run. The first start
/// listens on a local socket in a folder that only its user can enter; a start
/// that follows hands its paths to it and ends. Paths go only to, and come only
/// from, a process of the same user.
class StartHandoff : public QObject
{
    Q_OBJECT

public:
    /// `key`: what starts must share to join one window (the settings store,
    /// and the options that change what a run does).
    explicit StartHandoff(const QString &key, QObject *parent = nullptr);

    /// Hands `paths` (absolute) to the window of an earlier start and returns
    /// true once it has taken them; otherwise listens for later starts and
    /// returns false.
    bool handOverOrListen(const QStringList &paths);

    /// Where the window of starts with `key` listens; empty when this user has
    /// no folder of its own for it (each start then opens a window of its own).
    static QString socketName(const QString &key);
    /// Hands `paths` to the window listening at `name`; true once it has taken
    /// them. A listener of another user is told nothing.
    static bool handOver(const QString &name, const QStringList &paths);

signals:
    /// A later start's paths.
    void pathsArrived(const QStringList &paths);

private:
    void listen();
    void receive();

    QString name;
    QLocalServer *server = nullptr;
};

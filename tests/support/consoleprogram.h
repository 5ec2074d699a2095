// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

/// The built program started as a user starts it from a terminal: without a
/// display, with a settings folder of its own in which the file time from the
/// photo's date is off.
class ConsoleProgram
{
public:
    explicit ConsoleProgram(const QString &program);

    struct Result
    {
        int exitCode;
        QString out;
        QString err;
    };

    /// Starts `program` (the built one when empty) with `arguments`; `extra`
    /// is added to its environment.
    std::unique_ptr<QProcess> start(const QStringList &arguments,
                                    const QString &program = QString(),
                                    const QProcessEnvironment &extra = QProcessEnvironment());
    /// Runs it to its end (a minute at most).
    Result run(const QStringList &arguments, const QString &program = QString(),
               const QProcessEnvironment &extra = QProcessEnvironment());
    /// Empties the settings, and turns the file time from the photo's date off.
    void resetSettings();
    QString settingsFile() const;

private:
    QString executable;
    QTemporaryDir config;
};

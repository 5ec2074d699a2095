// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/consoleprogram.h"

#include <QSettings>

// Runs a program as a child process whose settings lie in a temporary folder, and collects its
// exit code and output. start() builds the environment, run() adds the waiting, and
// resetSettings() writes the INI file that the child finds through XDG_CONFIG_HOME. Settings are
// reset on construction and then shared by the object's later runs.
ConsoleProgram::ConsoleProgram(const QString &program) : executable(program)
{
    resetSettings();
}

std::unique_ptr<QProcess> ConsoleProgram::start(const QStringList &arguments,
                                                const QString &program,
                                                const QProcessEnvironment &extra)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_STATE_HOME", config.path());
    env.remove("QT_QPA_PLATFORM");
    env.remove("DISPLAY");
    // In the source language whatever the machine's, unless a test asks for one.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8");
    // Inserted last, so that a test's own variables win over those set above.
    env.insert(extra);
    process->setProcessEnvironment(env);
    process->start(program.isEmpty() ? executable : program, arguments);
    return process;
}

ConsoleProgram::Result ConsoleProgram::run(const QStringList &arguments, const QString &program,
                                           const QProcessEnvironment &extra)
{
    auto process = start(arguments, program, extra);
    // Also false when the program could not be started; qFatal then ends the whole test program.
    if (!process->waitForFinished(60000))
        qFatal("the console run did not end");
    return {process->exitCode(), QString::fromLocal8Bit(process->readAllStandardOutput()),
            QString::fromLocal8Bit(process->readAllStandardError())};
}

void ConsoleProgram::resetSettings()
{
    QSettings options(settingsFile(), QSettings::IniFormat);
    options.clear();
    options.setValue("setFileToExifTimestamp", false);
}

QString ConsoleProgram::settingsFile() const
{
    // Has to match where Qt puts OptionsStore's file: the organisation is the folder, the
    // application the file name.
    return config.filePath("Korvello/Tiltmend.ini");
}

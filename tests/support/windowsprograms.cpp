// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowsprograms.h"

#include <QImageReader>
#include <QProcess>

QProcessEnvironment windowsEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    return env;
}

Finished runProgram(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &extra)
{
    QProcess process;
    QProcessEnvironment env = windowsEnvironment();
    env.insert(extra);
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

bool isTurnedUpright(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.canRead() && reader.transformation() == QImageIOHandler::TransformationNone &&
           reader.size().height() > reader.size().width();
}

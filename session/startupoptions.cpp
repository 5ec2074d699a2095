// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/startupoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextCodec>

#include "settings/options.h"
#include "settings/settingskeys.h"

void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(SettingsKeys::application);
    QCoreApplication::setOrganizationName(SettingsKeys::organisation);
    QCoreApplication::setApplicationVersion(SettingsKeys::version);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
}

StartupOptions readStartupOptions(const QCommandLineParser &parser)
{
    StartupOptions options;
    options.force = parser.isSet(QStringLiteral("force"));
    options.tutorial = parser.isSet(QStringLiteral("tutorial"));
    options.watch = parser.isSet(QStringLiteral("watch"));
    options.open = parser.isSet(QStringLiteral("open"));
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty()) {
        const QString destination = positional.first();
        if (QFileInfo(destination).isDir())
            options.startFolder = destination;
        else
            options.startFile = destination;
    }
    return options;
}

void recordForceOption(const StartupOptions &options)
{
    if (options.force)
        OptionsStore().setValue(SettingsKeys::perfect, true);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/startupoptions.h"

#include <algorithm>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include "session/translations.h"
#include "settings/options.h"
#include "settings/settingskeys.h"

// Sets the application's identity and turns the command line into what a start needs.
// readStartupOptions settles the flags and paths, and recordForceOption works on its result, while
// startKey reads the parser by itself. The path helpers compare cleaned absolute paths as text,
// without resolving symbolic links, and read a relative path against the current directory at the
// time of the call.
void applyApplicationIdentity()
{
    QCoreApplication::setApplicationName(SettingsKeys::application);
    QCoreApplication::setOrganizationName(SettingsKeys::organisation);
    QCoreApplication::setApplicationVersion(SettingsKeys::version);
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installTranslations();
}

StartupOptions readStartupOptions(const QCommandLineParser &parser)
{
    StartupOptions options;
    options.force = parser.isSet(QStringLiteral("force"));
    options.tutorial = parser.isSet(QStringLiteral("tutorial"));
    options.watch = parser.isSet(QStringLiteral("watch"));
    options.open = parser.isSet(QStringLiteral("open"));
    options.dryRun = parser.isSet(QStringLiteral("dry-run"));
    const QStringList positional = parser.positionalArguments();
    options.paths = positional;
    // Given "photos" and "photos/a.jpg", this keeps watch on and reduces the paths to "photos".
    // Given "a.jpg" and "b.jpg", it turns watch off, sets watchApart and keeps both paths, so the
    // two flags are never set together.
    if (options.watch && positional.size() > 1) {
        const QString holder = folderHoldingAll(positional);
        options.watchApart = holder.isEmpty();
        options.watch = !options.watchApart;
        if (!holder.isEmpty())
            options.paths = QStringList{holder};
    }
    if (!options.paths.isEmpty()) {
        const QString destination = options.paths.first();
        if (QFileInfo(destination).isDir())
            options.startFolder = destination;
        else
            options.startFile = destination;
    }
    return options;
}

QString commonFolder(const QStringList &paths)
{
    QStringList common;
    bool first = true;
    for (const QString &path : paths) {
        // Each path counts with the folder it lies in: "/a/x.jpg" and "/a/b/y.jpg" give "/a" and
        // "/a/b", whose shared leading parts come to "/a".
        const QStringList parts =
            QDir::cleanPath(QFileInfo(path).absolutePath()).split(QLatin1Char('/'));
        // The flag tells "nothing read yet" from "nothing in common"; testing for an empty list
        // instead would let a third path refill it after two that share nothing.
        if (first) {
            common = parts;
            first = false;
            continue;
        }
        int same = 0;
        while (same < common.size() && same < parts.size() && common[same] == parts[same])
            ++same;
        common = common.mid(0, same);
    }
    const QString joined = common.join(QLatin1Char('/'));
    // What remains of "/a" and "/b" (or "C:/a" and "D:/b") is the root, or nothing.
    return QDir::toNativeSeparators(common.size() == 1 && joined.isEmpty() ? QStringLiteral("/")
                                                                           : joined);
}

QString folderHoldingAll(const QStringList &paths)
{
    const QStringList absolute = absolutePaths(paths);
    for (int i = 0; i < absolute.size(); ++i) {
        if (!QFileInfo(absolute[i]).isDir())
            continue;
        const QString folder = QDir::cleanPath(absolute[i]);
        // The closing slash keeps "/a/photos2" from counting as inside "/a/photos"; the root has
        // its slash already.
        const QString within =
            folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        const bool holdsAll =
            std::all_of(absolute.cbegin(), absolute.cend(), [&](const QString &path) {
                const QString clean = QDir::cleanPath(path);
                return clean == folder || clean.startsWith(within);
            });
        // Both lists have the same order and length, so the index leads back to the folder as the
        // user gave it. If a folder is given twice, the first one is returned.
        if (holdsAll)
            return paths[i];
    }
    return QString();
}

QStringList absolutePaths(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    return absolute;
}

// With --dry-run alone, the key is the settings file's name followed by the lines "1" and "0".
QString startKey(const QCommandLineParser &parser)
{
    QString key = OptionsStore().fileName();
    for (const char *option : {"dry-run", "fix-mirrored"})
        key += QLatin1Char('\n') + QString::number(parser.isSet(QLatin1String(option)));
    return key;
}

// Only ever switches the setting on: a later start without the option leaves the stored value
// alone.
void recordForceOption(const StartupOptions &options)
{
    // A dry run changes nothing, its settings included.
    if (options.force && !options.dryRun)
        OptionsStore().setValue(SettingsKeys::perfect, true);
}

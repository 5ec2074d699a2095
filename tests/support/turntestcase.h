// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QTemporaryDir>

#include "support/sessiontrace.h"

/// Shell lines that write three new bytes into the file "$photo" at offset 200
/// and put its old times back, as `rsync --inplace -t` does.
extern const QByteArray rewriteInPlaceKeepingTheTime;

/// A session that turns single photos in a folder of its own, with a folder for
/// stand-in tools and one as the temporary folder; the file time from the date
/// is off. Test classes derive from it and get its init() and cleanup().
class TurnTestCase : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> tools;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<SessionTrace> trace;

    /// A quarter-pattern photo in `dir` with a camera's EXIF and `orientation`.
    QString photo(const QString &name, quint16 orientation = 6, QSize size = QSize(64, 48));
    /// Makes the session start the script `body` as the tool `name`.
    void useTool(const char *name, const QByteArray &body);
    /// The copies of a retry left behind in the temporary folder.
    QStringList copiesLeftInTemp() const;

private slots:
    void init();
    void cleanup();

private:
    QByteArray originalTemp = qgetenv("TMPDIR");
};

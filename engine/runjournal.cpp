// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runjournal.h"

#include <algorithm>
#include <atomic>

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

namespace {

const QString suffix = QStringLiteral(".jsonl");

QJsonObject toJson(const TurnRecord &record)
{
    const PhotoIdentity &written = record.written;
    return {
        {QStringLiteral("path"), record.path},
        {QStringLiteral("angle"), record.transform.angle},
        {QStringLiteral("mirror"), record.transform.mirror},
        {QStringLiteral("before"), record.orientationBefore},
        {QStringLiteral("after"), record.orientationAfter},
        {QStringLiteral("trimmed"), record.trimmed},
        {QStringLiteral("timeBefore"), QString::number(record.modifiedBeforeMs)},
        {QStringLiteral("device"), QString::number(written.device)},
        {QStringLiteral("file"), QString::number(written.file)},
        {QStringLiteral("size"), QString::number(written.size)},
        {QStringLiteral("modified"), QString::number(written.modifiedNs)},
        {QStringLiteral("changed"), QString::number(written.changedNs)},
        {QStringLiteral("digest"), QString::number(record.writtenDigest, 16)},
        {QStringLiteral("original"), record.keptOriginal},
        {QStringLiteral("originalFile"), QString::number(record.original.file)},
        {QStringLiteral("originalSize"), QString::number(record.original.size)},
        {QStringLiteral("originalModified"), QString::number(record.original.modifiedNs)},
    };
}

TurnRecord fromJson(const QJsonObject &line)
{
    const auto number = [&line](const char *key) {
        return line.value(QLatin1String(key)).toString().toLongLong();
    };
    TurnRecord record;
    record.path = line.value(QStringLiteral("path")).toString();
    record.transform.angle = line.value(QStringLiteral("angle")).toInt();
    record.transform.mirror = line.value(QStringLiteral("mirror")).toBool();
    record.orientationBefore = quint16(line.value(QStringLiteral("before")).toInt());
    record.orientationAfter = quint16(line.value(QStringLiteral("after")).toInt());
    record.trimmed = line.value(QStringLiteral("trimmed")).toBool();
    record.modifiedBeforeMs = number("timeBefore");
    record.written.device = quint64(number("device"));
    record.written.file = quint64(number("file"));
    record.written.size = number("size");
    record.written.modifiedNs = number("modified");
    record.written.changedNs = number("changed");
    record.writtenDigest = line.value(QStringLiteral("digest")).toString().toULongLong(nullptr, 16);
    record.keptOriginal = line.value(QStringLiteral("original")).toString();
    if (line.contains(QStringLiteral("originalSize"))) {
        record.original.file = quint64(number("originalFile"));
        record.original.size = number("originalSize");
        record.original.modifiedNs = number("originalModified");
    }
    return record;
}

/// The lines of a journal, each one object; a line cut off by a killed run is
/// left out.
QVector<QJsonObject> linesOf(const QString &path)
{
    QVector<QJsonObject> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject())
            lines << line.object();
    }
    return lines;
}

/// The journals' file names, the newest run first.
QStringList namesNewestFirst(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QLatin1Char('*') + suffix}, QDir::Files);
    std::sort(names.begin(), names.end(), std::greater<QString>());
    return names;
}

QByteArray lineOf(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

RunJournal::RunJournal(const QString &journalFolder, const QString &runAbout, bool keptOriginals)
    : folder(journalFolder), about(runAbout), originalsKept(keptOriginals)
{
    // Sorts by time; the process id keeps two programs' runs apart, the count
    // two runs of a program within a millisecond.
    static std::atomic<int> count{0};
    runId = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
            QStringLiteral("-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(count++ % 10000, 4, 10, QLatin1Char('0'));
}

QString RunJournal::defaultFolder()
{
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Tiltmend/journal");
#else
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/tiltmend");
#endif
}

bool RunJournal::open()
{
    if (!QDir().mkpath(folder)) {
        error = QCoreApplication::translate("RunJournal", "cannot make the folder %1")
                    .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // The oldest runs go, so that the journal stays within its bound; the names
    // sort by time, so no journal is read for it.
    const QStringList known = namesNewestFirst(folder);
    for (int i = keptRuns - 1; i < known.size(); ++i)
        QFile::remove(QDir(folder).filePath(known[i]));
    file.setFileName(QDir(folder).filePath(runId + suffix));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        error = file.errorString();
        return false;
    }
    const QJsonObject head{
        {QStringLiteral("run"), runId},
        {QStringLiteral("started"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
        {QStringLiteral("about"), about},
        {QStringLiteral("originalsKept"), originalsKept},
    };
    return file.write(lineOf(head)) > 0 && file.flush();
}

bool RunJournal::add(const TurnRecord &record)
{
    if (failed)
        return false;
    if (!file.isOpen() && !open()) {
        failed = true;
        return false;
    }
    // Handed to the system at once: a run killed after this photo keeps its line.
    if (file.write(lineOf(toJson(record))) < 0 || !file.flush()) {
        error = file.errorString();
        failed = true;
        return false;
    }
    return true;
}

QVector<RunJournal::Run> RunJournal::runs(const QString &folder)
{
    QVector<Run> found;
    for (const QString &name : namesNewestFirst(folder)) {
        const QVector<QJsonObject> lines = linesOf(QDir(folder).filePath(name));
        if (lines.isEmpty())
            continue;
        Run run;
        run.id = name.chopped(suffix.size());
        run.started = QDateTime::fromString(lines[0].value(QStringLiteral("started")).toString(),
                                            Qt::ISODateWithMs);
        run.about = lines[0].value(QStringLiteral("about")).toString();
        run.originalsKept = lines[0].value(QStringLiteral("originalsKept")).toBool();
        for (int i = 1; i < lines.size(); ++i) {
            if (lines[i].contains(QStringLiteral("undone")))
                run.undone = true;
            else if (lines[i].contains(QStringLiteral("restored")))
                ++run.restored;
            else
                ++run.photos;
        }
        found << run;
    }
    return found;
}

QVector<TurnRecord> RunJournal::records(const QString &folder, const QString &id)
{
    QVector<TurnRecord> found;
    QSet<QString> restored;
    const QVector<QJsonObject> lines = linesOf(QDir(folder).filePath(id + suffix));
    for (int i = 1; i < lines.size(); ++i) {
        if (lines[i].contains(QStringLiteral("path")))
            found << fromJson(lines[i]);
        else if (lines[i].contains(QStringLiteral("restored")))
            restored.insert(lines[i].value(QStringLiteral("restored")).toString());
    }
    // An undo that left photos is tried again on those alone.
    found.erase(
        std::remove_if(found.begin(), found.end(),
                       [&](const TurnRecord &record) { return restored.contains(record.path); }),
        found.end());
    return found;
}

namespace {

bool append(const QString &folder, const QString &id, const QJsonObject &line)
{
    QFile file(QDir(folder).filePath(id + suffix));
    return file.open(QIODevice::Append) && file.write(lineOf(line)) > 0;
}

} // namespace

bool RunJournal::markRestored(const QString &folder, const QString &id, const QString &path)
{
    return append(folder, id, {{QStringLiteral("restored"), path}});
}

bool RunJournal::markUndone(const QString &folder, const QString &id)
{
    return append(
        folder, id,
        {{QStringLiteral("undone"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}});
}

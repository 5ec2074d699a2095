// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runjournal.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

namespace {

// Keeps each run's journal as a file of JSON lines named after the run's id, and reads such files
// back. A run's lines go through write(), which opens the file on first use and puts the head line
// before the first photo. The static readers share no state with a writing object: they parse the
// file again with linesOf() and let contentsOf() fold the lines into one record per photo. An undo
// appends its own lines to the same file by id. A line's kind is told by the keys it holds, so the
// writers and contentsOf() have to agree on them.
const QString suffix = QStringLiteral(".jsonl");

// The 64-bit values go out as strings because a JSON number read as a double is exact only up to
// 2^53: 9007199254740993 would come back as 9007199254740992. Each key here has its counterpart in
// fromJson().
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
        {QStringLiteral("imageDigest"), QString::number(record.imageDigest, 16)},
        {QStringLiteral("original"), record.keptOriginal},
        {QStringLiteral("originalDevice"), QString::number(record.original.device)},
        {QStringLiteral("originalFile"), QString::number(record.original.file)},
        {QStringLiteral("originalSize"), QString::number(record.original.size)},
        {QStringLiteral("originalModified"), QString::number(record.original.modifiedNs)},
    };
}

// Never fails: a key that is absent or of another type yields an empty string, 0 or false.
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
    // Base 16 has to match toJson(): a digest of 255 is stored as "ff", which a decimal parse
    // would turn into 0.
    record.writtenDigest = line.value(QStringLiteral("digest")).toString().toULongLong(nullptr, 16);
    record.imageDigest =
        line.value(QStringLiteral("imageDigest")).toString().toULongLong(nullptr, 16);
    record.keptOriginal = line.value(QStringLiteral("original")).toString();
    // A line without these keys leaves the original's identity as a new record has it, instead of
    // overwriting it with parsed zeros.
    if (line.contains(QStringLiteral("originalSize"))) {
        record.original.device = quint64(number("originalDevice"));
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
    // A journal that cannot be opened looks like an empty one: runs() passes over it and records()
    // returns nothing.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        const QJsonDocument line = QJsonDocument::fromJson(file.readLine());
        if (line.isObject())
            lines << line.object();
    }
    return lines;
}

/// What the lines of a journal say of its photos.
struct JournalContents
{
    QVector<TurnRecord> records; ///< a photo each, in the order they were done
    QSet<QString> restored;      ///< the photos an undo noted back
    bool undone = false;
};

// Replays the lines in file order, then ties the undo's notes to the records. The first line is
// the run's own, so the loop starts at 1; an empty list gives empty contents.
JournalContents contentsOf(const QVector<QJsonObject> &lines)
{
    JournalContents contents;
    // Holds indexes, not pointers, because the vector may move its records as it grows. Nothing is
    // removed from it here, so an index stays right.
    QHash<QString, int> ahead; // a photo written ahead and not confirmed yet: its record
    QHash<QString, QJsonObject> restoring;
    for (int i = 1; i < lines.size(); ++i) {
        const QJsonObject &line = lines[i];
        if (line.contains(QStringLiteral("path"))) {
            TurnRecord record = fromJson(line);
            // Only the presence of the key counts, not its value.
            record.confirmed = !line.contains(QStringLiteral("intent"));
            const auto written = ahead.find(record.path);
            // A confirmation takes the place of its line written ahead, so the photo is counted
            // once and keeps its position. Ahead A, ahead B, confirmed A gives A confirmed, then B
            // unconfirmed.
            if (record.confirmed && written != ahead.end()) {
                contents.records[*written] = record;
                ahead.erase(written);
                continue;
            }
            // The size before the append is the index the record is about to get. If no
            // confirmation follows, the record stays with `confirmed` false.
            if (!record.confirmed)
                ahead.insert(record.path, contents.records.size());
            contents.records << record;
        } else if (line.contains(QStringLiteral("restoring"))) {
            // A later note for the same photo replaces the earlier one, so the last attempt to
            // bring it back counts.
            restoring.insert(line.value(QStringLiteral("restoring")).toString(), line);
        } else if (line.contains(QStringLiteral("restored"))) {
            contents.restored.insert(line.value(QStringLiteral("restored")).toString());
        } else if (line.contains(QStringLiteral("undone"))) {
            contents.undone = true;
        }
    }
    // Done after all lines are read, since the undo's notes stand behind the photo lines they
    // belong to.
    for (TurnRecord &record : contents.records) {
        const auto found = restoring.constFind(record.path);
        if (found == restoring.constEnd())
            continue;
        const QJsonObject &line = *found;
        const auto number = [&line](const char *key) {
            return line.value(QLatin1String(key)).toString().toLongLong();
        };
        record.restoredAs.device = quint64(number("device"));
        record.restoredAs.file = quint64(number("file"));
        record.restoredAs.size = number("size");
        record.restoredAs.modifiedNs = number("modified");
        record.restoredDigest =
            line.value(QStringLiteral("digest")).toString().toULongLong(nullptr, 16);
    }
    return contents;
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
    // Compact JSON escapes line breaks inside strings, so the newline added here is the only one
    // and readLine() gets whole objects.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace

RunJournal::RunJournal(const QString &journalFolder, const QString &runAbout, bool keptOriginals)
    : folder(journalFolder), about(runAbout), originalsKept(keptOriginals)
{
    // Sorts by time; the process id keeps two programs' runs apart, the count
    // two runs of a program within a millisecond.
    static std::atomic<int> count{0};
    // The count is padded to four digits and wraps: 7 gives "0007", 10000 gives "0000" again. The
    // id is fixed here, though the file is made only with the first line.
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
    // An unset variable gives an empty string, which is not absolute, so it falls back to the home
    // folder just as a relative path does.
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
    // Leaves room for the file about to be made: with 105 journals and a bound of 100, indexes 99
    // to 104 go, 99 stay, and the new one makes 100.
    for (int i = keptRuns - 1; i < known.size(); ++i)
        QFile::remove(QDir(folder).filePath(known[i]));
    // NewOnly makes the open fail if the name is taken, so an existing journal is never
    // overwritten.
    file.setFileName(QDir(folder).filePath(runId + suffix));
    // Unbuffered: each line goes to the system at once, and a full disk is
    // said by the write that meets it, with the system's words.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    const QJsonObject head{
        {QStringLiteral("run"), runId},
        {QStringLiteral("started"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
        {QStringLiteral("about"), about},
        {QStringLiteral("originalsKept"), originalsKept},
    };
    // Has to precede any photo line, as the readers take the first line for the run's own.
    return writeLine(head);
}

bool RunJournal::writeLine(const QJsonObject &line)
{
    const QByteArray bytes = lineOf(line);
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    // A short write (a full disk) sets no error of its own: the system's words then.
    error = file.errorString();
    // Both tests are needed: errorString() can return a general text even when no error is set.
    // errno is read before close() can change it.
    if (error.isEmpty() || file.error() == QFileDevice::NoError)
        error = QString::fromLocal8Bit(std::strerror(errno));
    file.close();
    return false;
}

bool RunJournal::write(const QJsonObject &line)
{
    // One lock covers opening and writing, so two threads cannot both open the file, or put a
    // photo before the head line.
    const QMutexLocker lock(&mutex);
    // A failure is final for this object: later calls return false without touching the disk, and
    // errorText() keeps the first reason.
    if (failed)
        return false;
    if (!file.isOpen() && !open()) {
        failed = true;
        return false;
    }
    // Handed to the system at once: a run killed after this line keeps it.
    if (!writeLine(line)) {
        failed = true;
        return false;
    }
    return true;
}

bool RunJournal::writeAhead(const TurnRecord &record)
{
    QJsonObject line = toJson(record);
    // Sets this line apart from the confirmation, which otherwise has the same keys.
    line.insert(QStringLiteral("intent"), true);
    return write(line);
}

bool RunJournal::add(const TurnRecord &record)
{
    return write(toJson(record));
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
        const JournalContents contents = contentsOf(lines);
        // Includes photos written ahead but never confirmed.
        run.photos = contents.records.size();
        run.restored = contents.restored.size();
        run.undone = contents.undone;
        found << run;
    }
    return found;
}

QVector<TurnRecord> RunJournal::records(const QString &folder, const QString &id)
{
    JournalContents contents = contentsOf(linesOf(QDir(folder).filePath(id + suffix)));
    // An undo that left photos is tried again on those alone.
    QVector<TurnRecord> &found = contents.records;
    // Compares paths only, so every record of a restored path goes; the rest keep their order,
    // unconfirmed ones among them.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const TurnRecord &record) {
                                   return contents.restored.contains(record.path);
                               }),
                found.end());
    return found;
}

// Within a run the order stays that of the work, and a photo turned in several runs appears once
// for each, the newest run's first.
QVector<TurnRecord> RunJournal::allRecords(const QString &folder)
{
    QVector<TurnRecord> found;
    for (const QString &name : namesNewestFirst(folder))
        found += records(folder, name.chopped(suffix.size()));
    return found;
}

namespace {

// Opens the file by id for a single line, outside any RunJournal object and its mutex; earlier
// lines stay untouched.
bool append(const QString &folder, const QString &id, const QJsonObject &line)
{
    QFile file(QDir(folder).filePath(id + suffix));
    return file.open(QIODevice::Append) && file.write(lineOf(line)) > 0 && file.flush();
}

} // namespace

// Shares key names with a photo line but must not carry "path", which contentsOf() tests first and
// would take for a turned photo.
bool RunJournal::markRestoring(const QString &folder, const QString &id, const QString &path,
                               const PhotoIdentity &written, quint64 digest)
{
    return append(folder, id,
                  {{QStringLiteral("restoring"), path},
                   {QStringLiteral("device"), QString::number(written.device)},
                   {QStringLiteral("file"), QString::number(written.file)},
                   {QStringLiteral("size"), QString::number(written.size)},
                   {QStringLiteral("modified"), QString::number(written.modifiedNs)},
                   {QStringLiteral("digest"), QString::number(digest, 16)}});
}

// The path has to be spelled exactly as in the photo's record, since records() compares the
// strings.
bool RunJournal::markRestored(const QString &folder, const QString &id, const QString &path)
{
    return append(folder, id, {{QStringLiteral("restored"), path}});
}

// Sets only the flag that runs() reports; records() goes by the restored photos and does not look
// at it.
bool RunJournal::markUndone(const QString &folder, const QString &id)
{
    return append(
        folder, id,
        {{QStringLiteral("undone"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}});
}

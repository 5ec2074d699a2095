// Judging a finished jpegtran run, reporting it, and the retry on a copy with
// a plain name.

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextCodec>
#include <QUuid>

#include "app/log.h"
#include "app/textformat.h"
#include "app/tiltmend.h"
#include "engine/safereplace.h"
#include "ui_tiltmend.h"

namespace {

QString decodedOutput(const QByteArray &bytes)
{
    return toolText(bytes).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

/// A tool's words as rich text.
QString quoted(const QString &words)
{
    return words.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

bool isPlainAscii(const QString &path)
{
    for (const QChar c : path)
        if (c.unicode() > 127)
            return false;
    return true;
}

} // namespace

void Tiltmend::countRotation()
{
    ++rotatedTotal;
    ui->counter->setText(QString::number(rotatedTotal));
    ++rotatedInRun;
}

void Tiltmend::handleJpegtranFinished(int exitCode, QProcess::ExitStatus exitStatus,
                                      const QString &filePath, int angle, QProcess *process,
                                      bool encoded, const QString &originalName,
                                      const QString &originalDir, const QString &outputPath)
{
    const QByteArray standardError = process->readAllStandardError();
    const QString toolOutput = decodedOutput(process->readAllStandardOutput()) +
                               QStringLiteral("<span style='color:#333'>") +
                               decodedOutput(standardError) + QStringLiteral("</span>");
    process->deleteLater();
    const JpegtranVerdict verdict = judgeJpegtran(exitStatus, exitCode, toolText(standardError));
    const QString photoPath = encoded ? QDir(originalDir).filePath(originalName) : filePath;
    if (verdict.turned()) {
        keepTurn(verdict, filePath, angle, encoded, photoPath, outputPath, toolOutput);
        return;
    }
    // The files of this run that are not the photo.
    discardRunFiles(filePath, outputPath, encoded);
    const QString said = quoted(verdict.words);
    switch (verdict.kind) {
    case JpegtranVerdict::Crashed:
        reportNotRotated(tr("Not rotated, jpegtran crashed"));
        return;
    case JpegtranVerdict::Incomplete:
        reportNotRotated(tr("<span style='color:#000'>Not rotated: %1 is incomplete or damaged, "
                            "so it is left as it is. jpegtran says: %2</span>")
                             .arg(photoPath, said));
        appendToDetailedWidget(toolOutput);
        return;
    default:
        break;
    }
    if (!encoded && verdict.kind == JpegtranVerdict::Failed && !isPlainAscii(filePath)) {
        // jpegtran may not have been able to open a name its code page lacks.
        retryOnTemporaryCopy(filePath, angle);
        return;
    }
    reportRotation(encoded ? originalName : filePath, angle, false);
    reportNotRotated(tr("Oops, jpegtran says: Failure") +
                     (said.isEmpty() ? QString() : QStringLiteral("<br>") + said));
    appendToDetailedWidget(toolOutput);
    if (verdict.kind == JpegtranVerdict::Imperfect && perfectModeEnabled()) {
        appendOutput(tr("This error is due to non-standard metadata."));
        appendOutput(tr("Uncheck the option \"%1\" in Preferences to rotate also files with such "
                        "metadata.")
                         .arg(perfectOptionLabel));
    }
}

void Tiltmend::retryOnTemporaryCopy(const QString &filePath, int angle)
{
    const std::shared_ptr<PhotoClaim> claim = claims.value(filePath);
    if (claim && !claim->unchanged()) {
        reportNotRotated(changedMessage(filePath));
        return;
    }
    const QString copyPath = QDir::toNativeSeparators(
        QDir::tempPath() + QLatin1Char('/') +
        QCoreApplication::applicationName().remove(QLatin1Char(' ')) + QLatin1Char('_') +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".jpg"));
    appendOutput(tr("<span style='color:#666'><br><b>Unicode/international characters in file "
                    "name</b> %2<br>To complete operation, renaming file temporarily to "
                    "<br>%1</span>")
                     .arg(copyPath, QDir::toNativeSeparators(filePath)));
    qCDebug(lcTiltmend) << copyPath;
    if (!QFile::copy(filePath, copyPath)) {
        QFile::remove(copyPath);
        reportNotRotated(tr("<span style='color:#000'>Failed to create %1 to rotate file with "
                            "unicode/international characters in name.</span>")
                             .arg(copyPath));
        return;
    }
    qCDebug(lcTiltmend) << "encoded rotate start" << copyPath << " original:" << filePath;
    if (orientationTargets.contains(filePath))
        orientationTargets.insert(copyPath, orientationTargets.value(filePath));
    // jpegtran writes a second file, so that the copy stays whole for what the
    // turn must carry over from it.
    const QString turnedPath = copyPath.chopped(4) + QStringLiteral("_turned.jpg");
    QStringList extra;
    if (!planTurn(copyPath, angle, turnedPath, extra)) {
        QFile::remove(copyPath);
        return;
    }
    const QFileInfo original(filePath);
    launchJpegtran(buildJpegtranArguments(copyPath, angle, turnedPath, extra), copyPath, angle,
                   true, original.fileName(), original.absolutePath(), turnedPath);
}

QString Tiltmend::restoreOriginalName(const QString &tempPath, const QString &originalPath,
                                      bool keepModifiedTime)
{
    const QString failed = tr("<span style='color:#000'>Rotating %1 succeeded but restoring "
                              "original filename %2 failed; the photo is unchanged.</span>")
                               .arg(tempPath, QFileInfo(originalPath).fileName());
    if (!QFileInfo::exists(tempPath) || !QFileInfo::exists(originalPath))
        return failed;

    // Bring the turned copy into the photo's folder first (a copy may cross
    // volumes and is not atomic), so that the photo is only ever swapped whole.
    const QString work = createWorkFileBeside(originalPath);
    if (work.isEmpty() || !QFile::remove(work) || !QFile::copy(tempPath, work)) {
        QFile::remove(work);
        return failed;
    }
    if (!keepModifiedTime) {
        // The copy has today's time; the turned file has the date it was given.
        QFile copied(work);
        if (!copied.open(QIODevice::ReadWrite) ||
            !copied.setFileTime(QFileInfo(tempPath).lastModified(),
                                QFileDevice::FileModificationTime)) {
            QFile::remove(work);
            return failed;
        }
    }
    const QString problem = finishWorkFile(work, originalPath, keepModifiedTime);
    if (!problem.isEmpty()) {
        QFile::remove(work);
        return problem;
    }
    if (!replaceAtomically(work, originalPath))
        return failed;
    return QString();
}

void Tiltmend::reportRotation(const QString &filePath, int angle, bool dryRun)
{
    const QString shown = QDir::toNativeSeparators(relativeDisplayPath(filePath));
    const bool clockwise = angle == 90 || angle == 180;
    appendOutput(QStringLiteral("<br><span style='color:#393'>Rotating %2° <span "
                                "style='font-size:4em;'>%5</span><br>%3 %4</span>")
                     .replace(QStringLiteral("%2"),
                              clockwise ? QString::number(angle) : QStringLiteral("90"))
                     .replace(QStringLiteral("%5"), clockwise ? QStringLiteral("\u293E CW")
                                                              : QStringLiteral("\u293F CCW"))
                     .replace(QStringLiteral("%4"), dryRun ? tr(" (dry run)") : QString())
                     .replace(QStringLiteral("%3"), shown));
    appendToDetailedWidget(
        QStringLiteral("<br>%1 Rotating %2° %3").arg(timeOfDay(), QString::number(angle), shown));
}

QString Tiltmend::relativeDisplayPath(const QString &filePath) const
{
    const QString folder = QDir::fromNativeSeparators(ui->directoryComboBox->currentText());
    const QString path = QDir::fromNativeSeparators(filePath);
    if (folder.isEmpty() || !path.startsWith(folder))
        return filePath;
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('/')))
        return rest.mid(1);
    // A sibling folder that merely starts with the same letters is not inside it.
    return folder.endsWith(QLatin1Char('/')) ? rest : filePath;
}

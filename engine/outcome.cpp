// Judging a finished jpegtran run, reporting it, and the retry on a copy with
// a plain name.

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

const QString notPerfect = QStringLiteral("transformation is not perfect");

QString decodedOutput(const QByteArray &bytes)
{
    return toolText(bytes).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

QString toolOutputOf(QProcess *process)
{
    return decodedOutput(process->readAllStandardOutput()) +
           QStringLiteral("<span style='color:#333'>") +
           decodedOutput(process->readAllStandardError()) + QStringLiteral("</span>");
}

QString warningResult(const QString &fileName)
{
    return QStringLiteral("<span style='color:#666'>") +
           QCoreApplication::translate("Tiltmend",
                                       "Done: %1; jpegtran says: Warning (return code 2).")
               .arg(fileName) +
           QStringLiteral("</span>");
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
    const QString toolOutput = toolOutputOf(process);
    process->deleteLater();
    // The files of this run that are not the photo: ours to remove unless the
    // turned one replaces the photo.
    const auto discardOutput = [&] { discardRunFiles(filePath, outputPath, encoded); };

    if (exitStatus == QProcess::CrashExit) {
        appendOutput(tr("Not rotated, jpegtran crashed"));
        discardOutput();
        return;
    }

    if (exitCode == 0 || exitCode == 2) {
        reportRotation(encoded ? originalName : filePath, angle, false);
        if (!encoded && exitCode == 0)
            appendToDetailedWidget(tr("Done with success."));
        const qint64 trailerSize = completeTurn(outputPath, angle);
        postProcessMetadata(outputPath, filePath);
        if (encoded) {
            const bool restored = restoreOriginalName(outputPath, originalName, originalDir);
            if (!restored)
                reportRestoreFailure(exitCode, filePath, originalName, toolOutput);
            discardOutput();
            if (!restored)
                return;
        } else if (!isCompleteJpeg(outputPath, trailerSize) ||
                   !replaceAtomically(outputPath, filePath)) {
            discardOutput();
            appendOutput(tr("<span style='color:#000'>Rotating %1 succeeded but the photo could "
                            "not be replaced; it is unchanged.</span>")
                             .arg(filePath));
            appendToDetailedWidget(toolOutput);
            return;
        }
        if (exitCode == 2) {
            appendOutput(warningResult(QFileInfo(filePath).fileName()));
            appendToDetailedWidget(tr("Done with success."));
        } else if (encoded) {
            appendToDetailedWidget(tr("Done with success."));
        }
        countRotation();
        return;
    }

    discardOutput();
    const bool imperfect = toolOutput.contains(notPerfect);
    if (encoded) {
        qCDebug(lcTiltmend) << "filename is encoded";
        reportRotation(originalName, angle, false);
        appendOutput(tr("Oops, jpegtran says: Failure"));
        appendToDetailedWidget(toolOutput);
    } else {
        qCDebug(lcTiltmend) << "filename is not encoded";
        if (!imperfect)
            retryOnTemporaryCopy(filePath, angle);
        if (perfectModeEnabled()) {
            reportRotation(filePath, angle, false);
            appendOutput(tr("Oops, jpegtran says: Failure"));
            appendToDetailedWidget(toolOutput);
        }
    }
    if (imperfect && perfectModeEnabled()) {
        appendOutput(tr("This error is due to non-standard metadata."));
        appendOutput(tr("Uncheck the option \"%1\" in Preferences to rotate also files with such "
                        "metadata.")
                         .arg(perfectOptionLabel));
    }
}

void Tiltmend::reportRestoreFailure(int exitCode, const QString &copyPath,
                                    const QString &originalName, const QString &toolOutput)
{
    const QString text =
        exitCode == 0 ? tr("Rotating %1 succeeded but restoring original filename %2 failed.")
                      : tr("Rotating %1 succeeded (with jpegtran warning code 2) but restoring "
                           "original filename %2 failed.");
    appendOutput(QStringLiteral("<span style='color:#000'>") + text.arg(copyPath, originalName) +
                 QStringLiteral("</span>"));
    appendToDetailedWidget(toolOutput);
}

void Tiltmend::retryOnTemporaryCopy(const QString &filePath, int angle)
{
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
        appendOutput(tr("<span style='color:#000'>Failed to create %1 to rotate file with "
                        "unicode/international characters in name.</span>")
                         .arg(copyPath));
        return;
    }
    qCDebug(lcTiltmend) << "encoded rotate start" << copyPath << " original:" << filePath;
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

bool Tiltmend::restoreOriginalName(const QString &tempPath, const QString &originalName,
                                   const QString &originalDir)
{
    const QString originalPath =
        QDir::toNativeSeparators(originalDir + QLatin1Char('/') + originalName);
    const QString asidePath =
        QDir::toNativeSeparators(originalDir + QStringLiteral("/tmp_") + originalName);
    qCDebug(lcTiltmend) << originalName << originalDir;
    if (!QFileInfo::exists(tempPath) || !QFileInfo::exists(originalPath)) {
        if (!QFileInfo::exists(tempPath))
            qCDebug(lcTiltmend) << "temp filename not found" << tempPath;
        else
            qCDebug(lcTiltmend) << "original filename not found" << originalPath;
        return false;
    }

    // Bring the turned copy into the photo's folder first (a copy may cross
    // volumes and is not atomic), so that the photo is only ever swapped by renames.
    const QString work = createWorkFileBeside(originalPath);
    if (work.isEmpty() || !QFile::remove(work) || !QFile::copy(tempPath, work)) {
        QFile::remove(work);
        qCDebug(lcTiltmend) << "failed to rename the processed file to original filename";
        return false;
    }
    if (!QFile::rename(originalPath, asidePath)) {
        QFile::remove(work);
        qCDebug(lcTiltmend)
            << "failed to rename original file to anothertemp file before restoring";
        return false;
    }
    QFile::setPermissions(work, QFile::permissions(asidePath));
    if (!QFile::rename(work, originalPath)) {
        QFile::remove(work);
        // The untouched original goes back under its own name.
        QFile::rename(asidePath, originalPath);
        qCDebug(lcTiltmend) << "failed to rename the processed file to original filename";
        return false;
    }
    QFile::remove(asidePath);
    QFile::remove(tempPath);
    return true;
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

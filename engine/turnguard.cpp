// What stands between a turned work file and the photo: one run's claim on the
// photo, the orientation reset, the file's own properties and the check that
// the photo is still the one that was assessed.

#include <QDir>
#include <QFileInfo>

#include "app/tiltmend.h"
#include "engine/fileproperties.h"
#include "engine/safereplace.h"

namespace {

QString black(const QString &text)
{
    return QStringLiteral("<span style='color:#000'>") + text + QStringLiteral("</span>");
}

} // namespace

void Tiltmend::reportNotRotated(const QString &message)
{
    appendOutput(message);
    ++failedInRun;
    ++failedTotal;
}

QString Tiltmend::changedMessage(const QString &photoPath) const
{
    return black(tr("Not rotated: %1 changed while it was being turned, so it is left as it is "
                    "now.")
                     .arg(photoPath));
}

std::shared_ptr<PhotoClaim> Tiltmend::claimPhoto(const QString &filePath)
{
    const QString known = QFileInfo(filePath).canonicalFilePath();
    if (!known.isEmpty() && claims.contains(known))
        return claims.value(known);
    auto claim = std::make_shared<PhotoClaim>(filePath);
    switch (claim->status()) {
    case PhotoClaim::Status::Claimed:
        claims.insert(claim->realPath(), claim);
        return claim;
    case PhotoClaim::Status::Busy:
        appendOutput(QStringLiteral("<span style='color:#666'>") +
                     tr("Skipped %1: another run is turning it.").arg(filePath) +
                     QStringLiteral("</span>"));
        return nullptr;
    case PhotoClaim::Status::Unreadable:
        break;
    }
    reportNotRotated(
        black(tr("Not rotated: %1 cannot be read (%2).").arg(filePath, claim->errorText())));
    return nullptr;
}

void Tiltmend::releaseClaim(const QString &realPath)
{
    claims.remove(realPath);
}

bool Tiltmend::mayReplace(const QString &photoPath)
{
    switch (replacementBar(photoPath)) {
    case ReplacementBar::None:
        return true;
    case ReplacementBar::HardLinks:
        reportNotRotated(black(tr("Not rotated: %1 has other hard links, which would keep the "
                                  "photo unturned.")
                                   .arg(photoPath)));
        break;
    case ReplacementBar::ReadOnly:
        reportNotRotated(black(tr("Not rotated: %1 is read-only.").arg(photoPath)));
        break;
    case ReplacementBar::ForeignOwner:
        reportNotRotated(black(tr("Not rotated: %1 belongs to another user or group, which a "
                                  "turned copy could not keep.")
                                   .arg(photoPath)));
        break;
    }
    return false;
}

QString Tiltmend::finishWorkFile(const QString &workPath, const QString &photoPath,
                                 bool keepModifiedTime)
{
    if (!carryFileProperties(photoPath, workPath, keepModifiedTime))
        return black(tr("Not rotated: the turned copy of %1 could not be given its owner, "
                        "permissions or attributes, so the photo is left as it was.")
                         .arg(photoPath));
    const std::shared_ptr<PhotoClaim> claim = claims.value(photoPath);
    if (claim && !claim->unchanged())
        return changedMessage(photoPath);
    return QString();
}

void Tiltmend::keepTurn(const JpegtranVerdict &verdict, const QString &filePath, int angle,
                        bool encoded, const QString &photoPath, const QString &outputPath,
                        const QString &toolOutput)
{
    const QString photoName = QFileInfo(photoPath).fileName();
    reportRotation(encoded ? photoName : filePath, angle, false);
    if (!encoded && verdict.kind == JpegtranVerdict::Turned)
        appendToDetailedWidget(tr("Done with success."));
    const qint64 trailerSize = completeTurn(outputPath, angle);

    bool timeSet = false;
    QString problem;
    if (!postProcessMetadata(outputPath, filePath, &timeSet)) {
        problem = black(tr("Not rotated: the orientation of %1 could not be reset, so the photo "
                           "is left as it was.")
                            .arg(photoPath));
    } else if (!isCompleteJpeg(outputPath, trailerSize)) {
        problem = black(tr("Rotating %1 succeeded but the photo could not be replaced; it is "
                           "unchanged.")
                            .arg(photoPath));
    } else if (encoded) {
        problem = restoreOriginalName(outputPath, photoPath, !timeSet);
    } else {
        problem = finishWorkFile(outputPath, photoPath, !timeSet);
        if (problem.isEmpty() && !replaceAtomically(outputPath, photoPath))
            problem = black(tr("Rotating %1 succeeded but the photo could not be replaced; it is "
                               "unchanged.")
                                .arg(photoPath));
    }
    if (!problem.isEmpty() || encoded)
        discardRunFiles(filePath, outputPath, encoded);
    if (!problem.isEmpty()) {
        reportNotRotated(problem);
        appendToDetailedWidget(toolOutput);
        return;
    }
    if (verdict.kind == JpegtranVerdict::Warned) {
        appendOutput(QStringLiteral("<span style='color:#666'>") +
                     tr("Done: %1; jpegtran says: Warning (return code 2).").arg(photoName) +
                     QLatin1Char(' ') + verdict.words.toHtmlEscaped() + QStringLiteral("</span>"));
        appendToDetailedWidget(tr("Done with success."));
    } else if (encoded) {
        appendToDetailedWidget(tr("Done with success."));
    }
    countRotation();
}

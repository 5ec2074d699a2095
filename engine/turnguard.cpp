// A run's claims on its photos, and the count of photos not rotated.

#include <QDir>
#include <QFileInfo>

#include "app/tiltmend.h"

namespace {

// Shares one claim per real photo within a run and counts the photos not rotated. Claims are
// stored under the resolved path, so a symbolic link and its target lead to the same claim until
// it is released.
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
    // An empty canonical path means the file does not exist; PhotoClaim then supplies the status
    // to report.
    if (!known.isEmpty() && claims.contains(known))
        return claims.value(known);
    auto claim = std::make_shared<PhotoClaim>(filePath);
    switch (claim->status()) {
    case PhotoClaim::Status::Claimed:
        claims.insert(claim->realPath(), claim);
        return claim;
    case PhotoClaim::Status::Busy:
        showNote({TurnNote::Busy, filePath, QString(), QString(), 0, TurnNote::NoReason});
        return nullptr;
    case PhotoClaim::Status::Unreadable:
        break;
    }
    showNote(
        {TurnNote::NotRotated, filePath, claim->errorText(), QString(), 0, TurnNote::Unreadable});
    return nullptr;
}

void Tiltmend::releaseClaim(const QString &realPath)
{
    // Drops only the map's reference: a caller still holding the shared pointer keeps the claim
    // alive.
    claims.remove(realPath);
}

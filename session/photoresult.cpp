// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/photoresult.h"

#include <QCoreApplication>

QString resultKindText(PhotoResult::Kind kind)
{
    switch (kind) {
    case PhotoResult::Failed:
        return QCoreApplication::translate("Tiltmend", "could not be turned");
    case PhotoResult::Refused:
        return QCoreApplication::translate("Tiltmend", "refused");
    case PhotoResult::Mirrored:
        return QCoreApplication::translate("Tiltmend", "mirrored, left as it is");
    case PhotoResult::WouldTurn:
        return QCoreApplication::translate("Tiltmend", "would turn");
    case PhotoResult::Turned:
        return QCoreApplication::translate("Tiltmend", "turned");
    case PhotoResult::Upright:
        return QCoreApplication::translate("Tiltmend", "upright already");
    }
    return QString();
}

PhotoResult::Kind notTurnedKind(const TurnNote &note)
{
    if (note.kind != TurnNote::NotRotated)
        return PhotoResult::Refused;
    switch (note.reason) {
    case TurnNote::HardLinks:
    case TurnNote::ReadOnly:
    case TurnNote::ForeignOwner:
    case TurnNote::InUse:
    case TurnNote::NotRegular:
    case TurnNote::NameNotRepresentable:
        return PhotoResult::Refused;
    default:
        return PhotoResult::Failed;
    }
}

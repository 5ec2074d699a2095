// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turnforecast.h"

#include <QFile>
#include <QFileInfo>

#include "engine/jpegstructure.h"
#include "engine/singlename.h"
#include "engine/trash.h"

// Predicts from the photo on disk whether a turn would be refused, and whether a trimming turn
// would be beyond undoing. Refusal checks run in a fixed order and the first that applies is the
// answer. The two forecasts are independent, and each opens the photo for itself.
TurnNote::Reason refusalFor(ReplacementBar bar)
{
    switch (bar) {
    case ReplacementBar::HardLinks:
        return TurnNote::HardLinks;
    case ReplacementBar::ReadOnly:
        return TurnNote::ReadOnly;
    case ReplacementBar::ForeignOwner:
        return TurnNote::ForeignOwner;
    case ReplacementBar::None:
        break;
    }
    return TurnNote::NoReason;
}

TurnNote::Reason foreseenRefusal(const QString &path, bool keepOriginals, QString *why)
{
    const TurnNote::Reason barred = refusalFor(replacementBar(path));
    if (barred != TurnNote::NoReason)
        return barred;
    // The folder is tested, not the photo, because the work file is created beside it.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return TurnNote::NoWorkFile;
    if (keepOriginals && keepsOneNameOnly(path)) {
        if (why)
            *why = noSecondNameWords();
        return TurnNote::NoTrash;
    }
    // jpegtran stops at a missing end marker with "Premature end of JPEG file".
    QFile photo(path);
    if (!photo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return TurnNote::NoReason; // the turn itself says what it cannot read
    return primaryImageEnd(photo, readJpegHeader(photo)) < 0 ? TurnNote::NoEndMarker
                                                             : TurnNote::NoReason;
}

bool foreseenForGood(const QString &path, const Transform &transform, const RunOptions &options)
{
    // With originals kept, a turn that finds no trash is refused instead of carried out, so
    // nothing is lost.
    if (!options.trim || options.keepOriginals || transform.isNone())
        return false;
    QFile photo(path);
    if (!photo.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray head = readJpegHeader(photo);
    // A frame 1001 pixels wide in 16 pixel blocks leaves 9 over, so a 270° turn trims it.
    return trimsEdges(frameSize(head), mcuSize(head), transform) && keepsOneNameOnly(path);
}

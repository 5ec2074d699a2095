#include "engine/turnforecast.h"

#include <QFileInfo>

#include "engine/jpegstructure.h"
#include "metadata/photofile.h"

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

TurnNote::Reason foreseenRefusal(const QString &path)
{
    const TurnNote::Reason barred = refusalFor(replacementBar(path));
    if (barred != TurnNote::NoReason)
        return barred;
    if (!QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return TurnNote::NoWorkFile;
    // jpegtran stops at a missing end marker with "Premature end of JPEG file".
    const PhotoFile photo(path, PhotoFile::Whole);
    if (!photo.isOpen())
        return TurnNote::NoReason; // the turn itself says what it cannot read
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(photo.data()), int(photo.size()));
    return primaryImageEnd(bytes) < 0 ? TurnNote::NoEndMarker : TurnNote::NoReason;
}

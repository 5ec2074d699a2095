// SPDX-License-Identifier: GPL-3.0-or-later
// Why a photo whose value asks for a turn may be left as it is.
//
// A camera stores the image and its EXIF thumbnail the same way up, sideways
// for a photo taken upright, and sets the orientation value. Programs that
// turn the image data and forget the value (old viewers' rotate buttons,
// jpegtran itself, some phone editors) leave the thumbnail as it was: the
// image then stands upright while value and thumbnail still say sideways, and
// turning it by the value lays it on its side. Such a photo is recognised by
// comparing what the image shows with what the thumbnail shows, decoded small:
// - alike as stored: the value is what the camera set; turn;
// - alike once the thumbnail is turned by the value: the image was turned
//   after the thumbnail was made, so it is upright already; leave it;
// - alike once the image is turned by the value: a program made the thumbnail
//   upright and left the image; turn the image, not the thumbnail.
// A half turn cannot tell the last two apart; the photo is left, as leaving it
// is said and can be undone by a turn, while a wrong turn is a harm done
// silently. Only a clear likeness decides: with no thumbnail, a blank or tiny
// one, one of another shape, or no clear winner, the value is followed as
// always. The EXIF pixel dimensions, where they name the frame's size sideways,
// tell the same of a photo without a thumbnail (jpegtran keeps them right, a
// program that sets them wrong has turned the image since). So does an XMP
// orientation of 1 beside an EXIF value that asks for a turn, where the XMP
// names no other frame than the image's: a program turned the image and reset
// the value it keeps, not the camera's. What the pixels show outranks what
// metadata says: where the thumbnail settles it, the XMP is not asked. Surest
// of all is a photo a run of ours set upright whose image data is still what
// that run wrote, while its old value is back (a tool that put its metadata
// back): its journal tells, whatever the thumbnail shows.
//
// The check costs a photo little beyond its thumbnail when that settles it:
// for a quarter turn, a thumbnail of the image's own shape (landscape with
// landscape, the bars that pad it left aside) cannot show the image turned.
// Only a thumbnail of the other shape, a square image or a half turn asks for
// the image itself to be decoded, at an eighth of its size.

#include "engine/uprightcheck.h"

#include <cmath>

#include <QFile>

#include "engine/jpegstructure.h"
#include "engine/runjournal.h"
#include "engine/sketchcompare.h"
#include "engine/turnedbefore.h"
#include "metadata/imagereading.h"

namespace {

constexpr int sketchSide = 64;
/// A thumbnail smaller than this on its long side shows too little.
constexpr int smallestThumbnail = 64;
constexpr double clearLikeness = 0.7;
constexpr double clearMargin = 0.2;

enum class Shape
{
    Landscape,
    Portrait,
    Square,
};

Shape shapeOf(QSize size)
{
    if (size.width() * 20 > size.height() * 21)
        return Shape::Landscape;
    if (size.height() * 20 > size.width() * 21)
        return Shape::Portrait;
    return Shape::Square;
}

/// The number of a SHORT or LONG entry named `tag` among `entries`; -1 when none.
qint64 numberOf(const TiffView &tiff, const QVector<TiffView::Entry> &entries, quint16 tag)
{
    for (const TiffView::Entry &entry : entries)
        if (entry.tag == tag)
            return tiff.number(entry);
    return -1;
}

bool usableThumbnail(const UprightEvidence &evidence)
{
    const QSize size = evidence.thumbnailFrame;
    return size.isValid() && qMax(size.width(), size.height()) >= smallestThumbnail &&
           qMin(size.width(), size.height()) >= smallestThumbnail / 2;
}

/// Whether the thumbnail's own shape settles it: a quarter turn, and a
/// thumbnail of the image's own (not square) shape cannot show it turned.
bool settledByShape(QSize frame, const Sketch &thumbnail, const Transform &upright)
{
    if (!upright.swapsSides())
        return false;
    const Shape image = shapeOf(frame);
    return image != Shape::Square && image == shapeOf(QSize(thumbnail.width, thumbnail.height));
}

/// The number an XMP packet gives the tiff property `name`, as an attribute
/// (tiff:Orientation="1") or an element (<tiff:Orientation>1</tiff:Orientation>);
/// 0 when it gives none.
int xmpNumber(const QByteArray &xmp, const QByteArray &name)
{
    const QByteArray property = "tiff:" + name;
    for (int at = xmp.indexOf(property); at >= 0; at = xmp.indexOf(property, at + 1)) {
        int from = at + property.size();
        while (from < xmp.size() && (xmp[from] == ' ' || xmp[from] == '=' || xmp[from] == '"' ||
                                     xmp[from] == '\'' || xmp[from] == '>'))
            ++from;
        int to = from;
        while (to < xmp.size() && to - from < 9 && xmp[to] >= '0' && xmp[to] <= '9')
            ++to;
        if (to > from && at > 0 && xmp[at - 1] != '/') // not a closing tag
            return xmp.mid(from, to - from).toInt();
    }
    return 0;
}

void readXmpEvidence(const QByteArray &xmp, UprightEvidence &evidence)
{
    const int orientation = xmpNumber(xmp, "Orientation");
    evidence.xmpOrientation = orientation >= 1 && orientation <= 8 ? quint16(orientation) : 0;
    const int width = xmpNumber(xmp, "ImageWidth");
    const int height = xmpNumber(xmp, "ImageLength");
    if (width > 0 && height > 0)
        evidence.xmpFrame = QSize(width, height);
}

/// Whether the XMP says the image stands upright where the EXIF asks for
/// `upright`, and names no other frame than the image's.
bool xmpSaysUpright(const UprightEvidence &evidence, const Transform &upright)
{
    if (evidence.xmpOrientation != 1 || upright.isNone())
        return false;
    return !evidence.xmpFrame.isValid() || evidence.xmpFrame == evidence.frame;
}

void readExifEvidence(QByteArray &jpeg, const JpegSegment &segment, UprightEvidence &evidence)
{
    const int tiffStart = segment.payloadStart() + 6;
    TiffView tiff(jpeg, tiffStart, segment.end());
    if (!tiff.isValid())
        return;
    quint32 ifd1 = 0;
    const QVector<TiffView::Entry> ifd0 = tiff.directory(tiff.firstDirectory(), &ifd1);
    const qint64 exif = numberOf(tiff, ifd0, 0x8769);
    if (exif > 0) {
        const QVector<TiffView::Entry> entries = tiff.directory(quint32(exif));
        const qint64 width = numberOf(tiff, entries, 0xA002);
        const qint64 height = numberOf(tiff, entries, 0xA003);
        if (width > 0 && height > 0)
            evidence.pixelDimensions = QSize(int(width), int(height));
    }
    if (ifd1) {
        const QVector<TiffView::Entry> entries = tiff.directory(ifd1);
        const qint64 offset = numberOf(tiff, entries, 0x0201);
        const qint64 length = numberOf(tiff, entries, 0x0202);
        if (offset > 0 && length > 0 && tiff.fits(offset, length)) {
            evidence.thumbnail = jpeg.mid(int(tiffStart + offset), int(length));
            evidence.thumbnailFrame = frameSize(evidence.thumbnail);
        }
    }
}

} // namespace

UprightEvidence readUprightEvidence(const QByteArray &head)
{
    UprightEvidence evidence;
    evidence.frame = frameSize(head);
    QByteArray jpeg = head; // TiffView wants bytes it may write; it writes none here
    bool exifRead = false;
    for (const JpegSegment &segment : headerSegments(jpeg)) {
        if (segment.marker != 0xE1)
            continue;
        if (!exifRead && jpeg.mid(segment.payloadStart(), exifSignature.size()) == exifSignature) {
            readExifEvidence(jpeg, segment, evidence);
            exifRead = true;
        } else if (jpeg.mid(segment.payloadStart(), xmpSignature.size()) == xmpSignature) {
            readXmpEvidence(
                jpeg.mid(segment.payloadStart(), segment.end() - segment.payloadStart()), evidence);
        }
    }
    return evidence;
}

UprightFinding checkUpright(const QString &path, const Transform &upright)
{
    if (upright.isNone())
        return {};
    QFile photo(path);
    if (!photo.open(QIODevice::ReadOnly))
        return {};
    return checkUpright(readUprightEvidence(readJpegHeader(photo)), path, upright);
}

UprightFinding checkUpright(const UprightEvidence &evidence, const QString &path,
                            const Transform &upright)
{
    UprightFinding finding;
    if (upright.isNone() || !evidence.frame.isValid())
        return finding;
    // Where the pixels show nothing clear, the XMP may.
    const auto askingTheXmp = [&] {
        if (xmpSaysUpright(evidence, upright))
            finding.kind = UprightFinding::XmpUpright;
        return finding;
    };
    if (!usableThumbnail(evidence)) {
        if (upright.swapsSides() && shapeOf(evidence.frame) != Shape::Square &&
            evidence.pixelDimensions == evidence.frame.transposed()) {
            finding.kind = UprightFinding::TurnedDimensions;
            return finding;
        }
        return askingTheXmp();
    }
    // The thumbnail is small and decoded quickly; its shape is its picture's,
    // without the bars that pad it.
    const Sketch thumbnail = withoutBars(sketchImage(QString(), evidence.thumbnail, sketchSide));
    // A blank one shows nothing either way (likeness says NaN of it even with itself).
    if (thumbnail.isNull() || std::isnan(likeness(thumbnail, thumbnail)))
        return askingTheXmp();
    if (settledByShape(evidence.frame, thumbnail, upright))
        return finding;
    finding.decoded = true;
    const Sketch image = sketchImage(path, QByteArray(), sketchSide);
    const double asStored = likeness(image, thumbnail);
    const double turned = likeness(image, transformed(thumbnail, upright));
    const double back = likeness(image, transformed(thumbnail, inverse(upright)));
    // Only a likeness that stands out decides; NaN (not comparable) never does.
    const auto beats = [](double score, double other) {
        return score >= clearLikeness && (std::isnan(other) || score - other >= clearMargin);
    };
    if (beats(turned, asStored) && (inverse(upright) == upright || beats(turned, back)))
        finding.kind = UprightFinding::AlreadyUpright;
    else if (beats(back, asStored) && beats(back, turned))
        finding.kind = UprightFinding::ThumbnailUpright;
    else if (!beats(asStored, turned))
        return askingTheXmp();
    return finding;
}

void weighUprightEvidence(Assessment &assessment, const QString &path, bool fixMirrored)
{
    const Transform upright = transformFor(assessment, fixMirrored);
    if (upright.isNone())
        return;
    // Surer than anything the file shows: the very image data a run of ours set upright.
    if (setUprightBefore(path, assessment.value, RunJournal::defaultFolder())) {
        assessment.kind = Assessment::LooksUpright;
        assessment.uprightBy = Assessment::ByJournal;
        return;
    }
    switch (checkUpright(path, upright).kind) {
    case UprightFinding::AlreadyUpright:
        assessment.kind = Assessment::LooksUpright;
        assessment.uprightBy = Assessment::ByThumbnail;
        break;
    case UprightFinding::TurnedDimensions:
        assessment.kind = Assessment::LooksUpright;
        assessment.uprightBy = Assessment::ByDimensions;
        break;
    case UprightFinding::XmpUpright:
        assessment.kind = Assessment::LooksUpright;
        assessment.uprightBy = Assessment::ByXmp;
        break;
    case UprightFinding::ThumbnailUpright:
        assessment.thumbnailUpright = true;
        break;
    case UprightFinding::FollowValue:
        break;
    }
}

Transform thumbnailTurnForMark(const QString &path, quint16 value)
{
    const Transform upright = uprightTransform(value);
    return checkUpright(path, upright).kind == UprightFinding::AlreadyUpright ? upright
                                                                              : Transform();
}

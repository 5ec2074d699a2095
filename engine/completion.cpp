// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/completion.h"

#include <algorithm>
#include <memory>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSize>

#include "engine/jpegstructure.h"

namespace {

// Mends what a turned JPEG still has wrong around its image data: XMP orientation, EXIF
// dimensions, the thumbnail and the images attached behind the primary one. planCompletion reads
// the original and turns the attached images beforehand; completeTurnedPhoto then edits the turned
// photo's head in memory and describes what follows the image as a list of pieces, which
// completeTurnedFile writes out. A piece with `from` at 0 or more is a range of the original file,
// one with -1 carries its own bytes, so the original must stay readable until the turned file is
// finished.
const QByteArray mpfSignature("MPF\0", 4);

// The result points into `segments`, which must outlive it; null when nothing matches. A payload
// shorter than the signature gives a shorter mid() and simply does not match.
const JpegSegment *findSegment(const QVector<JpegSegment> &segments, const QByteArray &jpeg,
                               int marker, const QByteArray &signature)
{
    for (const JpegSegment &segment : segments)
        if (segment.marker == marker &&
            jpeg.mid(segment.payloadStart(), signature.size()) == signature)
            return &segment;
    return nullptr;
}

/// The multi-picture index of a JPEG: the TIFF view of its APP2 segment and
/// the offset of the entry table.
struct MpIndex
{
    std::unique_ptr<TiffView> tiff;
    // Stays -1 when the segment has no entry table, so callers test both `tiff` and `table`.
    qint64 table = -1;
    int count = 0;
};

MpIndex readMpIndex(QByteArray &jpeg)
{
    MpIndex index;
    const QVector<JpegSegment> segments = headerSegments(jpeg);
    const JpegSegment *app2 = findSegment(segments, jpeg, 0xE2, mpfSignature);
    if (!app2)
        return index;
    // Skips the four signature bytes: the index counts its offsets from the TIFF header behind
    // them.
    index.tiff = std::make_unique<TiffView>(jpeg, app2->payloadStart() + 4, app2->end());
    if (!index.tiff->isValid())
        return index;
    const QVector<TiffView::Entry> entries = index.tiff->directory(index.tiff->firstDirectory());
    for (const TiffView::Entry &entry : entries)
        if (entry.tag == 0xB002 && entry.valueOffset >= 0) {
            index.table = entry.valueOffset;
            // The tag counts bytes and an entry takes 16, so a count of 48 means three images.
            index.count = int(entry.count / 16);
        }
    return index;
}

// Overwrites single digits, so no byte moves and the segment positions stay valid throughout;
// `orientation` must be 1 to 8. Returns how many digits really changed, 0 when all were right
// already.
int setXmpOrientation(QByteArray &jpeg, quint16 orientation)
{
    int edits = 0;
    const char value = char('0' + orientation);
    const QVector<JpegSegment> segments = headerSegments(jpeg);
    // XMP may write the property as an attribute or as an element; the captured group is the digit
    // alone.
    static const QRegularExpression forms[] = {
        QRegularExpression(QStringLiteral("tiff:Orientation\\s*=\\s*[\"']([1-8])[\"']")),
        QRegularExpression(QStringLiteral("<tiff:Orientation>\\s*([1-8])\\s*</tiff:Orientation>"))};
    for (const JpegSegment &segment : segments) {
        if (segment.marker != 0xE1 ||
            jpeg.mid(segment.payloadStart(), xmpSignature.size()) != xmpSignature)
            continue;
        // Latin-1 keeps one character per byte, so match positions are byte offsets.
        const QString text = QString::fromLatin1(jpeg.constData() + segment.start, segment.size);
        for (const QRegularExpression &form : forms) {
            QRegularExpressionMatchIterator matches = form.globalMatch(text);
            while (matches.hasNext()) {
                // The match counts from the segment's start: a digit at 300 in a segment that
                // starts at 20 is byte 320 of the photo.
                const int at = segment.start + matches.next().capturedStart(1);
                if (jpeg[at] == value)
                    continue;
                jpeg[at] = value;
                ++edits;
            }
        }
    }
    return edits;
}

/// Swaps the values of two dimension entries unless they already give the
/// turned size (jpegtran updates some itself); false when one cannot hold the
/// other's value.
bool swapDimensions(TiffView &tiff, const QVector<TiffView::Entry> &entries, quint16 widthTag,
                    quint16 heightTag, QSize turnedSize)
{
    const auto find = [&](quint16 tag) {
        return std::find_if(entries.begin(), entries.end(),
                            [tag](const TiffView::Entry &e) { return e.tag == tag; });
    };
    const auto width = find(widthTag);
    const auto height = find(heightTag);
    // A directory without both tags has nothing to swap, which is no failure.
    if (width == entries.end() || height == entries.end())
        return true;
    const qint64 w = tiff.number(*width);
    const qint64 h = tiff.number(*height);
    if (w < 0 || h < 0)
        return false;
    if (w == turnedSize.width() && h == turnedSize.height())
        return true;
    // Type 3 is a 16-bit value, so a side of 70000 cannot go into it. Both entries are checked
    // before either is written, so a refusal never leaves the pair half swapped.
    if ((width->type == 3 && h > 0xFFFF) || (height->type == 3 && w > 0xFFFF))
        return false;
    tiff.setNumber(*width, quint32(h));
    tiff.setNumber(*height, quint32(w));
    return true;
}

// May lengthen `jpeg`, so segment lists and views made before the call no longer fit it. A photo
// without a thumbnail passes silently; a thumbnail that cannot be handled stays untouched and is
// reported in `notes.problems`.
void turnThumbnail(QByteArray &jpeg, const Transform &transform, const JpegTurner &turn,
                   CompletionNotes &notes)
{
    const QVector<JpegSegment> segments = headerSegments(jpeg);
    const JpegSegment *app1 = findSegment(segments, jpeg, 0xE1, exifSignature);
    if (!app1)
        return;
    // The EXIF signature takes six bytes; the offsets in the TIFF data count from here.
    const int tiffStart = app1->payloadStart() + 6;
    TiffView tiff(jpeg, tiffStart, app1->end());
    quint32 ifd1 = 0;
    // The second argument receives the offset of the following directory, which describes the
    // thumbnail; 0 means there is none.
    tiff.directory(tiff.firstDirectory(), &ifd1);
    if (!ifd1)
        return;
    const QVector<TiffView::Entry> entries = tiff.directory(ifd1);
    const TiffView::Entry *offsetEntry = nullptr;
    const TiffView::Entry *lengthEntry = nullptr;
    for (const TiffView::Entry &entry : entries) {
        // 0x0201 holds the thumbnail's offset and 0x0202 its length in bytes.
        if (entry.tag == 0x0201)
            offsetEntry = &entry;
        if (entry.tag == 0x0202)
            lengthEntry = &entry;
    }
    if (!offsetEntry || !lengthEntry)
        return;
    const qint64 offset = tiff.number(*offsetEntry);
    const qint64 length = tiff.number(*lengthEntry);
    if (offset < 0 || length <= 0 || !tiff.fits(offset, length)) {
        notes.problems << QCoreApplication::translate(
            "Tiltmend", "The EXIF thumbnail lies outside its segment; it was left as it was.");
        return;
    }
    const QByteArray turned = turn(jpeg.mid(int(tiffStart + offset), int(length)), transform, true);
    if (turned.isEmpty()) {
        notes.problems << QCoreApplication::translate(
            "Tiltmend", "The EXIF thumbnail could not be turned; it was left as it was.");
        return;
    }
    const int at = int(tiffStart + offset);
    // A thumbnail that fits keeps the segment's size: 7600 bytes in place of 8000 are followed by
    // 400 zeros, and only the length entry changes.
    if (turned.size() <= length) {
        jpeg.replace(at, turned.size(), turned);
        jpeg.replace(at + turned.size(), int(length) - turned.size(),
                     QByteArray(int(length) - turned.size(), '\0'));
        tiff.setNumber(*lengthEntry, quint32(turned.size()));
        notes.details << QCoreApplication::translate("Tiltmend", "Turned the EXIF thumbnail.");
        return;
    }
    // A larger thumbnail takes the old one's place where that is the last part
    // of the segment; elsewhere it moves to the segment's end, and the old bytes
    // are cleared. Either way the segment grows, within a segment's 64 KB.
    const bool last = at + length == app1->end();
    // With a segment of 10000 bytes and a thumbnail growing from 8000 to 8300, the segment becomes
    // 10300 when the thumbnail is last, and 18300 otherwise, because the cleared bytes stay.
    const int grownSize = app1->size + turned.size() - (last ? int(length) : 0);
    if (grownSize - 2 > 0xFFFF) {
        notes.problems << QCoreApplication::translate(
            "Tiltmend", "The turned EXIF thumbnail does not fit into its segment; it was left "
                        "as it was.");
        return;
    }
    tiff.setNumber(*lengthEntry, quint32(turned.size()));
    const int segmentStart = app1->start;
    if (last) {
        jpeg.replace(at, int(length), turned);
    } else {
        // Clearing the old bytes keeps the length, so the segment's old end is exactly where the
        // insertion below puts the new thumbnail.
        tiff.setNumber(*offsetEntry, quint32(app1->end() - tiffStart));
        jpeg.replace(at, int(length), QByteArray(int(length), '\0'));
        jpeg.insert(app1->end(), turned);
    }
    // The length field, high byte first, counts itself but not the two marker bytes: a segment of
    // 10300 bytes stores 10298, as 0x28 0x3A.
    jpeg[segmentStart + 2] = char((grownSize - 2) >> 8);
    jpeg[segmentStart + 3] = char((grownSize - 2) & 0xFF);
    notes.details << QCoreApplication::translate("Tiltmend", "Turned the EXIF thumbnail.");
}

void swapPixelDimensions(QByteArray &jpeg, CompletionNotes &notes)
{
    const QVector<JpegSegment> segments = headerSegments(jpeg);
    // The size comes from the frame header, which jpegtran has already turned, and so tells
    // whether an entry still needs swapping.
    const QSize turnedSize = frameSize(jpeg);
    const JpegSegment *app1 = findSegment(segments, jpeg, 0xE1, exifSignature);
    if (!app1)
        return;
    TiffView tiff(jpeg, app1->payloadStart() + 6, app1->end());
    if (!tiff.isValid())
        return;
    const QVector<TiffView::Entry> ifd0 = tiff.directory(tiff.firstDirectory());
    bool swapped = swapDimensions(tiff, ifd0, 0x0100, 0x0101, turnedSize);
    // 0x8769 points to the EXIF directory, which has its own pair of dimensions. `swapped` stands
    // last in the condition so that this pair is handled even when the first one failed.
    for (const TiffView::Entry &entry : ifd0)
        if (entry.tag == 0x8769 && tiff.number(entry) > 0)
            swapped = swapDimensions(tiff, tiff.directory(quint32(tiff.number(entry))), 0xA002,
                                     0xA003, turnedSize) &&
                      swapped;
    if (!swapped)
        notes.details << QCoreApplication::translate(
            "Tiltmend", "The EXIF pixel dimensions could not be swapped in place.");
}

} // namespace

// Only reads `original`. A filled `problem` means the attached images cannot be carried over;
// completeTurnedPhoto does not look at it, so the caller must.
CompletionPlan planCompletion(QFile &original, const Transform &transform, const JpegTurner &turn)
{
    CompletionPlan plan;
    // Only the header and the attached images are read: the image data
    // itself is walked a window at a time, jpegtran reads it anyway.
    QByteArray head = readJpegHeader(original);
    plan.progressive = isProgressive(head);
    plan.optimised = hasOptimisedTables(head);
    const qint64 end = primaryImageEnd(original, head);
    if (end < 0)
        return plan; // jpegtran decides about a photo it cannot read
    plan.source = original.fileName();
    plan.trailerStart = end;
    plan.trailerSize = qMax<qint64>(0, original.size() - end);
    const qint64 fileEnd = end + plan.trailerSize;

    const MpIndex index = readMpIndex(head);
    // Without an index the bytes after the image are still kept, as one unchanged range.
    if (!index.tiff || index.table < 0)
        return plan;
    // Entry 0 is the primary image itself, which jpegtran turns.
    for (int i = 1; i < index.count; ++i) {
        const qint64 entry = index.table + 16 * i;
        const quint32 size = index.tiff->u32(entry + 4);
        const quint32 offset = index.tiff->u32(entry + 8);
        if (size == 0 && offset == 0)
            continue;
        // Offsets count from the index's TIFF header: with the header at 5000, an offset of
        // 3000000 means byte 3005000 of the file.
        const qint64 at = index.tiff->start() + qint64(offset);
        if (offset == 0 || at < end || at + size > fileEnd) {
            plan.problem = QCoreApplication::translate(
                "Tiltmend", "its attached images are not where its multi-picture index says");
            return plan;
        }
        QByteArray image;
        if (original.seek(at))
            image = original.read(size);
        // A failed seek or a short read gives the wrong size and ends as a problem, like a failed
        // turn.
        const QByteArray turned =
            image.size() == qint64(size) ? turn(image, transform, false) : QByteArray();
        if (turned.isEmpty()) {
            plan.problem = QCoreApplication::translate(
                "Tiltmend", "an attached image (a gain or depth map) cannot be turned");
            return plan;
        }
        // The position is kept relative to the primary image's end, and the entry number with it,
        // since sorting loses the index's order.
        plan.attached.append({i, at - end, qint64(size), turned});
    }
    // completeTurnedPhoto walks the trailer forward once, so the images must come in file order,
    // which the index need not follow.
    std::sort(plan.attached.begin(), plan.attached.end(),
              [](const CompletionPlan::Attached &a, const CompletionPlan::Attached &b) {
                  return a.trailerOffset < b.trailerOffset;
              });
    // An image at 0 with 500 bytes allows the next at 500, but not at 400.
    for (int i = 1; i < plan.attached.size(); ++i)
        if (plan.attached[i].trailerOffset <
            plan.attached[i - 1].trailerOffset + plan.attached[i - 1].size)
            plan.problem = QCoreApplication::translate("Tiltmend", "its attached images overlap");
    return plan;
}

// jpegtran writes a baseline file unless told otherwise, so a progressive original needs its
// option every time; optimised tables are asked for only with `keepSmall`.
QStringList formArguments(const CompletionPlan &plan, bool keepSmall)
{
    QStringList arguments;
    if (plan.optimised && keepSmall)
        arguments << QStringLiteral("-optimize");
    if (plan.progressive)
        arguments << QStringLiteral("-progressive");
    return arguments;
}

// `head` and `primarySize` belong to the turned photo without any trailer. Everything that can
// change the head's length comes first, because the offsets written into the index depend on it.
CompletionNotes completeTurnedPhoto(QByteArray &head, qint64 primarySize,
                                    const CompletionPlan &plan, const Transform &transform,
                                    const JpegTurner &turn, Trailer &trailer)
{
    CompletionNotes notes;
    trailer.clear();
    const int headSize = head.size();
    if (setXmpOrientation(head, plan.orientation) > 0)
        notes.details << QCoreApplication::translate("Tiltmend", "Set the XMP orientation to %1.")
                             .arg(plan.orientation);
    if (transform.swapsSides())
        swapPixelDimensions(head, notes);
    if (plan.thumbnailAsItIs)
        notes.details << QCoreApplication::translate(
            "Tiltmend", "Left the EXIF thumbnail as it is: it shows the turned image already.");
    else
        turnThumbnail(head, transform, turn, notes);
    // A thumbnail that grew by 300 bytes pushes everything after the image back by 300.
    primarySize += head.size() - headSize;

    if (plan.trailerSize == 0)
        return notes;
    QVector<QPair<int, qint64>> placed; // index entry, new file offset
    qint64 from = 0;
    qint64 size = 0;
    // Keeps the original's bytes from `from` up to `to`; `size` counts the new trailer so far.
    const auto keep = [&](qint64 to) {
        if (to > from)
            trailer.append({plan.trailerStart + from, to - from, QByteArray()});
        size += to - from;
    };
    // With a trailer of 900 bytes and an image at 200 that shrinks from 500 to 480, the pieces are
    // 200 kept, 480 turned and 200 kept bytes, 880 in all; the image starts at `primarySize` +
    // 200.
    for (const CompletionPlan::Attached &attached : plan.attached) {
        keep(attached.trailerOffset);
        placed.append({attached.index, primarySize + size});
        trailer.append({-1, attached.turned.size(), attached.turned});
        size += attached.turned.size();
        from = attached.trailerOffset + attached.size;
    }
    keep(plan.trailerSize);

    if (!plan.attached.isEmpty()) {
        // Read anew from the turned head, where the index may have moved.
        const MpIndex index = readMpIndex(head);
        if (index.tiff && index.table >= 0) {
            index.tiff->put32(index.table + 4, quint32(primarySize));
            for (int i = 0; i < placed.size(); ++i) {
                // `placed` and `plan.attached` run in the same order; the stored number leads back
                // to the right entry.
                const qint64 entry = index.table + 16 * placed[i].first;
                index.tiff->put32(entry + 4, quint32(plan.attached[i].turned.size()));
                index.tiff->put32(entry + 8, quint32(placed[i].second - index.tiff->start()));
            }
            notes.details << QCoreApplication::translate(
                "Tiltmend", "Turned %n attached image(s) and updated the multi-picture index.", "",
                plan.attached.size());
        }
    }
    notes.details
        << QCoreApplication::translate("Tiltmend", "Kept %1 bytes after the image.").arg(size);
    return notes;
}

qint64 trailerSize(const Trailer &trailer)
{
    qint64 size = 0;
    for (const TrailerPiece &piece : trailer)
        size += piece.size;
    return size;
}

// 0 means that nothing follows the image, -1 that the file could not be opened or the image's end
// not found.
qint64 bytesAfterImage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    const qint64 end = primaryImageEnd(file, readJpegHeader(file));
    return end < 0 ? -1 : file.size() - end;
}

QSize frameSizeOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    return frameSize(readJpegHeader(file));
}

// Returns the number of bytes appended, or -1 on failure, when the file may already be partly
// rewritten. The tail moves before the longer head is written, which would otherwise overwrite
// image data.
qint64 completeTurnedFile(const QString &path, const CompletionPlan &plan,
                          const Transform &transform, const JpegTurner &turn,
                          CompletionNotes &notes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return -1;
    QFile source(plan.source);
    if (plan.trailerSize > 0 && !source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    QByteArray head = readJpegHeader(file);
    const int headSize = head.size();
    Trailer trailer;
    notes = completeTurnedPhoto(head, file.size(), plan, transform, turn, trailer);
    // The work file, not the photo: writing into it is safe. A head that grew
    // (a larger thumbnail) makes room for itself without reading the image
    // data into memory.
    if (head.size() > headSize && !moveFileTail(file, headSize, head.size() - headSize))
        return -1;
    // The edits keep the head's length or extend it, so this write ends exactly where the image
    // data begins.
    if (!file.seek(0) || file.write(head) != head.size())
        return -1;
    for (const TrailerPiece &piece : qAsConst(trailer)) {
        // Each piece goes to the file's end in list order, the order the index offsets were
        // computed for.
        const bool written = piece.from >= 0 ? appendRange(source, piece.from, piece.size, file)
                                             : file.seek(file.size()) &&
                                                   file.write(piece.bytes) == piece.bytes.size();
        if (!written)
            return -1;
    }
    return trailerSize(trailer);
}

// True means the file was written; whether the thumbnail was turned is told only by `notes`.
bool turnThumbnailInFile(const QString &path, const Transform &transform, const JpegTurner &turn,
                         CompletionNotes &notes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    QByteArray head = readJpegHeader(file);
    const int headSize = head.size();
    turnThumbnail(head, transform, turn, notes);
    if (head.size() > headSize && !moveFileTail(file, headSize, head.size() - headSize))
        return false;
    return file.seek(0) && file.write(head) == head.size();
}

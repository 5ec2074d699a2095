// SPDX-License-Identifier: GPL-3.0-or-later
// Turned photos keep everything they carried: XMP orientation, pixel
// dimensions, the EXIF thumbnail, trailers and multi-picture images, and their
// form (progressive coding, size).

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/completion.h"
#include "engine/jpegstructure.h"
#include "engine/jpegtranargs.h"
#include "engine/trimmededges.h"
#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

/// After a quarter turn clockwise the top-left corner shows the original bottom left.
void verifyTurnedClockwise(const QImage &image, QSize originalSize)
{
    QCOMPARE(image.size(), originalSize.transposed());
    // Samples lie one pixel inside the corners, with a tolerance of 48, because JPEG coding shifts
    // colours slightly. The original top left, colour 0, has to appear at the top right.
    QVERIFY(closeTo(image.pixel(1, 1), quarterColours[2], 48));
    QVERIFY(closeTo(image.pixel(image.width() - 2, 1), quarterColours[0], 48));
}

/// A camera-like EXIF segment with dimensions, a maker note and a thumbnail.
QByteArray fullExifSegment(QSize size, const QByteArray &thumbnail, quint16 orientation = 6)
{
    // Width and height are stored twice, in the main directory and in the EXIF one, so a test can
    // tell whether both pairs were updated. The main pair mixes a long and a short entry, which
    // covers both ways of storing a number. The maker note is a fixed run of bytes that can be
    // searched for afterwards.
    TiffBuilder tiff;
    tiff.add(tiff.asciiEntry(0x010F, "Korvello Test Camera"))
        .add(tiff.shortEntry(0x0112, {orientation}))
        .add(tiff.longEntry(0x0100, quint32(size.width())))
        .add(tiff.shortEntry(0x0101, {quint16(size.height())}))
        .addExif(tiff.asciiEntry(0x9003, "2021:06:15 10:30:00"))
        .addExif(tiff.longEntry(0xA002, quint32(size.width())))
        .addExif(tiff.longEntry(0xA003, quint32(size.height())))
        .addExif(tiff.undefinedEntry(0x927C, QByteArray(48, '\x5A') + "MAKERNOTE"));
    if (!thumbnail.isEmpty())
        tiff.setThumbnail(thumbnail);
    return app1Segment(exifPayload(tiff.build()));
}

} // namespace

// Slots that turn a photo build it in memory, write it into a fresh directory, let the session
// inside `trace` turn it in place and then inspect the bytes read back. The input is generated, so
// the expected size, colours and tags are known exactly. init() runs before each slot and each
// data row, so counts and output belong to that row alone.
class CompletionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Declared after `dir` and therefore destroyed before it, so the session never outlives the
    // folder its photos are in.
    std::unique_ptr<SessionTrace> trace;

    // Writes the photo, turns it by 90 degrees and returns its path, not whether the turn
    // succeeded; callers find that out from turnedCount() or the file. The name is the same each
    // time, so a second call in one slot starts again from the bytes it is given.
    QString turned(const QByteArray &photo)
    {
        const QString path = dir->filePath("photo.jpg");
        writeFile(path, photo);
        trace->turn(path, 90);
        return path;
    }

private slots:
    void init()
    {
        clearStores();
        // Comes after clearStores(), so that the cleared store does not lose it again.
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        dir = std::make_unique<QTemporaryDir>();
        trace = std::make_unique<SessionTrace>();
    }

    void cleanup() { trace.reset(); }

    void everythingTheCameraWroteIsKept()
    {
        const QSize size(64, 48);
        // At 32 × 16 the thumbnail has other proportions than the 64 × 48 photo, so the two cannot
        // be mistaken for each other when sizes are compared.
        const QByteArray thumbnail = encodeJpeg(quarterPattern(32, 16), QByteArray(), 90);
        const QByteArray trailer = "MOTION-PHOTO-VIDEO:" + QByteArray(3000, '\x07') + "END";
        const QByteArray original =
            encodeJpeg(quarterPattern(size.width(), size.height()),
                       fullExifSegment(size, thumbnail) + xmpSegment(" tiff:Orientation=\"6\">")) +
            trailer;
        const QString path = turned(original);
        const QByteArray after = readFile(path);

        QCOMPARE(trace->session.turnedCount(), 1);
        // The trailer is cut off first, so only the main image is decoded.
        verifyTurnedClockwise(storedPixelsOf(after.left(primaryImageEnd(after))), size);
        QVERIFY(after.endsWith(trailer));
        // The image has to end exactly where the trailer begins: no byte lost, none slipped in
        // between.
        QCOMPARE(primaryImageEnd(after), after.size() - trailer.size());
        QVERIFY(after.contains("tiff:Orientation=\"1\""));
        QVERIFY(!after.contains("tiff:Orientation=\"6\""));
        QCOMPARE(orientationOf(path), quint16(1));

        // Both pairs of dimensions must have swapped, from 64 × 48 to 48 × 64.
        const Dimensions d = dimensionsOf(after);
        QCOMPARE(d.width, qint64(48));
        QCOMPARE(d.height, qint64(64));
        QCOMPARE(d.pixelX, qint64(48));
        QCOMPARE(d.pixelY, qint64(64));
        verifyTurnedClockwise(storedPixelsOf(thumbnailOf(after)), QSize(32, 16));

        QVERIFY(after.contains(QByteArray(48, '\x5A') + "MAKERNOTE"));
        QVERIFY(after.contains("2021:06:15 10:30:00"));
        // The turned file may be at most one percent larger than the original.
        QVERIFY2(after.size() <= original.size() * 101 / 100,
                 qPrintable(QString("%1 > 101% of %2").arg(after.size()).arg(original.size())));
        QVERIFY(trace->detailedOutput().contains("Turned the EXIF thumbnail."));
    }

    void imageEndFoundAWindowAtATime_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("end");
        // Noise, so that the coded data holds many FF bytes, some at window edges.
        QImage noise(96, 64, QImage::Format_RGB32);
        // A fixed seed gives the same picture in each run, so a failure can be repeated. The
        // multiplication wraps at 32 bits, and the shift keeps the upper 24 as the colour.
        quint32 seed = 7;
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
        const QByteArray plain = encodeJpeg(noise, cameraExifSegment(6), 95);
        // Holds start and end markers of its own, so a search backwards from the end of the file
        // would stop at the wrong one. The expected end remains plain.size().
        const QByteArray trailer =
            QByteArray("\xFF\xD8 a trailer that ends like an image \xFF\xD9");
        QTest::newRow("plain") << plain << qint64(plain.size());
        QTest::newRow("trailer") << plain + trailer << qint64(plain.size());
        // Restart markers stand inside the coded data and also begin with FF, but must not be
        // taken for the end of the image.
        const QByteArray restarts = jpegtranOutput({"-restart", "1", "-copy", "all"}, plain);
        QTest::newRow("restart markers") << restarts + trailer << qint64(restarts.size());
        // A progressive file has several scans, so the end of the first one is not the end of the
        // image.
        const QByteArray progressive = jpegtranOutput({"-progressive", "-copy", "all"}, plain);
        QTest::newRow("progressive") << progressive << qint64(progressive.size());
        QTest::newRow("cut short") << plain.left(plain.size() - 300) << qint64(-1);
        // Only the FF of the end marker is left. Half a marker does not count, so the answer is -1
        // as for a file cut short.
        QTest::newRow("end marker cut in two") << plain.chopped(1) << qint64(-1);
    }

    void imageEndFoundAWindowAtATime()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, end);
        const QString path = dir->filePath("photo.jpg");
        writeFile(path, file);
        QFile photo(path);
        QVERIFY(photo.open(QIODevice::ReadOnly));
        const QByteArray head = readJpegHeader(photo);
        QVERIFY(!headerSegments(head).isEmpty());
        // With a window of one byte, both halves of each marker fall into different reads; 2, 3
        // and 7 move the cuts to other places. The largest window takes the whole file in a single
        // read. The answer must not depend on the size.
        for (int window : {1, 2, 3, 7, 500, 4096, 1 << 20})
            QVERIFY2(primaryImageEnd(photo, head, window) == end,
                     qPrintable(QString("window of %1 bytes").arg(window)));
        // The variant that works on bytes in memory has to agree with the one that reads the file.
        QCOMPARE(qint64(primaryImageEnd(file)), end);
    }

    void tailMovesAWindowAtATime()
    {
        QByteArray bytes;
        // The values repeat only after 256 bytes, so a tail that lands a few bytes off cannot pass
        // for the right one.
        for (int i = 0; i < 1000; ++i)
            bytes += char(i * 7);
        const QString path = dir->filePath("file");
        // The tail is 990 bytes long and moves by 37. Windows of 1 and 3 are smaller than the
        // shift, 64 is larger, so that the old and new place of a piece overlap, and 999 and 4096
        // hold the whole tail. Moved in the wrong order, pieces would overwrite bytes not yet
        // read.
        for (int window : {1, 3, 64, 999, 4096}) {
            writeFile(path, bytes);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(moveFileTail(file, 10, 37, window));
            // Closed first, so that buffered writes are on disk when the file is read back.
            file.close();
            const QByteArray moved = readFile(path);
            QCOMPARE(moved.size(), bytes.size() + 37);
            QCOMPARE(moved.left(10), bytes.left(10));
            // What began at byte 10 now begins at 47. The 37 bytes in between are the opened gap,
            // and their content is not compared.
            QCOMPARE(moved.mid(47), bytes.mid(10));
        }
    }

    void grownThumbnail_data()
    {
        QTest::addColumn<bool>("fits");
        QTest::newRow("data after it: moved to the segment's end") << true;
        QTest::newRow("segment would pass 64 KB: kept") << false;
    }

    void grownThumbnail()
    {
        QFETCH(bool, fits);
        // An optimised thumbnail comes back larger from jpegtran.
        const QByteArray thumbnail =
            jpegtranOutput({"-optimize"}, encodeJpeg(quarterPattern(32, 16), QByteArray(), 90));
        QByteArray segment = fullExifSegment(QSize(64, 48), thumbnail);
        // Data after the thumbnail, or enough of it to fill the segment to its limit.
        segment += QByteArray(fits ? 16 : 0xFFFF + 2 - segment.size() - 8, '\0');
        // The length field counts itself but not the two marker bytes before it, and it is stored
        // high byte first. It has to be redone because the filler was appended after the segment
        // was built. In the row that does not fit, the segment is 65529 bytes in all and the field
        // 65527, 8 below its limit of 65535, so a thumbnail that grows by more than that has no
        // room.
        const int length = segment.size() - 2;
        segment[2] = char(length >> 8);
        segment[3] = char(length & 0xFF);
        const QString path = turned(encodeJpeg(quarterPattern(64, 48), segment));
        const QByteArray after = readFile(path);
        // The photo itself is turned in both rows; only the fate of the thumbnail differs.
        QCOMPARE(trace->session.turnedCount(), 1);
        QCOMPARE(orientationOf(path), quint16(1));
        verifyTurnedClockwise(storedPixelsOf(after), QSize(64, 48));
        if (fits) {
            verifyTurnedClockwise(storedPixelsOf(thumbnailOf(after)), QSize(32, 16));
            // The larger thumbnail is stored elsewhere in the segment, and the old copy must not
            // stay behind as dead bytes.
            QVERIFY2(!after.contains(thumbnail), "the old thumbnail's bytes are still there");
            QVERIFY(trace->detailedOutput().contains("Turned the EXIF thumbnail."));
        } else {
            // Kept byte for byte, not dropped or cut to size.
            QCOMPARE(thumbnailOf(after), thumbnail);
            // Said where the user looks, not only in the detailed output.
            QVERIFY2(trace->mainOutput().contains(
                         QDir::toNativeSeparators(path) +
                         ": The turned EXIF thumbnail does not fit into its segment; it was "
                         "left as it was."),
                     qPrintable(trace->mainOutput()));
        }
    }

    void mirroredPhotosOnlyWhenAsked_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("operation");
        QTest::addColumn<QString>("words");
        // Each row pairs an orientation value with the jpegtran operation that undoes it and the
        // words the user is shown for it.
        QTest::newRow("2") << 2 << QStringList{"-flip", "horizontal"} << "Flipping horizontally";
        QTest::newRow("4") << 4 << QStringList{"-flip", "vertical"} << "Flipping vertically";
        QTest::newRow("5") << 5 << QStringList{"-transpose"}
                           << "Mirroring across the top-left to bottom-right diagonal";
        QTest::newRow("7") << 7 << QStringList{"-transverse"}
                           << "Mirroring across the top-right to bottom-left diagonal";
    }

    void mirroredPhotosOnlyWhenAsked()
    {
        QFETCH(int, value);
        QFETCH(QStringList, operation);
        QFETCH(QString, words);
        const QSize size(64, 48);
        const QByteArray thumbnail = encodeJpeg(quarterPattern(32, 16), QByteArray(), 90);
        const QByteArray original =
            encodeJpeg(quarterPattern(size.width(), size.height()),
                       fullExifSegment(size, thumbnail, quint16(value)) +
                           xmpSegment(QString(" tiff:Orientation=\"%1\">").arg(value).toLatin1()));
        const QString path = dir->filePath("mirrored.jpg");
        writeFile(path, original);

        // Off, as on a first start: reported and left byte for byte.
        trace->turnAlone(path);
        // The option is off, so the mirrored photo is only reported. The second run below relies
        // on this, as it works on the same file.
        QCOMPARE(readFile(path), original);
        QVERIFY(trace->mainOutput().contains("has unusual orientation value"));

        // The option is switched on through the check box in the real window, not written to the
        // store, so the connection between the two is tested as well.
        auto window = makeWindow();
        auto *prefs = window->findChild<QDialog *>("Preferences");
        child<QCheckBox>(*prefs, "fixMirroredOrientation")->click();
        // Makes sure the click reached the store before the next turn reads it.
        QVERIFY(OptionsStore().value(SettingsKeys::fixMirroredOrientation).toBool());
        trace->turnAlone(path);
        const QByteArray after = readFile(path);
        QCOMPARE(trace->session.turnedCount(), 1);
        QVERIFY2(trace->mainOutput().contains(words), qPrintable(trace->mainOutput()));
        QCOMPARE(orientationOf(path), quint16(1));
        QVERIFY(after.contains("tiff:Orientation=\"1\""));
        // The same coefficients as jpegtran's own operation, so the same pixels.
        QCOMPARE(storedPixelsOf(after), storedPixelsOf(jpegtranOutput(operation, original)));
        // The thumbnail is held to the same standard as the photo: the pixels jpegtran gives for
        // this operation.
        QCOMPARE(storedPixelsOf(thumbnailOf(after)),
                 storedPixelsOf(jpegtranOutput(operation + QStringList{"-trim"}, thumbnail)));
        // Values 5 and 7 mirror across a diagonal and so exchange the sides, 64 × 48 becoming 48 ×
        // 64; 2 and 4 keep them. Width is taken from one pair of dimensions and height from the
        // other, so both pairs are covered.
        const bool swapped = value == 5 || value == 7;
        const Dimensions d = dimensionsOf(after);
        QCOMPARE(d.width, qint64(swapped ? 48 : 64));
        QCOMPARE(d.pixelY, qint64(swapped ? 64 : 48));
        QVERIFY(after.contains(QByteArray(48, '\x5A') + "MAKERNOTE"));
    }

    void trimmedEdgesAreNamed_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("note");
        const QString prefix = ": trimmed ";
        const QString suffix = " (edge blocks that cannot be turned losslessly).";
        // The photo is 70 × 50 in blocks of 16, which leaves 6 px over at the right (70 - 64) and
        // 2 px at the bottom (50 - 48). Partial blocks can only stand at the right or bottom of a
        // JPEG. Turned by 90 degrees, the bottom edge becomes the left one and has to go, while
        // the right edge becomes the bottom and may stay. By 270 it is the other way round, and by
        // 180 both are lost.
        QTest::newRow("90") << 90 << prefix + "2 px from the bottom edge" + suffix;
        QTest::newRow("180") << 180
                             << prefix + "6 px from the right edge and 2 px from the bottom edge" +
                                    suffix;
        QTest::newRow("270") << 270 << prefix + "6 px from the right edge" + suffix;
    }

    void trimmedEdgesAreNamed()
    {
        QFETCH(int, angle);
        QFETCH(QString, note);
        const QString path = dir->filePath("odd.jpg");
        writeFile(path, encodeJpeg(quarterPattern(70, 50), cameraExifSegment(6)));
        trace->turn(path, angle);
        QCOMPARE(trace->session.turnedCount(), 1);
        // Said where the user looks, with the photo's name.
        QVERIFY2(trace->mainOutput().contains(QDir::toNativeSeparators(path) + note),
                 qPrintable(trace->mainOutput()));

        // A photo of whole blocks loses nothing, and nothing is said.
        writeFile(path, encodeJpeg(quarterPattern(64, 48), cameraExifSegment(6)));
        trace->turn(path, angle);
        // Output of both turns is counted together, so the one note found is that of the first
        // photo.
        QCOMPARE(occurrences(trace->mainOutput(), ": trimmed "), 1);
    }

    void trimForeseenAsJpegtranTrims()
    {
        // 4:2:0, so blocks of 16 × 16: each size has partial blocks at other edges.
        for (const QSize size : {QSize(70, 50), QSize(64, 50), QSize(70, 48), QSize(64, 48)}) {
            const QByteArray photo = encodeJpeg(quarterPattern(size.width(), size.height()));
            // The sizes above were chosen for blocks of 16 × 16; with others the rows would no
            // longer have partial blocks where they are meant to.
            QCOMPARE(mcuSize(photo), QSize(16, 16));
            for (const int angle : {0, 90, 180, 270})
                for (const bool mirror : {false, true}) {
                    // Four angles, each with and without mirroring. The one that changes nothing
                    // is skipped, as there is no operation to compare with.
                    const Transform transform(angle, mirror);
                    if (transform.isNone())
                        continue;
                    const QByteArray turned = jpegtranOutput(jpegtranOperation(transform) << "-trim"
                                                                                          << "-copy"
                                                                                          << "all",
                                                             photo);
                    // The size a turn gives if nothing is lost. With -trim, jpegtran drops partial
                    // blocks it cannot move, so a smaller frame means that it trimmed. For 64 × 50
                    // turned by 90, 50 × 64 is expected but 48 × 64 comes out, so trimsEdges()
                    // must say true; for 70 × 48 the full 48 × 70 comes out, and it must say
                    // false.
                    const QSize expected = transform.swapsSides() ? size.transposed() : size;
                    QCOMPARE(trimsEdges(size, mcuSize(photo), transform),
                             frameSize(turned) != expected);
                }
        }
    }

    void xmpOrientationAsAnElement()
    {
        // XMP may hold the orientation as an element instead of an attribute, and both spellings
        // have to be reset to 1.
        const QString path = turned(encodeJpeg(
            quarterPattern(64, 48),
            cameraExifSegment(6) + xmpSegment("><tiff:Orientation>6</tiff:Orientation>")));
        QVERIFY(readFile(path).contains("<tiff:Orientation>1</tiff:Orientation>"));
    }

    void attachedImagesAreTurnedAndFoundAgain()
    {
        const QByteArray original =
            multiPictureFile(quarterPattern(64, 48), quarterPattern(32, 16));
        QCOMPARE(storedPixelsOf(attachedImageOf(original)).size(),
                 QSize(32, 16)); // the fixture works
        const QString path = turned(original);
        const QByteArray after = readFile(path);
        QCOMPARE(trace->session.turnedCount(), 1);
        // The attached image is looked up afresh in the new file, so this fails if it was turned
        // but can no longer be found.
        verifyTurnedClockwise(storedPixelsOf(attachedImageOf(after)), QSize(32, 16));
        verifyTurnedClockwise(storedPixelsOf(after.left(primaryImageEnd(after))), QSize(64, 48));
    }

    void unkeepableTrailerLeavesThePhotoAlone()
    {
        QByteArray original = multiPictureFile(quarterPattern(64, 48), quarterPattern(32, 16));
        original.chop(200); // the attached image is cut short: the index points past the end
        const QString path = turned(original);
        // Losing the attached image would be worse than a photo left unturned, so the file has to
        // stay as it was, byte for byte.
        QCOMPARE(readFile(path), original);
        QVERIFY(trace->mainOutput().contains("Not rotated: " + QDir::toNativeSeparators(path) +
                                             " carries data after its image that could not be "
                                             "kept: its attached images are not where its "
                                             "multi-picture index says."));
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"photo.jpg"});
    }

    void progressivePhotosStayProgressive()
    {
        QImage picture = quarterPattern(320, 240);
        for (int y = 0; y < 240; ++y) // some texture, so that the coding matters
            for (int x = 0; x < 320; x += 3)
                picture.setPixel(x, y, qRgb((x * y) % 256, (x + y) % 256, (x ^ y) % 256));
        const QByteArray baseline = encodeJpeg(picture, cameraExifSegment(6));
        // "-copy all" carries the EXIF segment over; without it the photo would lose the
        // orientation that baseline was given.
        const QByteArray progressive = jpegtranOutput({"-progressive", "-copy", "all"}, baseline);
        // Checks the input first, as the test would prove nothing with a baseline photo.
        QVERIFY(isProgressive(progressive));
        const QString path = turned(progressive);
        const QByteArray after = readFile(path);
        QVERIFY(isProgressive(after));
        QVERIFY2(after.size() <= progressive.size() * 101 / 100,
                 qPrintable(QString("%1 > 101% of %2").arg(after.size()).arg(progressive.size())));
        QCOMPARE(storedPixelsOf(after).size(), QSize(240, 320));
    }

    void optimisedTablesOnlyWhenAskedFor()
    {
        // As phones write them: detail, and tables optimised for the photo.
        QImage detail(256, 192, QImage::Format_RGB32);
        for (int y = 0; y < detail.height(); ++y)
            for (int x = 0; x < detail.width(); ++x)
                detail.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x ^ y) % 256));
        const QByteArray original =
            jpegtranOutput({"-optimize", "-copy", "all"}, encodeJpeg(detail, cameraExifSegment(6)));
        // The fixture must really have optimised tables, or their absence after the turn would
        // mean nothing.
        QVERIFY(hasOptimisedTables(original));
        QString path = turned(original);
        QVERIFY(!hasOptimisedTables(readFile(path))); // the default: no second pass

        // Changed while the session exists, so the next turn has to pick the option up without a
        // new one.
        OptionsStore().setValue(SettingsKeys::keepFileAsSmallAsBefore, true);
        // Writes the original again over the turned photo, so both turns start from the same
        // bytes.
        path = turned(original);
        const QByteArray after = readFile(path);
        QVERIFY(hasOptimisedTables(after));
        QVERIFY2(after.size() <= original.size() * 101 / 100,
                 qPrintable(QString("%1 > 101% of %2").arg(after.size()).arg(original.size())));
    }

    void switchedOffGivesThePlainTurn()
    {
        // The stores were cleared in init(), so this reads the default. It has to be on, or
        // switching it off below would change nothing.
        QVERIFY(readOption(SettingsKeys::keepTurnedPhotosComplete));
        OptionsStore().setValue(SettingsKeys::keepTurnedPhotosComplete, false);
        const QByteArray trailer("TRAILER-BYTES");
        const QString path =
            turned(encodeJpeg(quarterPattern(64, 48),
                              cameraExifSegment(6) + xmpSegment(" tiff:Orientation=\"6\">")) +
                   trailer);
        const QByteArray after = readFile(path);
        // The plain turn drops the trailer and leaves the XMP value at 6, but the orientation read
        // by orientationOf() still becomes 1.
        QVERIFY(!after.endsWith(trailer));
        QVERIFY(after.contains("tiff:Orientation=\"6\""));
        QCOMPARE(orientationOf(path), quint16(1));
    }
};

TILTMEND_TEST_MAIN(CompletionTest)
#include "tst_completion.moc"

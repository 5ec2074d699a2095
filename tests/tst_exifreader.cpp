// SPDX-License-Identifier: GPL-3.0-or-later
// The EXIF reader over byte buffers and over real JPEGs.

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "metadata/exifreader.h"
#include "metadata/photofile.h"
#include "support/photobuilder.h"

namespace {

// Feeds small hand-built JPEG buffers to the EXIF parser and checks the code it returns and the
// orientation it finds. The same table then goes through the parser for partly read files, which
// must agree with the whole buffer or ask for more. Further tests write encoded JPEGs to a
// temporary directory and read them through PhotoFile, with different first read sizes, with data
// after the image, and with a file cut short while open. The first read size is shared by all
// PhotoFile objects, so tests that change it set it back to 4 KiB.
QByteArray exifJpeg(const TiffBuilder &tiff)
{
    return fakeJpeg(app1Segment(exifPayload(tiff.build())));
}

// IFD0 holds just this one entry, which is what lets the table below patch the result at fixed
// offsets.
QByteArray withOrientation(quint16 value, bool big = false)
{
    TiffBuilder tiff(big);
    return exifJpeg(tiff.add(tiff.shortEntry(0x0112, {value})));
}

// The payload offset 6 is the TIFF header; SOI (2) + marker and length (4) precede the payload.
constexpr int tiffAt = 2 + 4 + 6;

// Works on its own copy, so one base buffer serves many rows. It overwrites as many bytes as it is
// given, so everything behind them keeps its offset.
QByteArray patched(QByteArray bytes, int at, const QByteArray &with)
{
    bytes.replace(at, with.size(), with);
    return bytes;
}

int parse(const QByteArray &bytes, ExifRecord &record)
{
    return parseExif(reinterpret_cast<const unsigned char *>(bytes.constData()),
                     quint32(bytes.size()), record);
}

} // namespace

class ExifReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void buffers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // As the rows have it: 1982 for data without its start or end marker, 1983 when the first
        // APP1 is missing or not Exif, 1984 for an unknown byte order, 1985 for lengths, offsets
        // or counts that do not fit, and 0 for success, even with no orientation found.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");

        const QByteArray six = withOrientation(6);
        TiffBuilder le;
        TiffBuilder be(true);

        // An empty QByteArray still gives a non-null pointer, so this row tests the size alone.
        // The null pointer has its own test below.
        QTest::newRow("empty") << QByteArray() << 1982 << 0;
        QTest::newRow("three bytes") << QByteArray("\xFF\xD8\xFF", 3) << 1982 << 0;
        QTest::newRow("no start marker") << QByteArray("\x00\xD8\xFF\xD9", 4) << 1982 << 0;
        QTest::newRow("truncated: no end marker") << six.left(six.size() - 2) << 1982 << 0;
        QTest::newRow("just start and end") << QByteArray("\xFF\xD8\xFF\xD9", 4) << 1983 << 0;
        QTest::newRow("little-endian orientation 6") << six << 0 << 6;
        QTest::newRow("big-endian orientation 6") << withOrientation(6, true) << 0 << 6;
        QTest::newRow("orientation 8") << withOrientation(8) << 0 << 8;
        QTest::newRow("bytes after the last end marker ignored")
            << six + QByteArray("garbage") << 0 << 6;
        // Offset 4 holds the segment length, after the start marker and the APP1 marker. With 127
        // the segment would end at 4 + 127 = 131, which the 200 added bytes put inside the buffer
        // but beyond the end marker, and the marker is what counts.
        QTest::newRow("segment running past the last end marker")
            << patched(six, 4, QByteArray("\x00\x7F", 2)) + QByteArray(200, 'x') << 1985 << 0;
        QTest::newRow("no APP1 marker")
            << fakeJpeg(QByteArray("\xFF\xE0\x00\x10JFIF", 8)) << 1983 << 0;
        // The first APP1 decides; the reader does not go on to the valid Exif segment after it.
        QTest::newRow("first APP1 is XMP although Exif follows")
            << fakeJpeg(app1Segment("http://ns.adobe.com/xap/1.0/ <x:xmpmeta/>") +
                        app1Segment(exifPayload(le.add(le.shortEntry(0x0112, {6})).build())))
            << 1983 << 0;
        // The length counts its own two bytes, so 15 leaves 13 for the payload, one short of the
        // 6-byte Exif header plus the 8-byte TIFF header.
        QTest::newRow("segment length 15")
            << patched(six, 4, QByteArray("\x00\x0F", 2)) << 1985 << 0;
        // The payload has 16 bytes, so the length says 18 and the segment should end at 4 + 18 =
        // 22. Cut after 13 payload bytes and closed with an end marker, the buffer has only 19 + 2
        // = 21.
        QTest::newRow("segment longer than the data")
            << fakeJpeg(app1Segment(QByteArray("Exif\0\0II*\0\x08\0\0", 13) + QByteArray(3, '\0')))
                       .left(4 + 2 + 13) +
                   QByteArray("\xFF\xD9", 2)
            << 1985 << 0;
        QTest::newRow("byte order MI") << patched(six, tiffAt, "MI") << 1984 << 0;
        QTest::newRow("byte order IM") << patched(six, tiffAt, "IM") << 1984 << 0;
        // Read in big-endian order these bytes are 0x2A00, not 42.
        QTest::newRow("MM with 42 stored little-endian")
            << patched(withOrientation(6, true), tiffAt + 2, QByteArray("\x2A\x00", 2)) << 1985
            << 0;
        QTest::newRow("IFD0 offset past the data")
            << patched(six, tiffAt + 4, QByteArray("\x00\x10\x00\x00", 4)) << 1985 << 0;
        // The offset is 0xFFFFFFFC. Adding the TIFF header's place, 12, in 32 bits would give 8,
        // which looks like a place inside the data.
        QTest::newRow("IFD0 offset that wraps in 32 bits")
            << patched(six, tiffAt + 4, QByteArray("\xFC\xFF\xFF\xFF", 4)) << 1985 << 0;
        // 255 entries of 12 bytes would need 3060 bytes.
        QTest::newRow("IFD0 entry count past the data")
            << patched(six, tiffAt + 8, QByteArray("\xFF\x00", 2)) << 1985 << 0;

        TiffBuilder asLong;
        QTest::newRow("orientation of type LONG")
            << exifJpeg(asLong.add(asLong.longEntry(0x0112, 6))) << 0 << 0;
        TiffBuilder none;
        QTest::newRow("orientation with count 0")
            << exifJpeg(none.add({0x0112, 3, 0, QByteArray(4, '\0')})) << 0 << 0;
        TiffBuilder three;
        // Three values take 6 bytes, more than the entry's 4-byte value field, so the field holds
        // an offset instead. The first value is the one reported.
        QTest::newRow("three SHORT values stored out of line")
            << exifJpeg(three.add(three.shortEntry(0x0112, {3, 6, 8}))) << 0 << 3;
        TiffBuilder outside;
        // One bad entry is passed over without failing the file, unlike a directory that does not
        // fit.
        QTest::newRow("out-of-line values past the data are ignored")
            << exifJpeg(outside.add({0x0112, 3, 3, outside.u32(0x7000)})) << 0 << 0;
        TiffBuilder huge;
        // 0x80000002 values of 2 bytes come to 0x100000004, which is 4 once cut to 32 bits and
        // would seem to fit in the entry. The field would then read as 8, a valid orientation, so
        // a wrapped size would show up here.
        QTest::newRow("a count so large its size wraps in 32 bits")
            << exifJpeg(huge.add({0x0112, 3, 0x80000002u, huge.u32(8)})) << 0 << 0;
        TiffBuilder twice;
        twice.add(twice.shortEntry(0x0112, {6})).add(twice.shortEntry(0x0112, {8}));
        QTest::newRow("the last occurrence wins") << exifJpeg(twice) << 0 << 8;
        TiffBuilder noTag;
        QTest::newRow("no orientation tag")
            << exifJpeg(noTag.add(noTag.asciiEntry(0x010F, "Camera"))) << 0 << 0;

        TiffBuilder withExif;
        withExif.add(withExif.shortEntry(0x0112, {6}))
            .addExif(withExif.asciiEntry(0x9003, "2021:06:15 10:30:00"));
        const QByteArray sub = exifJpeg(withExif);
        QTest::newRow("with an Exif sub-directory") << sub << 0 << 6;
        // IFD0 holds the orientation and the pointer: 2 entries, then the next-IFD link.
        const int exifIfd = tiffAt + 8 + 2 + 12 * 2 + 4;
        // 64 entries need 768 bytes. The file is reported as corrupt, yet the orientation already
        // read from IFD0 stays in the record.
        QTest::newRow("Exif sub-directory entries run past the data")
            << patched(sub, exifIfd, QByteArray("\x40\x00", 2)) << 1985 << 6;
        // The value field of the second entry, at 12 + 8 + 2 + 12 + 8 = 42: past the first entry,
        // then past the second one's tag, type and count.
        const int pointerValue = tiffAt + 8 + 2 + 12 + 8;
        QTest::newRow("Exif pointer past the data is ignored")
            << patched(sub, pointerValue, QByteArray("\x00\x00\x01\x00", 4)) << 0 << 6;
        TiffBuilder gps;
        // The pointer counts from the TIFF header: 8 for the header, 2 for the count, 24 for two
        // entries and 4 for the link make 38, the first byte after IFD0.
        gps.add(gps.shortEntry(0x0112, {3})).add(gps.longEntry(0x8825, 8 + 2 + 24 + 4));
        // Puts an entry count of 48 where the pointer leads, with no entries behind it.
        const QByteArray gpsJpeg =
            exifJpeg(gps).insert(tiffAt + 8 + 2 + 24 + 4, QByteArray("\x30\x00", 2));
        QTest::newRow("GPS sub-directory entries run past the data") << gpsJpeg << 1985 << 3;
    }

    void buffers()
    {
        QFETCH(QByteArray, bytes);
        ExifRecord record;
        // The orientation is checked on failing rows as well, so a refused buffer must not leave a
        // stray value in the record.
        QTEST(parse(bytes, record), "code");
        QTEST(int(record.orientation), "orientation");
    }

    void missingBuffer()
    {
        ExifRecord record;
        QCOMPARE(parseExif(nullptr, 100, record), 1982);
    }

    void reportsWhereTheValueLies_data()
    {
        QTest::addColumn<bool>("big");
        QTest::newRow("II") << false;
        QTest::newRow("MM") << true;
    }

    void reportsWhereTheValueLies()
    {
        QFETCH(bool, big);
        const QByteArray jpeg = encodeJpeg(quarterPattern(32, 16), cameraExifSegment(8, "", big));
        ExifRecord record;
        QCOMPARE(parse(jpeg, record), 0);
        QCOMPARE(int(record.orientation), 8);
        QCOMPARE(record.bigEndian, big);
        // The offset counts from the start of the file, not from the TIFF header, and leads to the
        // two value bytes in the file's own byte order.
        const QByteArray value = jpeg.mid(int(record.orientationOffset), 2);
        QCOMPARE(value, big ? QByteArray("\x00\x08", 2) : QByteArray("\x08\x00", 2));
    }

    void realJpegs_data()
    {
        QTest::addColumn<QByteArray>("segments");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("orientation");
        for (quint16 value : {1, 3, 6, 8})
            QTest::addRow("orientation %d", value) << cameraExifSegment(value) << 0 << int(value);
        QTest::newRow("without EXIF") << QByteArray() << 1983 << 0;
        QTest::newRow("EXIF without orientation") << cameraExifSegment(0) << 0 << 0;
    }

    void realJpegs()
    {
        QFETCH(QByteArray, segments);
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48), segments));
        // Whole at the first read, in parts, and in parts that begin too small for the EXIF.
        for (int firstRead : {1024 * 1024, 4 * 1024, 64}) {
            PhotoFile::setFirstReadSize(firstRead);
            PhotoFile photo(path);
            QVERIFY(photo.isOpen());
            ExifRecord record;
            // Starts as the opposite of what is expected, so the reader has to set it.
            bool intact = false;
            QTEST(photo.readExif(record, intact), "code");
            QVERIFY(intact);
            QTEST(int(record.orientation), "orientation");
        }
        PhotoFile::setFirstReadSize(4 * 1024);
    }

    // Only the bytes are taken from these rows. What to expect comes from parsing the whole
    // buffer.
    void partsGiveTheWholeFilesResult_data() { buffers_data(); }

    void partsGiveTheWholeFilesResult()
    {
        // Whatever was read of a file, the reader says what it says of the whole
        // file, or that it needs more.
        QFETCH(QByteArray, bytes);
        ExifRecord whole;
        const int code = parse(bytes, whole);
        const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
        const quint32 size = quint32(bytes.size());
        for (quint32 available : {4u, 16u, 40u, size / 2, size})
            for (quint32 tailSize : {0u, 2u, 8u}) {
                // Leaves out sizes that exceed the buffer or make the two parts overlap. The first
                // test must come first: the subtraction is unsigned and would wrap if available
                // were larger.
                if (available > size || tailSize > size - available)
                    continue;
                ExifRecord record;
                // The head starts at 0, the tail at size - tailSize: of 40 bytes with a tail of 8,
                // it starts at 32. The true size goes along, so that the reader can tell what lies
                // in the gap.
                const int got = parseExifParts(
                    {data, available, data + size - tailSize, size - tailSize, size}, record);
                // With nothing left out, asking for more is no longer an acceptable answer.
                if (available + tailSize == size)
                    QCOMPARE(got, code);
                // With a gap, asking for more is the only other answer allowed. A guess from
                // partial data would fail the comparisons below.
                if (got == ExifNeedsMore)
                    continue;
                QCOMPARE(got, code);
                QCOMPARE(record.orientation, whole.orientation);
                QCOMPARE(record.orientationOffset, whole.orientationOffset);
                QCOMPARE(record.orientationEntries, whole.orientationEntries);
                QCOMPARE(record.dateOffset, whole.dateOffset);
                QCOMPARE(record.dateLength, whole.dateLength);
                QCOMPARE(record.dateUnusual, whole.dateUnusual);
            }
    }

    void photoWithMuchAheadOfItsExifAndDataAfterItsImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        // A phone's motion photo: a video after the image, which may end in the
        // two bytes of an end marker.
        const QByteArray trailer = QByteArray(300000, '\x07') + "\xFF\xD9";
        // 20000 bytes push the EXIF well beyond a first read of 4 KiB.
        QByteArray padding = app1Segment(QByteArray(20000, 'x'));
        padding[1] = '\xE2'; // an APP2 segment: no APP1 comes before the EXIF
        writeFile(path,
                  encodeJpeg(quarterPattern(64, 48), padding + cameraExifSegment(6)) + trailer);
        PhotoFile photo(path);
        ExifRecord record;
        bool intact = false;
        QCOMPARE(photo.readExif(record, intact), int(ExifOk));
        QVERIFY(intact);
        QCOMPARE(int(record.orientation), 6);
        QVERIFY(photo.size() < QFileInfo(path).size() / 2); // not read whole for that
    }

    void fileShrinkingUnderTheReader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.jpg");
        // The orientation lies beyond the first read, so that the reader must
        // read a part that is gone.
        writeFile(path, encodeJpeg(quarterPattern(64, 48),
                                   app1Segment(QByteArray(8000, 'x')) + cameraExifSegment(6)));
        // Set before the file is opened, and far below the 8000 bytes that lie ahead of the EXIF.
        PhotoFile::setFirstReadSize(1024);
        PhotoFile photo(path);
#ifdef Q_OS_WIN
        QSKIP("Windows does not let an open file be shortened");
#endif
        // The file must already be open, so that the reader still goes by the old length.
        QVERIFY(QFile::resize(path, 100));
        ExifRecord record;
        bool intact = true;
        QCOMPARE(photo.readExif(record, intact), int(ExifCorrupt));
        QVERIFY(!intact);
        QCOMPARE(int(record.orientation), 0);
        PhotoFile::setFirstReadSize(4 * 1024);

        // And the reader still works afterwards.
        writeFile(path, encodeJpeg(quarterPattern(64, 48), cameraExifSegment(6)));
        // The record and the flag are used again on purpose: the read must replace the 0 and false
        // left by the failure.
        PhotoFile again(path);
        QCOMPARE(again.readExif(record, intact), int(ExifOk));
        QVERIFY(intact);
        QCOMPARE(int(record.orientation), 6);
    }

    void emptyAndMissingFiles()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("empty.jpg"), QByteArray());
        PhotoFile empty(dir.filePath("empty.jpg"));
        QVERIFY(empty.isOpen());
        ExifRecord record;
        // An empty file opens without error, and it is the parser that turns it down.
        QCOMPARE(parseExif(empty.data(), empty.size(), record), 1982);
        QVERIFY(!PhotoFile(dir.filePath("missing.jpg")).isOpen());
        QVERIFY(!PhotoFile(QString()).isOpen());
    }
};

// Runs without a GUI application, as reading bytes needs no display.
QTEST_GUILESS_MAIN(ExifReaderTest)
#include "tst_exifreader.moc"

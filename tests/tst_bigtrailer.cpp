// SPDX-License-Identifier: GPL-3.0-or-later
// What follows a photo's image (an appended video, an archive) is kept at any
// size, copied a block at a time: memory stays flat and a hole stays a hole.

#include <sys/resource.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/completion.h"
#include "metadata/exifreader.h"
#include "settings/settingskeys.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

/// The largest this process has been, in bytes.
qint64 peakMemory()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence the factor. It is a high-water mark that never falls, so
    // two calls differ only by growth past the earlier peak.
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

// Checks appendRange by itself on small ranges, then a whole turn of a photo whose trailer passes
// 4 GiB.
class BigTrailerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void init()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        // Qt Test calls init before each test and each data row; assigning here destroys the
        // previous QTemporaryDir, which deletes its files.
        dir = std::make_unique<QTemporaryDir>();
    }

    // The block size decides which blocks are all zeros. In the mixed row the word sits at 1200 to
    // 1204, inside the second block of 1024, so the blocks around it hold nothing but zeros. The
    // row ending in zeros has 4100 bytes: eight blocks of 512 and a short one of 4.
    void rangeIsAppendedWhole_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("blockSize");
        QByteArray mixed(5000, '\0');
        mixed.replace(1200, 5, "bytes");
        QTest::newRow("bytes, small blocks") << QByteArray("0123456789abcdef") << 3;
        QTest::newRow("zeros between bytes") << mixed << 1024;
        QTest::newRow("ends in zeros") << QByteArray("data") + QByteArray(4096, '\0') << 512;
        QTest::newRow("only zeros") << QByteArray(3000, '\0') << 1000;
        QTest::newRow("nothing") << QByteArray() << 64;
    }

    void rangeIsAppendedWhole()
    {
        QFETCH(QByteArray, range);
        QFETCH(int, blockSize);
        const QByteArray before("BEFORE"), after("AFTER");
        writeFile(dir->filePath("source"), before + range + after);
        writeFile(dir->filePath("target"), "HEAD");
        QFile source(dir->filePath("source")), target(dir->filePath("target"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // ReadWrite keeps the content but starts at position 0, so HEAD survives only if the range
        // is written at the file's end.
        QVERIFY(target.open(QIODevice::ReadWrite));
        QVERIFY(appendRange(source, before.size(), range.size(), target, blockSize));
        target.close();
        QCOMPARE(readFile(dir->filePath("target")), QByteArray("HEAD") + range);
    }

    void rangeBeyondTheSourceFails()
    {
        writeFile(dir->filePath("source"), "short");
        writeFile(dir->filePath("target"), "");
        QFile source(dir->filePath("source")), target(dir->filePath("target"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(target.open(QIODevice::ReadWrite));
        // Only 3 bytes lie past offset 2 and 100 are asked for: the answer must be false, not a
        // shorter copy.
        QVERIFY(!appendRange(source, 2, 100, target));
    }

    void trailerOverFourGiBIsKeptWithFlatMemory()
    {
        const QString path = dir->filePath("photo.jpg");
        const QByteArray image = encodeJpeg(quarterPattern(64, 48), cameraExifSegment(6));
        const QByteArray start("VIDEO-START"), end("VIDEO-END");
        // 9 is widened before the shift because 9 << 29 overflows a 32-bit int. Cut to 32 bits,
        // this size would become 536883257.
        constexpr qint64 trailerSize =
            (qint64(9) << 29) + 12345; // 4.5 GiB and a bit
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(image + start) > 0);
            // Sparse: the hole costs the disk nothing.
            QVERIFY(file.seek(image.size() + trailerSize - end.size()));
            QCOMPARE(file.write(end), qint64(end.size()));
        }
        const qint64 memoryBefore = peakMemory();
        SessionTrace trace;
        trace.turnAlone(path);
        QCOMPARE(trace.session.turnedCount(), 1);

        QFile turned(path);
        QVERIFY(turned.open(QIODevice::ReadOnly));
        // With the trailer at its full length, the rest is the turned image. A shortened trailer
        // makes this too small or negative, and the bounds below also keep read(primary) from
        // loading gigabytes.
        const qint64 primary = turned.size() - trailerSize;
        QVERIFY2(primary > 0 && primary < 2 * image.size(), qPrintable(QString::number(primary)));
        const QByteArray turnedImage = turned.read(primary);
        QCOMPARE(storedPixelsOf(turnedImage).size(), QSize(48, 64));
        ExifRecord exif;
        parseExif(reinterpret_cast<const unsigned char *>(turnedImage.constData()),
                  quint32(turnedImage.size()), exif);
        QCOMPARE(exif.orientation, quint16(1));
        QVERIFY(turned.seek(primary));
        QCOMPARE(turned.read(start.size()), start);
        QVERIFY(turned.seek(turned.size() - end.size()));
        QCOMPARE(turned.read(end.size()), end);
        // About 2.25 GiB into the trailer, well inside the hole.
        QVERIFY(turned.seek(primary + trailerSize / 2));
        QCOMPARE(turned.read(16), QByteArray(16, '\0'));
        const qint64 grown = peakMemory() - memoryBefore;
        QVERIFY2(grown < 128 << 20, qPrintable(QString("%1 MiB more").arg(grown >> 20)));
    }
};

TILTMEND_TEST_MAIN(BigTrailerTest)
#include "tst_bigtrailer.moc"

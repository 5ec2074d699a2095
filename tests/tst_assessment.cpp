// SPDX-License-Identifier: GPL-3.0-or-later
// Orientation assessment and what the words of a run say of it.

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include "support/photobuilder.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

QString mirrorMessage(const QString &path, int value, const QString &description)
{
    return QStringLiteral("File %1 has unusual orientation value %2 %3. Tiltmend mirrors photos "
                          "only when asked: switch on \"Also fix mirrored photos\" in "
                          "Preferences.")
        .arg(path, QString::number(value), description);
}

/// How far the peak memory of this process grows while `work` runs, in KiB;
/// 0 where the system does not tell.
long peakGrowthKiB(const std::function<void()> &work)
{
#ifdef Q_OS_WIN
    work();
    return 0;
#else
    rusage before = {};
    ::getrusage(RUSAGE_SELF, &before);
    work();
    rusage after = {};
    ::getrusage(RUSAGE_SELF, &after);
    return after.ru_maxrss - before.ru_maxrss;
#endif
}

} // namespace

class AssessmentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString photo(const QString &name, const QByteArray &segments)
    {
        // As the output shows paths: Windows paths on Windows.
        const QString path = QDir::toNativeSeparators(dir.filePath(name));
        writeFile(path, encodeJpeg(quarterPattern(40, 30), segments));
        return path;
    }

private slots:
    void exifValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("description");

        QTest::newRow("1 upright") << 1 << 0 << QString();
        QTest::newRow("3") << 3 << 180 << QString();
        QTest::newRow("6") << 6 << 90 << QString();
        QTest::newRow("8") << 8 << 270 << QString();
        QTest::newRow("2") << 2 << 0 << ", Mirror horizontal";
        QTest::newRow("4") << 4 << 0 << ", Mirror vertical";
        QTest::newRow("5") << 5 << 0 << ", Mirror horizontal, rotate 270 CW";
        QTest::newRow("7") << 7 << 0 << ", Mirror horizontal, rotate 90 CW";
    }

    void exifValues()
    {
        QFETCH(int, value);
        QFETCH(QString, description);
        SessionTrace trace;
        const QString path =
            photo(QString("o%1.jpg").arg(value), cameraExifSegment(quint16(value)));
        QTEST(trace.assess(path, true).angle, "angle");
        const QString expected =
            description.isEmpty() ? QString() : "\n" + mirrorMessage(path, value, description);
        QCOMPARE(trace.mainOutput(), expected);
        QVERIFY(trace.detailedOutput().isEmpty());
    }

    void unknownValue()
    {
        SessionTrace trace;
        const QString path = photo("o12.jpg", cameraExifSegment(12));
        QVERIFY(trace.assess(path, true).isNone());
        QCOMPARE(trace.mainOutput(),
                 "\nFile " + path +
                     " has unknown orientation value 12 and is possibly corrupt. Please contact "
                     "us by clicking the Feedback button. We will likely need you to send this "
                     "image as a sample to diagnose what went wrong.");
    }

    void fallback_data()
    {
        QTest::addColumn<QByteArray>("segments");
        QTest::addColumn<QString>("detail"); // %1: the photo
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("mainText");

        const QString code = "\nOrientation: Error parsing EXIF: code %1, %2";
        const QString noValue = "\nOrientation: %1 has EXIF data without an orientation value.";
        QTest::newRow("no EXIF") << QByteArray() << code.arg(1983).arg("%1") << 0 << QString();
        QTest::newRow("no orientation tag") << cameraExifSegment(0) << noValue << 0 << QString();
        QTest::newRow("undefined value 9")
            << cameraExifSegment(9)
            << "\nOrientation: %1 has the orientation value 9, which is not a valid one (1 to 8)."
            << 0 << QString();
        QTest::newRow("reader refuses, image reader turns")
            << brokenSubDirectorySegment(6) << code.arg(1985).arg("%1") << 90 << QString();
        QTest::newRow("reader refuses, image reader mirrors")
            << brokenSubDirectorySegment(2) << code.arg(1985).arg("%1") << 0
            << "has unusual orientation value , Mirror horizontal. Tiltmend mirrors photos only "
               "when asked: switch on \"Also fix mirrored photos\" in Preferences.";
    }

    void fallback()
    {
        QFETCH(QByteArray, segments);
        QFETCH(QString, detail);
        QFETCH(QString, mainText);
        SessionTrace trace;
        const QString path =
            photo(QString("fallback-%1.jpg").arg(QTest::currentDataTag()), segments);
        QTEST(trace.assess(path, true).angle, "angle");
        QCOMPARE(trace.detailedOutput(), detail.arg(path));
        const QString output = trace.mainOutput();
        QVERIFY2(output.startsWith(". "), qPrintable(output));
        QVERIFY2(output.contains(mainText), qPrintable(output));
    }

    void filesThatAreNoJpegPhotoAreProblems_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("text") << QByteArray("just some text, not a photo")
                              << "is not a JPEG photo.";
        QByteArray png;
        QBuffer pngBuffer(&png);
        pngBuffer.open(QIODevice::WriteOnly);
        quarterPattern(8, 8).save(&pngBuffer, "PNG");
        QTest::newRow("PNG") << png << "is not a JPEG photo (PNG).";
        QTest::newRow("JPEG cut short")
            << encodeJpeg(quarterPattern(40, 30)).left(20)
            << "cannot be read (its image data is damaged or incomplete).";
    }

    void filesThatAreNoJpegPhotoAreProblems()
    {
        // Called upright ("no orientation value") once, which a user took for done.
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        SessionTrace trace;
        const QString path = QDir::toNativeSeparators(
            dir.filePath(QString("odd-%1.jpg").arg(QTest::currentDataTag()).replace(' ', '-')));
        writeFile(path, bytes);
        QVERIFY(trace.assess(path, false).isNone());
        QCOMPARE(trace.detailedOutput(), "\nOrientation: Error parsing EXIF: code 1982, " + path);
        QCOMPARE(trace.mainOutput(), "\nNot rotated: " + path + ' ' + message);
        bool failed = false;
        trace.session.words().assessment(path, assessPhoto(path), false, false, &failed);
        QVERIFY(failed);
        QVERIFY(cannotBeTurned(assessPhoto(path)));
    }

    void unreadableAndUnusualPhotosAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The system's own words for a missing file.
        QFile missing(QDir::temp().filePath("tiltmend-no-such-photo.jpg"));
        QVERIFY(!missing.open(QIODevice::ReadOnly));
        QTest::newRow("missing") << "missing.jpg"
                                 << "cannot be read (" + missing.errorString() + ").";
        QTest::newRow("orientation as LONG")
            << "long.jpg"
            << "stores its orientation in an unusual form, which Tiltmend does not change.";
    }

    void unreadableAndUnusualPhotosAreReported()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        TiffBuilder tiff;
        tiff.add(tiff.longEntry(0x0112, 6));
        if (name == "long.jpg")
            photo(name, app1Segment(exifPayload(tiff.build())));
        SessionTrace trace;
        const QString path = QDir::toNativeSeparators(dir.filePath(name));
        QVERIFY(trace.assess(path, true).isNone());
        QCOMPARE(trace.mainOutput(), "\nNot rotated: " + path + ' ' + message);
        bool failed = false;
        trace.session.words().assessment(path, assessPhoto(path), false, false, &failed);
        QVERIFY(failed);
    }

    void photoTooLargeToDecodeIsAssessedByItsHeader()
    {
        // A panorama of 40000 x 40000 pixels without EXIF: its header is all the
        // image reader needs to read (a decode would need gigabytes).
        QByteArray jpeg = encodeJpeg(quarterPattern(64, 48));
        const int frame = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(frame > 0);
        for (int at : {frame + 5, frame + 7}) {
            jpeg[at] = char(40000 >> 8);
            jpeg[at + 1] = char(40000 & 0xFF);
        }
        const QString path = dir.filePath("panorama.jpg");
        writeFile(path, jpeg);
        Assessment assessment;
        const long growth = peakGrowthKiB([&] { assessment = assessPhoto(path); });
        QVERIFY2(growth < 100 * 1024, qPrintable(QString("%1 KiB more").arg(growth)));
        QCOMPARE(assessment.kind, Assessment::Turn);
        QVERIFY(assessment.fellBack);
        QCOMPARE(assessment.angle, 0);
    }

#ifndef Q_OS_WIN
    void photoWithAHugeTrailerIsReadInABoundedWindow()
    {
        // Gigabytes after the image (sparse: no room taken), with no end marker
        // among them for the reader to find.
        const QString path = photo("trailer.jpg", cameraExifSegment(6));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(3LL << 30));
        file.close();
        Assessment assessment;
        const long growth = peakGrowthKiB([&] { assessment = assessPhoto(path); });
        QCOMPARE(assessment.kind, Assessment::Turn);
        QCOMPARE(assessment.angle, 90);
        QVERIFY2(growth < 100 * 1024, qPrintable(QString("%1 KiB more").arg(growth)));
    }
#endif

    void repeatedNoteIsShownOnce()
    {
        SessionTrace trace;
        const QString path = photo("notag.jpg", cameraExifSegment(0));
        trace.assess(path, false);
        trace.assess(path, false);
        QCOMPARE(occurrences(trace.detailedOutput(), "without an orientation value"), 1);
        QVERIFY(trace.mainOutput().isEmpty());
    }

    void progressDotsOnlyForFailedReads()
    {
        auto window = makeWindow();
        window->appendOutput("Scanning");
        RunWords &words = window->runSession().words();
        const auto look = [&](const QString &path) {
            words.assessment(path, assessPhoto(path), false, true, nullptr);
        };
        for (int i = 0; i < 3; ++i)
            look(photo(QString("plain%1.jpg").arg(i), QByteArray()));
        look(photo("turned.jpg", cameraExifSegment(6)));
        look(photo("upright.jpg", cameraExifSegment(1)));
        QCOMPARE(mainOutput(*window), QStringLiteral("\nScanning. . . "));
    }
};

TILTMEND_TEST_MAIN(AssessmentTest)
#include "tst_assessment.moc"

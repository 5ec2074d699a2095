// Orientation assessment and what the words of a run say of it.

#include <QDir>
#include <QTemporaryDir>

#include "support/photobuilder.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

QString mirrorMessage(const QString &path, int value, const QString &description)
{
    return QStringLiteral("File %1 has unusual orientation value %2 %3. If you need Tiltmend to "
                          "rotate this orientation too, please contact us by clicking the "
                          "Feedback button.")
        .arg(path, QString::number(value), description);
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
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("mainText");

        QTest::newRow("no EXIF") << QByteArray() << 1983 << 0 << QString();
        QTest::newRow("no orientation tag") << cameraExifSegment(0) << 0 << 0 << QString();
        QTest::newRow("undefined value 9") << cameraExifSegment(9) << 0 << 0 << QString();
        QTest::newRow("reader refuses, image reader turns")
            << brokenSubDirectorySegment(6) << 1985 << 90 << QString();
        QTest::newRow("reader refuses, image reader mirrors")
            << brokenSubDirectorySegment(2) << 1985 << 0
            << "has unusual orientation value , Mirror horizontal. If you expected these "
               "operations to happen, please contact us by clicking the Feedback button.";
    }

    void fallback()
    {
        QFETCH(QByteArray, segments);
        QFETCH(int, code);
        QFETCH(QString, mainText);
        SessionTrace trace;
        const QString path =
            photo(QString("fallback-%1.jpg").arg(QTest::currentDataTag()), segments);
        QTEST(trace.assess(path, true).angle, "angle");
        QCOMPARE(trace.detailedOutput(),
                 QString("\nOrientation: Error parsing EXIF: code %1, %2").arg(code).arg(path));
        const QString output = trace.mainOutput();
        QVERIFY2(output.startsWith(". "), qPrintable(output));
        QVERIFY2(output.contains(mainText), qPrintable(output));
    }

    void notAnImage()
    {
        SessionTrace trace;
        const QString path = QDir::toNativeSeparators(dir.filePath("notes.jpg"));
        writeFile(path, "just some text, not a photo");
        QVERIFY(trace.assess(path, false).isNone());
        QCOMPARE(trace.detailedOutput(), "\nOrientation: Error parsing EXIF: code 1982, " + path);
        const QString output = trace.mainOutput();
        QVERIFY2(output.endsWith("; " + path), qPrintable(output));
        QVERIFY2(output.size() > path.size() + 4, "the image reader's error text is missing");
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

    void repeatedNoteIsShownOnce()
    {
        SessionTrace trace;
        const QString path = photo("notag.jpg", cameraExifSegment(0));
        trace.assess(path, false);
        trace.assess(path, false);
        QCOMPARE(occurrences(trace.detailedOutput(), "Error parsing EXIF"), 1);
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

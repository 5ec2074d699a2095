// The rotation engine with the real jpegtran and exiv2, and with stand-in tools
// for the faults the real ones cannot be made to show.

#include <atomic>
#include <csignal>
#include <thread>

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/jpegtranargs.h"
#include "engine/toolrunner.h"
#include "metadata/exifreader.h"
#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/probe.h"
#include "support/testapp.h"

namespace {

ExifRecord exifOf(const QString &path)
{
    const QByteArray bytes = readFile(path);
    ExifRecord record;
    parseExif(reinterpret_cast<const unsigned char *>(bytes.constData()), quint32(bytes.size()),
              record);
    return record;
}

/// The first APP1 segment of a JPEG, with its start offset in the file.
QByteArray app1Of(const QByteArray &jpeg, int *start = nullptr)
{
    const int at = jpeg.indexOf(QByteArray("\xFF\xE1", 2));
    if (start)
        *start = at;
    const int length = (uchar(jpeg[at + 2]) << 8) | uchar(jpeg[at + 3]);
    return jpeg.mid(at, length + 2);
}

int maxDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)),
                                     qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return worst;
}

QImage decoded(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A jpegtran that cannot open paths with characters outside ASCII, as on a
// system whose code page lacks them.
const QByteArray asciiOnlyJpegtran = "for a in \"$@\"; do\n"
                                     "  if printf '%s' \"$a\" | LC_ALL=C grep -q '[^ -~]'; then\n"
                                     "    echo \"jpegtran: can't open $a\" >&2; exit 1\n"
                                     "  fi\n"
                                     "done\n"
                                     "exec /usr/bin/jpegtran \"$@\"";

} // namespace

class EngineTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QTemporaryDir> tools;
    std::unique_ptr<QTemporaryDir> temp;
    std::unique_ptr<Tiltmend> window;

    QString photo(const QString &name, quint16 orientation, QSize size = QSize(64, 48))
    {
        const QString path = dir->filePath(name);
        writeFile(path, encodeJpeg(quarterPattern(size.width(), size.height()),
                                   cameraExifSegment(orientation)));
        return path;
    }

    void useTool(const char *name, const QByteArray &body)
    {
        writeScript(tools->filePath(QString::fromLatin1(name)), body);
        qputenv("TILTMEND_TOOLS_DIR", tools->path().toLocal8Bit());
    }

    QStringList copiesLeftInTemp() const
    {
        return QDir(temp->path()).entryList({"Tiltmend_*"}, QDir::Files);
    }

    QByteArray originalTemp = qgetenv("TMPDIR");

private slots:
    void init()
    {
        clearStores();
        qputenv("TMPDIR", originalTemp);
        dir = std::make_unique<QTemporaryDir>();
        tools = std::make_unique<QTemporaryDir>();
        temp = std::make_unique<QTemporaryDir>();
        qputenv("TMPDIR", temp->path().toLocal8Bit());
        qunsetenv("TILTMEND_TOOLS_DIR");
        window = makeWindow();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
    }

    void cleanup()
    {
        window.reset();
        qunsetenv("TILTMEND_TOOLS_DIR");
        qputenv("TMPDIR", originalTemp);
    }

    void argumentLists_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("perfect");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("expected");
        QTest::newRow("90") << 90 << false << false << "-v -rotate 90 -copy all -outfile O P";
        QTest::newRow("180 perfect")
            << 180 << true << false << "-v -rotate 180 -copy all -perfect -outfile O P";
        QTest::newRow("270 trim") << 270 << false << true
                                  << "-v -rotate 270 -copy all -trim -outfile O P";
        QTest::newRow("270 both") << 270 << true << true
                                  << "-v -rotate 270 -copy all -perfect -trim -outfile O P";
    }

    void argumentLists()
    {
        QFETCH(int, angle);
        QFETCH(bool, perfect);
        QFETCH(bool, trim);
        QTEST(jpegtranArguments(angle, perfect, trim, "O", "P").join(' '), "expected");

        // The window reads both options afresh for every photo.
        OptionsStore().setValue(SettingsKeys::perfect, perfect);
        OptionsStore().setValue(SettingsKeys::trim, trim);
        QCOMPARE(window->buildJpegtranArguments("C:/a b/p.jpg", angle),
                 jpegtranArguments(angle, perfect, trim, "C:/a b/p.jpg", "C:/a b/p.jpg"));
    }

    void toolsAskForHugePagesAndKeepTheUsersTunables_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("expected");
        const QString ours = "glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432:"
                             "glibc.malloc.top_pad=16777216";
        QTest::newRow("none set") << QByteArray() << ours;
        // glibc takes the last of a tunable given twice: the user's comes last.
        QTest::newRow("the user's win")
            << QByteArray("glibc.malloc.hugetlb=0") << ours + ":glibc.malloc.hugetlb=0";
    }

    void toolsAskForHugePagesAndKeepTheUsersTunables()
    {
        QFETCH(QByteArray, before);
        const auto set = [](const QByteArray &value) {
            if (value.isNull())
                qunsetenv("GLIBC_TUNABLES");
            else
                qputenv("GLIBC_TUNABLES", value);
        };
        const QByteArray saved = qgetenv("GLIBC_TUNABLES");
        set(before);
        const QProcessEnvironment environment = toolEnvironment();
        set(saved.isEmpty() ? QByteArray() : saved);
        QTEST(environment.value("GLIBC_TUNABLES"), "expected");
        QCOMPARE(environment.value("HOME"), qEnvironmentVariable("HOME"));
    }

    void turnsLosslessly_data()
    {
        QTest::addColumn<quint16>("orientation");
        QTest::addColumn<int>("angle");
        QTest::newRow("6 by 90") << quint16(6) << 90;
        QTest::newRow("3 by 180") << quint16(3) << 180;
        QTest::newRow("8 by 270") << quint16(8) << 270;
    }

    void turnsLosslessly()
    {
        QFETCH(quint16, orientation);
        QFETCH(int, angle);
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, true);
        const QString path = photo("photo.jpg", orientation);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        const QFile::Permissions permissions = QFile::permissions(path);
        const QByteArray before = readFile(path);
        const QImage expected = decoded(path).transformed(QTransform().rotate(angle));

        window->rotateFile(path, angle);

        QCOMPARE(filesIn(dir->path()), QStringList{"photo.jpg"});
        const QImage turned = decoded(path);
        QCOMPARE(turned.size(), expected.size());
        QVERIFY2(maxDifference(turned, expected) <= 3, "the turned pixels differ");
        QCOMPARE(exifOf(path).orientation, quint16(1));

        int start = 0;
        const QByteArray oldSegment = app1Of(before, &start);
        const QByteArray newSegment = app1Of(readFile(path));
        const int valueAt =
            int(exifOf(path).orientationOffset) - readFile(path).indexOf(newSegment);
        QCOMPARE(newSegment.size(), oldSegment.size());
        QCOMPARE(newSegment.left(valueAt), oldSegment.left(valueAt));
        QCOMPARE(newSegment.mid(valueAt + 2), oldSegment.mid(valueAt + 2));

        QCOMPARE(QFileInfo(path).lastModified(),
                 QDateTime::fromString("2021:06:15 10:30:00", "yyyy:MM:dd HH:mm:ss"));
        QCOMPARE(QFile::permissions(path), permissions);

        const QString output = mainOutput(*window);
        QVERIFY2(output.contains(QString("Rotating %1°").arg(angle == 270 ? 90 : angle)),
                 qPrintable(output));
        QVERIFY(output.contains(angle == 270 ? "\u293F CCW" : "\u293E CW"));
        const QString detailed = detailedOutput(*window);
        QVERIFY(detailed.contains(QString("Rotating %1° %2").arg(angle).arg(path)));
        QVERIFY(detailed.indexOf("Done with success.") < detailed.indexOf("Cleared orientation"));
        QVERIFY(detailed.contains(path + " Restored file date to EXIF date value: "));
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 1);
        QCOMPARE(child<QLabel>(*window, "counter")->text(), QStringLiteral("1"));
    }

    void rotationLineNamesThePathInsideTheFolder()
    {
        QDir(dir->path()).mkdir("sub");
        const QString path = photo("sub/a.jpg", 6);
        window->setCurrentFolder(dir->path());
        window->reportRotation(path, 270, true);
        QCOMPARE(TiltmendProbe::lastOutputMessage(*window),
                 "<br><span style='color:#393'>Rotating 90° <span style='font-size:4em;'>"
                 "\u293F CCW</span><br>" +
                     QDir::toNativeSeparators("sub/a.jpg") + "  (dry run)</span>");
        QVERIFY(detailedOutput(*window).contains("Rotating 270° sub/a.jpg"));
        QCOMPARE(window->relativeDisplayPath(dir->path() + "2/x.jpg"), dir->path() + "2/x.jpg");
        QCOMPARE(window->relativeDisplayPath("a.jpg"), QStringLiteral("a.jpg"));
    }

    void everyOrientationEntryIsReset()
    {
        // Some files hold the tag twice; a reader that takes the first must agree too.
        TiffBuilder tiff;
        tiff.add(tiff.shortEntry(0x0112, {6})).add(tiff.shortEntry(0x0112, {8}));
        const QString path = dir->filePath("twice.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48), app1Segment(exifPayload(tiff.build()))));
        const ExifRecord before = exifOf(path);
        QCOMPARE(before.orientationEntries, 2);
        QCOMPARE(before.entryValues[0], quint16(6));
        QCOMPARE(before.orientation, quint16(8)); // the last one decides the turn

        window->rotateFile(path, window->assessOrientation(path, false));

        const ExifRecord after = exifOf(path);
        QCOMPARE(after.orientationEntries, 2);
        QCOMPARE(after.entryValues[0], quint16(1));
        QCOMPARE(after.entryValues[1], quint16(1));
        QCOMPARE(decoded(path).size(), QSize(48, 64));
        QCOMPARE(window->failedCount(), 0);
    }

    void photoWithoutExifGetsItsValueFromExiv2()
    {
        const QString path = dir->filePath("plain.jpg");
        writeFile(path, encodeJpeg(quarterPattern(64, 48)));
        window->rotateFile(path, 90);
        QCOMPARE(decoded(path).size(), QSize(48, 64));
        QCOMPARE(exifOf(path).orientation, quint16(1));
        QVERIFY(detailedOutput(*window).contains("Set Exif.Image.Orientation"));
        QVERIFY(detailedOutput(*window).contains(path + " Cleared orientation"));
        QCOMPARE(filesIn(dir->path()), QStringList{"plain.jpg"});
    }

    void imperfectTransformAdvises()
    {
        OptionsStore().setValue(SettingsKeys::perfect, true);
        const QString path = photo("odd.jpg", 6, QSize(100, 75));
        const QByteArray before = readFile(path);
        window->rotateFile(path, 90);
        const QString output = mainOutput(*window);
        // jpegtran's own words stand between the failure and the advice.
        QVERIFY2(output.contains(QRegularExpression(
                     "Oops, jpegtran says: Failure\n[^\n]*transformation is not perfect\nThis "
                     "error is due to non-standard metadata.\nUncheck the option \"Require "
                     "perfect metadata for rotation\" in Preferences to rotate also files with "
                     "such metadata.")),
                 qPrintable(output));
        QVERIFY(!output.contains("Unicode/international"));
        QVERIFY(detailedOutput(*window).contains("transformation is not perfect"));
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"odd.jpg"});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 0);
    }

    void incompletePhotoIsLeftAsItWas()
    {
        const QString path = dir->filePath("damaged.jpg");
        QImage noise(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y,
                               qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x + y * 5) % 256));
        const QByteArray whole = encodeJpeg(noise, cameraExifSegment(6));
        writeFile(path, whole.left(whole.size() * 2 / 3));
        const QByteArray before = readFile(path);
        window->rotateFile(path, 90);
        const QString output = mainOutput(*window);
        QVERIFY2(output.endsWith("Not rotated: " + path +
                                 " is incomplete or damaged, so it is left as it is. jpegtran "
                                 "says: Premature end of JPEG file"),
                 qPrintable(output));
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"damaged.jpg"});
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 0);
        QCOMPARE(window->failedCount(), 1);
    }

    void crashLeavesThePhoto()
    {
        useTool("jpegtran", "kill -SEGV $$");
        const QString path = photo("photo.jpg", 6);
        const QByteArray before = readFile(path);
        window->rotateFile(path, 90);
        QCOMPARE(mainOutput(*window), QStringLiteral("\nNot rotated, jpegtran crashed"));
        QCOMPARE(readFile(path), before);
        QCOMPARE(filesIn(dir->path()), QStringList{"photo.jpg"});
    }

    void refusedNameIsRetriedOnACopy_data()
    {
        QTest::addColumn<bool>("perfect");
        QTest::newRow("perfect off") << false;
        QTest::newRow("perfect on") << true;
    }

    void refusedNameIsRetriedOnACopy()
    {
        QFETCH(bool, perfect);
        OptionsStore().setValue(SettingsKeys::perfect, perfect);
        useTool("jpegtran", asciiOnlyJpegtran);
        const QString path = photo(QString::fromUtf8("fot\xc3\xb3-\xc3\xbc.jpg"), 6);
        const QImage expected = decoded(path).transformed(QTransform().rotate(90));

        window->rotateFile(path, 90);

        const QString output = mainOutput(*window);
        QVERIFY2(output.contains("Unicode/international characters in file name " + path),
                 qPrintable(output));
        QVERIFY(
            output.contains(QString::fromUtf8("Rotating 90° \u293E CW\nfot\xc3\xb3-\xc3\xbc.jpg")));
        QVERIFY(!output.contains("Oops, jpegtran says: Failure"));
        QCOMPARE(window->failedCount(), 0);
        QVERIFY(maxDifference(decoded(path), expected) <= 3);
        QCOMPARE(exifOf(path).orientation, quint16(1));
        QCOMPARE(filesIn(dir->path()), QStringList{QString::fromUtf8("fot\xc3\xb3-\xc3\xbc.jpg")});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 1);
    }

    void brokenPhotoFailsInJpegtransWords()
    {
        const QString path = dir->filePath("broken.jpg");
        writeFile(path, QByteArray("\xFF\xD8 this is no image", 20));
        window->rotateFile(path, 180);
        const QString output = mainOutput(*window);
        // A plain name is no reason for the retry on a copy.
        QVERIFY(!output.contains("Unicode/international characters in file name"));
        QVERIFY2(output.endsWith("Rotating 180° \u293E CW\n" + path +
                                 " \nOops, jpegtran says: Failure\nPremature end of JPEG "
                                 "file\nJPEG datastream contains no image"),
                 qPrintable(output));
        QCOMPARE(readFile(path), QByteArray("\xFF\xD8 this is no image", 20));
        QCOMPARE(filesIn(dir->path()), QStringList{"broken.jpg"});
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 0);
        QCOMPARE(window->failedCount(), 1);
    }

    void retriedCopyReplacesThePhotoWhole()
    {
        useTool("jpegtran", asciiOnlyJpegtran);
        const QString name = QString::fromUtf8("\xc3\xa9t\xc3\xa9.jpg");
        const QString path = photo(name, 6);
        // A file of the old swap's name is not in the way, and stays untouched.
        writeFile(dir->filePath("tmp_" + name), "in the way");

        window->rotateFile(path, 90);

        QCOMPARE(exifOf(path).orientation, quint16(1));
        QCOMPARE(readFile(dir->filePath("tmp_" + name)), QByteArray("in the way"));
        QCOMPARE(filesIn(dir->path()), (QStringList{"tmp_" + name, name}));
        QVERIFY(copiesLeftInTemp().isEmpty());
        QCOMPARE(TiltmendProbe::rotatedInRun(*window), 1);
    }

    void missingToolIsReportedOnce()
    {
        qputenv("TILTMEND_TOOLS_DIR", tools->path().toLocal8Bit());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", tools->path().toLocal8Bit());
        const QString a = photo("a.jpg", 6);
        const QString b = photo("b.jpg", 8);
        const QByteArray before = readFile(a);
        window->rotateFile(a, 90);
        window->rotateFile(b, 270);
        qputenv("PATH", path);
        const QString expected =
            QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/jpegtran");
        QCOMPARE(mainOutput(*window), "\nCouldn't find " + expected);
        QCOMPARE(readFile(a), before);
        QCOMPARE(filesIn(dir->path()), (QStringList{"a.jpg", "b.jpg"}));
    }

    void killedWhileWritingLeavesTheOriginal()
    {
        QImage big(4000, 3000, QImage::Format_RGB32);
        quint32 seed = 12345;
        for (int y = 0; y < big.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(big.scanLine(y));
            for (int x = 0; x < big.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                line[x] = seed | 0xFF000000u;
            }
        }
        const QString path = dir->filePath("large.jpg");
        writeFile(path, encodeJpeg(big, cameraExifSegment(6), 98));
        const QByteArray before = readFile(path);

        // Kill jpegtran as soon as its output file has started to fill.
        std::atomic<bool> done{false};
        std::atomic<bool> killed{false};
        const QString folder = dir->path();
        std::thread killer([&] {
            while (!done && !killed) {
                QDirIterator work(folder, {".tiltmend-*"}, QDir::Files | QDir::Hidden);
                if (work.hasNext() && QFileInfo(work.next()).size() > 0) {
                    QDirIterator procs("/proc", QDir::Dirs | QDir::NoDotAndDotDot);
                    while (procs.hasNext()) {
                        const QString proc = procs.next();
                        const QByteArray cmdline = readFile(proc + "/cmdline");
                        if (cmdline.startsWith(
                                QFile::encodeName(QStandardPaths::findExecutable("jpegtran"))) &&
                            cmdline.contains(".tiltmend-")) {
                            ::kill(QFileInfo(proc).fileName().toInt(), SIGKILL);
                            killed = true;
                        }
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        window->rotateFile(path, 90);
        done = true;
        killer.join();

        QVERIFY2(killed, "jpegtran finished before it could be killed");
        QCOMPARE(mainOutput(*window), QStringLiteral("\nNot rotated, jpegtran crashed"));
        QVERIFY(readFile(path) == before);
        QCOMPARE(filesIn(dir->path()), QStringList{"large.jpg"});
    }
};

TILTMEND_TEST_MAIN(EngineTest)
#include "tst_engine.moc"

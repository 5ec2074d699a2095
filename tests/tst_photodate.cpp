// SPDX-License-Identifier: GPL-3.0-or-later
// The file time from the photo's date: set by our own reader exactly as
// `exiv2 -T` sets it, and one quiet line for a photo without a date.

#include <cstdlib>
#include <ctime>

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/phototurner.h"
#include "support/photobuilder.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

// Noon UTC, years away from the dates in the rows below and from the present, so a file time that
// was left as copied cannot pass for either outcome.
const QDateTime before = QDateTime::fromSecsSinceEpoch(946728000); // 2000-01-01, as copied

/// A photo that needs a quarter turn, with the dates given (empty: left out).
QByteArray datedPhoto(const QByteArray &original, const QByteArray &dateTime, bool bigEndian,
                      bool shortOriginal)
{
    // Builds the EXIF block entry by entry and encodes it with a 64x48 test pattern. Only a null
    // array leaves a date out; an empty, non-null one still writes the tag.
    TiffBuilder tiff(bigEndian);
    // Orientation 6 is the value that asks viewers for a quarter turn clockwise, so the turner has
    // work to do whichever dates are present.
    tiff.add(tiff.asciiEntry(0x010F, "Korvello Test Camera")).add(tiff.shortEntry(0x0112, {6}));
    if (!dateTime.isNull())
        tiff.add(tiff.asciiEntry(0x0132, dateTime));
    if (shortOriginal)
        tiff.addExif(tiff.shortEntry(0x9003, {2021}));
    else if (!original.isNull())
        tiff.addExif(tiff.asciiEntry(0x9003, original));
    tiff.addExif(tiff.undefinedEntry(0x927C, QByteArray(32, 'M')));
    return encodeJpeg(quarterPattern(64, 48), app1Segment(exifPayload(tiff.build())));
}

// Both sides of the comparison depend on this: tzset() makes the C library read TZ again for this
// process, and a process started later inherits the variable, so exiv2 turns a local date into the
// same moment.
void setTimeZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    tzset();
}

bool hasKind(const TurnOutcome &outcome, TurnNote::Kind kind)
{
    for (const TurnNote &note : outcome.notes)
        if (note.kind == kind)
            return true;
    return false;
}

} // namespace

// Turns made-up photos and checks the file time they end up with. The table-driven test lets exiv2
// supply the expected time from a second copy; the other two go through SessionTrace and check the
// output. The time zone belongs to the whole process and carries over until it is set again.
class PhotoDateTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase() { setTimeZone("UTC"); }

    void fileTimeIsExiv2s_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("original"); // DateTimeOriginal; null: none
        QTest::addColumn<QByteArray>("dateTime"); // DateTime of IFD0; null: none
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<bool>("decided"); // by our reader, without exiv2
        const QByteArray none;
        const QByteArray berlin("Europe/Berlin");
        const auto row = [&](const char *name, const QByteArray &zone, const QByteArray &original,
                             const QByteArray &dateTime = QByteArray(), bool big = false,
                             bool decided = true) {
            QTest::newRow(name) << zone << original << dateTime << big << decided;
        };
        row("taken", berlin, "2021:06:15 10:30:00");
        row("dashes in the date", berlin, "2021-06-15 10:30:00");
        row("only the IFD0 date", berlin, none, "2019:01:02 03:04:05");
        row("the original wins", berlin, "2021:06:15 10:30:00", "2023:01:01 00:00:00");
        row("big-endian", berlin, "2021:06:15 10:30:00", none, true);
        // Clocks in Berlin went from 02:00 straight to 03:00 that night, so 02:30 did not exist.
        row("daylight-saving gap", berlin, "2021:03:28 02:30:00");
        // 02:30 came twice that night, at 00:30 and at 01:30 UTC; our reader has to pick the same
        // one as exiv2.
        row("daylight-saving overlap", berlin, "2021:10:31 02:30:00");
        row("half-hour zone", "America/St_Johns", "2021:07:01 12:00:00");
        row("UTC", "UTC", "2021:07:01 12:00:00");
        // Carried over, this is 1 January 2022, as 30 February 2021 in the next row is 2 March.
        row("month 13 carries over", berlin, "2021:13:01 00:00:00");
        row("30 February", berlin, "2021:02:30 12:00:00");
        row("second 60", berlin, "2016:12:31 23:59:60");
        row("zone written after it", berlin, "2021:06:15 10:30:00+02:00");
        row("signed field", berlin, "2021:+6:15 10:30:00");
        // Lies before the epoch, so its count of seconds is negative; the reader must treat that
        // as exiv2 does.
        row("before 1970", berlin, "1969:07:20 20:17:40");
        row("blank, as cameras leave it", berlin, "    :  :     :  :  ");
        row("empty", berlin, "");
        row("cut short", berlin, "2021:06:15 10:30");
        row("a letter in it", berlin, "2021:06:15 1O:30:00");
        row("slashes", berlin, "2021/06/15 10:30:00");
        row("no date", berlin, none);
        // SHORT is a marker, not a date: the test replaces it with a numeric DateTimeOriginal. An
        // IFD0 date is there as well, yet the reader is expected to leave the decision to exiv2.
        row("original not text: exiv2 decides", berlin, "SHORT", "2019:01:02 03:04:05", false,
            false);
    }

    void fileTimeIsExiv2s()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, dateTime);
        QFETCH(bool, bigEndian);
        QFETCH(bool, decided);
        setTimeZone(zone);
        QTemporaryDir dir;
        const QByteArray photo = datedPhoto(original == "SHORT" ? QByteArray() : original, dateTime,
                                            bigEndian, original == "SHORT");
        const QString ours = dir.filePath("ours.jpg");
        const QString theirs = dir.filePath("theirs.jpg");
        // Both copies get the same bytes and then the same old time; the time is set last because
        // writing would replace it.
        for (const QString &path : {ours, theirs}) {
            writeFile(path, photo);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(before, QFileDevice::FileModificationTime));
        }

        RunOptions options;
        const TurnOutcome outcome = PhotoTurner(options).turn({ours, 90, 1});
        QCOMPARE(outcome.result, TurnOutcome::Turned);
        // Runs on the copy that was not turned. A missing exiv2 program fails the test here, as
        // waitForFinished() returns false for a process that did not start.
        QProcess exiv2;
        exiv2.start("exiv2", {"-T", theirs});
        QVERIFY(exiv2.waitForFinished());

        // Where exiv2 finds no date, the turned photo has the time of its turn.
        const bool set = exiv2.exitCode() == 0;
        if (set)
            QCOMPARE(QFileInfo(ours).lastModified(), QFileInfo(theirs).lastModified());
        else
            QVERIFY(QFileInfo(ours).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
        QCOMPARE(hasKind(outcome, TurnNote::FileTimeSet), set);
        // Decided here: no exiv2 process, and a photo without a date gets one quiet line.
        QCOMPARE(hasKind(outcome, TurnNote::Exiv2Output), !decided);
        // Kept is expected only where our reader decided and found no date; when exiv2 decides,
        // this note must be missing even if the tool fails.
        QCOMPARE(hasKind(outcome, TurnNote::FileTimeKept), decided && !set);
    }

    void clockNeverSetIsNoDate()
    {
        QTemporaryDir dir;
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, true);
        const QString path = dir.filePath("unset.jpg");
        // All fields are zero: it has the form of a date but names no month or day, so it must
        // count as no date and be quoted in the output.
        writeFile(path, datedPhoto("0000:00:00 00:00:00", QByteArray(), false, false));
        SessionTrace trace;
        trace.turn(path, 90);
        QVERIFY(QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) < 60);
        QVERIFY2(trace.detailedOutput().contains(
                     path + ": the photo's date \"0000:00:00 00:00:00\" is no date"),
                 qPrintable(trace.detailedOutput()));
    }

    void photoWithoutADateGetsOneLine()
    {
        QTemporaryDir dir;
        setTimeZone("UTC");
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, true);
        const QString path = dir.filePath("screenshot.jpg");
        writeFile(path, datedPhoto(QByteArray(), QByteArray(), false, false));
        SessionTrace trace;
        trace.turn(path, 90);
        QVERIFY(!trace.mainOutput().contains("Failed restoring file modification date"));
        QCOMPARE(
            occurrences(trace.detailedOutput(),
                        path + ": no date in the photo; its file time is the time of the turn"),
            1);
    }
};

TILTMEND_TEST_MAIN(PhotoDateTest)
#include "tst_photodate.moc"

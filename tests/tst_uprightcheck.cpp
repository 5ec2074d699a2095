// SPDX-License-Identifier: GPL-3.0-or-later
// A photo whose pixels stand upright already, though its value asks for a
// turn, is told from a sideways one by the evidence in its own file.

#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/orientationreset.h"
#include "engine/phototurner.h"
#include "engine/runjournal.h"
#include "engine/uprightcheck.h"
#include "support/photobuilder.h"
#include "support/testapp.h"
#include "support/uprightscenes.h"

// Photos are built from a SceneFile description, written into a shared temporary folder and judged
// by the evidence they carry. The table feeds one description after another to checkUpright and
// compares the kind of finding. A further test runs a real turn with a RunJournal and then asks
// assessPhoto and weighUprightEvidence about the same path, and the last one looks at whether the
// image had to be decoded. The declaration here lets a SceneFile travel through a QTest column.
Q_DECLARE_METATYPE(SceneFile)

class UprightCheckTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // The rows also fix a ranking: a usable thumbnail is believed before the XMP orientation,
    // which counts where the thumbnail is absent or black.
    void decidesOnTheEvidence_data()
    {
        QTest::addColumn<SceneFile>("how");
        QTest::addColumn<int>("expected");
        // The column holds plain ints, so the kinds are converted here and once more where the
        // finding is compared.
        const int follow = UprightFinding::FollowValue;
        const int upright = UprightFinding::AlreadyUpright;
        const auto row = [](const QString &name, SceneFile how, int expected) {
            QTest::newRow(qPrintable(name)) << how << expected;
        };
        // Value 1 is left out because it asks for no turn. Each value appears twice, and only
        // turnedSince differs, so the value alone cannot lead to the right answer.
        for (const quint16 value : {2, 3, 4, 5, 6, 7, 8}) {
            SceneFile camera;
            camera.value = value;
            row(QString("camera's, value %1").arg(value), camera, follow);
            SceneFile turned = camera;
            turned.turnedSince = true;
            row(QString("turned since, value %1").arg(value), turned, upright);
        }
        // If the image was turned since, it is the thumbnail turned by 90°; if the thumbnail was
        // made upright, the image is the thumbnail turned by 270°. The direction tells the two
        // apart for quarter turns, whereas 180° is the same both ways.
        for (const quint16 value : {6, 8}) {
            SceneFile madeUpright;
            madeUpright.value = value;
            madeUpright.thumbnail = SceneFile::Upright;
            row(QString("thumbnail made upright, value %1").arg(value), madeUpright,
                UprightFinding::ThumbnailUpright);
        }
        // A half turn cannot tell a thumbnail made upright from an image turned
        // since: left rather than turned upside down.
        SceneFile halfTurn;
        halfTurn.value = 3;
        halfTurn.thumbnail = SceneFile::Upright;
        row("thumbnail made upright, value 3", halfTurn, upright);

        // Thumbnails that are missing, empty or shaped unlike the image must not make a camera's
        // untouched photo look upright.
        for (const SceneFile::Thumbnail thumbnail :
             {SceneFile::None, SceneFile::Black, SceneFile::Grey, SceneFile::Tiny,
              SceneFile::Cropped, SceneFile::Letterboxed, SceneFile::Progressive}) {
            for (const quint16 value : {3, 6}) {
                SceneFile camera;
                camera.value = value;
                camera.thumbnail = thumbnail;
                // Bars need an image of another shape: 384 x 256 is 3:2, while the usual 320 x 240
                // is 4:3.
                camera.scene =
                    thumbnail == SceneFile::Letterboxed ? QSize(384, 256) : QSize(320, 240);
                row(QString("camera's, thumbnail kind %1, value %2").arg(thumbnail).arg(value),
                    camera, follow);
            }
        }
        // The bars must not hide the turn either: the same kind of thumbnail has to give the
        // opposite answer once the image is turned.
        SceneFile letterboxed;
        letterboxed.thumbnail = SceneFile::Letterboxed;
        letterboxed.scene = QSize(384, 256);
        letterboxed.turnedSince = true;
        row("letterboxed thumbnail, turned since", letterboxed, upright);
        SceneFile progressive;
        progressive.thumbnail = SceneFile::Progressive;
        progressive.turnedSince = true;
        row("progressive thumbnail, turned since", progressive, upright);
        // A square keeps its shape when turned, 256 x 256 both ways, so only the picture itself
        // can decide. The object can be changed for the second row because row takes its copy by
        // value.
        SceneFile square;
        square.scene = QSize(256, 256);
        row("square, camera's", square, follow);
        square.turnedSince = true;
        row("square, turned since", square, upright);

        // Without a thumbnail, the recorded pixel dimensions are the evidence left: width and
        // height the other way round from the image speak for a turn.
        SceneFile dimensions;
        dimensions.thumbnail = SceneFile::None;
        dimensions.sidewaysDimensions = true;
        row("no thumbnail, pixel dimensions sideways", dimensions,
            UprightFinding::TurnedDimensions);

        // A program turned the image and reset the XMP orientation it keeps.
        const int byXmp = UprightFinding::XmpUpright;
        // The text completes a tag: the attribute form closes it at its end, while the element
        // form below starts with the closing bracket and then adds its element.
        const QByteArray xmpUpright = " tiff:Orientation='1'>";
        for (const SceneFile::Thumbnail thumbnail : {SceneFile::None, SceneFile::Black}) {
            SceneFile xmp;
            xmp.thumbnail = thumbnail;
            xmp.turnedSince = true;
            xmp.xmp = xmpUpright;
            row(QString("turned since, thumbnail kind %1, XMP upright").arg(thumbnail), xmp, byXmp);
            xmp.xmp = "><tiff:Orientation>1</tiff:Orientation>";
            row(QString("turned since, thumbnail kind %1, XMP upright as an element")
                    .arg(thumbnail),
                xmp, byXmp);
        }
        SceneFile sameInXmp;
        sameInXmp.thumbnail = SceneFile::None;
        sameInXmp.xmp = " tiff:Orientation='6'>";
        row("camera's, no thumbnail, XMP as EXIF", sameInXmp, follow);
        // The XMP names a frame of 320 x 240 that is not the stored one, so its value of 1 says
        // nothing about this image.
        SceneFile otherFrame = sameInXmp;
        otherFrame.xmp = " tiff:Orientation='1' tiff:ImageWidth='320' tiff:ImageLength='240'>";
        row("camera's, no thumbnail, XMP upright for another frame", otherFrame, follow);
        SceneFile thumbnailOutranks;
        thumbnailOutranks.xmp = xmpUpright;
        row("camera's thumbnail, XMP upright", thumbnailOutranks, follow);
    }

    void decidesOnTheEvidence()
    {
        QFETCH(SceneFile, how);
        QFETCH(int, expected);
        const QString path = dir.filePath("photo.jpg");
        writeFile(path, sceneFile(how));
        // The transform is the turn the value asks for; the check weighs whether the pixels still
        // need it.
        const UprightFinding finding = checkUpright(path, uprightTransform(how.value));
        QCOMPARE(int(finding.kind), expected);
    }

    void aPhotoSetUprightBeforeIsKnownByItsImageData_data()
    {
        QTest::addColumn<bool>("valuePutBack");
        QTest::addColumn<int>("kind");
        // A tool put back the metadata the photo had before the run.
        QTest::newRow("its value put back") << true << int(Assessment::LooksUpright);
        // The camera's photo itself copied back: it needs its turn again.
        QTest::newRow("its original copied back") << false << int(Assessment::Turn);
    }

    void aPhotoSetUprightBeforeIsKnownByItsImageData()
    {
        QFETCH(bool, valuePutBack);
        QFETCH(int, kind);
        const QString path = QFileInfo(dir.filePath("journalled.jpg")).absoluteFilePath();
        const QByteArray original = sceneFile(SceneFile());
        writeFile(path, original);
        // The callback below holds the journal by reference. Declared before the turner, the
        // journal is destroyed after it.
        RunJournal journal(RunJournal::defaultFolder(), dir.path());
        PhotoTurner turner{RunOptions()};
        turner.setWriteAhead(
            [&journal](const TurnRecord &record) { return journal.writeAhead(record); });
        TurnRequest request{path, uprightTransform(6), 1};
        request.orientationBefore = 6;
        const TurnOutcome outcome = turner.turn(request);
        QCOMPARE(outcome.result, TurnOutcome::Turned);
        QVERIFY(journal.add(outcome.record));
        // Putting back the value alone leaves the turned image data in place; writing the original
        // brings back the sideways data as well.
        if (valuePutBack)
            QCOMPARE(resetOrientationInPlace(path, 6), OrientationReset::Done);
        else
            writeFile(path, original);

        Assessment assessment = assessPhoto(path);
        // Both rows read 6 here, so the value cannot tell them apart and the image data has to.
        QCOMPARE(assessment.value, quint16(6));
        weighUprightEvidence(assessment, path, false);
        QCOMPARE(int(assessment.kind), kind);
        // The thumbnail could speak too, but the journal has to be named as the evidence.
        if (valuePutBack)
            QCOMPARE(int(assessment.uprightBy), int(Assessment::ByJournal));
    }

    void aThumbnailOfTheImagesShapeSettlesAQuarterTurnWithoutTheImage()
    {
        const QString path = dir.filePath("camera.jpg");
        writeFile(path, sceneFile(SceneFile()));
        // A quarter turn swaps the sides, 320 x 240 to 240 x 320. A thumbnail still of the image's
        // shape therefore rules it out without decoding; after a turn the shapes differ and the
        // pixels have to be compared.
        QVERIFY(!checkUpright(path, uprightTransform(6)).decoded);
        SceneFile turned;
        turned.turnedSince = true;
        writeFile(path, sceneFile(turned));
        QVERIFY(checkUpright(path, uprightTransform(6)).decoded);
    }
};

TILTMEND_TEST_MAIN(UprightCheckTest)
#include "tst_uprightcheck.moc"

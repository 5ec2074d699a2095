// The layer below the window on its own: the photo turner's and the folder
// run's outcome values, with the real tools and no window.

#include <QSignalSpy>
#include <QTemporaryDir>

#include "engine/phototurner.h"
#include "folders/arrivalgate.h"
#include "folders/folderrun.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

QVector<TurnNote::Kind> kinds(const TurnOutcome &outcome)
{
    QVector<TurnNote::Kind> found;
    for (const TurnNote &note : outcome.notes)
        found << note.kind;
    return found;
}

/// What a run reported, collected from its signals.
struct Recorder
{
    QStringList assessedUpright;
    QMap<QString, TurnOutcome> outcomes;
    QStringList wouldTurn;
    QVector<TurnNote> refused;
    RunSummary summary;
    bool finished = false;
    bool stopping = false;

    explicit Recorder(FolderRun &run)
    {
        QObject::connect(&run, &FolderRun::assessed,
                         [this](const QString &path, const Assessment &assessment) {
                             if (assessment.kind == Assessment::Turn && assessment.angle == 0)
                                 assessedUpright << QFileInfo(path).fileName();
                         });
        QObject::connect(&run, &FolderRun::turned,
                         [this](const QString &path, const TurnOutcome &outcome) {
                             outcomes.insert(QFileInfo(path).fileName(), outcome);
                         });
        QObject::connect(&run, &FolderRun::wouldTurn,
                         [this](const QString &path, const Transform &) {
                             wouldTurn << QFileInfo(path).fileName();
                         });
        QObject::connect(&run, &FolderRun::refused,
                         [this](const TurnNote &note) { refused << note; });
        QObject::connect(&run, &FolderRun::stopping, [this] { stopping = true; });
        QObject::connect(&run, &FolderRun::finished, [this](const RunSummary &ended, qint64) {
            summary = ended;
            finished = true;
        });
    }
};

} // namespace

class FolderRunTest : public QObject
{
    Q_OBJECT

    RunOptions options()
    {
        RunOptions options;
        options.setFileTime = false;
        return options;
    }

private slots:
    void turnerReportsItsStepsAsValues()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString path = tree.add("six.jpg", 6);
        const TurnOutcome outcome = PhotoTurner(options()).turn({path, 90, 1});
        QCOMPARE(outcome.result, TurnOutcome::Turned);
        const QVector<TurnNote::Kind> steps = kinds(outcome);
        QCOMPARE(steps.first(), TurnNote::Rotating);
        QVERIFY(steps.contains(TurnNote::Succeeded));
        QVERIFY(steps.contains(TurnNote::OrientationCleared));
        QVERIFY(!steps.contains(TurnNote::NotRotated));
        QCOMPARE(outcome.notes.first().number, 90);
        QCOMPARE(orientationOf(path), quint16(1));

        // A photo that is no JPEG: a failure with jpegtran's words, nothing changed.
        const QString broken = tree.addOther("broken.jpg", fakeJpeg(cameraExifSegment(6)));
        const TurnOutcome failed = PhotoTurner(options()).turn({broken, 90, 1});
        QCOMPARE(failed.result, TurnOutcome::NotTurned);
        const auto notRotated =
            std::find_if(failed.notes.begin(), failed.notes.end(),
                         [](const TurnNote &note) { return note.kind == TurnNote::NotRotated; });
        QVERIFY(notRotated != failed.notes.end());
        QCOMPARE(notRotated->reason, TurnNote::JpegtranFailed);
        QCOMPARE(notRotated->text, QStringLiteral("JPEG datastream contains no image"));
    }

    void runReportsEveryPhoto_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<bool>("dryRun");
        QTest::newRow("one at a time") << 1 << false;
        QTest::newRow("three at once") << 3 << false;
        QTest::newRow("dry run") << 1 << true;
    }

    void runReportsEveryPhoto()
    {
        QFETCH(int, jobs);
        QFETCH(bool, dryRun);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("a.jpg", 6);
        tree.add("sub/b.JPG", 3);
        tree.add("sub/c.jpeg", 1);
        tree.addOther("sub/broken.jpg", fakeJpeg(cameraExifSegment(8)));
        tree.addOther("notes.txt", "text");
        const auto before = tree.contents();

        FolderRun run({dir.path(), photoNamePatterns(), dryRun, jobs, false, options()}, nullptr);
        Recorder record(run);
        run.start();
        QVERIFY(!record.finished); // it runs from the event loop
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);

        QCOMPARE(record.summary.total, 4);
        QCOMPARE(record.summary.found, 3);
        QCOMPARE(record.assessedUpright, QStringList{"c.jpeg"});
        if (dryRun) {
            QCOMPARE(tree.contents(), before);
            std::sort(record.wouldTurn.begin(), record.wouldTurn.end());
            QCOMPARE(record.wouldTurn, (QStringList{"a.jpg", "b.JPG", "broken.jpg"}));
            QCOMPARE(record.summary.turned, 0);
            return;
        }
        QCOMPARE(record.outcomes.size(), 3);
        QCOMPARE(record.outcomes.value("a.jpg").result, TurnOutcome::Turned);
        QCOMPARE(record.outcomes.value("b.JPG").result, TurnOutcome::Turned);
        QCOMPARE(record.outcomes.value("broken.jpg").result, TurnOutcome::NotTurned);
        QCOMPARE(record.summary.turned, 2);
        QCOMPARE(record.summary.failed, 1);
        QCOMPARE(orientationOf(dir.filePath("sub/b.JPG")), quint16(1));
    }

    void stopEndsAfterThePhotosInHand()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 30; ++i)
            tree.add(QString("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 6);
        FolderRun run({dir.path(), photoNamePatterns(), false, 2, false, options()}, nullptr);
        Recorder record(run);
        QObject::connect(&run, &FolderRun::turned, &run, &FolderRun::stop);
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000);
        QVERIFY(record.stopping);
        QVERIFY(record.summary.stopped);
        QVERIFY(record.summary.turned >= 1 && record.summary.turned < 30);
        // Every photo is whole: turned, or as it was.
        int turned = 0;
        for (const QString &path : tree.contents().keys())
            turned += orientationOf(path) == 1 ? 1 : 0;
        QCOMPARE(turned, record.summary.turned);
    }

    void watcherRunsTakeSettledPhotosOnce()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("six.jpg", 6);
        ArrivalGate gate(300);
        const auto pass = [&] {
            FolderRun run({dir.path(), photoNamePatterns(), false, 1, true, options()}, &gate);
            Recorder record(run);
            run.start();
            [&] { QTRY_VERIFY_WITH_TIMEOUT(record.finished, 30000); }();
            return record.outcomes.size() + record.assessedUpright.size();
        };
        QCOMPARE(pass(), 0); // first seen: it may still be arriving
        QTest::qWait(400);
        QCOMPARE(pass(), 1); // settled: turned
        QCOMPARE(orientationOf(dir.filePath("six.jpg")), quint16(1));
        QTest::qWait(400);
        QCOMPARE(pass(), 0); // judged, and unchanged since
    }
};

TILTMEND_TEST_MAIN(FolderRunTest)
#include "tst_folderrun.moc"

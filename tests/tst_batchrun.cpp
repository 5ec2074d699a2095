// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run over a folder tree, with the real tools.

#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "settings/settingskeys.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"

namespace {

// 25 photos in three levels with every photo extension in both cases, three of
// them needing a turn; a PNG and a file without extension that are no photos.
struct Tree
{
    QTemporaryDir dir;
    PhotoTree photos{dir.path()};
    QStringList turned;

    Tree()
    {
        const QStringList names = {"a.jpg",  "b.JPG",  "c.jpeg", "d.JPEG",
                                   "e.jfif", "f.JFIF", "g.jpe",  "h.JPE"};
        for (int i = 0; i < 22; ++i) {
            const QString folder = i < 8 ? QString() : i < 15 ? "sub/" : "sub/deeper/";
            photos.add(folder + QString::number(i) + names.at(i % names.size()), i % 2 ? 1 : 0);
        }
        turned << photos.add("sub/six.jpg", 6) << photos.add("nine.JPG", 3)
               << photos.add("sub/deeper/eight.jpeg", 8);
        photos.addOther("picture.png", "PNG");
        photos.addOther("sub/README", "text");
    }
};

std::unique_ptr<Tiltmend> shownWindowOn(const QString &folder)
{
    auto window = makeWindow();
    window->setCurrentFolder(folder);
    window->show();
    return window;
}

QStringList lastLines(Tiltmend &window, int count)
{
    const QStringList lines = mainOutput(window).split('\n');
    return lines.mid(lines.size() - count);
}

} // namespace

class BatchRunTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        clearStores();
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
    }

    void secondRunCannotStartDuringARun_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::newRow("one at a time") << 1;
        QTest::newRow("several at once") << 3;
    }

    void secondRunCannotStartDuringARun()
    {
        QFETCH(int, jobs);
        Tree tree;
        for (int i = 0; i < 12; ++i)
            tree.turned << tree.photos.add(QStringLiteral("more/%1.jpg").arg(i), 6);
        auto window = shownWindowOn(tree.dir.path());
        window->runSession().setJobs(jobs);
        auto *rotateAll = child<QPushButton>(*window, "rotateNowButton");
        QStringList lockedDuringRun;
        doWhen(
            window.get(), [&] { return mainOutput(*window).contains("Rotating"); },
            [&] {
                for (const char *name :
                     {"rotateNowButton", "autorotateSingleButton", "rotateSingleClockwiseButton",
                      "browse", "directoryComboBox"})
                    if (!child<QWidget>(*window, name)->isEnabled())
                        lockedDuringRun << name;
                rotateAll->click();
                window->rotateFilesInCurrentDirectory();
                window->runSession().turnPhoto(tree.turned.first(), 90);
            });
        runToEnd(*window, [&] { rotateAll->click(); });

        QCOMPARE(lockedDuringRun.size(), 5);
        const QString output = mainOutput(*window);
        QCOMPARE(occurrences(output, "image(s) with orientation tag were found"), 1);
        QVERIFY2(output.contains("15 image(s) were successfully rotated."), qPrintable(output));
        for (const QString &path : tree.turned)
            QCOMPARE(orientationOf(path), quint16(1));
        QVERIFY(rotateAll->isEnabled());
        QVERIFY(child<QWidget>(*window, "directoryComboBox")->isEnabled());
    }

    void rotatesTheWholeTree()
    {
        Tree tree;
        auto window = shownWindowOn(tree.dir.path());
        QSignalSpy progress(window->statusBar(), &QStatusBar::messageChanged);
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });

        for (const QString &path : tree.turned)
            QCOMPARE(orientationOf(path), quint16(1));
        const QStringList lines = lastLines(*window, 6);
        QCOMPARE(lines.at(0),
                 QStringLiteral(
                     "3 image(s) with orientation tag were found, out of 25 photo(s) total."));
        QCOMPARE(lines.at(1), QStringLiteral("3 image(s) were successfully rotated."));
        // The PNG beside the photos is said, so that the folder is not taken for done.
        QCOMPARE(lines.at(2), QStringLiteral("1 PNG photo(s) is not a JPEG photo; Tiltmend leaves "
                                             "it as it is."));
        // (Rich text shows the two blanks after "took" as one.)
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d The operation took \\d+(\\.\\d+)? "
                                    "seconds \\(single-process\\)\\. $")
                     .match(lines.at(3))
                     .hasMatch(),
                 qPrintable(lines.at(3)));
        QCOMPARE(lines.at(4), QString());
        // It can be taken back.
        QCOMPARE(lines.at(5), QStringLiteral("To take it back: Undo this run"));
        QVERIFY(
            mainOutput(*window).contains("Folder: " + QDir::toNativeSeparators(tree.dir.path()) +
                                         "\nScanning folder contents. \nPlease wait."));
        QCOMPARE(occurrences(mainOutput(*window), "Rotating "), 3);

        QStringList shown;
        for (const QList<QVariant> &message : progress)
            shown << message.at(0).toString();
        QVERIFY(shown
                    .filter(QRegularExpression(
                        "^\\d photos with orientation tag were found, out of 10 photos total\\.$"))
                    .size() == 1);
        QVERIFY(shown.filter("out of 20 photos total.").size() == 1);
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
        QCOMPARE(window->rotatedCount(), 3);
    }

    void progressBarShowsHowFarTheRunIs()
    {
        Tree tree;
        for (int i = 0; i < 12; ++i)
            tree.turned << tree.photos.add(QStringLiteral("more/%1.jpg").arg(i), 6);
        auto window = shownWindowOn(tree.dir.path());
        window->resize(1126, 832);
        auto *bar = child<QProgressBar>(*window, "runProgress");
        QVERIFY(!bar->isVisible());
        QString seen;
        bool grabbed = false;
        doWhen(
            window.get(),
            [&] {
                return bar->isVisible() && bar->maximum() == 37 && bar->value() >= 10 &&
                       bar->value() < 37;
            },
            [&] {
                seen = bar->text();
                const QString path = QStringLiteral(TEST_OUTPUT_DIR "/tiltmend-run.png");
                grabbed = window->grab().save(path);
                qInfo("screenshot during a run: %s", qPrintable(path));
            });
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });
        QVERIFY2(QRegularExpression("^[1-3]\\d of 37 photos").match(seen).hasMatch(),
                 qPrintable(seen));
        QVERIFY(grabbed);
        QVERIFY(!bar->isVisible());
    }

    void progressWords_data()
    {
        QTest::addColumn<QString>("language"); // empty: the texts as written
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("expected");
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const QString &language, int done, int expected,
                            qint64 elapsed, const QString &text) {
            QTest::newRow(name) << language << done << expected << elapsed << text;
        };
        row("not counted yet", "", 5, -1, 9000, "5 photos");
        row("too early to tell", "", 1, 300, 1000, "1 of 300 photos");
        row("seconds", "", 100, 300, 10000, "100 of 300 photos, about 21 s left");
        row("minutes", "", 30, 300, 60000, "30 of 300 photos, about 9 min left");
        row("done", "", 300, 300, 60000, "300 of 300 photos");
        row("more than counted", "", 12, 10, 60000, "12 of 12 photos");
        row("English, one", "en", 1, -1, 0, "1 photo");
        row("English, one of one", "en", 1, 1, 0, "1 of 1 photo");
        row("German, one", "de", 1, -1, 0, "1 Foto");
        row("German, one of two", "de", 1, 2, 0, "1 von 2 Fotos");
    }

    void progressWords()
    {
        QFETCH(QString, language);
        QFETCH(int, done);
        QFETCH(int, expected);
        QFETCH(qint64, elapsed);
        Q_INIT_RESOURCE(translations);
        QTranslator translator;
        if (!language.isEmpty()) {
            QVERIFY(translator.load("tiltmend_" + language, ":/i18n"));
            QCoreApplication::installTranslator(&translator);
        }
        const QString text = RunFrame::progressText(done, expected, elapsed);
        QCoreApplication::removeTranslator(&translator);
        QTEST(text, "text");
    }

    void dryRunChangesNothing()
    {
        Tree tree;
        const auto before = tree.photos.contents();
        auto window = shownWindowOn(tree.dir.path());
        QPushButton *rotateAll = child<QPushButton>(*window, "rotateNowButton");
        QAction *dryRun = child<QAction>(*window, "action_Dry_run");
        dryRun->setChecked(true);
        QCOMPARE(rotateAll->text(), QStringLiteral("Dry run: show what would turn"));
        const QString notice =
            QStringLiteral("Dry run: nothing will be changed. The output shows what would be "
                           "turned.");
        QCOMPARE(occurrences(mainOutput(*window), notice), 1);
        runToEnd(*window, [&] { child<QAction>(*window, "actionRotate_folder_now")->trigger(); });

        QCOMPARE(tree.photos.contents(), before);
        QCOMPARE(occurrences(mainOutput(*window), " (dry run)"), 3);
        QCOMPARE(occurrences(mainOutput(*window), notice), 2); // and at the run's start
        const QStringList lines = lastLines(*window, 5);
        QCOMPARE(lines.at(0),
                 QStringLiteral(
                     "3 image(s) with orientation tag were found, out of 25 photo(s) total."));
        QVERIFY(lines.at(1).startsWith("1 PNG photo(s) is not a JPEG photo"));
        QCOMPARE(lines.at(2),
                 QStringLiteral("Dry run: nothing was changed; 3 photo(s) would be turned."));
        QVERIFY(!mainOutput(*window).contains("successfully rotated"));
        dryRun->setChecked(false);
        QCOMPARE(rotateAll->text(), QStringLiteral("Autorotate all"));
    }

    void stopEndsTheRunWithASummary()
    {
        Tree tree;
        auto window = shownWindowOn(tree.dir.path());
        QPushButton *stop = child<QPushButton>(*window, "stopRotatingButton");
        QVERIFY(!stop->isEnabled()); // nothing to stop yet
        // Click stop as soon as the run has written anything about a photo.
        clickWhen(
            window.get(),
            [&] {
                return detailedOutput(*window).contains("Error parsing EXIF") ||
                       mainOutput(*window).contains("Rotating ");
            },
            stop);
        runToEnd(*window, [&] { child<QPushButton>(*window, "rotateNowButton")->click(); });

        const QString output = mainOutput(*window);
        QVERIFY(output.contains("Rotating interrupted."));
        QVERIFY(!stop->isEnabled());
        const QRegularExpressionMatch summary =
            QRegularExpression("(\\d) image\\(s\\) with orientation tag were found, out of (\\d+) "
                               "photo\\(s\\) total\\.")
                .match(output);
        QVERIFY(summary.hasMatch());
        const int looked = summary.captured(2).toInt();
        QVERIFY(looked < 25);
        QVERIFY(output.indexOf("Rotating interrupted.") < summary.capturedStart());
        QVERIFY2(output.contains(QString("%1 photo(s) were not checked: the run was stopped "
                                         "before it came to them.")
                                     .arg(25 - looked)),
                 qPrintable(output));
        QVERIFY(output.contains("The operation took"));
    }

    void noFolderChosenStartsNoRun()
    {
        auto window = makeWindow();
        window->show();
        window->rotateFilesInCurrentDirectory();
        QVERIFY(!window->runInProgress());
        const QString output = mainOutput(*window);
        QCOMPARE(output.trimmed(), "No folder is chosen: choose a folder to rotate its photos.");
    }

    void elapsedTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.5 s") << qint64(2500) << "took  2.5 seconds (mode).";
        QTest::newRow("59.999 s") << qint64(59999) << "took  59.999 seconds (mode).";
        QTest::newRow("one minute") << qint64(60000) << "took 1 minutes 0 seconds (mode).";
        QTest::newRow("2 min 5.3 s") << qint64(125300) << "took 2 minutes 5 seconds (mode).";
        QTest::newRow("0 s") << qint64(0) << "took  0 seconds (mode).";
    }

    void elapsedTime()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        SessionTrace trace;
        trace.session.frame().elapsed(ms, QStringLiteral("took %1 minutes %2 seconds (%3)."),
                                      QStringLiteral("took  %2 seconds (%3)."),
                                      QStringLiteral("mode"));
        const QString line = trace.mainOutput().mid(1);
        QVERIFY2(
            QRegularExpression("^\\d\\d:\\d\\d:\\d\\d " + QRegularExpression::escape(text) + "$")
                .match(line)
                .hasMatch(),
            qPrintable(line));
    }

    void startupFolderIsRotatedAfterTheWindowAppears()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("turn.jpg", 6);
        auto window = makeWindow(false, false, dir.path());
        window->show();
        QVERIFY(!mainOutput(*window).contains("Rotating "));
        QTRY_VERIFY_WITH_TIMEOUT(mainOutput(*window).contains("successfully rotated"), 20000);
        QCOMPARE(orientationOf(photo), quint16(1));
    }
};

TILTMEND_TEST_MAIN(BatchRunTest)
#include "tst_batchrun.moc"

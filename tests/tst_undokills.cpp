// SPDX-License-Identifier: GPL-3.0-or-later
// A run or an undo ended at the worst moment, the instant a photo is replaced,
// or unable to write its journal: every photo it changed can still be taken
// back, and a photo already back counts as back.

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <thread>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "support/consoleprogram.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

constexpr int photoCount = 3;

/// What a photo was before the run: its bytes, and what an exact turn back
/// gives again (pixels and orientation value).
struct Before
{
    QByteArray bytes;
    QImage pixels;
    quint16 orientation;
};

ino_t inodeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

/// Starts a process with `start` and kills it with SIGKILL the moment any of
/// `photos` becomes another file (its replacement); tells whether it did. The
/// photos are known before the start: a busy machine may let the process
/// replace one before this thread looks.
bool killAtTheFirstReplacement(const std::function<std::unique_ptr<QProcess>()> &start,
                               const QStringList &photos)
{
    QVector<ino_t> inodes;
    for (const QString &photo : photos)
        inodes << inodeOf(photo);
    const std::unique_ptr<QProcess> started = start();
    QProcess &process = *started;
    const qint64 pid = process.processId();
    std::atomic<bool> killed{false};
    std::atomic<bool> ended{false};
    std::thread watcher([&] {
        while (!ended) {
            for (int i = 0; i < photos.size(); ++i) {
                const ino_t now = inodeOf(photos[i]);
                if (now != 0 && now != inodes[i]) {
                    ::kill(pid_t(pid), SIGKILL);
                    killed = true;
                    return;
                }
            }
        }
    });
    process.waitForFinished(60000);
    ended = true;
    watcher.join();
    return killed;
}

} // namespace

class UndoKillsTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};
    std::unique_ptr<QTemporaryDir> dir;
    QTemporaryDir dataHome; // the trash the originals are kept in
    QStringList photos;
    QVector<Before> before;

    QProcessEnvironment environment() const
    {
        QProcessEnvironment extra;
        extra.insert("XDG_DATA_HOME", dataHome.path());
        return extra;
    }
    ConsoleProgram::Result run(const QStringList &arguments)
    {
        return console.run(arguments, QString(), environment());
    }
    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        return console.start(arguments, QString(), environment());
    }
    /// Every photo exactly as it was: its bytes where its original was kept,
    /// else its pixels and value after the exact turn back.
    void verifyAllBack(bool originalsKept)
    {
        for (int i = 0; i < photos.size(); ++i) {
            if (originalsKept) {
                QVERIFY2(readFile(photos[i]) == before[i].bytes, qPrintable(photos[i]));
            } else {
                QCOMPARE(orientationOf(photos[i]), before[i].orientation);
                QVERIFY2(storedPixels(photos[i]) == before[i].pixels, qPrintable(photos[i]));
            }
        }
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), photos.size());
    }
    void setOriginalsKept(bool kept)
    {
        QSettings(console.settingsFile(), QSettings::IniFormat).setValue("keepOriginals", kept);
    }
    QString journalOfNewestRun() const
    {
        const QDir journals(console.settingsFile().section('/', 0, -3) + "/tiltmend");
        const QStringList names = journals.entryList({"*.jsonl"}, QDir::Files, QDir::Name);
        return names.isEmpty() ? QString() : journals.filePath(names.last());
    }

private slots:
    void init()
    {
        console.resetSettings();
        QDir(console.settingsFile().section('/', 0, -3) + "/tiltmend").removeRecursively();
        dir = std::make_unique<QTemporaryDir>();
        photos.clear();
        before.clear();
        PhotoTree tree(dir->path());
        for (int i = 0; i < photoCount; ++i) {
            const QString photo = tree.add(QString("p%1.jpg").arg(i), 6);
            // Something after the image, as phones append a video: a turn takes
            // a moment longer to note.
            QFile file(photo);
            QVERIFY(file.open(QIODevice::Append));
            file.write(QByteArray(24 << 20, char('v' + i)));
            file.close();
            photos << photo;
            before.append({readFile(photo), storedPixels(photo), orientationOf(photo)});
        }
    }

    void runKilledAtAReplacementIsTakenBackWhole_data()
    {
        QTest::addColumn<bool>("originalsKept");
        QTest::newRow("originals kept") << true;
        QTest::newRow("default settings") << false;
    }

    void runKilledAtAReplacementIsTakenBackWhole()
    {
        QFETCH(bool, originalsKept);
        setOriginalsKept(originalsKept);
        QVERIFY(killAtTheFirstReplacement(
            [&] {
                return start({"--console", dir->path()});
            },
            photos));

        const ConsoleProgram::Result undone = run({"--console", "--undo-last"});
        QVERIFY2(undone.exitCode == 0, qPrintable(undone.out + undone.err));
        verifyAllBack(originalsKept);
        QVERIFY(QDir(dataHome.path() + "/Trash/files").isEmpty());
    }

    void undoKilledAfterARestoreIsFinishedByTheNext_data()
    {
        runKilledAtAReplacementIsTakenBackWhole_data();
    }

    void undoKilledAfterARestoreIsFinishedByTheNext()
    {
        QFETCH(bool, originalsKept);
        setOriginalsKept(originalsKept);
        QCOMPARE(run({"--console", dir->path()}).exitCode, 0);
        QVERIFY(killAtTheFirstReplacement(
            [&] {
                return start({"--console", "--undo-last"});
            },
            photos));

        const ConsoleProgram::Result again = run({"--console", "--undo-last"});
        QVERIFY2(again.exitCode == 0, qPrintable(again.out + again.err));
        QVERIFY2(again.out.contains("3 photo(s) restored."), qPrintable(again.out));
        verifyAllBack(originalsKept);
        const QString newest = run({"--console", "--runs"}).out.section('\n', 0, 0);
        QVERIFY2(newest.contains("(taken back)"), qPrintable(newest));
    }

    void journalUnwritableDuringAnUndoIsSaid_data()
    {
        runKilledAtAReplacementIsTakenBackWhole_data();
    }

    void journalUnwritableDuringAnUndoIsSaid()
    {
        QFETCH(bool, originalsKept);
        setOriginalsKept(originalsKept);
        QCOMPARE(run({"--console", dir->path()}).exitCode, 0);
        const QString journal = journalOfNewestRun();
        // Not even root may write to an immutable file.
        if (QProcess::execute("chattr", {"+i", journal}) != 0)
            QSKIP("the journal's file system cannot make a file immutable (chattr +i)");
        const ConsoleProgram::Result refused = run({"--console", "--undo-last"});
        QProcess::execute("chattr", {"-i", journal});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.out.contains("cannot be written"), qPrintable(refused.out));
        if (originalsKept) {
            verifyAllBack(true); // an original back from the trash is known by its own file
        } else {
            QVERIFY2(refused.out.contains("the journal cannot note the change"),
                     qPrintable(refused.out));
            QCOMPARE(orientationOf(photos[0]), quint16(1)); // left turned: the undo is not noted
        }

        const ConsoleProgram::Result undone = run({"--console", "--undo-last"});
        QVERIFY2(undone.exitCode == 0, qPrintable(undone.out + undone.err));
        verifyAllBack(originalsKept);
        QVERIFY(run({"--console", "--runs"}).out.section('\n', 0, 0).contains("(taken back)"));
    }
};

TILTMEND_TEST_MAIN(UndoKillsTest)
#include "tst_undokills.moc"

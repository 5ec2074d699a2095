// SPDX-License-Identifier: GPL-3.0-or-later
// How a console run that is stopped ends: its tools, its words and its exit code.

#include <csignal>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/consoleprogram.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

// Stops console runs with a signal while their jpegtran is a script that hangs or is slow, and
// checks what the program says, how it exits and which photos it changed. Each script can write
// its process id to the file `started`, which tells the tests when a tool is running and how many
// there were. A test therefore starts the program, waits for `started` or for a line of output,
// sends the signal and only then reads the rest. The `tools` folder is shared by all the tests, so
// init() removes that record before each of them and start() replaces the script.
class ConsoleStopTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};
    QTemporaryDir tools;

    /// Starts the console with `arguments`, its jpegtran the script `jpegtran`.
    std::unique_ptr<QProcess> start(const QStringList &arguments, const QByteArray &jpegtran)
    {
        // Written before the program starts, so the first photo already meets this script.
        writeScript(tools.filePath("jpegtran"), jpegtran);
        QProcessEnvironment environment;
        environment.insert("TILTMEND_TOOLS_DIR", tools.path());
        return console.start(arguments, QString(), environment);
    }

    /// A jpegtran that says it started (its process in `started`) and then runs
    /// `then`.
    QByteArray announcing(const QByteArray &then) const
    {
        // $$ is the id of the shell, and an `exec` in `then` keeps it, so the recorded id is also
        // that of the final tool. The line is appended, which gives one line for each tool
        // started.
        return "echo $$ >> '" + tools.filePath("started").toUtf8() + "'\n" + then;
    }

    // The number of entries is the number of tools started since init(). SkipEmptyParts drops the
    // empty piece after the last newline.
    QStringList started() const
    {
        return QString::fromUtf8(readFile(tools.filePath("started")))
            .split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void init()
    {
        clearStores();
        console.resetSettings();
        // A record from the row before would end the wait for the first tool at once, and the
        // signal would be sent too early.
        QFile::remove(tools.filePath("started"));
    }

    void signalEndsAToolThatHangs_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << int(SIGINT);
        QTest::newRow("SIGTERM") << int(SIGTERM);
    }

    // The tool would sleep for two minutes, so a quick end of the run is possible only if the
    // signal ends the tool as well. The photos must be byte for byte as they were.
    void signalEndsAToolThatHangs()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < 3; ++i)
            tree.add(QString("p%1.jpg").arg(i), 6);
        const auto before = tree.contents();
        auto process = start({"--console", dir.path()}, announcing("exec sleep 120"));
        // Without this wait the signal could arrive before any photo was in hand, and the message
        // about jpegtran would not appear.
        QTRY_VERIFY_WITH_TIMEOUT(!started().isEmpty(), 10000);
        QElapsedTimer timer;
        timer.start();
        ::kill(pid_t(process->processId()), signal);
        QVERIFY(process->waitForFinished(15000));
        QVERIFY2(timer.elapsed() < 10000, "the run waited for the tool's time limit");
        const QString output = QString::fromUtf8(process->readAllStandardOutput());
        QVERIFY2(output.contains("Not rotated: the run was stopped while jpegtran was turning"),
                 qPrintable(output));
        // Of three photos one was being turned when the signal came, which leaves two.
        QVERIFY2(output.contains("2 photo(s) were not checked"), qPrintable(output));
        QCOMPARE(process->exitCode(), 128 + signal);
        QCOMPARE(tree.contents(), before);
        // Signal 0 sends nothing and only asks whether the process exists.
        QCOMPARE(::kill(pid_t(started().first().toInt()), 0), -1); // the tool is gone
        // No further tool was started for the other two photos once the signal had come.
        QCOMPARE(started().size(), 1);
    }

    void kernelFileGivenAsThePhotoDoesNotHang()
    {
        // A regular file to the system, whose read waits for the kernel's next
        // message: every read goes through the claim's descriptor, which never waits.
        QFile kmsg("/proc/kmsg");
        if (!QFileInfo(kmsg).isFile() || !QFileInfo(kmsg).isReadable())
            QSKIP("no /proc/kmsg this test may read");
        auto process = start({"--console", kmsg.fileName()}, "exec /usr/bin/jpegtran \"$@\"");
        const bool ended = process->waitForFinished(15000);
        // Ends the process before the check below can leave the function, so that a hanging
        // program does not outlive the test.
        if (!ended)
            process->kill();
        QVERIFY2(ended, "a run of /proc/kmsg hangs");
        const QString output = QString::fromUtf8(process->readAllStandardOutput());
        QVERIFY2(output.contains("/proc/kmsg"), qPrintable(output));
        QCOMPARE(process->exitCode(), 1);
    }

    void stoppedWatchSaysWhatItLeft_data()
    {
        QTest::addColumn<int>("later"); // photos that arrive while the run goes
        QTest::newRow("all at once") << 0;
        QTest::newRow("more arriving during the run") << 9;
    }

    // Compares the number the program reports with the number found by reading the photos, so the
    // two have to agree wherever the signal happens to fall.
    void stoppedWatchSaysWhatItLeft()
    {
        QFETCH(int, later);
        QTemporaryDir dir;
        QTemporaryDir outside;
        // The second of sleep holds each turn open long enough for the later photos to arrive
        // while the first is in hand.
        auto process = start({"--console", "-w", dir.path()},
                             announcing("sleep 1\nexec /usr/bin/jpegtran \"$@\""));
        QTRY_VERIFY_WITH_TIMEOUT(process->peek(1 << 20).contains("Watching for changes in"), 10000);
        // Six photos moved in at once, as a phone's upload folder gets them.
        PhotoTree incoming(outside.path());
        QStringList photos;
        const auto arrive = [&](int count) {
            for (int i = 0; i < count; ++i) {
                // Named by the number so far, so a second call goes on where the first stopped:
                // IMG_0 to IMG_5, then IMG_6 to IMG_14 when nine more arrive.
                const QString name = QString("IMG_%1.jpg").arg(photos.size());
                // A rename makes the finished photo appear in one step, so the watcher never sees
                // half a file.
                QVERIFY(QFile::rename(incoming.add(name, 6), dir.filePath(name)));
                photos << dir.filePath(name);
            }
        };
        arrive(6);
        QTRY_VERIFY_WITH_TIMEOUT(!started().isEmpty(), 10000);
        arrive(later);
        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(15000));
        const QString output = QString::fromUtf8(process->readAllStandardOutput());

        int turned = 0;
        for (const QString &photo : photos)
            turned += orientationOf(photo) == 1 ? 1 : 0;
        const QRegularExpressionMatch left =
            QRegularExpression("Watching ended; (\\d+) photo\\(s\\) that arrived were not checked")
                .match(output);
        QVERIFY2(left.hasMatch(), qPrintable(output));
        QVERIFY(turned >= 1);
        // With six photos and two of them turned, the program has to report four.
        QCOMPARE(left.captured(1).toInt(), photos.size() - turned);
        QCOMPARE(process->exitCode(), 128 + SIGTERM);
    }

    // The counterpart of the test above: with no photo waiting, the same signal gives 0 and no
    // closing words about photos left.
    void stoppedWatchWithNothingLeftExitsZero()
    {
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("first.jpg", 6);
        auto process = start({"--console", "-w", dir.path()}, "exec /usr/bin/jpegtran \"$@\"");
        QTRY_VERIFY_WITH_TIMEOUT(process->peek(1 << 20).contains("Watching for changes in"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(photo), quint16(1), 10000);
        QTest::qWait(300); // the run's end written
        ::kill(pid_t(process->processId()), SIGTERM);
        QVERIFY(process->waitForFinished(15000));
        QCOMPARE(process->exitCode(), 0);
        QVERIFY(!process->readAllStandardOutput().contains("Watching ended"));
    }
};

TILTMEND_TEST_MAIN(ConsoleStopTest)
#include "tst_consolestop.moc"

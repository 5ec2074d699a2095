// SPDX-License-Identifier: GPL-3.0-or-later
// The console's watch as a service runs it: the journal's priorities, the
// service manager's notify protocol, a reload, a watched folder that goes away.

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include "settings/settingskeys.h"
#include "support/consoleprogram.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

namespace {

/// A service manager's end of the notify protocol: a datagram socket the test reads.
class ManagerSocket
{
public:
    // The socket never blocks, so that received() can empty the queue and return when nothing is
    // waiting. The bind creates the path, which must therefore not exist yet, and messages queue
    // from then on even while nobody reads.
    explicit ManagerSocket(const QString &path)
        : fd(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0)), name(QFile::encodeName(path))
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // The path has to fit into sun_path with its closing zero: qstrncpy cuts a longer one, and
        // the socket would then have another name than environment() gives.
        qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
        bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~ManagerSocket() { ::close(fd); }
    bool isBound() const { return bound; }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment service;
        service.insert("NOTIFY_SOCKET", QString::fromLocal8Bit(name));
        return service;
    }
    /// Every message so far, in order, joined by "|".
    QString received()
    {
        // One recv() takes one datagram, so each entry in said is one whole message of up to 4096
        // bytes, line breaks inside it included. The loop ends when recv() gives -1 for an empty
        // queue.
        char message[4096];
        ssize_t size;
        while ((size = ::recv(fd, message, sizeof message, 0)) > 0)
            said << QString::fromUtf8(message, int(size));
        return said.join('|');
    }
    QStringList said;

private:
    int fd;
    QByteArray name;
    bool bound = false;
};

/// SIGTERM, as `systemctl stop` sends it: the watch ends, with 0.
bool stopsWithSuccess(QProcess &process)
{
    ::kill(pid_t(process.processId()), SIGTERM);
    // NormalExit tells a program that handled the signal and left by itself from one that SIGTERM
    // killed, which Qt reports as a crash.
    return process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

// Each test starts the program with temporary folders of its own. Between them they judge it by
// its output, its messages to the manager, its exit code and the orientation left in the photos.
class ServiceTest : public QObject
{
    Q_OBJECT

    ConsoleProgram console{TILTMEND_EXE};

private slots:
    void init()
    {
        clearStores();
        console.resetSettings();
    }

    void linesCarryPrioritiesForTheJournal()
    {
        QTemporaryDir dir;
        QTemporaryDir logs;
        PhotoTree tree(dir.path());
        tree.add("a.jpg", 6);
        QFile::setPermissions(tree.add("readonly.jpg", 8), QFile::ReadOwner);
        // The journal's stream is the one JOURNAL_STREAM names: here a file.
        const QString journal = logs.filePath("journal");
        // The file must exist before stat() can give its device and inode; the shell's ">>" then
        // appends to that same file.
        writeFile(journal, QByteArray());
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(journal).constData(), &info), 0);
        QProcessEnvironment service;
        service.insert("JOURNAL_STREAM", QString("%1:%2").arg(info.st_dev).arg(info.st_ino));
        // The shell takes the program as $0 and the rest as "$@", and exec puts the program in its
        // place, so the program's standard output is the file itself and its exit code the one
        // QProcess sees.
        auto process = console.start({"-c", "exec \"$0\" \"$@\" >> \"" + journal + "\"",
                                      TILTMEND_EXE, "--console", dir.path()},
                                     "/bin/sh", service);
        QVERIFY(process->waitForFinished(30000));
        QCOMPARE(process->exitCode(), 1);
        const QStringList lines =
            QString::fromUtf8(readFile(journal)).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // 3, 4 and 6 are the syslog levels for errors, warnings and information. The journal takes
        // a level per line, so a message of several lines needs the prefix on each.
        for (const QString &line : lines)
            QVERIFY2(QRegularExpression("^<[346]>").match(line).hasMatch(), qPrintable(line));
        const auto lineWith = [&](const QString &part) {
            for (const QString &line : lines)
                if (line.contains(part))
                    return line;
            return QString();
        };
        QVERIFY2(lineWith("readonly.jpg is read-only").startsWith("<3>"),
                 qPrintable(lines.join('\n')));
        QVERIFY(lineWith("a.jpg").startsWith("<6>"));
    }

    void watchedFolderThatGoesIsWatchedWhenItIsBack_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("told by the system") << QStringList();
        QTest::newRow("looked at at intervals") << QStringList{"--poll", "1"};
    }

    // Three stages, each waited for by its line in the output: the first look at the empty folder,
    // the folder gone, the folder back. A photo then proves that the renewed watch works, not just
    // that it is announced.
    void watchedFolderThatGoesIsWatchedWhenItIsBack()
    {
        QFETCH(QStringList, options);
        QTemporaryDir base;
        QTemporaryDir outside;
        const QString watched = base.filePath("Inbox");
        QVERIFY(QDir().mkdir(watched));
        auto process = console.start(QStringList{"--console", "-w", watched} + options);
        QString out;
        const auto said = [&] {
            return out += QString::fromUtf8(process->readAllStandardOutput());
        };
        QTRY_VERIFY_WITH_TIMEOUT(said().contains("successfully rotated"), 10000);
        // An unmounted share goes as a folder removed does.
        QVERIFY(QDir(watched).removeRecursively());
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(watched +
                                                 " is gone (removed, moved or unmounted); "
                                                 "Tiltmend watches it again as soon as it "
                                                 "is back."),
                                 10000);
        QCOMPARE(process->state(), QProcess::Running);
        // The same path, but a new directory: a system watch tied to the removed one would tell
        // nothing of what arrives here.
        QVERIFY(QDir().mkdir(watched));
        QTRY_VERIFY_WITH_TIMEOUT(said().contains(watched + " is back; Tiltmend watches it again."),
                                 10000);
        const QString late = watched + "/late.jpg";
        QFile::copy(PhotoTree(outside.path()).add("late.jpg", 6), late);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(late), quint16(1), 10000);
        // Told once, not at each look while the folder was missing; counted in the output read up
        // to the "is back" line.
        QCOMPARE(out.count(" is gone ("), 1);
        QVERIFY(stopsWithSuccess(*process));
    }

    // The socket is bound but received() is never called, so the program's messages pile up until
    // the kernel takes no more. Turning photos and ending on SIGTERM must not wait for room.
    void aManagerThatDoesNotReadDoesNotStopTheWatch()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QTemporaryDir sockets;
        ManagerSocket manager(sockets.filePath("notify"));
        QVERIFY(manager.isBound());
        QProcessEnvironment service = manager.environment();
        service.insert("WATCHDOG_USEC", "20000"); // its queue is full in moments
        auto process = console.start({"--console", "-w", dir.path()}, QString(), service);
        QByteArray out;
        QTRY_VERIFY_WITH_TIMEOUT((out += process->readAllStandardOutput()).contains("successfully"),
                                 10000);
        QTest::qWait(500);
        for (const char *name : {"one.jpg", "two.jpg"}) {
            const QString arrived = dir.filePath(name);
            QFile::copy(PhotoTree(outside.path()).add(name, 6), arrived);
            QTRY_COMPARE_WITH_TIMEOUT(orientationOf(arrived), quint16(1), 10000);
        }
        QVERIFY(stopsWithSuccess(*process));
    }

    void reloadTakesChangedSettingsAndLosesNoArrival()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QTemporaryDir sockets;
        // Left as it is under the settings the watch starts with.
        const QString mirrored = PhotoTree(dir.path()).add("mirrored.jpg", 2);
        ManagerSocket manager(sockets.filePath("notify"));
        QVERIFY(manager.isBound());
        auto process =
            console.start({"--console", "-w", dir.path()}, QString(), manager.environment());
        // READY=1 comes after the first look, so the orientation 2 checked next is the program's
        // decision and not a photo it has yet to reach.
        QTRY_VERIFY_WITH_TIMEOUT(manager.received().contains("READY=1"), 10000);
        QCOMPARE(orientationOf(mirrored), quint16(2));

        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, before SIGHUP is sent.
        QSettings(console.settingsFile(), QSettings::IniFormat)
            .setValue(SettingsKeys::fixMirroredOrientation, true);
        // A photo arriving as the reload comes.
        const QString late = dir.filePath("late.jpg");
        QFile::copy(PhotoTree(outside.path()).add("late.jpg", 8), late);
        ::kill(pid_t(process->processId()), SIGHUP);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(mirrored), quint16(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(orientationOf(late), quint16(1), 10000);
        QCOMPARE(process->state(), QProcess::Running);
        const QString said = manager.received();
        // The reload must be one message with RELOADING=1 and the clock reading, followed directly
        // by READY=1 with a new status; the leading "|" demands that something, such as the first
        // READY=1, came before.
        QVERIFY2(QRegularExpression("\\|RELOADING=1\nMONOTONIC_USEC=\\d+\\|READY=1\nSTATUS=")
                     .match(said)
                     .hasMatch(),
                 qPrintable(said));
        QVERIFY(QString::fromUtf8(process->readAllStandardOutput())
                    .contains("Settings read again: the watched photos are looked at again "
                              "under them."));
        QVERIFY(stopsWithSuccess(*process));
    }

    // Follows one watch from readiness to its end. The count in the status goes 1, 2, 3 over three
    // photos, so it runs on from the first look rather than starting anew.
    void tellsTheServiceManagerHowItGoes()
    {
        QTemporaryDir dir;
        QTemporaryDir outside;
        QTemporaryDir sockets;
        const QString first = PhotoTree(dir.path()).add("first.jpg", 6);
        ManagerSocket manager(sockets.filePath("notify"));
        QVERIFY(manager.isBound());
        const auto received = [&] { return manager.received(); };
        QStringList &said = manager.said;
        QProcessEnvironment service = manager.environment();
        // A watchdog far shorter than any service's keeps the event loop busy.
        service.insert("WATCHDOG_USEC", "20000");
        auto process = console.start({"--console", "-w", dir.path()}, QString(), service);

        QTRY_VERIFY_WITH_TIMEOUT(received().contains("READY=1"), 10000);
        // Ready once what was there is looked at: the photo is turned by then.
        QCOMPARE(orientationOf(first), quint16(1));
        const QStringList readiness = said.filter("READY=1");
        QVERIFY2(readiness.first().startsWith("READY=1\nSTATUS=Watching " + dir.path() +
                                              ": 1 turned, 0 could not be turned, last "),
                 qPrintable(readiness.first()));
        QFile::copy(PhotoTree(outside.path()).add("late.jpg", 8), dir.filePath("late.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(
            received().contains("STATUS=Watching " + dir.path() + ": 2 turned"), 10000);
        // And the next: the watch goes on under the service manager.
        QFile::copy(PhotoTree(outside.path()).add("later.jpg", 3), dir.filePath("later.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(
            received().contains("STATUS=Watching " + dir.path() + ": 3 turned"), 10000);
        QVERIFY(stopsWithSuccess(*process));
        // This call also collects what was sent while stopping: datagrams stay queued after their
        // sender has ended. The next check wants WATCHDOG=1 as a whole message, not as part of
        // one.
        QVERIFY(received().contains("STOPPING=1"));
        QVERIFY(said.contains("WATCHDOG=1"));
    }
};

TILTMEND_TEST_MAIN(ServiceTest)
#include "tst_service.moc"

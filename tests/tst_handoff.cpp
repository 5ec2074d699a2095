// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-off of a start's paths to the window already open goes through a
// folder of the user's own, and never to a process of another user.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/testapp.h"
#include "ui/localpeer.h"
#include "ui/starthandoff.h"

namespace {

/// Runs `arguments` as the user nobody; false when this process may not.
bool canRunAsNobody()
{
    // The uid is tested first, so runuser is started only by root. If runuser is missing, execute
    // returns -2, which counts as a no as well.
    return ::getuid() == 0 && QProcess::execute("runuser", {"-u", "nobody", "--", "true"}) == 0;
}

/// A folder of another user's, made as root.
void giveToNobody(const QString &path)
{
    QCOMPARE(QProcess::execute("chown", {"nobody", path}), 0);
}

} // namespace

// The tests steer the code through two environment variables, which belong to the whole process.
// They are read once before the first test and put back after each one.
class HandoffTest : public QObject
{
    Q_OBJECT

    QByteArray runtimeBefore, tmpBefore;

private slots:
    void initTestCase()
    {
        runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        tmpBefore = qgetenv("TMPDIR");
    }
    void cleanup()
    {
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        qputenv("TMPDIR", tmpBefore);
    }

    void socketFolderIsTheUsersOwn_data()
    {
        // An empty `runtime` leaves the variable empty. A row with neither "private" nor
        // `ownFolder` expects no folder at all.
        QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR holds
        QTest::addColumn<QString>("taken");   // what is at the user's name in the temporary folder
        QTest::addColumn<bool>("ownFolder");  // whether the temporary folder's own is used
        QTest::newRow("runtime folder") << "private"
                                        << "" << false;
        QTest::newRow("no runtime folder") << ""
                                           << "" << true;
        QTest::newRow("runtime folder of another user") << "nobody's"
                                                        << "" << true;
        QTest::newRow("runtime folder open to others") << "open"
                                                       << "" << true;
        QTest::newRow("name taken by another user") << ""
                                                    << "nobody's" << false;
        QTest::newRow("name taken by a link") << ""
                                              << "link" << false;
        QTest::newRow("own folder open to others") << ""
                                                   << "open" << false;
    }

    void socketFolderIsTheUsersOwn()
    {
        QFETCH(QString, runtime);
        QFETCH(QString, taken);
        QFETCH(bool, ownFolder);
        if ((runtime == "nobody's" || taken == "nobody's") && ::getuid() != 0)
            QSKIP("making a folder of another user's needs root");
        QTemporaryDir place;
        const QString temporary = place.filePath("tmp");
        QVERIFY(QDir().mkpath(temporary));
        qputenv("TMPDIR", QFile::encodeName(temporary));
        const QString runtimeFolder = place.filePath("runtime");
        QVERIFY(QDir().mkpath(runtimeFolder));
        // mkpath leaves the mode to the umask, so 0700 is set outright; the "private" row needs
        // exactly that state to be accepted.
        QFile::setPermissions(runtimeFolder,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (runtime == "nobody's")
            giveToNobody(runtimeFolder);
        // Turns 0700 into 0705: still the user's own, but others can list and enter it.
        if (runtime == "open")
            QFile::setPermissions(runtimeFolder, QFile::permissions(runtimeFolder) |
                                                     QFile::ReadOther | QFile::ExeOther);
        qputenv("XDG_RUNTIME_DIR",
                runtime.isEmpty() ? QByteArray() : QFile::encodeName(runtimeFolder));
        // Has to match the path privateSocketFolder() builds itself: for uid 1000, tiltmend-1000
        // in the temporary folder.
        const QString own = temporary + "/tiltmend-" + QString::number(::getuid());
        // The link leads to a 0700 folder of the user's own. Following it would find nothing
        // wrong, so the row turns on the name itself being a link.
        if (taken == "link") {
            QVERIFY(QFile::link(runtimeFolder, own));
        } else if (!taken.isEmpty()) {
            // The mode is set by chmod after mkdir, because the umask does not cut what chmod is
            // given.
            QVERIFY(QDir().mkdir(own));
            if (taken == "nobody's")
                giveToNobody(own);
            else
                QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
        }

        // Both calls read the surroundings made above, so they come after the last change to them.
        const QString folder = privateSocketFolder();
        const QString name = StartHandoff::socketName("key");
        if (runtime == "private") {
            QCOMPARE(folder, runtimeFolder);
        } else if (ownFolder) {
            // Nothing was at this name in these rows, so the mode and the owner checked below are
            // those privateSocketFolder() gave it. lstat looks at the entry itself and would not
            // follow a link.
            QCOMPARE(folder, own);
            struct stat status
            {
            };
            QCOMPARE(::lstat(QFile::encodeName(own).constData(), &status), 0);
            QCOMPARE(int(status.st_mode & 0777), 0700);
            QCOMPARE(status.st_uid, ::getuid());
        } else {
            // Without a folder there is no socket name either, and the check after this chain does
            // not apply, hence the early return.
            QCOMPARE(folder, QString());
            QCOMPARE(name, QString());
            // No hand-off and no listening: this start opens a window of its own.
            StartHandoff handoff("key");
            QVERIFY(!handoff.handOverOrListen({"/p/a.jpg"}));
            return;
        }
        QVERIFY(name.startsWith(folder + "/tiltmend-"));
    }

    void listenerOfAnotherUserIsToldNothing()
    {
        if (!canRunAsNobody())
            QSKIP("needs root and the user nobody (runuser) to listen as another user");
        QTemporaryDir place;
        // QTemporaryDir makes its folder for its owner alone; nobody could not bind a socket in it
        // without this.
        QVERIFY(::chmod(QFile::encodeName(place.path()).constData(), 0777) == 0);
        const QString socketPath = place.filePath("window");
        // Takes every start's paths, as a window would, and says what it got.
        const QString listener = R"(
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1]); s.listen(1)
print('listening', flush=True)
c, _ = s.accept(); c.settimeout(2)
got = b''
try:
    while True:
        part = c.recv(4096)
        if not part: break
        got += part
        c.sendall(b'1')
except socket.timeout:
    pass
print(len(got), flush=True)
)";
        QProcess foreign;
        foreign.start("runuser", {"-u", "nobody", "--", "python3", "-c", listener, socketPath});
        // The listener prints its first line only after listen(), so the connection below cannot
        // come too early.
        QVERIFY(foreign.waitForReadyRead(10000));
        QCOMPARE(foreign.readLine().trimmed(), QByteArray("listening"));

        QVERIFY(!StartHandoff::handOver(socketPath, {"/home/someone/photo.jpg"}));
        // accept() has no time limit, so the listener ends only if handOver did connect. The
        // refusal must thus come after connecting and before the first byte.
        QVERIFY(foreign.waitForFinished(10000));
        // The first line was read above; what is left is the count of bytes received.
        QCOMPARE(foreign.readAll().trimmed(), QByteArray("0"));
    }
};

TILTMEND_TEST_MAIN(HandoffTest)
#include "tst_handoff.moc"

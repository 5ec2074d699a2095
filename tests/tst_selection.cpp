// SPDX-License-Identifier: GPL-3.0-or-later
// Photos and folders chosen together in a file manager: one run, in the
// session, the console and the window, and later starts that hand their
// photos to the window of the first.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "session/startupoptions.h"
#include "support/consoleprogram.h"
#include "support/phototree.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"
#include "ui/starthandoff.h"

namespace {

/// Two photos and a folder to choose, and beside them a photo no one chose.
struct Chosen
{
    // The order of the members matters: tree needs the path of dir, and the photos need tree. In
    // destruction the order is reversed, so the folder goes last.
    QTemporaryDir dir;
    PhotoTree tree{dir.path()};
    QString a = tree.add("a.jpg", 6);
    // Orientation 1 is already upright. This photo is checked and gets a result, but is not among
    // those found or turned.
    QString b = tree.add("b.jpg", 1);
    QString c = tree.add("sub/c.jpg", 3);
    QString d = tree.add("sub/d.jpg", 8);
    QString other = tree.add("other.jpg", 6);
    QString sub = dir.filePath("sub");
};

/// The window program, started as a file manager starts it, sharing a settings
/// folder and a runtime folder with the other starts of a test.
class Starts
{
public:
    // Writes the settings file before any program is started, so every start reads the same
    // options. Closing after the run is switched on because laterStartsJoinTheFirstWindow waits
    // for the window to go away by itself.
    Starts()
    {
        QSettings options(config.filePath("Korvello/Tiltmend.ini"), QSettings::IniFormat);
        options.setValue("closeAppAfterContextMenuRotate", true);
        options.setValue("setFileToExifTimestamp", false);
        options.setValue("trim", true); // no welcome in the way
        options.sync();
    }

    // Returns without waiting for the program to come up. The caller owns the process, and
    // destroying it kills a program that still runs.
    std::unique_ptr<QProcess> start(const QStringList &paths)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both folders are shared by all starts of one object and hidden from the user's own. The
        // shared runtime folder is what lets a later start find the first; separate ones would
        // make each start a first window.
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(env);
        process->start(TILTMEND_EXE, paths);
        return process;
    }

    /// Whether a window listens for later starts.
    bool listening() const
    {
        // Sockets are neither files nor folders to QDir and are listed under System.
        QDirIterator sockets(runtime.path(), {"tiltmend-*"}, QDir::System);
        return sockets.hasNext();
    }

private:
    QTemporaryDir config;
    QTemporaryDir runtime;
};

/// The summaries of a session's runs, as they end.
struct Summaries
{
    // The connection names no receiver, so it is not undone when this object goes. The session
    // must therefore send no runFinished after that, and the object must not be moved while the
    // lambda holds its address.
    explicit Summaries(RunSession &session)
    {
        QObject::connect(&session, &RunSession::runFinished,
                         [this](const RunSummary &summary) { list << summary; });
    }
    QList<RunSummary> list;
};

} // namespace

// The first tests drive a RunSession directly and count its signals, then the console program, the
// window and finally separate processes are given the same kind of choice. The run is
// asynchronous: the calls start it, and the waits on a signal spy let the event loop carry it to
// its end. The photo named other lies beside the chosen ones, and where it is not chosen its
// orientation must still be 6.
class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so settings stored by one do not
    // reach the next.
    void init() { clearStores(); }

    void oneRunOverWhatWasChosen()
    {
        Chosen chosen;
        SessionTrace trace;
        QSignalSpy started(&trace.session, &RunSession::runStarted);
        QSignalSpy finished(&trace.session, &RunSession::runFinished);
        Summaries summaries(trace.session);
        QSignalSpy results(&trace.session, &RunSession::photoResult);
        trace.session.setFolder(commonFolder({chosen.a, chosen.b, chosen.sub}));
        // The return value says that the choice was taken on; laterChoicesJoinTheRunThatGoes shows
        // the case where it is not.
        QVERIFY(trace.session.runSelection({chosen.a, chosen.b, chosen.sub}));
        QVERIFY(finished.wait(60000));
        QTest::qWait(200); // nothing follows the end
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        const RunSummary summary = summaries.list.first();
        // Four photos are looked at: a and b, and c and d from the folder. With orientations 6, 1,
        // 3 and 8, three of them need a turn.
        QCOMPARE(summary.total, 4);
        QCOMPARE(summary.found, 3);
        QCOMPARE(summary.turned, 3);
        QCOMPARE(summary.failed, 0);
        // One result for each photo looked at, the upright one included.
        QCOMPARE(results.count(), 4);
        for (const QString &path : {chosen.a, chosen.b, chosen.c, chosen.d})
            QCOMPARE(orientationOf(path), quint16(1));
        // It lies in the common folder set above, so a run that took that folder for its task
        // would have turned it.
        QCOMPARE(orientationOf(chosen.other), quint16(6));
        const QString output = trace.mainOutput();
        QVERIFY2(output.contains("2 photo(s) and 1 folder(s) chosen together"), qPrintable(output));
        // The closing sentence appears once for the whole choice, not once for each path.
        QCOMPARE(output.count("were successfully rotated"), 1);
        QVERIFY(output.contains("3 image(s) were successfully rotated."));
        QCOMPARE(trace.session.exitCode(), 0);
    }

    void laterChoicesJoinTheRunThatGoes()
    {
        Chosen chosen;
        SessionTrace trace;
        QSignalSpy finished(&trace.session, &RunSession::runFinished);
        Summaries summaries(trace.session);
        // A run over a folder is no selection: what is chosen meanwhile waits.
        trace.session.setFolder(chosen.sub);
        trace.session.runFolder();
        // Refused, and not kept for later by the session either: after the folder's run has ended,
        // the photo still has its old orientation.
        QVERIFY(!trace.session.runSelection({chosen.a}));
        QVERIFY(finished.wait(60000));
        QCOMPARE(orientationOf(chosen.a), quint16(6));

        trace.session.setFolder(chosen.dir.path());
        // The first choice begins the run and the second comes before the event loop has had a
        // turn, so it meets a run that is still going.
        QVERIFY(trace.session.runSelection({chosen.b}));
        QVERIFY(trace.session.runSelection({chosen.a, chosen.other}));
        QVERIFY(finished.wait(60000));
        QTest::qWait(200);
        // The folder's run and one for both choices. A third would mean that the second choice had
        // started a run of its own.
        QCOMPARE(finished.count(), 2);
        // Three photos were chosen, but b is upright, which leaves a and other.
        QCOMPARE(summaries.list.last().turned, 2);
        QCOMPARE(orientationOf(chosen.a), quint16(1));
        QCOMPARE(orientationOf(chosen.other), quint16(1));
        QVERIFY(trace.mainOutput().contains(
            "2 more photo(s) or folder(s) chosen in the meantime join this run."));
    }

    void stoppedRunSaysWhatItDidNotBegin()
    {
        Chosen chosen;
        SessionTrace trace;
        QSignalSpy finished(&trace.session, &RunSession::runFinished);
        trace.session.setFolder(chosen.dir.path());
        trace.session.runSelection({chosen.sub, chosen.a, chosen.other});
        // Called before the event loop runs again, when the folder is the one item that may have
        // been begun. The two photos after it make up the 2 in the message.
        trace.session.stop();
        QVERIFY(finished.wait(60000));
        QCOMPARE(orientationOf(chosen.a), quint16(6));
        QCOMPARE(orientationOf(chosen.other), quint16(6));
        QVERIFY(trace.mainOutput().contains("2 chosen photo(s) or folder(s) were not begun"));
        // A lower bound, because photos from the folder may be counted as well, depending on how
        // far the run got before it stopped.
        QVERIFY(trace.session.uncheckedCount() >= 2);
    }

    void commonFolderOfThePaths_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("folder");
        // A single photo gives the folder it lies in, not its own path.
        QTest::newRow("one photo") << QStringList{"/p/a/x.jpg"} << "/p/a";
        QTest::newRow("a photo and a folder beside it")
            << QStringList{"/p/a/x.jpg", "/p/a/sub"} << "/p/a";
        QTest::newRow("folders apart") << QStringList{"/p/a/b/x.jpg", "/p/c/y.jpg"} << "/p";
        QTest::newRow("nothing shared but the root") << QStringList{"/p/x.jpg", "/q/y.jpg"} << "/";
        // The longest common text is "/p/ab", which is a folder of the first path but not of the
        // second. Paths have to be compared name by name, and that leaves "/p".
        QTest::newRow("names that begin alike")
            << QStringList{"/p/ab/x.jpg", "/p/abc/y.jpg"} << "/p";
    }

    void commonFolderOfThePaths()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, folder);
        QCOMPARE(commonFolder(paths), QDir::toNativeSeparators(folder));
    }

    void consoleTakesSeveralPaths_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        QTest::newRow("photos and a folder") << QStringList() << 0 << "2 photo(s) and 1 folder(s)";
        // One bad path refuses the whole call with exit code 2, although three good ones stand
        // before it.
        QTest::newRow("one of them missing")
            << QStringList{"/nonexistent/x.jpg"} << 2 << "/nonexistent/x.jpg does not exist";
        QTest::newRow("watching several")
            << QStringList{"--watch"} << 2 << "--watch takes one folder";
    }

    void consoleTakesSeveralPaths()
    {
        QFETCH(QStringList, extra);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        Chosen chosen;
        ConsoleProgram console(TILTMEND_EXE);
        // The folder stands between the two photos, so the order of kinds on the command line must
        // not matter.
        const auto result =
            console.run(QStringList{"--console", chosen.a, chosen.sub, chosen.b} + extra);
        QCOMPARE(result.exitCode, exitCode);
        QVERIFY2((result.out + result.err).contains(said), qPrintable(result.out + result.err));
        // On a refused call the photos must be untouched: a keeps 6 and d keeps 8. On success both
        // read 1.
        const quint16 expected = exitCode == 0 ? 1 : 6;
        QCOMPARE(orientationOf(chosen.a), expected);
        QCOMPARE(orientationOf(chosen.d), exitCode == 0 ? quint16(1) : quint16(8));
        QCOMPARE(orientationOf(chosen.other), quint16(6));
        if (exitCode == 0)
            QCOMPARE(result.out.count("were successfully rotated"), 1);
    }

    void windowRunsWhatWasChosenAsOne()
    {
        Chosen chosen;
        auto window = makeWindow();
        window->show();
        QSignalSpy ended(window.get(), &Tiltmend::runEnded);
        // Unlike the console, the window reports the missing path and goes on with the rest.
        window->takeChosenPaths({chosen.a, chosen.sub, "/nonexistent/z.jpg"});
        QVERIFY(ended.wait(60000));
        QTest::qWait(200);
        QCOMPARE(ended.count(), 1);
        // One from the photo a and two from the folder.
        QCOMPARE(window->rotatedCount(), 3);
        // The missing path plays no part in this folder; counted in, it would have left "/" as all
        // that the three have in common.
        QCOMPARE(window->runSession().folder(), QDir::toNativeSeparators(chosen.dir.path()));
        // The folder that holds them names the run; the user never chose it.
        QVERIFY(!OptionsStore()
                     .value(SettingsKeys::recentFolderList)
                     .toStringList()
                     .contains(QDir::toNativeSeparators(chosen.dir.path())));
        const QString output = mainOutput(*window);
        QVERIFY(output.contains("1 photo(s) and 1 folder(s) chosen together"));
        QVERIFY(output.contains("/nonexistent/z.jpg does not exist"));
        QCOMPARE(orientationOf(chosen.other), quint16(6));
    }

    // The two moments at which a later start can meet the first window: before its run has begun,
    // and after the run, when the window is about to close.
    void laterStartsJoinTheFirstWindow_data()
    {
        QTest::addColumn<bool>("afterTheFirstPhoto");
        QTest::newRow("while the window waits to begin") << false;
        QTest::newRow("during the countdown to closing") << true;
    }

    void laterStartsJoinTheFirstWindow()
    {
        QFETCH(bool, afterTheFirstPhoto);
        Chosen chosen;
        Starts starts;
        auto first = starts.start({chosen.a});
        QVERIFY(first->waitForStarted());
        // A second start made before the socket exists would find no one to hand its photos to and
        // become a first window itself.
        QTRY_VERIFY_WITH_TIMEOUT(starts.listening(), 10000);
        // Once the photo is upright, another 1.5 seconds let the run end and the countdown begin.
        if (afterTheFirstPhoto) {
            QTRY_COMPARE_WITH_TIMEOUT(orientationOf(chosen.a), quint16(1), 20000);
            QTest::qWait(1500);
        }
        auto second = starts.start({chosen.sub, chosen.other});
        // It hands its photos over and ends at once: it opens no window of
        // its own, which would count down ten seconds.
        QVERIFY2(second->waitForFinished(8000), "the second start opened a window of its own");
        QCOMPARE(second->exitCode(), 0);
        // The first window must have outlived the handover, or the photos would have no one to
        // turn them.
        QCOMPARE(first->state(), QProcess::Running);
        QElapsedTimer sinceHandedOver;
        sinceHandedOver.start();
        // The first window closes itself after all of them, its ten seconds'
        // countdown counted from the end of their run.
        QVERIFY2(first->waitForFinished(60000), "the window did not close itself");
        // Had the old countdown gone on, at most about 8.5 of its ten seconds would have been left
        // in the second row, so more than 9.5 shows that it began anew. The half second covers the
        // time between the handover and the start of this timer.
        QVERIFY2(sinceHandedOver.elapsed() > 9500, "the window closed during the run it took on");
        QCOMPARE(first->exitCode(), 0);
        for (const QString &path : {chosen.a, chosen.c, chosen.d, chosen.other})
            QCOMPARE(orientationOf(path), quint16(1));
    }

    void leftoverSocketDoesNotKeepAStartFromListening()
    {
        QTemporaryDir runtime;
        const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
        // Has to come before socketName is asked, as the name is built from this variable; the
        // check of its beginning confirms it.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const QString name = StartHandoff::socketName("key");
        QVERIFY(name.startsWith(runtime.path()));
        // The socket of a window that crashed: there, but no one listens.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // Cleared first, so that the bytes after the path are zero when the whole structure is
        // passed to bind.
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Cuts the name to the size of the field and ends it with a zero. The runtime folder's
        // path must be short enough to fit, or the socket would get another name than the one
        // tested.
        qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
        // Creates the socket's file, which stays in the folder when the descriptor is closed. As
        // listen is not called, a connection to it is refused.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);

        StartHandoff handoff("key");
        // False means that no one took the path over, so this start has to be the one that
        // listens.
        QVERIFY(!handoff.handOverOrListen({"/p/a.jpg"}));
        QLocalSocket later;
        // Connecting under the very same name shows that the leftover file gave way to a socket
        // that answers.
        later.connectToServer(name);
        QVERIFY(later.waitForConnected(2000));
        qputenv("XDG_RUNTIME_DIR", before);
    }
};

TILTMEND_TEST_MAIN(SelectionTest)
#include "tst_selection.moc"

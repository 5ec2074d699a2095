// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: parsing of the destination, and the built program's exit
// codes and settings writes.

#include <QCommandLineParser>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "session/commandline.h"
#include "session/startupoptions.h"
#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/testapp.h"
#include "ui/startup.h"

// Checks the command line from two sides. In process, argument lists go through a parser set up by
// setUpCommandLine(), and readStartupOptions() turns the result into the fields that are compared.
// From outside, the built program runs as a child process and is judged by its exit code, its
// output and the settings file it leaves. Children started by startProgram() keep their settings
// under the shared temporary directory `config`, so slots that look at optionsFile() delete it
// first, as the result of an earlier run would still be there.
class CommandLineTest : public QObject
{
    Q_OBJECT

    QTemporaryDir config;

    /// Without `display`, as on a server: no display and no platform asked for.
    QProcess *startProgram(const QStringList &arguments, bool display = true)
    {
        // Owned by the test object, so callers never delete it. It comes back as soon as the start
        // is requested: callers wait for it to start or finish before they look at it.
        auto *process = new QProcess(this);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // Both display variables go in either case. With `display` the offscreen platform takes
        // their place, so no window system is needed on the machine that runs the tests.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        if (display)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        else
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // Has to come before start(), which hands the environment to the child.
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(TILTMEND_EXE), arguments);
        return process;
    }

    // Must match where the program really writes. exitCodes() only checks that nothing is there
    // and would pass with a wrong path; forceIsKeptForLaterStarts() waits for a value to appear in
    // it and so proves the path right.
    QString optionsFile() const { return config.path() + QStringLiteral("/Korvello/Tiltmend.ini"); }

private slots:
    void forceIsStoredButNotByADryRun_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("stored");
        QTest::newRow("-f") << QStringList{"-f"} << true;
        QTest::newRow("--dry-run -f") << QStringList{"--dry-run", "-f"} << false;
    }

    void forceIsStoredButNotByADryRun()
    {
        QFETCH(QStringList, arguments);
        // The first row leaves the key stored, and the second has to find it absent.
        clearStores();
        QCommandLineParser parser;
        setUpCommandLine(parser);
        // The parser takes the first entry for the program's name, hence the extra "tiltmend".
        // parse() only reports an error, where process() would end the test program itself.
        QVERIFY(parser.parse(QStringList{"tiltmend"} + arguments));
        recordForceOption(readStartupOptions(parser));
        QTEST(OptionsStore().contains(SettingsKeys::perfect), "stored");
    }

    void destination_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("watchApart");

        const QString dir = QDir::tempPath();
        // Static because destination() runs after this function has returned; a local directory
        // would already be deleted by then, and its paths would no longer be folders.
        static QTemporaryDir tree;
        QDir(tree.path()).mkpath("photos/two");
        QDir(tree.path()).mkpath("other");
        const QString photos = tree.filePath("photos");
        QTest::newRow("none") << QStringList{} << QString() << QString() << false << false << false;
        QTest::newRow("folder") << QStringList{dir} << dir << QString() << false << false << false;
        // A path that is no existing folder is passed on as the file, and the folder stays empty.
        QTest::newRow("missing path") << QStringList{"/no/such/thing.jpg"} << QString()
                                      << "/no/such/thing.jpg" << false << false << false;
        QTest::newRow("second argument ignored") << QStringList{"/no/such.jpg", dir} << QString()
                                                 << "/no/such.jpg" << false << false << false;
        // Short options may be joined, so "-wf" has to set both watch and force.
        QTest::newRow("combined flags")
            << QStringList{"-wf", dir} << dir << QString() << true << true << false;
        QTest::newRow("pause accepted")
            << QStringList{"-p", "--watch"} << QString() << QString() << true << false << false;
        // Several paths to watch: the folder that holds them all, given among them.
        QTest::newRow("watch a folder and one within")
            << QStringList{"-w", photos, tree.filePath("photos/two")} << photos << QString() << true
            << false << false;
        QTest::newRow("watch a folder within first")
            << QStringList{"-w", tree.filePath("photos/two"), photos} << photos << QString() << true
            << false << false;
        // Neither folder holds the other, so there is no single one to watch: the first is kept as
        // the folder, watch is dropped and watchApart records why.
        QTest::newRow("watch folders apart") << QStringList{"-w", photos, tree.filePath("other")}
                                             << photos << QString() << false << false << true;
    }

    void destination()
    {
        QFETCH(QStringList, arguments);
        QCommandLineParser parser;
        setUpCommandLine(parser);
        QVERIFY(parser.parse(QStringList{"tiltmend"} + arguments));
        const StartupOptions options = readStartupOptions(parser);
        QTEST(options.startFolder, "folder");
        QTEST(options.startFile, "file");
        QTEST(options.watch, "watch");
        QTEST(options.force, "force");
        QTEST(options.watchApart, "watchApart");
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed");

        QTest::newRow("help") << QStringList{"--help"} << 0
                              << "Keep watching directory and rotate all new files";
        QTest::newRow("short help") << QStringList{"-h"} << 0 << "The folder to rotate photos in";
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << "Unknown option 'bogus'";
        // After a single dash each letter is an option of its own: "-watch" is read as w, a, t, c,
        // h. The w is known, so the a is the first to be refused.
        QTest::newRow("one dash long name") << QStringList{"-watch"} << 1 << "Unknown option 'a'";
        // The -f is valid here, but the unknown option beside it must keep it from being stored;
        // exitCodes() checks for that at its end.
        QTest::newRow("force with error")
            << QStringList{"-f", "--settimestamp"} << 1 << "Unknown option 'settimestamp'";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "Tiltmend 3.02\n";
        QTest::newRow("console version")
            << QStringList{"-c", "--version"} << 0 << "Tiltmend 3.02\n";
        QTest::newRow("usage: destination optional, maybe a photo")
            << QStringList{"--help"} << 0 << "[options] [FOLDER|PHOTO...]";
        QTest::newRow("plain start without a display")
            << QStringList{} << 2
            << "tiltmend: no display to show the window on; tiltmend --console FOLDER runs "
               "without one (tiltmend --help lists the options)\n";
    }

    void manualPageListsEveryOption()
    {
        const QString page = manualPage();
        for (const CommandLineEntry &entry : commandLineEntries()) {
            // The page is roff source, where a hyphen is written "\-", so "dry-run" is looked for
            // as "\-\-dry\-run". The last of an entry's names is taken as the long one; it either
            // opens the bold line or follows a shorter name and a comma.
            const QString longName =
                "\\-\\-" + QString(entry.names.last()).replace(QLatin1Char('-'), "\\-");
            QVERIFY2(page.contains(".B " + longName) || page.contains(", " + longName),
                     qPrintable(entry.names.last()));
            QVERIFY2(page.contains(QString(entry.description).replace('-', "\\-")),
                     entry.description);
        }
        QVERIFY(page.startsWith(".TH TILTMEND 1"));
    }

    void exitCodes()
    {
        QFETCH(QStringList, arguments);
        QFile::remove(optionsFile());
        // No row gets a display, so help, version and error messages have to work without one as
        // well.
        QProcess *process = startProgram(arguments, false);
        QVERIFY(process->waitForFinished(20000));
        // Compared before the exit code, which means nothing after a crash.
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QTEST(process->exitCode(), "exitCode");
        // Both channels are joined, so a row need not say which of them its text is printed on.
        const QString output = QString::fromLocal8Bit(process->readAllStandardOutput() +
                                                      process->readAllStandardError());
        QFETCH(QString, printed);
        QVERIFY2(output.contains(printed), qPrintable(output));
        QVERIFY2(!QFile::exists(optionsFile()), "a refused command line wrote settings");
    }

    /// The program copied without the window program and the image reader
    /// module beside it says so, rather than take a photo it cannot read for upright.
    void programWithoutItsPartsSaysWhatIsMissing()
    {
        QTemporaryDir dir;
        const QString lone = dir.filePath("tiltmend");
        // Only the executable is copied, permissions included, so it can run but finds none of its
        // companions beside it.
        QVERIFY(QFile::copy(QStringLiteral(TILTMEND_EXE), lone));
        QVERIFY(QDir(dir.path()).mkdir("photos"));
        writeFile(dir.filePath("photos/plain.jpg"), encodeJpeg(quarterPattern(16, 8)));

        QProcess window;
        window.start(lone, QStringList());
        QVERIFY(window.waitForFinished(20000));
        QCOMPARE(window.exitCode(), 2);
        QVERIFY2(window.readAllStandardError().contains("the window could not be started"),
                 "no word of the missing window program");

        QProcess console;
        console.setProcessChannelMode(QProcess::MergedChannels);
        console.start(lone, {"--console", "--dry-run", dir.filePath("photos")});
        QVERIFY(console.waitForFinished(20000));
        const QString said = QString::fromUtf8(console.readAll());
        // Both names are needed: the part that is missing and the photo that could not be read
        // because of it.
        QVERIFY2(said.contains("tiltmend-imagereader") && said.contains("plain.jpg"),
                 qPrintable(said));
    }

    void forceIsKeptForLaterStarts()
    {
        QFile::remove(optionsFile());
        QProcess *process = startProgram({QStringLiteral("-f")});
        QVERIFY(process->waitForStarted());
        // Each try opens the file anew, so it sees what the child has written since the last one.
        QTRY_VERIFY_WITH_TIMEOUT(
            QSettings(optionsFile(), QSettings::IniFormat).value("perfect").toBool(), 15000);
        // The value has been seen by now, so storing it does not depend on the program being
        // closed in an orderly way.
        process->kill();
        process->waitForFinished();
    }
};

TILTMEND_TEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"

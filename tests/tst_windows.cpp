// SPDX-License-Identifier: GPL-3.0-or-later
// What differs on Windows, run on the Windows build: the tools beside the
// program, the photo lock, names the ANSI code page cannot hold, photos held open
// by another program, the stores, photos chosen together in Explorer, display
// scaling and the console twin from cmd.exe (the installer has a suite of its own).

#include <windows.h>

#include <QCommandLineParser>
#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/photoclaim.h"
#include "engine/toolrunner.h"
#include "session/commandline.h"
#include "session/startupoptions.h"
#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/windowsprograms.h"
#include "ui/starthandoff.h"
#include "ui/startup.h"

namespace {

// Derived from the path of the window program, so both programs come from the same build folder.
const QString consoleTwin = QFileInfo(TILTMEND_EXE).dir().filePath("Tiltmend-console.exe");

// Paths are relative to the folder and sorted, so a whole listing can be compared in one step.
// Hidden files are included so that a hidden leftover of a run shows up as well.
QStringList filesBelow(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Asks the system's own reg tool, so the check does not depend on QSettings reading back what
// QSettings wrote. The /s switch includes subkeys. A missing key gives an empty string, because
// reg reports it on the error stream.
QString regQuery(const QString &key)
{
    QProcess reg;
    reg.start(QStringLiteral("reg"), {QStringLiteral("query"), key, QStringLiteral("/s")});
    reg.waitForFinished(30000);
    return QString::fromLocal8Bit(reg.readAllStandardOutput());
}

} // namespace

// Checks the Windows behaviour at two levels: some tests call the engine's functions and classes
// directly, others start the console twin or the window program as a process and judge it by exit
// code, output and the files left on disk. In the console runs, 0 means every photo was turned and
// 1 that at least one was not. Stores are cleared before each test, so options never carry over.
// One test starts this very executable again, because display scaling has to be in place before a
// process begins.
class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void toolsAreLookedForBesideTheProgram()
    {
        const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
        bool found = false;
        // The path is returned whether or not the file exists; only the flag tells the two cases
        // apart.
        QCOMPARE(locateTool("jpegtran", &found), folder + "\\jpegtran.exe");
        QVERIFY(found);
        QCOMPARE(locateTool("no-such-tool", &found), folder + "\\no-such-tool.exe");
        QVERIFY(!found);
    }

    void missingToolIsNamedByItsWindowsPath()
    {
        // The console twin in a folder of its own, with its libraries and without jpegtran.exe.
        QTemporaryDir program;
        const QDir built(QCoreApplication::applicationDirPath());
        // Subfolders are searched as well, because Qt loads its plugins from folders beside the
        // program.
        QDirIterator it(built.path(), {"*.dll"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = built.relativeFilePath(it.next());
            // For platforms/x.dll this makes the platforms folder. For a library at the top the
            // path is ".", which already exists.
            QDir(program.path()).mkpath(QFileInfo(file).path());
            QVERIFY(QFile::copy(built.filePath(file), program.filePath(file)));
        }
        QVERIFY(QFile::copy(consoleTwin, program.filePath("Tiltmend-console.exe")));
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        const QByteArray before = readFile(photo);

        const Finished run = runProgram(program.filePath("Tiltmend-console.exe"), {dir.path()});
        QCOMPARE(run.exitCode, 1);
        // The message must name the place where the tool was looked for, with backslashes and the
        // .exe ending.
        const QString expected = QDir::toNativeSeparators(program.filePath("jpegtran.exe"));
        QVERIFY2(run.out.contains("Couldn't find " + expected), qPrintable(run.out));
        QCOMPARE(readFile(photo), before);
    }

    void claimsExcludeEachOtherAndSeeChanges()
    {
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("a.jpg", 6);
        PhotoClaim first(photo);
        QCOMPARE(first.status(), PhotoClaim::Status::Claimed);
        // A second claim on the same photo, made while the first is still alive, must be turned
        // away.
        QCOMPARE(PhotoClaim(photo).status(), PhotoClaim::Status::Busy);
        // The lock leaves the photo's bytes readable, as jpegtran must read them.
        QCOMPARE(readFile(photo).left(2), QByteArray("\xFF\xD8", 2));
        QVERIFY(first.unchanged());
        // The claim does not stop other writers; it notices them. One appended byte is enough for
        // unchanged() to answer false.
        QFile file(photo);
        QVERIFY(file.open(QIODevice::Append));
        file.write("x");
        file.close();
        QVERIFY(!first.unchanged());
    }

    // Each row sets a different one of the three locale variables, so each is shown to be obeyed
    // on its own. The C locale gives the English text.
    void consoleTwinSpeaksTheAskedLanguage_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << "LANG"
                                << "de_DE.UTF-8"
                                << "1 Bild erfolgreich gedreht.";
        QTest::newRow("Spanish") << "LC_MESSAGES"
                                 << "es_ES"
                                 << "1 imagen se giró correctamente.";
        QTest::newRow("C") << "LC_ALL"
                           << "C"
                           << "1 image(s) were successfully rotated.";
    }

    void consoleTwinSpeaksTheAskedLanguage()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        PhotoTree(dir.path()).add("a.jpg", 6);
        QProcessEnvironment language;
        // All three are cleared before the one under test is set. In the other order the loop
        // would wipe it, and without the loop an LC_ALL from the machine would outrank a row that
        // sets LANG.
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
            language.insert(name, QString()); // unset, as Windows has them
        language.insert(variable, value);
        const Finished run = runProgram(consoleTwin, {dir.path()}, language);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(expected), qPrintable(run.out));
    }

    void nameTheCodePageCannotHoldIsTurnedThroughACopy()
    {
        // A Japanese code page such as 932 can hold these characters, so no detour through a copy
        // would be needed there.
        if (GetACP() != 1252)
            QSKIP("needs the Western code page, which cannot hold the name");
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add(QStringLiteral("写真 6.jpg"), 6);
        // Its turn trims edges: the line names the photo, not the copy.
        const QString trimmed = dir.filePath(QStringLiteral("写真 7.jpg"));
        // Both 40 and 24 are multiples of 8 but not of 16, so with 16-pixel JPEG blocks a partial
        // block remains at the edge, which a lossless turn cannot move.
        writeFile(trimmed, encodeJpeg(quarterPattern(40, 24), cameraExifSegment(6), 80));
        // Listed before the run, so leftovers of earlier runs in the shared temporary folder do
        // not count against this one.
        const QStringList tempBefore = filesBelow(QDir::tempPath(), "Tiltmend_*");

        const Finished run = runProgram(consoleTwin, {dir.path()});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains("renaming file temporarily to"), qPrintable(run.out));
        // The command as it is started here.
        QVERIFY2(run.out.contains("To take it back: Tiltmend-console.exe --undo "),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains(QDir::toNativeSeparators(trimmed) + ": trimmed"),
                 qPrintable(run.out));
        QVERIFY(isTurnedUpright(photo));
        // Only the two photos may remain: no copy under a temporary name, and no photo lost.
        QCOMPARE(filesBelow(dir.path()),
                 (QStringList{QStringLiteral("写真 6.jpg"), QStringLiteral("写真 7.jpg")}));
        QCOMPARE(filesBelow(QDir::tempPath(), "Tiltmend_*"), tempBefore);

        // Every photo the run changed is in its journal, whatever way it was turned.
        const Finished runs = runProgram(consoleTwin, {"--runs"});
        // The first line describes the run just made. Its count of 2 covers both photos, although
        // they were turned through copies.
        QVERIFY2(runs.out.section('\n', 0, 0).contains("2 photo(s)"), qPrintable(runs.out));
        const Finished undone = runProgram(consoleTwin, {"--undo-last"});
        QVERIFY2(undone.out.contains(QDir::toNativeSeparators(photo)), qPrintable(undone.out));
        QVERIFY(!isTurnedUpright(photo));
    }

    void photoHeldOpenWithoutDeleteSharingIsLeftWhole()
    {
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("held.jpg", 6);
        const QByteArray before = readFile(photo);
        // Sharing only for reading lets the run open and read the photo, but Windows refuses to
        // replace, rename or delete it while this handle is open.
        const HANDLE held =
            CreateFileW(reinterpret_cast<const wchar_t *>(photo.utf16()), GENERIC_READ,
                        FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const Finished run = runProgram(consoleTwin, {dir.path()});
        // Closed before the checks, because a failing check returns at once and would leave the
        // photo open, so the temporary folder could not be removed.
        CloseHandle(held);

        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("is open in another program"), qPrintable(run.out));
        QCOMPARE(readFile(photo), before);
        // The result that could not be put in place must not stay behind next to the photo.
        QCOMPARE(filesBelow(dir.path()), QStringList{"held.jpg"});
    }

    void photoChangedByItsHolderIsNotReplaced()
    {
        QTemporaryDir dir;
        const QString photo = PhotoTree(dir.path()).add("edited.jpg", 6);
        // This holder can write as well as read, while others are still allowed only to read. That
        // makes it possible to change the photo in the middle of the run.
        const HANDLE held = CreateFileW(reinterpret_cast<const wchar_t *>(photo.utf16()),
                                        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // Started without waiting for its end, unlike the other console runs, because the test has
        // to act while the program is at work.
        QProcess program;
        program.start(consoleTwin, {dir.path()});
        // While the run waits for the holder to let go, the holder saves a change.
        QTest::qWait(2500);
        // Moves to the end so that the byte is appended; at the start it would overwrite the JPEG
        // marker.
        SetFilePointer(held, 0, nullptr, FILE_END);
        DWORD written = 0;
        QVERIFY(WriteFile(held, "x", 1, &written, nullptr));
        CloseHandle(held);
        QVERIFY(program.waitForFinished(60000));

        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 1);
        QVERIFY2(out.contains("changed while it was being turned"), qPrintable(out));
        // The holder's byte is still there, so its version won over the turned one.
        QVERIFY(readFile(photo).endsWith('x'));
        QCOMPARE(filesBelow(dir.path()), QStringList{"edited.jpg"});
    }

    void consoleTwinFromCmdReportsAndFails()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString good = tree.add("good.jpg", 6);
        // Large enough that two thirds of it hold the whole header and part of the image.
        QImage noise(320, 240, QImage::Format_RGB32);
        // A noisy picture compresses badly, so its image data far outweighs the header and a cut
        // at two thirds falls inside that data.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, x % 256));
        const QByteArray whole = encodeJpeg(noise, cameraExifSegment(6));
        writeFile(dir.filePath("cut.jpg"), whole.left(whole.size() * 2 / 3));

        // With /c, cmd runs the one command and passes its exit code on, so the 1 checked below is
        // the program's own.
        const Finished run =
            runProgram(QStringLiteral("cmd"), {"/c", QDir::toNativeSeparators(consoleTwin),
                                               QDir::toNativeSeparators(dir.path())});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.out.contains("Rotating " + QDir::toNativeSeparators(good)) ||
                     run.out.contains("good.jpg"),
                 qPrintable(run.out));
        QVERIFY2(run.out.contains("is incomplete or damaged"), qPrintable(run.out));
        // The damaged neighbour makes the whole run report failure, yet the good photo is still
        // turned.
        QVERIFY(isTurnedUpright(good));
        // Every path a line names is a Windows path.
        QVERIFY2(run.out.contains(QDir::toNativeSeparators(dir.filePath("cut.jpg"))),
                 qPrintable(run.out));
        // QTemporaryDir gives its path with forward slashes, so finding it in this form would mean
        // that some line skipped the conversion.
        QVERIFY2(!run.out.contains(dir.path()), qPrintable(run.out));
    }

    void firstStartWritesTheStores()
    {
        const QString ini = QDir(qEnvironmentVariable("APPDATA")).filePath("Korvello/Tiltmend.ini");
        // With the old file gone, a size above zero can only come from the start below.
        QFile::remove(ini);
        QProcess program;
        program.setProcessEnvironment(windowsEnvironment());
        program.start(TILTMEND_EXE, QStringList());
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ini).size() > 0, 30000);
        // A first write to the file does not mean the window has finished starting, so it gets
        // another second before being asked to close.
        QTest::qWait(1000);
        program.terminate(); // closes the window, as its close button does
        QVERIFY(program.waitForFinished(30000));

        QSettings options(ini, QSettings::IniFormat);
        QStringList keys = options.allKeys();
        keys.sort();
        // Exactly these two options belong in the file. The window's geometry and state are looked
        // for in the registry instead.
        QCOMPARE(keys, (QStringList{"setFileToExifTimestamp", "trim"}));
        const QString layout = regQuery("HKCU\\Software\\Korvello\\Tiltmend");
        QVERIFY2(layout.contains(SettingsKeys::windowGeometry) &&
                     layout.contains(SettingsKeys::windowState),
                 qPrintable(layout));
    }

    void photosChosenTogetherMakeOneWindow()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString a = tree.add("a.jpg", 6);
        const QString b = tree.add("b.jpg", 8);
        // Makes the first process end by itself after turning, which the wait for it further down
        // depends on.
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        // Explorer starts a process for each photo chosen.
        QProcess first;
        first.setProcessEnvironment(windowsEnvironment());
        first.start(TILTMEND_EXE, {QDir::toNativeSeparators(a)});
        QVERIFY(first.waitForStarted());
        QCommandLineParser parser;
        setUpCommandLine(parser);
        // Only a program name and no options. The key from this must equal that of a start with a
        // photo, or the pipe name would not match and the wait below would time out.
        parser.parse({"Tiltmend.exe"});
        const QString pipe = StartHandoff::socketName(startKey(parser));
        // Tries until the first process accepts a connection. A second start before that would
        // find nobody to hand its photo to and would open its own window. Each attempt uses a
        // fresh socket.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QLocalSocket probe;
                probe.connectToServer(pipe);
                return probe.waitForConnected(500);
            }(),
            30000);
        QProcess second;
        second.setProcessEnvironment(windowsEnvironment());
        second.start(TILTMEND_EXE, {QDir::toNativeSeparators(b)});
        // Ending quickly shows that the second process passed its photo on; the turning is left to
        // the first.
        QVERIFY2(second.waitForFinished(15000), "the second start opened a window of its own");
        QCOMPARE(second.exitCode(), 0);
        QVERIFY2(first.waitForFinished(90000), "the window did not close itself");
        QCOMPARE(first.exitCode(), 0);
        QVERIFY(isTurnedUpright(a));
        // This photo was given to the second process, so its turn proves the handover worked.
        QVERIFY(isTurnedUpright(b));
    }

    void windowFollowsTheDisplayScaling_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("150 %") << 144;
        QTest::newRow("200 %") << 192;
    }

    void windowFollowsTheDisplayScaling()
    {
        QFETCH(int, dpi);
        // This is the user's real desktop setting, so the old value is kept and has to be put back
        // whatever the outcome.
        QSettings desktop("HKEY_CURRENT_USER\\Control Panel\\Desktop", QSettings::NativeFormat);
        const QVariant before = desktop.value("LogPixels");
        desktop.setValue("LogPixels", dpi);
        // Writes the value to the registry now, before the child process starts and reads it.
        desktop.sync();
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "windows");
        // 96 dpi is a scale of 1, so 144 gives 1.5 and 192 gives 2. The variable also tells the
        // child that it was started for this purpose.
        env.insert("TILTMEND_EXPECTED_SCALE", QString::number(dpi / 96.0));
        probe.setProcessEnvironment(env);
        QTemporaryDir dir;
        const QString report = QDir::toNativeSeparators(dir.filePath("report.txt"));
        // Runs this executable again with one test function only, and -o sends its log to a text
        // file that can be read afterwards.
        probe.start(QCoreApplication::applicationFilePath(),
                    {"windowIsDrawnAtTheDisplayScale", "-o", report + ",txt"});
        // The result is stored, not checked here: a failing check would return before the setting
        // is restored.
        const bool ended = probe.waitForFinished(60000);
        // A value that did not exist before is removed again, so the desktop goes back to having
        // none.
        before.isValid() ? desktop.setValue("LogPixels", before) : desktop.remove("LogPixels");
        QVERIFY(ended);
        const QByteArray text = readFile(report);
        // The exit code alone is not enough, since a skipped test also ends with 0. The PASS line
        // shows that the function really ran.
        QVERIFY2(probe.exitCode() == 0 &&
                     text.contains("PASS   : WindowsTest::windowIsDrawnAtTheDisplayScale()"),
                 text.constData());
    }

    /// Run by the test above in a process of its own, started at that scaling.
    void windowIsDrawnAtTheDisplayScale()
    {
        const QString expected = qEnvironmentVariable("TILTMEND_EXPECTED_SCALE");
        // In an ordinary run of the suite the variable is not set, and the scale of the machine is
        // unknown.
        if (expected.isEmpty())
            QSKIP("started by windowFollowsTheDisplayScaling");
        auto window = makeWindow();
        restoreWindowLayout(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->devicePixelRatioF(), expected.toDouble());
        // Within the screen, its taskbar excluded, at any scaling.
        QString where;
        QVERIFY2(liesWithinItsScreen(*window, &where), qPrintable(where));
        // Drawn at the display's own resolution, not enlarged from a smaller picture.
        const QPixmap drawn = window->grab();
        // The grabbed picture is measured in device pixels and the window in logical ones: a
        // window 800 wide at 1.5 must give 1200.
        QCOMPARE(drawn.width(), qRound(window->width() * expected.toDouble()));
    }
};

// Written out in place of the usual test macro, because scaling has to be switched on first. The
// arguments are passed on, which is how the scaling test selects a single function and a log file.
int main(int argc, char **argv)
{
    enableHighDpiScaling(); // as the program does, before the application exists
    WindowsTest test;
    return runTiltmendTest(argc, argv, &test);
}
#include "tst_windows.moc"

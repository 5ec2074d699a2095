// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop install on a desktop of its own (a temporary home and system
// folder): it never becomes the program that opens photos or folders, it stays
// offered for them, and opening a photo with it turns nothing.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"

// Runs the install script in a throwaway home and asks the desktop's own tools what it changed.
// Each test gets a fresh `desk` folder from init(), and environment() points the home and the XDG
// folders into it, so the script, xdg-mime and the opened program see only that desktop. One test
// sets up other programs first and compares the defaults before the install, after it and after
// the uninstall. The other starts the installed entry's command on a photo and compares the
// photo's bytes.
class DesktopTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> desk;

    QString home() const { return desk->filePath("home"); }
    QString systemApplications() const { return desk->filePath("system/applications"); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // xdg-mime picks its method by the desktop it finds in these variables, and
        // XDG_CONFIG_DIRS could bring in the real system's choices. Without them the answers do
        // not depend on the machine.
        for (const char *name :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "KDE_SESSION_VERSION",
              "GNOME_DESKTOP_SESSION_ID", "XDG_MENU_PREFIX", "XDG_CONFIG_DIRS"})
            env.remove(name);
        env.insert("HOME", home());
        env.insert("XDG_CONFIG_HOME", home() + "/.config");
        env.insert("XDG_DATA_HOME", home() + "/.local/share");
        // Replaces the usual list of system folders, so programs installed on the real machine are
        // not candidates.
        env.insert("XDG_DATA_DIRS", desk->filePath("system"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return env;
    }

    // A failing command ends the whole test program through qFatal(), because this helper returns
    // a value and a QVERIFY here could not stop its caller. The output is trimmed so that it can
    // be compared without its newline.
    QString run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(300000) || process.exitCode() != 0)
            qFatal("%s failed: %s", qPrintable(program),
                   process.readAllStandardError().constData());
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    }

    // The order is photo first and folder second, which the expected lists follow.
    QStringList defaults()
    {
        return {run("xdg-mime", {"query", "default", "image/jpeg"}),
                run("xdg-mime", {"query", "default", "inode/directory"})};
    }

    void install(const QStringList &more = QStringList())
    {
        run("bash", QStringList{TILTMEND_SOURCE "/scripts/install.sh", "--user"} + more);
    }

    // Adds a program to the system folder, and not to the home, so that it is there independently
    // of what the user install writes.
    void addProgram(const QString &id, const QString &mimeTypes)
    {
        QDir().mkpath(systemApplications());
        // arg() replaces numbered places only, so the %f that a desktop entry needs is left as it
        // is.
        writeFile(systemApplications() + "/" + id,
                  QString("[Desktop Entry]\nType=Application\nName=%1\nExec=true %f\n"
                          "MimeType=%2\n")
                      .arg(id, mimeTypes)
                      .toUtf8());
        // Rebuilds the cache that links file types to programs; the new entry would not be found
        // by type without it.
        run("update-desktop-database", {systemApplications()});
    }

private slots:
    void init()
    {
        // Replacing the pointer removes the folder of the test before, with everything that was
        // installed in it.
        desk = std::make_unique<QTemporaryDir>();
        QDir().mkpath(home() + "/.config");
    }

    void installNeverTakesOver_data()
    {
        QTest::addColumn<bool>("chosenByTheUser");
        QTest::newRow("the only programs for them") << false;
        QTest::newRow("chosen by the user") << true;
    }

    // Runs once with defaults that follow only from which programs exist, and once with defaults
    // written down by the user. The first is the delicate case, since a newly installed program
    // could win there without anyone choosing it.
    void installNeverTakesOver()
    {
        QFETCH(bool, chosenByTheUser);
        addProgram("viewer.desktop", "image/jpeg;image/png;");
        addProgram("files.desktop", "inode/directory;");
        if (chosenByTheUser)
            writeFile(home() + "/.config/mimeapps.list",
                      "[Default Applications]\nimage/jpeg=viewer.desktop\n"
                      "inode/directory=files.desktop\n");
        const QStringList before = defaults();
        // Makes sure that the other two programs are the defaults to begin with; otherwise equal
        // answers later would prove nothing.
        QCOMPARE(before, (QStringList{"viewer.desktop", "files.desktop"}));

        install();
        QCOMPARE(defaults(), before);
        // Still offered in "Open With" for both.
        const QString cache =
            QString::fromUtf8(readFile(home() + "/.local/share/applications/mimeinfo.cache"));
        // The dot in the pattern does not cross a line end, so the entry has to be listed on the
        // line of this very type.
        QVERIFY2(cache.contains(QRegularExpression("image/jpeg=.*tiltmend\\.desktop")),
                 qPrintable(cache));
        QVERIFY(cache.contains(QRegularExpression("inode/directory=.*tiltmend\\.desktop")));

        install({"--uninstall"});
        QCOMPARE(defaults(), before);
        // Neither the install nor the uninstall may leave a list of defaults in the data folder.
        QVERIFY(!QFileInfo::exists(home() + "/.local/share/applications/mimeapps.list"));
    }

    void openingAPhotoNeverTurnsIt()
    {
        install();
        // No other program for photos exists on this desktop, so this one is the answer and a
        // double click would open the photo with it.
        QCOMPARE(run("xdg-mime", {"query", "default", "image/jpeg"}),
                 QStringLiteral("tiltmend.desktop"));
        PhotoTree tree(desk->filePath("photos"));
        // The value 6 asks for a turn, so a program that acted on opening would change the file.
        const QString photo = tree.add("six.jpg", 6);
        const QByteArray bytes = readFile(photo);

        // As the desktop opens it: the entry's command with the photo for %f.
        const QString entry =
            QString::fromUtf8(readFile(home() + "/.local/share/applications/tiltmend.desktop"));
        const QRegularExpressionMatch exec =
            QRegularExpression("^Exec=(.*)$", QRegularExpression::MultilineOption).match(entry);
        QVERIFY(exec.hasMatch());
        QStringList command = exec.captured(1).split(' ');
        // Filled in after the split, so a path with spaces stays one argument.
        command.replaceInStrings("%f", photo);
        QProcess opened;
        opened.setProcessEnvironment(environment());
        // The second parameter is a reference to the list, so start() sees it without the
        // program's name whichever argument is evaluated first.
        opened.start(command.takeFirst(), command);
        QVERIFY(opened.waitForStarted());
        QTest::qWait(4000); // a turn would have come a second after the start
        // The opened program is ended by force, so its exit code says nothing and is not checked.
        opened.kill();
        opened.waitForFinished();
        QCOMPARE(readFile(photo), bytes);
        install({"--uninstall"});
    }
};

TILTMEND_TEST_MAIN(DesktopTest)
#include "tst_desktop.moc"

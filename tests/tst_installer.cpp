// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows installer and uninstaller, run as a user runs them: the entries
// they add and remove, the licence they show, and the question about the
// settings. Needs the installer (scripts/windows/build.sh makes it).

#include <windows.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/testapp.h"
#include "support/windowsprograms.h"

namespace {

const QStringList verbKeys = {
    "Directory",
    "SystemFileAssociations/.jpg",
    "SystemFileAssociations/.jpeg",
    "SystemFileAssociations/.jpe",
    "SystemFileAssociations/.jfif",
};

/// Starts `program` as Explorer does, through the shell: an installer that asks
/// for the highest rights available is refused by a plain CreateProcess.
Finished runThroughShell(const QString &program, const QStringList &arguments)
{
    return runProgram(
        QStringLiteral("cmd"),
        QStringList{"/c", "start", "/wait", "\"\"", QDir::toNativeSeparators(program)} + arguments);
}

QSettings userClasses()
{
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                     QSettings::NativeFormat);
}

bool isInAppsAndFeatures()
{
    return QSettings("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
                     QSettings::NativeFormat)
        .childGroups()
        .contains("Tiltmend");
}

/// A dialog of any program that holds a control of `controlClass` showing
/// `text`; null while there is none.
HWND dialogHolding(const wchar_t *controlClass, const wchar_t *text)
{
    HWND dialog = nullptr;
    while ((dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)))
        if (FindWindowExW(dialog, nullptr, controlClass, text))
            return dialog;
    return nullptr;
}

/// Clicks a button of another program's dialog, as a mouse click would; false
/// while the button is disabled.
bool clickButton(HWND dialog, const wchar_t *text)
{
    HWND button = FindWindowExW(dialog, nullptr, L"Button", text);
    if (!IsWindowEnabled(button))
        return false;
    return PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                        reinterpret_cast<LPARAM>(button));
}

/// The control of another program's dialog that has the keyboard focus.
HWND focusOf(HWND dialog)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

/// Ends the uninstallers still open when a test leaves them.
struct UninstallerWindowsClosed
{
    ~UninstallerWindowsClosed()
    {
        HWND dialog = nullptr;
        while ((dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr))) {
            wchar_t title[64] = {};
            GetWindowTextW(dialog, title, 64);
            if (!QString::fromWCharArray(title).startsWith("Tiltmend Uninstall"))
                continue;
            DWORD pid = 0;
            GetWindowThreadProcessId(dialog, &pid);
            HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
            TerminateProcess(process, 1);
            WaitForSingleObject(process, 10000);
            CloseHandle(process);
        }
    }
};

/// The uninstall command of the installed program, split into its parts.
QStringList uninstallCommand(const char *value)
{
    return QProcess::splitCommand(QSettings("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\"
                                            "CurrentVersion\\Uninstall\\Tiltmend",
                                            QSettings::NativeFormat)
                                      .value(value)
                                      .toString());
}

} // namespace

class InstallerTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void installerAddsEntriesThatTurnAndRemovesThem()
    {
        const QString setup = qEnvironmentVariable("TILTMEND_SETUP");
        if (!QFileInfo::exists(setup))
            QSKIP("the installer is not built");
        QCOMPARE(runThroughShell(setup, {"/S"}).exitCode, 0);

        const QString home = qEnvironmentVariable("LOCALAPPDATA") + "/Programs/Tiltmend";
        const QString expected = '"' + QDir::toNativeSeparators(home) + "\\Tiltmend.exe\" \"%1\"";
        for (const QString &key : verbKeys) {
            QCOMPARE(userClasses().value(key + "/shell/Tiltmend/Default").toString(),
                     QStringLiteral("Turn upright with Tiltmend"));
            QCOMPARE(userClasses().value(key + "/shell/Tiltmend/command/Default").toString(),
                     expected);
        }
        // Which programs open photos and folders stays as it was.
        QVERIFY(!userClasses().childGroups().contains(".jpg"));
        QVERIFY(isInAppsAndFeatures());
        const QString shortcut =
            QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) +
            "/Tiltmend.lnk";
        QVERIFY(QFileInfo::exists(shortcut));
        // The licence page's text is installed, and every licence it points at is there.
        const QString licence = QString::fromUtf8(readFile(home + "/licence.txt"));
        const QRegularExpression named(R"(licences\\[\w.-]+)");
        QVERIFY(licence.contains(named));
        for (auto it = named.globalMatch(licence); it.hasNext();) {
            const QString file = it.next().captured().replace('\\', '/');
            QVERIFY2(QFileInfo::exists(home + '/' + file), qPrintable(file));
        }

        // The folder's context-menu entry, as Explorer starts it.
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString photo = tree.add("a.jpg", 6);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        QStringList command =
            QProcess::splitCommand(userClasses()
                                       .value("Directory/shell/Tiltmend/command/Default")
                                       .toString()
                                       .replace("%1", QDir::toNativeSeparators(dir.path())));
        const Finished run = runProgram(command.takeFirst(), command);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(isTurnedUpright(photo));

        command = uninstallCommand("QuietUninstallString");
        QCOMPARE(runThroughShell(command.takeFirst(), command).exitCode, 0);
        // The uninstaller goes on from a copy of itself after its first process ends.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(home), 60000);
        for (const QString &key : verbKeys)
            QVERIFY2(!userClasses().contains(key + "/shell/Tiltmend/command/Default"),
                     qPrintable(key));
        QVERIFY(!userClasses().childGroups().contains("SystemFileAssociations"));
        QVERIFY(!isInAppsAndFeatures());
        QVERIFY(!QFileInfo::exists(shortcut));
        // The user's settings stay unless asked for.
        QVERIFY(OptionsStore().value(SettingsKeys::closeAppAfterContextMenuRotate).toBool());
    }

    /// Asked to remove the settings, the uninstaller takes the undo history with them.
    void uninstallerRemovesSettingsAndUndoHistoryWhenAsked()
    {
        const QString setup = qEnvironmentVariable("TILTMEND_SETUP");
        if (!QFileInfo::exists(setup))
            QSKIP("the installer is not built");
        QCOMPARE(runThroughShell(setup, {"/S"}).exitCode, 0);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);
        const QString journal =
            QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA")) + "/Tiltmend/journal";
        QVERIFY(QDir().mkpath(journal));
        writeFile(journal + "/20261214-000000-000-1-0000.jsonl", "{}\n");

        QStringList command = uninstallCommand("QuietUninstallString");
        QCOMPARE(runThroughShell(command.takeFirst(), command << "/RemoveSettings").exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!isInAppsAndFeatures(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(journal), 60000);
        QVERIFY(!OptionsStore().contains(SettingsKeys::closeAppAfterContextMenuRotate));
        // Its copy goes on a while: the next install waits until it has ended.
        QTRY_VERIFY_WITH_TIMEOUT(
            !QFileInfo::exists(qEnvironmentVariable("LOCALAPPDATA") + "/Programs/Tiltmend"), 60000);
    }

    /// The uninstaller as a user meets it: asked whether to remove the settings
    /// too, Enter keeps them.
    void uninstallerKeepsSettingsByDefault()
    {
        const QString setup = qEnvironmentVariable("TILTMEND_SETUP");
        if (!QFileInfo::exists(setup))
            QSKIP("the installer is not built");
        QCOMPARE(runThroughShell(setup, {"/S"}).exitCode, 0);
        OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, true);

        UninstallerWindowsClosed closed;
        QStringList command = uninstallCommand("UninstallString");
        const QString program = QDir::toNativeSeparators(command.takeFirst());
        QVERIFY(
            QProcess::startDetached("cmd", QStringList{"/c", "start", "\"\"", program} + command));
        HWND page = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((page = dialogHolding(L"Button", L"&Uninstall")), 60000);
        QVERIFY(clickButton(page, L"&Uninstall"));

        HWND box = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (box = dialogHolding(L"Static", L"Also remove your Tiltmend settings?")), 60000);
        // Enter answers with the button that has the focus.
        HWND answer = nullptr;
        QTRY_VERIFY((answer = focusOf(box)));
        QCOMPARE(GetDlgCtrlID(answer), IDNO);
        PostMessageW(answer, WM_KEYDOWN, VK_RETURN, 0);

        QTRY_VERIFY_WITH_TIMEOUT(clickButton(page, L"&Close"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!IsWindow(page), 60000);
        QVERIFY(!isInAppsAndFeatures());
        QVERIFY(OptionsStore().value(SettingsKeys::closeAppAfterContextMenuRotate).toBool());
    }
};

TILTMEND_TEST_MAIN(InstallerTest)
#include "tst_installer.moc"

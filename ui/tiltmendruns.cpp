// SPDX-License-Identifier: GPL-3.0-or-later
// The window's runs: over the current folder, what was chosen, one photo.

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "folders/watcherdescriptors.h"
#include "session/links.h"
#include "session/platformwords.h"
#include "session/startupoptions.h"
#include "settings/options.h"
#include "ui/about.h"
#include "ui/folderchooser.h"
#include "ui/helptexts.h"
#include "ui/outputpanes.h"
#include "ui/preferences.h"
#include "ui/previewpanel.h"
#include "ui/quitguard.h"
#include "ui/resultsfilter.h"
#include "ui/resultspanel.h"
#include "ui/runcontrols.h"
#include "ui/statusbarpanel.h"
#include "ui/themefollower.h"
#include "ui/tiltmend.h"
#include "ui/toggleswitch.h"
#include "ui/unattendedbanner.h"
#include "ui/undomenu.h"
#include "ui_tiltmend.h"

void Tiltmend::runChosenAfter(int ms)
{
    if (chosenDue)
        return;
    chosenDue = true;
    QTimer::singleShot(ms, this, [this] {
        chosenDue = false;
        if (chosen.isEmpty() || session.isRunning())
            return;
        const QStringList paths = std::exchange(chosen, QStringList());
        const QFileInfo first(paths.first());
        if (paths.size() == 1 && first.isDir()) {
            if (session.folder() != paths.first()) // a folder handed over by a later start
                setCurrentFolder(paths.first());
            rotateFilesInCurrentDirectory();
            return;
        }
        if (paths.size() == 1) {
            turnOnePhoto(paths.first(), Transform(), 1, true);
            return;
        }
        if (session.isWatching())
            setWatching(false); // a run of what was chosen, as for one photo
        // Shown for the names of the run, not stored: the user chose the paths, not it.
        setCurrentFolder(commonFolder(paths), false);
        session.runSelection(paths);
    });
}

void Tiltmend::setCurrentFolder(const QString &path, bool userChoice)
{
    preview->forget();
    session.setFolder(QDir::toNativeSeparators(path));
    if (!folders->show(path, userChoice)) {
        if (path.isEmpty()) {
            session.rewatch(); // no folder: nothing to watch either, as the status bar says
            setWatching(session.isWatching());
        } else {
            session.frame().folderMissing(path);
        }
        return;
    }
    session.rewatch();
    setWatching(session.isWatching());
    session.lookThroughFolder();
}

void Tiltmend::openWithoutTurning(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        session.frame().pathMissing(path);
        return;
    }
    setCurrentFolder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    if (!info.isFile())
        return;
    ui->leftdock->show();
    // The preview is scaled to its pane, which has its size only once the
    // window is laid out: the photo is selected and shown then.
    QTimer::singleShot(0, this, [this, file = info.absoluteFilePath()] {
        folders->selectInTree(file);
        preview->select(file);
    });
}

void Tiltmend::rotateFilesInCurrentDirectory()
{
    if (session.isRunning())
        return; // one run at a time
    const QString folder = session.folder();
    if (folder.isEmpty()) {
        appendOutput(tr("No folder is chosen: choose a folder to rotate its photos."));
        return;
    }
    if (!QFileInfo(folder).isDir()) {
        setCurrentFolder(folder); // says so, and locks what would start a run
        return;
    }
    session.runFolder();
}

void Tiltmend::turnOnePhoto(const QString &path, const Transform &byHand, quint16 orientationAfter,
                            bool unattended)
{
    if (session.isRunning())
        return;
    if (session.isWatching()) {
        makeWatcherDescriptorsNonBlocking();
        setWatching(false);
        appendOutput(tr("Turned off folder watching because manual rotating was triggered."));
    }
    session.turnPhoto(path, byHand, orientationAfter, unattended);
}

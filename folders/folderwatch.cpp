// Folder watching: photos dropped into the current folder are turned shortly
// after they arrive.

#include <QDirIterator>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "app/log.h"
#include "app/tiltmend.h"
#include "folders/foldersnapshot.h"
#include "ui/switchstyle.h"
#include "ui_tiltmend.h"

bool Tiltmend::getWatchFolderToggleValue()
{
    return ui->horizontalSlider->value() == ui->horizontalSlider->maximum();
}

void Tiltmend::setWatchFolderSetting(bool checked)
{
    QSlider *toggle = ui->horizontalSlider;
    toggle->setValue(checked ? toggle->maximum() : toggle->minimum());
    applySwitchStyle(toggle);
    if (!getWatchFolderToggleValue()) {
        statusBar()->clearMessage();
    } else if (watchedPaths.isEmpty()) {
        statusBar()->showMessage(tr("No folder selected for watching."));
    } else {
        const QString folder = ui->directoryComboBox->currentText();
        statusBar()->showMessage(tr("Watching for changes in %1").arg(folder));
        runWords().watching(folder);
    }
}

void Tiltmend::on_horizontalSlider_sliderPressed()
{
    setWatchFolderSetting(!getWatchFolderToggleValue());
}

void Tiltmend::on_horizontalSlider_actionTriggered(int value)
{
    Q_UNUSED(value)
    on_horizontalSlider_sliderPressed();
}

void Tiltmend::addWatchPath(const QString &path)
{
    if (watchedPaths.contains(path))
        return;
    watchedPaths.append(path);
    folderWatcher.addPath(path);
    watchedContents.insert(path, folderSnapshot(path, nameFilters));
}

void Tiltmend::addSubfolderWatches()
{
    if (!getWatchFolderToggleValue())
        return;
    QDirIterator subfolders(ui->directoryComboBox->currentText(),
                            QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        addWatchPath(subfolders.next());
}

void Tiltmend::watchNewSubfolders(const QString &directory)
{
    if (!getWatchFolderToggleValue())
        return;
    QDirIterator subfolders(directory, QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
    while (subfolders.hasNext())
        addWatchPath(subfolders.next());
}

void Tiltmend::watchFolder(const QString &path)
{
    addSubfolderWatches();
    addWatchPath(path);
}

void Tiltmend::rewatchCurrentFolder()
{
    const QString folder = ui->directoryComboBox->currentText();
    if (!folder.isEmpty())
        watchFolder(folder);
}

void Tiltmend::removeAllWatches()
{
    if (!watchedPaths.isEmpty())
        folderWatcher.removePaths(watchedPaths);
    watchedPaths.clear();
    watchedContents.clear();
}

void Tiltmend::filesInserted(QString directory)
{
    // The program's own work files come and go in watched folders too; only a
    // change to what a run could act on counts, or a failing photo would start
    // run after run.
    const QStringList contents = folderSnapshot(directory, nameFilters);
    if (watchedContents.value(directory) == contents)
        return;
    watchedContents.insert(directory, contents);
    watchNewSubfolders(directory);
    qCDebug(lcTiltmend) << QTime::currentTime().toString() << "files inserted";
    if (retriggerPending) {
        appendOutput(QStringLiteral(". "), false, true);
        qCDebug(lcTiltmend) << "waiting to retrigger";
        return;
    }
    if (!watcherRunOngoing) {
        if (!getWatchFolderToggleValue())
            return;
        retriggerPending = true;
        QTimer::singleShot(1000, this, &Tiltmend::watcherRotateFilesInCurrentDirectory);
        return;
    }
    retriggerPending = true;
    appendOutput(QStringLiteral(". "), false, true);
    QTimer::singleShot(2000, this, &Tiltmend::watcherRotateFilesInCurrentDirectory);
}

void Tiltmend::watcherRotateFilesInCurrentDirectory()
{
    rotateFilesInCurrentDirectory(true, false);
}

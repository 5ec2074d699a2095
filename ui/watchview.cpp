// Folder watching: photos dropped into the current folder are turned shortly
// after they arrive.

#include <QDirIterator>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "app/log.h"
#include "app/tiltmend.h"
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
    } else if (monitor.paths().isEmpty()) {
        statusBar()->showMessage(tr("No folder selected for watching."));
    } else {
        const QString folder = ui->directoryComboBox->currentText();
        statusBar()->showMessage(tr("Watching for changes in %1").arg(folder));
        runFrame().watching(folder);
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

void Tiltmend::addSubfolderWatches()
{
    if (getWatchFolderToggleValue())
        monitor.addBelow(ui->directoryComboBox->currentText());
}

void Tiltmend::watchNewSubfolders(const QString &directory)
{
    if (getWatchFolderToggleValue())
        monitor.addBelow(directory);
}

void Tiltmend::watchFolder(const QString &path)
{
    addSubfolderWatches();
    monitor.add(path);
}

void Tiltmend::rewatchCurrentFolder()
{
    const QString folder = ui->directoryComboBox->currentText();
    if (!folder.isEmpty())
        watchFolder(folder);
}

void Tiltmend::removeAllWatches()
{
    monitor.clear();
}

void Tiltmend::filesInserted(QString directory)
{
    watchNewSubfolders(directory);
    qCDebug(lcTiltmend) << QTime::currentTime().toString() << "files inserted";
    // Changes while the watch is off are no one's business, also those that
    // a run of the user's own makes.
    if (!getWatchFolderToggleValue())
        return;
    // A dot for each change that waits for a run already due or going.
    if (watchSchedule.noticeChange())
        appendOutput(QStringLiteral(". "), false, true);
}

void Tiltmend::photoArrived(const QString &path)
{
    if (!getWatchFolderToggleValue())
        return;
    arrivals.completed(path);
    watchSchedule.noticeArrival();
}

void Tiltmend::eventsLost()
{
    const QString folder = ui->directoryComboBox->currentText();
    watchNewSubfolders(folder);
    filesInserted(folder);
}

void Tiltmend::watcherRotateFilesInCurrentDirectory()
{
    rotateFilesInCurrentDirectory(true, false);
}

// The watch switch: photos dropped into the current folder are turned shortly
// after they arrive. The session watches; the switch shows whether it does.

#include <QStatusBar>

#include "ui/switchstyle.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

void Tiltmend::setWatchFolderSetting(bool checked)
{
    session.setWatching(checked);
    QSlider *toggle = ui->horizontalSlider;
    toggle->setValue(checked ? toggle->maximum() : toggle->minimum());
    applySwitchStyle(toggle);
    if (!checked) {
        statusBar()->clearMessage();
    } else if (session.watchedPaths().isEmpty()) {
        statusBar()->showMessage(tr("No folder selected for watching."));
    } else {
        const QString folder = session.folder();
        statusBar()->showMessage(tr("Watching for changes in %1").arg(folder));
        runFrame().watching(folder);
    }
}

void Tiltmend::on_horizontalSlider_sliderPressed()
{
    setWatchFolderSetting(!session.isWatching());
}

void Tiltmend::on_horizontalSlider_actionTriggered(int value)
{
    Q_UNUSED(value)
    on_horizontalSlider_sliderPressed();
}

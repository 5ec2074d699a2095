// The batch run over the current folder tree.

#include "app/tiltmend.h"

void Tiltmend::rotateFilesInCurrentDirectory(bool watcherInitiated, bool continueWatcherAfterBlock)
{
    Q_UNUSED(watcherInitiated)
    Q_UNUSED(continueWatcherAfterBlock)
}

void Tiltmend::on_rotateNowButton_clicked() {}

void Tiltmend::on_actionRotate_folder_now_triggered() {}

void Tiltmend::on_stopRotatingButton_clicked() {}

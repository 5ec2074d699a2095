// The single-photo preview and manual rotation.

#include <QImageReader>

#include "folders/watcherdescriptors.h"
#include "metadata/assessment.h"
#include "metadata/orientation.h"
#include "settings/options.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

namespace {

// Shows the selected photo as stored beside its turned version, and starts turns of single photos.
// A click in the tree leads to loadPreview(), which leaves the scaled images and a few flags in
// members for showPreview() to draw. The buttons work on currentSingleFile, the selection, while
// previewedFile names what is on show; a selected file that does not decode is in the first but
// not in the second. Turns go through turnOnePhoto(), which does nothing during a run and ends
// folder watching before it hands the photo to the session.
QImage decode(const QString &filePath, bool applyOrientation)
{
    QImageReader reader(filePath);
    reader.setAutoTransform(applyOrientation);
    return reader.read();
}

} // namespace

void Tiltmend::on_tree_clicked(QModelIndex index)
{
    currentTreeIndex = index;
    const QString path = folderModel.filePath(index);
    if (!QFileInfo(path).isFile()) {
        // With a folder or a vanished file nothing stays selected, so the turn buttons, which test
        // currentSingleFile, do nothing.
        currentSingleFile.clear();
        clearPreview();
        return;
    }
    ui->actionRotate_currently_selected_file->setEnabled(true);
    currentSingleFile = path;
    ui->detailedOutputDock->hide();
    ui->action_Detailed_output->setChecked(false);
    ui->imagedock->show();
    loadPreview(path);
}

void Tiltmend::on_tree_activated(QModelIndex index)
{
    on_tree_clicked(index);
}

void Tiltmend::loadPreview(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    // The box is never wider than the label is high: a label of 400 by 300 gives 300 by 300, one
    // of 200 by 300 stays as it is.
    const QSize rawBox(qMin(ui->rawImage->width(), ui->rawImage->height()), ui->rawImage->height());
    const QImage raw = decode(filePath, false);
    rawPreviewImage =
        raw.isNull() ? QImage() : raw.scaled(rawBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    transformedPreviewImage = QImage();

    const Assessment assessment = assessPhoto(filePath);
    previewNeedsRotation = !showAssessment(filePath, assessment, false,
                                           readOption(SettingsKeys::fixMirroredOrientation))
                                .isNone();
    // 0 stands for "not mirrored", which showPreview() tests as false when it picks its text.
    previewMirroredValue = isMirroredOrientation(assessment.value) ? assessment.value : 0;
    previewUpright = assessment.value == 1;
    if (previewNeedsRotation) {
        // The file is decoded a second time so that the reader applies the orientation; if that
        // fails the image stays null and showPreview() writes a text in its place.
        const QImage turned = decode(filePath, true);
        if (!turned.isNull())
            transformedPreviewImage = turned.scaled(ui->transformedImage->size(),
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (rawPreviewImage.isNull()) {
        clearPreview(); // not a photo: what was shown before is not what is selected now
        return;
    }
    previewedFile = filePath;
    showPreview();
}

// Leaves currentSingleFile alone: on_tree_clicked() empties it itself when no file is selected.
void Tiltmend::clearPreview()
{
    previewedFile.clear();
    rawPreviewImage = QImage();
    transformedPreviewImage = QImage();
    ui->rawImage->clear();
    ui->transformedImage->clear();
}

void Tiltmend::showPreview()
{
    ui->rawImage->setPixmap(QPixmap::fromImage(rawPreviewImage));
    if (!transformedPreviewImage.isNull() && previewNeedsRotation) {
        ui->transformedImage->setPixmap(QPixmap::fromImage(transformedPreviewImage));
    } else {
        ui->transformedImage->clear();
        ui->transformedImage->setText(
            previewMirroredValue
                ? tr("This photo's orientation value %1 asks viewers to show it mirrored%2. "
                     "Tiltmend mirrors photos only with \"Also fix mirrored photos\" in "
                     "Preferences; a "
                     "turn by hand keeps the mirror.")
                      .arg(previewMirroredValue)
                      .arg(tr(orientationRule(previewMirroredValue).description))
            : previewUpright
                ? tr("This photo is upright: its orientation value is 1.")
                : tr("No EXIF orientation metadata in this file: Photo may already have been "
                     "rotated."));
    }
}

void Tiltmend::rotateSingle(QString filePath, const Transform &transform)
{
    if (session.isRunning())
        return; // its buttons are back once the run is over
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return;
    // A transform of none must end here: passed on to turnOnePhoto() it would ask for a turn by
    // the photo's own orientation, as on_autorotateSingleButton_clicked() does.
    if (transform.isNone()) {
        runFrame().noOrientation(filePath);
        startCloseAppCountdown();
        return;
    }
    turnOnePhoto(filePath, transform, 1, false);
}

void Tiltmend::turnOnePhoto(const QString &path, const Transform &byHand, quint16 orientationAfter,
                            bool unattended)
{
    if (session.isRunning())
        return;
    if (session.isWatching()) {
        makeWatcherDescriptorsNonBlocking();
        setWatchFolderSetting(false);
        appendOutput(tr("Turned off folder watching because manual rotating was triggered."));
    }
    session.turnPhoto(path, byHand, orientationAfter, unattended);
}

void Tiltmend::on_autorotateSingleButton_clicked()
{
    // Tested again because the file may have gone since it was selected.
    if (!currentSingleFile.isEmpty() && QFileInfo(currentSingleFile).isFile())
        turnOnePhoto(currentSingleFile, Transform(), 1, false);
}

void Tiltmend::on_actionRotate_currently_selected_file_triggered()
{
    on_autorotateSingleButton_clicked();
}

void Tiltmend::turnByHand(const QString &filePath, int angle)
{
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return;
    // The orientation is read from the file at the click, not taken from the preview, so the value
    // left behind fits the photo as it is now.
    turnOnePhoto(filePath, angle, orientationAfterQuarterTurn(assessPhoto(filePath).value, angle),
                 false);
}

void Tiltmend::on_rotateSingleClockwiseButton_clicked()
{
    turnByHand(currentSingleFile, 90);
}

void Tiltmend::on_rotateSingleCounterclockwiseButton_clicked()
{
    // Angles count clockwise, so a quarter counterclockwise is 360 - 90 = 270.
    turnByHand(currentSingleFile, 270);
}

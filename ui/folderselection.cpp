// Choosing the current folder, the recent-folder list, the folder tree and the
// dock show/hide handlers.

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QTimer>
#include <QUrl>

#include "folders/watcherdescriptors.h"
#include "settings/settingskeys.h"
#include "ui/recentfolders.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

namespace {

/// Shows the busy cursor for as long as it lives.
class BusyCursor
{
public:
    // Paired with the destructor, so the cursor is restored on every way out of the function that
    // holds the object.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void Tiltmend::loadRecentFolders()
{
    const QStringList stored = OptionsStore().value(SettingsKeys::recentFolderList).toStringList();
    const int count = qMin(recentFolderMax, stored.size());
    if (count == 0)
        return;
    // In a list that was empty, this entry becomes the current one, so filling the list opens no
    // stored folder.
    ui->directoryComboBox->addItem(QString());
    for (int i = 0; i < count; ++i)
        ui->directoryComboBox->addItem(QDir::toNativeSeparators(stored.at(i)));
}

void Tiltmend::rememberRecentFolder(const QString &path)
{
    OptionsStore options;
    const QStringList stored = options.value(SettingsKeys::recentFolderList).toStringList();
    options.setValue(SettingsKeys::recentFolderList,
                     updatedRecentFolders(stored, path, recentFolderMax));
}

// Makes `path` the current folder, or shows the help when it is none. The preview and the single
// file are dropped in either case. An empty path leaves the session's folder as it was, while a
// missing one is still handed to the session and then reported.
void Tiltmend::setCurrentFolder(const QString &path)
{
    BusyCursor busy;
    clearPreview();
    currentSingleFile.clear();
    if (!path.isEmpty())
        session.setFolder(QDir::toNativeSeparators(path));
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        ui->leftDockHelp->show();
        ui->tree->hide();
        if (!path.isEmpty()) {
            // Nothing to run on: a vanished folder must not give a run over nothing.
            ui->rotateNowButton->setEnabled(false);
            runFrame().folderMissing(path);
        }
        return;
    }
    const QString native = QDir::toNativeSeparators(path);
    ui->directoryComboBox->setToolTip(native);
    rememberRecentFolder(path);
    ui->leftDockHelp->hide();
    ui->tree->setEnabled(true);
    ui->tree->show();
    ui->actionRotate_folder_now->setEnabled(true);
    ui->rotateNowButton->setEnabled(true);
    ui->actionFolderTree->setEnabled(true);

    int entry = ui->directoryComboBox->findText(native, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0) {
        ui->directoryComboBox->addItem(native);
        entry = ui->directoryComboBox->count() - 1;
    }
    // A changed index calls the slot below, which enters setCurrentFolder() again with the same
    // folder. The index is already current by then, so the nested call sends no further signal and
    // the recursion ends.
    ui->directoryComboBox->setCurrentIndex(entry);

    session.rewatch();

    showFolderTree(path);
    // Read after rewatch(), so that the setting follows the state the session ended up in.
    setWatchFolderSetting(session.isWatching());
}

// Opens a folder, or the folder that holds a photo: for /a/b.jpg the folder is /a and b.jpg is
// then selected and previewed. A path that does not exist is reported and changes nothing else.
void Tiltmend::openWithoutTurning(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        runFrame().pathMissing(path);
        return;
    }
    setCurrentFolder(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    if (!info.isFile())
        return;
    // Must come after setCurrentFolder(), which clears it.
    currentSingleFile = info.absoluteFilePath();
    ui->actionRotate_currently_selected_file->setEnabled(true);
    ui->leftdock->show();
    ui->imagedock->show();
    // The preview is scaled to its pane, which has its size only once the
    // window is laid out: the photo is selected and shown then.
    QTimer::singleShot(0, this, [this, file = currentSingleFile] {
        // `file` is a copy taken when the timer was set, so a later change of currentSingleFile
        // does not affect it.
        const QModelIndex index = folderModel.index(file);
        if (index.isValid()) {
            ui->tree->setCurrentIndex(index);
            ui->tree->scrollTo(index);
        }
        // Loaded even when the tree has no entry for the photo.
        loadPreview(file);
    });
}

void Tiltmend::showFolderTree(const QString &path)
{
    if (!folderModel.setRootPath(path).isValid())
        appendOutput(tr("Could not open folder %1").arg(path));
    // The model brings a watcher of its own.
    makeWatcherDescriptorsNonBlocking();
    folderModel.setNameFilters(nameFilters);
    folderModel.setNameFilterDisables(true);
    ui->tree->setModel(&folderModel);
    for (int column = 1; column <= 3; ++column)
        ui->tree->hideColumn(column);
    // The path is cleaned of doubled separators and dot segments before the lookup. If the model
    // does not know it, the tree keeps its former root.
    const QModelIndex root = folderModel.index(QDir::cleanPath(path));
    if (root.isValid())
        ui->tree->setRootIndex(root);
    ui->tree->setAnimated(false);
    ui->tree->setSortingEnabled(true);
    ui->tree->setColumnWidth(0, ui->tree->width() / 3);
}

// Without a selected entry the path is empty, and isFile() is false for it; the callers below rely
// on that test.
QFileInfo Tiltmend::selectedFileInfo() const
{
    return QFileInfo(folderModel.filePath(currentTreeIndex));
}

void Tiltmend::on_directoryComboBox_currentIndexChanged(QString arg1)
{
    // For the empty entry this returns early without touching the run button, which is why it is
    // disabled afterwards.
    setCurrentFolder(arg1);
    if (ui->directoryComboBox->currentText().isEmpty())
        ui->rotateNowButton->setEnabled(false);
}

void Tiltmend::on_browse_clicked()
{
    const QString chosen = QDir::toNativeSeparators(QFileDialog::getExistingDirectory(
        this, tr("Select directory to rotate photos in"),
        browseStart(ui->directoryComboBox->currentText()), QFileDialog::ShowDirsOnly));
    if (chosen.isEmpty())
        return;
    // Picking the folder already shown does nothing, so its preview and selected photo are kept.
    if (chosen != ui->directoryComboBox->currentText())
        setCurrentFolder(chosen);
}

void Tiltmend::on_actionBrowse_folder_triggered()
{
    on_browse_clicked();
}

void Tiltmend::on_actionFolderTree_triggered(bool checked)
{
    ui->leftdock->setVisible(checked);
}

void Tiltmend::on_showTreeButton_clicked(bool checked)
{
    ui->actionFolderTree->setChecked(checked);
    ui->leftdock->setVisible(checked);
}

void Tiltmend::on_leftdock_visibilityChanged(bool visible)
{
    ui->actionFolderTree->setChecked(visible);
    ui->showTreeButton->setChecked(visible);
}

void Tiltmend::on_action_Detailed_output_triggered(bool checked)
{
    ui->detailedOutputDock->setVisible(checked);
}

// Only hiding is passed on to the action; showing the dock does not tick it.
void Tiltmend::on_detailedOutputDock_visibilityChanged(bool visible)
{
    if (!visible)
        ui->action_Detailed_output->setChecked(false);
}

// Does nothing for a folder or an empty selection. fromLocalFile() keeps characters such as # in a
// file name part of the path.
void Tiltmend::on_openSingle_clicked()
{
    const QFileInfo info = selectedFileInfo();
    if (info.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

// Opens the folder around the selected photo; a folder selected in the tree is not opened.
void Tiltmend::on_openSingleFolder_clicked()
{
    const QFileInfo info = selectedFileInfo();
    if (info.isFile())
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath()));
}

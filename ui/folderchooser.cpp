// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/folderchooser.h"

#include <QApplication>
#include <QFileDialog>

#include "folders/folderrun.h"
#include "folders/watcherdescriptors.h"
#include "settings/options.h"
#include "ui/recentfolders.h"
#include "ui_tiltmend.h"

namespace {

/// Shows the busy cursor for as long as it lives.
class BusyCursor
{
public:
    // Override cursors form a stack, so each one set needs one restore; the destructor gives it on
    // the early return of show() too.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

FolderChooser::FolderChooser(Ui::Tiltmend &form, QObject *parent) : QObject(parent), ui(form)
{
    ui.tree->setBackgroundRole(QPalette::Button);
    // Filled before the list's signal is connected: the first item added to an empty list becomes
    // current, and would be announced as a choice.
    loadRecentFolders();
    connect(ui.directoryComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] {
                emit chosen(ui.directoryComboBox->currentText());
                // show() leaves the button as it is for an empty path, so the empty entry has to
                // disable it here. The text is read again because a receiver of chosen() may have
                // changed it.
                if (ui.directoryComboBox->currentText().isEmpty())
                    ui.rotateNowButton->setEnabled(false);
            });
    connect(ui.browse, &QPushButton::clicked, this, &FolderChooser::browse);
    connect(ui.actionBrowse_folder, &QAction::triggered, this, &FolderChooser::browse);
    connect(ui.actionFolderTree, &QAction::triggered, this, &FolderChooser::showTree);
    connect(ui.showTreeButton, &QPushButton::clicked, this, &FolderChooser::showTree);
    // Keeps both toggles right when the dock is closed by its own button as well.
    connect(ui.leftdock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        ui.actionFolderTree->setChecked(visible);
        ui.showTreeButton->setChecked(visible);
    });
    const auto clicked = [this](const QModelIndex &index) {
        emit entryClicked(model.filePath(index));
    };
    connect(ui.tree, &QTreeView::clicked, this, clicked);
    connect(ui.tree, &QTreeView::activated, this, clicked);
}

// The empty first entry becomes the current one, so no stored folder counts as chosen at the
// start. With 25 folders stored and a limit of 20, the first 20 are listed.
void FolderChooser::loadRecentFolders()
{
    const QStringList stored = OptionsStore().value(SettingsKeys::recentFolderList).toStringList();
    const int count = qMin(recentFolderMax, stored.size());
    if (count == 0)
        return;
    ui.directoryComboBox->addItem(QString());
    for (int i = 0; i < count; ++i)
        ui.directoryComboBox->addItem(QDir::toNativeSeparators(stored.at(i)));
}

void FolderChooser::rememberRecentFolder(const QString &path)
{
    OptionsStore options;
    const QStringList stored = options.value(SettingsKeys::recentFolderList).toStringList();
    options.setValue(SettingsKeys::recentFolderList,
                     updatedRecentFolders(stored, path, recentFolderMax));
}

// An empty path only swaps the tree for the help; a path that is no folder also disables the run
// button. The settings and the list change only after that check.
bool FolderChooser::show(const QString &path, bool remember)
{
    BusyCursor busy;
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        ui.leftDockHelp->show();
        ui.tree->hide();
        // Nothing to run on: a vanished folder must not give a run over nothing.
        if (!path.isEmpty())
            ui.rotateNowButton->setEnabled(false);
        return false;
    }
    const QString native = QDir::toNativeSeparators(path);
    ui.directoryComboBox->setToolTip(native);
    if (remember)
        rememberRecentFolder(path);
    ui.leftDockHelp->hide();
    ui.tree->setEnabled(true);
    ui.tree->show();
    ui.actionRotate_folder_now->setEnabled(true);
    ui.rotateNowButton->setEnabled(true);
    ui.actionFolderTree->setEnabled(true);

    // Entries are stored with native separators, so the native form is looked up; otherwise a
    // folder already listed could be added twice.
    int entry = ui.directoryComboBox->findText(native, Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
        // Showing the folder in the list is no new choice.
        const QSignalBlocker quiet(ui.directoryComboBox);
        if (entry < 0) {
            ui.directoryComboBox->addItem(native);
            entry = ui.directoryComboBox->count() - 1;
        }
        ui.directoryComboBox->setCurrentIndex(entry);
    }
    showFolderTree(path);
    return true;
}

void FolderChooser::showFolderTree(const QString &path)
{
    if (!model.setRootPath(path).isValid())
        emit said(tr("Could not open folder %1").arg(path));
    // The model brings a watcher of its own.
    makeWatcherDescriptorsNonBlocking();
    model.setNameFilters(photoNamePatterns());
    // Files that do not match the photo patterns stay in the tree, greyed out, instead of being
    // hidden.
    model.setNameFilterDisables(true);
    ui.tree->setModel(&model);
    // Columns 1 to 3 of the file system model are size, type and date; only the name stays.
    for (int column = 1; column <= 3; ++column)
        ui.tree->hideColumn(column);
    const QModelIndex root = model.index(QDir::cleanPath(path));
    if (root.isValid())
        ui.tree->setRootIndex(root);
    ui.tree->setAnimated(false);
    ui.tree->setSortingEnabled(true);
    ui.tree->setColumnWidth(0, ui.tree->width() / 3);
}

void FolderChooser::selectInTree(const QString &photo)
{
    const QModelIndex index = model.index(photo);
    if (!index.isValid())
        return;
    ui.tree->setCurrentIndex(index);
    ui.tree->scrollTo(index);
}

// A cancelled dialog gives an empty string, and picking the current folder again changes nothing.
// Both sides of the comparison use native separators. The folder is only announced here, not
// shown.
void FolderChooser::browse()
{
    const QString current = ui.directoryComboBox->currentText();
    const QString chosenFolder = QDir::toNativeSeparators(QFileDialog::getExistingDirectory(
        ui.browse->window(), tr("Select directory to rotate photos in"), browseStart(current),
        QFileDialog::ShowDirsOnly));
    if (!chosenFolder.isEmpty() && chosenFolder != current)
        emit chosen(chosenFolder);
}

// setChecked() sends toggled(), not triggered(), so ticking the action does not lead back here.
void FolderChooser::showTree(bool visible)
{
    ui.actionFolderTree->setChecked(visible);
    ui.leftdock->setVisible(visible);
}

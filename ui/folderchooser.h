// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemModel>
#include <QObject>
#include <QString>

namespace Ui {
class Tiltmend;
}

/// The folder the window works on: the list of recent folders, Browse…, and
/// the folder tree with its dock. A photo clicked in the tree is passed on.
class FolderChooser : public QObject
{
    Q_OBJECT

public:
    FolderChooser(Ui::Tiltmend &form, QObject *parent);

    /// Shows `path` as the current folder, remembered among the recent ones
    /// when the user chose it; false when it is no folder (any more), and
    /// nothing can be run on.
    bool show(const QString &path, bool remember = true);
    /// Selects `photo` in the tree, once the tree has it.
    void selectInTree(const QString &photo);

signals:
    /// The user chose a folder, or a vanished one from the list.
    void chosen(const QString &path);
    /// An entry of the tree was clicked: a photo, or anything else.
    void entryClicked(const QString &path);
    /// A line for the output.
    void said(const QString &message);

private:
    void loadRecentFolders();
    void rememberRecentFolder(const QString &path);
    void showFolderTree(const QString &path);
    void browse();
    void showTree(bool visible);

    Ui::Tiltmend &ui;
    QFileSystemModel model;
    int recentFolderMax = 20;
};

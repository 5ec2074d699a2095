// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "metadata/orientation.h"

class RunSession;
struct Assessment;
namespace Ui {
class Tiltmend;
}

/// The preview of the photo selected in the folder tree: as stored and as it
/// would be turned, with the buttons that turn it (by its orientation or a
/// quarter by hand) and open it or its folder, and the keys that do so and
/// go to the next or previous photo of the folder.
class PreviewPanel : public QObject
{
    Q_OBJECT

public:
    PreviewPanel(Ui::Tiltmend &form, RunSession &session, QObject *parent);

    /// The photo chosen in the tree (or opened with Tiltmend), shown in its pane.
    void select(const QString &path);
    /// Shows `path`: what its orientation says, and the photo turned if it asks for it.
    void load(const QString &path);
    /// Shows the previewed photo again, as it is now.
    void refresh() { load(previewed); }
    /// Nothing, or no photo, is selected.
    void forget();
    QString selectedFile() const { return selected; }
    QString previewedFile() const { return previewed; }

signals:
    /// A turn of `path` asked for: by its orientation (`byHand` none), or by hand
    /// leaving `orientationAfter`.
    void turnRequested(const QString &path, const Transform &byHand, quint16 orientationAfter);
    /// The photo's pixels are upright already: its orientation value is to become 1.
    void markUprightRequested(const QString &path);
    /// The next or previous photo of the folder is shown now.
    void moved(const QString &path);

private:
    void clear();
    /// The previewed photo's name, size in pixels and orientation in words,
    /// over the photo as stored.
    static QString photoHeading(const QString &filePath, const Assessment &assessment);
    static QString storedHeading();
    /// What the pane of the turned photo says instead of a picture, for a
    /// photo whose orientation `value` asks for no turn.
    static QString noTurnText(quint16 value);
    void turnByHand(int angle);
    void setUpKeys();
    /// Shows the photo `by` places after the one shown in its folder.
    void step(int by);
    void setMarkable(bool markable);

    Ui::Tiltmend &ui;
    RunSession &session;
    QString selected;
    QString previewed;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace Ui {
class Preferences;
}

/// The preferences dialog: every switch is written to the options store the
/// moment it is clicked.
class Preferences : public QDialog
{
    Q_OBJECT
public:
    explicit Preferences(QWidget *parent = nullptr);
    ~Preferences() override;

    /// Enables the switches and writes the first-start defaults of "trim" and
    /// "setFileToExifTimestamp" where the store lacks them.
    void applyOptionDefaults();

protected:
    void showEvent(QShowEvent *event) override;

signals:
    void closeAppAfterContextMenuRotate_toggled(bool checked);

public slots:
    void toggleCloseAppAfterContextMenuRotate(bool checked);
    void setPerfectUILabel(const QString &perfectUILabel);

private:
    Ui::Preferences *ui;
};

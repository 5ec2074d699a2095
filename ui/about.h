// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace Ui {
class About;
}

/// The About dialog with the credits of the components the program uses.
class About : public QDialog
{
    Q_OBJECT
public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

private slots:
    void on_pushButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitCredits();

    Ui::About *ui;
    bool fitted = false;
};

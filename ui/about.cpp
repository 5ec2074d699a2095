// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about.h"

#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include "ui/startup.h"
#include "ui_about.h"

About::About(QWidget *parent) : QDialog(parent), ui(new Ui::About)
{
    ui->setupUi(this);
    ui->version->setText(QCoreApplication::applicationVersion());
}

About::~About()
{
    delete ui;
}

void About::showEvent(QShowEvent *event)
{
    // Measured once polished, in the fonts and on the screen it is shown in.
    if (!fitted)
        fitCredits();
    fitted = true;
    QDialog::showEvent(event);
    fitToScreen(*this);
}

void About::fitCredits()
{
    // A scroll area asks for next to no height: the box opens large enough for
    // the credits whole, whatever the fonts, wider where taller would not fit the
    // screen, and scrolls only on a screen too small for them.
    const QSize room = screen()->availableGeometry().size() * 9 / 10;
    layout()->activate();
    QWidget *viewport = ui->scrollArea->viewport();
    int missing = 0;
    while ((missing = ui->scrollArea->widget()->heightForWidth(viewport->width()) -
                      viewport->height()) > 0) {
        if (height() + missing <= room.height() || width() >= room.width()) {
            resize(width(), qMin(height() + missing, room.height()));
            return;
        }
        resize(qMin(width() * 5 / 4, room.width()), height());
        layout()->setGeometry(rect());
    }
}

void About::on_pushButton_clicked()
{
    QMessageBox::aboutQt(this);
}

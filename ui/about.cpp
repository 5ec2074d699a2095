#include "ui/about.h"

#include <QMessageBox>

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

void About::on_pushButton_clicked()
{
    QMessageBox::aboutQt(this);
}

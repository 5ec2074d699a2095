// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preferences.h"

#include <QCheckBox>
#include <QStyle>

#include "session/log.h"
#include "session/platformwords.h"
#include "settings/options.h"
#include "ui/startup.h"
#include "ui_preferences.h"

Preferences::Preferences(QWidget *parent) : QDialog(parent), ui(new Ui::Preferences)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
    ui->closeAppAfterContextMenuRotate->setText(PlatformWords::closeAfterContextMenuPreference());
    ui->keepOriginals->setText(PlatformWords::keepOriginalsSwitch());

    // Each switch is named after its option, and writes it the moment it is clicked.
    OptionsStore options;
    for (const OptionDefault &option : optionDefaults) {
        auto *box = findChild<QCheckBox *>(QString::fromLatin1(option.key));
        if (!box)
            continue;
        // The first start's defaults are written (and shown) by applyOptionDefaults.
        box->setChecked(option.writtenAtFirstStart ? options.value(option.key).toBool()
                                                   : readOption(option.key));
        const char *key = option.key;
        connect(box, &QCheckBox::clicked, this,
                [key](bool checked) { OptionsStore().setValue(key, checked); });
    }
    connect(ui->closeAppAfterContextMenuRotate, &QCheckBox::clicked, this,
            &Preferences::closeAppAfterContextMenuRotate_toggled);
}

Preferences::~Preferences()
{
    delete ui;
}

void Preferences::showEvent(QShowEvent *event)
{
    // The switches' texts do not wrap and the area does not scroll sideways: it
    // is as wide as its widest text, measured once the texts have their font.
    ui->scrollArea->setMinimumWidth(ui->scrollAreaWidgetContents->minimumSizeHint().width() +
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    QDialog::showEvent(event);
    fitToScreen(*this); // its switches scroll where the screen is small
}

// A stored false is the user's choice and stays; only an absent key gets the default.
static void applyDefault(OptionsStore &options, QCheckBox *box, const char *key, bool value)
{
    box->setEnabled(true);
    if (options.contains(key)) {
        box->setChecked(options.value(key).toBool());
    } else {
        options.setValue(key, value);
        box->setChecked(value);
    }
}

void Preferences::applyOptionDefaults()
{
    OptionsStore options;
    ui->perfect->setEnabled(true);
    ui->perfect->setChecked(options.value(SettingsKeys::perfect).toBool());
    qCDebug(lcTiltmend) << "setting setFileToExifTimestamp";
    for (const OptionDefault &option : optionDefaults) {
        if (!option.writtenAtFirstStart)
            continue;
        auto *box = findChild<QCheckBox *>(QString::fromLatin1(option.key));
        if (box)
            applyDefault(options, box, option.key, option.value);
    }
}

void Preferences::toggleCloseAppAfterContextMenuRotate(bool checked)
{
    ui->closeAppAfterContextMenuRotate->setChecked(checked);
}

void Preferences::setPerfectUILabel(const QString &perfectUILabel)
{
    ui->perfect->setText(perfectUILabel);
}

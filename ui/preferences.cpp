#include "ui/preferences.h"

#include <QStyle>

#include "app/log.h"
#include "settings/options.h"
#include "ui/platformwords.h"
#include "ui_preferences.h"

Preferences::Preferences(QWidget *parent) : QDialog(parent), ui(new Ui::Preferences)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(0);
    ui->closeAppAfterContextMenuRotate->setText(PlatformWords::closeAfterContextMenuPreference());

    OptionsStore options;
    ui->perfect->setChecked(options.value(SettingsKeys::perfect).toBool());
    ui->trim->setChecked(options.value(SettingsKeys::trim).toBool());
    ui->setFileToExifTimestamp->setChecked(
        options.value(SettingsKeys::setFileToExifTimestamp).toBool());
    ui->closeAppAfterContextMenuRotate->setChecked(
        options.value(SettingsKeys::closeAppAfterContextMenuRotate).toBool());
    ui->keepTurnedPhotosComplete->setChecked(readOption(SettingsKeys::keepTurnedPhotosComplete));
    ui->turnSeveralAtOnce->setChecked(options.value(SettingsKeys::turnSeveralAtOnce).toBool());
    ui->fixMirroredOrientation->setChecked(readOption(SettingsKeys::fixMirroredOrientation));
    ui->keepFileAsSmallAsBefore->setChecked(readOption(SettingsKeys::keepFileAsSmallAsBefore));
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

void Preferences::on_perfect_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::perfect, checked);
}

void Preferences::on_trim_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::trim, checked);
}

void Preferences::on_setFileToExifTimestamp_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, checked);
}

void Preferences::on_closeAppAfterContextMenuRotate_clicked(bool checked)
{
    emit closeAppAfterContextMenuRotate_toggled(checked);
    OptionsStore().setValue(SettingsKeys::closeAppAfterContextMenuRotate, checked);
}

void Preferences::on_keepTurnedPhotosComplete_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::keepTurnedPhotosComplete, checked);
}

void Preferences::on_turnSeveralAtOnce_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::turnSeveralAtOnce, checked);
}

void Preferences::on_keepFileAsSmallAsBefore_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::keepFileAsSmallAsBefore, checked);
}

void Preferences::on_fixMirroredOrientation_clicked(bool checked)
{
    OptionsStore().setValue(SettingsKeys::fixMirroredOrientation, checked);
}

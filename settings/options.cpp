#include "settings/options.h"

bool readOption(const char *key)
{
    return OptionsStore().value(key, optionDefault(key)).toBool();
}

RunOptions readRunOptions()
{
    RunOptions options;
    options.perfect = readOption(SettingsKeys::perfect);
    options.trim = readOption(SettingsKeys::trim);
    options.setFileTime = readOption(SettingsKeys::setFileToExifTimestamp);
    options.keepComplete = readOption(SettingsKeys::keepTurnedPhotosComplete);
    options.severalAtOnce = readOption(SettingsKeys::turnSeveralAtOnce);
    options.fixMirrored = readOption(SettingsKeys::fixMirroredOrientation);
    options.keepSmall = readOption(SettingsKeys::keepFileAsSmallAsBefore);
    return options;
}

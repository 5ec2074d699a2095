#include "settings/options.h"

#include <cstring>

bool readOption(const char *key)
{
    bool fallback = false;
    for (const OptionDefault &option : optionDefaults)
        if (std::strcmp(option.key, key) == 0)
            fallback = option.value;
    return OptionsStore().value(key, fallback).toBool();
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/options.h"

namespace {

// Reads boolean options from the INI store, with the table of options.h supplying the value of an
// absent key. readOption opens a store for a single key, while readRunOptions fills a whole
// RunOptions from one.
bool readFrom(const OptionsStore &store, const char *key)
{
    return store.value(key, optionDefault(key)).toBool();
}

} // namespace

bool readOption(const char *key)
{
    return readFrom(OptionsStore(), key);
}

RunOptions readRunOptions()
{
    // One store for all: each one opened looks for its files again.
    const OptionsStore store;
    // toolTimeoutMs and turnAnyway are not read from the store, so they keep the values RunOptions
    // starts with, 60000 and false.
    RunOptions options;
    options.perfect = readFrom(store, SettingsKeys::perfect);
    options.trim = readFrom(store, SettingsKeys::trim);
    options.setFileTime = readFrom(store, SettingsKeys::setFileToExifTimestamp);
    options.keepComplete = readFrom(store, SettingsKeys::keepTurnedPhotosComplete);
    options.severalAtOnce = readFrom(store, SettingsKeys::turnSeveralAtOnce);
    options.fixMirrored = readFrom(store, SettingsKeys::fixMirroredOrientation);
    options.keepSmall = readFrom(store, SettingsKeys::keepFileAsSmallAsBefore);
    options.keepOriginals = readFrom(store, SettingsKeys::keepOriginals);
    return options;
}

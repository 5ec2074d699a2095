// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settingskeys.h"

/// One option with its default: what an absent key reads as, and whether the
/// first start writes it into the store (so that the user sees it there).
struct OptionDefault
{
    const char *key;
    bool value;
    bool writtenAtFirstStart;
};

/// Every option's default, the only place defaults are kept.
inline constexpr OptionDefault optionDefaults[] = {
    {SettingsKeys::perfect, false, false},
    {SettingsKeys::trim, true, true},
    {SettingsKeys::setFileToExifTimestamp, true, true},
    {SettingsKeys::closeAppAfterContextMenuRotate, false, false},
    {SettingsKeys::watch, false, false},
    {SettingsKeys::keepTurnedPhotosComplete, true, false},
    {SettingsKeys::turnSeveralAtOnce, false, false},
    {SettingsKeys::fixMirroredOrientation, false, false},
    {SettingsKeys::keepFileAsSmallAsBefore, false, false},
    {SettingsKeys::keepOriginals, false, false},
};

/// The default of the option `key`, from the table above.
constexpr bool optionDefault(const char *key)
{
    for (const OptionDefault &option : optionDefaults) {
        const char *a = option.key;
        const char *b = key;
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b)
            return option.value;
    }
    return false;
}

/// Reads a boolean option afresh; an absent key reads as its default.
bool readOption(const char *key);

/// The options a run works with, read once when it starts; default-constructed,
/// the defaults of the table.
struct RunOptions
{
    bool perfect = optionDefault(SettingsKeys::perfect);
    bool trim = optionDefault(SettingsKeys::trim);
    bool setFileTime = optionDefault(SettingsKeys::setFileToExifTimestamp);
    bool keepComplete = optionDefault(SettingsKeys::keepTurnedPhotosComplete);
    bool severalAtOnce = optionDefault(SettingsKeys::turnSeveralAtOnce);
    bool fixMirrored = optionDefault(SettingsKeys::fixMirroredOrientation);
    bool keepSmall = optionDefault(SettingsKeys::keepFileAsSmallAsBefore);
    bool keepOriginals = optionDefault(SettingsKeys::keepOriginals);
    /// How long a photo's tool may run before it is ended.
    int toolTimeoutMs = 60000;
    /// Photos whose pixels look upright already are turned as their value
    /// says all the same (asked for one run, never stored).
    bool turnAnyway = false;
};

RunOptions readRunOptions();

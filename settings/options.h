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
};

/// Reads a boolean option afresh; an absent key reads as its default.
bool readOption(const char *key);

/// The options a run works with, read once when it starts.
struct RunOptions
{
    bool perfect = false;
    bool trim = true;
    bool setFileTime = true;
    bool keepComplete = true;
    bool severalAtOnce = false;
    bool fixMirrored = false;
    bool keepSmall = false;
};

RunOptions readRunOptions();

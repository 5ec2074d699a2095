// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

// Every key the program keeps, and the two stores that hold them. Each
// operation opens the store it needs on the stack and lets it go, so a value
// written anywhere is seen by the next read.
namespace SettingsKeys {

inline constexpr char organisation[] = "Korvello";
inline constexpr char application[] = "Tiltmend";
inline constexpr char version[] = "3.02";

// Options store (INI).
inline constexpr char perfect[] = "perfect";
inline constexpr char trim[] = "trim";
inline constexpr char setFileToExifTimestamp[] = "setFileToExifTimestamp";
inline constexpr char closeAppAfterContextMenuRotate[] = "closeAppAfterContextMenuRotate";
inline constexpr char recentFolderList[] = "recentFolderList";
inline constexpr char watch[] = "watch";
/// Turned photos keep thumbnail, XMP, dimensions and trailer (defaults: settings/options.h).
inline constexpr char keepTurnedPhotosComplete[] = "keepTurnedPhotosComplete";
/// Photos with optimised Huffman tables keep them (jpegtran -optimize): a smaller
/// file for more time (measured in bench/).
inline constexpr char keepFileAsSmallAsBefore[] = "keepFileAsSmallAsBefore";
/// Mirrored photos (orientations 2, 4, 5 and 7) are made upright too.
inline constexpr char fixMirroredOrientation[] = "fixMirroredOrientation";
/// A turned photo's original is kept in the trash, so that its run can be taken back exactly.
inline constexpr char keepOriginals[] = "keepOriginals";
/// Several photos are turned at once.
inline constexpr char turnSeveralAtOnce[] = "turnSeveralAtOnce";

// Window store (native format).
inline constexpr char windowGeometry[] = "windowgeometry";
inline constexpr char windowState[] = "windowstate";

} // namespace SettingsKeys

/// The user's options, the recent folders and the start-up watch state.
class OptionsStore : public QSettings
{
public:
    OptionsStore()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, SettingsKeys::organisation,
                    SettingsKeys::application)
    {
    }
};

/// The main window's geometry and dock layout.
class WindowStore : public QSettings
{
public:
    WindowStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, SettingsKeys::organisation,
                    SettingsKeys::application)
    {
    }
};

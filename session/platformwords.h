// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Texts that name where Tiltmend is started from and what opens a folder:
/// Windows' own names on Windows, the file manager and the application menu
/// elsewhere.
namespace PlatformWords {

/// The main window's switch that closes it after a run started from the file manager.
QString closeAfterContextMenuSwitch();
/// The same choice in the preferences.
QString closeAfterContextMenuPreference();
/// The tooltip of the button that opens the previewed photo's folder.
QString openFolderTip();
/// The first-use introduction's sentence on where to start Tiltmend from.
QString whereToStart();
/// The first line of a run that the file manager started on a folder.
QString startedWithFolder();
/// The same for a photo; %1 is the photo.
QString startedWithPhoto();
/// An undo's line for a photo whose original came back from the trash (the
/// Recycle Bin on Windows); %1 is the photo.
QString restoredFromTrash();
/// Where the originals go, in the names the system gives it (the trash; on
/// Windows the Recycle Bin):
/// the preferences' switch that keeps them there;
QString keepOriginalsSwitch();
/// a photo not turned as its original cannot be kept (%1 the photo, %2 why);
QString originalNotKeptRefusal();
/// a trimmed photo whose original could not be kept (%1 why);
QString notUndoableExactly();
/// the same as a line of the run's output (%1 the photo, %2 why);
QString trimmedNotUndoable();
/// a dry run's photo that could not be taken back once turned (%1 the photo);
QString trimmedWouldNotComeBack();
/// a dry run's count of such photos;
QString wouldBeForGoodCount(int count);
/// the folder's look's count of them;
QString forGoodInLook(int count);
/// an undo with nothing left that can come back, for `count` photos;
QString nothingLeftToRestore(int count);
/// the undo's question, on `count` such photos among others.
QString someCannotBeRestored(int count);

/// The console as the user starts it here, for a command the output suggests:
/// `tiltmend --console` on Linux; on Windows the program as it was started
/// (the console twin needs no `--console`).
QString consoleCommand();

} // namespace PlatformWords

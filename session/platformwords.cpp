// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/platformwords.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
// A constant and not an #ifdef in each function, so both wordings are compiled on every platform
// and pick() chooses between them.
constexpr bool windowsDesktop = true;
#else
constexpr bool windowsDesktop = false;
#endif

// Translates the wording for this platform at the time of the call, so a translator installed
// later still counts. Both wordings have to be marked under the context "Tiltmend", as the lookup
// goes by context and source text together. A `count` of -1 is Qt's value for "no number" and
// leaves %n alone; from 0 up it picks the plural form and fills %n. Marks such as %1 stay in the
// text for the caller's arg().
QString pick(const char *windows, const char *elsewhere, int count = -1)
{
    // The null is the disambiguation. A text marked with one would need it passed here as well, or
    // its translation would not be found.
    return QCoreApplication::translate("Tiltmend", windowsDesktop ? windows : elsewhere, nullptr,
                                       count);
}

} // namespace

namespace PlatformWords {

QString closeAfterContextMenuSwitch()
{
    // QT_TRANSLATE_NOOP only marks a literal for the translation catalogue and hands it on
    // untranslated; the lookup is done in pick(). Marking both wordings puts both into the
    // catalogue, whichever platform it is made on.
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Close app automatically after rotating from "
                                              "Windows context menu finishes"),
                QT_TRANSLATE_NOOP("Tiltmend", "Close app automatically after rotating from the "
                                              "file manager's context menu finishes"));
}

QString closeAfterContextMenuPreference()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Close window after operation, when rotating from "
                                              "Windows File Explorer context menu"),
                QT_TRANSLATE_NOOP("Tiltmend", "Close window after operation, when rotating from "
                                              "the file manager's context menu"));
}

QString openFolderTip()
{
    return pick(
        QT_TRANSLATE_NOOP("Tiltmend", "Open the folder this photo is in, in File Explorer"),
        QT_TRANSLATE_NOOP("Tiltmend", "Open the folder this photo is in, in the file manager"));
}

QString whereToStart()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "You can start this app from the Start menu - or "
                                              "just right click folders and photos in Windows "
                                              "File Explorer."),
                QT_TRANSLATE_NOOP("Tiltmend", "You can start this app from the application menu "
                                              "- or just right click folders and photos in your "
                                              "file manager."));
}

QString startedWithFolder()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Explorer/shell parameter: Rotate folder"),
                QT_TRANSLATE_NOOP("Tiltmend", "Started with a folder: Rotate folder"));
}

// Not passed through translation, as the user has to type it as it stands.
QString consoleCommand()
{
#ifdef Q_OS_WIN
    // The file name alone, without its folder, so a folder with "console" in its name does not
    // count. The name follows a renamed program.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // With the extension kept, a program started as "tiltmend.exe" gives "tiltmend.exe --console",
    // and one with "console" anywhere in its file name, in either case, is given back as it is.
    if (program.contains(QLatin1String("console"), Qt::CaseInsensitive))
        return program;
    return program + QStringLiteral(" --console");
#else
    // A fixed name here: it does not follow what the executable is called.
    return QStringLiteral("tiltmend --console");
#endif
}

QString restoredFromTrash()
{
    // Each wording is a whole sentence, not one sentence with the bin's name put in, as many
    // languages bend the words around such a name.
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Restored %1 from the Recycle Bin: its original "
                                              "file, byte for byte."),
                QT_TRANSLATE_NOOP("Tiltmend", "Restored %1 from the trash: its original file, "
                                              "byte for byte."));
}

QString keepOriginalsSwitch()
{
    // originalNotKeptRefusal() quotes the first words of this switch, up to the bracket, so a
    // change to them belongs in both texts and in their translations.
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Keep originals in the Recycle Bin (lets a run be "
                                              "undone exactly)"),
                QT_TRANSLATE_NOOP("Tiltmend", "Keep originals in the trash (lets a run be undone "
                                              "exactly)"));
}

QString originalNotKeptRefusal()
{
    // The reason, %2, stands before the photo, %1. arg() goes by the numbers and not by the
    // places, so the photo is still given first. Giving both in one arg() call keeps a "%2" inside
    // a photo's name from being taken for the mark.
    return pick(QT_TRANSLATE_NOOP("Tiltmend",
                                  "Not rotated: its original cannot be kept in the Recycle Bin "
                                  "(%2), so %1 is left as it is. Turn off \"Keep originals in the "
                                  "Recycle Bin\" to turn it without keeping it."),
                QT_TRANSLATE_NOOP("Tiltmend",
                                  "Not rotated: its original cannot be kept in the trash (%2), so "
                                  "%1 is left as it is. Turn off \"Keep originals in the trash\" "
                                  "to turn it without keeping it."));
}

QString notUndoableExactly()
{
    // The reason is %1 here but %2 in trimmedNotUndoable(), which names the photo first, so the
    // two texts cannot be swapped at a call.
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "No undo can bring it back exactly: its original "
                                              "cannot be kept in the Recycle Bin (%1)."),
                QT_TRANSLATE_NOOP("Tiltmend", "No undo can bring it back exactly: its original "
                                              "cannot be kept in the trash (%1)."));
}

QString trimmedNotUndoable()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "%1 cannot be taken back: its edges were trimmed "
                                              "and its original cannot be kept in the Recycle "
                                              "Bin (%2)."),
                QT_TRANSLATE_NOOP("Tiltmend",
                                  "%1 cannot be taken back: its edges were trimmed "
                                  "and its original cannot be kept in the trash (%2)."));
}

QString trimmedWouldNotComeBack()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "%1 could not be taken back once turned: its edges "
                                              "would be trimmed, and its drive keeps no second "
                                              "name for a file, so no original of it can be kept "
                                              "in the Recycle Bin."),
                QT_TRANSLATE_NOOP("Tiltmend", "%1 could not be taken back once turned: its edges "
                                              "would be trimmed, and its drive keeps no second "
                                              "name for a file, so no original of it can be kept "
                                              "in the trash."));
}

QString wouldBeForGoodCount(int count)
{
    // The N variant marks the text as one with plural forms, and `count` has to reach pick() for
    // %n to be filled: 3 gives "3 of them could not…". Zero would still make a sentence, so
    // RunFrame::summary() asks for it only above 0, and adds a hint after the full stop.
    return pick(QT_TRANSLATE_N_NOOP("Tiltmend",
                                    "%n of them could not be taken back once turned: their edges "
                                    "would be trimmed on a drive that keeps no original in the "
                                    "Recycle Bin."),
                QT_TRANSLATE_N_NOOP("Tiltmend",
                                    "%n of them could not be taken back once turned: their edges "
                                    "would be trimmed on a drive that keeps no original in the "
                                    "trash."),
                count);
}

QString forGoodInLook(int count)
{
    // A fragment with no full stop, as RunFrame::folderContents() sets it in brackets behind the
    // number to turn: "5 to turn (2 of them for good (no original kept…))".
    return pick(QT_TRANSLATE_N_NOOP("Tiltmend", "%n of them for good (no original kept in the "
                                                "Recycle Bin on its drive)"),
                QT_TRANSLATE_N_NOOP("Tiltmend", "%n of them for good (no original kept in the "
                                                "trash on its drive)"),
                count);
}

QString nothingLeftToRestore(int count)
{
    // `count` is the number of photos that cannot come back, not the number the run turned.
    return pick(QT_TRANSLATE_N_NOOP("Tiltmend",
                                    "Nothing of this run is left that can be brought back: %n "
                                    "photo(s) cannot be restored, as the run trimmed their edges "
                                    "and their originals are not in the Recycle Bin."),
                QT_TRANSLATE_N_NOOP("Tiltmend",
                                    "Nothing of this run is left that can be brought back: %n "
                                    "photo(s) cannot be restored, as the run trimmed their edges "
                                    "and their originals are not in the trash."),
                count);
}

QString someCannotBeRestored(int count)
{
    return pick(QT_TRANSLATE_N_NOOP("Tiltmend", "%n photo(s) cannot be brought back: the run "
                                                "trimmed their edges, and their originals are not "
                                                "in the Recycle Bin."),
                QT_TRANSLATE_N_NOOP("Tiltmend", "%n photo(s) cannot be brought back: the run "
                                                "trimmed their edges, and their originals are not "
                                                "in the trash."),
                count);
}

QString startedWithPhoto()
{
    return pick(QT_TRANSLATE_NOOP("Tiltmend", "Explorer/shell parameter: Rotate file %1"),
                QT_TRANSLATE_NOOP("Tiltmend", "Started with a photo: Rotate file %1"));
}

} // namespace PlatformWords

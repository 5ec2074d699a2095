<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ConsoleFace</name>
    <message numerus="yes">
        <source>%n turned</source>
        <translation>
            <numerusform>%n turned</numerusform>
            <numerusform>%n turned</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be turned</source>
        <translation>
            <numerusform>%n could not be turned</numerusform>
            <numerusform>%n could not be turned</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message numerus="yes">
        <source>%1 of %n photo(s)</source>
        <translation>
            <numerusform>%1 of %n photo</numerusform>
            <numerusform>%1 of %n photos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tiltmend</name>
    <message numerus="yes">
        <source>Turned %n attached image(s) and updated the multi-picture index.</source>
        <translation>
            <numerusform>Turned %n attached image and updated the multi-picture index.</numerusform>
            <numerusform>Turned %n attached images and updated the multi-picture index.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) chosen together</source>
        <translation>
            <numerusform>%n photo chosen together</numerusform>
            <numerusform>%n photos chosen together</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) chosen together</source>
        <translation>
            <numerusform>%n folder chosen together</numerusform>
            <numerusform>%n folders chosen together</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more photo(s) or folder(s) chosen in the meantime join this run.</source>
        <translation>
            <numerusform>%n more photo or folder chosen in the meantime joins this run.</numerusform>
            <numerusform>%n more photos or folders chosen in the meantime join this run.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chosen photo(s) or folder(s) were not begun: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n chosen photo or folder was not begun: the run was stopped before it came to it.</numerusform>
            <numerusform>%n chosen photos or folders were not begun: the run was stopped before it came to them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Taking back run %1: %n photo(s).</source>
        <translation>
            <numerusform>Taking back run %1: %n photo.</numerusform>
            <numerusform>Taking back run %1: %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be restored.</source>
        <translation>
            <numerusform>Dry run: nothing was changed; %n photo would be restored.</numerusform>
            <numerusform>Dry run: nothing was changed; %n photos would be restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) restored.</source>
        <translation>
            <numerusform>%n photo restored.</numerusform>
            <numerusform>%n photos restored.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) left as they are; the output says why.</source>
        <translation>
            <numerusform>%n photo left as it is; the output says why.</numerusform>
            <numerusform>%n photos left as they are; the output says why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Folder %1 was moved or removed during the run; %n photo(s) were not checked.</source>
        <translation>
            <numerusform>Folder %1 was moved or removed during the run; %n photo was not checked.</numerusform>
            <numerusform>Folder %1 was moved or removed during the run; %n photos were not checked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to turn</source>
        <translation>
            <numerusform>%n to turn</numerusform>
            <numerusform>%n to turn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored</source>
        <translation>
            <numerusform>%n mirrored</numerusform>
            <numerusform>%n mirrored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be turned</source>
        <translation>
            <numerusform>%n that cannot be turned</numerusform>
            <numerusform>%n that cannot be turned</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Watching ended; %n photo(s) that arrived were not checked and are left for the next run.</source>
        <translation>
            <numerusform>Watching ended; %n photo that arrived was not checked and is left for the next run.</numerusform>
            <numerusform>Watching ended; %n photos that arrived were not checked and are left for the next run.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) with orientation tag were found,</source>
        <translation>
            <numerusform>%n image with orientation tag was found,</numerusform>
            <numerusform>%n images with orientation tag were found,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photo(s) total.</source>
        <translation>
            <numerusform> out of %n photo total.</numerusform>
            <numerusform> out of %n photos total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) were successfully rotated.</source>
        <translation>
            <numerusform>%n image was successfully rotated.</numerusform>
            <numerusform>%n images were successfully rotated.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not checked: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n photo was not checked: the run was stopped before it came to it.</numerusform>
            <numerusform>%n photos were not checked: the run was stopped before it came to them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden photo(s) were left alone: Tiltmend does not look into hidden files and folders.</source>
        <translation>
            <numerusform>%n hidden photo was left alone: Tiltmend does not look into hidden files and folders.</numerusform>
            <numerusform>%n hidden photos were left alone: Tiltmend does not look into hidden files and folders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be turned.</source>
        <translation>
            <numerusform>Dry run: nothing was changed; %n photo would be turned.</numerusform>
            <numerusform>Dry run: nothing was changed; %n photos would be turned.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) would not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n photo would not be rotated; the output says why.</numerusform>
            <numerusform>%n photos would not be rotated; the output says why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n photo could not be rotated; the output says why.</numerusform>
            <numerusform>%n photos could not be rotated; the output says why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 is left as it was.</source>
        <translation>
            <numerusform>Not rotated: jpegtran did not finish within %n second, so it was ended; %1 is left as it was.</numerusform>
            <numerusform>Not rotated: jpegtran did not finish within %n seconds, so it was ended; %1 is left as it was.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>  (%n taken back, the rest left)</source>
        <translation>
            <numerusform>  (%n taken back, the rest left)</numerusform>
            <numerusform>  (%n taken back, the rest left)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos</source>
        <translation>
            <numerusform>%n photo</numerusform>
            <numerusform>%n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photos</source>
        <translation>
            <numerusform>%1 of %n photo</numerusform>
            <numerusform>%1 of %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos with orientation tag were found,</source>
        <translation>
            <numerusform>%n photo with orientation tag was found,</numerusform>
            <numerusform>%n photos with orientation tag were found,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photos total.</source>
        <translation>
            <numerusform> out of %n photo total.</numerusform>
            <numerusform> out of %n photos total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored photo(s) were left as they are.</source>
        <translation>
            <numerusform>%n mirrored photo was left as it is.</numerusform>
            <numerusform>%n mirrored photos were left as they are.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic link(s), passed over</source>
        <translation>
            <numerusform>%n symbolic link, passed over</numerusform>
            <numerusform>%n symbolic links, passed over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 photo(s)</source>
        <translation>
            <numerusform>%n %1 photo</numerusform>
            <numerusform>%n %1 photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s)</source>
        <translation>
            <numerusform>%n video</numerusform>
            <numerusform>%n videos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>Nothing of this run is left that can be brought back: %n photo cannot be restored, as the run trimmed its edges and its original is not in the Recycle Bin.</numerusform>
            <numerusform>Nothing of this run is left that can be brought back: %n photos cannot be restored, as the run trimmed their edges and their originals are not in the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the trash.</source>
        <translation>
            <numerusform>Nothing of this run is left that can be brought back: %n photo cannot be restored, as the run trimmed its edges and its original is not in the trash.</numerusform>
            <numerusform>Nothing of this run is left that can be brought back: %n photos cannot be restored, as the run trimmed their edges and their originals are not in the trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>%n photo cannot be brought back: the run trimmed its edges, and its original is not in the Recycle Bin.</numerusform>
            <numerusform>%n photos cannot be brought back: the run trimmed their edges, and their originals are not in the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the trash.</source>
        <translation>
            <numerusform>%n photo cannot be brought back: the run trimmed its edges, and its original is not in the trash.</numerusform>
            <numerusform>%n photos cannot be brought back: the run trimmed their edges, and their originals are not in the trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n look(s) upright already</source>
        <translation>
            <numerusform>%n looks upright already</numerusform>
            <numerusform>%n look upright already</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and would be left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n photo looks upright already and would be left as it is: its orientation value asks for a turn its image has had.</numerusform>
            <numerusform>%n photos look upright already and would be left as they are: their orientation value asks for a turn their image has had.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and were left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n photo looks upright already and was left as it is: its orientation value asks for a turn its image has had.</numerusform>
            <numerusform>%n photos look upright already and were left as they are: their orientation value asks for a turn their image has had.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the Recycle Bin.</source>
        <translation>
            <numerusform>%n of them could not be taken back once turned: its edges would be trimmed on a drive that keeps no original in the Recycle Bin.</numerusform>
            <numerusform>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the Recycle Bin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the trash.</source>
        <translation>
            <numerusform>%n of them could not be taken back once turned: its edges would be trimmed on a drive that keeps no original in the trash.</numerusform>
            <numerusform>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the Recycle Bin on its drive)</source>
        <translation>
            <numerusform>%n of them for good (no original kept in the Recycle Bin on its drive)</numerusform>
            <numerusform>%n of them for good (no original kept in the Recycle Bin on their drive)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the trash on its drive)</source>
        <translation>
            <numerusform>%n of them for good (no original kept in the trash on its drive)</numerusform>
            <numerusform>%n of them for good (no original kept in the trash on their drive)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnattendedBanner</name>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated, so Tiltmend stays open: the output says why.</source>
        <translation>
            <numerusform>%n photo could not be rotated, so Tiltmend stays open: the output says why.</numerusform>
            <numerusform>%n photos could not be rotated, so Tiltmend stays open: the output says why.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closing in %n s</source>
        <translation>
            <numerusform>Closing in %n s</numerusform>
            <numerusform>Closing in %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoMenu</name>
    <message numerus="yes">
        <source>%1: %n photo(s) in %2</source>
        <translation>
            <numerusform>%1: %n photo in %2</numerusform>
            <numerusform>%1: %n photos in %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be brought back to how they were; a photo changed since then is left as it is.</source>
        <translation>
            <numerusform>%n photo will be brought back to how it was; a photo changed since then is left as it is.</numerusform>
            <numerusform>%n photos will be brought back to how they were; a photo changed since then is left as it is.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be restored</source>
        <translation>
            <numerusform>%n cannot be restored</numerusform>
            <numerusform>%n cannot be restored</numerusform>
        </translation>
    </message>
</context>
</TS>

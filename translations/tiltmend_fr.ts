<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend rotates photos losslessly&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Yes, it IS possible to rotate standard sizes of JPEG images by multipliers of 90 degrees, without quality loss.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This software uses&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt under the LGPL License. Qt source code is available at &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; distributed under the GNU General Public License, version 2 or later. Exiv2 source code is available at &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of jpegtran by Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). This software is based in part on the work of the Independent JPEG Group; distributed under the IJG License and the Modified (3-clause) BSD License. Source code: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;This software contains icons from the LGPL Licensed Oxygen iconset.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Qt...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleFace</name>
    <message>
        <source>Watching %1: %2, %3, last %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n turned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be turned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Could not open folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory to rotate photos in</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set file timestamp to EXIF metadata original photo taking time after rotating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also watch subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require perfect metadata and dimensions for rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some cameras produce non-standard photo metadata or non-standard dimensions (width &amp;amp; height), this must be deselected with those photos. &lt;/p&gt;&lt;p&gt;Now, there&apos;s no real danger in using this. It won&apos;t remove anything you&apos;re likely to care about. Still, remember it&apos;s your responsibility to always backup your photos before using this or any other editor on your photos.&apos;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When images are non-standard dimensions, trim borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drop non-transformable edge blocks that cannot be included in lossless rotate. This is not reversible, so strictly speaking operations with this switch are not lossless. &lt;/p&gt;&lt;p&gt;Deselecting this makes the rotation truly lossless but the image data will contain artifacts in the borders which are usually undesirable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep turned photos complete (thumbnail, XMP, dimensions, attached images)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn several photos at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the file as small as before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos whose maker optimised their compression tables keep them: about 5 % smaller than a plain turn, for about half as much time again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also fix mirrored photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos whose orientation asks viewers to mirror them (a selfie camera, a scanner) are flipped upright too, losslessly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each turned photo&apos;s original goes to the trash of its drive, where file managers show it and from where Undo brings it back byte for byte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>As stored, before its orientation is applied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 pixels · %4&lt;br&gt;As stored, before its orientation is applied:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This photo&apos;s orientation value %1 asks viewers to show it mirrored%2. Tiltmend mirrors photos only with &quot;Also fix mirrored photos&quot; in Preferences; a turn by hand keeps the mirror.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This photo is upright: its orientation value is 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No EXIF orientation metadata in this file: Photo may already have been rotated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why, and what you can do</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results of the last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results of the last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Dry run: show what would turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the run that is going</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Would be turned %1° clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirrored and turned %1° clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned %1° clockwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as upright: its orientation value is 1 now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tiltmend</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Close app automatically after rotating from Windows context menu finishes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>✕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo a recent r&amp;un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailed output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select single photo to preview or rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata (F5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorotate all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images rotated so far during current run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select folder to see the photos in it here.&lt;/p&gt;&lt;p&gt;Through here, you are also able to:&lt;br/&gt;- preview rotates before executing them, and &lt;br/&gt;- rotate individual photos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this photo in the default viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>🖼 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>📁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually rotate clockwise and reset orientation tag if any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⤾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>⤿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate photo according to orientation tag (Ctrl+R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autorotate photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its pixels are upright already: set its orientation value to 1 without turning it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rotate current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate selected &amp;file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the photos of the last run that changed photos back to how they were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
&amp;Select single photo to preview or rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show folder tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show detailed &amp;output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Increase font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrease font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dry run: only print out rotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First use introduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send feedback about app... (opens in browser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Turned %n attached image(s) and updated the multi-picture index.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, Mirror horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mirror vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 270 CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mirror vertical, rotate 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright as stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers mirror it horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers turn it 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers mirror it vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 270° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers turn it 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viewers turn it 270° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no orientation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation %1, a value the standard does not define</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orientation %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not be turned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored, left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>would turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>upright already</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close app automatically after rotating from Windows context menu finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close app automatically after rotating from the file manager&apos;s context menu finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from the file manager&apos;s context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in the file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can start this app from&lt;br&gt;the Start menu - or just right click folders and photos in Windows File Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can start this app from&lt;br&gt;the application menu - or just right click folders and photos in your file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started with a folder: Rotate folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Started with a photo: Rotate file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require perfect metadata for rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;hr /&gt;&lt;h3&gt;Help&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend aims to provide the best possible experience for getting your photos straightened up. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Choose a folder by clicking &lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Then try clicking &lt;span&gt;Autorotate all&lt;/span&gt; to rotate all photos in that folder.&lt;/li&gt;&lt;li&gt;&amp;nbsp;You can also &lt;span&gt;Select a single photo to preview or rotate&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;To have all photos dropped in a folder rotated automatically:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Select a folder in the &lt;/span&gt;&lt;span&gt;Folder: &lt;/span&gt;&lt;span&gt;menu, or by clicking &lt;/span&gt;&lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Turn on the &lt;/span&gt;&lt;span&gt;Watch folder:&lt;/span&gt;&lt;span&gt; toggle&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span&gt;About lossless rotation &amp;amp; caveats...&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Welcome! :)&lt;/h3&gt;&lt;p&gt;This app helps you get your photos rotated the right way up. &lt;b&gt;Tiltmend 3&lt;br&gt;has the features of previous versions, and more.&lt;/b&gt; %1&lt;/p&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Please backup your photos before use. For further instructions, click the&lt;br&gt;Help button in the status bar.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Every run can be taken back (File → Undo last run). To take back even turns that trim edges, switch on &quot;Keep originals in the trash&quot; in the Preferences: each original then waits in the trash.&lt;/p&gt;&lt;p&gt;(This message is shown at Tiltmend&apos;s first start; Help → First use introduction shows it again.)&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback (web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app uses Qt under the LGPL License. See the About... dialog for details. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview&apos;s buttons still turn the photo they show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 photos with orientation tag were found, out of %2 photos total.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for window to initialize... done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder is chosen: choose a folder to rotate its photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned off folder watching because manual rotating was triggered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder selected for watching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching for changes in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EXIF thumbnail lies outside its segment; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EXIF thumbnail could not be turned; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turned the EXIF thumbnail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The turned EXIF thumbnail does not fit into its segment; it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EXIF pixel dimensions could not be swapped in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its attached images are not where its multi-picture index says</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an attached image (a gain or depth map) cannot be turned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its attached images overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the XMP orientation to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept %1 bytes after the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px from the right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 px from the bottom edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trimmed %1 (edge blocks that cannot be turned losslessly).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait. A summary will be shown after rotating is finished...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder: %1
Scanning folder contents. 
%2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) chosen together</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) chosen together</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 chosen together</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more photo(s) or folder(s) chosen in the meantime join this run.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chosen photo(s) or folder(s) were not begun: the run was stopped before it came to them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of this run cannot be written (%1): the run goes on, but it cannot be taken back with Undo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To take it back: tiltmend --console --undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To take it back: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal holds no photos of run %1: nothing to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Taking back run %1: %n photo(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Restored %1: turned back, with its orientation value and file time as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would restore %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1: it is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1 as it is: it has been changed since the run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1 as it is: the run cut off its edges and its original was not kept, so it cannot be brought back exactly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left %1 as it is: it could not be turned back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) left as they are; the output says why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The undo was stopped: the photos it did not come to are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (taken back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (originals kept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed opening directory %1, this usually indicates corrupted file system or hardware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder %1 does not exist (any more); nothing was rotated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist (any more); nothing was rotated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Folder %1 was moved or removed during the run; %n photo(s) were not checked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rotating interrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no photos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n to turn</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be turned</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>all upright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Watching ended; %n photo(s) that arrived were not checked and are left for the next run.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) with orientation tag were found,</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photo(s) total.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) were successfully rotated.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not checked: the run was stopped before it came to them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden photo(s) were left alone: Tiltmend does not look into hidden files and folders.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be turned.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) would not be rotated; the output says why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated; the output says why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The operation took %1 minute %2 seconds (%3). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation took %1 minutes %2 seconds (%3). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation took  %2 seconds (%3). </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, about %1 min left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run: nothing will be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The output shows what would be turned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Drop (copy) any file into this folder. Tiltmend will detect new files and rotate them.
(Only photos that require rotating will show output here.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be watched: the system&apos;s limit of watched folders (fs.inotify.max_user_watches) is reached; Tiltmend looks for new photos in it every %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiltmend looks for new photos in %1 every %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechecking for changed photos since start of previous operation... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Possible folder content change detected, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has no orientation metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 is upright already (orientation value 1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would not be rotated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another run is turning it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A symbolic link, which may lead out of the folder: give the link itself to turn its photo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: give it --fix-mirrored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: switch on &quot;Also fix mirrored photos&quot; in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please contact us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please contact us by clicking the Feedback button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 has other hard links, which would keep the photo unturned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 belongs to another user or group, which a turned copy could not keep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: cannot create a temporary file in the folder of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 carries data after its image that could not be kept: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: jpegtran could not be started for %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated, jpegtran crashed: %1 is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 is left as it was.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: the run was stopped while jpegtran was turning %1; it is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: no space left on the device for the turned copy of %1; it is left as it was. Make room and run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete or damaged, so it is left as it is. jpegtran says: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops, jpegtran says: Failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: the orientation of %1 could not be reset, so the photo is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but the photo could not be replaced; it is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 is open in another program that does not let it be replaced; it is unchanged. Close it there and run again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: the turned copy of %1 could not be given its owner, permissions or attributes, so the photo is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was being turned, so it is left as it is now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but restoring original filename %2 failed; the photo is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create %1 to rotate file with unicode/international characters in name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete: its image data has no end marker.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the trash (%2), so %1 is left as it is. Turn off &quot;Keep originals in the trash&quot; to turn it without keeping it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 has a name that cannot be represented in this system&apos;s character set; rename it to turn it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Marked as upright: %1
(its orientation value is 1 now; its pixels are as they were)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode/international characters in file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%3 %2
To complete operation, renaming file temporarily to 
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: %1; jpegtran says: Warning (return code 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This error is due to non-standard metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &quot;perfect&quot; to false in %1 (the option &quot;%2&quot; in Preferences) to rotate also files with such metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck the option &quot;%1&quot; in Preferences to rotate also files with such metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed clearing orientation tag.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed clearing orientation tag (unable to detect successful finish).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear orientation start error  %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Failed restoring file modification date from EXIF date field for:
%1
This is likely because the file does not have a value in the EXIF date field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the file system did not keep the photo&apos;s date (%2) as its file time; its file time is the time of the turn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t restore file modification date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp restore start error  %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would not be rotated: another run is turning %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: another run is turning it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: a symbolic link, which may lead out of the folder; give the link itself to turn its photo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done with success.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleared orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no date in the photo; its file time is the time of the turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the photo&apos;s date &quot;%2&quot; is no date; its file time is the time of the turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored file date to EXIF date value: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipping vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirroring across the top-left to bottom-right diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirroring across the top-right to bottom-left diagonal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation: %1 has EXIF data without an orientation value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation: Error parsing EXIF: code %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2 %3. %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will likely need you to send this image as a sample to diagnose what went wrong.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 stores its orientation in an unusual form, which Tiltmend does not change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>keeping originals in the Recycle Bin is not available on Windows yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no trash can be made on its drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its description cannot be written into the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its drive keeps no second name for a file (no hard links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the trash holds too many photos of that name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnattendedBanner</name>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated, so Tiltmend stays open: the output says why.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closing in %n s</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoMenu</name>
    <message>
        <source>Undo last run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run that changed photos is left to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n photo(s) in %2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Take back the run of %1 over %2?

Its %n photo(s) are turned back to how they were; a photo changed since then is left as it is.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Undo run</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>No run is left to take back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no run %1: --runs lists them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--mark-upright takes photos: %1 is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--console needs a FOLDER or PHOTO to work on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--watch takes one folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-j needs a number of photos, 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--poll needs a number of seconds, 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep watching directory and rotate all new files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Require perfect rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tutorial at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause after completing (accepted; does nothing yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run without a window, printing the output to the terminal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only print out rotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: turn up to N photos at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console --watch: look for new photos every SECONDS instead of waiting for the system to tell of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: detailed output to standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the folder or photo in the window and rotate nothing (what opening it from a file manager does)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: also make mirrored photos upright (orientations 2, 4, 5 and 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: the PHOTOs given are upright already; set their orientation values to 1 without turning them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: keep each turned photo&apos;s original in the trash, so that the run can be taken back exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: list the recent runs that changed photos, which --undo can take back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: take back the most recent run that changed photos (with --dry-run: say what would be restored)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: take back the run RUN (as --runs lists it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --console: print only the photos that were not turned (one line each) and the summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiltmend turns JPEG photos the right way up without recompressing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder to rotate photos in, or photos and folders chosen together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiltmend: no display to show the window on; tiltmend --console FOLDER runs without one (tiltmend --help lists the options)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiltmend: the window could not be started (%1: %2); tiltmend --console FOLDER runs without it
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

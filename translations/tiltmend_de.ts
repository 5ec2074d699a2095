<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Über Tiltmend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend rotates photos losslessly&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Yes, it IS possible to rotate standard sizes of JPEG images by multipliers of 90 degrees, without quality loss.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend dreht Fotos verlustfrei&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Ja, JPEG-Bilder in Standardgrößen lassen sich um Vielfache von 90 Grad drehen, ohne an Qualität zu verlieren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About Qt...</source>
        <translation>Über Qt...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This software uses&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt under the LGPL License. Qt source code is available at &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; distributed under the GNU General Public License, version 2 or later. Exiv2 source code is available at &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of jpegtran by Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). This software is based in part on the work of the Independent JPEG Group; distributed under the IJG License and the Modified (3-clause) BSD License. Source code: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty. Its icon was drawn for it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Diese Software verwendet&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt unter der LGPL-Lizenz. Der Quellcode von Qt ist erhältlich unter &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;ein Programm von exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; verbreitet unter der GNU General Public License, Version 2 oder später. Der Quellcode von Exiv2 ist erhältlich unter &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;ein Programm jpegtran der Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). Diese Software beruht zum Teil auf der Arbeit der Independent JPEG Group; verbreitet unter der IJG License und der Modified (3-clause) BSD License. Quellcode: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), weitergeben und/oder verändern. Es wird ohne jede Gewährleistung geliefert. Sein Symbol wurde eigens dafür gezeichnet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ConsoleFace</name>
    <message>
        <source>Watching %1: %2, %3, last %4</source>
        <translation>Überwache %1: %2, %3, zuletzt %4</translation>
    </message>
    <message numerus="yes">
        <source>%n turned</source>
        <translation>
            <numerusform>%n gedreht</numerusform>
            <numerusform>%n gedreht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be turned</source>
        <translation>
            <numerusform>%n konnte nicht gedreht werden</numerusform>
            <numerusform>%n konnten nicht gedreht werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Could not open folder %1</source>
        <translation>Ordner %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Select directory to rotate photos in</source>
        <translation>Ordner wählen, in dem Fotos gedreht werden</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Set file timestamp to EXIF metadata original photo taking time after rotating</source>
        <translation>Nach dem Drehen das Dateidatum auf die Aufnahmezeit aus den EXIF-Daten setzen</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Fenster nach dem Vorgang schließen, wenn aus dem Kontextmenü des Windows-Explorers gedreht wird</translation>
    </message>
    <message>
        <source>Also watch subfolders</source>
        <translation>Auch Unterordner überwachen</translation>
    </message>
    <message>
        <source>Require perfect metadata and dimensions for rotation</source>
        <translation>Für das Drehen einwandfreie Metadaten und Abmessungen verlangen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some cameras produce non-standard photo metadata or non-standard dimensions (width &amp;amp; height), this must be deselected with those photos. &lt;/p&gt;&lt;p&gt;Now, there&apos;s no real danger in using this. It won&apos;t remove anything you&apos;re likely to care about. Still, remember it&apos;s your responsibility to always backup your photos before using this or any other editor on your photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Manche Kameras erzeugen Metadaten oder Abmessungen (Breite &amp;amp; Höhe) außerhalb des Standards; für solche Fotos muss dies abgewählt werden. &lt;/p&gt;&lt;p&gt;Eine echte Gefahr ist damit nicht verbunden. Es entfernt nichts, was Ihnen wahrscheinlich wichtig ist. Denken Sie trotzdem daran: Es liegt in Ihrer Verantwortung, Ihre Fotos immer zu sichern, bevor Sie dieses oder ein anderes Programm auf sie anwenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When images are non-standard dimensions, trim borders</source>
        <translation>Bei Bildern mit nicht standardmäßigen Abmessungen die Ränder beschneiden</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drop non-transformable edge blocks that cannot be included in lossless rotate. This is not reversible, so strictly speaking operations with this switch are not lossless. &lt;/p&gt;&lt;p&gt;Deselecting this makes the rotation truly lossless but the image data will contain artifacts in the borders which are usually undesirable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Randblöcke, die sich nicht verlustfrei drehen lassen, werden verworfen. Das lässt sich nicht rückgängig machen; streng genommen sind Drehungen mit dieser Einstellung also nicht verlustfrei. &lt;/p&gt;&lt;p&gt;Ohne diese Einstellung ist die Drehung wirklich verlustfrei, doch die Bilddaten enthalten an den Rändern Störungen, die meist unerwünscht sind.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keep turned photos complete (thumbnail, XMP, dimensions, attached images)</source>
        <translation>Gedrehte Fotos vollständig halten (Vorschaubild, XMP, Abmessungen, angehängte Bilder)</translation>
    </message>
    <message>
        <source>Turn several photos at once</source>
        <translation>Mehrere Fotos gleichzeitig drehen</translation>
    </message>
    <message>
        <source>Keep the file as small as before</source>
        <translation>Die Datei so klein halten wie zuvor</translation>
    </message>
    <message>
        <source>Photos whose maker optimised their compression tables keep them: about 5 % smaller than a plain turn, for about half as much time again</source>
        <translation>Fotos, deren Hersteller die Komprimierungstabellen optimiert hat, behalten sie: etwa 5 % kleiner als eine einfache Drehung, bei etwa der Hälfte mehr Zeit</translation>
    </message>
    <message>
        <source>Also fix mirrored photos</source>
        <translation>Auch gespiegelte Fotos richten</translation>
    </message>
    <message>
        <source>Photos whose orientation asks viewers to mirror them (a selfie camera, a scanner) are flipped upright too, losslessly</source>
        <translation>Fotos, deren Ausrichtung Betrachter zum Spiegeln auffordert (eine Selfie-Kamera, ein Scanner), werden ebenfalls verlustfrei aufgerichtet</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Originale im Papierkorb aufbewahren (ein Lauf lässt sich dann genau rückgängig machen)</translation>
    </message>
    <message>
        <source>Each turned photo&apos;s original goes to the trash of its drive, where file managers show it and from where Undo brings it back byte for byte</source>
        <translation>Das Original jedes gedrehten Fotos kommt in den Papierkorb seines Laufwerks, wo Dateimanager es zeigen und von wo Rückgängig es Byte für Byte zurückholt</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>As stored, before its orientation is applied:</source>
        <translation>Wie gespeichert, bevor seine Ausrichtung angewandt wird:</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 pixels · %4&lt;br&gt;As stored, before its orientation is applied:</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 Pixel · %4&lt;br&gt;Wie gespeichert, bevor seine Ausrichtung angewandt wird:</translation>
    </message>
    <message>
        <source>This photo&apos;s orientation value %1 asks viewers to show it mirrored%2. Tiltmend mirrors photos only with &quot;Also fix mirrored photos&quot; in Preferences; a turn by hand keeps the mirror.</source>
        <translation>Der Ausrichtungswert %1 dieses Fotos fordert Betrachter auf, es gespiegelt zu zeigen%2. Tiltmend spiegelt Fotos nur mit „Auch gespiegelte Fotos richten“ in den Einstellungen; eine Drehung von Hand behält die Spiegelung.</translation>
    </message>
    <message>
        <source>This photo is upright: its orientation value is 1.</source>
        <translation>Dieses Foto steht aufrecht: Sein Ausrichtungswert ist 1.</translation>
    </message>
    <message>
        <source>No EXIF orientation metadata in this file: Photo may already have been rotated.</source>
        <translation>Diese Datei hat keine EXIF-Ausrichtung: Das Foto wurde vielleicht schon gedreht.</translation>
    </message>
    <message>
        <source>It looks upright already, so a run leaves it as it is; beside it, as its orientation value would turn it.</source>
        <translation>Es wirkt schon aufrecht, daher belässt ein Lauf es, wie es ist; daneben, wie sein Ausrichtungswert es drehen würde.</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A run is in progress (%1 of %2).</source>
        <translation>Ein Lauf ist im Gang (%1 von %2).</translation>
    </message>
    <message>
        <source>A run is in progress.</source>
        <translation>Ein Lauf ist im Gang.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop after this photo and quit?</source>
        <translation>Nach diesem Foto anhalten und beenden?</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
    <message>
        <source>Why, and what you can do</source>
        <translation>Warum, und was Sie tun können</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Results of the last run</source>
        <translation>Ergebnisse des letzten Laufs</translation>
    </message>
    <message>
        <source>&amp;Results of the last run</source>
        <translation>&amp;Ergebnisse des letzten Laufs</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s)</source>
        <translation>
            <numerusform>%1 von %n Foto</numerusform>
            <numerusform>%1 von %n Fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open in the preview</source>
        <translation>In der &amp;Vorschau öffnen</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>&amp;Copy path</source>
        <translation>Pfad &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>Als aufrecht &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Turn anyway</source>
        <translation>&amp;Trotzdem drehen</translation>
    </message>
    <message>
        <source>Take this photo &amp;back</source>
        <translation>Dieses Foto &amp;zurückholen</translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Dry run: show what would turn</source>
        <translation>Probelauf: zeigen, was gedreht würde</translation>
    </message>
    <message>
        <source>Stop the run that is going</source>
        <translation>Den laufenden Vorgang anhalten</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Den laufenden Drehvorgang anhalten</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Would be turned %1° clockwise.</source>
        <translation>Würde um %1° im Uhrzeigersinn gedreht.</translation>
    </message>
    <message>
        <source>Mirrored and turned %1° clockwise.</source>
        <translation>Gespiegelt und um %1° im Uhrzeigersinn gedreht.</translation>
    </message>
    <message>
        <source>Turned %1° clockwise.</source>
        <translation>Um %1° im Uhrzeigersinn gedreht.</translation>
    </message>
    <message>
        <source>Marked as upright: its orientation value is 1 now.</source>
        <translation>Als aufrecht markiert: Sein Ausrichtungswert ist jetzt 1.</translation>
    </message>
    <message>
        <source>Its image looks upright already; not turned.</source>
        <translation>Sein Bild steht schon aufrecht; nicht gedreht.</translation>
    </message>
</context>
<context>
    <name>Tiltmend</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Close app automatically after rotating from Windows context menu finishes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;App automatisch schließen, wenn das Drehen aus dem Windows-Kontextmenü beendet ist&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Undo a recent r&amp;un</source>
        <translation>Einen der letzten Läufe rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Detailed output</source>
        <translation>Ausführliche Ausgabe</translation>
    </message>
    <message>
        <source>Select single photo to preview or rotate</source>
        <translation>Einzelnes Foto zur Vorschau oder zum Drehen wählen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata (F5)</source>
        <translation>Alle Fotos im gewählten Ordner verlustfrei nach den EXIF-Metadaten drehen (F5)</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata</source>
        <translation>Alle Fotos im gewählten Ordner verlustfrei nach den EXIF-Metadaten drehen</translation>
    </message>
    <message>
        <source>Autorotate all</source>
        <translation>Alle drehen</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Den laufenden Drehvorgang anhalten</translation>
    </message>
    <message>
        <source>Watch folder:</source>
        <translation>Ordner überwachen:</translation>
    </message>
    <message>
        <source>Images rotated so far during current run</source>
        <translation>In diesem Lauf bisher gedrehte Bilder</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select folder to see the photos in it here.&lt;/p&gt;&lt;p&gt;Through here, you are also able to:&lt;br/&gt;- preview rotates before executing them, and &lt;br/&gt;- rotate individual photos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wählen Sie einen Ordner, um seine Fotos hier zu sehen.&lt;/p&gt;&lt;p&gt;Hier können Sie außerdem:&lt;br/&gt;- Drehungen vor dem Ausführen ansehen und &lt;br/&gt;- einzelne Fotos drehen&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rotate preview</source>
        <translation>Vorschau drehen</translation>
    </message>
    <message>
        <source>Open this photo in the default viewer</source>
        <translation>Dieses Foto im Standardbetrachter öffnen</translation>
    </message>
    <message>
        <source>🖼 </source>
        <translation>🖼 </translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer </source>
        <translation>Den Ordner dieses Fotos im Explorer öffnen </translation>
    </message>
    <message>
        <source>📁</source>
        <translation>📁</translation>
    </message>
    <message>
        <source>Manually rotate clockwise and reset orientation tag if any</source>
        <translation>Von Hand im Uhrzeigersinn drehen und die Ausrichtung zurücksetzen, falls vorhanden</translation>
    </message>
    <message>
        <source>⤾</source>
        <translation>⤾</translation>
    </message>
    <message>
        <source>⤿</source>
        <translation>⤿</translation>
    </message>
    <message>
        <source>Rotate photo according to orientation tag (Ctrl+R)</source>
        <translation>Foto nach seiner Ausrichtung drehen (Strg+R)</translation>
    </message>
    <message>
        <source>Autorotate photo</source>
        <translation>Foto drehen</translation>
    </message>
    <message>
        <source>Its pixels are upright already: set its orientation value to 1 without turning it</source>
        <translation>Seine Pixel stehen schon aufrecht: den Ausrichtungswert auf 1 setzen, ohne es zu drehen</translation>
    </message>
    <message>
        <source>Mark as upright</source>
        <translation>Als aufrecht markieren</translation>
    </message>
    <message>
        <source>Raw:</source>
        <translation>Roh:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vorschau:</translation>
    </message>
    <message>
        <source>&amp;Browse folder...</source>
        <translation>Ordner &amp;durchsuchen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Rotate current folder</source>
        <translation>Aktuellen Ordner &amp;drehen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Rotate selected &amp;file</source>
        <translation>Gewählte &amp;Datei drehen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>Letzten Lauf &amp;rückgängig machen...</translation>
    </message>
    <message>
        <source>Takes the photos of the last run that changed photos back to how they were</source>
        <translation>Bringt die Fotos des letzten Laufs, der Fotos verändert hat, in ihren vorigen Zustand zurück</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>
&amp;Select single photo to preview or rotate</source>
        <translation>
&amp;Einzelnes Foto zur Vorschau oder zum Drehen wählen</translation>
    </message>
    <message>
        <source>Show folder tree</source>
        <translation>Ordnerbaum zeigen</translation>
    </message>
    <message>
        <source>Show detailed &amp;output</source>
        <translation>Ausführliche &amp;Ausgabe zeigen</translation>
    </message>
    <message>
        <source>&amp;Increase font size</source>
        <translation>Schrift &amp;vergrößern</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <translation>Schrift vergrößern</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Decrease font size</source>
        <translation>Schrift ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Schrift verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Dry run: only print out rotations</source>
        <translation>&amp;Probelauf: Drehungen nur anzeigen</translation>
    </message>
    <message>
        <source>First use introduction</source>
        <translation>Einführung für den ersten Start</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Send feedback about app... (opens in browser)</source>
        <translation>&amp;Rückmeldung zur App senden... (öffnet im Browser)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message numerus="yes">
        <source>Turned %n attached image(s) and updated the multi-picture index.</source>
        <translation>
            <numerusform>%n angehängtes Bild gedreht und den Mehrbild-Index angepasst.</numerusform>
            <numerusform>%n angehängte Bilder gedreht und den Mehrbild-Index angepasst.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Mirror horizontal</source>
        <translation>, horizontal gespiegelt</translation>
    </message>
    <message>
        <source>, Mirror vertical</source>
        <translation>, vertikal gespiegelt</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 270 CW</source>
        <translation>, horizontal gespiegelt, um 270° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>, Mirror vertical, rotate 90 degrees</source>
        <translation>, vertikal gespiegelt, um 90 Grad gedreht</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 CW</source>
        <translation>, horizontal gespiegelt, um 90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 degrees</source>
        <translation>, horizontal gespiegelt, um 90 Grad gedreht</translation>
    </message>
    <message>
        <source>upright as stored</source>
        <translation>aufrecht gespeichert</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally</source>
        <translation>Betrachter spiegeln es horizontal</translation>
    </message>
    <message>
        <source>viewers turn it 180°</source>
        <translation>Betrachter drehen es um 180°</translation>
    </message>
    <message>
        <source>viewers mirror it vertically</source>
        <translation>Betrachter spiegeln es vertikal</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 270° clockwise</source>
        <translation>Betrachter spiegeln es horizontal und drehen es um 270° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>viewers turn it 90° clockwise</source>
        <translation>Betrachter drehen es um 90° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 90° clockwise</source>
        <translation>Betrachter spiegeln es horizontal und drehen es um 90° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>viewers turn it 270° clockwise</source>
        <translation>Betrachter drehen es um 270° im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>no orientation value</source>
        <translation>kein Ausrichtungswert</translation>
    </message>
    <message>
        <source>orientation %1, a value the standard does not define</source>
        <translation>Ausrichtung %1, ein Wert, den der Standard nicht festlegt</translation>
    </message>
    <message>
        <source>orientation %1: %2</source>
        <translation>Ausrichtung %1: %2</translation>
    </message>
    <message>
        <source>could not be turned</source>
        <translation>konnte nicht gedreht werden</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>mirrored, left as it is</source>
        <translation>gespiegelt, belassen</translation>
    </message>
    <message>
        <source>would turn</source>
        <translation>würde gedreht</translation>
    </message>
    <message>
        <source>turned</source>
        <translation>gedreht</translation>
    </message>
    <message>
        <source>upright already</source>
        <translation>schon aufrecht</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from Windows context menu finishes</source>
        <translation>App automatisch schließen, wenn das Drehen aus dem Windows-Kontextmenü beendet ist</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from the file manager&apos;s context menu finishes</source>
        <translation>App automatisch schließen, wenn das Drehen aus dem Kontextmenü des Dateimanagers beendet ist</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Fenster nach dem Vorgang schließen, wenn aus dem Kontextmenü des Windows-Explorers gedreht wird</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from the file manager&apos;s context menu</source>
        <translation>Fenster nach dem Vorgang schließen, wenn aus dem Kontextmenü des Dateimanagers gedreht wird</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer</source>
        <translation>Den Ordner dieses Fotos im Explorer öffnen</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in the file manager</source>
        <translation>Den Ordner dieses Fotos im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>You can start this app from the Start menu - or just right click folders and photos in Windows File Explorer.</source>
        <translation>Sie können diese App aus dem Startmenü starten – oder einfach Ordner und Fotos im Windows-Explorer mit der rechten Maustaste anklicken.</translation>
    </message>
    <message>
        <source>You can start this app from the application menu - or just right click folders and photos in your file manager.</source>
        <translation>Sie können diese App aus dem Anwendungsmenü starten – oder einfach Ordner und Fotos in Ihrem Dateimanager mit der rechten Maustaste anklicken.</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate folder</source>
        <translation>Explorer-/Shell-Parameter: Ordner drehen</translation>
    </message>
    <message>
        <source>Started with a folder: Rotate folder</source>
        <translation>Mit einem Ordner gestartet: Ordner drehen</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate file %1</source>
        <translation>Explorer-/Shell-Parameter: Datei %1 drehen</translation>
    </message>
    <message>
        <source>Started with a photo: Rotate file %1</source>
        <translation>Mit einem Foto gestartet: Datei %1 drehen</translation>
    </message>
    <message>
        <source>Require perfect metadata for rotation</source>
        <translation>Für das Drehen einwandfreie Metadaten verlangen</translation>
    </message>
    <message>
        <source>&lt;hr /&gt;&lt;h3&gt;Help&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend aims to provide the best possible experience for getting your photos straightened up. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Choose a folder by clicking &lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Then try clicking &lt;span&gt;Autorotate all&lt;/span&gt; to rotate all photos in that folder.&lt;/li&gt;&lt;li&gt;&amp;nbsp;You can also &lt;span&gt;Select a single photo to preview or rotate&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;To have all photos dropped in a folder rotated automatically:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Select a folder in the &lt;/span&gt;&lt;span&gt;Folder: &lt;/span&gt;&lt;span&gt;menu, or by clicking &lt;/span&gt;&lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Turn on the &lt;/span&gt;&lt;span&gt;Watch folder:&lt;/span&gt;&lt;span&gt; toggle&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;hr /&gt;&lt;h3&gt;Hilfe&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend will Ihre Fotos so bequem wie möglich geraderücken. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Wählen Sie einen Ordner mit &lt;span&gt;Durchsuchen...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Klicken Sie dann auf &lt;span&gt;Alle drehen&lt;/span&gt;, um alle Fotos in diesem Ordner zu drehen.&lt;/li&gt;&lt;li&gt;&amp;nbsp;Sie können auch &lt;span&gt;ein einzelnes Foto zur Vorschau oder zum Drehen wählen&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;Damit alle Fotos, die in einen Ordner gelegt werden, von selbst gedreht werden:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Wählen Sie einen Ordner im Menü &lt;/span&gt;&lt;span&gt;Ordner: &lt;/span&gt;&lt;span&gt;oder mit &lt;/span&gt;&lt;span&gt;Durchsuchen...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Schalten Sie &lt;/span&gt;&lt;span&gt;Ordner überwachen:&lt;/span&gt;&lt;span&gt; ein&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;About lossless rotation &amp;amp; caveats...&lt;/span&gt;</source>
        <translation>&lt;span&gt;Über verlustfreies Drehen &amp;amp; Einschränkungen...&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Welcome! :)&lt;/h3&gt;&lt;p&gt;This app helps you get your photos rotated the right way up. &lt;b&gt;Tiltmend 3 has the features of previous versions, and more.&lt;/b&gt; %1&lt;/p&gt; </source>
        <translation>&lt;h3&gt;Willkommen! :)&lt;/h3&gt;&lt;p&gt;Diese App hilft Ihnen, Ihre Fotos richtig herum zu drehen. &lt;b&gt;Tiltmend 3 kann alles, was frühere Versionen konnten, und mehr.&lt;/b&gt; %1&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Feedback (web)</source>
        <translation>Rückmeldung (Web)</translation>
    </message>
    <message>
        <source>This app uses Qt under the LGPL License. See the About... dialog for details. </source>
        <translation>Diese App verwendet Qt unter der LGPL-Lizenz. Einzelheiten im Dialog Über... </translation>
    </message>
    <message>
        <source>The preview&apos;s buttons still turn the photo they show.</source>
        <translation>Die Schaltflächen der Vorschau drehen weiterhin das Foto, das sie zeigt.</translation>
    </message>
    <message>
        <source>Waiting for window to initialize... done.</source>
        <translation>Warte, bis das Fenster bereit ist... fertig.</translation>
    </message>
    <message>
        <source>No folder is chosen: choose a folder to rotate its photos.</source>
        <translation>Kein Ordner gewählt: Wählen Sie einen Ordner, um seine Fotos zu drehen.</translation>
    </message>
    <message>
        <source>Turned off folder watching because manual rotating was triggered.</source>
        <translation>Ordnerüberwachung ausgeschaltet, weil von Hand gedreht wurde.</translation>
    </message>
    <message>
        <source>No folder selected for watching.</source>
        <translation>Kein Ordner zum Überwachen gewählt.</translation>
    </message>
    <message>
        <source>Watching for changes in %1</source>
        <translation>Überwache Änderungen in %1</translation>
    </message>
    <message>
        <source>The EXIF thumbnail lies outside its segment; it was left as it was.</source>
        <translation>Das EXIF-Vorschaubild liegt außerhalb seines Segments; es blieb, wie es war.</translation>
    </message>
    <message>
        <source>The EXIF thumbnail could not be turned; it was left as it was.</source>
        <translation>Das EXIF-Vorschaubild konnte nicht gedreht werden; es blieb, wie es war.</translation>
    </message>
    <message>
        <source>Turned the EXIF thumbnail.</source>
        <translation>Das EXIF-Vorschaubild gedreht.</translation>
    </message>
    <message>
        <source>The turned EXIF thumbnail does not fit into its segment; it was left as it was.</source>
        <translation>Das gedrehte EXIF-Vorschaubild passt nicht in sein Segment; es blieb, wie es war.</translation>
    </message>
    <message>
        <source>The EXIF pixel dimensions could not be swapped in place.</source>
        <translation>Die EXIF-Pixelabmessungen konnten nicht an Ort und Stelle getauscht werden.</translation>
    </message>
    <message>
        <source>its attached images are not where its multi-picture index says</source>
        <translation>seine angehängten Bilder liegen nicht dort, wo sein Mehrbild-Index sie angibt</translation>
    </message>
    <message>
        <source>an attached image (a gain or depth map) cannot be turned</source>
        <translation>ein angehängtes Bild (eine Gain- oder Tiefenkarte) kann nicht gedreht werden</translation>
    </message>
    <message>
        <source>its attached images overlap</source>
        <translation>seine angehängten Bilder überlappen sich</translation>
    </message>
    <message>
        <source>Set the XMP orientation to %1.</source>
        <translation>XMP-Ausrichtung auf %1 gesetzt.</translation>
    </message>
    <message>
        <source>Kept %1 bytes after the image.</source>
        <translation>%1 Bytes nach dem Bild behalten.</translation>
    </message>
    <message>
        <source>%1 px from the right edge</source>
        <translation>%1 px vom rechten Rand</translation>
    </message>
    <message>
        <source>%1 px from the bottom edge</source>
        <translation>%1 px vom unteren Rand</translation>
    </message>
    <message>
        <source>trimmed %1 (edge blocks that cannot be turned losslessly).</source>
        <translation>%1 beschnitten (Randblöcke, die sich nicht verlustfrei drehen lassen).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Please wait. A summary will be shown after rotating is finished...</source>
        <translation>Bitte warten. Nach dem Drehen wird eine Zusammenfassung gezeigt...</translation>
    </message>
    <message>
        <source>Folder: %1
Scanning folder contents. 
%2
</source>
        <translation>Ordner: %1
Ordnerinhalt wird durchsucht. 
%2
</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) chosen together</source>
        <translation>
            <numerusform>%n Foto zusammen gewählt</numerusform>
            <numerusform>%n Fotos zusammen gewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) chosen together</source>
        <translation>
            <numerusform>%n Ordner zusammen gewählt</numerusform>
            <numerusform>%n Ordner zusammen gewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 chosen together</source>
        <translation>%1 und %2 zusammen gewählt</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more photo(s) or folder(s) chosen in the meantime join this run.</source>
        <translation>
            <numerusform>%n weiteres inzwischen gewähltes Foto oder Ordner kommt zu diesem Lauf hinzu.</numerusform>
            <numerusform>%n weitere inzwischen gewählte Fotos oder Ordner kommen zu diesem Lauf hinzu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chosen photo(s) or folder(s) were not begun: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n gewähltes Foto oder Ordner wurde nicht begonnen: Der Lauf wurde angehalten, bevor er dazu kam.</numerusform>
            <numerusform>%n gewählte Fotos oder Ordner wurden nicht begonnen: Der Lauf wurde angehalten, bevor er dazu kam.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of this run cannot be written (%1): the run goes on, but it cannot be taken back with Undo.</source>
        <translation>Das Protokoll dieses Laufs kann nicht geschrieben werden (%1): Der Lauf geht weiter, lässt sich aber nicht mit Rückgängig zurücknehmen.</translation>
    </message>
    <message>
        <source>Undo this run</source>
        <translation>Diesen Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>To take it back: %1</source>
        <translation>Zum Rückgängigmachen: %1</translation>
    </message>
    <message>
        <source>The journal holds no photos of run %1: nothing to take back.</source>
        <translation>Das Protokoll enthält keine Fotos von Lauf %1: nichts zurückzunehmen.</translation>
    </message>
    <message numerus="yes">
        <source>Taking back run %1: %n photo(s).</source>
        <translation>
            <numerusform>Lauf %1 wird rückgängig gemacht: %n Foto.</numerusform>
            <numerusform>Lauf %1 wird rückgängig gemacht: %n Fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored %1: turned back, with its orientation value and file time as before.</source>
        <translation>%1 wiederhergestellt: zurückgedreht, mit Ausrichtungswert und Dateidatum wie zuvor.</translation>
    </message>
    <message>
        <source>Would restore %1.</source>
        <translation>Würde %1 wiederherstellen.</translation>
    </message>
    <message>
        <source>Left %1: it is no longer there.</source>
        <translation>%1 belassen: Es ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it has been changed since the run.</source>
        <translation>%1 belassen, wie es ist: Es wurde seit dem Lauf verändert.</translation>
    </message>
    <message>
        <source>Left %1 as it is: the run cut off its edges and its original was not kept, so it cannot be brought back exactly.</source>
        <translation>%1 belassen, wie es ist: Der Lauf hat seine Ränder beschnitten und sein Original wurde nicht aufbewahrt, also lässt es sich nicht genau zurückholen.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it could not be turned back.</source>
        <translation>%1 belassen, wie es ist: Es konnte nicht zurückgedreht werden.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be restored.</source>
        <translation>
            <numerusform>Probelauf: Nichts wurde verändert; %n Foto würde wiederhergestellt.</numerusform>
            <numerusform>Probelauf: Nichts wurde verändert; %n Fotos würden wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) restored.</source>
        <translation>
            <numerusform>%n Foto wiederhergestellt.</numerusform>
            <numerusform>%n Fotos wiederhergestellt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) left as they are; the output says why.</source>
        <translation>
            <numerusform>%n Foto belassen, wie es ist; die Ausgabe sagt, warum.</numerusform>
            <numerusform>%n Fotos belassen, wie sie sind; die Ausgabe sagt, warum.</numerusform>
        </translation>
    </message>
    <message>
        <source>The undo was stopped: the photos it did not come to are left as they are.</source>
        <translation>Das Rückgängigmachen wurde angehalten: Die Fotos, zu denen es nicht kam, bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Noch kein Lauf hat Fotos verändert.</translation>
    </message>
    <message>
        <source>  (taken back)</source>
        <translation>  (rückgängig gemacht)</translation>
    </message>
    <message>
        <source>  (originals kept)</source>
        <translation>  (Originale aufbewahrt)</translation>
    </message>
    <message>
        <source>Failed opening directory %1, this usually indicates corrupted file system or hardware.</source>
        <translation>Ordner %1 konnte nicht geöffnet werden; das deutet meist auf ein beschädigtes Dateisystem oder einen Hardwarefehler hin.</translation>
    </message>
    <message>
        <source>Folder %1 does not exist (any more); nothing was rotated.</source>
        <translation>Ordner %1 existiert nicht (mehr); nichts wurde gedreht.</translation>
    </message>
    <message>
        <source>%1 does not exist (any more); nothing was rotated.</source>
        <translation>%1 existiert nicht (mehr); nichts wurde gedreht.</translation>
    </message>
    <message numerus="yes">
        <source>Folder %1 was moved or removed during the run; %n photo(s) were not checked.</source>
        <translation>
            <numerusform>Ordner %1 wurde während des Laufs verschoben oder entfernt; %n Foto wurde nicht geprüft.</numerusform>
            <numerusform>Ordner %1 wurde während des Laufs verschoben oder entfernt; %n Fotos wurden nicht geprüft.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rotating interrupted.</source>
        <translation>Drehen unterbrochen.</translation>
    </message>
    <message>
        <source>%1 holds no photos.</source>
        <translation>%1 enthält keine Fotos.</translation>
    </message>
    <message numerus="yes">
        <source>%n to turn</source>
        <translation>
            <numerusform>%n zu drehen</numerusform>
            <numerusform>%n zu drehen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored</source>
        <translation>
            <numerusform>%n gespiegelt</numerusform>
            <numerusform>%n gespiegelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be turned</source>
        <translation>
            <numerusform>%n, das nicht gedreht werden kann</numerusform>
            <numerusform>%n, die nicht gedreht werden können</numerusform>
        </translation>
    </message>
    <message>
        <source>all upright</source>
        <translation>alle aufrecht</translation>
    </message>
    <message>
        <source>%1 holds %2: %3.</source>
        <translation>%1 enthält %2: %3.</translation>
    </message>
    <message numerus="yes">
        <source>Watching ended; %n photo(s) that arrived were not checked and are left for the next run.</source>
        <translation>
            <numerusform>Überwachung beendet; %n eingetroffenes Foto wurde nicht geprüft und bleibt für den nächsten Lauf.</numerusform>
            <numerusform>Überwachung beendet; %n eingetroffene Fotos wurden nicht geprüft und bleiben für den nächsten Lauf.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) with orientation tag were found,</source>
        <translation>
            <numerusform>%n Bild mit Ausrichtung gefunden,</numerusform>
            <numerusform>%n Bilder mit Ausrichtung gefunden,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photo(s) total.</source>
        <translation>
            <numerusform> von insgesamt %n Foto.</numerusform>
            <numerusform> von insgesamt %n Fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) were successfully rotated.</source>
        <translation>
            <numerusform>%n Bild erfolgreich gedreht.</numerusform>
            <numerusform>%n Bilder erfolgreich gedreht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not checked: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n Foto wurde nicht geprüft: Der Lauf wurde angehalten, bevor er dazu kam.</numerusform>
            <numerusform>%n Fotos wurden nicht geprüft: Der Lauf wurde angehalten, bevor er dazu kam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden photo(s) were left alone: Tiltmend does not look into hidden files and folders.</source>
        <translation>
            <numerusform>%n verborgenes Foto blieb unberührt: Tiltmend sieht nicht in verborgene Dateien und Ordner.</numerusform>
            <numerusform>%n verborgene Fotos blieben unberührt: Tiltmend sieht nicht in verborgene Dateien und Ordner.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be turned.</source>
        <translation>
            <numerusform>Probelauf: Nichts wurde verändert; %n Foto würde gedreht.</numerusform>
            <numerusform>Probelauf: Nichts wurde verändert; %n Fotos würden gedreht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) would not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n Foto würde nicht gedreht; die Ausgabe sagt, warum.</numerusform>
            <numerusform>%n Fotos würden nicht gedreht; die Ausgabe sagt, warum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n Foto konnte nicht gedreht werden; die Ausgabe sagt, warum.</numerusform>
            <numerusform>%n Fotos konnten nicht gedreht werden; die Ausgabe sagt, warum.</numerusform>
        </translation>
    </message>
    <message>
        <source>The operation took %1 minute %2 seconds (%3). </source>
        <translation>Der Vorgang dauerte %1 Minute %2 Sekunden (%3). </translation>
    </message>
    <message>
        <source>The operation took %1 minutes %2 seconds (%3). </source>
        <translation>Der Vorgang dauerte %1 Minuten %2 Sekunden (%3). </translation>
    </message>
    <message>
        <source>The operation took  %2 seconds (%3). </source>
        <translation>Der Vorgang dauerte %2 Sekunden (%3). </translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, noch etwa %1 s</translation>
    </message>
    <message>
        <source>, about %1 min left</source>
        <translation>, noch etwa %1 min</translation>
    </message>
    <message>
        <source>Dry run: nothing will be changed.</source>
        <translation>Probelauf: Nichts wird verändert.</translation>
    </message>
    <message>
        <source> The output shows what would be turned.</source>
        <translation> Die Ausgabe zeigt, was gedreht würde.</translation>
    </message>
    <message>
        <source>
Drop (copy) any file into this folder. Tiltmend will detect new files and rotate them.
(Only photos that require rotating will show output here.)</source>
        <translation>
Legen (kopieren) Sie beliebige Dateien in diesen Ordner. Tiltmend erkennt neue Dateien und dreht sie.
(Nur Fotos, die gedreht werden müssen, erscheinen hier in der Ausgabe.)</translation>
    </message>
    <message>
        <source>%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.</source>
        <translation>%1 liegt auf einem Netzwerk- oder FUSE-Dateisystem; Tiltmend sieht alle %2 s nach neuen Fotos.</translation>
    </message>
    <message>
        <source>%1 cannot be watched: the system&apos;s limit of watched folders (fs.inotify.max_user_watches) is reached; Tiltmend looks for new photos in it every %2 s.</source>
        <translation>%1 kann nicht überwacht werden: Die Grenze des Systems für überwachte Ordner (fs.inotify.max_user_watches) ist erreicht; Tiltmend sieht darin alle %2 s nach neuen Fotos.</translation>
    </message>
    <message>
        <source>Tiltmend looks for new photos in %1 every %2 s.</source>
        <translation>Tiltmend sieht in %1 alle %2 s nach neuen Fotos.</translation>
    </message>
    <message>
        <source>Rechecking for changed photos since start of previous operation... </source>
        <translation>Prüfe erneut auf Fotos, die sich seit Beginn des vorigen Vorgangs geändert haben... </translation>
    </message>
    <message>
        <source>%1 Possible folder content change detected, please wait...</source>
        <translation>%1 Mögliche Änderung des Ordnerinhalts erkannt, bitte warten...</translation>
    </message>
    <message>
        <source>File %1 has no orientation metadata.</source>
        <translation>Datei %1 hat keine Ausrichtung in den Metadaten.</translation>
    </message>
    <message>
        <source>File %1 is upright already (orientation value 1).</source>
        <translation>Datei %1 steht schon aufrecht (Ausrichtungswert 1).</translation>
    </message>
    <message>
        <source>Not rotated:</source>
        <translation>Nicht gedreht:</translation>
    </message>
    <message>
        <source>Would not be rotated:</source>
        <translation>Würde nicht gedreht:</translation>
    </message>
    <message>
        <source>Another run is turning it.</source>
        <translation>Ein anderer Lauf dreht es gerade.</translation>
    </message>
    <message>
        <source>A symbolic link, which may lead out of the folder: give the link itself to turn its photo.</source>
        <translation>Ein symbolischer Link, der aus dem Ordner hinausführen kann: Geben Sie den Link selbst an, um sein Foto zu drehen.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: give it --fix-mirrored.</source>
        <translation>Tiltmend spiegelt Fotos nur auf Wunsch: Geben Sie --fix-mirrored an.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: switch on &quot;Also fix mirrored photos&quot; in Preferences.</source>
        <translation>Tiltmend spiegelt Fotos nur auf Wunsch: Schalten Sie „Auch gespiegelte Fotos richten“ in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>please contact us at %1</source>
        <translation>bitte schreiben Sie uns unter %1</translation>
    </message>
    <message>
        <source>please contact us by clicking the Feedback button</source>
        <translation>bitte schreiben Sie uns über die Schaltfläche Rückmeldung</translation>
    </message>
    <message>
        <source>Not rotated: %1 cannot be read (%2).</source>
        <translation>Nicht gedreht: %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Not rotated: %1 has other hard links, which would keep the photo unturned.</source>
        <translation>Nicht gedreht: %1 hat weitere harte Links, die das Foto ungedreht lassen würden.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is read-only.</source>
        <translation>Nicht gedreht: %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Not rotated: %1 belongs to another user or group, which a turned copy could not keep.</source>
        <translation>Nicht gedreht: %1 gehört einem anderen Benutzer oder einer anderen Gruppe, was eine gedrehte Kopie nicht beibehalten könnte.</translation>
    </message>
    <message>
        <source>Not rotated: cannot create a temporary file in the folder of %1.</source>
        <translation>Nicht gedreht: Im Ordner von %1 kann keine temporäre Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Not rotated: %1 carries data after its image that could not be kept: %2.</source>
        <translation>Nicht gedreht: %1 trägt nach seinem Bild Daten, die nicht erhalten werden konnten: %2.</translation>
    </message>
    <message>
        <source>Not rotated: jpegtran could not be started for %1 (%2).</source>
        <translation>Nicht gedreht: jpegtran konnte für %1 nicht gestartet werden (%2).</translation>
    </message>
    <message>
        <source>Not rotated, jpegtran crashed: %1 is left as it was.</source>
        <translation>Nicht gedreht, jpegtran ist abgestürzt: %1 blieb, wie es war.</translation>
    </message>
    <message numerus="yes">
        <source>Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 is left as it was.</source>
        <translation>
            <numerusform>Nicht gedreht: jpegtran wurde nicht innerhalb von %n Sekunde fertig und deshalb beendet; %1 blieb, wie es war.</numerusform>
            <numerusform>Nicht gedreht: jpegtran wurde nicht innerhalb von %n Sekunden fertig und deshalb beendet; %1 blieb, wie es war.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: the run was stopped while jpegtran was turning %1; it is left as it was.</source>
        <translation>Nicht gedreht: Der Lauf wurde angehalten, während jpegtran %1 drehte; es blieb, wie es war.</translation>
    </message>
    <message>
        <source>Not rotated: no space left on the device for the turned copy of %1; it is left as it was. Make room and run again.</source>
        <translation>Nicht gedreht: Auf dem Gerät ist kein Platz für die gedrehte Kopie von %1; es blieb, wie es war. Schaffen Sie Platz und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete or damaged, so it is left as it is. jpegtran says: %2</source>
        <translation>Nicht gedreht: %1 ist unvollständig oder beschädigt und bleibt deshalb, wie es ist. jpegtran sagt: %2</translation>
    </message>
    <message>
        <source>Oops, jpegtran says: Failure</source>
        <translation>Hoppla, jpegtran meldet: Fehlschlag</translation>
    </message>
    <message>
        <source>Not rotated: the orientation of %1 could not be reset, so the photo is left as it was.</source>
        <translation>Nicht gedreht: Die Ausrichtung von %1 konnte nicht zurückgesetzt werden, also blieb das Foto, wie es war.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but the photo could not be replaced; it is unchanged.</source>
        <translation>Das Drehen von %1 gelang, aber das Foto konnte nicht ersetzt werden; es ist unverändert.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is open in another program that does not let it be replaced; it is unchanged. Close it there and run again.</source>
        <translation>Nicht gedreht: %1 ist in einem anderen Programm geöffnet, das kein Ersetzen zulässt; es ist unverändert. Schließen Sie es dort und starten Sie erneut.</translation>
    </message>
    <message>
        <source>Not rotated: the turned copy of %1 could not be given its owner, permissions or attributes, so the photo is left as it was.</source>
        <translation>Nicht gedreht: Die gedrehte Kopie von %1 konnte ihren Besitzer, ihre Rechte oder Attribute nicht erhalten, also blieb das Foto, wie es war.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was being turned, so it is left as it is now.</source>
        <translation>Nicht gedreht: %1 hat sich während des Drehens verändert und bleibt deshalb, wie es jetzt ist.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but restoring original filename %2 failed; the photo is unchanged.</source>
        <translation>Das Drehen von %1 gelang, aber der ursprüngliche Dateiname %2 ließ sich nicht wiederherstellen; das Foto ist unverändert.</translation>
    </message>
    <message>
        <source>Failed to create %1 to rotate file with unicode/international characters in name.</source>
        <translation>%1 konnte nicht angelegt werden, um eine Datei mit Unicode-/internationalen Zeichen im Namen zu drehen.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a regular file.</source>
        <translation>Nicht gedreht: %1 ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete: its image data has no end marker.</source>
        <translation>Nicht gedreht: %1 ist unvollständig: Seinen Bilddaten fehlt die Endmarke.</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the trash (%2), so %1 is left as it is. Turn off &quot;Keep originals in the trash&quot; to turn it without keeping it.</source>
        <translation>Nicht gedreht: Sein Original kann nicht im Papierkorb aufbewahrt werden (%2), also bleibt %1, wie es ist. Schalten Sie „Originale im Papierkorb aufbewahren“ aus, um es ohne Aufbewahren zu drehen.</translation>
    </message>
    <message>
        <source>Not rotated: %1 has a name that cannot be represented in this system&apos;s character set; rename it to turn it.</source>
        <translation>Nicht gedreht: %1 hat einen Namen, der im Zeichensatz dieses Systems nicht darstellbar ist; benennen Sie es um, um es zu drehen.</translation>
    </message>
    <message>
        <source>
Marked as upright: %1
(its orientation value is 1 now; its pixels are as they were)</source>
        <translation>
Als aufrecht markiert: %1
(sein Ausrichtungswert ist jetzt 1; seine Pixel sind wie zuvor)</translation>
    </message>
    <message>
        <source>Unicode/international characters in file name</source>
        <translation>Unicode-/internationale Zeichen im Dateinamen</translation>
    </message>
    <message>
        <source>
%3 %2
To complete operation, renaming file temporarily to 
%1</source>
        <translation>
%3 %2
Um den Vorgang abzuschließen, wird die Datei vorübergehend umbenannt in 
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>Done: %1; jpegtran says: Warning (return code 2).</source>
        <translation>Fertig: %1; jpegtran meldet: Warnung (Rückgabewert 2).</translation>
    </message>
    <message>
        <source>This error is due to non-standard metadata.</source>
        <translation>Dieser Fehler liegt an nicht standardgemäßen Metadaten.</translation>
    </message>
    <message>
        <source>Set &quot;perfect&quot; to false in %1 (the option &quot;%2&quot; in Preferences) to rotate also files with such metadata.</source>
        <translation>Setzen Sie „perfect“ in %1 auf false (die Option „%2“ in den Einstellungen), um auch Dateien mit solchen Metadaten zu drehen.</translation>
    </message>
    <message>
        <source>Uncheck the option &quot;%1&quot; in Preferences to rotate also files with such metadata.</source>
        <translation>Wählen Sie die Option „%1“ in den Einstellungen ab, um auch Dateien mit solchen Metadaten zu drehen.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag.</source>
        <translation>Ausrichtung konnte nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag (unable to detect successful finish).</source>
        <translation>Ausrichtung konnte nicht zurückgesetzt werden (erfolgreiches Ende nicht feststellbar).</translation>
    </message>
    <message>
        <source>Clear orientation start error  %1 </source>
        <translation>Fehler beim Start des Zurücksetzens der Ausrichtung  %1 </translation>
    </message>
    <message>
        <source>
Failed restoring file modification date from EXIF date field for:
%1
This is likely because the file does not have a value in the EXIF date field.</source>
        <translation>
Das Änderungsdatum konnte nicht aus dem EXIF-Datum wiederhergestellt werden für:
%1
Wahrscheinlich hat die Datei keinen Wert im EXIF-Datumsfeld.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the file system did not keep the photo&apos;s date (%2) as its file time; its file time is the time of the turn.</source>
        <translation>%1: Das Dateisystem hat das Datum des Fotos (%2) nicht als Dateidatum behalten; sein Dateidatum ist die Zeit der Drehung.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore file modification date</source>
        <translation>Änderungsdatum konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>Timestamp restore start error  %1 </source>
        <translation>Fehler beim Start der Datumswiederherstellung  %1 </translation>
    </message>
    <message>
        <source>Would not be rotated: another run is turning %1.</source>
        <translation>Würde nicht gedreht: Ein anderer Lauf dreht %1 gerade.</translation>
    </message>
    <message>
        <source>Skipped %1: another run is turning it.</source>
        <translation>%1 übersprungen: Ein anderer Lauf dreht es gerade.</translation>
    </message>
    <message>
        <source>Skipped %1: a symbolic link, which may lead out of the folder; give the link itself to turn its photo.</source>
        <translation>%1 übersprungen: ein symbolischer Link, der aus dem Ordner hinausführen kann; geben Sie den Link selbst an, um sein Foto zu drehen.</translation>
    </message>
    <message>
        <source>Done with success.</source>
        <translation>Erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Cleared orientation</source>
        <translation>Ausrichtung zurückgesetzt</translation>
    </message>
    <message>
        <source>%1: no date in the photo; its file time is the time of the turn</source>
        <translation>%1: kein Datum im Foto; sein Dateidatum ist die Zeit der Drehung</translation>
    </message>
    <message>
        <source>%1: the photo&apos;s date &quot;%2&quot; is no date; its file time is the time of the turn</source>
        <translation>%1: Das Datum „%2“ des Fotos ist kein Datum; sein Dateidatum ist die Zeit der Drehung</translation>
    </message>
    <message>
        <source>Restored file date to EXIF date value: %1</source>
        <translation>Dateidatum auf das EXIF-Datum gesetzt: %1</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (Probelauf)</translation>
    </message>
    <message>
        <source>Flipping horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flipping vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Mirroring across the top-left to bottom-right diagonal</source>
        <translation>An der Diagonale von oben links nach unten rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirroring across the top-right to bottom-left diagonal</source>
        <translation>An der Diagonale von oben rechts nach unten links spiegeln</translation>
    </message>
    <message>
        <source>Orientation: %1 has EXIF data without an orientation value.</source>
        <translation>Ausrichtung: %1 hat EXIF-Daten ohne Ausrichtungswert.</translation>
    </message>
    <message>
        <source>Orientation: Error parsing EXIF: code %1, %2</source>
        <translation>Ausrichtung: Fehler beim Lesen der EXIF-Daten: Code %1, %2</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2 %3. %4</source>
        <translation>Datei %1 hat den ungewöhnlichen Ausrichtungswert %2 %3. %4</translation>
    </message>
    <message>
        <source>File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will likely need you to send this image as a sample to diagnose what went wrong.</source>
        <translation>Datei %1 hat den unbekannten Ausrichtungswert %2 und ist möglicherweise beschädigt. %3. Wahrscheinlich brauchen wir dieses Bild als Beispiel, um herauszufinden, was schiefging.</translation>
    </message>
    <message>
        <source>Not rotated: %1 stores its orientation in an unusual form, which Tiltmend does not change.</source>
        <translation>Nicht gedreht: %1 speichert seine Ausrichtung in einer ungewöhnlichen Form, die Tiltmend nicht ändert.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was read.</source>
        <translation>Nicht gedreht: %1 hat sich beim Lesen verändert.</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2. %3</source>
        <translation>Datei %1 hat den ungewöhnlichen Ausrichtungswert %2. %3</translation>
    </message>
    <message>
        <source>cannot open it (error %1)</source>
        <translation>es lässt sich nicht öffnen (Fehler %1)</translation>
    </message>
    <message>
        <source>multi-process</source>
        <translation>mehrere Prozesse</translation>
    </message>
    <message>
        <source>single-process</source>
        <translation>ein Prozess</translation>
    </message>
    <message>
        <source>⤾ CW</source>
        <translation>⤾ im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>⤿ CCW</source>
        <translation>⤿ gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>
Rotating %1° %2
%3%4</source>
        <translation>
Drehe um %1° %2
%3%4</translation>
    </message>
    <message>
        <source>
%1 Rotating %2° %3</source>
        <translation>
%1 Drehe um %2° %3</translation>
    </message>
    <message>
        <source>Settings read again: the watched photos are looked at again under them.</source>
        <translation>Einstellungen neu gelesen: Die überwachten Fotos werden unter ihnen erneut geprüft.</translation>
    </message>
    <message>
        <source>%1 is gone (removed, moved or unmounted); Tiltmend watches it again as soon as it is back.</source>
        <translation>%1 ist weg (entfernt, verschoben oder ausgehängt); Tiltmend überwacht es wieder, sobald es zurück ist.</translation>
    </message>
    <message>
        <source>%1 is back; Tiltmend watches it again.</source>
        <translation>%1 ist zurück; Tiltmend überwacht es wieder.</translation>
    </message>
    <message numerus="yes">
        <source>  (%n taken back, the rest left)</source>
        <translation>
            <numerusform>  (%n zurückgenommen, der Rest belassen)</numerusform>
            <numerusform>  (%n zurückgenommen, der Rest belassen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos</source>
        <translation>
            <numerusform>%n Foto</numerusform>
            <numerusform>%n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photos</source>
        <translation>
            <numerusform>%1 von %n Foto</numerusform>
            <numerusform>%1 von %n Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos with orientation tag were found,</source>
        <translation>
            <numerusform>%n Foto mit Ausrichtung gefunden,</numerusform>
            <numerusform>%n Fotos mit Ausrichtung gefunden,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photos total.</source>
        <translation>
            <numerusform> von insgesamt %n Foto.</numerusform>
            <numerusform> von insgesamt %n Fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of run %1 cannot be written: what this undo did is not noted in it, and photos that could only be turned back are left as they are.</source>
        <translation>Das Protokoll des Laufs %1 kann nicht geschrieben werden: Was diese Rücknahme getan hat, ist darin nicht vermerkt, und Fotos, die nur zurückgedreht werden könnten, bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>%1 is as it was before the run already.</source>
        <translation>%1 ist bereits wieder wie vor dem Lauf.</translation>
    </message>
    <message>
        <source>Not changed: the journal cannot note the change ahead of it, so %1 is left as it is.</source>
        <translation>Nicht geändert: Das Protokoll kann die Änderung nicht vorab vermerken, daher bleibt %1, wie es ist.</translation>
    </message>
    <message>
        <source>turned, cannot be taken back</source>
        <translation>gedreht, nicht zurücknehmbar</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the trash (%1).</source>
        <translation>Keine Rücknahme kann es genau wiederherstellen: Sein Original kann nicht im Papierkorb aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the trash (%2).</source>
        <translation>%1 lässt sich nicht zurücknehmen: Seine Ränder wurden beschnitten, und sein Original kann nicht im Papierkorb aufbewahrt werden (%2).</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Please backup your photos before use. For further instructions, click the Help button in the status bar.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Every run can be taken back (File → Undo last run): a photo whose turn trims its edges keeps its original in the trash for it. Where a drive cannot keep an original (exFAT, FAT32), the run names each photo that cannot be taken back.&lt;/p&gt;&lt;p&gt;(This message is shown at Tiltmend&apos;s first start; Help → First use introduction shows it again.)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Bitte sichern Sie Ihre Fotos vor der Verwendung. Weitere Anleitung finden Sie über die Schaltfläche Hilfe in der Statusleiste.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jeder Lauf lässt sich rückgängig machen (Datei → Letzten Lauf rückgängig machen): Ein Foto, dessen Drehung Ränder beschneidet, lässt dafür sein Original im Papierkorb. Wo ein Laufwerk kein Original aufbewahren kann (exFAT, FAT32), nennt der Lauf jedes Foto, das sich nicht zurücknehmen lässt.&lt;/p&gt;&lt;p&gt;(Diese Nachricht erscheint beim ersten Start von Tiltmend; Hilfe → Einführung für den ersten Start zeigt sie wieder.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A file system was mounted on %1; Tiltmend watches what it holds.</source>
        <translation>Auf %1 wurde ein Dateisystem eingehängt; Tiltmend überwacht, was es enthält.</translation>
    </message>
    <message>
        <source>Orientation: %1 has the orientation value %2, which is not a valid one (1 to 8).</source>
        <translation>Ausrichtung: %1 hat den Ausrichtungswert %2, der kein gültiger ist (1 bis 8).</translation>
    </message>
    <message>
        <source>The user guide (opens in your browser): runs, the results list, taking a run back and the trash, the watch and the service, the file managers, languages, the console.</source>
        <translation>Das Benutzerhandbuch (öffnet sich im Browser, auf Englisch): Läufe, die Ergebnisliste, das Zurücknehmen eines Laufs und der Papierkorb, die Überwachung und der Dienst, die Dateimanager, Sprachen, die Konsole.</translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored photo(s) were left as they are.</source>
        <translation>
            <numerusform>%n gespiegeltes Foto blieb, wie es ist.</numerusform>
            <numerusform>%n gespiegelte Fotos blieben, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>To take it back: %1 --undo %2</source>
        <translation>Zum Rückgängigmachen: %1 --undo %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic link(s), passed over</source>
        <translation>
            <numerusform>%n symbolische Verknüpfung, übergangen</numerusform>
            <numerusform>%n symbolische Verknüpfungen, übergangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 photo(s)</source>
        <translation>
            <numerusform>%n %1-Foto</numerusform>
            <numerusform>%n %1-Fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s)</source>
        <translation>
            <numerusform>%n Video</numerusform>
            <numerusform>%n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 are not JPEG photos; Tiltmend leaves them as they are.</source>
        <translation>%1: keine JPEG-Fotos; Tiltmend lässt sie, wie sie sind.</translation>
    </message>
    <message>
        <source>its image data is damaged or incomplete</source>
        <translation>seine Bilddaten sind beschädigt oder unvollständig</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo.</source>
        <translation>Nicht gedreht: %1 ist kein JPEG-Foto.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo (%2).</source>
        <translation>Nicht gedreht: %1 ist kein JPEG-Foto (%2).</translation>
    </message>
    <message>
        <source>%1 is not a JPEG photo; Tiltmend leaves it as it is.</source>
        <translation>%1: kein JPEG-Foto; Tiltmend lässt es, wie es ist.</translation>
    </message>
    <message>
        <source>Restored %1 from the Recycle Bin: its original file, byte for byte.</source>
        <translation>%1 aus dem Papierkorb wiederhergestellt: die Originaldatei, Byte für Byte.</translation>
    </message>
    <message>
        <source>Restored %1 from the trash: its original file, byte for byte.</source>
        <translation>%1 aus dem Papierkorb wiederhergestellt: die Originaldatei, Byte für Byte.</translation>
    </message>
    <message>
        <source>Not watching: Tiltmend watches one folder, and no folder among %1 holds the others. They are turned once; give one folder to watch.</source>
        <translation>Keine Überwachung: Tiltmend überwacht einen Ordner, und kein Ordner unter %1 enthält die anderen. Sie werden einmal gedreht; geben Sie einen Ordner zum Überwachen an.</translation>
    </message>
    <message>
        <source>Keep originals in the Recycle Bin (lets a run be undone exactly)</source>
        <translation>Originale im Papierkorb aufbewahren (ein Lauf lässt sich dann genau rückgängig machen)</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Originale im Papierkorb aufbewahren (ein Lauf lässt sich dann genau rückgängig machen)</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the Recycle Bin (%2), so %1 is left as it is. Turn off &quot;Keep originals in the Recycle Bin&quot; to turn it without keeping it.</source>
        <translation>Nicht gedreht: Sein Original kann nicht im Papierkorb aufbewahrt werden (%2), also bleibt %1, wie es ist. Schalten Sie „Originale im Papierkorb aufbewahren“ aus, um es ohne Aufbewahren zu drehen.</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the Recycle Bin (%1).</source>
        <translation>Keine Rücknahme kann es genau wiederherstellen: Sein Original kann nicht im Papierkorb aufbewahrt werden (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the Recycle Bin (%2).</source>
        <translation>%1 lässt sich nicht zurücknehmen: Seine Ränder wurden beschnitten, und sein Original kann nicht im Papierkorb aufbewahrt werden (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>Von diesem Lauf ist nichts mehr übrig, das sich zurückholen lässt: %n Foto kann nicht wiederhergestellt werden, da der Lauf seine Ränder beschnitten hat und sein Original nicht im Papierkorb ist.</numerusform>
            <numerusform>Von diesem Lauf ist nichts mehr übrig, das sich zurückholen lässt: %n Fotos können nicht wiederhergestellt werden, da der Lauf ihre Ränder beschnitten hat und ihre Originale nicht im Papierkorb sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the trash.</source>
        <translation>
            <numerusform>Von diesem Lauf ist nichts mehr übrig, das sich zurückholen lässt: %n Foto kann nicht wiederhergestellt werden, da der Lauf seine Ränder beschnitten hat und sein Original nicht im Papierkorb ist.</numerusform>
            <numerusform>Von diesem Lauf ist nichts mehr übrig, das sich zurückholen lässt: %n Fotos können nicht wiederhergestellt werden, da der Lauf ihre Ränder beschnitten hat und ihre Originale nicht im Papierkorb sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>%n Foto kann nicht wiederhergestellt werden: Der Lauf hat seine Ränder beschnitten, und sein Original ist nicht im Papierkorb.</numerusform>
            <numerusform>%n Fotos können nicht wiederhergestellt werden: Der Lauf hat ihre Ränder beschnitten, und ihre Originale sind nicht im Papierkorb.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the trash.</source>
        <translation>
            <numerusform>%n Foto kann nicht wiederhergestellt werden: Der Lauf hat seine Ränder beschnitten, und sein Original ist nicht im Papierkorb.</numerusform>
            <numerusform>%n Fotos können nicht wiederhergestellt werden: Der Lauf hat ihre Ränder beschnitten, und ihre Originale sind nicht im Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left the EXIF thumbnail as it is: it shows the turned image already.</source>
        <translation>Das EXIF-Vorschaubild belassen: Es zeigt das gedrehte Bild schon.</translation>
    </message>
    <message>
        <source>looks upright, left as it is</source>
        <translation>wirkt aufrecht, belassen</translation>
    </message>
    <message numerus="yes">
        <source>%n look(s) upright already</source>
        <translation>
            <numerusform>%n wirkt schon aufrecht</numerusform>
            <numerusform>%n wirken schon aufrecht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and would be left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n Foto wirkt schon aufrecht und würde belassen: Sein Ausrichtungswert verlangt eine Drehung, die sein Bild schon erfahren hat.</numerusform>
            <numerusform>%n Fotos wirken schon aufrecht und würden belassen: Ihr Ausrichtungswert verlangt eine Drehung, die ihr Bild schon erfahren hat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and were left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n Foto wirkt schon aufrecht und wurde belassen: Sein Ausrichtungswert verlangt eine Drehung, die sein Bild schon erfahren hat.</numerusform>
            <numerusform>%n Fotos wirken schon aufrecht und wurden belassen: Ihr Ausrichtungswert verlangt eine Drehung, die ihr Bild schon erfahren hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its thumbnail was made before its image was turned.</source>
        <translation>Nicht gedreht: %1 wirkt schon aufrecht: Sein Vorschaubild entstand, bevor sein Bild gedreht wurde.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its EXIF dimensions say its image was turned after its orientation value was set.</source>
        <translation>Nicht gedreht: %1 wirkt schon aufrecht: Seine EXIF-Abmessungen sagen, dass sein Bild gedreht wurde, nachdem sein Ausrichtungswert gesetzt war.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright (--mark-upright); to turn it anyway, give --turn-anyway.</source>
        <translation>Wenn es aufrecht ist, markieren Sie es als aufrecht (--mark-upright); um es trotzdem zu drehen, geben Sie --turn-anyway an.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright in the preview; to turn it anyway, turn it there by hand.</source>
        <translation>Wenn es aufrecht ist, markieren Sie es in der Vorschau als aufrecht; um es trotzdem zu drehen, drehen Sie es dort von Hand.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the Recycle Bin.</source>
        <translation>%1 ließe sich nach dem Drehen nicht zurückholen: Seine Ränder würden beschnitten, und sein Laufwerk kennt keinen zweiten Namen für eine Datei, daher kann kein Original davon im Papierkorb bleiben.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the trash.</source>
        <translation>%1 ließe sich nach dem Drehen nicht zurückholen: Seine Ränder würden beschnitten, und sein Laufwerk kennt keinen zweiten Namen für eine Datei, daher kann kein Original davon im Papierkorb bleiben.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the Recycle Bin.</source>
        <translation>
            <numerusform>%n davon ließe sich nach dem Drehen nicht zurückholen: Seine Ränder würden auf einem Laufwerk beschnitten, das kein Original im Papierkorb behält.</numerusform>
            <numerusform>%n davon ließen sich nach dem Drehen nicht zurückholen: Ihre Ränder würden auf einem Laufwerk beschnitten, das kein Original im Papierkorb behält.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the trash.</source>
        <translation>
            <numerusform>%n davon ließe sich nach dem Drehen nicht zurückholen: Seine Ränder würden auf einem Laufwerk beschnitten, das kein Original im Papierkorb behält.</numerusform>
            <numerusform>%n davon ließen sich nach dem Drehen nicht zurückholen: Ihre Ränder würden auf einem Laufwerk beschnitten, das kein Original im Papierkorb behält.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the Recycle Bin on its drive)</source>
        <translation>
            <numerusform>%n davon endgültig (auf seinem Laufwerk bleibt kein Original im Papierkorb)</numerusform>
            <numerusform>%n davon endgültig (auf ihrem Laufwerk bleibt kein Original im Papierkorb)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the trash on its drive)</source>
        <translation>
            <numerusform>%n davon endgültig (auf seinem Laufwerk bleibt kein Original im Papierkorb)</numerusform>
            <numerusform>%n davon endgültig (auf ihrem Laufwerk bleibt kein Original im Papierkorb)</numerusform>
        </translation>
    </message>
    <message>
        <source>Give --force to leave them instead.</source>
        <translation>Geben Sie --force an, um sie stattdessen zu belassen.</translation>
    </message>
    <message>
        <source>Switch off &quot;When images are non-standard dimensions, trim borders&quot; in Preferences to leave them instead.</source>
        <translation>Schalten Sie „Bei Bildern mit nicht standardmäßigen Abmessungen die Ränder beschneiden“ in den Einstellungen aus, um sie stattdessen zu belassen.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its XMP orientation says so, and only its EXIF value still asks for a turn.</source>
        <translation>Nicht gedreht: %1 wirkt schon aufrecht: Seine XMP-Ausrichtung sagt es, und nur sein EXIF-Wert verlangt noch eine Drehung.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: Tiltmend set it upright before, and its old orientation value was put back since.</source>
        <translation>Nicht gedreht: %1 wirkt schon aufrecht: Tiltmend hat es schon einmal aufgerichtet, und sein alter Ausrichtungswert wurde seither zurückgeschrieben.</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Foto</translation>
    </message>
    <message>
        <source>Manually rotate counterclockwise and reset orientation tag if any</source>
        <translation>Von Hand gegen den Uhrzeigersinn drehen und die Ausrichtung zurücksetzen, falls vorhanden</translation>
    </message>
    <message>
        <source>&amp;Previous photo</source>
        <translation>&amp;Vorheriges Foto</translation>
    </message>
    <message>
        <source>Preview the photo before this one in its folder</source>
        <translation>Das Foto vor diesem in seinem Ordner in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>&amp;Next photo</source>
        <translation>&amp;Nächstes Foto</translation>
    </message>
    <message>
        <source>Preview the photo after this one in its folder</source>
        <translation>Das Foto nach diesem in seinem Ordner in der Vorschau zeigen</translation>
    </message>
    <message>
        <source>Turn &amp;left</source>
        <translation>Nach &amp;links drehen</translation>
    </message>
    <message>
        <source>Turn &amp;right</source>
        <translation>Nach &amp;rechts drehen</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>Als aufrecht &amp;markieren</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>it cannot be looked at</source>
        <translation>es lässt sich nicht ansehen</translation>
    </message>
    <message>
        <source>no trash can be made on its drive</source>
        <translation>auf seinem Laufwerk lässt sich kein Papierkorb anlegen</translation>
    </message>
    <message>
        <source>its description cannot be written into the trash</source>
        <translation>seine Beschreibung kann nicht in den Papierkorb geschrieben werden</translation>
    </message>
    <message>
        <source>its drive keeps no second name for a file (no hard links)</source>
        <translation>sein Laufwerk kennt keinen zweiten Namen für eine Datei (keine harten Links)</translation>
    </message>
    <message>
        <source>the trash holds too many photos of that name</source>
        <translation>der Papierkorb enthält zu viele Fotos dieses Namens</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>der Papierkorb hat es nicht aufgenommen</translation>
    </message>
    <message>
        <source>its drive has no Recycle Bin that takes it</source>
        <translation>sein Laufwerk hat keinen Papierkorb, der es aufnimmt</translation>
    </message>
    <message>
        <source>the Recycle Bin does not show where it keeps it</source>
        <translation>der Papierkorb zeigt nicht, wo er es aufbewahrt</translation>
    </message>
    <message>
        <source>it was replaced while it was kept</source>
        <translation>es wurde ersetzt, während es aufbewahrt wurde</translation>
    </message>
</context>
<context>
    <name>UnattendedBanner</name>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated, so Tiltmend stays open: the output says why.</source>
        <translation>
            <numerusform>%n Foto konnte nicht gedreht werden, deshalb bleibt Tiltmend offen: Die Ausgabe sagt, warum.</numerusform>
            <numerusform>%n Fotos konnten nicht gedreht werden, deshalb bleibt Tiltmend offen: Die Ausgabe sagt, warum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closing in %n s</source>
        <translation>
            <numerusform>Schließt in %n s</numerusform>
            <numerusform>Schließt in %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoMenu</name>
    <message>
        <source>Undo last run</source>
        <translation>Letzten Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>No run that changed photos is left to take back.</source>
        <translation>Es ist kein Lauf mehr übrig, der Fotos verändert hat.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n photo(s) in %2</source>
        <translation>
            <numerusform>%1: %n Foto in %2</numerusform>
            <numerusform>%1: %n Fotos in %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Noch kein Lauf hat Fotos verändert.</translation>
    </message>
    <message>
        <source>Undo run</source>
        <translation>Lauf rückgängig machen</translation>
    </message>
    <message>
        <source>Take back the run of %1 over %2?</source>
        <translation>Den Lauf vom %1 über %2 zurücknehmen?</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be brought back to how they were; a photo changed since then is left as it is.</source>
        <translation>
            <numerusform>%n Foto wird wiederhergestellt, wie es war; ein seitdem geändertes Foto bleibt, wie es ist.</numerusform>
            <numerusform>%n Fotos werden wiederhergestellt, wie sie waren; ein seitdem geändertes Foto bleibt, wie es ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be restored</source>
        <translation>
            <numerusform>%n kann nicht wiederhergestellt werden</numerusform>
            <numerusform>%n können nicht wiederhergestellt werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>No run is left to take back.</source>
        <translation>Es ist kein Lauf mehr zum Rückgängigmachen übrig.</translation>
    </message>
    <message>
        <source>There is no run %1: --runs lists them</source>
        <translation>Es gibt keinen Lauf %1: --runs listet sie auf</translation>
    </message>
    <message>
        <source>--mark-upright takes photos: %1 is none</source>
        <translation>--mark-upright nimmt Fotos: %1 ist keines</translation>
    </message>
    <message>
        <source>--console needs a FOLDER or PHOTO to work on</source>
        <translation>--console braucht einen ORDNER oder ein FOTO</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>-j needs a number of photos, 1 or more</source>
        <translation>-j braucht eine Anzahl Fotos, 1 oder mehr</translation>
    </message>
    <message>
        <source>--poll needs a number of seconds, 1 or more</source>
        <translation>--poll braucht eine Anzahl Sekunden, 1 oder mehr</translation>
    </message>
    <message>
        <source>Keep watching directory and rotate all new files</source>
        <translation>Ordner weiter überwachen und alle neuen Dateien drehen</translation>
    </message>
    <message>
        <source>Require perfect rotation</source>
        <translation>Einwandfreie Drehung verlangen</translation>
    </message>
    <message>
        <source>Show tutorial at startup</source>
        <translation>Einführung beim Start zeigen</translation>
    </message>
    <message>
        <source>Run without a window, printing the output to the terminal</source>
        <translation>Ohne Fenster laufen und die Ausgabe im Terminal zeigen</translation>
    </message>
    <message>
        <source>Only print out rotations</source>
        <translation>Drehungen nur anzeigen</translation>
    </message>
    <message>
        <source>With --console: turn up to N photos at once</source>
        <translation>Mit --console: bis zu N Fotos gleichzeitig drehen</translation>
    </message>
    <message>
        <source>With --console --watch: look for new photos every SECONDS instead of waiting for the system to tell of them</source>
        <translation>Mit --console --watch: alle SECONDS Sekunden nach neuen Fotos sehen, statt darauf zu warten, dass das System sie meldet</translation>
    </message>
    <message>
        <source>With --console: detailed output to standard error</source>
        <translation>Mit --console: ausführliche Ausgabe auf die Standardfehlerausgabe</translation>
    </message>
    <message>
        <source>Show the folder or photo in the window and rotate nothing (what opening it from a file manager does)</source>
        <translation>Den Ordner oder das Foto im Fenster zeigen und nichts drehen (was das Öffnen aus einem Dateimanager tut)</translation>
    </message>
    <message>
        <source>With --console: also make mirrored photos upright (orientations 2, 4, 5 and 7)</source>
        <translation>Mit --console: auch gespiegelte Fotos aufrichten (Ausrichtungen 2, 4, 5 und 7)</translation>
    </message>
    <message>
        <source>With --console: the PHOTOs given are upright already; set their orientation values to 1 without turning them</source>
        <translation>Mit --console: Die angegebenen FOTOS stehen schon aufrecht; ihre Ausrichtungswerte auf 1 setzen, ohne sie zu drehen</translation>
    </message>
    <message>
        <source>With --console: keep each turned photo&apos;s original in the trash, so that the run can be taken back exactly</source>
        <translation>Mit --console: das Original jedes gedrehten Fotos im Papierkorb aufbewahren, damit der Lauf sich genau rückgängig machen lässt</translation>
    </message>
    <message>
        <source>With --console: list the recent runs that changed photos, which --undo can take back</source>
        <translation>Mit --console: die letzten Läufe auflisten, die Fotos verändert haben und die --undo zurücknehmen kann</translation>
    </message>
    <message>
        <source>With --console: take back the most recent run that changed photos (with --dry-run: say what would be restored)</source>
        <translation>Mit --console: den letzten Lauf, der Fotos verändert hat, rückgängig machen (mit --dry-run: sagen, was wiederhergestellt würde)</translation>
    </message>
    <message>
        <source>With --console: take back the run RUN (as --runs lists it)</source>
        <translation>Mit --console: den Lauf RUN rückgängig machen (wie --runs ihn auflistet)</translation>
    </message>
    <message>
        <source>With --console: print only the photos that were not turned (one line each) and the summary</source>
        <translation>Mit --console: nur die nicht gedrehten Fotos (je eine Zeile) und die Zusammenfassung ausgeben</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit</source>
        <translation>Die Version des Programms zeigen und beenden</translation>
    </message>
    <message>
        <source>Tiltmend turns JPEG photos the right way up without recompressing them.</source>
        <translation>Tiltmend dreht JPEG-Fotos richtig herum, ohne sie neu zu komprimieren.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>The folder to rotate photos in, or photos and folders chosen together</source>
        <translation>Der Ordner, in dem Fotos gedreht werden, oder zusammen gewählte Fotos und Ordner</translation>
    </message>
    <message>
        <source>tiltmend: no display to show the window on; tiltmend --console FOLDER runs without one (tiltmend --help lists the options)
</source>
        <translation>tiltmend: kein Bildschirm, auf dem das Fenster erscheinen kann; tiltmend --console ORDNER läuft ohne (tiltmend --help listet die Optionen)
</translation>
    </message>
    <message>
        <source>tiltmend: the window could not be started (%1: %2); tiltmend --console FOLDER runs without it
</source>
        <translation>tiltmend: Das Fenster konnte nicht gestartet werden (%1: %2); tiltmend --console ORDNER läuft ohne es
</translation>
    </message>
    <message>
        <source>Pause after completing (accepted for compatibility; it has no effect)</source>
        <translation>Nach dem Abschluss pausieren (der Kompatibilität wegen angenommen; ohne Wirkung)</translation>
    </message>
    <message>
        <source>--watch takes one folder, or one folder with folders and photos within it</source>
        <translation>--watch nimmt einen Ordner, oder einen Ordner mit Ordnern und Fotos darin</translation>
    </message>
    <message>
        <source>With --console: turn photos that look upright already (their thumbnail shows them turned since) as their orientation value says all the same</source>
        <translation>Mit --console: Fotos, die schon aufrecht wirken (ihr Vorschaubild zeigt sie seither gedreht), trotzdem drehen, wie ihr Ausrichtungswert sagt</translation>
    </message>
</context>
</TS>

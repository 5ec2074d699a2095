<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>À propos de Tiltmend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend rotates photos losslessly&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Yes, it IS possible to rotate standard sizes of JPEG images by multipliers of 90 degrees, without quality loss.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend tourne les photos sans perte&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Oui, il EST possible de tourner des images JPEG de tailles standard par multiples de 90 degrés, sans perte de qualité.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About Qt...</source>
        <translation>À propos de Qt...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This software uses&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt under the LGPL License. Qt source code is available at &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; distributed under the GNU General Public License, version 2 or later. Exiv2 source code is available at &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of jpegtran by Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). This software is based in part on the work of the Independent JPEG Group; distributed under the IJG License and the Modified (3-clause) BSD License. Source code: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty. Its icon was drawn for it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ce logiciel utilise&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt sous licence LGPL. Le code source de Qt est disponible sur &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;un exécutable d’exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel ; distribué sous la GNU General Public License, version 2 ou ultérieure. Le code source d’Exiv2 est disponible sur &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;un exécutable de jpegtran de l’Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding ; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). Ce logiciel repose en partie sur le travail de l’Independent JPEG Group ; distribué sous l’IJG License et la Modified (3-clause) BSD License. Code source : &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie. Son icône a été dessinée pour lui.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ConsoleFace</name>
    <message>
        <source>Watching %1: %2, %3, last %4</source>
        <translation>Surveillance de %1 : %2, %3, dernière à %4</translation>
    </message>
    <message numerus="yes">
        <source>%n turned</source>
        <translation>
            <numerusform>%n tournée</numerusform>
            <numerusform>%n tournées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be turned</source>
        <translation>
            <numerusform>%n n’a pas pu être tournée</numerusform>
            <numerusform>%n n’ont pas pu être tournées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Could not open folder %1</source>
        <translation>Impossible d’ouvrir le dossier %1</translation>
    </message>
    <message>
        <source>Select directory to rotate photos in</source>
        <translation>Choisir le dossier dont tourner les photos</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Set file timestamp to EXIF metadata original photo taking time after rotating</source>
        <translation>Après la rotation, régler la date du fichier sur l’heure de prise de vue des métadonnées EXIF</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Fermer la fenêtre après l’opération, lors d’une rotation depuis le menu contextuel de l’Explorateur Windows</translation>
    </message>
    <message>
        <source>Also watch subfolders</source>
        <translation>Surveiller aussi les sous-dossiers</translation>
    </message>
    <message>
        <source>Require perfect metadata and dimensions for rotation</source>
        <translation>Exiger des métadonnées et des dimensions parfaites pour la rotation</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some cameras produce non-standard photo metadata or non-standard dimensions (width &amp;amp; height), this must be deselected with those photos. &lt;/p&gt;&lt;p&gt;Now, there&apos;s no real danger in using this. It won&apos;t remove anything you&apos;re likely to care about. Still, remember it&apos;s your responsibility to always backup your photos before using this or any other editor on your photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Certains appareils produisent des métadonnées ou des dimensions (largeur &amp;amp; hauteur) non standard ; il faut désélectionner ceci pour ces photos. &lt;/p&gt;&lt;p&gt;Cela ne présente aucun réel danger. Rien de ce qui vous importe ne sera supprimé. Souvenez-vous tout de même qu’il vous revient de toujours sauvegarder vos photos avant d’utiliser ce programme ou tout autre éditeur sur elles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When images are non-standard dimensions, trim borders</source>
        <translation>Rogner les bords des images aux dimensions non standard</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drop non-transformable edge blocks that cannot be included in lossless rotate. This is not reversible, so strictly speaking operations with this switch are not lossless. &lt;/p&gt;&lt;p&gt;Deselecting this makes the rotation truly lossless but the image data will contain artifacts in the borders which are usually undesirable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Supprime les blocs de bord qui ne peuvent pas être tournés sans perte. Ce n’est pas réversible : à strictement parler, les rotations avec cette option ne sont donc pas sans perte. &lt;/p&gt;&lt;p&gt;Sans elle, la rotation est vraiment sans perte, mais les données de l’image contiennent sur les bords des artefacts généralement indésirables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keep turned photos complete (thumbnail, XMP, dimensions, attached images)</source>
        <translation>Garder les photos tournées complètes (miniature, XMP, dimensions, images jointes)</translation>
    </message>
    <message>
        <source>Turn several photos at once</source>
        <translation>Tourner plusieurs photos à la fois</translation>
    </message>
    <message>
        <source>Keep the file as small as before</source>
        <translation>Garder le fichier aussi petit qu’avant</translation>
    </message>
    <message>
        <source>Photos whose maker optimised their compression tables keep them: about 5 % smaller than a plain turn, for about half as much time again</source>
        <translation>Les photos dont le fabricant a optimisé les tables de compression les conservent : environ 5 % plus petites qu’une rotation simple, pour environ moitié plus de temps</translation>
    </message>
    <message>
        <source>Also fix mirrored photos</source>
        <translation>Redresser aussi les photos en miroir</translation>
    </message>
    <message>
        <source>Photos whose orientation asks viewers to mirror them (a selfie camera, a scanner) are flipped upright too, losslessly</source>
        <translation>Les photos dont l’orientation demande aux visionneuses de les afficher en miroir (une caméra selfie, un scanner) sont aussi redressées, sans perte</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Garder les originaux dans la corbeille (permet d’annuler exactement une exécution)</translation>
    </message>
    <message>
        <source>Each turned photo&apos;s original goes to the trash of its drive, where file managers show it and from where Undo brings it back byte for byte</source>
        <translation>L’original de chaque photo tournée va dans la corbeille de son disque, où les gestionnaires de fichiers le montrent et d’où Annuler le rend octet pour octet</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>As stored, before its orientation is applied:</source>
        <translation>Telle qu’enregistrée, avant application de son orientation :</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 pixels · %4&lt;br&gt;As stored, before its orientation is applied:</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 pixels · %4&lt;br&gt;Telle qu’enregistrée, avant application de son orientation :</translation>
    </message>
    <message>
        <source>This photo&apos;s orientation value %1 asks viewers to show it mirrored%2. Tiltmend mirrors photos only with &quot;Also fix mirrored photos&quot; in Preferences; a turn by hand keeps the mirror.</source>
        <translation>La valeur d’orientation %1 de cette photo demande aux visionneuses de l’afficher en miroir%2. Tiltmend ne met les photos en miroir qu’avec « Redresser aussi les photos en miroir » dans les Préférences ; une rotation à la main garde le miroir.</translation>
    </message>
    <message>
        <source>This photo is upright: its orientation value is 1.</source>
        <translation>Cette photo est droite : sa valeur d’orientation est 1.</translation>
    </message>
    <message>
        <source>No EXIF orientation metadata in this file: Photo may already have been rotated.</source>
        <translation>Pas de métadonnée d’orientation EXIF dans ce fichier : la photo a peut-être déjà été tournée.</translation>
    </message>
    <message>
        <source>It looks upright already, so a run leaves it as it is; beside it, as its orientation value would turn it.</source>
        <translation>Elle semble déjà droite, une exécution la laisse donc telle quelle ; à côté, telle que sa valeur d’orientation la tournerait.</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A run is in progress (%1 of %2).</source>
        <translation>Une exécution est en cours (%1 sur %2).</translation>
    </message>
    <message>
        <source>A run is in progress.</source>
        <translation>Une exécution est en cours.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Stop after this photo and quit?</source>
        <translation>S’arrêter après cette photo et quitter ?</translation>
    </message>
</context>
<context>
    <name>ResultsModel</name>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s’est passé</translation>
    </message>
    <message>
        <source>Why, and what you can do</source>
        <translation>Pourquoi, et ce que vous pouvez faire</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Results of the last run</source>
        <translation>Résultats de la dernière exécution</translation>
    </message>
    <message>
        <source>&amp;Results of the last run</source>
        <translation>&amp;Résultats de la dernière exécution</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s)</source>
        <translation>
            <numerusform>%1 sur %n photo</numerusform>
            <numerusform>%1 sur %n photos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open in the preview</source>
        <translation>&amp;Ouvrir dans l’aperçu</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Afficher dans le &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Copy path</source>
        <translation>&amp;Copier le chemin</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>&amp;Marquer comme droite</translation>
    </message>
    <message>
        <source>&amp;Turn anyway</source>
        <translation>&amp;Tourner quand même</translation>
    </message>
    <message>
        <source>Take this photo &amp;back</source>
        <translation>&amp;Rétablir cette photo</translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Dry run: show what would turn</source>
        <translation>Essai : montrer ce qui serait tourné</translation>
    </message>
    <message>
        <source>Stop the run that is going</source>
        <translation>Arrêter l’exécution en cours</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Arrêter la rotation en cours</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Would be turned %1° clockwise.</source>
        <translation>Serait tournée de %1° dans le sens horaire.</translation>
    </message>
    <message>
        <source>Mirrored and turned %1° clockwise.</source>
        <translation>Mise en miroir et tournée de %1° dans le sens horaire.</translation>
    </message>
    <message>
        <source>Turned %1° clockwise.</source>
        <translation>Tournée de %1° dans le sens horaire.</translation>
    </message>
    <message>
        <source>Marked as upright: its orientation value is 1 now.</source>
        <translation>Marquée comme droite : sa valeur d’orientation est maintenant 1.</translation>
    </message>
    <message>
        <source>Its image looks upright already; not turned.</source>
        <translation>Son image semble déjà droite ; non tournée.</translation>
    </message>
</context>
<context>
    <name>Tiltmend</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Close app automatically after rotating from Windows context menu finishes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Fermer l’application automatiquement une fois la rotation depuis le menu contextuel de Windows terminée&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Undo a recent r&amp;un</source>
        <translation>Annuler une exécution récente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Detailed output</source>
        <translation>Sortie détaillée</translation>
    </message>
    <message>
        <source>Select single photo to preview or rotate</source>
        <translation>Choisir une seule photo à prévisualiser ou tourner</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata (F5)</source>
        <translation>Tourner sans perte toutes les photos du dossier choisi selon les métadonnées EXIF (F5)</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata</source>
        <translation>Tourner sans perte toutes les photos du dossier choisi selon les métadonnées EXIF</translation>
    </message>
    <message>
        <source>Autorotate all</source>
        <translation>Tout tourner</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Arrêter la rotation en cours</translation>
    </message>
    <message>
        <source>Watch folder:</source>
        <translation>Surveiller le dossier :</translation>
    </message>
    <message>
        <source>Images rotated so far during current run</source>
        <translation>Images tournées jusqu’ici dans cette exécution</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select folder to see the photos in it here.&lt;/p&gt;&lt;p&gt;Through here, you are also able to:&lt;br/&gt;- preview rotates before executing them, and &lt;br/&gt;- rotate individual photos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Choisissez un dossier pour voir ses photos ici.&lt;/p&gt;&lt;p&gt;D’ici, vous pouvez aussi :&lt;br/&gt;- prévisualiser les rotations avant de les exécuter, et &lt;br/&gt;- tourner des photos une par une&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rotate preview</source>
        <translation>Aperçu de la rotation</translation>
    </message>
    <message>
        <source>Open this photo in the default viewer</source>
        <translation>Ouvrir cette photo dans la visionneuse par défaut</translation>
    </message>
    <message>
        <source>🖼 </source>
        <translation>🖼 </translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer </source>
        <translation>Ouvrir le dossier de cette photo dans l’Explorateur </translation>
    </message>
    <message>
        <source>📁</source>
        <translation>📁</translation>
    </message>
    <message>
        <source>Manually rotate clockwise and reset orientation tag if any</source>
        <translation>Tourner à la main dans le sens horaire et réinitialiser l’orientation s’il y en a une</translation>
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
        <translation>Tourner la photo selon son orientation (Ctrl+R)</translation>
    </message>
    <message>
        <source>Autorotate photo</source>
        <translation>Tourner la photo</translation>
    </message>
    <message>
        <source>Its pixels are upright already: set its orientation value to 1 without turning it</source>
        <translation>Ses pixels sont déjà droits : mettre sa valeur d’orientation à 1 sans la tourner</translation>
    </message>
    <message>
        <source>Mark as upright</source>
        <translation>Marquer comme droite</translation>
    </message>
    <message>
        <source>Raw:</source>
        <translation>Brute :</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Aperçu :</translation>
    </message>
    <message>
        <source>&amp;Browse folder...</source>
        <translation>&amp;Parcourir un dossier...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Rotate current folder</source>
        <translation>&amp;Tourner le dossier actuel</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Rotate selected &amp;file</source>
        <translation>Tourner le &amp;fichier choisi</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Annuler la dernière exécution...</translation>
    </message>
    <message>
        <source>Takes the photos of the last run that changed photos back to how they were</source>
        <translation>Rend aux photos de la dernière exécution qui a modifié des photos leur état d’avant</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>
&amp;Select single photo to preview or rotate</source>
        <translation>
&amp;Choisir une seule photo à prévisualiser ou tourner</translation>
    </message>
    <message>
        <source>Show folder tree</source>
        <translation>Afficher l’arborescence des dossiers</translation>
    </message>
    <message>
        <source>Show detailed &amp;output</source>
        <translation>Afficher la &amp;sortie détaillée</translation>
    </message>
    <message>
        <source>&amp;Increase font size</source>
        <translation>&amp;Agrandir le texte</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <translation>Agrandir le texte</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Decrease font size</source>
        <translation>&amp;Réduire le texte</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Réduire le texte</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Dry run: only print out rotations</source>
        <translation>&amp;Essai : seulement afficher les rotations</translation>
    </message>
    <message>
        <source>First use introduction</source>
        <translation>Introduction du premier démarrage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Send feedback about app... (opens in browser)</source>
        <translation>&amp;Envoyer un avis sur l’application... (s’ouvre dans le navigateur)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message numerus="yes">
        <source>Turned %n attached image(s) and updated the multi-picture index.</source>
        <translation>
            <numerusform>%n image jointe tournée et index multi-image mis à jour.</numerusform>
            <numerusform>%n images jointes tournées et index multi-image mis à jour.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Mirror horizontal</source>
        <translation>, miroir horizontal</translation>
    </message>
    <message>
        <source>, Mirror vertical</source>
        <translation>, miroir vertical</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 270 CW</source>
        <translation>, miroir horizontal, rotation de 270° sens horaire</translation>
    </message>
    <message>
        <source>, Mirror vertical, rotate 90 degrees</source>
        <translation>, miroir vertical, rotation de 90 degrés</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 CW</source>
        <translation>, miroir horizontal, rotation de 90° sens horaire</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 degrees</source>
        <translation>, miroir horizontal, rotation de 90 degrés</translation>
    </message>
    <message>
        <source>upright as stored</source>
        <translation>droite telle qu’enregistrée</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally</source>
        <translation>les visionneuses la retournent horizontalement</translation>
    </message>
    <message>
        <source>viewers turn it 180°</source>
        <translation>les visionneuses la tournent de 180°</translation>
    </message>
    <message>
        <source>viewers mirror it vertically</source>
        <translation>les visionneuses la retournent verticalement</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 270° clockwise</source>
        <translation>les visionneuses la retournent horizontalement et la tournent de 270° dans le sens horaire</translation>
    </message>
    <message>
        <source>viewers turn it 90° clockwise</source>
        <translation>les visionneuses la tournent de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 90° clockwise</source>
        <translation>les visionneuses la retournent horizontalement et la tournent de 90° dans le sens horaire</translation>
    </message>
    <message>
        <source>viewers turn it 270° clockwise</source>
        <translation>les visionneuses la tournent de 270° dans le sens horaire</translation>
    </message>
    <message>
        <source>no orientation value</source>
        <translation>pas de valeur d’orientation</translation>
    </message>
    <message>
        <source>orientation %1, a value the standard does not define</source>
        <translation>orientation %1, une valeur que la norme ne définit pas</translation>
    </message>
    <message>
        <source>orientation %1: %2</source>
        <translation>orientation %1 : %2</translation>
    </message>
    <message>
        <source>could not be turned</source>
        <translation>n’a pas pu être tournée</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
    <message>
        <source>mirrored, left as it is</source>
        <translation>en miroir, laissée telle quelle</translation>
    </message>
    <message>
        <source>would turn</source>
        <translation>serait tournée</translation>
    </message>
    <message>
        <source>turned</source>
        <translation>tournée</translation>
    </message>
    <message>
        <source>upright already</source>
        <translation>déjà droite</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from Windows context menu finishes</source>
        <translation>Fermer l’application automatiquement une fois la rotation depuis le menu contextuel de Windows terminée</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from the file manager&apos;s context menu finishes</source>
        <translation>Fermer l’application automatiquement une fois la rotation depuis le menu contextuel du gestionnaire de fichiers terminée</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Fermer la fenêtre après l’opération, lors d’une rotation depuis le menu contextuel de l’Explorateur Windows</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from the file manager&apos;s context menu</source>
        <translation>Fermer la fenêtre après l’opération, lors d’une rotation depuis le menu contextuel du gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer</source>
        <translation>Ouvrir le dossier de cette photo dans l’Explorateur</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in the file manager</source>
        <translation>Ouvrir le dossier de cette photo dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>You can start this app from the Start menu - or just right click folders and photos in Windows File Explorer.</source>
        <translation>Vous pouvez lancer cette application depuis le menu Démarrer – ou simplement faire un clic droit sur des dossiers et des photos dans l’Explorateur Windows.</translation>
    </message>
    <message>
        <source>You can start this app from the application menu - or just right click folders and photos in your file manager.</source>
        <translation>Vous pouvez lancer cette application depuis le menu des applications – ou simplement faire un clic droit sur des dossiers et des photos dans votre gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate folder</source>
        <translation>Paramètre de l’Explorateur/du shell : tourner le dossier</translation>
    </message>
    <message>
        <source>Started with a folder: Rotate folder</source>
        <translation>Lancée avec un dossier : tourner le dossier</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate file %1</source>
        <translation>Paramètre de l’Explorateur/du shell : tourner le fichier %1</translation>
    </message>
    <message>
        <source>Started with a photo: Rotate file %1</source>
        <translation>Lancée avec une photo : tourner le fichier %1</translation>
    </message>
    <message>
        <source>Require perfect metadata for rotation</source>
        <translation>Exiger des métadonnées parfaites pour la rotation</translation>
    </message>
    <message>
        <source>&lt;hr /&gt;&lt;h3&gt;Help&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend aims to provide the best possible experience for getting your photos straightened up. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Choose a folder by clicking &lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Then try clicking &lt;span&gt;Autorotate all&lt;/span&gt; to rotate all photos in that folder.&lt;/li&gt;&lt;li&gt;&amp;nbsp;You can also &lt;span&gt;Select a single photo to preview or rotate&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;To have all photos dropped in a folder rotated automatically:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Select a folder in the &lt;/span&gt;&lt;span&gt;Folder: &lt;/span&gt;&lt;span&gt;menu, or by clicking &lt;/span&gt;&lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Turn on the &lt;/span&gt;&lt;span&gt;Watch folder:&lt;/span&gt;&lt;span&gt; toggle&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;hr /&gt;&lt;h3&gt;Aide&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend veut vous offrir la meilleure expérience possible pour redresser vos photos. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Choisissez un dossier en cliquant sur &lt;span&gt;Parcourir...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Cliquez ensuite sur &lt;span&gt;Tout tourner&lt;/span&gt; pour tourner toutes les photos de ce dossier.&lt;/li&gt;&lt;li&gt;&amp;nbsp;Vous pouvez aussi &lt;span&gt;choisir une seule photo à prévisualiser ou tourner&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;Pour que toutes les photos déposées dans un dossier soient tournées automatiquement :&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Choisissez un dossier dans le menu &lt;/span&gt;&lt;span&gt;Dossier : &lt;/span&gt;&lt;span&gt;ou en cliquant sur &lt;/span&gt;&lt;span&gt;Parcourir...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Activez l’interrupteur &lt;/span&gt;&lt;span&gt;Surveiller le dossier :&lt;/span&gt;&lt;span&gt;&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;About lossless rotation &amp;amp; caveats...&lt;/span&gt;</source>
        <translation>&lt;span&gt;À propos de la rotation sans perte &amp;amp; de ses limites...&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Welcome! :)&lt;/h3&gt;&lt;p&gt;This app helps you get your photos rotated the right way up. &lt;b&gt;Tiltmend 3 has the features of previous versions, and more.&lt;/b&gt; %1&lt;/p&gt; </source>
        <translation>&lt;h3&gt;Bienvenue ! :)&lt;/h3&gt;&lt;p&gt;Cette application vous aide à mettre vos photos dans le bon sens. &lt;b&gt;Tiltmend 3 a les fonctions des versions précédentes, et plus encore.&lt;/b&gt; %1&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Feedback (web)</source>
        <translation>Avis (web)</translation>
    </message>
    <message>
        <source>This app uses Qt under the LGPL License. See the About... dialog for details. </source>
        <translation>Cette application utilise Qt sous licence LGPL. Voir la boîte À propos... pour les détails. </translation>
    </message>
    <message>
        <source>The preview&apos;s buttons still turn the photo they show.</source>
        <translation>Les boutons de l’aperçu tournent toujours la photo qu’ils montrent.</translation>
    </message>
    <message>
        <source>Waiting for window to initialize... done.</source>
        <translation>Attente de l’initialisation de la fenêtre... terminé.</translation>
    </message>
    <message>
        <source>No folder is chosen: choose a folder to rotate its photos.</source>
        <translation>Aucun dossier choisi : choisissez un dossier pour tourner ses photos.</translation>
    </message>
    <message>
        <source>Turned off folder watching because manual rotating was triggered.</source>
        <translation>Surveillance du dossier désactivée, car une rotation manuelle a été lancée.</translation>
    </message>
    <message>
        <source>No folder selected for watching.</source>
        <translation>Aucun dossier choisi pour la surveillance.</translation>
    </message>
    <message>
        <source>Watching for changes in %1</source>
        <translation>Surveillance des changements dans %1</translation>
    </message>
    <message>
        <source>The EXIF thumbnail lies outside its segment; it was left as it was.</source>
        <translation>La miniature EXIF se trouve hors de son segment ; elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>The EXIF thumbnail could not be turned; it was left as it was.</source>
        <translation>La miniature EXIF n’a pas pu être tournée ; elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>Turned the EXIF thumbnail.</source>
        <translation>Miniature EXIF tournée.</translation>
    </message>
    <message>
        <source>The turned EXIF thumbnail does not fit into its segment; it was left as it was.</source>
        <translation>La miniature EXIF tournée ne tient pas dans son segment ; elle a été laissée telle quelle.</translation>
    </message>
    <message>
        <source>The EXIF pixel dimensions could not be swapped in place.</source>
        <translation>Les dimensions EXIF en pixels n’ont pas pu être échangées sur place.</translation>
    </message>
    <message>
        <source>its attached images are not where its multi-picture index says</source>
        <translation>ses images jointes ne sont pas là où son index multi-image l’indique</translation>
    </message>
    <message>
        <source>an attached image (a gain or depth map) cannot be turned</source>
        <translation>une image jointe (une carte de gain ou de profondeur) ne peut pas être tournée</translation>
    </message>
    <message>
        <source>its attached images overlap</source>
        <translation>ses images jointes se chevauchent</translation>
    </message>
    <message>
        <source>Set the XMP orientation to %1.</source>
        <translation>Orientation XMP réglée sur %1.</translation>
    </message>
    <message>
        <source>Kept %1 bytes after the image.</source>
        <translation>%1 octets après l’image conservés.</translation>
    </message>
    <message>
        <source>%1 px from the right edge</source>
        <translation>%1 px depuis le bord droit</translation>
    </message>
    <message>
        <source>%1 px from the bottom edge</source>
        <translation>%1 px depuis le bord inférieur</translation>
    </message>
    <message>
        <source>trimmed %1 (edge blocks that cannot be turned losslessly).</source>
        <translation>%1 rognés (blocs de bord qui ne peuvent pas être tournés sans perte).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Please wait. A summary will be shown after rotating is finished...</source>
        <translation>Veuillez patienter. Un résumé sera affiché une fois la rotation terminée...</translation>
    </message>
    <message>
        <source>Folder: %1
Scanning folder contents. 
%2
</source>
        <translation>Dossier : %1
Examen du contenu du dossier. 
%2
</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) chosen together</source>
        <translation>
            <numerusform>%n photo choisie ensemble</numerusform>
            <numerusform>%n photos choisies ensemble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) chosen together</source>
        <translation>
            <numerusform>%n dossier choisi ensemble</numerusform>
            <numerusform>%n dossiers choisis ensemble</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 chosen together</source>
        <translation>%1 et %2 choisis ensemble</translation>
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
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more photo(s) or folder(s) chosen in the meantime join this run.</source>
        <translation>
            <numerusform>%n autre photo ou dossier choisi entre-temps rejoint cette exécution.</numerusform>
            <numerusform>%n autres photos ou dossiers choisis entre-temps rejoignent cette exécution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chosen photo(s) or folder(s) were not begun: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n photo ou dossier choisi n’a pas été commencé : l’exécution a été arrêtée avant d’y arriver.</numerusform>
            <numerusform>%n photos ou dossiers choisis n’ont pas été commencés : l’exécution a été arrêtée avant d’y arriver.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of this run cannot be written (%1): the run goes on, but it cannot be taken back with Undo.</source>
        <translation>Le journal de cette exécution ne peut pas être écrit (%1) : l’exécution continue, mais elle ne pourra pas être annulée.</translation>
    </message>
    <message>
        <source>Undo this run</source>
        <translation>Annuler cette exécution</translation>
    </message>
    <message>
        <source>To take it back: %1</source>
        <translation>Pour l’annuler : %1</translation>
    </message>
    <message>
        <source>The journal holds no photos of run %1: nothing to take back.</source>
        <translation>Le journal ne contient aucune photo de l’exécution %1 : rien à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>Taking back run %1: %n photo(s).</source>
        <translation>
            <numerusform>Annulation de l’exécution %1 : %n photo.</numerusform>
            <numerusform>Annulation de l’exécution %1 : %n photos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored %1: turned back, with its orientation value and file time as before.</source>
        <translation>%1 restaurée : tournée en sens inverse, avec sa valeur d’orientation et sa date de fichier d’avant.</translation>
    </message>
    <message>
        <source>Would restore %1.</source>
        <translation>Restaurerait %1.</translation>
    </message>
    <message>
        <source>Left %1: it is no longer there.</source>
        <translation>%1 laissée : elle n’existe plus.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it has been changed since the run.</source>
        <translation>%1 laissée telle quelle : elle a été modifiée depuis l’exécution.</translation>
    </message>
    <message>
        <source>Left %1 as it is: the run cut off its edges and its original was not kept, so it cannot be brought back exactly.</source>
        <translation>%1 laissée telle quelle : l’exécution a rogné ses bords et son original n’a pas été gardé, elle ne peut donc pas être rendue exactement.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it could not be turned back.</source>
        <translation>%1 laissée telle quelle : elle n’a pas pu être tournée en sens inverse.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be restored.</source>
        <translation>
            <numerusform>Essai : rien n’a été modifié ; %n photo serait restaurée.</numerusform>
            <numerusform>Essai : rien n’a été modifié ; %n photos seraient restaurées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) restored.</source>
        <translation>
            <numerusform>%n photo restaurée.</numerusform>
            <numerusform>%n photos restaurées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) left as they are; the output says why.</source>
        <translation>
            <numerusform>%n photo laissée telle quelle ; la sortie dit pourquoi.</numerusform>
            <numerusform>%n photos laissées telles quelles ; la sortie dit pourquoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The undo was stopped: the photos it did not come to are left as they are.</source>
        <translation>L’annulation a été arrêtée : les photos auxquelles elle n’est pas arrivée restent telles quelles.</translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Aucune exécution n’a encore modifié de photos.</translation>
    </message>
    <message>
        <source>  (taken back)</source>
        <translation>  (annulée)</translation>
    </message>
    <message>
        <source>  (originals kept)</source>
        <translation>  (originaux gardés)</translation>
    </message>
    <message>
        <source>Failed opening directory %1, this usually indicates corrupted file system or hardware.</source>
        <translation>Échec de l’ouverture du dossier %1, ce qui indique généralement un système de fichiers ou un matériel défectueux.</translation>
    </message>
    <message>
        <source>Folder %1 does not exist (any more); nothing was rotated.</source>
        <translation>Le dossier %1 n’existe pas (ou plus) ; rien n’a été tourné.</translation>
    </message>
    <message>
        <source>%1 does not exist (any more); nothing was rotated.</source>
        <translation>%1 n’existe pas (ou plus) ; rien n’a été tourné.</translation>
    </message>
    <message numerus="yes">
        <source>Folder %1 was moved or removed during the run; %n photo(s) were not checked.</source>
        <translation>
            <numerusform>Le dossier %1 a été déplacé ou supprimé pendant l’exécution ; %n photo n’a pas été vérifiée.</numerusform>
            <numerusform>Le dossier %1 a été déplacé ou supprimé pendant l’exécution ; %n photos n’ont pas été vérifiées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rotating interrupted.</source>
        <translation>Rotation interrompue.</translation>
    </message>
    <message>
        <source>%1 holds no photos.</source>
        <translation>%1 ne contient aucune photo.</translation>
    </message>
    <message numerus="yes">
        <source>%n to turn</source>
        <translation>
            <numerusform>%n à tourner</numerusform>
            <numerusform>%n à tourner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored</source>
        <translation>
            <numerusform>%n en miroir</numerusform>
            <numerusform>%n en miroir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be turned</source>
        <translation>
            <numerusform>%n qui ne peut pas être tournée</numerusform>
            <numerusform>%n qui ne peuvent pas être tournées</numerusform>
        </translation>
    </message>
    <message>
        <source>all upright</source>
        <translation>toutes droites</translation>
    </message>
    <message>
        <source>%1 holds %2: %3.</source>
        <translation>%1 contient %2 : %3.</translation>
    </message>
    <message numerus="yes">
        <source>Watching ended; %n photo(s) that arrived were not checked and are left for the next run.</source>
        <translation>
            <numerusform>Surveillance terminée ; %n photo arrivée n’a pas été vérifiée et reste pour la prochaine exécution.</numerusform>
            <numerusform>Surveillance terminée ; %n photos arrivées n’ont pas été vérifiées et restent pour la prochaine exécution.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) with orientation tag were found,</source>
        <translation>
            <numerusform>%n image avec une orientation trouvée,</numerusform>
            <numerusform>%n images avec une orientation trouvées,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photo(s) total.</source>
        <translation>
            <numerusform> sur %n photo au total.</numerusform>
            <numerusform> sur %n photos au total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) were successfully rotated.</source>
        <translation>
            <numerusform>%n image tournée avec succès.</numerusform>
            <numerusform>%n images tournées avec succès.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not checked: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n photo n’a pas été vérifiée : l’exécution a été arrêtée avant d’y arriver.</numerusform>
            <numerusform>%n photos n’ont pas été vérifiées : l’exécution a été arrêtée avant d’y arriver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden photo(s) were left alone: Tiltmend does not look into hidden files and folders.</source>
        <translation>
            <numerusform>%n photo cachée a été laissée de côté : Tiltmend ne regarde pas dans les fichiers et dossiers cachés.</numerusform>
            <numerusform>%n photos cachées ont été laissées de côté : Tiltmend ne regarde pas dans les fichiers et dossiers cachés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be turned.</source>
        <translation>
            <numerusform>Essai : rien n’a été modifié ; %n photo serait tournée.</numerusform>
            <numerusform>Essai : rien n’a été modifié ; %n photos seraient tournées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) would not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n photo ne serait pas tournée ; la sortie dit pourquoi.</numerusform>
            <numerusform>%n photos ne seraient pas tournées ; la sortie dit pourquoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n photo n’a pas pu être tournée ; la sortie dit pourquoi.</numerusform>
            <numerusform>%n photos n’ont pas pu être tournées ; la sortie dit pourquoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The operation took %1 minute %2 seconds (%3). </source>
        <translation>L’opération a pris %1 minute %2 secondes (%3). </translation>
    </message>
    <message>
        <source>The operation took %1 minutes %2 seconds (%3). </source>
        <translation>L’opération a pris %1 minutes %2 secondes (%3). </translation>
    </message>
    <message>
        <source>The operation took  %2 seconds (%3). </source>
        <translation>L’opération a pris %2 secondes (%3). </translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, environ %1 s restantes</translation>
    </message>
    <message>
        <source>, about %1 min left</source>
        <translation>, environ %1 min restantes</translation>
    </message>
    <message>
        <source>Dry run: nothing will be changed.</source>
        <translation>Essai : rien ne sera modifié.</translation>
    </message>
    <message>
        <source> The output shows what would be turned.</source>
        <translation> La sortie montre ce qui serait tourné.</translation>
    </message>
    <message>
        <source>
Drop (copy) any file into this folder. Tiltmend will detect new files and rotate them.
(Only photos that require rotating will show output here.)</source>
        <translation>
Déposez (copiez) des fichiers dans ce dossier. Tiltmend détectera les nouveaux fichiers et les tournera.
(Seules les photos à tourner apparaîtront ici.)</translation>
    </message>
    <message>
        <source>%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.</source>
        <translation>%1 se trouve sur un système de fichiers réseau ou FUSE ; Tiltmend cherche de nouvelles photos toutes les %2 s.</translation>
    </message>
    <message>
        <source>%1 cannot be watched: the system&apos;s limit of watched folders (fs.inotify.max_user_watches) is reached; Tiltmend looks for new photos in it every %2 s.</source>
        <translation>%1 ne peut pas être surveillé : la limite du système en dossiers surveillés (fs.inotify.max_user_watches) est atteinte ; Tiltmend y cherche de nouvelles photos toutes les %2 s.</translation>
    </message>
    <message>
        <source>Tiltmend looks for new photos in %1 every %2 s.</source>
        <translation>Tiltmend cherche de nouvelles photos dans %1 toutes les %2 s.</translation>
    </message>
    <message>
        <source>Rechecking for changed photos since start of previous operation... </source>
        <translation>Nouvelle vérification des photos modifiées depuis le début de l’opération précédente... </translation>
    </message>
    <message>
        <source>%1 Possible folder content change detected, please wait...</source>
        <translation>%1 Changement possible du contenu du dossier détecté, veuillez patienter...</translation>
    </message>
    <message>
        <source>File %1 has no orientation metadata.</source>
        <translation>Le fichier %1 n’a pas de métadonnée d’orientation.</translation>
    </message>
    <message>
        <source>File %1 is upright already (orientation value 1).</source>
        <translation>Le fichier %1 est déjà droit (valeur d’orientation 1).</translation>
    </message>
    <message>
        <source>Not rotated:</source>
        <translation>Non tournée :</translation>
    </message>
    <message>
        <source>Would not be rotated:</source>
        <translation>Ne serait pas tournée :</translation>
    </message>
    <message>
        <source>Another run is turning it.</source>
        <translation>Une autre exécution est en train de la tourner.</translation>
    </message>
    <message>
        <source>A symbolic link, which may lead out of the folder: give the link itself to turn its photo.</source>
        <translation>Un lien symbolique, qui peut mener hors du dossier : donnez le lien lui-même pour tourner sa photo.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: give it --fix-mirrored.</source>
        <translation>Tiltmend ne met les photos en miroir que sur demande : donnez-lui --fix-mirrored.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: switch on &quot;Also fix mirrored photos&quot; in Preferences.</source>
        <translation>Tiltmend ne met les photos en miroir que sur demande : activez « Redresser aussi les photos en miroir » dans les Préférences.</translation>
    </message>
    <message>
        <source>please contact us at %1</source>
        <translation>veuillez nous contacter à %1</translation>
    </message>
    <message>
        <source>please contact us by clicking the Feedback button</source>
        <translation>veuillez nous contacter en cliquant sur le bouton Avis</translation>
    </message>
    <message>
        <source>Not rotated: %1 cannot be read (%2).</source>
        <translation>Non tournée : %1 ne peut pas être lue (%2).</translation>
    </message>
    <message>
        <source>Not rotated: %1 has other hard links, which would keep the photo unturned.</source>
        <translation>Non tournée : %1 a d’autres liens physiques, qui garderaient la photo non tournée.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is read-only.</source>
        <translation>Non tournée : %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Not rotated: %1 belongs to another user or group, which a turned copy could not keep.</source>
        <translation>Non tournée : %1 appartient à un autre utilisateur ou groupe, ce qu’une copie tournée ne pourrait pas conserver.</translation>
    </message>
    <message>
        <source>Not rotated: cannot create a temporary file in the folder of %1.</source>
        <translation>Non tournée : impossible de créer un fichier temporaire dans le dossier de %1.</translation>
    </message>
    <message>
        <source>Not rotated: %1 carries data after its image that could not be kept: %2.</source>
        <translation>Non tournée : %1 porte après son image des données qui n’ont pas pu être gardées : %2.</translation>
    </message>
    <message>
        <source>Not rotated: jpegtran could not be started for %1 (%2).</source>
        <translation>Non tournée : jpegtran n’a pas pu être lancé pour %1 (%2).</translation>
    </message>
    <message>
        <source>Not rotated, jpegtran crashed: %1 is left as it was.</source>
        <translation>Non tournée, jpegtran a planté : %1 est laissée telle qu’elle était.</translation>
    </message>
    <message numerus="yes">
        <source>Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 is left as it was.</source>
        <translation>
            <numerusform>Non tournée : jpegtran n’a pas fini en %n seconde et a donc été arrêté ; %1 est laissée telle qu’elle était.</numerusform>
            <numerusform>Non tournée : jpegtran n’a pas fini en %n secondes et a donc été arrêté ; %1 est laissée telle qu’elle était.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: the run was stopped while jpegtran was turning %1; it is left as it was.</source>
        <translation>Non tournée : l’exécution a été arrêtée pendant que jpegtran tournait %1 ; elle est laissée telle qu’elle était.</translation>
    </message>
    <message>
        <source>Not rotated: no space left on the device for the turned copy of %1; it is left as it was. Make room and run again.</source>
        <translation>Non tournée : plus de place sur le périphérique pour la copie tournée de %1 ; elle est laissée telle qu’elle était. Libérez de la place et relancez.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete or damaged, so it is left as it is. jpegtran says: %2</source>
        <translation>Non tournée : %1 est incomplète ou endommagée, elle est donc laissée telle quelle. jpegtran dit : %2</translation>
    </message>
    <message>
        <source>Oops, jpegtran says: Failure</source>
        <translation>Oups, jpegtran dit : échec</translation>
    </message>
    <message>
        <source>Not rotated: the orientation of %1 could not be reset, so the photo is left as it was.</source>
        <translation>Non tournée : l’orientation de %1 n’a pas pu être réinitialisée, la photo est donc laissée telle qu’elle était.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but the photo could not be replaced; it is unchanged.</source>
        <translation>La rotation de %1 a réussi mais la photo n’a pas pu être remplacée ; elle est inchangée.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is open in another program that does not let it be replaced; it is unchanged. Close it there and run again.</source>
        <translation>Non tournée : %1 est ouverte dans un autre programme qui ne permet pas de la remplacer ; elle est inchangée. Fermez-la là-bas et relancez.</translation>
    </message>
    <message>
        <source>Not rotated: the turned copy of %1 could not be given its owner, permissions or attributes, so the photo is left as it was.</source>
        <translation>Non tournée : la copie tournée de %1 n’a pas pu recevoir son propriétaire, ses droits ou ses attributs, la photo est donc laissée telle qu’elle était.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was being turned, so it is left as it is now.</source>
        <translation>Non tournée : %1 a changé pendant sa rotation, elle est donc laissée telle qu’elle est maintenant.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but restoring original filename %2 failed; the photo is unchanged.</source>
        <translation>La rotation de %1 a réussi mais le nom d’origine %2 n’a pas pu être rétabli ; la photo est inchangée.</translation>
    </message>
    <message>
        <source>Failed to create %1 to rotate file with unicode/international characters in name.</source>
        <translation>Impossible de créer %1 pour tourner un fichier dont le nom contient des caractères Unicode/internationaux.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a regular file.</source>
        <translation>Non tournée : %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete: its image data has no end marker.</source>
        <translation>Non tournée : %1 est incomplète : ses données d’image n’ont pas de marqueur de fin.</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the trash (%2), so %1 is left as it is. Turn off &quot;Keep originals in the trash&quot; to turn it without keeping it.</source>
        <translation>Non tournée : son original ne peut pas être gardé dans la corbeille (%2), %1 est donc laissée telle quelle. Désactivez « Garder les originaux dans la corbeille » pour la tourner sans le garder.</translation>
    </message>
    <message>
        <source>Not rotated: %1 has a name that cannot be represented in this system&apos;s character set; rename it to turn it.</source>
        <translation>Non tournée : %1 a un nom qui ne peut pas être représenté dans le jeu de caractères de ce système ; renommez-la pour la tourner.</translation>
    </message>
    <message>
        <source>
Marked as upright: %1
(its orientation value is 1 now; its pixels are as they were)</source>
        <translation>
Marquée comme droite : %1
(sa valeur d’orientation est maintenant 1 ; ses pixels sont comme avant)</translation>
    </message>
    <message>
        <source>Unicode/international characters in file name</source>
        <translation>Caractères Unicode/internationaux dans le nom du fichier</translation>
    </message>
    <message>
        <source>
%3 %2
To complete operation, renaming file temporarily to 
%1</source>
        <translation>
%3 %2
Pour terminer l’opération, le fichier est renommé temporairement en 
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>Done: %1; jpegtran says: Warning (return code 2).</source>
        <translation>Terminé : %1 ; jpegtran dit : avertissement (code de retour 2).</translation>
    </message>
    <message>
        <source>This error is due to non-standard metadata.</source>
        <translation>Cette erreur est due à des métadonnées non standard.</translation>
    </message>
    <message>
        <source>Set &quot;perfect&quot; to false in %1 (the option &quot;%2&quot; in Preferences) to rotate also files with such metadata.</source>
        <translation>Mettez « perfect » à false dans %1 (l’option « %2 » dans les Préférences) pour tourner aussi les fichiers ayant de telles métadonnées.</translation>
    </message>
    <message>
        <source>Uncheck the option &quot;%1&quot; in Preferences to rotate also files with such metadata.</source>
        <translation>Décochez l’option « %1 » dans les Préférences pour tourner aussi les fichiers ayant de telles métadonnées.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag.</source>
        <translation>Échec de la réinitialisation de l’orientation.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag (unable to detect successful finish).</source>
        <translation>Échec de la réinitialisation de l’orientation (fin réussie impossible à détecter).</translation>
    </message>
    <message>
        <source>Clear orientation start error  %1 </source>
        <translation>Erreur au lancement de la réinitialisation de l’orientation  %1 </translation>
    </message>
    <message>
        <source>
Failed restoring file modification date from EXIF date field for:
%1
This is likely because the file does not have a value in the EXIF date field.</source>
        <translation>
Échec du rétablissement de la date de modification à partir de la date EXIF pour :
%1
Le fichier n’a probablement pas de valeur dans le champ de date EXIF.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: the file system did not keep the photo&apos;s date (%2) as its file time; its file time is the time of the turn.</source>
        <translation>%1 : le système de fichiers n’a pas gardé la date de la photo (%2) comme date du fichier ; sa date de fichier est l’heure de la rotation.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore file modification date</source>
        <translation>Impossible de rétablir la date de modification</translation>
    </message>
    <message>
        <source>Timestamp restore start error  %1 </source>
        <translation>Erreur au lancement du rétablissement de la date  %1 </translation>
    </message>
    <message>
        <source>Would not be rotated: another run is turning %1.</source>
        <translation>Ne serait pas tournée : une autre exécution est en train de tourner %1.</translation>
    </message>
    <message>
        <source>Skipped %1: another run is turning it.</source>
        <translation>%1 ignorée : une autre exécution est en train de la tourner.</translation>
    </message>
    <message>
        <source>Skipped %1: a symbolic link, which may lead out of the folder; give the link itself to turn its photo.</source>
        <translation>%1 ignoré : un lien symbolique, qui peut mener hors du dossier ; donnez le lien lui-même pour tourner sa photo.</translation>
    </message>
    <message>
        <source>Done with success.</source>
        <translation>Terminé avec succès.</translation>
    </message>
    <message>
        <source>Cleared orientation</source>
        <translation>Orientation réinitialisée</translation>
    </message>
    <message>
        <source>%1: no date in the photo; its file time is the time of the turn</source>
        <translation>%1 : pas de date dans la photo ; sa date de fichier est l’heure de la rotation</translation>
    </message>
    <message>
        <source>%1: the photo&apos;s date &quot;%2&quot; is no date; its file time is the time of the turn</source>
        <translation>%1 : la date « %2 » de la photo n’est pas une date ; sa date de fichier est l’heure de la rotation</translation>
    </message>
    <message>
        <source>Restored file date to EXIF date value: %1</source>
        <translation>Date du fichier rétablie sur la date EXIF : %1</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (essai)</translation>
    </message>
    <message>
        <source>Flipping horizontally</source>
        <translation>Retournement horizontal</translation>
    </message>
    <message>
        <source>Flipping vertically</source>
        <translation>Retournement vertical</translation>
    </message>
    <message>
        <source>Mirroring across the top-left to bottom-right diagonal</source>
        <translation>Miroir selon la diagonale du haut à gauche au bas à droite</translation>
    </message>
    <message>
        <source>Mirroring across the top-right to bottom-left diagonal</source>
        <translation>Miroir selon la diagonale du haut à droite au bas à gauche</translation>
    </message>
    <message>
        <source>Orientation: %1 has EXIF data without an orientation value.</source>
        <translation>Orientation : %1 a des données EXIF sans valeur d’orientation.</translation>
    </message>
    <message>
        <source>Orientation: Error parsing EXIF: code %1, %2</source>
        <translation>Orientation : erreur de lecture EXIF : code %1, %2</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2 %3. %4</source>
        <translation>Le fichier %1 a une valeur d’orientation inhabituelle %2 %3. %4</translation>
    </message>
    <message>
        <source>File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will likely need you to send this image as a sample to diagnose what went wrong.</source>
        <translation>Le fichier %1 a une valeur d’orientation inconnue %2 et est peut-être endommagé. %3. Nous aurons probablement besoin que vous nous envoyiez cette image comme exemple pour comprendre ce qui n’a pas marché.</translation>
    </message>
    <message>
        <source>Not rotated: %1 stores its orientation in an unusual form, which Tiltmend does not change.</source>
        <translation>Non tournée : %1 enregistre son orientation sous une forme inhabituelle, que Tiltmend ne modifie pas.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was read.</source>
        <translation>Non tournée : %1 a changé pendant sa lecture.</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2. %3</source>
        <translation>Le fichier %1 a une valeur d’orientation inhabituelle %2. %3</translation>
    </message>
    <message>
        <source>cannot open it (error %1)</source>
        <translation>impossible de l’ouvrir (erreur %1)</translation>
    </message>
    <message>
        <source>multi-process</source>
        <translation>plusieurs processus</translation>
    </message>
    <message>
        <source>single-process</source>
        <translation>un seul processus</translation>
    </message>
    <message>
        <source>⤾ CW</source>
        <translation>⤾ sens horaire</translation>
    </message>
    <message>
        <source>⤿ CCW</source>
        <translation>⤿ sens antihoraire</translation>
    </message>
    <message>
        <source>
Rotating %1° %2
%3%4</source>
        <translation>
Rotation de %1° %2
%3%4</translation>
    </message>
    <message>
        <source>
%1 Rotating %2° %3</source>
        <translation>
%1 Rotation de %2° %3</translation>
    </message>
    <message>
        <source>Settings read again: the watched photos are looked at again under them.</source>
        <translation>Réglages relus : les photos surveillées sont de nouveau examinées selon eux.</translation>
    </message>
    <message>
        <source>%1 is gone (removed, moved or unmounted); Tiltmend watches it again as soon as it is back.</source>
        <translation>%1 a disparu (supprimé, déplacé ou démonté) ; Tiltmend le surveillera de nouveau dès son retour.</translation>
    </message>
    <message>
        <source>%1 is back; Tiltmend watches it again.</source>
        <translation>%1 est de retour ; Tiltmend le surveille de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>  (%n taken back, the rest left)</source>
        <translation>
            <numerusform>  (%n annulée, le reste laissé)</numerusform>
            <numerusform>  (%n annulées, le reste laissé)</numerusform>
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
            <numerusform>%1 sur %n photo</numerusform>
            <numerusform>%1 sur %n photos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos with orientation tag were found,</source>
        <translation>
            <numerusform>%n photo avec une orientation trouvée,</numerusform>
            <numerusform>%n photos avec une orientation trouvées,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photos total.</source>
        <translation>
            <numerusform> sur %n photo au total.</numerusform>
            <numerusform> sur %n photos au total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of run %1 cannot be written: what this undo did is not noted in it, and photos that could only be turned back are left as they are.</source>
        <translation>Le journal de l’exécution %1 ne peut pas être écrit : ce que cette annulation a fait n’y est pas noté, et les photos qui ne pourraient qu’être retournées sont laissées telles quelles.</translation>
    </message>
    <message>
        <source>%1 is as it was before the run already.</source>
        <translation>%1 est déjà tel qu’avant l’exécution.</translation>
    </message>
    <message>
        <source>Not changed: the journal cannot note the change ahead of it, so %1 is left as it is.</source>
        <translation>Non modifié : le journal ne peut pas noter la modification à l’avance, %1 est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>turned, cannot be taken back</source>
        <translation>tournée, ne peut pas être annulée</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the trash (%1).</source>
        <translation>Aucune annulation ne peut la rétablir exactement : son original ne peut pas être gardé dans la corbeille (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the trash (%2).</source>
        <translation>%1 ne peut pas être annulée : ses bords ont été rognés et son original ne peut pas être gardé dans la corbeille (%2).</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Please backup your photos before use. For further instructions, click the Help button in the status bar.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Every run can be taken back (File → Undo last run): a photo whose turn trims its edges keeps its original in the trash for it. Where a drive cannot keep an original (exFAT, FAT32), the run names each photo that cannot be taken back.&lt;/p&gt;&lt;p&gt;(This message is shown at Tiltmend&apos;s first start; Help → First use introduction shows it again.)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Veuillez sauvegarder vos photos avant utilisation. Pour plus d’instructions, cliquez sur le bouton Aide dans la barre d’état.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Chaque exécution peut être annulée (Fichier → Annuler la dernière exécution) : une photo dont la rotation rogne les bords garde pour cela son original dans la corbeille. Là où un disque ne peut pas garder d’original (exFAT, FAT32), l’exécution nomme chaque photo qui ne pourra pas être annulée.&lt;/p&gt;&lt;p&gt;(Ce message s’affiche au premier démarrage de Tiltmend ; Aide → Introduction du premier démarrage l’affiche de nouveau.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A file system was mounted on %1; Tiltmend watches what it holds.</source>
        <translation>Un système de fichiers a été monté sur %1 ; Tiltmend surveille ce qu’il contient.</translation>
    </message>
    <message>
        <source>Orientation: %1 has the orientation value %2, which is not a valid one (1 to 8).</source>
        <translation>Orientation : %1 a la valeur d’orientation %2, qui n’est pas valide (1 à 8).</translation>
    </message>
    <message>
        <source>The user guide (opens in your browser): runs, the results list, taking a run back and the trash, the watch and the service, the file managers, languages, the console.</source>
        <translation>Le guide de l’utilisateur (s’ouvre dans votre navigateur, en anglais) : exécutions, liste des résultats, annulation d’une exécution et corbeille, surveillance et service, gestionnaires de fichiers, langues, console.</translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored photo(s) were left as they are.</source>
        <translation>
            <numerusform>%n photo en miroir a été laissée telle quelle.</numerusform>
            <numerusform>%n photos en miroir ont été laissées telles quelles.</numerusform>
        </translation>
    </message>
    <message>
        <source>To take it back: %1 --undo %2</source>
        <translation>Pour l’annuler : %1 --undo %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic link(s), passed over</source>
        <translation>
            <numerusform>%n lien symbolique, ignoré</numerusform>
            <numerusform>%n liens symboliques, ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 photo(s)</source>
        <translation>
            <numerusform>%n photo %1</numerusform>
            <numerusform>%n photos %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s)</source>
        <translation>
            <numerusform>%n vidéo</numerusform>
            <numerusform>%n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 are not JPEG photos; Tiltmend leaves them as they are.</source>
        <translation>%1 : pas des photos JPEG ; Tiltmend les laisse telles quelles.</translation>
    </message>
    <message>
        <source>its image data is damaged or incomplete</source>
        <translation>ses données d’image sont endommagées ou incomplètes</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo.</source>
        <translation>Non tournée : %1 n’est pas une photo JPEG.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo (%2).</source>
        <translation>Non tournée : %1 n’est pas une photo JPEG (%2).</translation>
    </message>
    <message>
        <source>%1 is not a JPEG photo; Tiltmend leaves it as it is.</source>
        <translation>%1 : pas une photo JPEG ; Tiltmend la laisse telle quelle.</translation>
    </message>
    <message>
        <source>Restored %1 from the Recycle Bin: its original file, byte for byte.</source>
        <translation>%1 restaurée depuis la Corbeille : son fichier d’origine, octet pour octet.</translation>
    </message>
    <message>
        <source>Restored %1 from the trash: its original file, byte for byte.</source>
        <translation>%1 restaurée depuis la corbeille : son fichier d’origine, octet pour octet.</translation>
    </message>
    <message>
        <source>Not watching: Tiltmend watches one folder, and no folder among %1 holds the others. They are turned once; give one folder to watch.</source>
        <translation>Pas de surveillance : Tiltmend surveille un dossier, et aucun dossier parmi %1 ne contient les autres. Ils sont tournés une fois ; indiquez un seul dossier à surveiller.</translation>
    </message>
    <message>
        <source>Keep originals in the Recycle Bin (lets a run be undone exactly)</source>
        <translation>Garder les originaux dans la Corbeille (permet d’annuler exactement une exécution)</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Garder les originaux dans la corbeille (permet d’annuler exactement une exécution)</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the Recycle Bin (%2), so %1 is left as it is. Turn off &quot;Keep originals in the Recycle Bin&quot; to turn it without keeping it.</source>
        <translation>Non tournée : son original ne peut pas être gardé dans la Corbeille (%2), %1 est donc laissée telle quelle. Désactivez « Garder les originaux dans la Corbeille » pour la tourner sans le garder.</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the Recycle Bin (%1).</source>
        <translation>Aucune annulation ne peut la rétablir exactement : son original ne peut pas être gardé dans la Corbeille (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the Recycle Bin (%2).</source>
        <translation>%1 ne peut pas être annulée : ses bords ont été rognés et son original ne peut pas être gardé dans la Corbeille (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>Il ne reste rien de cette exécution qui puisse être remis : %n photo ne peut pas être restaurée, car l’exécution a rogné ses bords et son original n’est pas dans la Corbeille.</numerusform>
            <numerusform>Il ne reste rien de cette exécution qui puisse être remis : %n photos ne peuvent pas être restaurées, car l’exécution a rogné leurs bords et leurs originaux ne sont pas dans la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the trash.</source>
        <translation>
            <numerusform>Il ne reste rien de cette exécution qui puisse être remis : %n photo ne peut pas être restaurée, car l’exécution a rogné ses bords et son original n’est pas dans la corbeille.</numerusform>
            <numerusform>Il ne reste rien de cette exécution qui puisse être remis : %n photos ne peuvent pas être restaurées, car l’exécution a rogné leurs bords et leurs originaux ne sont pas dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>%n photo ne peut pas être remise : l’exécution a rogné ses bords, et son original n’est pas dans la Corbeille.</numerusform>
            <numerusform>%n photos ne peuvent pas être remises : l’exécution a rogné leurs bords, et leurs originaux ne sont pas dans la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the trash.</source>
        <translation>
            <numerusform>%n photo ne peut pas être remise : l’exécution a rogné ses bords, et son original n’est pas dans la corbeille.</numerusform>
            <numerusform>%n photos ne peuvent pas être remises : l’exécution a rogné leurs bords, et leurs originaux ne sont pas dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left the EXIF thumbnail as it is: it shows the turned image already.</source>
        <translation>Miniature EXIF laissée telle quelle : elle montre déjà l’image tournée.</translation>
    </message>
    <message>
        <source>looks upright, left as it is</source>
        <translation>semble droite, laissée telle quelle</translation>
    </message>
    <message numerus="yes">
        <source>%n look(s) upright already</source>
        <translation>
            <numerusform>%n semble déjà droite</numerusform>
            <numerusform>%n semblent déjà droites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and would be left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n photo semble déjà droite et serait laissée telle quelle : sa valeur d’orientation demande une rotation que son image a déjà reçue.</numerusform>
            <numerusform>%n photos semblent déjà droites et seraient laissées telles quelles : leur valeur d’orientation demande une rotation que leur image a déjà reçue.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and were left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n photo semble déjà droite et a été laissée telle quelle : sa valeur d’orientation demande une rotation que son image a déjà reçue.</numerusform>
            <numerusform>%n photos semblent déjà droites et ont été laissées telles quelles : leur valeur d’orientation demande une rotation que leur image a déjà reçue.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its thumbnail was made before its image was turned.</source>
        <translation>Non tournée : %1 semble déjà droite : sa miniature a été faite avant que son image soit tournée.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its EXIF dimensions say its image was turned after its orientation value was set.</source>
        <translation>Non tournée : %1 semble déjà droite : ses dimensions EXIF indiquent que son image a été tournée après que sa valeur d’orientation a été fixée.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright (--mark-upright); to turn it anyway, give --turn-anyway.</source>
        <translation>Si elle est droite, marquez-la comme droite (--mark-upright) ; pour la tourner quand même, indiquez --turn-anyway.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright in the preview; to turn it anyway, turn it there by hand.</source>
        <translation>Si elle est droite, marquez-la comme droite dans l’aperçu ; pour la tourner quand même, tournez-la là à la main.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the Recycle Bin.</source>
        <translation>%1 ne pourrait pas être annulée une fois tournée : ses bords seraient rognés, et son lecteur ne garde pas de second nom pour un fichier, donc aucun original ne peut en être gardé dans la Corbeille.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the trash.</source>
        <translation>%1 ne pourrait pas être annulée une fois tournée : ses bords seraient rognés, et son lecteur ne garde pas de second nom pour un fichier, donc aucun original ne peut en être gardé dans la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the Recycle Bin.</source>
        <translation>
            <numerusform>%n d’entre elles ne pourrait pas être annulée une fois tournée : ses bords seraient rognés sur un lecteur qui ne garde aucun original dans la Corbeille.</numerusform>
            <numerusform>%n d’entre elles ne pourraient pas être annulées une fois tournées : leurs bords seraient rognés sur un lecteur qui ne garde aucun original dans la Corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the trash.</source>
        <translation>
            <numerusform>%n d’entre elles ne pourrait pas être annulée une fois tournée : ses bords seraient rognés sur un lecteur qui ne garde aucun original dans la corbeille.</numerusform>
            <numerusform>%n d’entre elles ne pourraient pas être annulées une fois tournées : leurs bords seraient rognés sur un lecteur qui ne garde aucun original dans la corbeille.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the Recycle Bin on its drive)</source>
        <translation>
            <numerusform>%n d’entre elles définitivement (aucun original gardé dans la Corbeille sur son lecteur)</numerusform>
            <numerusform>%n d’entre elles définitivement (aucun original gardé dans la Corbeille sur leur lecteur)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the trash on its drive)</source>
        <translation>
            <numerusform>%n d’entre elles définitivement (aucun original gardé dans la corbeille sur son lecteur)</numerusform>
            <numerusform>%n d’entre elles définitivement (aucun original gardé dans la corbeille sur leur lecteur)</numerusform>
        </translation>
    </message>
    <message>
        <source>Give --force to leave them instead.</source>
        <translation>Indiquez --force pour les laisser plutôt telles quelles.</translation>
    </message>
    <message>
        <source>Switch off &quot;When images are non-standard dimensions, trim borders&quot; in Preferences to leave them instead.</source>
        <translation>Désactivez « Rogner les bords des images aux dimensions non standard » dans les Préférences pour les laisser plutôt telles quelles.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its XMP orientation says so, and only its EXIF value still asks for a turn.</source>
        <translation>Non tournée : %1 semble déjà droite : son orientation XMP le dit, et seule sa valeur EXIF demande encore une rotation.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: Tiltmend set it upright before, and its old orientation value was put back since.</source>
        <translation>Non tournée : %1 semble déjà droite : Tiltmend l’a déjà redressée, et son ancienne valeur d’orientation a été remise depuis.</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Photo</translation>
    </message>
    <message>
        <source>Manually rotate counterclockwise and reset orientation tag if any</source>
        <translation>Tourner à la main dans le sens antihoraire et réinitialiser l’orientation s’il y en a une</translation>
    </message>
    <message>
        <source>&amp;Previous photo</source>
        <translation>Photo &amp;précédente</translation>
    </message>
    <message>
        <source>Preview the photo before this one in its folder</source>
        <translation>Afficher l’aperçu de la photo avant celle-ci dans son dossier</translation>
    </message>
    <message>
        <source>&amp;Next photo</source>
        <translation>Photo &amp;suivante</translation>
    </message>
    <message>
        <source>Preview the photo after this one in its folder</source>
        <translation>Afficher l’aperçu de la photo après celle-ci dans son dossier</translation>
    </message>
    <message>
        <source>Turn &amp;left</source>
        <translation>Tourner à &amp;gauche</translation>
    </message>
    <message>
        <source>Turn &amp;right</source>
        <translation>Tourner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>&amp;Marquer comme droite</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>it cannot be looked at</source>
        <translation>elle ne peut pas être examinée</translation>
    </message>
    <message>
        <source>no trash can be made on its drive</source>
        <translation>aucune corbeille ne peut être créée sur son disque</translation>
    </message>
    <message>
        <source>its description cannot be written into the trash</source>
        <translation>sa description ne peut pas être écrite dans la corbeille</translation>
    </message>
    <message>
        <source>its drive keeps no second name for a file (no hard links)</source>
        <translation>son disque ne connaît pas de second nom pour un fichier (pas de liens physiques)</translation>
    </message>
    <message>
        <source>the trash holds too many photos of that name</source>
        <translation>la corbeille contient trop de photos de ce nom</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>la Corbeille ne l’a pas pris</translation>
    </message>
    <message>
        <source>its drive has no Recycle Bin that takes it</source>
        <translation>son disque n’a pas de Corbeille qui le prenne</translation>
    </message>
    <message>
        <source>the Recycle Bin does not show where it keeps it</source>
        <translation>la Corbeille ne montre pas où elle le garde</translation>
    </message>
    <message>
        <source>it was replaced while it was kept</source>
        <translation>il a été remplacé pendant qu’il était conservé</translation>
    </message>
</context>
<context>
    <name>UnattendedBanner</name>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated, so Tiltmend stays open: the output says why.</source>
        <translation>
            <numerusform>%n photo n’a pas pu être tournée, Tiltmend reste donc ouvert : la sortie dit pourquoi.</numerusform>
            <numerusform>%n photos n’ont pas pu être tournées, Tiltmend reste donc ouvert : la sortie dit pourquoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closing in %n s</source>
        <translation>
            <numerusform>Fermeture dans %n s</numerusform>
            <numerusform>Fermeture dans %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoMenu</name>
    <message>
        <source>Undo last run</source>
        <translation>Annuler la dernière exécution</translation>
    </message>
    <message>
        <source>No run that changed photos is left to take back.</source>
        <translation>Il ne reste aucune exécution ayant modifié des photos à annuler.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n photo(s) in %2</source>
        <translation>
            <numerusform>%1 : %n photo dans %2</numerusform>
            <numerusform>%1 : %n photos dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Aucune exécution n’a encore modifié de photos.</translation>
    </message>
    <message>
        <source>Undo run</source>
        <translation>Annuler l’exécution</translation>
    </message>
    <message>
        <source>Take back the run of %1 over %2?</source>
        <translation>Annuler l’exécution du %1 sur %2 ?</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be brought back to how they were; a photo changed since then is left as it is.</source>
        <translation>
            <numerusform>%n photo sera remise comme elle était ; une photo modifiée depuis est laissée telle quelle.</numerusform>
            <numerusform>%n photos seront remises comme elles étaient ; une photo modifiée depuis est laissée telle quelle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be restored</source>
        <translation>
            <numerusform>%n ne peut pas être restaurée</numerusform>
            <numerusform>%n ne peuvent pas être restaurées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>No run is left to take back.</source>
        <translation>Il ne reste aucune exécution à annuler.</translation>
    </message>
    <message>
        <source>There is no run %1: --runs lists them</source>
        <translation>Il n’y a pas d’exécution %1 : --runs les liste</translation>
    </message>
    <message>
        <source>--mark-upright takes photos: %1 is none</source>
        <translation>--mark-upright prend des photos : %1 n’en est pas une</translation>
    </message>
    <message>
        <source>--console needs a FOLDER or PHOTO to work on</source>
        <translation>--console a besoin d’un DOSSIER ou d’une PHOTO</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>-j needs a number of photos, 1 or more</source>
        <translation>-j a besoin d’un nombre de photos, 1 ou plus</translation>
    </message>
    <message>
        <source>--poll needs a number of seconds, 1 or more</source>
        <translation>--poll a besoin d’un nombre de secondes, 1 ou plus</translation>
    </message>
    <message>
        <source>Keep watching directory and rotate all new files</source>
        <translation>Continuer à surveiller le dossier et tourner tous les nouveaux fichiers</translation>
    </message>
    <message>
        <source>Require perfect rotation</source>
        <translation>Exiger une rotation parfaite</translation>
    </message>
    <message>
        <source>Show tutorial at startup</source>
        <translation>Afficher l’introduction au démarrage</translation>
    </message>
    <message>
        <source>Run without a window, printing the output to the terminal</source>
        <translation>Fonctionner sans fenêtre, en affichant la sortie dans le terminal</translation>
    </message>
    <message>
        <source>Only print out rotations</source>
        <translation>Seulement afficher les rotations</translation>
    </message>
    <message>
        <source>With --console: turn up to N photos at once</source>
        <translation>Avec --console : tourner jusqu’à N photos à la fois</translation>
    </message>
    <message>
        <source>With --console --watch: look for new photos every SECONDS instead of waiting for the system to tell of them</source>
        <translation>Avec --console --watch : chercher de nouvelles photos toutes les SECONDS secondes au lieu d’attendre que le système les signale</translation>
    </message>
    <message>
        <source>With --console: detailed output to standard error</source>
        <translation>Avec --console : sortie détaillée sur la sortie d’erreur standard</translation>
    </message>
    <message>
        <source>Show the folder or photo in the window and rotate nothing (what opening it from a file manager does)</source>
        <translation>Afficher le dossier ou la photo dans la fenêtre sans rien tourner (ce que fait l’ouverture depuis un gestionnaire de fichiers)</translation>
    </message>
    <message>
        <source>With --console: also make mirrored photos upright (orientations 2, 4, 5 and 7)</source>
        <translation>Avec --console : redresser aussi les photos en miroir (orientations 2, 4, 5 et 7)</translation>
    </message>
    <message>
        <source>With --console: the PHOTOs given are upright already; set their orientation values to 1 without turning them</source>
        <translation>Avec --console : les PHOTOS données sont déjà droites ; mettre leurs valeurs d’orientation à 1 sans les tourner</translation>
    </message>
    <message>
        <source>With --console: keep each turned photo&apos;s original in the trash, so that the run can be taken back exactly</source>
        <translation>Avec --console : garder l’original de chaque photo tournée dans la corbeille, pour que l’exécution puisse être annulée exactement</translation>
    </message>
    <message>
        <source>With --console: list the recent runs that changed photos, which --undo can take back</source>
        <translation>Avec --console : lister les exécutions récentes ayant modifié des photos, que --undo peut annuler</translation>
    </message>
    <message>
        <source>With --console: take back the most recent run that changed photos (with --dry-run: say what would be restored)</source>
        <translation>Avec --console : annuler la dernière exécution ayant modifié des photos (avec --dry-run : dire ce qui serait restauré)</translation>
    </message>
    <message>
        <source>With --console: take back the run RUN (as --runs lists it)</source>
        <translation>Avec --console : annuler l’exécution RUN (telle que --runs la liste)</translation>
    </message>
    <message>
        <source>With --console: print only the photos that were not turned (one line each) and the summary</source>
        <translation>Avec --console : n’afficher que les photos non tournées (une ligne chacune) et le résumé</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit</source>
        <translation>Afficher la version du programme et quitter</translation>
    </message>
    <message>
        <source>Tiltmend turns JPEG photos the right way up without recompressing them.</source>
        <translation>Tiltmend met les photos JPEG dans le bon sens sans les recompresser.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>The folder to rotate photos in, or photos and folders chosen together</source>
        <translation>Le dossier dont tourner les photos, ou des photos et dossiers choisis ensemble</translation>
    </message>
    <message>
        <source>tiltmend: no display to show the window on; tiltmend --console FOLDER runs without one (tiltmend --help lists the options)
</source>
        <translation>tiltmend : aucun écran où afficher la fenêtre ; tiltmend --console DOSSIER fonctionne sans (tiltmend --help liste les options)
</translation>
    </message>
    <message>
        <source>tiltmend: the window could not be started (%1: %2); tiltmend --console FOLDER runs without it
</source>
        <translation>tiltmend : la fenêtre n’a pas pu être lancée (%1 : %2) ; tiltmend --console DOSSIER fonctionne sans elle
</translation>
    </message>
    <message>
        <source>Pause after completing (accepted for compatibility; it has no effect)</source>
        <translation>Faire une pause une fois terminé (accepté par compatibilité ; sans effet)</translation>
    </message>
    <message>
        <source>--watch takes one folder, or one folder with folders and photos within it</source>
        <translation>--watch prend un dossier, ou un dossier avec des dossiers et des photos qu’il contient</translation>
    </message>
    <message>
        <source>With --console: turn photos that look upright already (their thumbnail shows them turned since) as their orientation value says all the same</source>
        <translation>Avec --console : tourner quand même selon leur valeur d’orientation les photos qui semblent déjà droites (leur miniature les montre tournées depuis)</translation>
    </message>
</context>
</TS>

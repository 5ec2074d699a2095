<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Acerca de Tiltmend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend rotates photos losslessly&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Yes, it IS possible to rotate standard sizes of JPEG images by multipliers of 90 degrees, without quality loss.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:16pt; font-weight:600;&quot;&gt;Tiltmend gira fotos sin pérdida&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Sí, ES posible girar imágenes JPEG de tamaños estándar en múltiplos de 90 grados sin perder calidad.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>About Qt...</source>
        <translation>Acerca de Qt...</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This software uses&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt under the LGPL License. Qt source code is available at &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; distributed under the GNU General Public License, version 2 or later. Exiv2 source code is available at &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;a binary of jpegtran by Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). This software is based in part on the work of the Independent JPEG Group; distributed under the IJG License and the Modified (3-clause) BSD License. Source code: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version (GPL-3.0-or-later). It comes with no warranty. Its icon was drawn for it.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Este programa utiliza&lt;/p&gt;&lt;ul style=&quot;margin-top: 12px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; -qt-list-indent: 1;&quot;&gt;&lt;li&gt;Qt bajo la licencia LGPL. El código fuente de Qt está disponible en &lt;a href=&quot;https://download.qt.io/archive/qt/5.15/&quot;&gt;https://download.qt.io/archive/qt/5.15/&lt;/a&gt;&lt;/li&gt;&lt;li&gt;un ejecutable de exiv2. Copyright (C) 2004-2021 Exiv2 authors, Copyright (C) 2004-2015 Andreas Huggel; distribuido bajo la GNU General Public License, versión 2 o posterior. El código fuente de Exiv2 está disponible en &lt;a href=&quot;https://github.com/Exiv2/exiv2&quot;&gt;https://github.com/Exiv2/exiv2&lt;/a&gt;&lt;/li&gt;&lt;li&gt;un ejecutable de jpegtran del Independent JPEG Group (IJG), Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; Copyright (C) 2009-2023 D. R. Commander (libjpeg-turbo). Este programa se basa en parte en el trabajo del Independent JPEG Group; distribuido bajo la IJG License y la Modified (3-clause) BSD License. Código fuente: &lt;a href=&quot;https://github.com/libjpeg-turbo/libjpeg-turbo&quot;&gt;https://github.com/libjpeg-turbo/libjpeg-turbo&lt;/a&gt;&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Tiltmend es software libre: puede redistribuirlo y/o modificarlo según los términos de la GNU General Public License, versión 3 o (a su elección) cualquier versión posterior (GPL-3.0-or-later). Se ofrece sin ninguna garantía. Su icono se dibujó para él.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>ConsoleFace</name>
    <message>
        <source>Watching %1: %2, %3, last %4</source>
        <translation>Vigilando %1: %2, %3, última a las %4</translation>
    </message>
    <message numerus="yes">
        <source>%n turned</source>
        <translation>
            <numerusform>%n girada</numerusform>
            <numerusform>%n giradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be turned</source>
        <translation>
            <numerusform>%n no se pudo girar</numerusform>
            <numerusform>%n no se pudieron girar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderChooser</name>
    <message>
        <source>Could not open folder %1</source>
        <translation>No se pudo abrir la carpeta %1</translation>
    </message>
    <message>
        <source>Select directory to rotate photos in</source>
        <translation>Elegir la carpeta cuyas fotos se girarán</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Set file timestamp to EXIF metadata original photo taking time after rotating</source>
        <translation>Tras girar, poner como fecha del archivo la hora en que se tomó la foto según los metadatos EXIF</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Cerrar la ventana tras la operación al girar desde el menú contextual del Explorador de Windows</translation>
    </message>
    <message>
        <source>Also watch subfolders</source>
        <translation>Vigilar también las subcarpetas</translation>
    </message>
    <message>
        <source>Require perfect metadata and dimensions for rotation</source>
        <translation>Exigir metadatos y dimensiones perfectos para girar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Some cameras produce non-standard photo metadata or non-standard dimensions (width &amp;amp; height), this must be deselected with those photos. &lt;/p&gt;&lt;p&gt;Now, there&apos;s no real danger in using this. It won&apos;t remove anything you&apos;re likely to care about. Still, remember it&apos;s your responsibility to always backup your photos before using this or any other editor on your photos.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Algunas cámaras producen metadatos o dimensiones (ancho &amp;amp; alto) no estándar; con esas fotos hay que desmarcar esta opción. &lt;/p&gt;&lt;p&gt;Usarla no supone un peligro real. No elimina nada que probablemente le importe. Aun así, recuerde que es responsabilidad suya hacer siempre una copia de seguridad de sus fotos antes de usar este u otro editor con ellas.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When images are non-standard dimensions, trim borders</source>
        <translation>Recortar los bordes de imágenes con dimensiones no estándar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drop non-transformable edge blocks that cannot be included in lossless rotate. This is not reversible, so strictly speaking operations with this switch are not lossless. &lt;/p&gt;&lt;p&gt;Deselecting this makes the rotation truly lossless but the image data will contain artifacts in the borders which are usually undesirable.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Descarta los bloques del borde que no se pueden incluir en un giro sin pérdida. No es reversible, así que, en sentido estricto, los giros con esta opción no son sin pérdida. &lt;/p&gt;&lt;p&gt;Sin ella el giro es realmente sin pérdida, pero los datos de la imagen tendrán en los bordes artefactos que suelen ser indeseables.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Keep turned photos complete (thumbnail, XMP, dimensions, attached images)</source>
        <translation>Mantener completas las fotos giradas (miniatura, XMP, dimensiones, imágenes adjuntas)</translation>
    </message>
    <message>
        <source>Turn several photos at once</source>
        <translation>Girar varias fotos a la vez</translation>
    </message>
    <message>
        <source>Keep the file as small as before</source>
        <translation>Mantener el archivo tan pequeño como antes</translation>
    </message>
    <message>
        <source>Photos whose maker optimised their compression tables keep them: about 5 % smaller than a plain turn, for about half as much time again</source>
        <translation>Las fotos cuyo fabricante optimizó sus tablas de compresión las conservan: alrededor de un 5 % más pequeñas que un giro simple, a cambio de cerca de la mitad más de tiempo</translation>
    </message>
    <message>
        <source>Also fix mirrored photos</source>
        <translation>Corregir también las fotos reflejadas</translation>
    </message>
    <message>
        <source>Photos whose orientation asks viewers to mirror them (a selfie camera, a scanner) are flipped upright too, losslessly</source>
        <translation>Las fotos cuya orientación pide a los visores mostrarlas reflejadas (una cámara de selfis, un escáner) también se enderezan, sin pérdida</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Guardar los originales en la papelera (permite deshacer una ejecución con exactitud)</translation>
    </message>
    <message>
        <source>Each turned photo&apos;s original goes to the trash of its drive, where file managers show it and from where Undo brings it back byte for byte</source>
        <translation>El original de cada foto girada va a la papelera de su unidad, donde los gestores de archivos lo muestran y de donde Deshacer lo recupera byte a byte</translation>
    </message>
</context>
<context>
    <name>PreviewPanel</name>
    <message>
        <source>As stored, before its orientation is applied:</source>
        <translation>Tal como está guardada, antes de aplicar su orientación:</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 pixels · %4&lt;br&gt;As stored, before its orientation is applied:</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; · %2 × %3 píxeles · %4&lt;br&gt;Tal como está guardada, antes de aplicar su orientación:</translation>
    </message>
    <message>
        <source>This photo&apos;s orientation value %1 asks viewers to show it mirrored%2. Tiltmend mirrors photos only with &quot;Also fix mirrored photos&quot; in Preferences; a turn by hand keeps the mirror.</source>
        <translation>El valor de orientación %1 de esta foto pide a los visores mostrarla reflejada%2. Tiltmend solo refleja fotos con «Corregir también las fotos reflejadas» en Preferencias; un giro a mano mantiene el reflejo.</translation>
    </message>
    <message>
        <source>This photo is upright: its orientation value is 1.</source>
        <translation>Esta foto está derecha: su valor de orientación es 1.</translation>
    </message>
    <message>
        <source>No EXIF orientation metadata in this file: Photo may already have been rotated.</source>
        <translation>Este archivo no tiene metadatos de orientación EXIF: puede que la foto ya se haya girado.</translation>
    </message>
    <message>
        <source>It looks upright already, so a run leaves it as it is; beside it, as its orientation value would turn it.</source>
        <translation>Ya parece derecha, así que una ejecución la deja como está; al lado, como la giraría su valor de orientación.</translation>
    </message>
</context>
<context>
    <name>QuitGuard</name>
    <message>
        <source>A run is in progress (%1 of %2).</source>
        <translation>Hay una ejecución en curso (%1 de %2).</translation>
    </message>
    <message>
        <source>A run is in progress.</source>
        <translation>Hay una ejecución en curso.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Stop after this photo and quit?</source>
        <translation>¿Detener después de esta foto y salir?</translation>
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
        <translation>Qué pasó</translation>
    </message>
    <message>
        <source>Why, and what you can do</source>
        <translation>Por qué, y qué puede hacer</translation>
    </message>
</context>
<context>
    <name>ResultsPanel</name>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Results of the last run</source>
        <translation>Resultados de la última ejecución</translation>
    </message>
    <message>
        <source>&amp;Results of the last run</source>
        <translation>&amp;Resultados de la última ejecución</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photo(s)</source>
        <translation>
            <numerusform>%1 de %n foto</numerusform>
            <numerusform>%1 de %n fotos</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Open in the preview</source>
        <translation>&amp;Abrir en la vista previa</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Mostrar en la &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Copy path</source>
        <translation>&amp;Copiar la ruta</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>&amp;Marcar como derecha</translation>
    </message>
    <message>
        <source>&amp;Turn anyway</source>
        <translation>&amp;Girar de todos modos</translation>
    </message>
    <message>
        <source>Take this photo &amp;back</source>
        <translation>&amp;Devolver esta foto</translation>
    </message>
</context>
<context>
    <name>RunControls</name>
    <message>
        <source>Dry run: show what would turn</source>
        <translation>Simulación: mostrar qué se giraría</translation>
    </message>
    <message>
        <source>Stop the run that is going</source>
        <translation>Detener la ejecución en curso</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Detener el giro en curso</translation>
    </message>
</context>
<context>
    <name>RunJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>RunSession</name>
    <message>
        <source>Would be turned %1° clockwise.</source>
        <translation>Se giraría %1° en sentido horario.</translation>
    </message>
    <message>
        <source>Mirrored and turned %1° clockwise.</source>
        <translation>Reflejada y girada %1° en sentido horario.</translation>
    </message>
    <message>
        <source>Turned %1° clockwise.</source>
        <translation>Girada %1° en sentido horario.</translation>
    </message>
    <message>
        <source>Marked as upright: its orientation value is 1 now.</source>
        <translation>Marcada como derecha: su valor de orientación ahora es 1.</translation>
    </message>
    <message>
        <source>Its image looks upright already; not turned.</source>
        <translation>Su imagen ya parece derecha; no se giró.</translation>
    </message>
</context>
<context>
    <name>Tiltmend</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Close app automatically after rotating from Windows context menu finishes&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:13pt;&quot;&gt;Cerrar la aplicación automáticamente al terminar de girar desde el menú contextual de Windows&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Undo a recent r&amp;un</source>
        <translation>Deshacer una ejecución reciente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Detailed output</source>
        <translation>Salida detallada</translation>
    </message>
    <message>
        <source>Select single photo to preview or rotate</source>
        <translation>Elegir una sola foto para previsualizar o girar</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata (F5)</source>
        <translation>Girar sin pérdida todas las fotos de la carpeta elegida según los metadatos EXIF (F5)</translation>
    </message>
    <message>
        <source>Losslessly rotate all photos in currently selected folder according to EXIF metadata</source>
        <translation>Girar sin pérdida todas las fotos de la carpeta elegida según los metadatos EXIF</translation>
    </message>
    <message>
        <source>Autorotate all</source>
        <translation>Girar todas</translation>
    </message>
    <message>
        <source>Stop current rotating process</source>
        <translation>Detener el giro en curso</translation>
    </message>
    <message>
        <source>Watch folder:</source>
        <translation>Vigilar carpeta:</translation>
    </message>
    <message>
        <source>Images rotated so far during current run</source>
        <translation>Imágenes giradas hasta ahora en esta ejecución</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select folder to see the photos in it here.&lt;/p&gt;&lt;p&gt;Through here, you are also able to:&lt;br/&gt;- preview rotates before executing them, and &lt;br/&gt;- rotate individual photos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Elija una carpeta para ver aquí sus fotos.&lt;/p&gt;&lt;p&gt;Desde aquí también puede:&lt;br/&gt;- previsualizar los giros antes de hacerlos, y &lt;br/&gt;- girar fotos individuales&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Rotate preview</source>
        <translation>Vista previa del giro</translation>
    </message>
    <message>
        <source>Open this photo in the default viewer</source>
        <translation>Abrir esta foto en el visor predeterminado</translation>
    </message>
    <message>
        <source>🖼 </source>
        <translation>🖼 </translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer </source>
        <translation>Abrir la carpeta de esta foto en el Explorador </translation>
    </message>
    <message>
        <source>📁</source>
        <translation>📁</translation>
    </message>
    <message>
        <source>Manually rotate clockwise and reset orientation tag if any</source>
        <translation>Girar a mano en sentido horario y restablecer la orientación si la hay</translation>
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
        <translation>Girar la foto según su orientación (Ctrl+R)</translation>
    </message>
    <message>
        <source>Autorotate photo</source>
        <translation>Girar foto</translation>
    </message>
    <message>
        <source>Its pixels are upright already: set its orientation value to 1 without turning it</source>
        <translation>Sus píxeles ya están derechos: poner su valor de orientación en 1 sin girarla</translation>
    </message>
    <message>
        <source>Mark as upright</source>
        <translation>Marcar como derecha</translation>
    </message>
    <message>
        <source>Raw:</source>
        <translation>Original:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Vista previa:</translation>
    </message>
    <message>
        <source>&amp;Browse folder...</source>
        <translation>&amp;Examinar carpeta...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Rotate current folder</source>
        <translation>&amp;Girar la carpeta actual</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Rotate selected &amp;file</source>
        <translation>Girar el &amp;archivo elegido</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Undo last run...</source>
        <translation>&amp;Deshacer la última ejecución...</translation>
    </message>
    <message>
        <source>Takes the photos of the last run that changed photos back to how they were</source>
        <translation>Devuelve las fotos de la última ejecución que cambió fotos a como estaban</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>
&amp;Select single photo to preview or rotate</source>
        <translation>
&amp;Elegir una sola foto para previsualizar o girar</translation>
    </message>
    <message>
        <source>Show folder tree</source>
        <translation>Mostrar el árbol de carpetas</translation>
    </message>
    <message>
        <source>Show detailed &amp;output</source>
        <translation>Mostrar la &amp;salida detallada</translation>
    </message>
    <message>
        <source>&amp;Increase font size</source>
        <translation>&amp;Aumentar el tamaño de letra</translation>
    </message>
    <message>
        <source>Increase font size</source>
        <translation>Aumentar el tamaño de letra</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>&amp;Decrease font size</source>
        <translation>&amp;Reducir el tamaño de letra</translation>
    </message>
    <message>
        <source>Decrease font size</source>
        <translation>Reducir el tamaño de letra</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Dry run: only print out rotations</source>
        <translation>&amp;Simulación: solo mostrar los giros</translation>
    </message>
    <message>
        <source>First use introduction</source>
        <translation>Introducción del primer uso</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Send feedback about app... (opens in browser)</source>
        <translation>&amp;Enviar comentarios sobre la aplicación... (se abre en el navegador)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message numerus="yes">
        <source>Turned %n attached image(s) and updated the multi-picture index.</source>
        <translation>
            <numerusform>Se giró %n imagen adjunta y se actualizó el índice multiimagen.</numerusform>
            <numerusform>Se giraron %n imágenes adjuntas y se actualizó el índice multiimagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>, Mirror horizontal</source>
        <translation>, reflejo horizontal</translation>
    </message>
    <message>
        <source>, Mirror vertical</source>
        <translation>, reflejo vertical</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 270 CW</source>
        <translation>, reflejo horizontal, giro de 270° en sentido horario</translation>
    </message>
    <message>
        <source>, Mirror vertical, rotate 90 degrees</source>
        <translation>, reflejo vertical, giro de 90 grados</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 CW</source>
        <translation>, reflejo horizontal, giro de 90° en sentido horario</translation>
    </message>
    <message>
        <source>, Mirror horizontal, rotate 90 degrees</source>
        <translation>, reflejo horizontal, giro de 90 grados</translation>
    </message>
    <message>
        <source>upright as stored</source>
        <translation>derecha tal como está guardada</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally</source>
        <translation>los visores la reflejan horizontalmente</translation>
    </message>
    <message>
        <source>viewers turn it 180°</source>
        <translation>los visores la giran 180°</translation>
    </message>
    <message>
        <source>viewers mirror it vertically</source>
        <translation>los visores la reflejan verticalmente</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 270° clockwise</source>
        <translation>los visores la reflejan horizontalmente y la giran 270° en sentido horario</translation>
    </message>
    <message>
        <source>viewers turn it 90° clockwise</source>
        <translation>los visores la giran 90° en sentido horario</translation>
    </message>
    <message>
        <source>viewers mirror it horizontally and turn it 90° clockwise</source>
        <translation>los visores la reflejan horizontalmente y la giran 90° en sentido horario</translation>
    </message>
    <message>
        <source>viewers turn it 270° clockwise</source>
        <translation>los visores la giran 270° en sentido horario</translation>
    </message>
    <message>
        <source>no orientation value</source>
        <translation>sin valor de orientación</translation>
    </message>
    <message>
        <source>orientation %1, a value the standard does not define</source>
        <translation>orientación %1, un valor que el estándar no define</translation>
    </message>
    <message>
        <source>orientation %1: %2</source>
        <translation>orientación %1: %2</translation>
    </message>
    <message>
        <source>could not be turned</source>
        <translation>no se pudo girar</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>rechazada</translation>
    </message>
    <message>
        <source>mirrored, left as it is</source>
        <translation>reflejada, se deja como está</translation>
    </message>
    <message>
        <source>would turn</source>
        <translation>se giraría</translation>
    </message>
    <message>
        <source>turned</source>
        <translation>girada</translation>
    </message>
    <message>
        <source>upright already</source>
        <translation>ya derecha</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from Windows context menu finishes</source>
        <translation>Cerrar la aplicación automáticamente al terminar de girar desde el menú contextual de Windows</translation>
    </message>
    <message>
        <source>Close app automatically after rotating from the file manager&apos;s context menu finishes</source>
        <translation>Cerrar la aplicación automáticamente al terminar de girar desde el menú contextual del gestor de archivos</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from Windows File Explorer context menu</source>
        <translation>Cerrar la ventana tras la operación al girar desde el menú contextual del Explorador de Windows</translation>
    </message>
    <message>
        <source>Close window after operation, when rotating from the file manager&apos;s context menu</source>
        <translation>Cerrar la ventana tras la operación al girar desde el menú contextual del gestor de archivos</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in File Explorer</source>
        <translation>Abrir la carpeta de esta foto en el Explorador</translation>
    </message>
    <message>
        <source>Open the folder this photo is in, in the file manager</source>
        <translation>Abrir la carpeta de esta foto en el gestor de archivos</translation>
    </message>
    <message>
        <source>You can start this app from the Start menu - or just right click folders and photos in Windows File Explorer.</source>
        <translation>Puede iniciar esta aplicación desde el menú Inicio, o simplemente hacer clic derecho en carpetas y fotos en el Explorador de Windows.</translation>
    </message>
    <message>
        <source>You can start this app from the application menu - or just right click folders and photos in your file manager.</source>
        <translation>Puede iniciar esta aplicación desde el menú de aplicaciones, o simplemente hacer clic derecho en carpetas y fotos en su gestor de archivos.</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate folder</source>
        <translation>Parámetro del Explorador/shell: girar carpeta</translation>
    </message>
    <message>
        <source>Started with a folder: Rotate folder</source>
        <translation>Iniciada con una carpeta: girar carpeta</translation>
    </message>
    <message>
        <source>Explorer/shell parameter: Rotate file %1</source>
        <translation>Parámetro del Explorador/shell: girar archivo %1</translation>
    </message>
    <message>
        <source>Started with a photo: Rotate file %1</source>
        <translation>Iniciada con una foto: girar archivo %1</translation>
    </message>
    <message>
        <source>Require perfect metadata for rotation</source>
        <translation>Exigir metadatos perfectos para girar</translation>
    </message>
    <message>
        <source>&lt;hr /&gt;&lt;h3&gt;Help&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend aims to provide the best possible experience for getting your photos straightened up. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Choose a folder by clicking &lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Then try clicking &lt;span&gt;Autorotate all&lt;/span&gt; to rotate all photos in that folder.&lt;/li&gt;&lt;li&gt;&amp;nbsp;You can also &lt;span&gt;Select a single photo to preview or rotate&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;To have all photos dropped in a folder rotated automatically:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Select a folder in the &lt;/span&gt;&lt;span&gt;Folder: &lt;/span&gt;&lt;span&gt;menu, or by clicking &lt;/span&gt;&lt;span&gt;Browse...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Turn on the &lt;/span&gt;&lt;span&gt;Watch folder:&lt;/span&gt;&lt;span&gt; toggle&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</source>
        <translation>&lt;hr /&gt;&lt;h3&gt;Ayuda&lt;/h3&gt;&lt;p&gt;&lt;span&gt;Tiltmend quiere ofrecerle la mejor experiencia posible para enderezar sus fotos. &lt;/span&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&amp;nbsp;Elija una carpeta haciendo clic en &lt;span&gt;Examinar...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&amp;nbsp;Luego pruebe a hacer clic en &lt;span&gt;Girar todas&lt;/span&gt; para girar todas las fotos de esa carpeta.&lt;/li&gt;&lt;li&gt;&amp;nbsp;También puede &lt;span&gt;elegir una sola foto para previsualizar o girar&lt;/span&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;span&gt;Para que todas las fotos que se dejen en una carpeta se giren automáticamente:&lt;/span&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;span&gt;Elija una carpeta en el menú &lt;/span&gt;&lt;span&gt;Carpeta: &lt;/span&gt;&lt;span&gt;o haciendo clic en &lt;/span&gt;&lt;span&gt;Examinar...&lt;/span&gt;&lt;/li&gt;&lt;li&gt;&lt;span&gt;Active el interruptor &lt;/span&gt;&lt;span&gt;Vigilar carpeta:&lt;/span&gt;&lt;span&gt;&lt;/span&gt;&lt;/li&gt;&lt;/ol&gt;</translation>
    </message>
    <message>
        <source>&lt;span&gt;About lossless rotation &amp;amp; caveats...&lt;/span&gt;</source>
        <translation>&lt;span&gt;Sobre el giro sin pérdida y sus limitaciones...&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Welcome! :)&lt;/h3&gt;&lt;p&gt;This app helps you get your photos rotated the right way up. &lt;b&gt;Tiltmend 3 has the features of previous versions, and more.&lt;/b&gt; %1&lt;/p&gt; </source>
        <translation>&lt;h3&gt;¡Bienvenido! :)&lt;/h3&gt;&lt;p&gt;Esta aplicación le ayuda a poner sus fotos del derecho. &lt;b&gt;Tiltmend 3 tiene las funciones de las versiones anteriores, y más.&lt;/b&gt; %1&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Feedback (web)</source>
        <translation>Comentarios (web)</translation>
    </message>
    <message>
        <source>This app uses Qt under the LGPL License. See the About... dialog for details. </source>
        <translation>Esta aplicación usa Qt bajo la licencia LGPL. Vea el diálogo Acerca de... para más detalles. </translation>
    </message>
    <message>
        <source>The preview&apos;s buttons still turn the photo they show.</source>
        <translation>Los botones de la vista previa siguen girando la foto que muestran.</translation>
    </message>
    <message>
        <source>Waiting for window to initialize... done.</source>
        <translation>Esperando a que la ventana esté lista... hecho.</translation>
    </message>
    <message>
        <source>No folder is chosen: choose a folder to rotate its photos.</source>
        <translation>No hay ninguna carpeta elegida: elija una carpeta para girar sus fotos.</translation>
    </message>
    <message>
        <source>Turned off folder watching because manual rotating was triggered.</source>
        <translation>Se desactivó la vigilancia de la carpeta porque se inició un giro manual.</translation>
    </message>
    <message>
        <source>No folder selected for watching.</source>
        <translation>No hay ninguna carpeta elegida para vigilar.</translation>
    </message>
    <message>
        <source>Watching for changes in %1</source>
        <translation>Vigilando cambios en %1</translation>
    </message>
    <message>
        <source>The EXIF thumbnail lies outside its segment; it was left as it was.</source>
        <translation>La miniatura EXIF está fuera de su segmento; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The EXIF thumbnail could not be turned; it was left as it was.</source>
        <translation>La miniatura EXIF no se pudo girar; se dejó como estaba.</translation>
    </message>
    <message>
        <source>Turned the EXIF thumbnail.</source>
        <translation>Se giró la miniatura EXIF.</translation>
    </message>
    <message>
        <source>The turned EXIF thumbnail does not fit into its segment; it was left as it was.</source>
        <translation>La miniatura EXIF girada no cabe en su segmento; se dejó como estaba.</translation>
    </message>
    <message>
        <source>The EXIF pixel dimensions could not be swapped in place.</source>
        <translation>Las dimensiones EXIF en píxeles no se pudieron intercambiar en su sitio.</translation>
    </message>
    <message>
        <source>its attached images are not where its multi-picture index says</source>
        <translation>sus imágenes adjuntas no están donde indica su índice multiimagen</translation>
    </message>
    <message>
        <source>an attached image (a gain or depth map) cannot be turned</source>
        <translation>una imagen adjunta (un mapa de ganancia o de profundidad) no se puede girar</translation>
    </message>
    <message>
        <source>its attached images overlap</source>
        <translation>sus imágenes adjuntas se superponen</translation>
    </message>
    <message>
        <source>Set the XMP orientation to %1.</source>
        <translation>Orientación XMP puesta en %1.</translation>
    </message>
    <message>
        <source>Kept %1 bytes after the image.</source>
        <translation>Se conservaron %1 bytes tras la imagen.</translation>
    </message>
    <message>
        <source>%1 px from the right edge</source>
        <translation>%1 px desde el borde derecho</translation>
    </message>
    <message>
        <source>%1 px from the bottom edge</source>
        <translation>%1 px desde el borde inferior</translation>
    </message>
    <message>
        <source>trimmed %1 (edge blocks that cannot be turned losslessly).</source>
        <translation>se recortaron %1 (bloques del borde que no se pueden girar sin pérdida).</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Please wait. A summary will be shown after rotating is finished...</source>
        <translation>Espere, por favor. Se mostrará un resumen al terminar de girar...</translation>
    </message>
    <message>
        <source>Folder: %1
Scanning folder contents. 
%2
</source>
        <translation>Carpeta: %1
Examinando el contenido de la carpeta. 
%2
</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) chosen together</source>
        <translation>
            <numerusform>%n foto elegida a la vez</numerusform>
            <numerusform>%n fotos elegidas a la vez</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) chosen together</source>
        <translation>
            <numerusform>%n carpeta elegida a la vez</numerusform>
            <numerusform>%n carpetas elegidas a la vez</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 chosen together</source>
        <translation>%1 y %2 elegidas a la vez</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s)</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more photo(s) or folder(s) chosen in the meantime join this run.</source>
        <translation>
            <numerusform>%n foto o carpeta más elegida entretanto se une a esta ejecución.</numerusform>
            <numerusform>%n fotos o carpetas más elegidas entretanto se unen a esta ejecución.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chosen photo(s) or folder(s) were not begun: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n foto o carpeta elegida no se empezó: la ejecución se detuvo antes de llegar a ella.</numerusform>
            <numerusform>%n fotos o carpetas elegidas no se empezaron: la ejecución se detuvo antes de llegar a ellas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of this run cannot be written (%1): the run goes on, but it cannot be taken back with Undo.</source>
        <translation>No se puede escribir el registro de esta ejecución (%1): la ejecución continúa, pero no se podrá deshacer.</translation>
    </message>
    <message>
        <source>Undo this run</source>
        <translation>Deshacer esta ejecución</translation>
    </message>
    <message>
        <source>To take it back: %1</source>
        <translation>Para deshacerla: %1</translation>
    </message>
    <message>
        <source>The journal holds no photos of run %1: nothing to take back.</source>
        <translation>El registro no contiene fotos de la ejecución %1: nada que deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>Taking back run %1: %n photo(s).</source>
        <translation>
            <numerusform>Deshaciendo la ejecución %1: %n foto.</numerusform>
            <numerusform>Deshaciendo la ejecución %1: %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restored %1: turned back, with its orientation value and file time as before.</source>
        <translation>Se restauró %1: girada de vuelta, con su valor de orientación y su fecha de archivo como antes.</translation>
    </message>
    <message>
        <source>Would restore %1.</source>
        <translation>Se restauraría %1.</translation>
    </message>
    <message>
        <source>Left %1: it is no longer there.</source>
        <translation>Se dejó %1: ya no existe.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it has been changed since the run.</source>
        <translation>Se dejó %1 como está: ha cambiado desde la ejecución.</translation>
    </message>
    <message>
        <source>Left %1 as it is: the run cut off its edges and its original was not kept, so it cannot be brought back exactly.</source>
        <translation>Se dejó %1 como está: la ejecución recortó sus bordes y no se guardó su original, así que no se puede recuperar con exactitud.</translation>
    </message>
    <message>
        <source>Left %1 as it is: it could not be turned back.</source>
        <translation>Se dejó %1 como está: no se pudo girar de vuelta.</translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be restored.</source>
        <translation>
            <numerusform>Simulación: no se cambió nada; se restauraría %n foto.</numerusform>
            <numerusform>Simulación: no se cambió nada; se restaurarían %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) restored.</source>
        <translation>
            <numerusform>%n foto restaurada.</numerusform>
            <numerusform>%n fotos restauradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) left as they are; the output says why.</source>
        <translation>
            <numerusform>%n foto se dejó como está; la salida dice por qué.</numerusform>
            <numerusform>%n fotos se dejaron como están; la salida dice por qué.</numerusform>
        </translation>
    </message>
    <message>
        <source>The undo was stopped: the photos it did not come to are left as they are.</source>
        <translation>Se detuvo la operación de deshacer: las fotos a las que no llegó se quedan como están.</translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Ninguna ejecución ha cambiado fotos todavía.</translation>
    </message>
    <message>
        <source>  (taken back)</source>
        <translation>  (deshecha)</translation>
    </message>
    <message>
        <source>  (originals kept)</source>
        <translation>  (originales guardados)</translation>
    </message>
    <message>
        <source>Failed opening directory %1, this usually indicates corrupted file system or hardware.</source>
        <translation>No se pudo abrir la carpeta %1; esto suele indicar un sistema de archivos o un hardware dañado.</translation>
    </message>
    <message>
        <source>Folder %1 does not exist (any more); nothing was rotated.</source>
        <translation>La carpeta %1 no existe (o ya no existe); no se giró nada.</translation>
    </message>
    <message>
        <source>%1 does not exist (any more); nothing was rotated.</source>
        <translation>%1 no existe (o ya no existe); no se giró nada.</translation>
    </message>
    <message numerus="yes">
        <source>Folder %1 was moved or removed during the run; %n photo(s) were not checked.</source>
        <translation>
            <numerusform>La carpeta %1 se movió o se eliminó durante la ejecución; %n foto no se comprobó.</numerusform>
            <numerusform>La carpeta %1 se movió o se eliminó durante la ejecución; %n fotos no se comprobaron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rotating interrupted.</source>
        <translation>Giro interrumpido.</translation>
    </message>
    <message>
        <source>%1 holds no photos.</source>
        <translation>%1 no contiene fotos.</translation>
    </message>
    <message numerus="yes">
        <source>%n to turn</source>
        <translation>
            <numerusform>%n por girar</numerusform>
            <numerusform>%n por girar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored</source>
        <translation>
            <numerusform>%n reflejada</numerusform>
            <numerusform>%n reflejadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n that cannot be turned</source>
        <translation>
            <numerusform>%n que no se puede girar</numerusform>
            <numerusform>%n que no se pueden girar</numerusform>
        </translation>
    </message>
    <message>
        <source>all upright</source>
        <translation>todas derechas</translation>
    </message>
    <message>
        <source>%1 holds %2: %3.</source>
        <translation>%1 contiene %2: %3.</translation>
    </message>
    <message numerus="yes">
        <source>Watching ended; %n photo(s) that arrived were not checked and are left for the next run.</source>
        <translation>
            <numerusform>Vigilancia terminada; %n foto que llegó no se comprobó y queda para la próxima ejecución.</numerusform>
            <numerusform>Vigilancia terminada; %n fotos que llegaron no se comprobaron y quedan para la próxima ejecución.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) with orientation tag were found,</source>
        <translation>
            <numerusform>Se encontró %n imagen con orientación,</numerusform>
            <numerusform>Se encontraron %n imágenes con orientación,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photo(s) total.</source>
        <translation>
            <numerusform> de %n foto en total.</numerusform>
            <numerusform> de %n fotos en total.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) were successfully rotated.</source>
        <translation>
            <numerusform>%n imagen se giró correctamente.</numerusform>
            <numerusform>%n imágenes se giraron correctamente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) were not checked: the run was stopped before it came to them.</source>
        <translation>
            <numerusform>%n foto no se comprobó: la ejecución se detuvo antes de llegar a ella.</numerusform>
            <numerusform>%n fotos no se comprobaron: la ejecución se detuvo antes de llegar a ellas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden photo(s) were left alone: Tiltmend does not look into hidden files and folders.</source>
        <translation>
            <numerusform>%n foto oculta se dejó tal cual: Tiltmend no mira dentro de archivos y carpetas ocultos.</numerusform>
            <numerusform>%n fotos ocultas se dejaron tal cual: Tiltmend no mira dentro de archivos y carpetas ocultos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing was changed; %n photo(s) would be turned.</source>
        <translation>
            <numerusform>Simulación: no se cambió nada; se giraría %n foto.</numerusform>
            <numerusform>Simulación: no se cambió nada; se girarían %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) would not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n foto no se giraría; la salida dice por qué.</numerusform>
            <numerusform>%n fotos no se girarían; la salida dice por qué.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated; the output says why.</source>
        <translation>
            <numerusform>%n foto no se pudo girar; la salida dice por qué.</numerusform>
            <numerusform>%n fotos no se pudieron girar; la salida dice por qué.</numerusform>
        </translation>
    </message>
    <message>
        <source>The operation took %1 minute %2 seconds (%3). </source>
        <translation>La operación tardó %1 minuto %2 segundos (%3). </translation>
    </message>
    <message>
        <source>The operation took %1 minutes %2 seconds (%3). </source>
        <translation>La operación tardó %1 minutos %2 segundos (%3). </translation>
    </message>
    <message>
        <source>The operation took  %2 seconds (%3). </source>
        <translation>La operación tardó %2 segundos (%3). </translation>
    </message>
    <message>
        <source>, about %1 s left</source>
        <translation>, quedan unos %1 s</translation>
    </message>
    <message>
        <source>, about %1 min left</source>
        <translation>, quedan unos %1 min</translation>
    </message>
    <message>
        <source>Dry run: nothing will be changed.</source>
        <translation>Simulación: no se cambiará nada.</translation>
    </message>
    <message>
        <source> The output shows what would be turned.</source>
        <translation> La salida muestra qué se giraría.</translation>
    </message>
    <message>
        <source>
Drop (copy) any file into this folder. Tiltmend will detect new files and rotate them.
(Only photos that require rotating will show output here.)</source>
        <translation>
Deje (copie) cualquier archivo en esta carpeta. Tiltmend detectará los archivos nuevos y los girará.
(Aquí solo aparecerán las fotos que haya que girar.)</translation>
    </message>
    <message>
        <source>%1 is on a network or FUSE file system; Tiltmend looks for new photos every %2 s.</source>
        <translation>%1 está en un sistema de archivos de red o FUSE; Tiltmend busca fotos nuevas cada %2 s.</translation>
    </message>
    <message>
        <source>%1 cannot be watched: the system&apos;s limit of watched folders (fs.inotify.max_user_watches) is reached; Tiltmend looks for new photos in it every %2 s.</source>
        <translation>%1 no se puede vigilar: se alcanzó el límite del sistema de carpetas vigiladas (fs.inotify.max_user_watches); Tiltmend busca fotos nuevas en ella cada %2 s.</translation>
    </message>
    <message>
        <source>Tiltmend looks for new photos in %1 every %2 s.</source>
        <translation>Tiltmend busca fotos nuevas en %1 cada %2 s.</translation>
    </message>
    <message>
        <source>Rechecking for changed photos since start of previous operation... </source>
        <translation>Volviendo a buscar fotos cambiadas desde el inicio de la operación anterior... </translation>
    </message>
    <message>
        <source>%1 Possible folder content change detected, please wait...</source>
        <translation>%1 Se detectó un posible cambio en el contenido de la carpeta, espere...</translation>
    </message>
    <message>
        <source>File %1 has no orientation metadata.</source>
        <translation>El archivo %1 no tiene metadatos de orientación.</translation>
    </message>
    <message>
        <source>File %1 is upright already (orientation value 1).</source>
        <translation>El archivo %1 ya está derecho (valor de orientación 1).</translation>
    </message>
    <message>
        <source>Not rotated:</source>
        <translation>No girada:</translation>
    </message>
    <message>
        <source>Would not be rotated:</source>
        <translation>No se giraría:</translation>
    </message>
    <message>
        <source>Another run is turning it.</source>
        <translation>Otra ejecución la está girando.</translation>
    </message>
    <message>
        <source>A symbolic link, which may lead out of the folder: give the link itself to turn its photo.</source>
        <translation>Un enlace simbólico, que puede llevar fuera de la carpeta: indique el propio enlace para girar su foto.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: give it --fix-mirrored.</source>
        <translation>Tiltmend solo refleja fotos si se le pide: indíquele --fix-mirrored.</translation>
    </message>
    <message>
        <source>Tiltmend mirrors photos only when asked: switch on &quot;Also fix mirrored photos&quot; in Preferences.</source>
        <translation>Tiltmend solo refleja fotos si se le pide: active «Corregir también las fotos reflejadas» en Preferencias.</translation>
    </message>
    <message>
        <source>please contact us at %1</source>
        <translation>contacte con nosotros en %1</translation>
    </message>
    <message>
        <source>please contact us by clicking the Feedback button</source>
        <translation>contacte con nosotros con el botón Comentarios</translation>
    </message>
    <message>
        <source>Not rotated: %1 cannot be read (%2).</source>
        <translation>No girada: %1 no se puede leer (%2).</translation>
    </message>
    <message>
        <source>Not rotated: %1 has other hard links, which would keep the photo unturned.</source>
        <translation>No girada: %1 tiene otros enlaces duros, que dejarían la foto sin girar.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is read-only.</source>
        <translation>No girada: %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Not rotated: %1 belongs to another user or group, which a turned copy could not keep.</source>
        <translation>No girada: %1 pertenece a otro usuario o grupo, algo que una copia girada no podría conservar.</translation>
    </message>
    <message>
        <source>Not rotated: cannot create a temporary file in the folder of %1.</source>
        <translation>No girada: no se puede crear un archivo temporal en la carpeta de %1.</translation>
    </message>
    <message>
        <source>Not rotated: %1 carries data after its image that could not be kept: %2.</source>
        <translation>No girada: %1 lleva tras su imagen datos que no se pudieron conservar: %2.</translation>
    </message>
    <message>
        <source>Not rotated: jpegtran could not be started for %1 (%2).</source>
        <translation>No girada: no se pudo iniciar jpegtran para %1 (%2).</translation>
    </message>
    <message>
        <source>Not rotated, jpegtran crashed: %1 is left as it was.</source>
        <translation>No girada, jpegtran falló: %1 se deja como estaba.</translation>
    </message>
    <message numerus="yes">
        <source>Not rotated: jpegtran did not finish within %n second(s), so it was ended; %1 is left as it was.</source>
        <translation>
            <numerusform>No girada: jpegtran no terminó en %n segundo, así que se detuvo; %1 se deja como estaba.</numerusform>
            <numerusform>No girada: jpegtran no terminó en %n segundos, así que se detuvo; %1 se deja como estaba.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: the run was stopped while jpegtran was turning %1; it is left as it was.</source>
        <translation>No girada: la ejecución se detuvo mientras jpegtran giraba %1; se deja como estaba.</translation>
    </message>
    <message>
        <source>Not rotated: no space left on the device for the turned copy of %1; it is left as it was. Make room and run again.</source>
        <translation>No girada: no queda espacio en el dispositivo para la copia girada de %1; se deja como estaba. Libere espacio y vuelva a ejecutar.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete or damaged, so it is left as it is. jpegtran says: %2</source>
        <translation>No girada: %1 está incompleta o dañada, así que se deja como está. jpegtran dice: %2</translation>
    </message>
    <message>
        <source>Oops, jpegtran says: Failure</source>
        <translation>Vaya, jpegtran dice: fallo</translation>
    </message>
    <message>
        <source>Not rotated: the orientation of %1 could not be reset, so the photo is left as it was.</source>
        <translation>No girada: no se pudo restablecer la orientación de %1, así que la foto se deja como estaba.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but the photo could not be replaced; it is unchanged.</source>
        <translation>El giro de %1 funcionó, pero la foto no se pudo reemplazar; no ha cambiado.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is open in another program that does not let it be replaced; it is unchanged. Close it there and run again.</source>
        <translation>No girada: %1 está abierta en otro programa que no permite reemplazarla; no ha cambiado. Ciérrela allí y vuelva a ejecutar.</translation>
    </message>
    <message>
        <source>Not rotated: the turned copy of %1 could not be given its owner, permissions or attributes, so the photo is left as it was.</source>
        <translation>No girada: la copia girada de %1 no pudo recibir su propietario, sus permisos o sus atributos, así que la foto se deja como estaba.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was being turned, so it is left as it is now.</source>
        <translation>No girada: %1 cambió mientras se giraba, así que se deja como está ahora.</translation>
    </message>
    <message>
        <source>Rotating %1 succeeded but restoring original filename %2 failed; the photo is unchanged.</source>
        <translation>El giro de %1 funcionó, pero no se pudo restaurar el nombre original %2; la foto no ha cambiado.</translation>
    </message>
    <message>
        <source>Failed to create %1 to rotate file with unicode/international characters in name.</source>
        <translation>No se pudo crear %1 para girar un archivo con caracteres Unicode/internacionales en el nombre.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a regular file.</source>
        <translation>No girada: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is incomplete: its image data has no end marker.</source>
        <translation>No girada: %1 está incompleta: sus datos de imagen no tienen marcador de fin.</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the trash (%2), so %1 is left as it is. Turn off &quot;Keep originals in the trash&quot; to turn it without keeping it.</source>
        <translation>No girada: su original no se puede guardar en la papelera (%2), así que %1 se deja como está. Desactive «Guardar los originales en la papelera» para girarla sin guardarlo.</translation>
    </message>
    <message>
        <source>Not rotated: %1 has a name that cannot be represented in this system&apos;s character set; rename it to turn it.</source>
        <translation>No girada: %1 tiene un nombre que no se puede representar en el juego de caracteres de este sistema; cámbiele el nombre para girarla.</translation>
    </message>
    <message>
        <source>
Marked as upright: %1
(its orientation value is 1 now; its pixels are as they were)</source>
        <translation>
Marcada como derecha: %1
(su valor de orientación ahora es 1; sus píxeles están como estaban)</translation>
    </message>
    <message>
        <source>Unicode/international characters in file name</source>
        <translation>Caracteres Unicode/internacionales en el nombre del archivo</translation>
    </message>
    <message>
        <source>
%3 %2
To complete operation, renaming file temporarily to 
%1</source>
        <translation>
%3 %2
Para completar la operación, se cambia temporalmente el nombre del archivo a 
%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t find %1</source>
        <translation>No se encontró %1</translation>
    </message>
    <message>
        <source>Done: %1; jpegtran says: Warning (return code 2).</source>
        <translation>Hecho: %1; jpegtran dice: aviso (código de retorno 2).</translation>
    </message>
    <message>
        <source>This error is due to non-standard metadata.</source>
        <translation>Este error se debe a metadatos no estándar.</translation>
    </message>
    <message>
        <source>Set &quot;perfect&quot; to false in %1 (the option &quot;%2&quot; in Preferences) to rotate also files with such metadata.</source>
        <translation>Ponga «perfect» en false en %1 (la opción «%2» de Preferencias) para girar también archivos con esos metadatos.</translation>
    </message>
    <message>
        <source>Uncheck the option &quot;%1&quot; in Preferences to rotate also files with such metadata.</source>
        <translation>Desmarque la opción «%1» en Preferencias para girar también archivos con esos metadatos.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag.</source>
        <translation>No se pudo restablecer la orientación.</translation>
    </message>
    <message>
        <source>Failed clearing orientation tag (unable to detect successful finish).</source>
        <translation>No se pudo restablecer la orientación (no se pudo detectar un final correcto).</translation>
    </message>
    <message>
        <source>Clear orientation start error  %1 </source>
        <translation>Error al iniciar el restablecimiento de la orientación  %1 </translation>
    </message>
    <message>
        <source>
Failed restoring file modification date from EXIF date field for:
%1
This is likely because the file does not have a value in the EXIF date field.</source>
        <translation>
No se pudo restaurar la fecha de modificación a partir de la fecha EXIF para:
%1
Probablemente el archivo no tiene valor en el campo de fecha EXIF.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the file system did not keep the photo&apos;s date (%2) as its file time; its file time is the time of the turn.</source>
        <translation>%1: el sistema de archivos no conservó la fecha de la foto (%2) como fecha del archivo; su fecha de archivo es la hora del giro.</translation>
    </message>
    <message>
        <source>Couldn&apos;t restore file modification date</source>
        <translation>No se pudo restaurar la fecha de modificación</translation>
    </message>
    <message>
        <source>Timestamp restore start error  %1 </source>
        <translation>Error al iniciar la restauración de la fecha  %1 </translation>
    </message>
    <message>
        <source>Would not be rotated: another run is turning %1.</source>
        <translation>No se giraría: otra ejecución está girando %1.</translation>
    </message>
    <message>
        <source>Skipped %1: another run is turning it.</source>
        <translation>Se omitió %1: otra ejecución la está girando.</translation>
    </message>
    <message>
        <source>Skipped %1: a symbolic link, which may lead out of the folder; give the link itself to turn its photo.</source>
        <translation>Se omitió %1: un enlace simbólico, que puede llevar fuera de la carpeta; indique el propio enlace para girar su foto.</translation>
    </message>
    <message>
        <source>Done with success.</source>
        <translation>Terminado con éxito.</translation>
    </message>
    <message>
        <source>Cleared orientation</source>
        <translation>Orientación restablecida</translation>
    </message>
    <message>
        <source>%1: no date in the photo; its file time is the time of the turn</source>
        <translation>%1: la foto no tiene fecha; su fecha de archivo es la hora del giro</translation>
    </message>
    <message>
        <source>%1: the photo&apos;s date &quot;%2&quot; is no date; its file time is the time of the turn</source>
        <translation>%1: la fecha «%2» de la foto no es una fecha; su fecha de archivo es la hora del giro</translation>
    </message>
    <message>
        <source>Restored file date to EXIF date value: %1</source>
        <translation>Fecha del archivo restaurada a la fecha EXIF: %1</translation>
    </message>
    <message>
        <source> (dry run)</source>
        <translation> (simulación)</translation>
    </message>
    <message>
        <source>Flipping horizontally</source>
        <translation>Volteando horizontalmente</translation>
    </message>
    <message>
        <source>Flipping vertically</source>
        <translation>Volteando verticalmente</translation>
    </message>
    <message>
        <source>Mirroring across the top-left to bottom-right diagonal</source>
        <translation>Reflejando sobre la diagonal de arriba a la izquierda a abajo a la derecha</translation>
    </message>
    <message>
        <source>Mirroring across the top-right to bottom-left diagonal</source>
        <translation>Reflejando sobre la diagonal de arriba a la derecha a abajo a la izquierda</translation>
    </message>
    <message>
        <source>Orientation: %1 has EXIF data without an orientation value.</source>
        <translation>Orientación: %1 tiene datos EXIF sin valor de orientación.</translation>
    </message>
    <message>
        <source>Orientation: Error parsing EXIF: code %1, %2</source>
        <translation>Orientación: error al leer EXIF: código %1, %2</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2 %3. %4</source>
        <translation>El archivo %1 tiene un valor de orientación poco habitual %2 %3. %4</translation>
    </message>
    <message>
        <source>File %1 has unknown orientation value %2 and is possibly corrupt. %3. We will likely need you to send this image as a sample to diagnose what went wrong.</source>
        <translation>El archivo %1 tiene un valor de orientación desconocido %2 y puede estar dañado. %3. Probablemente necesitemos que nos envíe esta imagen como muestra para averiguar qué salió mal.</translation>
    </message>
    <message>
        <source>Not rotated: %1 stores its orientation in an unusual form, which Tiltmend does not change.</source>
        <translation>No girada: %1 guarda su orientación de una forma poco habitual, que Tiltmend no cambia.</translation>
    </message>
    <message>
        <source>Not rotated: %1 changed while it was read.</source>
        <translation>No girada: %1 cambió mientras se leía.</translation>
    </message>
    <message>
        <source>File %1 has unusual orientation value %2. %3</source>
        <translation>El archivo %1 tiene un valor de orientación poco habitual %2. %3</translation>
    </message>
    <message>
        <source>cannot open it (error %1)</source>
        <translation>no se puede abrir (error %1)</translation>
    </message>
    <message>
        <source>multi-process</source>
        <translation>varios procesos</translation>
    </message>
    <message>
        <source>single-process</source>
        <translation>un solo proceso</translation>
    </message>
    <message>
        <source>⤾ CW</source>
        <translation>⤾ sentido horario</translation>
    </message>
    <message>
        <source>⤿ CCW</source>
        <translation>⤿ sentido antihorario</translation>
    </message>
    <message>
        <source>
Rotating %1° %2
%3%4</source>
        <translation>
Girando %1° %2
%3%4</translation>
    </message>
    <message>
        <source>
%1 Rotating %2° %3</source>
        <translation>
%1 Girando %2° %3</translation>
    </message>
    <message>
        <source>Settings read again: the watched photos are looked at again under them.</source>
        <translation>Configuración releída: las fotos vigiladas se vuelven a examinar con ella.</translation>
    </message>
    <message>
        <source>%1 is gone (removed, moved or unmounted); Tiltmend watches it again as soon as it is back.</source>
        <translation>%1 ya no está (eliminada, movida o desmontada); Tiltmend volverá a vigilarla en cuanto vuelva.</translation>
    </message>
    <message>
        <source>%1 is back; Tiltmend watches it again.</source>
        <translation>%1 ha vuelto; Tiltmend la vigila de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>  (%n taken back, the rest left)</source>
        <translation>
            <numerusform>  (%n deshecha, el resto sin cambios)</numerusform>
            <numerusform>  (%n deshechas, el resto sin cambios)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos</source>
        <translation>
            <numerusform>%n foto</numerusform>
            <numerusform>%n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n photos</source>
        <translation>
            <numerusform>%1 de %n foto</numerusform>
            <numerusform>%1 de %n fotos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos with orientation tag were found,</source>
        <translation>
            <numerusform>Se encontró %n foto con orientación,</numerusform>
            <numerusform>Se encontraron %n fotos con orientación,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> out of %n photos total.</source>
        <translation>
            <numerusform> de %n foto en total.</numerusform>
            <numerusform> de %n fotos en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>The journal of run %1 cannot be written: what this undo did is not noted in it, and photos that could only be turned back are left as they are.</source>
        <translation>No se puede escribir el registro de la ejecución %1: lo que hizo esta anulación no queda anotado en él, y las fotos que solo podrían girarse de vuelta se dejan como están.</translation>
    </message>
    <message>
        <source>%1 is as it was before the run already.</source>
        <translation>%1 ya está como antes de la ejecución.</translation>
    </message>
    <message>
        <source>Not changed: the journal cannot note the change ahead of it, so %1 is left as it is.</source>
        <translation>Sin cambios: el registro no puede anotar el cambio por adelantado, así que %1 se deja como está.</translation>
    </message>
    <message>
        <source>turned, cannot be taken back</source>
        <translation>girada, no se puede deshacer</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the trash (%1).</source>
        <translation>Ninguna anulación puede devolverla exactamente: su original no se puede guardar en la papelera (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the trash (%2).</source>
        <translation>%1 no se puede deshacer: se recortaron sus bordes y su original no se puede guardar en la papelera (%2).</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Please backup your photos before use. For further instructions, click the Help button in the status bar.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Every run can be taken back (File → Undo last run): a photo whose turn trims its edges keeps its original in the trash for it. Where a drive cannot keep an original (exFAT, FAT32), the run names each photo that cannot be taken back.&lt;/p&gt;&lt;p&gt;(This message is shown at Tiltmend&apos;s first start; Help → First use introduction shows it again.)&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Haga una copia de seguridad de sus fotos antes de usarla. Para más instrucciones, haga clic en el botón Ayuda de la barra de estado.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Cada ejecución se puede deshacer (Archivo → Deshacer la última ejecución): una foto cuyo giro recorta bordes guarda para ello su original en la papelera. Donde una unidad no puede guardar un original (exFAT, FAT32), la ejecución nombra cada foto que no se podrá deshacer.&lt;/p&gt;&lt;p&gt;(Este mensaje se muestra la primera vez que se inicia Tiltmend; Ayuda → Introducción del primer uso lo vuelve a mostrar.)&lt;/p&gt;</translation>
    </message>
    <message>
        <source>A file system was mounted on %1; Tiltmend watches what it holds.</source>
        <translation>Se montó un sistema de archivos en %1; Tiltmend vigila lo que contiene.</translation>
    </message>
    <message>
        <source>Orientation: %1 has the orientation value %2, which is not a valid one (1 to 8).</source>
        <translation>Orientación: %1 tiene el valor de orientación %2, que no es válido (1 a 8).</translation>
    </message>
    <message>
        <source>The user guide (opens in your browser): runs, the results list, taking a run back and the trash, the watch and the service, the file managers, languages, the console.</source>
        <translation>La guía del usuario (se abre en su navegador, en inglés): ejecuciones, la lista de resultados, deshacer una ejecución y la papelera, la vigilancia y el servicio, los gestores de archivos, los idiomas, la consola.</translation>
    </message>
    <message numerus="yes">
        <source>%n mirrored photo(s) were left as they are.</source>
        <translation>
            <numerusform>%n foto reflejada se dejó como está.</numerusform>
            <numerusform>%n fotos reflejadas se dejaron como están.</numerusform>
        </translation>
    </message>
    <message>
        <source>To take it back: %1 --undo %2</source>
        <translation>Para deshacerla: %1 --undo %2</translation>
    </message>
    <message numerus="yes">
        <source>%n symbolic link(s), passed over</source>
        <translation>
            <numerusform>%n enlace simbólico, omitido</numerusform>
            <numerusform>%n enlaces simbólicos, omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n %1 photo(s)</source>
        <translation>
            <numerusform>%n foto %1</numerusform>
            <numerusform>%n fotos %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n video(s)</source>
        <translation>
            <numerusform>%n vídeo</numerusform>
            <numerusform>%n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 are not JPEG photos; Tiltmend leaves them as they are.</source>
        <translation>%1 no son fotos JPEG; Tiltmend las deja como están.</translation>
    </message>
    <message>
        <source>its image data is damaged or incomplete</source>
        <translation>sus datos de imagen están dañados o incompletos</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo.</source>
        <translation>No girada: %1 no es una foto JPEG.</translation>
    </message>
    <message>
        <source>Not rotated: %1 is not a JPEG photo (%2).</source>
        <translation>No girada: %1 no es una foto JPEG (%2).</translation>
    </message>
    <message>
        <source>%1 is not a JPEG photo; Tiltmend leaves it as it is.</source>
        <translation>%1 no es una foto JPEG; Tiltmend la deja como está.</translation>
    </message>
    <message>
        <source>Restored %1 from the Recycle Bin: its original file, byte for byte.</source>
        <translation>%1 restaurada desde la Papelera de reciclaje: su archivo original, byte a byte.</translation>
    </message>
    <message>
        <source>Restored %1 from the trash: its original file, byte for byte.</source>
        <translation>%1 restaurada desde la papelera: su archivo original, byte a byte.</translation>
    </message>
    <message>
        <source>Not watching: Tiltmend watches one folder, and no folder among %1 holds the others. They are turned once; give one folder to watch.</source>
        <translation>Sin vigilancia: Tiltmend vigila una carpeta, y ninguna carpeta entre %1 contiene a las demás. Se giran una vez; indique una carpeta para vigilar.</translation>
    </message>
    <message>
        <source>Keep originals in the Recycle Bin (lets a run be undone exactly)</source>
        <translation>Guardar los originales en la Papelera de reciclaje (permite deshacer una ejecución con exactitud)</translation>
    </message>
    <message>
        <source>Keep originals in the trash (lets a run be undone exactly)</source>
        <translation>Guardar los originales en la papelera (permite deshacer una ejecución con exactitud)</translation>
    </message>
    <message>
        <source>Not rotated: its original cannot be kept in the Recycle Bin (%2), so %1 is left as it is. Turn off &quot;Keep originals in the Recycle Bin&quot; to turn it without keeping it.</source>
        <translation>No girada: su original no se puede guardar en la Papelera de reciclaje (%2), así que %1 se deja como está. Desactive «Guardar los originales en la Papelera de reciclaje» para girarla sin guardarlo.</translation>
    </message>
    <message>
        <source>No undo can bring it back exactly: its original cannot be kept in the Recycle Bin (%1).</source>
        <translation>Ninguna anulación puede devolverla exactamente: su original no se puede guardar en la Papelera de reciclaje (%1).</translation>
    </message>
    <message>
        <source>%1 cannot be taken back: its edges were trimmed and its original cannot be kept in the Recycle Bin (%2).</source>
        <translation>%1 no se puede deshacer: se recortaron sus bordes y su original no se puede guardar en la Papelera de reciclaje (%2).</translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>No queda nada de esta ejecución que se pueda recuperar: %n foto no se puede restaurar, porque la ejecución recortó sus bordes y su original no está en la Papelera de reciclaje.</numerusform>
            <numerusform>No queda nada de esta ejecución que se pueda recuperar: %n fotos no se pueden restaurar, porque la ejecución recortó sus bordes y sus originales no están en la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing of this run is left that can be brought back: %n photo(s) cannot be restored, as the run trimmed their edges and their originals are not in the trash.</source>
        <translation>
            <numerusform>No queda nada de esta ejecución que se pueda recuperar: %n foto no se puede restaurar, porque la ejecución recortó sus bordes y su original no está en la papelera.</numerusform>
            <numerusform>No queda nada de esta ejecución que se pueda recuperar: %n fotos no se pueden restaurar, porque la ejecución recortó sus bordes y sus originales no están en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the Recycle Bin.</source>
        <translation>
            <numerusform>%n foto no se puede devolver: la ejecución recortó sus bordes y su original no está en la Papelera de reciclaje.</numerusform>
            <numerusform>%n fotos no se pueden devolver: la ejecución recortó sus bordes y sus originales no están en la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) cannot be brought back: the run trimmed their edges, and their originals are not in the trash.</source>
        <translation>
            <numerusform>%n foto no se puede devolver: la ejecución recortó sus bordes y su original no está en la papelera.</numerusform>
            <numerusform>%n fotos no se pueden devolver: la ejecución recortó sus bordes y sus originales no están en la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left the EXIF thumbnail as it is: it shows the turned image already.</source>
        <translation>Se dejó la miniatura EXIF como está: ya muestra la imagen girada.</translation>
    </message>
    <message>
        <source>looks upright, left as it is</source>
        <translation>parece derecha, se deja como está</translation>
    </message>
    <message numerus="yes">
        <source>%n look(s) upright already</source>
        <translation>
            <numerusform>%n ya parece derecha</numerusform>
            <numerusform>%n ya parecen derechas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and would be left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n foto ya parece derecha y se dejaría como está: su valor de orientación pide un giro que su imagen ya ha tenido.</numerusform>
            <numerusform>%n fotos ya parecen derechas y se dejarían como están: su valor de orientación pide un giro que su imagen ya ha tenido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) look upright already and were left as they are: their orientation value asks for a turn their image has had.</source>
        <translation>
            <numerusform>%n foto ya parece derecha y se dejó como está: su valor de orientación pide un giro que su imagen ya ha tenido.</numerusform>
            <numerusform>%n fotos ya parecen derechas y se dejaron como están: su valor de orientación pide un giro que su imagen ya ha tenido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its thumbnail was made before its image was turned.</source>
        <translation>No girada: %1 ya parece derecha: su miniatura se hizo antes de que se girara su imagen.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its EXIF dimensions say its image was turned after its orientation value was set.</source>
        <translation>No girada: %1 ya parece derecha: sus dimensiones EXIF dicen que su imagen se giró después de fijarse su valor de orientación.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright (--mark-upright); to turn it anyway, give --turn-anyway.</source>
        <translation>Si está derecha, márquela como derecha (--mark-upright); para girarla de todos modos, indique --turn-anyway.</translation>
    </message>
    <message>
        <source>If it is upright, mark it as upright in the preview; to turn it anyway, turn it there by hand.</source>
        <translation>Si está derecha, márquela como derecha en la vista previa; para girarla de todos modos, gírela allí a mano.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the Recycle Bin.</source>
        <translation>%1 no se podría deshacer una vez girada: se recortarían sus bordes, y su unidad no guarda un segundo nombre para un archivo, así que no se puede guardar ningún original suyo en la Papelera de reciclaje.</translation>
    </message>
    <message>
        <source>%1 could not be taken back once turned: its edges would be trimmed, and its drive keeps no second name for a file, so no original of it can be kept in the trash.</source>
        <translation>%1 no se podría deshacer una vez girada: se recortarían sus bordes, y su unidad no guarda un segundo nombre para un archivo, así que no se puede guardar ningún original suyo en la papelera.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the Recycle Bin.</source>
        <translation>
            <numerusform>%n de ellas no se podría deshacer una vez girada: se recortarían sus bordes en una unidad que no guarda ningún original en la Papelera de reciclaje.</numerusform>
            <numerusform>%n de ellas no se podrían deshacer una vez giradas: se recortarían sus bordes en una unidad que no guarda ningún original en la Papelera de reciclaje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them could not be taken back once turned: their edges would be trimmed on a drive that keeps no original in the trash.</source>
        <translation>
            <numerusform>%n de ellas no se podría deshacer una vez girada: se recortarían sus bordes en una unidad que no guarda ningún original en la papelera.</numerusform>
            <numerusform>%n de ellas no se podrían deshacer una vez giradas: se recortarían sus bordes en una unidad que no guarda ningún original en la papelera.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the Recycle Bin on its drive)</source>
        <translation>
            <numerusform>%n de ellas para siempre (no se guarda ningún original en la Papelera de reciclaje en su unidad)</numerusform>
            <numerusform>%n de ellas para siempre (no se guarda ningún original en la Papelera de reciclaje en su unidad)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them for good (no original kept in the trash on its drive)</source>
        <translation>
            <numerusform>%n de ellas para siempre (no se guarda ningún original en la papelera en su unidad)</numerusform>
            <numerusform>%n de ellas para siempre (no se guarda ningún original en la papelera en su unidad)</numerusform>
        </translation>
    </message>
    <message>
        <source>Give --force to leave them instead.</source>
        <translation>Indique --force para dejarlas como están.</translation>
    </message>
    <message>
        <source>Switch off &quot;When images are non-standard dimensions, trim borders&quot; in Preferences to leave them instead.</source>
        <translation>Desactive «Recortar los bordes de imágenes con dimensiones no estándar» en Preferencias para dejarlas como están.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: its XMP orientation says so, and only its EXIF value still asks for a turn.</source>
        <translation>No girada: %1 ya parece derecha: su orientación XMP lo dice, y solo su valor EXIF pide aún un giro.</translation>
    </message>
    <message>
        <source>Not rotated: %1 looks upright already: Tiltmend set it upright before, and its old orientation value was put back since.</source>
        <translation>No girada: %1 ya parece derecha: Tiltmend ya la enderezó antes, y su antiguo valor de orientación se volvió a poner desde entonces.</translation>
    </message>
    <message>
        <source>&amp;Photo</source>
        <translation>&amp;Foto</translation>
    </message>
    <message>
        <source>Manually rotate counterclockwise and reset orientation tag if any</source>
        <translation>Girar a mano en sentido antihorario y restablecer la orientación si la hay</translation>
    </message>
    <message>
        <source>&amp;Previous photo</source>
        <translation>Foto &amp;anterior</translation>
    </message>
    <message>
        <source>Preview the photo before this one in its folder</source>
        <translation>Ver la foto anterior a esta en su carpeta</translation>
    </message>
    <message>
        <source>&amp;Next photo</source>
        <translation>Foto &amp;siguiente</translation>
    </message>
    <message>
        <source>Preview the photo after this one in its folder</source>
        <translation>Ver la foto siguiente a esta en su carpeta</translation>
    </message>
    <message>
        <source>Turn &amp;left</source>
        <translation>Girar a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Turn &amp;right</source>
        <translation>Girar a la &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Mark as upright</source>
        <translation>&amp;Marcar como derecha</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>it cannot be looked at</source>
        <translation>no se puede examinar</translation>
    </message>
    <message>
        <source>no trash can be made on its drive</source>
        <translation>no se puede crear una papelera en su unidad</translation>
    </message>
    <message>
        <source>its description cannot be written into the trash</source>
        <translation>su descripción no se puede escribir en la papelera</translation>
    </message>
    <message>
        <source>its drive keeps no second name for a file (no hard links)</source>
        <translation>su unidad no admite un segundo nombre para un archivo (sin enlaces duros)</translation>
    </message>
    <message>
        <source>the trash holds too many photos of that name</source>
        <translation>la papelera contiene demasiadas fotos con ese nombre</translation>
    </message>
    <message>
        <source>the Recycle Bin did not take it</source>
        <translation>la Papelera de reciclaje no lo aceptó</translation>
    </message>
    <message>
        <source>its drive has no Recycle Bin that takes it</source>
        <translation>su unidad no tiene una Papelera de reciclaje que lo acepte</translation>
    </message>
    <message>
        <source>the Recycle Bin does not show where it keeps it</source>
        <translation>la Papelera de reciclaje no muestra dónde lo guarda</translation>
    </message>
    <message>
        <source>it was replaced while it was kept</source>
        <translation>fue reemplazado mientras se conservaba</translation>
    </message>
</context>
<context>
    <name>UnattendedBanner</name>
    <message numerus="yes">
        <source>%n photo(s) could not be rotated, so Tiltmend stays open: the output says why.</source>
        <translation>
            <numerusform>%n foto no se pudo girar, así que Tiltmend sigue abierto: la salida dice por qué.</numerusform>
            <numerusform>%n fotos no se pudieron girar, así que Tiltmend sigue abierto: la salida dice por qué.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Closing in %n s</source>
        <translation>
            <numerusform>Se cierra en %n s</numerusform>
            <numerusform>Se cierra en %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UndoMenu</name>
    <message>
        <source>Undo last run</source>
        <translation>Deshacer la última ejecución</translation>
    </message>
    <message>
        <source>No run that changed photos is left to take back.</source>
        <translation>No queda ninguna ejecución que haya cambiado fotos para deshacer.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n photo(s) in %2</source>
        <translation>
            <numerusform>%1: %n foto en %2</numerusform>
            <numerusform>%1: %n fotos en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>No run has changed photos yet.</source>
        <translation>Ninguna ejecución ha cambiado fotos todavía.</translation>
    </message>
    <message>
        <source>Undo run</source>
        <translation>Deshacer ejecución</translation>
    </message>
    <message>
        <source>Take back the run of %1 over %2?</source>
        <translation>¿Deshacer la ejecución del %1 sobre %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s) will be brought back to how they were; a photo changed since then is left as it is.</source>
        <translation>
            <numerusform>%n foto volverá a estar como estaba; una foto modificada desde entonces se deja como está.</numerusform>
            <numerusform>%n fotos volverán a estar como estaban; una foto modificada desde entonces se deja como está.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cannot be restored</source>
        <translation>
            <numerusform>%n no se puede restaurar</numerusform>
            <numerusform>%n no se pueden restaurar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>No run is left to take back.</source>
        <translation>No queda ninguna ejecución que deshacer.</translation>
    </message>
    <message>
        <source>There is no run %1: --runs lists them</source>
        <translation>No hay ninguna ejecución %1: --runs las enumera</translation>
    </message>
    <message>
        <source>--mark-upright takes photos: %1 is none</source>
        <translation>--mark-upright toma fotos: %1 no lo es</translation>
    </message>
    <message>
        <source>--console needs a FOLDER or PHOTO to work on</source>
        <translation>--console necesita una CARPETA o una FOTO</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>-j needs a number of photos, 1 or more</source>
        <translation>-j necesita un número de fotos, 1 o más</translation>
    </message>
    <message>
        <source>--poll needs a number of seconds, 1 or more</source>
        <translation>--poll necesita un número de segundos, 1 o más</translation>
    </message>
    <message>
        <source>Keep watching directory and rotate all new files</source>
        <translation>Seguir vigilando la carpeta y girar todos los archivos nuevos</translation>
    </message>
    <message>
        <source>Require perfect rotation</source>
        <translation>Exigir un giro perfecto</translation>
    </message>
    <message>
        <source>Show tutorial at startup</source>
        <translation>Mostrar la introducción al iniciar</translation>
    </message>
    <message>
        <source>Run without a window, printing the output to the terminal</source>
        <translation>Ejecutar sin ventana, mostrando la salida en el terminal</translation>
    </message>
    <message>
        <source>Only print out rotations</source>
        <translation>Solo mostrar los giros</translation>
    </message>
    <message>
        <source>With --console: turn up to N photos at once</source>
        <translation>Con --console: girar hasta N fotos a la vez</translation>
    </message>
    <message>
        <source>With --console --watch: look for new photos every SECONDS instead of waiting for the system to tell of them</source>
        <translation>Con --console --watch: buscar fotos nuevas cada SECONDS segundos en lugar de esperar a que el sistema las avise</translation>
    </message>
    <message>
        <source>With --console: detailed output to standard error</source>
        <translation>Con --console: salida detallada en la salida de error estándar</translation>
    </message>
    <message>
        <source>Show the folder or photo in the window and rotate nothing (what opening it from a file manager does)</source>
        <translation>Mostrar la carpeta o la foto en la ventana sin girar nada (lo que hace abrirla desde un gestor de archivos)</translation>
    </message>
    <message>
        <source>With --console: also make mirrored photos upright (orientations 2, 4, 5 and 7)</source>
        <translation>Con --console: enderezar también las fotos reflejadas (orientaciones 2, 4, 5 y 7)</translation>
    </message>
    <message>
        <source>With --console: the PHOTOs given are upright already; set their orientation values to 1 without turning them</source>
        <translation>Con --console: las FOTOS indicadas ya están derechas; poner sus valores de orientación en 1 sin girarlas</translation>
    </message>
    <message>
        <source>With --console: keep each turned photo&apos;s original in the trash, so that the run can be taken back exactly</source>
        <translation>Con --console: guardar el original de cada foto girada en la papelera, para que la ejecución se pueda deshacer con exactitud</translation>
    </message>
    <message>
        <source>With --console: list the recent runs that changed photos, which --undo can take back</source>
        <translation>Con --console: enumerar las ejecuciones recientes que cambiaron fotos, que --undo puede deshacer</translation>
    </message>
    <message>
        <source>With --console: take back the most recent run that changed photos (with --dry-run: say what would be restored)</source>
        <translation>Con --console: deshacer la última ejecución que cambió fotos (con --dry-run: decir qué se restauraría)</translation>
    </message>
    <message>
        <source>With --console: take back the run RUN (as --runs lists it)</source>
        <translation>Con --console: deshacer la ejecución RUN (tal como la enumera --runs)</translation>
    </message>
    <message>
        <source>With --console: print only the photos that were not turned (one line each) and the summary</source>
        <translation>Con --console: mostrar solo las fotos que no se giraron (una línea cada una) y el resumen</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit</source>
        <translation>Mostrar la versión del programa y salir</translation>
    </message>
    <message>
        <source>Tiltmend turns JPEG photos the right way up without recompressing them.</source>
        <translation>Tiltmend pone las fotos JPEG del derecho sin volver a comprimirlas.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>The folder to rotate photos in, or photos and folders chosen together</source>
        <translation>La carpeta cuyas fotos se girarán, o fotos y carpetas elegidas a la vez</translation>
    </message>
    <message>
        <source>tiltmend: no display to show the window on; tiltmend --console FOLDER runs without one (tiltmend --help lists the options)
</source>
        <translation>tiltmend: no hay pantalla donde mostrar la ventana; tiltmend --console CARPETA funciona sin ella (tiltmend --help enumera las opciones)
</translation>
    </message>
    <message>
        <source>tiltmend: the window could not be started (%1: %2); tiltmend --console FOLDER runs without it
</source>
        <translation>tiltmend: no se pudo iniciar la ventana (%1: %2); tiltmend --console CARPETA funciona sin ella
</translation>
    </message>
    <message>
        <source>Pause after completing (accepted for compatibility; it has no effect)</source>
        <translation>Pausar al terminar (se acepta por compatibilidad; no tiene efecto)</translation>
    </message>
    <message>
        <source>--watch takes one folder, or one folder with folders and photos within it</source>
        <translation>--watch toma una carpeta, o una carpeta con carpetas y fotos dentro de ella</translation>
    </message>
    <message>
        <source>With --console: turn photos that look upright already (their thumbnail shows them turned since) as their orientation value says all the same</source>
        <translation>Con --console: girar de todos modos según su valor de orientación las fotos que ya parecen derechas (su miniatura las muestra giradas desde entonces)</translation>
    </message>
</context>
</TS>

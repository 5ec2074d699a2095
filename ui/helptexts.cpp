// SPDX-License-Identifier: GPL-3.0-or-later
// The help and first-use texts of the main output.

#include "ui/helptexts.h"

#include <QCoreApplication>
#include <QUrl>

#include "session/links.h"
#include "session/platformwords.h"
#include "ui/userguide.h"

namespace {

/// A link to the user guide installed with the program; nothing without one.
QString userGuideLink()
{
    // Looked up at each call. Without a guide the empty string simply adds nothing to the end of
    // the help.
    const QString guide = userGuidePath();
    if (guide.isEmpty())
        return QString();
    // The encoded address may hold percent signs, such as %20 for a space. Both values go in
    // through one arg() call, so those signs are not taken for place markers, as they could be if
    // the values were filled in one after the other.
    return QStringLiteral("<p><a href='%1'>%2</a></p>")
        .arg(QUrl::fromLocalFile(guide).toString(QUrl::FullyEncoded),
             QCoreApplication::translate(
                 "Tiltmend", "The user guide (opens in your browser): runs, the results list, "
                             "taking a run back and the trash, the watch and the service, the "
                             "file managers, languages, the console."));
}

} // namespace

// Joins three parts: the steps, the link to the documentation page and, where installed, the user
// guide. The text is translated anew at each call, so it follows a change of language.
QString helpText()
{
    // Translations are found by the context "Tiltmend" and the exact source text. Changing a
    // single character, even in the markup, shows the English text until the translations are
    // updated too.
    return QCoreApplication::translate(
               "Tiltmend",
               "<hr /><h3>Help</h3><p><span>Tiltmend aims to provide the best possible experience "
               "for "
               "getting your photos straightened up. </span></p><ul><li>&nbsp;Choose a folder by "
               "clicking <span>Browse...</span></li><li>&nbsp;Then try clicking <span>Autorotate "
               "all</span> to rotate all photos in that folder.</li><li>&nbsp;You can also "
               "<span>Select a single photo to preview or rotate</span>.</li></ul><p><span>To have "
               "all "
               "photos dropped in a folder rotated automatically:</span></p><ol><li><span>Select a "
               "folder in the </span><span>Folder: </span><span>menu, or by clicking "
               "</span><span>Browse...</span></li><li><span>Turn on the </span><span>Watch "
               "folder:</span><span> toggle</span></li></ol>") +
           QStringLiteral("<p><a href='%1'>%2</a></p>")
               .arg(QString::fromLatin1(Links::documentationPage),
                    QCoreApplication::translate(
                        "Tiltmend", "<span>About lossless rotation &amp; caveats...</span>")) +
           userGuideLink();
}

// Built from two separately translated texts, so either can change without losing the translation
// of the other.
QString welcomeText()
{
    // arg() binds before the +, so %1 is filled in this first text only; a %1 in the second would
    // be shown as it stands.
    return QCoreApplication::translate(
               "Tiltmend",
               "<h3>Welcome! :)</h3><p>This app helps you get your photos rotated the right way "
               "up. "
               "<b>Tiltmend 3 has the features of previous versions, and more.</b> %1</p> ")
               .arg(PlatformWords::whereToStart()) +
           QCoreApplication::translate(
               "Tiltmend",
               "<p><b>Please backup your photos before use. For further instructions, click "
               "the Help button in the status bar.</b></p><p>Every run can be taken back "
               "(File → Undo last run): a photo whose turn trims its edges keeps its original "
               "in the trash for it. Where a drive cannot keep an original (exFAT, FAT32), the "
               "run names each photo that cannot be taken back.</p><p>(This message is shown at "
               "Tiltmend's first start; Help → First use introduction shows it again.)</p>");
}

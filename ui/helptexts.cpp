// Help, first-use and feedback texts, and the small Help and File menu actions.

#include <QDesktopServices>
#include <QScrollBar>
#include <QTextEdit>
#include <QUrl>

#include "session/links.h"
#include "session/platformwords.h"
#include "ui/about.h"
#include "ui/preferences.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

void Tiltmend::buildHelpText()
{
    helpText =
        tr("<hr /><h3>Help</h3><p><span>Tiltmend aims to provide the best possible experience for "
           "getting your photos straightened up. </span></p><ul><li>&nbsp;Choose a folder by "
           "clicking <span>Browse...</span></li><li>&nbsp;Then try clicking <span>Autorotate "
           "all</span> to rotate all photos in that folder.</li><li>&nbsp;You can also "
           "<span>Select a single photo to preview or rotate</span>.</li></ul><p><span>To have all "
           "photos dropped in a folder rotated automatically:</span></p><ol><li><span>Select a "
           "folder in the </span><span>Folder: </span><span>menu, or by clicking "
           "</span><span>Browse...</span></li><li><span>Turn on the </span><span>Watch "
           "folder:</span><span> toggle</span></li></ol>") +
        QStringLiteral("<p><a href='%1'>%2</a></p>")
            .arg(QString::fromLatin1(Links::documentationPage),
                 tr("<span>About lossless rotation &amp; caveats...</span>"));
}

void Tiltmend::showWelcomeText()
{
    appendOutput(
        tr("<h3>Welcome! :)</h3><p>This app helps you get your photos rotated the right way up. "
           "<b>Tiltmend 3<br>has the features of previous versions, and more.</b> %1</p> ")
                .arg(PlatformWords::whereToStart()) +
            tr("<p><b>Please backup your photos before use. For further instructions, click "
               "the<br>Help button in the status bar.</b></p><p>(This message is only shown "
               "right after Tiltmend is installed.)</p>"),
        true);
}

void Tiltmend::helpTextShow()
{
    QTextEdit *pane = ui->cmdLineOutput;
    const int end = pane->document()->characterCount();
    appendOutput(helpText, true);
    // Shown again only when something came after it; either way it is brought into view.
    if (pane->document()->characterCount() != end) {
        helpPlace = QTextCursor(pane->document());
        helpPlace.setPosition(end);
    }
    if (helpPlace.isNull())
        return;
    QScrollBar *bar = pane->verticalScrollBar();
    bar->setValue(bar->value() + pane->cursorRect(helpPlace).top());
}

void Tiltmend::feedbackShow()
{
    QDesktopServices::openUrl(QUrl::fromUserInput(feedbackPageAddress));
}

void Tiltmend::on_actionHelp_triggered()
{
    helpTextShow();
}

void Tiltmend::on_actionFirst_use_introduction_triggered()
{
    showWelcomeText();
}

void Tiltmend::on_actionSend_feedback_about_app_triggered()
{
    feedbackShow();
}

void Tiltmend::on_actionAbout_triggered()
{
    about->show();
}

void Tiltmend::on_actionPreferences_triggered()
{
    preferences->show();
}

void Tiltmend::on_actionQuit_triggered()
{
    emit quitApp();
}

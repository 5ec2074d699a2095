// The two output panes: the main output everyone sees and the detailed output.

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "session/log.h"
#include "ui/runlinehtml.h"
#include "ui/tiltmend.h"
#include "ui_tiltmend.h"

// Sends lines to the main and the detailed pane and writes them there. showLine() and the
// appendOutput functions only emit queue signals that carry the text and its target pane; the
// three append functions further down do the writing in the document. Each pane has a last
// message, which the optional duplicate check compares with the next one.
void Tiltmend::showLine(const RunLine &line)
{
    if (line.kind == RunLine::Kind::Dot) {
        emit queueFastAppendPlainText(line.text, ui->cmdLineOutput);
        return;
    }
    const QString html = runLineHtml(line);
    if (line.pane == RunLine::Pane::Main) {
        emit queueFastLineAppend(html, ui->cmdLineOutput);
        // Remembered without being checked itself; dots and detailed lines from here leave both
        // last messages alone.
        lastOutputMessage = html;
    } else {
        emit queueSlowLineAppend(html, ui->cmdLineOutput_2);
    }
}

// Only the message just before counts as a duplicate: A, A gives one line, but A, B, A gives
// three.
void Tiltmend::appendOutput(QString message, bool checkduplicate, bool plaintextNoNewline)
{
    if (checkduplicate && message == lastOutputMessage)
        return;
    if (plaintextNoNewline)
        emit queueFastAppendPlainText(message, ui->cmdLineOutput);
    else
        emit queueFastLineAppend(message, ui->cmdLineOutput);
    lastOutputMessage = message;
}

void Tiltmend::appendOutput(QString message)
{
    appendOutput(message, false, false);
}

void Tiltmend::appendOutputDetailed(QString message, bool checkduplicate)
{
    if (checkduplicate && message == lastDetailedOutputMessage)
        return;
    emit queueSlowLineAppend(message, ui->cmdLineOutput_2);
    lastDetailedOutputMessage = message;
}

// Starts a new block even in an empty document, so the first line stays blank. The edit block
// makes both insertions one change.
void Tiltmend::fastLineAppend(QString message, QTextEdit *editWidget)
{
    if (QTextDocument *document = editWidget->document()) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        cursor.insertBlock();
        cursor.insertHtml(message);
        cursor.endEditBlock();
    } else {
        qCDebug(lcTiltmend) << "failed writing to main output";
    }
}

// Continues the last line, and shows characters such as < literally.
void Tiltmend::fastAppendPlainText(QString message, QTextEdit *editWidget)
{
    QTextCursor cursor(editWidget->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(message);
}

void Tiltmend::slowLineAppend(QString message, QTextEdit *editWidget)
{
    // As append() does, but always as rich text: a plain line may hold escaped characters.
    QTextCursor cursor(editWidget->document());
    cursor.movePosition(QTextCursor::End);
    // An empty document already has one block, so the first line goes into it.
    if (!editWidget->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertHtml(message);
}

void Tiltmend::on_actionIncrease_font_size_triggered()
{
    ui->cmdLineOutput->zoomIn(1);
    ui->cmdLineOutput_2->zoomIn(1);
}

void Tiltmend::on_actionDecrease_font_size_triggered()
{
    ui->cmdLineOutput->zoomOut(1);
    ui->cmdLineOutput_2->zoomOut(1);
}

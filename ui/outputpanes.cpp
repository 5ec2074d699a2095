// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outputpanes.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/panefollower.h"
#include "ui/runlinehtml.h"

OutputPanes::OutputPanes(QTextEdit *main, QTextEdit *detailed, QObject *parent)
    : QObject(parent), mainPane(main), detailedPane(detailed)
{
    for (QTextEdit *pane : {mainPane, detailedPane}) {
        pane->setBackgroundRole(QPalette::Button);
        // The panes only ever grow; an undo history of every line would grow with them.
        pane->document()->setUndoRedoEnabled(false);
        new PaneFollower(pane);
    }
}

void OutputPanes::appendLine(QTextEdit *pane, const QString &html)
{
    // Always as rich text, unlike append(): a plain line may hold escaped characters.
    QTextCursor cursor(pane->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // The main pane keeps an empty first line; the detailed one begins at once.
    if (pane == mainPane || !pane->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertHtml(html);
    cursor.endEditBlock();
}

void OutputPanes::append(const QString &message, bool checkDuplicate, bool continueLine)
{
    if (checkDuplicate && message == lastMain)
        return;
    if (continueLine) {
        QTextCursor cursor(mainPane->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(message);
    } else {
        appendLine(mainPane, message);
    }
    lastMain = message;
}

void OutputPanes::appendDetailed(const QString &message, bool checkDuplicate)
{
    if (checkDuplicate && message == lastDetailed)
        return;
    appendLine(detailedPane, message);
    lastDetailed = message;
}

void OutputPanes::show(const RunLine &line)
{
    if (line.kind == RunLine::Kind::Dot)
        append(line.text, false, true);
    else if (line.pane == RunLine::Pane::Main)
        append(runLineHtml(line, background(mainPane)));
    else
        appendLine(detailedPane, runLineHtml(line, background(detailedPane)));
}

QColor OutputPanes::background(QTextEdit *pane)
{
    // As the style sheet, if any, paints it.
    pane->ensurePolished();
    const QWidget *surface = pane->viewport();
    return surface->palette().color(surface->backgroundRole());
}

void OutputPanes::showInView(const QString &html)
{
    const int end = mainPane->document()->characterCount();
    append(html, true);
    if (mainPane->document()->characterCount() != end) {
        shownPlace = QTextCursor(mainPane->document());
        shownPlace.setPosition(end);
    }
    if (shownPlace.isNull())
        return;
    QScrollBar *bar = mainPane->verticalScrollBar();
    bar->setValue(bar->value() + mainPane->cursorRect(shownPlace).top());
}

void OutputPanes::zoomIn()
{
    mainPane->zoomIn(1);
    detailedPane->zoomIn(1);
}

void OutputPanes::zoomOut()
{
    mainPane->zoomOut(1);
    detailedPane->zoomOut(1);
}

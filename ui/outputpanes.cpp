// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/outputpanes.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "ui/panefollower.h"
#include "ui/runlinehtml.h"
#include "ui/themecolours.h"

// Writes run output into the main and the detailed pane and keeps it readable when the colours
// change. show() turns a line into HTML for its pane's background, which fitTo() measures and
// records, and the append functions insert it at the end. On a palette change followPalette()
// recolours what is already written, starting from the recorded background. The last message of
// each pane serves the duplicate check.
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

// A continued text is remembered as well, so a line repeated after a dot is written again.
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

// Main lines go through append() and become the last message; detailed ones go straight to
// appendLine() and leave lastDetailed as it was.
void OutputPanes::show(const RunLine &line)
{
    if (line.kind == RunLine::Kind::Dot)
        append(line.text, false, true);
    else if (line.pane == RunLine::Pane::Main)
        append(runLineHtml(line, fitTo(mainPane)));
    else
        appendLine(detailedPane, runLineHtml(line, fitTo(detailedPane)));
}

// Returns the background to colour a line for and records it, so that followPalette() later knows
// what the line was fitted to.
QColor OutputPanes::fitTo(QTextEdit *pane)
{
    const QColor now = background(pane);
    colouredFor[pane] = now;
    // The theme's link colour may be too dark on a dark pane (Windows' #0078d4).
    const QString links = QStringLiteral("a { color: %1; }")
                              .arg(readableOn(pane->palette().color(QPalette::Link), now).name());
    // The style sheet only affects HTML inserted from now on; links already in the pane are
    // recoloured by followPalette().
    if (pane->document()->defaultStyleSheet() != links)
        pane->document()->setDefaultStyleSheet(links);
    return now;
}

void OutputPanes::followPalette()
{
    for (QTextEdit *pane : {mainPane, detailedPane}) {
        // Must be read before fitTo(), which overwrites it.
        const QColor before = colouredFor.value(pane);
        const QColor after = fitTo(pane);
        // A pane not fitted before has no colour to convert from, and an unchanged background
        // needs no work.
        if (!before.isValid() || before == after)
            continue;
        const QColor link = readableOn(pane->palette().color(QPalette::Link), after);
        // Gathered first: a new format may split or merge the fragments walked.
        struct Span
        {
            int start;
            int end;
            QTextCharFormat format;
        };
        QVector<Span> recoloured;
        for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                QTextCharFormat format = it.fragment().charFormat();
                // Text without a colour of its own follows the palette by itself.
                if (!format.hasProperty(QTextFormat::ForegroundBrush))
                    continue;
                format.setForeground(
                    format.isAnchor() ? link
                                      : recolouredLine(format.foreground().color(), before, after));
                // A fragment at 12 with length 5 gives the span 12 to 17. New formats move no
                // text, so the spans gathered stay valid while they are applied one by one.
                recoloured.append({it.fragment().position(),
                                   it.fragment().position() + it.fragment().length(), format});
            }
        QTextCursor cursor(pane->document());
        for (const Span &span : qAsConst(recoloured)) {
            cursor.setPosition(span.start);
            cursor.setPosition(span.end, QTextCursor::KeepAnchor);
            cursor.setCharFormat(span.format);
        }
    }
}

QColor OutputPanes::background(QTextEdit *pane)
{
    // As the style sheet, if any, paints it.
    pane->ensurePolished();
    const QWidget *surface = pane->viewport();
    return surface->palette().color(surface->backgroundRole());
}

// Adds `html` and scrolls to it. If it repeats the last message, nothing is added and the view
// goes back to the place remembered from before.
void OutputPanes::showInView(const QString &html)
{
    // The count includes the closing block mark, so it equals the position where the next block
    // will start: 10 characters count as 11, the new block mark takes position 10 and the text
    // begins at 11.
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

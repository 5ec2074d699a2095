// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTextCursor>

#include "session/runline.h"

class QTextEdit;

/// The two output panes: the main output everyone reads and the detailed
/// output. Lines come as rich text from the window, or as a session's values.
class OutputPanes : public QObject
{
    Q_OBJECT

public:
    OutputPanes(QTextEdit *main, QTextEdit *detailed, QObject *parent);

    /// A line of the main output; `checkDuplicate` drops a line equal to the
    /// last one, `continueLine` adds plain text to the current line.
    void append(const QString &message, bool checkDuplicate = false, bool continueLine = false);
    void appendDetailed(const QString &message, bool checkDuplicate = false);
    /// Shows `html` (once, unless something came after it) and scrolls it into view.
    void showInView(const QString &html);
    /// A session's line, coloured by its kind.
    void show(const RunLine &line);
    QString lastMessage() const { return lastMain; }
    /// Colours the lines shown for the panes' backgrounds now: the theme changed.
    void followPalette();
    void zoomIn();
    void zoomOut();

private:
    void appendLine(QTextEdit *pane, const QString &html);
    static QColor background(QTextEdit *pane);
    /// The background `pane`'s lines are coloured for from now on; its links
    /// are made readable on it.
    QColor fitTo(QTextEdit *pane);

    QTextEdit *mainPane;
    QTextEdit *detailedPane;
    QString lastMain;
    QString lastDetailed;
    QTextCursor shownPlace;                 ///< where showInView() last put its text
    QHash<QTextEdit *, QColor> colouredFor; ///< the background each pane's lines are coloured for
};

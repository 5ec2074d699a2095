// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollBar;

/// Keeps the end of an output pane in view while the user looks at the end,
/// and leaves the view where the user scrolled to otherwise. It goes by the
/// scroll bar, not by the pane's text cursor, so that a click into the pane
/// changes nothing; and it follows the range as the layout grows it, which
/// may be after a line was added.
class PaneFollower : public QObject
{
    Q_OBJECT
public:
    explicit PaneFollower(QAbstractScrollArea *pane);

private:
    QScrollBar *bar;
    bool following = true;
};

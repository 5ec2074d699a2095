// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPalette>

class OutputPanes;
class QWidget;

/// Keeps a window in its theme: its style sheets made for the theme's palette
/// and the lines of its panes coloured for it, also when another theme is
/// chosen while the window is open.
class ThemeFollower : public QObject
{
    Q_OBJECT
public:
    ThemeFollower(QWidget *window, OutputPanes *panes);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QWidget *window;
    OutputPanes *panes;
    QPalette fitted; ///< the theme's palette the style sheets are made for
};

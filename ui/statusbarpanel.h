// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QProgressBar;
class QPushButton;
class QWidget;

/// The right of the status bar: a run's progress, Help and Feedback.
struct StatusBarPanel
{
    QWidget *panel;
    QPushButton *help;
    QPushButton *feedback;
};

/// Lays out `progress` and the two buttons on a panel of `parent`'s.
StatusBarPanel buildStatusBarPanel(QWidget *parent, QProgressBar *progress);

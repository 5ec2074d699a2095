// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statusbarpanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

// `progress` must exist already; adding it to the layout makes it a child of the panel, as the
// buttons are, so all three are destroyed with the panel.
StatusBarPanel buildStatusBarPanel(QWidget *parent, QProgressBar *progress)
{
    auto *panel = new QWidget(parent);
    panel->setMaximumWidth(850);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addStretch();
    progress->setObjectName(QStringLiteral("runProgress"));
    progress->setMinimumWidth(260);
    progress->setTextVisible(true);
    // The stretch factors 260, 130 and 130 share out the width 2:1:1, until a button reaches its
    // maximum of 100 or 230 pixels.
    layout->addWidget(progress, 260);

    auto *help = new QPushButton(QCoreApplication::translate("Tiltmend", "Help"), panel);
    help->setObjectName(QStringLiteral("helpButton"));
    help->setMaximumWidth(100);
    auto *feedback =
        new QPushButton(QCoreApplication::translate("Tiltmend", "Feedback (web)"), panel);
    feedback->setObjectName(QStringLiteral("feedbackButton"));
    feedback->setMaximumWidth(230);
    layout->addWidget(help, 130);
    layout->addWidget(feedback, 130);
    return {panel, help, feedback};
}

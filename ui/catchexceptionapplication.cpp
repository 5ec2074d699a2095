// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catchexceptionapplication.h"

#include <exception>

#include "session/log.h"

// Passes events on to QApplication and turns a std::exception from a handler into a log line and
// thrown(); anything else thrown still propagates.
CatchExceptionApplication::CatchExceptionApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

CatchExceptionApplication::~CatchExceptionApplication() = default;

bool CatchExceptionApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        qCDebug(lcTiltmend).noquote() << "CatchExceptionApplication:" << e.what();
        emit thrown(QString::fromLatin1(e.what()));
        // The event counts as handled, though its handler was cut short.
        return true;
    }
}

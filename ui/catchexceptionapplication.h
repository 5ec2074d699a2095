// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

/// The application object: like QApplication, except that a standard exception
/// escaping an event handler is logged and announced by thrown() instead of
/// ending the process.
class CatchExceptionApplication : public QApplication
{
    Q_OBJECT
public:
    CatchExceptionApplication(int &argc, char **argv);
    ~CatchExceptionApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void thrown(QString error);
};

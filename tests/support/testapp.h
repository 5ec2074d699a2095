// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class QAbstractButton;

#include <QString>
#include <QTest>

#include "ui/catchexceptionapplication.h"
#include "ui/tiltmend.h"

/// Runs a Qt Test class inside the program's own application object, headless,
/// with the settings kept in a temporary config folder for this process only.
int runTiltmendTest(int argc, char **argv, QObject *testObject);

#define TILTMEND_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TestClass test;                                                                            \
        return runTiltmendTest(argc, argv, &test);                                                 \
    }

/// Empties both settings stores, as they are after a first start: the options
/// store holds the first start's "trim" only.
void clearStores();

/// A window built as the entry function builds it, without start-up argument.
std::unique_ptr<Tiltmend> makeWindow(bool watch = false, bool tutorial = false,
                                     const QString &startFolder = QString(),
                                     const QString &startFile = QString());

/// The plain text of the main and the detailed output.
QString mainOutput(Tiltmend &window);
QString detailedOutput(Tiltmend &window);

/// How often `needle` occurs in `haystack`.
int occurrences(const QString &haystack, const QString &needle);

/// Does `action` once, as soon as `condition` holds, checking whenever events
/// are processed.
void doWhen(QObject *context, const std::function<bool()> &condition,
            const std::function<void()> &action);

/// Clicks `button` as soon as `condition` holds, checking whenever events are
/// processed (as the program does while it runs) until it has clicked once.
void clickWhen(QObject *context, const std::function<bool()> &condition, QAbstractButton *button);

/// Does `start` (which starts a run over the folder) and waits until the run has
/// ended and written its summary.
void runToEnd(Tiltmend &window, const std::function<void()> &start);

/// Whether the shown `window` lies within its screen's available area (the
/// taskbar excluded); `where` says where it lies, for the failure message.
bool liesWithinItsScreen(const QWidget &window, QString *where);

/// A named child of the window, failing the test when it is missing.
template <typename T> T *child(QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("missing child %s", name);
    return found;
}

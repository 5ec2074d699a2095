// SPDX-License-Identifier: GPL-3.0-or-later
// The program as started on Linux: the console on Qt Core alone, so that a run
// from cron or a shell starts without loading Qt Gui and Qt Widgets; the window
// is a program of its own, started in this process's place.

#include "console/console.h"
#include "console/withoutwindow.h"

int main(int argc, char *argv[])
{
    if (wantsConsole(argc, argv))
        return startConsole(argc, argv);
    if (const std::optional<int> exitCode = answerWithoutWindow(argc, argv))
        return *exitCode;
    return startWindowProgram(argc, argv);
}

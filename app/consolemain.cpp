// SPDX-License-Identifier: GPL-3.0-or-later
// The console twin of the Windows program: a program of the console subsystem,
// so that cmd.exe and PowerShell wait for it, show its output in order and see
// its exit code, which they do not for the windowed Tiltmend.exe.
#include "console/console.h"
#include "metadata/qtimagereader.h"

int main(int argc, char *argv[])
{
    useImageReader(readImageWithQt);
    useImageSketcher(sketchWithQt);
    return startConsole(argc, argv);
}

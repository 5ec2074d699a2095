// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <functional>

#include <QString>

/// Runs the program without a window: `tiltmend --console [--dry-run] [-w] [-v]
/// FOLDER|PHOTO...`. Returns the process exit code.
int runConsole(int argc, char **argv);

/// Runs the console mode.
int startConsole(int argc, char **argv);

/// Whether the command line asks for the console mode (-c, --console), so that
/// the caller starts it rather than the window.
bool wantsConsole(int argc, char **argv);

/// Whether `stream` is a terminal (a console window on Windows).
bool isTerminal(FILE *stream);

/// Whether `stream` is systemd's journal (`JOURNAL_STREAM` names it), which
/// reads a priority at the head of each line.
bool isJournal(FILE *stream);

/// Writes `text` to `stream`: UTF-8 to files and pipes; to a Windows console
/// as UTF-16, which it shows whatever its code page, with the turn arrows only
/// where its font has them.
void writeText(FILE *stream, const QString &text);

/// `text` with the turn arrows (⤾, ⤿) taken out where `shows` says the font
/// lacks them: the words beside them (CW, CCW) say the same.
QString withArrowsShown(QString text, const std::function<bool(QChar)> &shows);

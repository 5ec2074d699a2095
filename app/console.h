#pragma once

#include <cstdio>

#include <QObject>
#include <QString>

class QTextDocument;

/// Copies what is written into an output pane to a terminal stream as plain
/// text, as it is written: each paragraph on its own line, progress dots on
/// the line they belong to.
class PaneEcho : public QObject
{
    Q_OBJECT
public:
    PaneEcho(QTextDocument *document, FILE *stream, QObject *parent = nullptr);
    /// Ends the last line.
    void finish();

private:
    void echoNewText();

    QTextDocument *document;
    FILE *stream;
    int printedUpTo;
    bool lineOpen = false;
    bool clearing = false;
};

/// Runs the program without a window: `tiltmend --console [--dry-run] [-w] [-v]
/// FOLDER|PHOTO`. Returns the process exit code.
int runConsole(int argc, char **argv);

/// Runs the console mode; on Linux on the offscreen platform unless another is asked for.
int startConsole(int argc, char **argv);

/// Whether the command line asks for the console mode (-c, --console), so that
/// the caller can pick the offscreen platform before the application exists.
bool wantsConsole(int argc, char **argv);

/// Whether `stream` is a terminal (a console window on Windows).
bool isTerminal(FILE *stream);

/// Writes `text` to `stream`: UTF-8 to files and pipes; to a Windows console
/// as UTF-16, which it shows whatever its code page.
void writeText(FILE *stream, const QString &text);

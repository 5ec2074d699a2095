// SPDX-License-Identifier: GPL-3.0-or-later
// In-process measurements: the per-line cost of the main output as it grows,
// the cost of keeping a turned photo complete next to jpegtran's own time, the
// cost of the list of a run's results, of the look through a chosen folder, and
// of the look for photos upright already.
// Usage: bench_inprocess lines | completion PHOTO | list FOLDER | look FOLDER | upright FOLDER

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include "engine/completion.h"
#include "engine/orientationreset.h"
#include "engine/safereplace.h"
#include "engine/uprightcheck.h"
#include "folders/folderlook.h"
#include "metadata/imagereading.h"
#include "metadata/qtimagereader.h"
#include "session/runsession.h"
#include "ui/resultspanel.h"
#include "ui/startup.h"
#include "ui/tiltmend.h"

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString rotationLine(int n)
{
    return QStringLiteral("<br><span style='color:#393'>Rotating 90°</span> folder/photo%1.jpg")
        .arg(n);
}

int outputLines()
{
    Tiltmend window(false, false, false, QString(), QString());
    window.show();
    QTextEdit *pane = window.findChild<QTextEdit *>(QStringLiteral("cmdLineOutput"));
    int held = 0;
    for (int target : {100, 10000, 100000}) {
        // Fill in one edit, then time the program's own way of adding lines.
        QTextCursor cursor(pane->document());
        cursor.movePosition(QTextCursor::End);
        cursor.beginEditBlock();
        for (; held < target - 200; ++held) {
            cursor.insertBlock();
            cursor.insertHtml(rotationLine(held));
        }
        cursor.endEditBlock();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 200; ++i)
            window.appendOutput(rotationLine(held++));
        std::printf("output_line_us lines=%d %.1f\n", target,
                    timer.nsecsElapsed() / 200.0 / 1000.0);
    }
    return 0;
}

int completion(const QString &photo)
{
    QTemporaryDir dir;
    const JpegTurner turner = [](const QByteArray &, const Transform &, bool) {
        return QByteArray();
    };
    std::vector<double> jpegtranMs, completeMs;
    for (int round = 0; round < 5; ++round) {
        const QString work = dir.filePath(QStringLiteral("work%1.jpg").arg(round));
        QElapsedTimer timer;
        timer.start();
        QProcess::execute(QStringLiteral("jpegtran"),
                          {QStringLiteral("-rotate"), QStringLiteral("90"), QStringLiteral("-copy"),
                           QStringLiteral("all"), QStringLiteral("-outfile"), work, photo});
        jpegtranMs.push_back(timer.nsecsElapsed() / 1e6);

        // What the engine adds for one photo: the plan from the original,
        // the header edits, the in-place orientation reset and the end check.
        timer.start();
        QFile original(photo);
        original.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        const CompletionPlan plan = planCompletion(original, 90, turner);
        CompletionNotes notes;
        const qint64 trailerSize = completeTurnedFile(work, plan, 90, turner, notes);
        resetOrientationInPlace(work);
        isCompleteJpeg(work, trailerSize);
        completeMs.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("completion_ms %.2f jpegtran_ms %.1f\n", median(completeMs), median(jpegtranMs));
    return 0;
}

/// Milliseconds of a run over `folder` (its photos upright, so nothing is
/// written), with the window's list of results filled from it or without.
double runMs(const QString &folder, bool withList)
{
    RunSession session;
    ResultsPanel list;
    if (withList)
        QObject::connect(&session, &RunSession::photoResult, &list, &ResultsPanel::add);
    QEventLoop loop;
    QObject::connect(&session, &RunSession::runFinished, &loop, &QEventLoop::quit);
    session.setFolder(folder);
    QElapsedTimer timer;
    timer.start();
    session.runFolder();
    loop.exec();
    if (withList)
        list.runEnded();
    QCoreApplication::processEvents(); // the rows still queued for the list
    return timer.nsecsElapsed() / 1e6;
}

/// The run with the list next to the run without, alternating, medians of nine.
int listCost(const QString &folder)
{
    std::vector<double> plain, listed;
    for (int round = 0; round < 9; ++round) {
        plain.push_back(runMs(folder, false));
        listed.push_back(runMs(folder, true));
    }
    std::printf("run_ms %.0f with_list_ms %.0f\n", median(plain), median(listed));
    return 0;
}

/// Milliseconds of the look through a chosen folder, median of five.
int lookCost(const QString &folder)
{
    std::vector<double> times;
    const std::atomic<bool> stop{false};
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        lookThrough(folder, photoNamePatterns(), RunOptions(), stop);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("look_ms %.0f\n", median(times));
    return 0;
}

/// Milliseconds the look for a photo upright already takes, a photo: the mean
/// of five rounds over the photos of `folder` (some with a thumbnail, some
/// without), for the quarter turn their value asks for, and for a half turn,
/// which has the image itself decoded wherever a thumbnail is.
int uprightCost(const QString &folder)
{
    useImageSketcher(sketchWithQt);
    const QStringList photos = QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    for (const int angle : {90, 180}) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < 5; ++round)
            for (const QString &name : photos)
                checkUpright(QDir(folder).filePath(name), Transform(angle));
        std::printf("upright_check_ms_%d %.2f\n", angle,
                    timer.nsecsElapsed() / 1e6 / (5 * qMax(1, photos.size())));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applyApplicationIdentity();
    QLoggingCategory::setFilterRules(QStringLiteral("tiltmend.debug=false"));
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("lines"))
        return outputLines();
    if (mode == QLatin1String("completion") && argc > 2)
        return completion(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("list") && argc > 2)
        return listCost(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("look") && argc > 2)
        return lookCost(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("upright") && argc > 2)
        return uprightCost(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: bench_inprocess lines | completion PHOTO | list FOLDER | look "
                         "FOLDER | upright FOLDER\n");
    return 2;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include "engine/turnoutcome.h"
#include "folders/foldermonitor.h"
#include "folders/folderrun.h"
#include "metadata/assessment.h"
#include "session/runlinesink.h"
#include "session/shownpath.h"

/// The words of a run, the same for both faces: what a photo's assessment and
/// turn come to, as lines for a RunLineSink.
class RunWords
{
    Q_DECLARE_TR_FUNCTIONS(Tiltmend)

public:
    explicit RunWords(RunLineSink &output) : sink(output) {}

    /// The folder that paths are shown relative to.
    void setFolder(const QString &folder) { currentFolder = folder; }
    /// The words of the console, which has no buttons or Preferences to point to.
    void setForConsole(bool console) { forConsole = console; }
    bool isForConsole() const { return forConsole; }
    /// A dry run's refusals are foreseen: "Would not be rotated" for "Not rotated".
    void setDryRun(bool dry) { dryRun = dry; }

    /// Writes a note; true when it is a failure (a photo not rotated).
    bool note(const TurnNote &note);
    /// Writes what an assessment found; returns what makes the photo upright
    /// (`fixMirrored`: a mirrored photo too, rather than reported). `failed` is
    /// set when the photo counts as not rotated.
    Transform assessment(const QString &filePath, const Assessment &assessment, bool fixMirrored,
                         bool progressDot, bool *failed);
    /// The rotation line (and its detailed line).
    void rotation(const QString &filePath, const Transform &transform, bool wouldBe);
    /// Says that a dry run's photo could not be taken back once turned; returns the words.
    QString wouldBeForGood(const QString &filePath);

    /// The last failure the words of an assessment told of.
    QString lastFailureText() const { return lastFailure; }
    /// Where a mirrored photo can be had turned: the preference, or the console's option.
    QString mirroredHint() const;
    /// What to do with a photo that looks upright already.
    QString looksUprightHint() const;
    /// How photos whose edges would be trimmed are left instead.
    QString trimHint() const;

private:
    void write(const RunLine &line);
    void detail(const QString &text, bool once = false);
    void failure(bool *failed, const QString &message);
    /// A line about a photo that is not rotated, in a dry run's words when it is one.
    void writeRefusal(const QString &message);
    /// Where the texts that ask the user to get in touch point to.
    QString feedbackHint() const;

    static QString mirroringText(int angle);

    RunLineSink &sink;
    QString currentFolder;
    QString lastFailure;
    QString perfectOptionLabel = tr("Require perfect metadata for rotation");
    bool forConsole = false;
    bool dryRun = false;
};

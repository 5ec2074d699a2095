// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/jpegtranverdict.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

/// Whether `line` is one of libjpeg's trace messages, which -v prints for
/// every marker read; warnings and errors are the lines that are not.
bool isTrace(const QString &line)
{
    static const QRegularExpression trace(
        QStringLiteral("^(Start of Image|End Of Image|Start Of Frame |Start Of Scan:|Component \\d|"
                       "Ss=|Define (Quantization|Huffman|Arithmetic) Table|Define Restart "
                       "Interval|JFIF |Adobe APP14 marker|Unknown APP(0|14) marker|"
                       "Miscellaneous marker|with \\d+ x \\d+ thumbnail|RST\\d|At marker 0x|"
                       "Unexpected marker|Smoothing not supported|Unrecognized component IDs|"
                       "(Obtained|Freed) (EMS|XMS) handle|(Opened|Closed) temporary file|"
                       "[\\d ]+$)"));
    return trace.match(line).hasMatch();
}

} // namespace

QString jpegtranWords(const QString &standardError)
{
    QStringList kept;
    bool inBanner = false;
    const QStringList lines = standardError.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        if (text.startsWith(QLatin1String("libjpeg-turbo version")))
            inBanner = true;
        // The banner's last line names the IJG version it emulates.
        if (inBanner) {
            if (text.startsWith(QLatin1String("Emulating")))
                inBanner = false;
            continue;
        }
        if (!text.isEmpty() && !isTrace(text))
            kept << text;
    }
    return kept.join(QLatin1Char('\n'));
}

JpegtranVerdict judgeJpegtran(QProcess::ExitStatus status, int exitCode,
                              const QString &standardError)
{
    JpegtranVerdict verdict;
    verdict.words = jpegtranWords(standardError);
    if (status == QProcess::CrashExit) {
        verdict.kind = JpegtranVerdict::Crashed;
    } else if (exitCode == 0) {
        verdict.kind = JpegtranVerdict::Turned;
    } else if (exitCode == 2) {
        // libjpeg goes on after these, filling what is missing with grey: the
        // file it writes is whole but no longer the photo.
        const bool damaged = verdict.words.contains(QLatin1String("Premature end of JPEG file")) ||
                             verdict.words.contains(QLatin1String("Corrupt JPEG data"));
        verdict.kind = damaged ? JpegtranVerdict::Incomplete : JpegtranVerdict::Warned;
    } else if (verdict.words.contains(QLatin1String("transformation is not perfect"))) {
        verdict.kind = JpegtranVerdict::Imperfect;
    } else if (verdict.words.contains(QLatin1String("out of disk space"))) {
        verdict.kind = JpegtranVerdict::DiskFull; // libjpeg's words for a failed write
    }
    return verdict;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One line of what a run says, as a value: where it goes, what kind of line
/// it is and its plain text. The window colours it by its kind; the console
/// prints its text.
struct RunLine
{
    enum class Pane
    {
        Main,     ///< what everyone reads
        Detailed, ///< the tools' words and the steps of each turn
    };
    enum class Kind
    {
        Plain,
        Turned,  ///< a photo turned, or that a dry run would turn
        Failure, ///< a photo not rotated, or another fault
        Notice,  ///< a warning or a notice
        Dot,     ///< a dot on the current line while a run looks (the window's only)
    };

    Pane pane = Pane::Main;
    Kind kind = Kind::Plain;
    QString text;       ///< plain text; a line feed breaks it
    QString strong;     ///< a part of `text` that stands out
    QString quiet;      ///< a part of `text` that stands back (a tool's error output)
    QString linked;     ///< a part of `text` that leads to `target` in the window
    QString target;     ///< an address such as resultsLink(…)
    bool ruled = false; ///< begins a section: a run, a summary, watching
    bool once = false;  ///< dropped when it repeats the last line of its pane

    static RunLine make(Pane pane, Kind kind, const QString &text)
    {
        RunLine line;
        line.pane = pane;
        line.kind = kind;
        line.text = text;
        return line;
    }
    static RunLine plain(const QString &text) { return make(Pane::Main, Kind::Plain, text); }
    static RunLine failure(const QString &text) { return make(Pane::Main, Kind::Failure, text); }
    static RunLine notice(const QString &text) { return make(Pane::Main, Kind::Notice, text); }
    static RunLine detail(const QString &text) { return make(Pane::Detailed, Kind::Plain, text); }
    RunLine &withStrong(const QString &part)
    {
        strong = part;
        return *this;
    }
    RunLine &withLink(const QString &part, const QString &address)
    {
        linked = part;
        target = address;
        return *this;
    }
    RunLine &ruledAbove()
    {
        ruled = true;
        return *this;
    }
    RunLine &onlyOnce(bool drop = true)
    {
        once = drop;
        return *this;
    }
};

inline bool operator==(const RunLine &a, const RunLine &b)
{
    return a.pane == b.pane && a.kind == b.kind && a.text == b.text && a.strong == b.strong &&
           a.quiet == b.quiet && a.linked == b.linked && a.ruled == b.ruled;
}

/// The window's address of the last run's results of `kind` ("problems",
/// "turned", "would-turn", or "all").
inline QString resultsLink(const char *kind)
{
    return QStringLiteral("tiltmend:results/") + QLatin1String(kind);
}

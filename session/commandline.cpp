// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "settings/settingskeys.h"

namespace {

// Keeps the command line as one table of options and derives two things from it: the option
// parser's setup and the roff manual page. setUpCommandLine() and manualPage() both walk
// commandLineEntries() in table order, so an entry added there reaches the parser and the page
// together. The table stores source texts, and translated() looks them up only when one of the two
// walks it, so a translator has to be installed before those calls to have an effect. The manual's
// other sections are fixed English text with their roff escapes typed by hand; just the option
// list passes through roff().
QString translated(const char *text)
{
    // The context has to equal the one in the QT_TRANSLATE_NOOP marks below; under another context
    // the lookup finds nothing and returns the source text.
    return QCoreApplication::translate("main", text);
}

/// Roff with its own characters escaped.
QString roff(QString text)
{
    // Backslashes go first: the hyphen step adds backslashes of its own, which a later backslash
    // step would escape again, turning "\-" into "\e-". In this order "--dry-run" becomes
    // "\-\-dry\-run". An escaped hyphen prints as the plain minus sign a shell expects, where a
    // bare one may be set as a typographic hyphen.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\e"))
        .replace(QLatin1Char('-'), QStringLiteral("\\-"));
    return text;
}

} // namespace

const QVector<CommandLineEntry> &commandLineEntries()
{
    // Built once, on the first call, so the returned reference stays valid while the program runs.
    // Each entry gives its names without dashes, the description, the value's name and whether it
    // is for the window only. An empty value name makes a plain switch. QT_TRANSLATE_NOOP only
    // marks the text for extraction and leaves it untranslated here.
    static const QVector<CommandLineEntry> entries{
        {{QStringLiteral("w"), QStringLiteral("watch")},
         QT_TRANSLATE_NOOP("main", "Keep watching directory and rotate all new files"),
         QString(),
         false},
        {{QStringLiteral("f"), QStringLiteral("force")},
         QT_TRANSLATE_NOOP("main", "Require perfect rotation"),
         QString(),
         false},
        {{QStringLiteral("t"), QStringLiteral("tutorial")},
         QT_TRANSLATE_NOOP("main", "Show tutorial at startup"),
         QString(),
         true},
        {{QStringLiteral("p"), QStringLiteral("pause")},
         QT_TRANSLATE_NOOP("main",
                           "Pause after completing (accepted for compatibility; it has no effect)"),
         QString(),
         true},
        {{QStringLiteral("c"), QStringLiteral("console")},
         QT_TRANSLATE_NOOP("main", "Run without a window, printing the output to the terminal"),
         QString(),
         true},
        {{QStringLiteral("dry-run")},
         QT_TRANSLATE_NOOP("main", "Only print out rotations"),
         QString(),
         false},
        {{QStringLiteral("j"), QStringLiteral("jobs")},
         QT_TRANSLATE_NOOP("main", "With --console: turn up to N photos at once"),
         QStringLiteral("N"),
         false},
        {{QStringLiteral("poll")},
         QT_TRANSLATE_NOOP("main", "With --console --watch: look for new photos every SECONDS "
                                   "instead of waiting for the system to tell of them"),
         QStringLiteral("SECONDS"),
         false},
        {{QStringLiteral("v"), QStringLiteral("verbose")},
         QT_TRANSLATE_NOOP("main", "With --console: detailed output to standard error"),
         QString(),
         false},
        {{QStringLiteral("open")},
         QT_TRANSLATE_NOOP("main", "Show the folder or photo in the window and rotate nothing "
                                   "(what opening it from a file manager does)"),
         QString(),
         true},
        {{QStringLiteral("fix-mirrored")},
         QT_TRANSLATE_NOOP("main", "With --console: also make mirrored photos upright "
                                   "(orientations 2, 4, 5 and 7)"),
         QString(),
         false},
        {{QStringLiteral("mark-upright")},
         QT_TRANSLATE_NOOP("main", "With --console: the PHOTOs given are upright already; set "
                                   "their orientation values to 1 without turning them"),
         QString(),
         false},
        {{QStringLiteral("turn-anyway")},
         QT_TRANSLATE_NOOP("main", "With --console: turn photos that look upright already (their "
                                   "thumbnail shows them turned since) as their orientation "
                                   "value says all the same"),
         QString(),
         false},
        {{QStringLiteral("keep-originals")},
         QT_TRANSLATE_NOOP("main", "With --console: keep each turned photo's original in the "
                                   "trash, so that the run can be taken back exactly"),
         QString(),
         false},
        {{QStringLiteral("runs")},
         QT_TRANSLATE_NOOP("main", "With --console: list the recent runs that changed photos, "
                                   "which --undo can take back"),
         QString(),
         false},
        {{QStringLiteral("undo-last")},
         QT_TRANSLATE_NOOP("main", "With --console: take back the most recent run that changed "
                                   "photos (with --dry-run: say what would be restored)"),
         QString(),
         false},
        {{QStringLiteral("undo")},
         QT_TRANSLATE_NOOP("main", "With --console: take back the run RUN (as --runs lists it)"),
         QStringLiteral("RUN"),
         false},
        {{QStringLiteral("summary-only")},
         QT_TRANSLATE_NOOP("main", "With --console: print only the photos that were not turned "
                                   "(one line each) and the summary"),
         QString(),
         false},
        {{QStringLiteral("version")},
         QT_TRANSLATE_NOOP("main", "Show the program's version and exit"),
         QString(),
         false},
    };
    return entries;
}

QString programDescription()
{
    return translated(QT_TRANSLATE_NOOP(
        "main", "Tiltmend turns JPEG photos the right way up without recompressing them."));
}

// Only declares options; the caller parses and acts on them. In console mode "help" is an ordinary
// option, and so is "version" in both modes, so QCommandLineParser::process() neither prints
// anything nor exits for them: the caller has to test isSet(). The results of addOption() are not
// looked at, and Qt rejects an option whose name is taken, so a table entry must not reuse "h" or
// "help".
void setUpCommandLine(QCommandLineParser &parser, bool forConsole)
{
    // The console's help opens with the description line itself (helpText()
    // would put it under the usage line).
    if (!forConsole)
        parser.setApplicationDescription(QCoreApplication::applicationName());
    // The console's help lists what the console takes: not Qt's window options
    // (--help-all), and not the options that only the window heeds, which it
    // still accepts.
    if (forConsole)
        parser.addOption(
            {{QStringLiteral("h"), QStringLiteral("help")},
             translated(QT_TRANSLATE_NOOP("main", "Displays help on commandline options."))});
    else
        parser.addHelpOption();
    // This only feeds the help text: the parser neither demands a positional argument nor limits
    // how many are given. The last argument is what the usage line shows.
    parser.addPositionalArgument(
        QStringLiteral("destination"),
        translated(QT_TRANSLATE_NOOP(
            "main", "The folder to rotate photos in, or photos and folders chosen together")),
        QStringLiteral("[FOLDER|PHOTO...]"));
    for (const CommandLineEntry &entry : commandLineEntries()) {
        QCommandLineOption option(entry.names, translated(entry.description), entry.valueName);
        // Hiding affects the help listing alone; the parser still accepts the option. For the
        // console this hides --tutorial, --pause, --console and --open, while the window's help
        // lists them.
        if (forConsole && entry.windowOnly)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // For the build, which installs the manual page made from the same entries.
    QCommandLineOption manual(QStringLiteral("manual-page"));
    // Hidden in both modes, and kept out of the table so that the manual page does not list it
    // either.
    manual.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(manual);
}

QString versionText()
{
    // Both values go in with a single arg() call, which fills the two places in one pass, so a
    // percent sign in the first could not be taken for a place marker.
    return QStringLiteral("%1 %2").arg(QLatin1String(SettingsKeys::application),
                                       QLatin1String(SettingsKeys::version));
}

QString manualPage()
{
    // The version text holds a space, so it stands in quotes; without them .TH would take it as
    // two arguments.
    QString page =
        QStringLiteral(".TH TILTMEND 1 \"\" \"%1\" \"User Commands\"\n").arg(versionText());
    // Tools that index manual pages read this line as the name, an escaped dash and the summary,
    // so it has to keep that shape.
    page += QStringLiteral(".SH NAME\ntiltmend \\- turn JPEG photos the right way up without "
                           "recompressing them\n");
    page += QStringLiteral(
        ".SH SYNOPSIS\n.B tiltmend\n[\\fIoptions\\fR] [\\fIFOLDER\\fR|\\fIPHOTO\\fR]\n");
    page += QStringLiteral(
        ".SH DESCRIPTION\nTiltmend reads the EXIF orientation of each photo, has "
        "\\fBjpegtran\\fR(1) turn the image data losslessly and resets the orientation to 1. "
        "Given a folder, it turns every photo below it; given a photo, that photo. Without "
        "\\fB\\-\\-console\\fR it shows its window; with it, it runs without one and prints "
        "what it does.\n");
    // Help is written out here because the table leaves it out. .BR alternates bold and roman,
    // which sets the quoted comma in roman between the two bold names.
    page += QStringLiteral(
        ".SH OPTIONS\n.TP\n.BR \\-h \", \" \\-\\-help\nShow the options and exit.\n");
    // For "j" and "jobs" with the value N, one pass gives a .TP line, then ".B \-j, \-\-jobs
    // \fIN\fR", then the description on its own line.
    for (const CommandLineEntry &entry : commandLineEntries()) {
        // One-letter names get one dash and longer ones two. The dashes are added before roff() so
        // that they are escaped with the rest.
        QStringList names;
        for (const QString &name : entry.names)
            names << roff(name.size() == 1 ? QStringLiteral("-") + name
                                           : QStringLiteral("--") + name);
        // .TP takes the single line after it as the tag and indents what follows, so names and
        // value must stay on one line.
        page += QStringLiteral(".TP\n.B %1").arg(names.join(QStringLiteral(", ")));
        // The value's name skips roff(), so it must hold no backslash or hyphen; N, SECONDS and
        // RUN hold none.
        if (!entry.valueName.isEmpty())
            page += QStringLiteral(" \\fI%1\\fR").arg(entry.valueName);
        // The leading newline ends the tag line. A description must not begin with a dot or an
        // apostrophe, which roff() leaves alone and roff would read as a request.
        page += QLatin1Char('\n') + roff(translated(entry.description)) + QLatin1Char('\n');
    }
    // These codes are typed by hand and have to follow any change to what the program returns. 130
    // and 143 are 128 plus the signal's number: 2 for SIGINT, 15 for SIGTERM.
    page += QStringLiteral(
        ".SH EXIT STATUS\n.TP\n0\nEvery photo that needed a turn was turned.\n.TP\n1\nSome "
        "photo was not rotated; the output says why.\n.TP\n2\nBad usage, or no display for "
        "the window.\n.TP\n130, 143\nStopped by SIGINT or SIGTERM before it came to every "
        "photo.\n");
    // Option names in this prose do not come from the table, so renaming an entry means changing
    // them here too.
    page += QStringLiteral(
        ".SH TAKING A RUN BACK\nEvery run that changes photos keeps a journal, written before "
        "each photo is replaced, so that a run ended at any moment can be taken back: "
        "\\fB\\-\\-runs\\fR lists the runs, \\fB\\-\\-undo\\-last\\fR or "
        "\\fB\\-\\-undo\\fR \\fIRUN\\fR takes one back (with \\fB\\-\\-dry\\-run\\fR: "
        "says what would be restored). A photo whose turn trims its edges keeps its original "
        "in the trash, so that it comes back exactly; \\fB\\-\\-keep\\-originals\\fR keeps "
        "the original of every turned photo there. A photo changed since the run is left as "
        "it is.\n");
    page += QStringLiteral(
        ".SH PHOTOS UPRIGHT ALREADY\nA photo whose image another program turned, leaving its "
        "orientation value and its EXIF thumbnail as they were, stands upright already: "
        "Tiltmend compares the image with its thumbnail and leaves such a photo as it is, and "
        "says so. \\fB\\-\\-mark\\-upright\\fR \\fIPHOTO\\fR sets its value to 1 (and turns its "
        "thumbnail to match); \\fB\\-\\-turn\\-anyway\\fR turns it by its value all the same. "
        "Without a thumbnail, or with one that is blank, tiny or of another shape, EXIF pixel "
        "dimensions that name the image sideways, or an XMP orientation of 1 that names no "
        "other frame, show it instead; with none of these, the value is followed. A photo "
        "Tiltmend set upright before whose old value was put back since is known by its image "
        "data, which the run's journal keeps a digest of, and left.\n");
    // .PP before and after sets the example command apart as a paragraph of its own.
    page += QStringLiteral(
        ".SH WATCHING AS A SERVICE\nThe package brings the systemd units "
        "\\fBtiltmend\\-watch@.service\\fR for a user and for the system, which watch the "
        "folder their instance names with \\fB\\-\\-console \\-\\-watch\\fR, for "
        "example:\n.PP\n.B systemctl \\-\\-user enable \\-\\-now "
        "tiltmend\\-watch@$(systemd\\-escape \\-\\-path ~/Pictures/Inbox)\n.PP\n"
        "\\fBsystemctl reload\\fR reads the settings again; a watched folder that goes away "
        "is waited for.\n");
    // The paths and the count of 100 are literal text, not read from the settings, and must be
    // kept in step by hand.
    page += QStringLiteral(".SH FILES\n.TP\n.I ~/.config/Korvello/Tiltmend.ini\nThe options.\n"
                           ".TP\n.I ~/.local/state/tiltmend/\nThe journals of the newest 100 "
                           "runs.\n.TP\n.I ~/.local/share/Trash/\nOriginals kept for an "
                           "undo (on another drive, its own trash).\n");
    page += QStringLiteral(".SH SEE ALSO\n.BR jpegtran (1),\n.BR exiv2 (1)\n");
    return page;
}

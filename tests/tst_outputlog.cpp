// SPDX-License-Identifier: GPL-3.0-or-later
// The main and detailed output panes.

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>

#include "console/console.h"
#include "support/probe.h"
#include "support/sessiontrace.h"
#include "support/testapp.h"
#include "ui/outputpanes.h"
#include "ui/runcontrols.h"
#include "ui/runlinehtml.h"
#include "ui/themecolours.h"
#include "ui/toggleswitch.h"

namespace {

// Checks the main window's two output panes: which messages reach them, how a run line becomes
// HTML, whether its colours can be read on light and dark palettes, when the view scrolls and how
// the font size changes. Most tests append to a fresh window from makeWindow and compare the text
// read back through mainOutput or detailedOutput. A slot ending in _data fills the table that the
// slot of the same name fetches, one row per call. The application palette outlives a window, so
// the two tests that change it keep the original and set it back.
struct Append
{
    QString message;
    // When true, the message is refused if it equals the last one the pane took.
    bool checkduplicate;
    // When true, the message joins the current line as literal text; otherwise it is read as rich
    // text and opens a new line.
    bool plain;
};

} // namespace
// QTest keeps its table cells as QVariant, so a type used in addColumn and QFETCH has to be
// declared here, at global scope, because the macro specialises a Qt template.
Q_DECLARE_METATYPE(QVector<Append>)
Q_DECLARE_METATYPE(RunLine)

class OutputLogTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected strings begin with a newline because an empty pane already holds one empty
    // paragraph and a line opens the next one.
    void duplicates_data()
    {
        QTest::addColumn<QVector<Append>>("appends");
        QTest::addColumn<QString>("shown");

        QTest::newRow("checked duplicate shown once")
            << QVector<Append>{{"a", true, false}, {"a", true, false}} << "\na";
        QTest::newRow("unchecked duplicate shown twice")
            << QVector<Append>{{"a", false, false}, {"a", false, false}} << "\na\na";
        // The third "a" is what matters: if refusing the second had cleared the remembered
        // message, the third would show and the result would be "\na\na".
        QTest::newRow("a refused duplicate keeps the last message")
            << QVector<Append>{{"a", true, false}, {"a", true, false}, {"a", true, false}} << "\na";
        // The dot becomes the last message, so the checked "a" is compared with ". " and passes.
        QTest::newRow("a plain dot lets the repeat through")
            << QVector<Append>{{"a", false, false}, {". ", false, true}, {"a", true, false}}
            << "\na. \na";
        QTest::newRow("dots stay on the line") << QVector<Append>{{"line", false, false},
                                                                  {". ", false, true},
                                                                  {". ", false, true},
                                                                  {". ", false, true}}
                                               << "\nline. . . ";
        // The tags of the first message are parsed away and leave "x"; the second keeps its three
        // characters "<b>" and follows on the same line.
        QTest::newRow("markup is rich text on lines, literal as plain text")
            << QVector<Append>{{"<b>x</b>", false, false}, {"<b>", false, true}} << "\nx<b>";
    }

    void duplicates()
    {
        QFETCH(QVector<Append>, appends);
        auto window = makeWindow();
        // One window takes the whole row, since the remembered message lives with it from one
        // append to the next.
        for (const Append &a : appends)
            window->appendOutput(a.message, a.checkduplicate, a.plain);
        QTEST(mainOutput(*window), "shown");
    }

    void runLinesAreColouredByTheirKind_data()
    {
        QTest::addColumn<RunLine>("line");
        QTest::addColumn<QString>("html");
        QTest::newRow("plain") << RunLine::plain("a\nb") << "a<br>b";
        // Without the escaping, "<b>" in a file name would start bold text and vanish from what
        // the user reads.
        QTest::newRow("failure, a name with markup kept literal")
            << RunLine::failure("Not rotated: <b>.jpg is read-only.")
            << "<span style='color:#000'>Not rotated: &lt;b&gt;.jpg is read-only.</span>";
        // The leading newline turns into a break inside the coloured span, and the strong part is
        // made bold where it occurs in the text.
        QTest::newRow("notice with its strong part")
            << RunLine::notice("\nHeading x.jpg").withStrong("Heading")
            << "<span style='color:#666'><br><b>Heading</b> x.jpg</span>";
        // The large size wraps just the arrow and its direction. The angle before it and the file
        // name after the break keep the normal size.
        QTest::newRow("a turn's arrow large")
            << RunLine::make(RunLine::Pane::Main, RunLine::Kind::Turned,
                             "\nRotating 90° \u293F CCW\nsub/a.jpg (dry run)")
            << "<span style='color:#393'><br>Rotating 90° <span style='font-size:4em;'>\u293F "
               "CCW</span><br>sub/a.jpg (dry run)</span>";
        QTest::newRow("a section") << RunLine::plain("Folder: x").ruledAbove() << "<hr>Folder: x";
        RunLine tool = RunLine::detail("said\nerr <1>");
        // The quiet part repeats the tail of the message. It is found there, escaped like the rest
        // and given its own colour, while "said" stays uncoloured.
        tool.quiet = "err <1>";
        QTest::newRow("a tool's error output dimmer")
            << tool << "said<br><span style='color:#333'>err &lt;1&gt;</span>";
    }

    void runLinesAreColouredByTheirKind()
    {
        QFETCH(RunLine, line);
        QTEST(runLineHtml(line), "html");
        // What the pane shows is the line's own text (a rule is a line of its own).
        auto window = makeWindow();
        window->appendOutput(runLineHtml(line));
        // A rule costs two more newlines than an ordinary line, so "Folder: x" reads back as
        // "\n\n\nFolder: x" while "a\nb" reads back as "\na\nb".
        QCOMPARE(mainOutput(*window), (line.ruled ? "\n\n\n" : "\n") + line.text);
    }

    // A row with whileOpen false opens the window on its palette. With whileOpen true the window
    // opens on "before" and changes to "palette" once the lines are there.
    void linesAreReadableOnThePalette_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("light");
        // A theme chosen while the window is open, after the lines were shown in `before`.
        QTest::addColumn<bool>("whileOpen");
        QTest::addColumn<QPalette>("before");
        const QPalette fusion = QStyleFactory::create("Fusion")->standardPalette();
        QTest::newRow("Fusion, light") << fusion << true << false << QPalette();
        // Window, text, base, alternate base, button, link: as the themes set them.
        const auto dark = [](const char *window, const char *text, const char *base,
                             const char *alternate, const char *button, const char *link) {
            // Roles not set below keep the values of a default palette.
            QPalette palette;
            palette.setColor(QPalette::Window, QColor(window));
            palette.setColor(QPalette::WindowText, QColor(text));
            palette.setColor(QPalette::Base, QColor(base));
            palette.setColor(QPalette::AlternateBase, QColor(alternate));
            palette.setColor(QPalette::Text, QColor(text));
            palette.setColor(QPalette::Button, QColor(button));
            palette.setColor(QPalette::ButtonText, QColor(text));
            palette.setColor(QPalette::Link, QColor(link));
            return palette;
        };
        // Breeze and Windows are named because they serve twice: as a palette to open with, and in
        // a row that changes theme while the window is open.
        const QPalette breeze =
            dark("#31363b", "#eff0f1", "#232629", "#31363b", "#31363b", "#1d99f3");
        const QPalette windows =
            dark("#1e1e1e", "#ffffff", "#2d2d2d", "#353535", "#2d2d2d", "#0078d4");
        QTest::newRow("Fusion, dark")
            << dark("#353535", "#ffffff", "#2a2a2a", "#424242", "#353535", "#2a82da") << false
            << false << QPalette();
        QTest::newRow("Breeze Dark") << breeze << false << false << QPalette();
        QTest::newRow("Windows, dark mode") << windows << false << false << QPalette();
        QTest::newRow("Windows, dark mode chosen while open") << windows << false << true << fusion;
        QTest::newRow("light again, chosen while open") << fusion << true << true << breeze;
    }

    void linesAreReadableOnThePalette()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        QFETCH(bool, whileOpen);
        QFETCH(QPalette, before);
        const QPalette original = QApplication::palette();
        // Set before the window exists, so that the panes are built under the palette the row
        // starts from.
        QApplication::setPalette(whileOpen ? before : palette);
        auto window = makeWindow();
        window->show();
        // Opens the detailed pane, which has to be laid out before its background can be grabbed
        // below.
        window->findChild<QAction *>("action_Detailed_output")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *panes = window->findChild<OutputPanes *>();
        RunLine quiet = RunLine::detail("said\nerr <1>");
        quiet.quiet = "err <1>";
        // Covers the kinds of line with their own colours, including the dimmer quiet part, in
        // both panes.
        for (const RunLine &line :
             {RunLine::plain("plain"), RunLine::failure("Not rotated: a.jpg is read-only."),
              RunLine::notice("A notice"), RunLine::detail("A detail"), quiet,
              RunLine::make(RunLine::Pane::Main, RunLine::Kind::Turned,
                            "\nRotating 90° \u293E CW\na.jpg")})
            panes->show(line);
        // A link takes its colour by a route of its own, so it is measured too.
        panes->show(RunLine::plain("To take it back: Undo this run")
                        .withLink("Undo this run", "tiltmend:undo"));
        // The lines are already in the documents here, so these rows pass only if a palette change
        // recolours existing text. The event loop runs once to deliver the change.
        if (whileOpen) {
            QApplication::setPalette(palette);
            QApplication::processEvents();
        }
        QStringList seen;
        for (const char *name : {"cmdLineOutput", "cmdLineOutput_2"}) {
            auto *pane = window->findChild<QTextEdit *>(name);
            // The background as it is painted, style sheet and all.
            const QImage painted = pane->viewport()->grab().toImage();
            // Sampled three pixels in from the bottom right corner, where short lines leave bare
            // background. The size is the image's own, so the point stays inside on a scaled
            // display.
            const QColor background = painted.pixelColor(painted.width() - 3, painted.height() - 3);
            // Goes through the text by fragment, a stretch with one character format, so that a
            // coloured part within a line is measured by itself.
            for (QTextBlock block = pane->document()->begin(); block.isValid();
                 block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    // A fragment without a foreground is drawn in the pane's text colour. Asking
                    // its format anyway would give the black of an empty brush and a wrong
                    // contrast on dark panes.
                    const QColor text = format.hasProperty(QTextFormat::ForegroundBrush)
                                            ? format.foreground().color()
                                            : pane->palette().color(QPalette::Text);
                    const double contrast = contrastRatio(text, background);
                    seen << text.name();
                    // Light panes keep their colours, the turn's green (3.5:1) among them.
                    if (!light || text.name() != "#339933")
                        QVERIFY2(contrast >= 4.5,
                                 qPrintable(QString("%1 on %2 in %3: %4:1, \"%5\"")
                                                .arg(text.name(), background.name(), name)
                                                .arg(contrast)
                                                .arg(it.fragment().text())));
                }
        }
        // A light palette must show the exact colours that runLineHtml writes, also after starting
        // on a dark one: lines lightened for Breeze have to return to them. QColor::name gives the
        // long form, so #393 is looked up as #339933.
        if (light)
            for (const char *kept : {"#339933", "#000000", "#666666", "#333333"})
                QVERIFY2(seen.contains(kept), kept);
        QApplication::setPalette(original);
    }

    void controlsKeepTheirStateThroughAThemeChange()
    {
        auto window = makeWindow();
        window->show();
        // Puts the stop button into its look for a running batch, which the theme change must
        // redraw and not reset.
        window->findChild<RunControls *>()->setRunGoing(true);
        const QPalette original = QApplication::palette();
        // This constructor derives the remaining roles from the button and window colours, and
        // dark ones give light text.
        QApplication::setPalette(QPalette(QColor("#353535"), QColor("#353535")));
        QApplication::processEvents();
        const QString look = child<QPushButton>(*window, "stopRotatingButton")->styleSheet();
        // The watch switch, off, has a dark groove in a dark theme, set before or after.
        QSlider *watch = child<QSlider>(*window, "horizontalSlider");
        const QString grooveChosen = watch->styleSheet();
        auto *toggle = watch->findChild<ToggleSwitch *>();
        // Going on and off again restyles the groove through the switch itself, which must end in
        // the same style sheet as the theme change produced.
        toggle->setOn(true);
        toggle->setOn(false);
        const QString grooveSet = watch->styleSheet();
        // Restored ahead of the checks, because a failing QVERIFY2 returns at once and would leave
        // the dark palette to later tests.
        QApplication::setPalette(original);
        QVERIFY2(look.contains("#f2b8b5"), qPrintable(look));
        QVERIFY2(!grooveChosen.contains("#c4c4c4") && grooveChosen.contains("#636363"),
                 qPrintable(grooveChosen));
        QCOMPARE(grooveSet, grooveChosen);
    }

    void panesKeepSeparateLastMessages()
    {
        auto window = makeWindow();
        window->appendOutput("same", true);
        // With one remembered message for both panes this append would be refused and the detailed
        // count below would be 0.
        window->appendOutputDetailed("same", true);
        window->appendOutputDetailed("same", true);
        // Still refused: what went to the detailed pane in between has not replaced the main
        // pane's last message.
        window->appendOutput("same", true);
        QCOMPARE(occurrences(mainOutput(*window), "same"), 1);
        QCOMPARE(occurrences(detailedOutput(*window), "same"), 1);
        window->appendOutputDetailed("same", false);
        QCOMPARE(occurrences(detailedOutput(*window), "same"), 2);
    }

    void eachLineIsItsOwnParagraph()
    {
        auto window = makeWindow();
        window->appendOutput("<span style='color:#393'>green</span>");
        auto *pane = child<QTextBrowser>(*window, "cmdLineOutput");
        // Two blocks: the empty one a new document starts with, and the line.
        QCOMPARE(pane->document()->blockCount(), 2);
        QCOMPARE(pane->document()->lastBlock().text(), QStringLiteral("green"));
        // The message is remembered as it was passed in, markup included, and not as the text on
        // show. The duplicate check therefore compares HTML with HTML.
        QCOMPARE(TiltmendProbe::lastOutputMessage(*window),
                 QStringLiteral("<span style='color:#393'>green</span>"));
    }

    void scrollFollowsOnlyAViewAtTheEnd_data()
    {
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("detailed");
        QTest::newRow("line") << false << false;
        QTest::newRow("plain text") << true << false;
        QTest::newRow("detailed") << false << true;
    }

    void scrollFollowsOnlyAViewAtTheEnd()
    {
        QFETCH(bool, plain);
        QFETCH(bool, detailed);
        auto window = makeWindow();
        // A fixed size, small enough for the 200 lines below to overflow it.
        window->resize(1100, 700);
        window->show();
        child<QAction>(*window, "action_Detailed_output")->trigger();
        QTextEdit *pane = child<QTextEdit>(*window, detailed ? "cmdLineOutput_2" : "cmdLineOutput");
        // Appends to the pane under test in the row's way; "plain" has no meaning for the detailed
        // pane.
        const auto append = [&](const QString &text) {
            if (detailed)
                window->appendOutputDetailed(text, false);
            else
                window->appendOutput(text, false, plain);
        };
        // Fills both panes whatever the row, so the pane under test has a scroll range. The comma
        // makes the two calls one loop body.
        for (int i = 0; i < 200; ++i)
            window->appendOutput(QString("line %1").arg(i)),
                window->appendOutputDetailed(QString("line %1").arg(i), false);
        QScrollBar *bar = pane->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // As rich text this adds three lines at once, so a view that moved down by a single line
        // would stop short of the end.
        append("more<br>and more<br>and more");
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());

        // A click into the pane puts its cursor there; the view still follows
        // new lines while it is at the end.
        QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        // The click left the text cursor up in the view. Scrolling that followed the cursor
        // instead of the end would now stay behind during the 50 appends.
        bar->setValue(bar->maximum());
        for (int i = 0; i < 50; ++i)
            append(QString("after a click %1<br>and more").arg(i));
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), bar->maximum());

        // Far from the end, as for someone reading back: new text must leave the position alone.
        bar->setValue(10);
        const int maximumBefore = bar->maximum();
        append("more<br>and more<br>and more");
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 10);
        // Shows that the text did arrive below. Plain text joins the last line and may not make
        // the document taller, so that row is let off.
        QVERIFY(plain || bar->maximum() > maximumBefore);
    }

    void consoleShowsTheArrowsOnlyWhereItsFontHasThem_data()
    {
        QTest::addColumn<bool>("fontHasThem");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a font with the arrows") << true << "Rotating 90° \u293E CW";
        // The arrow goes together with one space, leaving a single space between the angle and the
        // direction.
        QTest::newRow("a font without them") << false << "Rotating 90° CW";
    }

    void consoleShowsTheArrowsOnlyWhereItsFontHasThem()
    {
        QFETCH(bool, fontHasThem);
        SessionTrace trace;
        trace.session.words().rotation("photo.jpg", Transform(90), false);
        // value(0) gives an empty string when no line matches, so the comparison fails instead of
        // reading past the list.
        const QString line = trace.mainOutput().split('\n').filter("Rotating").value(0);
        // The predicate stands in for asking a real font, so the result does not depend on the
        // fonts installed.
        QTEST(withArrowsShown(line, [&](QChar) { return fontHasThem; }), "shown");
    }

    void fontSizeActionsZoomBothPanes()
    {
        auto window = makeWindow();
        QTextEdit *mainPane = child<QTextEdit>(*window, "cmdLineOutput");
        QTextEdit *detailPane = child<QTextEdit>(*window, "cmdLineOutput_2");
        const qreal mainSize = mainPane->font().pointSizeF();
        const qreal detailSize = detailPane->font().pointSizeF();
        child<QAction>(*window, "actionIncrease_font_size")->trigger();
        QCOMPARE(mainPane->font().pointSizeF(), mainSize + 1);
        QCOMPARE(detailPane->font().pointSizeF(), detailSize + 1);
        child<QAction>(*window, "actionDecrease_font_size")->trigger();
        child<QAction>(*window, "actionDecrease_font_size")->trigger();
        // One step up and two down end one point below the start: 10 would go to 11, 10 and then
        // 9.
        QCOMPARE(mainPane->font().pointSizeF(), mainSize - 1);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output is included after it.
TILTMEND_TEST_MAIN(OutputLogTest)
#include "tst_outputlog.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user meets first: help that comes into view, words for this
// platform, dialogs that show their texts whole, and a clear line for a folder
// that is gone.

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QUrl>

#include "settings/settingskeys.h"
#include "support/photobuilder.h"
#include "support/testapp.h"

namespace {

/// Whether the last "Tiltmend aims to provide" of the main output lies inside its viewport.
bool helpInView(Tiltmend &window)
{
    // Searches backwards from the end, as the help can stand in the output more than once and the
    // last one counts. cursorRect() is in viewport coordinates, so it can be compared with the
    // viewport's own rectangle without adding the scroll position.
    auto *pane = child<QTextEdit>(window, "cmdLineOutput");
    QTextCursor found =
        pane->document()->find(QStringLiteral("Tiltmend aims to provide"),
                               pane->document()->characterCount(), QTextDocument::FindBackward);
    // A null cursor means that the text is not there at all, which also counts as out of view.
    if (found.isNull())
        return false;
    return pane->viewport()->rect().contains(pane->cursorRect(found));
}

} // namespace

// Works through the window's own actions, buttons and lists, and reads the result from the main
// output or from the laid-out widgets. Tests that measure positions or sizes first show the window
// or dialog and wait until it is exposed, because the layout is not settled before that.
class GuidanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void helpLeadsToTheUserGuide()
    {
        auto window = makeWindow();
        child<QAction>(*window, "actionHelp")->trigger();
        QVERIFY2(mainOutput(*window).contains("The user guide (opens in your browser)"),
                 qPrintable(mainOutput(*window)));
        // The plain text holds just the words of the link; its address is found in the HTML alone.
        const QString html = child<QTextEdit>(*window, "cmdLineOutput")->toHtml();
        const QRegularExpression link("href=\"(file:[^\"]*guide/index.html)\"");
        const QRegularExpressionMatch found = link.match(html);
        QVERIFY2(found.hasMatch(), qPrintable(html));
        // Turns the address back into a path, so the test can open the guide and see that the link
        // leads to a real file with the expected chapter.
        const QString guide = QUrl(found.captured(1)).toLocalFile();
        QVERIFY2(readFile(guide).contains("<h2 id=\"undo\">Taking a run back, and the trash</h2>"),
                 qPrintable(guide));
    }

    void helpComesIntoViewEveryTime()
    {
        auto window = makeWindow();
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *pane = child<QTextEdit>(*window, "cmdLineOutput");
        QAction *help = child<QAction>(*window, "actionHelp");
        // Adds far more lines than a window 700 pixels high can show, so the top and the end are
        // never in view together.
        const auto fill = [&] {
            for (int i = 0; i < 150; ++i)
                window->appendOutput(QStringLiteral("line %1").arg(i));
        };
        // Checks that the help is out of view after scrolling. Without this, a later check could
        // pass although the action had moved nothing.
        const auto scrollTo = [&](int value) {
            pane->verticalScrollBar()->setValue(value);
            QVERIFY(!helpInView(*window));
        };

        fill();
        scrollTo(0); // the user reads the top while the help is added at the end
        help->trigger();
        QVERIFY(helpInView(*window));
        scrollTo(0); // shown before and still the last thing in the output
        help->trigger();
        // The help is still the last text, so it is scrolled to and not added again. Once other
        // lines follow it, as below, asking again adds a second copy.
        QCOMPARE(occurrences(mainOutput(*window), "Tiltmend aims to provide"), 1);
        QVERIFY(helpInView(*window));
        fill();
        scrollTo(pane->verticalScrollBar()->maximum());
        help->trigger();
        QCOMPARE(occurrences(mainOutput(*window), "Tiltmend aims to provide"), 2);
        QVERIFY(helpInView(*window));
    }

    void textsNameThisPlatform()
    {
        auto window = makeWindow(false, true);
        auto *prefs = window->findChild<QDialog *>("Preferences");
        const QStringList texts{
            mainOutput(*window), // the first-use introduction
            child<QLabel>(*window, "closeAppAfterRotatingFinishesLabel")->text(),
            child<QPushButton>(*window, "openSingleFolder")->toolTip(),
            child<QCheckBox>(*prefs, "closeAppAfterContextMenuRotate")->text(),
        };
        for (const QString &text : texts) {
#ifdef Q_OS_WIN
            QVERIFY2(text.contains("Windows") || text.contains("File Explorer"), qPrintable(text));
#else
            // Two checks are needed: an empty text would pass the first, which looks for words of
            // another platform, but not the second, which wants this platform's word.
            QVERIFY2(!text.contains("Windows") && !text.contains("Explorer") &&
                         !text.contains("Start menu"),
                     qPrintable(text));
            QVERIFY2(text.contains("file manager"), qPrintable(text));
#endif
        }
    }

    void preferencesShowEveryTextWhole()
    {
        auto window = makeWindow();
        auto *prefs = window->findChild<QDialog *>("Preferences");
        prefs->show();
        QVERIFY(QTest::qWaitForWindowExposed(prefs));
        QWidget *viewport = child<QScrollArea>(*prefs, "scrollArea")->viewport();
        // Counts the texts that were really measured, so that the test fails if a renamed or
        // hidden page leaves the loop with next to nothing to check.
        int checked = 0;
        for (QWidget *widget : prefs->findChildren<QWidget *>()) {
            auto *label = qobject_cast<QLabel *>(widget);
            auto *box = qobject_cast<QCheckBox *>(widget);
            if ((!label && !box) || !widget->isVisible())
                continue;
            ++checked;
            const QString name = widget->objectName();
            // A wrapped label may be narrower than its hint and still show everything, as long as
            // it is high enough for its width. Other labels and check boxes stay on one line and
            // need their full width.
            if (label && label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                         qPrintable(name));
            else
                QVERIFY2(widget->width() >= widget->sizeHint().width(), qPrintable(name));
            // Below the fold scrolls into view; cut at the side it never shows.
            if (viewport->isAncestorOf(widget)) {
                // Positions are taken relative to the viewport, and just the sideways one is
                // checked. Widgets outside the scroll area are left out, as they have no place in
                // it.
                const int left = widget->mapTo(viewport, QPoint()).x();
                QVERIFY2(left >= 0 && left + widget->width() <= viewport->width(),
                         qPrintable(name));
            }
        }
        QVERIFY(checked >= 6);
    }

    void vanishedFolderGetsALineAndNoRun_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("chosen, then removed before the run") << "run";
        QTest::newRow("picked from the recent list") << "recent";
        QTest::newRow("given at start-up") << "startup";
    }

    void vanishedFolderGetsALineAndNoRun()
    {
        QFETCH(QString, how);
        QTemporaryDir parent;
        // Converted here because the expected message quotes the path as the system writes it.
        const QString gone = QDir::toNativeSeparators(parent.filePath("gone"));
        QVERIFY(QDir().mkpath(gone));
        std::unique_ptr<Tiltmend> window;
        if (how == "startup") {
            // Removed before the window exists, so the path given at the start is already dead
            // when the window first meets it.
            QVERIFY(QDir(gone).removeRecursively());
            window = makeWindow(false, false, gone);
        } else if (how == "recent") {
            QVERIFY(QDir(gone).removeRecursively());
            OptionsStore().setValue(SettingsKeys::recentFolderList, QStringList{gone});
            window = makeWindow();
            // Entry 0 is the blank one, so the single stored folder is at 1.
            child<QComboBox>(*window, "directoryComboBox")->setCurrentIndex(1);
        } else {
#ifdef Q_OS_WIN
            QSKIP("Windows keeps a folder that the window watches until it lets go of it");
#endif
            window = makeWindow();
            window->setCurrentFolder(gone);
            // The folder was there when it was chosen, so the button is on. The click has to find
            // out for itself that the folder is gone.
            QVERIFY(QDir(gone).removeRecursively());
            child<QPushButton>(*window, "rotateNowButton")->click();
        }
        const QString output = mainOutput(*window);
        // Exactly once: choosing the folder and trying to run on it must not both report the same
        // loss.
        QCOMPARE(
            occurrences(
                output,
                QString("Folder %1 does not exist (any more); nothing was rotated.").arg(gone)),
            1);
        // A run over nothing would also leave the photos alone, but these lines would show that
        // one was started.
        QVERIFY2(!output.contains("Scanning folder contents") && !output.contains("out of 0"),
                 qPrintable(output));
        QVERIFY(!child<QPushButton>(*window, "rotateNowButton")->isEnabled());
    }
};

TILTMEND_TEST_MAIN(GuidanceTest)
#include "tst_guidance.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: within the screen it opens on, whatever size was
// stored or is the default, at any scaling.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTranslator>

#include "session/translations.h"
#include "settings/settingskeys.h"
#include "support/testapp.h"
#include "ui/startup.h"

namespace {

/// The controls of `top` a user cannot reach (outside it, and not in a part
/// that scrolls) or whose text is cut, each with its place.
QStringList cutOrOutOfReach(QWidget &top)
{
    // An empty list means nothing was found. At most one finding is noted for a widget, as the
    // checks below exclude one another.
    QStringList found;
    const QList<QWidget *> widgets = top.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (!widget->isVisibleTo(&top) || !(label || qobject_cast<QAbstractButton *>(widget) ||
                                            qobject_cast<QComboBox *>(widget)))
            continue;
        const QString name =
            widget->objectName() + " \"" +
            (label ? label->text().left(40) : widget->property("text").toString()) + "\"";
        const QRect place(widget->mapTo(&top, QPoint()), widget->size());
        // Being inside a QScrollArea excuses only a place outside the edges; the checks for cut
        // text still apply to such a widget.
        bool scrolls = false;
        for (QWidget *up = widget->parentWidget(); up && up != &top; up = up->parentWidget())
            scrolls = scrolls || qobject_cast<QScrollArea *>(up);
        // A wrapping label is judged by the height its text needs at its present width, other text
        // by the width of its minimum size hint. Labels that show a picture are exempt from the
        // width check.
        if (!scrolls && !top.rect().contains(place))
            found << QString("%1 lies outside at %2,%3")
                         .arg(name)
                         .arg(place.right())
                         .arg(place.bottom());
        else if (label && label->wordWrap() &&
                 label->heightForWidth(label->width()) > label->height())
            found << QString("%1 is cut: %2 of %3 px tall")
                         .arg(name)
                         .arg(label->height())
                         .arg(label->heightForWidth(label->width()));
        else if ((!label || (!label->wordWrap() && label->pixmap(Qt::ReturnByValue).isNull())) &&
                 widget->width() < widget->minimumSizeHint().width())
            found << QString("%1 is cut: %2 of %3 px wide")
                         .arg(name)
                         .arg(widget->width())
                         .arg(widget->minimumSizeHint().width());
    }
    return found;
}

} // namespace

// Checks the geometry arithmetic alone, then real windows and dialogs on the screen the tests run
// on, and whether labels and buttons stay whole at small sizes. Where a stored place matters,
// restoreWindowLayout() is called before the window is shown.
class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so a geometry stored by one row cannot place the window of
    // the next.
    void init() { clearStores(); }

    void fittedGeometry_data()
    {
        // The test passes frame margins of 8, 31, 8 and 8 (left, top, right, bottom). In the first
        // row the frame must end at 688, so the window's bottom may be at 680, and a height of 600
        // puts its top at 80.
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        // 1920x1080 at 150 %: 1280x720 device-independent pixels, taskbar 32 high.
        QTest::newRow("default, above the taskbar")
            << QRect(100, 100, 1024, 600) << QRect(0, 0, 1280, 688) << QRect(100, 80, 1024, 600);
        QTest::newRow("fits as it is")
            << QRect(100, 100, 1024, 600) << QRect(0, 0, 1440, 860) << QRect(100, 100, 1024, 600);
        // 1600x1000 at 150 %: the default runs off the right and the bottom.
        QTest::newRow("moved in") << QRect(100, 100, 1024, 600) << QRect(0, 0, 1067, 635)
                                  << QRect(35, 31, 1024, 596);
        // The frame takes 16 of the width and 39 of the height: 1280 - 16 = 1264 and 688 - 39 =
        // 649, placed at the margins' corner 8,31.
        QTest::newRow("too large: as large as fits")
            << QRect(0, 0, 2000, 1400) << QRect(0, 0, 1280, 688) << QRect(8, 31, 1264, 649);
        QTest::newRow("second screen to the left")
            << QRect(-1500, 50, 800, 600) << QRect(-1280, 0, 1280, 1000)
            << QRect(-1272, 50, 800, 600);
    }

    void fittedGeometry()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        // The leading :: picks the program's function; without it the name would mean this slot.
        QTEST(::fittedGeometry(wanted, available, QMargins(8, 31, 8, 8)), "fitted");
    }

    void windowOpensWithinItsScreen_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::newRow("default") << QRect();
        QTest::newRow("stored on a larger screen") << QRect(900, 700, 1800, 1000);
    }

    void windowOpensWithinItsScreen()
    {
        QFETCH(QRect, stored);
        // An invalid rectangle stands for nothing stored. Otherwise a window that is not shown
        // serves only to encode the geometry in the form saveGeometry() gives.
        if (stored.isValid()) {
            auto other = makeWindow();
            other->setGeometry(stored);
            WindowStore().setValue(SettingsKeys::windowGeometry, other->saveGeometry());
        }
        auto window = makeWindow();
        restoreWindowLayout(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QString where;
        QVERIFY2(liesWithinItsScreen(*window, &where), qPrintable(where));
    }

    void savedGeometryRoundTrips()
    {
        // Closed where it stood, it opens there again, start after start.
        QRect placed;
        // Three starts, so that a window that creeps by the width of its frame at each restore is
        // noticed. The loop stores nothing itself; the later starts depend on what closing left.
        for (int start = 0; start < 3; ++start) {
            auto window = makeWindow();
            restoreWindowLayout(*window);
            if (start == 0)
                window->setGeometry(8, 70, 784, 480);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            if (start == 0)
                placed = window->geometry();
            QCOMPARE(window->geometry(), placed);
            QVERIFY(window->close());
        }
    }

    void everythingIsWholeOnASmallScreen_data()
    {
        // What the screen leaves a window, frame and task bar taken off, in the
        // screen's own points.
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QString>("language");
        // Integer arithmetic, so the multiplication has to come first: 1366 * 2 / 3 is 910 and 768
        // * 2 / 3 is 512, which leaves 894x441. The 125 % row gives 1008x505 in the same way.
        const QSize at150(1366 * 2 / 3 - 16, 768 * 2 / 3 - 32 - 39);
        QTest::newRow("1366x768 at 150 %") << at150 << QString();
        QTest::newRow("1280x720 at 125 %")
            << QSize(1280 * 4 / 5 - 16, 720 * 4 / 5 - 32 - 39) << QString();
        // The longest words among the languages.
        QTest::newRow("1366x768 at 150 %, German") << at150 << QString("de_DE");
        QTest::newRow("1366x768 at 150 %, French") << at150 << QString("fr_FR");
    }

    void everythingIsWholeOnASmallScreen()
    {
        QFETCH(QSize, room);
        QFETCH(QString, language);
        if (!language.isEmpty())
            installTranslations(QLocale(language));
        // Runs on a failed check as well, since QVERIFY returns from the slot; otherwise the later
        // tests would run in the row's language. The translators are removed from the application
        // before they are deleted.
        const auto english = qScopeGuard([] {
            for (QTranslator *translator : qApp->findChildren<QTranslator *>())
                QCoreApplication::removeTranslator(translator);
            qDeleteAll(qApp->findChildren<QTranslator *>());
        });
        auto window = makeWindow();
        // As the window keeps to a screen that small (fitToScreen).
        window->setMinimumSize(window->minimumSize().boundedTo(room));
        window->resize(room);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Shows that the window accepted the small size; if it had grown, the search below would
        // prove nothing.
        QCOMPARE(window->size(), room);
        QStringList found = cutOrOutOfReach(*window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
        for (const char *action : {"actionPreferences", "actionAbout"}) {
            child<QAction>(*window, action)->trigger();
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // The dialog is only made smaller, not larger, and the wait of 0 ms lets the event
            // loop apply the new layout before it is measured.
            dialog->resize(dialog->size().boundedTo(room));
            QTest::qWait(0);
            found = cutOrOutOfReach(*dialog);
            QVERIFY2(found.isEmpty(), qPrintable(action + (": " + found.join('\n'))));
            dialog->close();
        }
    }

    void dialogsOpenWithinTheScreen()
    {
        auto window = makeWindow();
        // Spans the available width and ends 100 points above the bottom of the available area, a
        // large parent for the dialogs to open over.
        window->setGeometry(window->screen()->availableGeometry().adjusted(0, 0, 0, -100));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (const char *action : {"actionPreferences", "actionAbout"}) {
            child<QAction>(*window, action)->trigger();
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QString where;
            QVERIFY2(liesWithinItsScreen(*dialog, &where), qPrintable(action + (" " + where)));
            dialog->close();
        }
    }
};

TILTMEND_TEST_MAIN(PlacementTest)
#include "tst_placement.moc"

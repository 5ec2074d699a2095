// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: within the screen it opens on, whatever size was
// stored or is the default, at any scaling.

#include <QAction>
#include <QApplication>
#include <QScreen>

#include "settings/settingskeys.h"
#include "support/testapp.h"
#include "ui/startup.h"

class PlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void fittedGeometry_data()
    {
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

    void dialogsOpenWithinTheScreen()
    {
        auto window = makeWindow();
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Quitting while a run goes: the user is asked, the run ends after the photo
// in hand with nothing left half done, and the window's layout is stored.

#include <algorithm>
#include <csignal>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "settings/settingskeys.h"
#include "support/consoleprogram.h"
#include "support/phototree.h"
#include "support/testapp.h"

// Ends runs over sixty sideways photos midway: in one test through the window's own question, in
// the other by a signal to a separate process. Each test waits until at least one photo is turned
// before it interrupts, so it is a going run that ends. The proof is then taken from the folder,
// where fewer photos than sixty may be turned and no file but the photos may lie. The stores are
// cleared before each test, so the window layout found afterwards was stored by that test.
class QuittingTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { clearStores(); }

    void quittingDuringARunAsksFirst_data()
    {
        QTest::addColumn<bool>("byQuit"); // Ctrl+Q, or closing the window
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ctrl+Q, stop and quit") << true << true;
        QTest::newRow("window closed, stop and quit") << false << true;
        QTest::newRow("Ctrl+Q, go on") << true << false;
    }

    void quittingDuringARunAsksFirst()
    {
        QFETCH(bool, byQuit);
        QFETCH(bool, yes);
        constexpr int photos = 60;
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        for (int i = 0; i < photos; ++i)
            tree.add(QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 6);
        auto window = makeWindow();
        window->show();
        window->setCurrentFolder(dir.path());
        QString asked;
        // Set up before the run starts, since from then on the test function sits in ended.wait()
        // and only the event loop can answer the box.
        doWhen(
            window.get(),
            [] {
                // The cast gives null both for no modal widget and for one of another type, so the
                // answer waits for a message box.
                return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
            },
            [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                asked = box->text();
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
        // Three turned photos of sixty show that the run is going and leave plenty for it to skip.
        doWhen(
            window.get(), [&] { return window->rotatedCount() >= 3; },
            [&] {
                if (byQuit)
                    child<QAction>(*window, "actionQuit")->trigger();
                else
                    window->close();
            });
        QSignalSpy ended(window.get(), &Tiltmend::runEnded);
        window->rotateFilesInCurrentDirectory();
        QVERIFY(ended.wait(60000));
        if (yes)
            QTRY_VERIFY(!window->isVisible()); // closed once the run has ended

        // Only the two ends are compared, as the words in the parentheses depend on how far the
        // run has come.
        QVERIFY2(asked.startsWith("A run is in progress (") &&
                     asked.endsWith("Stop after this photo and quit?"),
                 qPrintable(asked));
        // After "No" the run must reach all sixty photos; the checks below hold only for an
        // interrupted one.
        if (!yes) {
            QVERIFY(window->isVisible());
            QCOMPARE(window->rotatedCount(), photos);
            return;
        }
        QVERIFY2(window->rotatedCount() < photos, qPrintable(mainOutput(*window)));
        QVERIFY(mainOutput(*window).contains("Rotating interrupted."));
        // Nothing half done: every photo turned or as it was, no work file left.
        int turned = 0;
        // Without QDir::Hidden a leftover work file with a leading dot would not be listed.
        for (const QString &name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            QVERIFY2(name.endsWith(".jpg") && !name.startsWith('.'), qPrintable(name));
            turned += orientationOf(dir.filePath(name)) == 1 ? 1 : 0;
        }
        QCOMPARE(turned, window->rotatedCount());
        QVERIFY(!WindowStore().value(SettingsKeys::windowGeometry).toByteArray().isEmpty());
    }

    void sigtermEndsTheWindowsRunAfterThePhotoInHand()
    {
#ifndef Q_OS_UNIX
        QSKIP("no SIGTERM there");
#else
        constexpr int photos = 60;
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        QStringList paths;
        for (int i = 0; i < photos; ++i)
            paths << tree.add(QString("p%1.jpg").arg(i, 2, 10, QChar('0')), 6);
        // A process of its own, because the signal would otherwise end the test program too.
        ConsoleProgram program{TILTMEND_EXE};
        QProcessEnvironment offscreen;
        offscreen.insert("QT_QPA_PLATFORM", "offscreen");
        auto window = program.start({dir.path()}, QString(), offscreen);
        // Counted from the files, as the other process's own count is out of reach.
        const auto turned = [&] {
            return int(std::count_if(paths.begin(), paths.end(),
                                     [](const QString &path) { return orientationOf(path) == 1; }));
        };
        QTRY_VERIFY_WITH_TIMEOUT(turned() > 0, 20000);
        ::kill(pid_t(window->processId()), SIGTERM);
        QVERIFY2(window->waitForFinished(15000), "the window went on after SIGTERM");
        QVERIFY(turned() < photos);
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // Sixty photos must give sixty names: a leftover makes 61, a lost photo 59.
        QCOMPARE(names.size(), photos); // no work file left beside them
        for (const QString &name : names)
            QVERIFY2(!name.startsWith('.'), qPrintable(name));
#endif
    }
};

TILTMEND_TEST_MAIN(QuittingTest)
#include "tst_quitting.moc"

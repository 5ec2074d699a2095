// SPDX-License-Identifier: GPL-3.0-or-later
// The list of a run's results: a row a photo, the problems first, filtered by
// kind, and a click that previews the photo.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include "engine/runjournal.h"
#include "support/photobuilder.h"
#include "support/phototree.h"
#include "support/probe.h"
#include "support/testapp.h"
#include "support/uprightscenes.h"
#include "ui/resultsfilter.h"
#include "ui/resultsmodel.h"
#include "ui/resultspanel.h"

namespace {

/// The rows the list shows: the photo's name and what happened.
QStringList rowsOf(QTreeView *view)
{
    // Read through the view's own model, so the rows come as filtered and sorted at this moment,
    // in the form "a-six.jpg: turned".
    QStringList rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << view->model()->index(row, ResultsModel::Photo).data().toString() + ": " +
                    view->model()->index(row, ResultsModel::What).data().toString();
    return rows;
}

/// Acts on the row of `name` with the action of its menu named `action`;
/// false when the menu has none of that name.
bool actOnRow(ResultsPanel &panel, QTreeView *view, const QString &name, const QString &action)
{
    // A regular expression has to match the whole row here, hence the ": .*" for the words after
    // the name; escaping keeps the dot in the name literal. The row must be shown under the
    // current filter, since without a match the row is -1 and the index invalid.
    const int row =
        rowsOf(view).indexOf(QRegularExpression(QRegularExpression::escape(name) + ": .*"));
    QMenu *menu = panel.rowMenu(view->model()->index(row, 0));
    const QList<QAction *> items = menu->actions();
    // The mnemonic's "&" is taken out, so callers name an action by the words the user reads.
    const auto item = std::find_if(items.begin(), items.end(),
                                   [&](QAction *a) { return a->text().remove('&') == action; });
    const bool found = item != items.end();
    if (found)
        (*item)->trigger();
    // The menu belongs to the caller of rowMenu(). It goes only after the trigger, which still
    // needs the action.
    delete menu;
    return found;
}

} // namespace

// Tests the list at two levels: whole windows that run over a temporary folder and are read
// through rowsOf() and actOnRow(), and the panel, model and filter alone, fed with made-up
// results. The window tests set the filter box anew after a run before they look for rows that are
// no problems, because a run can leave it on the problems only.
class ResultsTest : public QObject
{
    Q_OBJECT

private slots:
    // Options and the journal of runs outlive a window, so they are cleared before each test; a
    // test then sets the options it needs itself.
    void init() { clearStores(); }

    // One photo for each outcome, named a to f so that the order of the names differs from the
    // order of the list: failed, refused, looks upright, mirrored, then turned and upright
    // already.
    void everyKindOfOutcomeProblemsFirst()
    {
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("a-six.jpg", 6);
        tree.add("b-upright.jpg", 1);
        tree.add("c-mirrored.jpg", 2);
        QFile::setPermissions(tree.add("d-readonly.jpg", 6), QFile::ReadOwner);
        // Carries value 8 in its EXIF, so a turn is due, but the attempt fails. That makes it
        // "could not be turned" and not "upright already".
        tree.addOther("e-broken.jpg", fakeJpeg(cameraExifSegment(8)));
        SceneFile edited; // its image turned since by a program that kept value and thumbnail
        edited.turnedSince = true;
        tree.addOther("f-edited.jpg", sceneFile(edited));
        auto window = makeWindow(false, false, dir.path());
        window->show();
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });

        // Where the user looks after a run with problems: only those.
        QTRY_VERIFY(child<QDockWidget>(*window, "resultsDock")->isVisible());
        auto *view = child<QTreeView>(*window, "resultsView");
        QTRY_COMPARE(rowsOf(view),
                     (QStringList{"e-broken.jpg: could not be turned", "d-readonly.jpg: refused",
                                  "f-edited.jpg: looks upright, left as it is",
                                  "c-mirrored.jpg: mirrored, left as it is"}));
        // Each of the four problems has to give a reason, whatever its words.
        for (int row = 0; row < 4; ++row)
            QVERIFY(!view->model()->index(row, ResultsModel::Reason).data().toString().isEmpty());

        auto *filter = child<QComboBox>(*window, "resultsFilter");
        // The box keeps the filter's own choices and the kinds of PhotoResult as plain ints in the
        // same data, so one findData() serves both and their values must stay distinct.
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::All)));
        // The first four rows are the problems checked above; the other two photos follow them.
        QCOMPARE(rowsOf(view).mid(4),
                 (QStringList{"a-six.jpg: turned", "b-upright.jpg: upright already"}));
        // The list and the summary's counts are of the same photos.
        QCOMPARE(rowsOf(view).filter(": turned").size(), window->rotatedCount());
        filter->setCurrentIndex(filter->findData(int(PhotoResult::Turned)));
        QCOMPARE(rowsOf(view), QStringList{"a-six.jpg: turned"});

        // The summary's counts lead to the list of what they count.
        auto *dock = child<QDockWidget>(*window, "resultsDock");
        // Closed first, so that its being visible again further down is the doing of the link.
        dock->close();
        const QString html = child<QTextBrowser>(*window, "cmdLineOutput")->toHtml();
        // The links are looked for in the HTML, as their addresses do not appear in the plain
        // text; the sentences are looked for in the plain text, where no markup splits them.
        QVERIFY(html.contains("tiltmend:results/problems"));
        const QString text = child<QTextBrowser>(*window, "cmdLineOutput")->toPlainText();
        QVERIFY2(text.contains("f-edited.jpg looks upright already: its thumbnail was made before "
                               "its image was turned. If it is upright, mark it as upright in the "
                               "preview; to turn it anyway, turn it there by hand."),
                 qPrintable(text));
        QVERIFY2(text.contains("1 photo(s) look upright already and were left as they are"),
                 qPrintable(text));
        QVERIFY(html.contains("tiltmend:results/turned"));
        // Opened by its address, as a click on the link would. The checks after it do not wait, so
        // the link must be handled before openUrl() returns.
        QVERIFY(QDesktopServices::openUrl(QUrl("tiltmend:results/turned")));
        QVERIFY(dock->isVisible());
        QCOMPARE(rowsOf(view), QStringList{"a-six.jpg: turned"});

        // A click shows the photo in the preview.
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::Problems)));
        // Row 3 is the last of the four problems, the mirrored photo.
        emit view->clicked(view->model()->index(3, 0));
        QCOMPARE(TiltmendProbe::previewedFile(*window), dir.filePath("c-mirrored.jpg"));
    }

    void aPhotoThatLooksUprightIsActedOnFromItsRow()
    {
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        QTemporaryDir dir;
        SceneFile edited;
        edited.turnedSince = true;
        const QString marked = dir.filePath("a-marked.jpg");
        const QString turned = dir.filePath("b-turned.jpg");
        writeFile(marked, sceneFile(edited));
        writeFile(turned, sceneFile(edited));
        // Loaded before the run. QImage does not apply the EXIF orientation by itself, so this
        // holds the pixels as stored, and a later comparison shows whether they were touched.
        const QImage stored(marked);
        auto window = makeWindow(false, false, dir.path());
        window->show();
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });
        auto *view = child<QTreeView>(*window, "resultsView");
        // The run leaves both alone, so each action below starts from a photo that still has its
        // old value.
        QTRY_COMPARE(rowsOf(view), (QStringList{"a-marked.jpg: looks upright, left as it is",
                                                "b-turned.jpg: looks upright, left as it is"}));
        auto *panel = child<ResultsPanel>(*window, "ResultsPanel");
        auto *filter = child<QComboBox>(*window, "resultsFilter");
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::All)));
        const auto act = [&](const QString &name, const QString &action) {
            return actOnRow(*panel, view, name, action);
        };
        QVERIFY(act("b-turned.jpg", "Copy path"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(turned));

        // QVERIFY inside the lambda leaves only the lambda when it fails; the failure is recorded
        // all the same.
        runToEnd(*window, [&] { QVERIFY(act("a-marked.jpg", "Mark as upright")); });
        QCOMPARE(orientationOf(marked), quint16(1));
        QCOMPARE(QImage(marked), stored); // the image as it was, only its value set
        // The list keeps its other rows; the photo's row says what came of it.
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::All)));
        // The marked photo is no problem any more, so its row goes from first to last, behind
        // b-turned.jpg. It counts as turned although only its value was changed.
        QTRY_COMPARE(rowsOf(view), (QStringList{"b-turned.jpg: looks upright, left as it is",
                                                "a-marked.jpg: turned"}));

        runToEnd(*window, [&] { QVERIFY(act("b-turned.jpg", "Turn anyway")); });
        QCOMPARE(orientationOf(turned), quint16(1));
        // Width and height change places in a quarter turn, which tells this action from the mark
        // above, where the image stayed equal.
        QCOMPARE(QImage(turned).size(), stored.size().transposed()); // turned by its value
        QVERIFY(!act("a-marked.jpg", "Turn anyway")); // only for a photo that looks upright
    }

    void aTurnedPhotoIsTakenBackFromItsRow()
    {
        OptionsStore().setValue(SettingsKeys::setFileToExifTimestamp, false);
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        const QString back = tree.add("a-back.jpg", 6);
        const QString stays = tree.add("b-stays.jpg", 8);
        // The whole file is kept, as taking a photo back must restore it byte for byte; a second
        // turn in the opposite direction could leave the same picture in a different file.
        const QByteArray original = readFile(back);
        auto window = makeWindow();
        window->setCurrentFolder(dir.path());
        window->show();
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });
        auto *view = child<QTreeView>(*window, "resultsView");
        auto *panel = child<ResultsPanel>(*window, "ResultsPanel");
        auto *filter = child<QComboBox>(*window, "resultsFilter");
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::All)));
        // In the order they were done, which two at once may change.
        const auto sortedRows = [view] {
            // Sorted by text, so the comparison holds whichever photo was finished first.
            QStringList rows = rowsOf(view);
            rows.sort();
            return rows;
        };
        QTRY_COMPARE(sortedRows(), (QStringList{"a-back.jpg: turned", "b-stays.jpg: turned"}));

        runToEnd(*window,
                 [&] { QVERIFY(actOnRow(*panel, view, "a-back.jpg", "Take this photo back")); });
        QCOMPARE(readFile(back), original);
        QCOMPARE(orientationOf(stays), quint16(1)); // the rest of the run stays as it is
        filter->setCurrentIndex(filter->findData(int(ResultsFilter::All)));
        // Taking one photo back must not empty the list of the run's other photo.
        QTRY_VERIFY(rowsOf(view).contains("b-stays.jpg: turned"));
        // Taken back, it is no turn of that run any more.
        QVERIFY(!actOnRow(*panel, view, "a-back.jpg", "Take this photo back"));
        // The run is not taken back whole: its other photo is still its to bring back.
        const RunJournal::Run run = RunJournal::runs(RunJournal::defaultFolder()).first();
        // Two photos were turned and one was restored, so the run still counts 2, is not undone,
        // and keeps a single record, that of b-stays.jpg.
        QCOMPARE(run.photos, 2);
        QCOMPARE(run.restored, 1);
        QVERIFY(!run.undone);
        QCOMPARE(RunJournal::records(RunJournal::defaultFolder(), run.id).size(), 1);
        // Its last photo taken back too, the run is taken back whole.
        runToEnd(*window,
                 [&] { QVERIFY(actOnRow(*panel, view, "b-stays.jpg", "Take this photo back")); });
        QCOMPARE(orientationOf(stays), quint16(8));
        // With both photos restored nothing is left to bring back, and only now is the run marked
        // as undone.
        QVERIFY(RunJournal::runs(RunJournal::defaultFolder()).first().undone);
    }

    void theListSortsByAnyColumn()
    {
        ResultsPanel panel;
        for (const PhotoResult &result :
             {PhotoResult{"/p/IMG_10.jpg", PhotoResult::Turned, "Turned 90° clockwise."},
              PhotoResult{"/p/IMG_2.jpg", PhotoResult::Failed, "Not rotated: broken."},
              PhotoResult{"/p/IMG_3.jpg", PhotoResult::Mirrored, "A mirror asked for."}})
            panel.add(result);
        // The rows are read straight after this call without waiting, so whatever add() still
        // holds back has to be in the list when runEnded() returns.
        panel.runEnded();
        auto *view = panel.findChild<QTreeView *>("resultsView");
        // Takes the cells from the view's model, so they come in the order the user sees.
        const auto column = [view](int which) {
            QStringList cells;
            for (int row = 0; row < view->model()->rowCount(); ++row)
                cells << view->model()->index(row, which).data().toString();
            return cells;
        };
        // The list's own order first: the problems first.
        QCOMPARE(column(ResultsModel::Photo),
                 (QStringList{"IMG_2.jpg", "IMG_3.jpg", "IMG_10.jpg"}));
        // Names compare by the value of their numbers: 10, 3, 2. Descending by plain text would
        // give 3, 2, 10.
        view->sortByColumn(ResultsModel::Photo, Qt::DescendingOrder);
        QCOMPARE(column(ResultsModel::Photo),
                 (QStringList{"IMG_10.jpg", "IMG_3.jpg", "IMG_2.jpg"}));
        // The reasons begin with "A", "Not" and "Turned", which puts the mirrored photo first,
        // then the failed one, then the turned one.
        view->sortByColumn(ResultsModel::Reason, Qt::AscendingOrder);
        QCOMPARE(column(ResultsModel::Photo),
                 (QStringList{"IMG_3.jpg", "IMG_2.jpg", "IMG_10.jpg"}));
        // Failed, mirrored, turned: the same sequence as the list's own order, reached here after
        // two other sorts.
        view->sortByColumn(ResultsModel::What, Qt::AscendingOrder);
        QCOMPARE(column(ResultsModel::Photo),
                 (QStringList{"IMG_2.jpg", "IMG_3.jpg", "IMG_10.jpg"}));
    }

    void dryRunListsWhatWouldTurn()
    {
        QTemporaryDir dir;
        PhotoTree tree(dir.path());
        tree.add("six.jpg", 6);
        auto window = makeWindow(false, false, dir.path());
        window->show();
        child<QAction>(*window, "action_Dry_run")->setChecked(true);
        runToEnd(*window, [&] { window->rotateFilesInCurrentDirectory(); });
        auto *view = child<QTreeView>(*window, "resultsView");
        // The list is filled even while its dock stays hidden; a photo that would turn is not a
        // problem that brings the dock up.
        QTRY_COMPARE(rowsOf(view), QStringList{"six.jpg: would turn"});
        QVERIFY(!child<QDockWidget>(*window, "resultsDock")->isVisible()); // nothing went wrong
    }

    void manyRowsComeInBatches()
    {
        // No window and no flush() here: the model must bring its waiting rows in by itself once
        // the event loop runs.
        ResultsModel model;
        ResultsFilter filter;
        filter.setSourceModel(&model);
        int inserts = 0;
        connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
        // Every thousandth result fails: 999, 1999 and so on up to 99999, which makes 100 failures
        // among 100000 rows.
        for (int i = 0; i < 100000; ++i)
            model.add({QString("/p/%1.jpg").arg(i),
                       i % 1000 == 999 ? PhotoResult::Failed : PhotoResult::Turned, QString()});
        QTRY_COMPARE(model.rowCount(), 100000);
        // An insert for each photo would mean 100000 signals, each one work for the filter and the
        // view.
        QVERIFY2(inserts < 10, qPrintable(QString::number(inserts)));
        // The first failure is row 999 of the model but row 0 of the filter, ahead of the turned
        // photos that came before it.
        QCOMPARE(filter.index(0, 0).data().toString(), QString("999.jpg"));
        filter.show(ResultsFilter::Problems);
        QCOMPARE(filter.rowCount(), 100);
    }

    void aPhotoHasOneRowItsLatestOutcome()
    {
        // A watch judged a photo still being copied as damaged, several times, then turned it:
        // the rows of its failures stayed among the problems.
        ResultsModel model;
        const PhotoResult damaged{"/w/arriving.jpg", PhotoResult::Failed, "incomplete or damaged"};
        model.add(damaged);
        model.add({"/w/other.jpg", PhotoResult::Failed, "read-only"});
        model.flush();
        // Twice in one batch, for a path that already has a row from the batch before: neither
        // repetition may add another, so the count stays 2.
        model.add(damaged);
        model.add(damaged);
        model.flush();
        QCOMPARE(model.rowCount(), 2);
        model.add({"/w/arriving.jpg", PhotoResult::Turned, "Turned 90° clockwise."});
        model.flush();
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.kindAt(0), PhotoResult::Failed);
        // The role gives the full path, where the cell's own text is only the file name. A new
        // outcome moves the photo's row to the end, so other.jpg is now row 0 and arriving.jpg row
        // 1.
        QCOMPARE(model.index(0, ResultsModel::Photo).data(ResultsModel::PathRole).toString(),
                 QString("/w/other.jpg"));
        QCOMPARE(model.kindAt(1), PhotoResult::Turned);
        // Clearing must also forget which paths had a row; otherwise the same photo would be taken
        // for an update of a row that is gone, and the count below would not be 1.
        model.clear();
        model.add(damaged);
        model.flush();
        QCOMPARE(model.rowCount(), 1);
    }

    void laterBatchesKeepTheProblemsFirstUnderTheFilter()
    {
        ResultsModel model;
        ResultsFilter filter;
        filter.setSourceModel(&model);
        filter.show(ResultsFilter::Problems); // as the last run left it
        const auto names = [&] {
            QStringList shown;
            for (int row = 0; row < filter.rowCount(); ++row)
                shown << filter.index(row, 0).data().toString();
            return shown;
        };
        model.add({"/p/a.jpg", PhotoResult::Upright, QString()});
        model.add({"/p/b.jpg", PhotoResult::Failed, QString()});
        model.add({"/p/c.jpg", PhotoResult::Turned, QString()});
        // The flush ends the first batch, so d, e and f are inserted into a list that is already
        // filtered and sorted.
        model.flush();
        model.add({"/p/d.jpg", PhotoResult::Refused, QString()});
        model.add({"/p/e.jpg", PhotoResult::Failed, QString()});
        model.add({"/p/f.jpg", PhotoResult::Upright, QString()});
        model.flush();
        // e.jpg came after d.jpg but goes before it, since failed ranks ahead of refused; b.jpg
        // and e.jpg are both failed and keep the order they came in.
        QCOMPARE(names(), (QStringList{"b.jpg", "e.jpg", "d.jpg"}));
        filter.show(ResultsFilter::All);
        // The hidden rows appear in their places too: turned ranks ahead of upright, so c.jpg
        // precedes a.jpg although it was added later, and f.jpg from the second batch follows
        // a.jpg.
        QCOMPARE(names(), (QStringList{"b.jpg", "e.jpg", "d.jpg", "c.jpg", "a.jpg", "f.jpg"}));
    }
};

TILTMEND_TEST_MAIN(ResultsTest)
#include "tst_results.moc"

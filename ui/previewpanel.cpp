// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/previewpanel.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

#include "engine/uprightcheck.h"
#include "folders/photoneighbours.h"
#include "metadata/assessment.h"
#include "session/platformwords.h"
#include "session/runsession.h"
#include "settings/options.h"
#include "ui_tiltmend.h"

namespace {

/// The photo, decoded no larger than needed to fill `box` whichever way it is
/// turned: a JPEG decoder skips most of the work for a small size, which keeps
/// a 100-megapixel photo from holding up the window.
QImage decode(const QString &filePath, bool applyOrientation, const QSize &box)
{
    QImageReader reader(filePath);
    reader.setAutoTransform(applyOrientation);
    // The scaled size counts in stored pixels, before the orientation is applied, so the longer
    // side of the box bounds both sides. For a box of 300 × 200 a 4000 × 3000 photo is read as 300
    // × 225; a quarter turn makes it 225 × 300, still enough to scale down to 150 × 200.
    const int side = qMax(box.width(), box.height());
    const QSize stored = reader.size();
    // A photo within the bound is read at its own size. So is one whose size the reader cannot
    // tell beforehand, and any photo while the box is still empty.
    if (stored.isValid() && side > 0 && (stored.width() > side || stored.height() > side))
        reader.setScaledSize(stored.scaled(side, side, Qt::KeepAspectRatio));
    // A failed read gives a null image, which load() tests for.
    return reader.read();
}

void openInTheSystem(const QString &path)
{
    // fromLocalFile() keeps characters such as # or % in a file name from being read as URL
    // syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

QString PreviewPanel::storedHeading()
{
    return tr("As stored, before its orientation is applied:");
}

PreviewPanel::PreviewPanel(Ui::Tiltmend &form, RunSession &runSession, QObject *parent)
    : QObject(parent), ui(form), session(runSession)
{
    ui.rawlabel->setText(storedHeading());
    ui.openSingleFolder->setToolTip(PlatformWords::openFolderTip());
    ui.openSingleFolder->setWhatsThis(PlatformWords::openFolderTip());
    // A label's size hint follows its pixmap. Ignoring it lets the layout alone set the size;
    // otherwise pictures scaled to the label would in turn push the label's size.
    for (QLabel *image : {ui.rawImage, ui.transformedImage}) {
        image->setBackgroundRole(QPalette::Base);
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    const auto byOrientation = [this] {
        // Checked at the click, not only at the selection: the file may have been moved or deleted
        // in between.
        if (QFileInfo(selected).isFile())
            emit turnRequested(selected, Transform(), 1);
    };
    connect(ui.autorotateSingleButton, &QPushButton::clicked, this, byOrientation);
    connect(ui.actionRotate_currently_selected_file, &QAction::triggered, this, byOrientation);
    // Angles count clockwise, so a quarter to the left is 270.
    connect(ui.actionTurn_right, &QAction::triggered, this, [this] { turnByHand(90); });
    connect(ui.actionTurn_left, &QAction::triggered, this, [this] { turnByHand(270); });
    connect(ui.actionMark_upright, &QAction::triggered, this, [this] {
        if (QFileInfo(selected).isFile())
            emit markUprightRequested(selected);
    });
    connect(ui.actionNext_photo, &QAction::triggered, this, [this] { step(1); });
    connect(ui.actionPrevious_photo, &QAction::triggered, this, [this] { step(-1); });
    setUpKeys();
    connect(ui.openSingle, &QPushButton::clicked, this, [this] {
        if (QFileInfo(selected).isFile())
            openInTheSystem(QFileInfo(selected).absoluteFilePath());
    });
    connect(ui.openSingleFolder, &QPushButton::clicked, this, [this] {
        if (QFileInfo(selected).isFile())
            openInTheSystem(QFileInfo(selected).absolutePath());
    });
}

void PreviewPanel::setUpKeys()
{
    // Keys of the preview, where the user looks at it: elsewhere the arrows
    // move in the folder tree and in the folder's field.
    const auto inThePreview = [this](QAction *action, const QList<QKeySequence> &keys) {
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The context set above goes by the widgets the action belongs to: adding it to the dock
        // makes the keys work while the dock or something in it has the focus.
        ui.imagedock->addAction(action);
    };
    inThePreview(ui.actionNext_photo, {Qt::Key_Right, Qt::Key_PageDown});
    inThePreview(ui.actionPrevious_photo, {Qt::Key_Left, Qt::Key_PageUp});
    inThePreview(ui.actionTurn_right, {Qt::Key_BracketRight});
    inThePreview(ui.actionTurn_left, {Qt::Key_BracketLeft});
    inThePreview(ui.actionMark_upright, {Qt::Key_U});
    // A click on a picture takes the keys to the preview.
    ui.imagedock->widget()->setFocusPolicy(Qt::ClickFocus);
    // This has to come after the keys are set: the tooltip takes the action's shortcut(), which is
    // the first of its list. The buttons trigger the actions, so a click and a key take the same
    // path.
    for (const auto &[button, action] :
         {std::pair<QPushButton *, QAction *>{ui.rotateSingleClockwiseButton, ui.actionTurn_right},
          {ui.rotateSingleCounterclockwiseButton, ui.actionTurn_left},
          {ui.markUprightButton, ui.actionMark_upright}}) {
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        button->setToolTip(
            button->toolTip() +
            QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText)));
    }
}

void PreviewPanel::step(int by)
{
    const QString next = selected.isEmpty() ? QString() : neighbourPhoto(selected, by);
    // Without a selection or a neighbour, the present photo stays and moved() is not emitted.
    if (next.isEmpty())
        return;
    // Selected before the signal, so that whoever hears moved() finds the preview already changed.
    select(next);
    emit moved(next);
}

void PreviewPanel::select(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        forget();
        return;
    }
    ui.actionRotate_currently_selected_file->setEnabled(true);
    ui.actionTurn_left->setEnabled(true);
    ui.actionTurn_right->setEnabled(true);
    selected = path;
    ui.detailedOutputDock->hide();
    ui.action_Detailed_output->setChecked(false);
    ui.imagedock->show();
    load(path);
}

void PreviewPanel::forget()
{
    // The selection is what the turns act on; the previewed path, emptied by clear(), is what
    // refresh() loads again. Marking is disabled through clear() too.
    selected.clear();
    ui.actionTurn_left->setEnabled(false);
    ui.actionTurn_right->setEnabled(false);
    clear();
}

void PreviewPanel::load(const QString &filePath)
{
    // The case of refresh() after clear(): there is no photo to show again.
    if (filePath.isEmpty())
        return;
    // The box is never wider than high: a label of 600 × 400 gives 400 × 400, one of 300 × 400
    // stays as it is.
    const QSize rawBox(qMin(ui.rawImage->width(), ui.rawImage->height()), ui.rawImage->height());
    const QImage stored = decode(filePath, false, rawBox);
    const bool fixMirrored = readOption(SettingsKeys::fixMirroredOrientation);
    Assessment assessment = assessPhoto(filePath);
    weighUprightEvidence(assessment, filePath, fixMirrored);
    const bool looksUpright = assessment.kind == Assessment::LooksUpright;
    const bool needsRotation =
        !session.words().assessment(filePath, assessment, fixMirrored, false, nullptr).isNone();
    if (stored.isNull()) {
        // From refresh(), filePath is a reference to the previewed path itself, which clear()
        // empties, so it must not be used after this call. The selection is left alone.
        clear(); // not a photo: what was shown before is not what is selected now
        return;
    }
    previewed = filePath;
    // A photo that looks upright already is left by a run: both pictures show
    // what a turn by its value would do, for the user to judge.
    ui.rawlabel->setText(photoHeading(filePath, assessment) +
                         (looksUpright ? QStringLiteral("<br>") +
                                             tr("It looks upright already, so a run leaves it as "
                                                "it is; beside it, as its orientation value "
                                                "would turn it.")
                                       : QString()));
    // For a photo whose value asks viewers to turn or mirror it: the user sees
    // whether its pixels are upright already.
    setMarkable(assessment.value >= 2 && assessment.value <= 8);
    // decode() bounds only the longer side, so the exact fit is made here: for a box of 300 × 400,
    // a 4000 × 3000 photo comes as 400 × 300 and is shown as 300 × 225.
    ui.rawImage->setPixmap(
        QPixmap::fromImage(stored.scaled(rawBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The second decoding is spared when there is no turn to show; the null image then leads to
    // the text below.
    const QImage turned = needsRotation || looksUpright
                              ? decode(filePath, true, ui.transformedImage->size())
                              : QImage();
    if (!turned.isNull()) {
        ui.transformedImage->setPixmap(QPixmap::fromImage(turned.scaled(
            ui.transformedImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return;
    }
    ui.transformedImage->clear();
    ui.transformedImage->setText(noTurnText(assessment.value));
}

QString PreviewPanel::photoHeading(const QString &filePath, const Assessment &assessment)
{
    // Asks for the size without decoding the pixels. It is the size as stored, so width and height
    // are not swapped for a photo that is to be turned.
    const QSize size = QImageReader(filePath).size();
    // All texts go into one arg() call, so a "%2" within a file name is not taken for a place to
    // fill. The name is escaped because the heading is rich text.
    return tr("<b>%1</b> · %2 × %3 pixels · %4<br>As stored, before its orientation is "
              "applied:")
        .arg(QFileInfo(filePath).fileName().toHtmlEscaped(), QString::number(size.width()),
             QString::number(size.height()), orientationInWords(assessment.value).toHtmlEscaped());
}

void PreviewPanel::clear()
{
    previewed.clear();
    ui.rawlabel->setText(storedHeading());
    setMarkable(false);
    ui.rawImage->clear();
    ui.transformedImage->clear();
}

QString PreviewPanel::noTurnText(quint16 value)
{
    // Tested first, as a mirrored photo also ends up here when no turn is shown for it.
    if (isMirroredOrientation(value))
        return tr("This photo's orientation value %1 asks viewers to show it mirrored%2. "
                  "Tiltmend mirrors photos only with \"Also fix mirrored photos\" in "
                  "Preferences; a turn by hand keeps the mirror.")
            .arg(value)
            .arg(tr(orientationRule(value).description));
    return value == 1 ? tr("This photo is upright: its orientation value is 1.")
                      : tr("No EXIF orientation metadata in this file: Photo may already have "
                           "been rotated.");
}

void PreviewPanel::setMarkable(bool markable)
{
    // The button and the action are enabled separately, as the button is only connected to the
    // action's trigger; both must change together.
    ui.markUprightButton->setEnabled(markable);
    ui.actionMark_upright->setEnabled(markable);
}

void PreviewPanel::turnByHand(int angle)
{
    if (!QFileInfo(selected).isFile())
        return;
    // The orientation is read from the file anew at each turn, since an earlier turn may have
    // changed it.
    emit turnRequested(selected, angle,
                       orientationAfterQuarterTurn(assessPhoto(selected).value, angle));
}

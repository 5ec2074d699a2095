#include "ui/tiltmend.h"

#include <QCloseEvent>
#include <QDir>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "folders/watcherdescriptors.h"
#include "session/links.h"
#include "session/log.h"
#include "session/platformwords.h"
#include "settings/settingskeys.h"
#include "ui/about.h"
#include "ui/panefollower.h"
#include "ui/preferences.h"
#include "ui_tiltmend.h"

// The images are compiled into the library; register them before main() runs,
// as nothing else references the generated resource code.
static int registerResources()
{
    Q_INIT_RESOURCE(tiltmend);
    return 0;
}
static const int resourcesRegistered = registerResources();

Tiltmend::Tiltmend(bool force, bool watch, bool tutorial, QString startFolder, QString startFile,
                   QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    Q_UNUSED(force) // already recorded as "perfect" by the entry function
    Q_UNUSED(resourcesRegistered)
    nameFilters = photoNamePatterns();
    feedbackPageAddress = QString::fromLatin1(Links::feedbackPage);
    perfectOptionLabel = tr("Require perfect metadata for rotation");

    about = new About(this);
    preferences = new Preferences(this);
    ui = new Ui::Tiltmend;
    ui->setupUi(this);
    ui->closeAppAfterRotatingFinishesLabel->setText(
        QStringLiteral("<span style='font-size:13pt;'>%1</span>")
            .arg(PlatformWords::closeAfterContextMenuSwitch()));
    ui->openSingleFolder->setToolTip(PlatformWords::openFolderTip());
    ui->openSingleFolder->setWhatsThis(PlatformWords::openFolderTip());
    autorotateLabel = ui->rotateNowButton->text();
    buildHelpText();

    connect(this, &Tiltmend::queueFastLineAppend, this, &Tiltmend::fastLineAppend);
    connect(this, &Tiltmend::queueFastAppendPlainText, this, &Tiltmend::fastAppendPlainText);
    connect(this, &Tiltmend::queueSlowLineAppend, this, &Tiltmend::slowLineAppend);

    ui->counter->hide();
    buildStatusBarPanel();

    connect(preferences, &Preferences::closeAppAfterContextMenuRotate_toggled, this,
            &Tiltmend::toggleCloseAppAfterContextMenuRotate);
    connect(this, &Tiltmend::closeAppAfterContextMenuRotate_toggled, preferences,
            &Preferences::toggleCloseAppAfterContextMenuRotate);

    ui->topdock->setTitleBarWidget(new QWidget(ui->topdock));

    OptionsStore options;
    about->setModal(true);
    preferences->setModal(true);

    preferences->applyOptionDefaults();
    preferences->setPerfectUILabel(perfectOptionLabel);
    QApplication::setApplicationDisplayName(QCoreApplication::applicationName() + QLatin1Char(' ') +
                                            majorVersion);

    connect(this, &Tiltmend::quitApp, qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    connectSession();
    loadRecentFolders();
    setWatchFolderSetting(watch ? true : options.value(SettingsKeys::watch).toBool());

    ui->tree->setBackgroundRole(QPalette::Button);
    ui->cmdLineOutput->setBackgroundRole(QPalette::Button);
    ui->cmdLineOutput_2->setBackgroundRole(QPalette::Button);
    // The panes only ever grow; an undo history of every line would grow with them.
    ui->cmdLineOutput->document()->setUndoRedoEnabled(false);
    ui->cmdLineOutput_2->document()->setUndoRedoEnabled(false);
    new PaneFollower(ui->cmdLineOutput);
    new PaneFollower(ui->cmdLineOutput_2);
    statusBar()->showMessage(
        tr("This app uses Qt under the LGPL License. See the About... dialog for details. "));

    ui->detailedOutputDock->hide();
    ui->leftdock->hide();
    ui->imagedock->hide();

    makeWatcherDescriptorsNonBlocking();

    ui->closeAppAfterRotatingFinishes->setValue(
        options.value(SettingsKeys::closeAppAfterContextMenuRotate).toBool() ? 1 : 0);
    updateCloseAppToggleStyle();

    if (tutorial)
        showWelcomeText();

    carryOutStartupArgument(watch, startFolder, startFile);

    for (QLabel *image : {ui->rawImage, ui->transformedImage}) {
        image->setBackgroundRole(QPalette::Base);
        image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

Tiltmend::~Tiltmend()
{
    delete ui;
}

void Tiltmend::buildStatusBarPanel()
{
    auto *panel = new QWidget(this);
    panel->setMaximumWidth(850);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addStretch();

    runProgress = new QProgressBar(panel);
    runProgress->setObjectName(QStringLiteral("runProgress"));
    runProgress->setMinimumWidth(260);
    runProgress->setTextVisible(true);
    runProgress->hide();
    layout->addWidget(runProgress, 260);

    auto *helpButton = new QPushButton(tr("Help"), panel);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    helpButton->setMaximumWidth(100);
    auto *feedbackButton = new QPushButton(tr("Feedback (web)"), panel);
    feedbackButton->setObjectName(QStringLiteral("feedbackButton"));
    feedbackButton->setMaximumWidth(230);
    layout->addWidget(helpButton, 130);
    layout->addWidget(feedbackButton, 130);
    connect(helpButton, &QPushButton::clicked, this, &Tiltmend::helpTextShow);
    connect(feedbackButton, &QPushButton::clicked, this, &Tiltmend::feedbackShow);

    statusBar()->addPermanentWidget(panel, 0);
    statusBar()->setStyleSheet(QStringLiteral("QPushButton{margin:0;padding:0;}"));
}

void Tiltmend::carryOutStartupArgument(bool watch, QString startFolder, const QString &startFile)
{
    const auto appendTimeLine = [this] {
        appendOutput(timeOfDay() + QLatin1Char(' ') +
                     tr("Waiting for window to initialize... done."));
    };
    if (!startFolder.isEmpty()) {
        startFolder = QDir::toNativeSeparators(QFileInfo(startFolder).absoluteFilePath());
        const QFileInfo folder(startFolder);
        if (folder.isDir() && folder.isReadable()) {
            if (!watch) {
                ui->closeAppAfterRotatingFinishesFrame->show();
                startedFromShell = true;
            }
            appendOutput(PlatformWords::startedWithFolder());
            setCurrentFolder(startFolder);
            appendTimeLine();
            QTimer::singleShot(1000, this, [this] { rotateFilesInCurrentDirectory(); });
        } else {
            setCurrentFolder(startFolder); // says that it is gone
        }
        return;
    }
    if (!startFile.isEmpty()) {
        const QFileInfo file(startFile);
        if (!file.exists() && !file.isSymLink()) {
            runFrame().pathMissing(startFile);
            return;
        }
        appendOutput(PlatformWords::startedWithPhoto().arg(startFile));
        if (!watch)
            ui->closeAppAfterRotatingFinishesFrame->show();
        startedFromShell = true;
        setCurrentFolder(file.absoluteDir().path());
        appendTimeLine();
        QTimer::singleShot(1000, this,
                           [this, startFile] { turnOnePhoto(startFile, Transform(), 1, true); });
        return;
    }
    ui->closeAppAfterRotatingFinishesFrame->hide();
}

void Tiltmend::closeEvent(QCloseEvent *event)
{
    WindowStore store;
    store.setValue(SettingsKeys::windowGeometry, saveGeometry());
    store.setValue(SettingsKeys::windowState, saveState(0));
    QMainWindow::closeEvent(event);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class ToggleSwitch;

/// The strip shown when the file manager started Tiltmend on a folder or a
/// photo: its switch closes the window ten seconds after the run, with the
/// seconds counting down; a run with failures keeps the window open and says
/// why instead.
class UnattendedBanner : public QObject
{
    Q_OBJECT

public:
    UnattendedBanner(QFrame *frame, QLabel *label, QProgressBar *countdown, QSlider *closeSwitch,
                     QPushButton *dismiss, QObject *parent);

    /// Shown for a start from the file manager; the countdown follows its run.
    /// A countdown already going is called off.
    void arm();
    bool isArmed() const { return armed; }
    /// The run is over: counts down to closing, or with `failed` photos stays
    /// and names the first failure.
    void runEnded(int failed, const QString &firstFailure);
    /// The run was stopped, or the banner is not wanted.
    void disarm();
    /// The preference changed elsewhere.
    void setCloseAfterRun(bool on);

signals:
    /// The countdown is over and the switch asks for the window to close.
    void closeDue();
    void closeAfterRunChanged(bool on);

private:
    /// The switch's sentence, and below it, while the window is to close, the
    /// seconds left.
    void showCountdown();
    void startCountdown();

    QFrame *frame;
    QLabel *label;
    QProgressBar *countdown;
    ToggleSwitch *closeSwitch;
    QString sentence;
    QTimer *tick = nullptr;       ///< drains the bar
    QTimer *closeTimer = nullptr; ///< the end of the countdown
    QElapsedTimer sinceEnd;
    bool armed = false;
};

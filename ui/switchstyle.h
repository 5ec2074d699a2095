#pragma once

class QSlider;

/// Colours the groove of an on/off slider: green when it stands at its maximum,
/// grey otherwise.
void applySwitchStyle(QSlider *toggle);

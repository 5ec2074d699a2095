#pragma once

#include <QByteArray>
#include <QString>

/// The current time of day as the output shows it, for example 09:05:00.
QString timeOfDay();

/// A failure after a partial success, in the output's black.
QString blackText(const QString &text);
/// A warning or notice, in the output's grey.
QString greyText(const QString &text);

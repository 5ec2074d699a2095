#pragma once

#include <QByteArray>
#include <QString>

/// The current time of day as the output shows it, for example 09:05:00.
QString timeOfDay();

/// A tool's output as text: UTF-8 up to its first zero byte.
QString toolText(const QByteArray &bytes);

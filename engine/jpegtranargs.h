#pragma once

#include <QStringList>

/// jpegtran's arguments for a lossless clockwise turn by `angle` (90, 180 or
/// 270) of `input`, written to `output`, with every marker copied; `extra`
/// options come before the file names.
QStringList jpegtranArguments(int angle, bool perfect, bool trim, const QString &output,
                              const QString &input, const QStringList &extra = QStringList());

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// Photos below `root` whose file names the program cannot hold as text (bytes
/// that are not valid in the locale's encoding), so that no folder iterator
/// shows them. Each is given as its path with such bytes written as \xNN.
QStringList undecodablePhotoNames(const QString &root);

/// `name` (bytes as the system gives them) as the output shows it when the
/// program cannot hold it as text, its odd bytes written as \xNN; empty when
/// it can be held.
QString unrepresentableName(const QByteArray &name);

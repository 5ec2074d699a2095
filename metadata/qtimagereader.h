// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "metadata/imagereading.h"

/// Qt's image reader itself (Qt Gui): for the programs that link it, and the
/// image reader module.
ImageReading readImageWithQt(const QString &path, qintptr openFile);

/// sketchImage() with Qt's image reader.
Sketch sketchWithQt(const QString &path, const QByteArray &bytes, int side);

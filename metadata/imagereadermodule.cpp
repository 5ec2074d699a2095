// SPDX-License-Identifier: GPL-3.0-or-later
// The image reader as a module of its own, loaded by a program that does not
// link Qt Gui the first time it needs the reader.

#include "metadata/qtimagereader.h"

extern "C" Q_DECL_EXPORT void tiltmend_read_image_header(const QString &path, qintptr openFile,
                                                         ImageReading *reading)
{
    *reading = readImageWithQt(path, openFile);
}

extern "C" Q_DECL_EXPORT void tiltmend_sketch_image(const QString &path, const QByteArray &bytes,
                                                    int side, Sketch *sketch)
{
    *sketch = sketchWithQt(path, bytes, side);
}

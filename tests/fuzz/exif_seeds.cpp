// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus of the EXIF fuzzer: photos as the tests build them.

#include <QCoreApplication>
#include <QDir>

#include "support/photobuilder.h"

// Builds small JPEGs in memory and writes them as seed0.jpg, seed1.jpg and so on into the folder
// given as the one argument.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        qFatal("usage: exif_seeds FOLDER");
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    const QImage pattern = quarterPattern(16, 16);
    int n = 0;
    const auto seed = [&](const QByteArray &bytes) {
        writeFile(folder.filePath(QStringLiteral("seed%1.jpg").arg(n++)), bytes);
    };
    // Seven orientations in both byte orders make 14 seeds; 0 leaves the entry out, and 9 lies
    // outside EXIF's 1 to 8.
    for (quint16 orientation : {0, 1, 3, 6, 8, 9, 2})
        for (bool big : {false, true})
            seed(encodeJpeg(pattern, cameraExifSegment(orientation, "2020:01:02 03:04:05", big),
                            50));
    seed(encodeJpeg(pattern, QByteArray(), 50));
    TiffBuilder tiff;
    // Three orientation values take 6 bytes and so lie outside the entry; the GPS pointer 0x8825
    // leads back to IFD0 at offset 8.
    tiff.add(tiff.shortEntry(0x0112, {6, 1, 1})).add(tiff.longEntry(0x8825, 8));
    seed(fakeJpeg(app1Segment(exifPayload(tiff.build()))));
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/uprightscenes.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTransform>

#include "engine/jpegtranargs.h"
#include "support/jpegchecks.h"
#include "support/photobuilder.h"

namespace {

/// `image` changed as `transform` changes stored pixels.
QImage transformedImage(const QImage &image, const Transform &transform)
{
    // The mirroring, left to right, has to come before the turn: with 90 degrees the opposite
    // order gives a picture that is half a turn off.
    const QImage mirrored = transform.mirror ? image.mirrored(true, false) : image;
    return mirrored.transformed(QTransform().rotate(transform.angle));
}

QByteArray jpegOf(const QImage &image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to tell the format from, so it is named here.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

QImage letterboxed(const QImage &image)
{
    QImage box(160, 120, QImage::Format_RGB32);
    box.fill(Qt::black);
    // A stored image of 240×320 becomes 90×120 and is drawn at x = 35, which leaves a dark bar on
    // each side; a 4:3 image in landscape fills the box and gets no bars.
    const QImage fitted = image.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&box).drawImage((box.width() - fitted.width()) / 2,
                             (box.height() - fitted.height()) / 2, fitted);
    return box;
}

QByteArray thumbnailOf(const SceneFile &how, const QImage &stored, const QImage &scene)
{
    const auto small = [](const QImage &image) {
        // Fits the longer side to 160 and keeps the shape: 240×320 becomes 120×160.
        return image.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    switch (how.thumbnail) {
    case SceneFile::None:
        return QByteArray();
    case SceneFile::AsStored:
        return jpegOf(small(stored));
    case SceneFile::Progressive:
        return jpegOf(small(stored), true);
    case SceneFile::Upright:
        return jpegOf(small(scene));
    case SceneFile::Black:
    case SceneFile::Grey: {
        // The size is fixed, so a blank thumbnail does not follow the shape of the stored image.
        QImage blank(160, 120, QImage::Format_RGB32);
        blank.fill(how.thumbnail == SceneFile::Black ? Qt::black : Qt::gray);
        return jpegOf(blank);
    }
    case SceneFile::Tiny:
        return jpegOf(stored.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    case SceneFile::Cropped: {
        // For a stored image of 320×240 this is 180, and the cut starts at row 30; for 240×320 it
        // is 135, starting at row 92. An image wider than 16:9 would make the cut taller than the
        // image itself.
        const int height = stored.width() * 9 / 16;
        return jpegOf(stored.copy(0, (stored.height() - height) / 2, stored.width(), height)
                          .scaled(160, 90, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    case SceneFile::Letterboxed:
        return jpegOf(letterboxed(stored));
    }
    return QByteArray();
}

} // namespace

QImage uprightScene(int width, int height)
{
    QImage scene(width, height, QImage::Format_RGB32);
    QPainter painter(&scene);
    QLinearGradient sky(0, 0, 0, height * 0.65);
    sky.setColorAt(0, QColor(70, 130, 230));
    sky.setColorAt(1, QColor(200, 225, 250));
    painter.fillRect(0, 0, width, int(height * 0.65), sky);
    // Starts where the sky ends, row 156 at a height of 240, and runs past the lower edge, where
    // the painter clips it. Together the two rectangles cover every pixel of the image, which
    // starts out uninitialised.
    painter.fillRect(0, int(height * 0.65), width, height, QColor(60, 110, 40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 90));
    painter.drawEllipse(QPointF(width * 0.2, height * 0.2), height * 0.1, height * 0.1);
    painter.setBrush(QColor(90, 60, 30));
    painter.drawRect(QRectF(width * 0.72, height * 0.4, width * 0.05, height * 0.35));
    painter.setBrush(QColor(30, 80, 30));
    // Centred on the trunk (0.72 + 0.05 / 2 = 0.745) and drawn after it, so that the crown covers
    // the trunk's top.
    painter.drawEllipse(QPointF(width * 0.745, height * 0.35), width * 0.1, height * 0.15);
    return scene;
}

QByteArray sceneFile(const SceneFile &how)
{
    const QImage scene = uprightScene(how.scene.width(), how.scene.height());
    const Transform upright = uprightTransform(how.value);
    // The camera stores what the value turns upright: the scene turned back.
    const Transform back = upright.mirror ? upright : Transform((360 - upright.angle) % 360);
    const QImage stored = transformedImage(scene, back);
    TiffBuilder tiff;
    tiff.add(tiff.asciiEntry(0x010F, "Korvello Test Camera"));
    tiff.add(tiff.shortEntry(0x0112, {how.value}));
    const QSize dimensions = how.sidewaysDimensions ? stored.size().transposed() : stored.size();
    tiff.addExif(tiff.longEntry(0xA002, quint32(dimensions.width())));
    tiff.addExif(tiff.longEntry(0xA003, quint32(dimensions.height())));
    const QByteArray thumbnail = thumbnailOf(how, stored, scene);
    if (!thumbnail.isEmpty())
        tiff.setThumbnail(thumbnail);
    QByteArray segments = app1Segment(exifPayload(tiff.build()));
    if (!how.xmp.isEmpty())
        segments += xmpSegment(how.xmp);
    QByteArray file = encodeJpeg(stored, segments);
    if (how.turnedSince)
        file = jpegtranOutput(jpegtranOperation(upright) << "-copy"
                                                         << "all",
                              file);
    return file;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon at the sizes of the hicolor theme, and the Windows
// icon file with the sizes Windows asks for: up to 32 pixels from the drawing
// made for that pixel grid, larger from the full one.
// Usage: icon_sizes LARGE.svg SMALL.svg OUTPUT_FOLDER
//        icon_sizes --ico LARGE.svg SMALL.svg OUTPUT.ico
//        icon_sizes --wizard LARGE.svg SMALL.svg OUTPUT.bmp (the installer's side picture)
//        icon_sizes --same A.ico B.ico (exit 0 when they show the same images; also BMPs)

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct Drawings
{
    QSvgRenderer large;
    QSvgRenderer small;
};

QImage drawn(Drawings &drawings, int size)
{
    QSvgRenderer &svg = size <= 32 ? drawings.small : drawings.large;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writePngs(Drawings &svg, const QString &output)
{
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(output).arg(size);
        QDir().mkpath(folder);
        if (!drawn(svg, size).save(folder + QStringLiteral("/tiltmend.png")))
            return false;
    }
    return true;
}

/// An ICO file whose images are PNGs, as Windows reads them since Vista.
bool writeIco(Drawings &svg, const QString &output)
{
    const QList<int> sizes = {16, 20, 24, 32, 40, 48, 64, 256};
    QList<QByteArray> images;
    for (const int size : sizes) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        drawn(svg, size).save(&buffer, "PNG");
        images << png;
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(sizes.size());
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const quint8 side = sizes[i] >= 256 ? 0 : quint8(sizes[i]); // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray &png : images)
        out.writeRawData(png.constData(), png.size());
    return file.error() == QFile::NoError;
}

/// The picture at the side of the installer's finishing page, 164 by 314 as
/// the Modern UI lays it out: the icon on a pale ground, in 24-bit colour.
bool writeWizardBitmap(Drawings &svg, const QString &output)
{
    QImage page(164, 314, QImage::Format_RGB32);
    page.fill(QColor(0xee, 0xf3, 0xf8));
    QPainter painter(&page);
    painter.drawImage(QPoint((page.width() - 128) / 2, 64), drawn(svg, 128));
    painter.end();
    return page.convertToFormat(QImage::Format_RGB888).save(output, "BMP");
}

/// The images of an ICO file that writeIco() wrote, in its order, or the one
/// image of a BMP.
QList<QImage> icoImages(const QString &path)
{
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return {QImage(path).convertToFormat(QImage::Format_ARGB32)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, type = 0, count = 0;
    in >> reserved >> type >> count;
    QList<QImage> images;
    for (int i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint8 width, height, colours, zero;
        quint16 planes, bits;
        quint32 size, offset;
        in >> width >> height >> colours >> zero >> planes >> bits >> size >> offset;
        images << QImage::fromData(bytes.mid(int(offset), int(size)), "PNG")
                      .convertToFormat(QImage::Format_ARGB32);
    }
    return images;
}

/// Whether two icon files hold the same images: the same sizes, and each
/// channel of each pixel within 2 of the other, since drawing with another
/// processor's vector instructions may round an edge pixel the other way.
bool sameImages(const QString &a, const QString &b)
{
    const QList<QImage> first = icoImages(a);
    const QList<QImage> second = icoImages(b);
    if (first.isEmpty() || first.size() != second.size())
        return false;
    for (int i = 0; i < first.size(); ++i) {
        if (first[i].isNull() || first[i].size() != second[i].size())
            return false;
        for (int y = 0; y < first[i].height(); ++y)
            for (int x = 0; x < first[i].width(); ++x) {
                const QRgb p = first[i].pixel(x, y), q = second[i].pixel(x, y);
                if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 ||
                    qAbs(qBlue(p) - qBlue(q)) > 2 || qAbs(qAlpha(p) - qAlpha(q)) > 2)
                    return false;
            }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("--same"))
        return arguments.size() == 3 && sameImages(arguments.at(1), arguments.at(2)) ? 0 : 1;
    const bool ico = arguments.value(0) == QLatin1String("--ico");
    const bool wizard = arguments.value(0) == QLatin1String("--wizard");
    const int first = ico || wizard ? 1 : 0;
    if (arguments.size() != first + 3)
        return 2;
    Drawings svg;
    if (!svg.large.load(arguments.at(first)) || !svg.small.load(arguments.at(first + 1)))
        return 1;
    const QString output = arguments.at(first + 2);
    if (wizard)
        return writeWizardBitmap(svg, output) ? 0 : 1;
    return (ico ? writeIco(svg, output) : writePngs(svg, output)) ? 0 : 1;
}

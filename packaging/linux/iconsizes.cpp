// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon in the smaller sizes of the hicolor theme, each
// scaled down smoothly from the one source the project has (48x48).
// Usage: icon_sizes SOURCE.png OUTPUT_FOLDER

#include <QDir>
#include <QGuiApplication>
#include <QImage>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull())
        return 1;
    for (const int size : {16, 22, 24, 32, 48}) {
        const QString folder =
            QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QDir().mkpath(folder);
        const QImage scaled =
            source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!scaled.save(folder + QStringLiteral("/tiltmend.png")))
            return 1;
    }
    return 0;
}

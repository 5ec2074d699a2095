// The rotation line and the count of turned photos.

#include <QDir>
#include <QFileInfo>

#include "app/textformat.h"
#include "app/tiltmend.h"
#include "ui_tiltmend.h"

// Reports each turn to the user and keeps the totals. Counting is separate from reporting, as a
// dry run is reported too, and both output lines name the photo relative to the chosen folder
// where it lies inside.
void Tiltmend::countRotation()
{
    ++rotatedTotal;
    ui->counter->setText(QString::number(rotatedTotal));
    ++rotatedInRun;
}

void Tiltmend::reportRotation(const QString &filePath, int angle, bool dryRun)
{
    const QString shown = QDir::toNativeSeparators(relativeDisplayPath(filePath));
    const bool clockwise = angle == 90 || angle == 180;
    // The path goes in last, so that a name such as "a%2b.jpg" is not taken for a placeholder. An
    // angle of 270 reads as 90° CCW here, but as 270° in the detailed line.
    appendOutput(QStringLiteral("<br><span style='color:#393'>Rotating %2° <span "
                                "style='font-size:4em;'>%5</span><br>%3 %4</span>")
                     .replace(QStringLiteral("%2"),
                              clockwise ? QString::number(angle) : QStringLiteral("90"))
                     .replace(QStringLiteral("%5"), clockwise ? QStringLiteral("\u293E CW")
                                                              : QStringLiteral("\u293F CCW"))
                     .replace(QStringLiteral("%4"), dryRun ? tr(" (dry run)") : QString())
                     .replace(QStringLiteral("%3"), shown));
    appendToDetailedWidget(
        QStringLiteral("<br>%1 Rotating %2° %3").arg(timeOfDay(), QString::number(angle), shown));
}

QString Tiltmend::relativeDisplayPath(const QString &filePath) const
{
    const QString folder = QDir::fromNativeSeparators(ui->directoryComboBox->currentText());
    const QString path = QDir::fromNativeSeparators(filePath);
    if (folder.isEmpty() || !path.startsWith(folder))
        return filePath;
    // With folder "/p/a", "/p/a/x.jpg" leaves "/x.jpg" and gives "x.jpg", while "/p/ab/x.jpg"
    // leaves "b/x.jpg" and keeps its full path.
    QString rest = path.mid(folder.size());
    if (rest.startsWith(QLatin1Char('/')))
        return rest.mid(1);
    // A sibling folder that merely starts with the same letters is not inside it.
    return folder.endsWith(QLatin1Char('/')) ? rest : filePath;
}

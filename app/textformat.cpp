/*
 * Formats the clock time and coloured HTML spans; text goes in unescaped, so any markup in it
 * stays active.
 */
#include "app/textformat.h"

#include <QTime>

QString timeOfDay()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

QString blackText(const QString &text)
{
    return QStringLiteral("<span style='color:#000'>") + text + QStringLiteral("</span>");
}

QString greyText(const QString &text)
{
    return QStringLiteral("<span style='color:#666'>") + text + QStringLiteral("</span>");
}

#include "engine/jpegtranargs.h"

QStringList jpegtranArguments(int angle, bool perfect, bool trim, const QString &output,
                              const QString &input, const QStringList &extra)
{
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-rotate"), QString::number(angle),
                          QStringLiteral("-copy"), QStringLiteral("all")};
    if (perfect)
        arguments << QStringLiteral("-perfect");
    if (trim)
        arguments << QStringLiteral("-trim");
    arguments << extra << QStringLiteral("-outfile") << output << input;
    return arguments;
}
